#pragma once
// The folder of downloaded pictures and how files get into it. One flat folder (the data folder /
// the app id); a file name that could name anything outside it (empty, ".", "..", a separator, a
// NUL, over 255 bytes) is refused, whatever URL it came from.
//
// Writes replace the whole file atomically (a temporary file beside it, then a rename), so two
// downloads of one picture at once both succeed and a crash never leaves half a picture. Failures
// are logged and reported with a message: "Access denied" when the system refused access, the
// system's own text otherwise. Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace Tesselon::Scripts::Net {

struct SaveResult {
  bool success = false;
  std::string message;  // empty on success
  bool operator==(const SaveResult&) const = default;
};

class PictureDiskCache {
 public:
  static constexpr const char* kAccessDenied = "Access denied";

  static std::filesystem::path Folder();
  static bool IsSafeFileName(std::string_view name);
  // Folder() / name, or nothing for an unsafe name.
  static std::optional<std::filesystem::path> PathFor(std::string_view name);

  // Creates the folder when missing and writes bytes to path.
  static SaveResult Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  // The log line and result for a write of path that failed with error.
  static SaveResult WriteFailure(const std::filesystem::path& path, std::error_code error);
};

}  // namespace Tesselon::Scripts::Net
