#include "content/picture_disk_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"

namespace Tesselon::Scripts::Net {
namespace {

std::error_code LastError() {
  return std::error_code(errno, std::generic_category());
}

// Writes everything to a fresh temporary file in the target's folder, then renames it over the
// target; the temporary file never survives a failure.
std::error_code WriteAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
  std::string temp = (path.parent_path() / ".dl-XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return LastError();
  std::error_code error;
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = LastError();
      break;
    }
    written += static_cast<size_t>(n);
  }
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = LastError();
  if (error) ::unlink(temp.c_str());
  return error;
}

}  // namespace

std::filesystem::path PictureDiskCache::Folder() {
  return engine::DataFolder::Root() / engine::DataFolder::AppId();
}

bool PictureDiskCache::IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> PictureDiskCache::PathFor(std::string_view name) {
  if (!IsSafeFileName(name)) return std::nullopt;
  return Folder() / std::string(name);
}

SaveResult PictureDiskCache::Write(const std::filesystem::path& path,
                                   std::span<const std::uint8_t> bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (!error) error = WriteAtomically(path, bytes);
  if (error) return WriteFailure(path, error);
  return {true, ""};
}

SaveResult PictureDiskCache::WriteFailure(const std::filesystem::path& path,
                                          std::error_code error) {
  const std::string message = error.message();
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    engine::Log::Error("Access denied, cannot write file: " + path.string() +
                       ". Error: " + message);
    return {false, kAccessDenied};
  }
  engine::Log::Error("Failed to write file: " + path.string() + ". Error: " + message);
  return {false, message};
}

}  // namespace Tesselon::Scripts::Net
