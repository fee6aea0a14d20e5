/*
 * Reads whole files, replaces files atomically and wraps common folder operations, reporting
 * failures through return values. Both readers share ReadInto, and the write functions all end in
 * WriteFileAtomicResult, which fills a temporary file beside the target and renames it over the
 * target. The temporary's name links three parts that must agree: TemporaryPathFor builds it,
 * IsAtomicTemporaryName recognises it, and RemoveStaleTemporaries deletes by it, sparing the names
 * registered in TemporariesInFlight.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Closes on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Two copies would close the same descriptor twice.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now and reports the error close gives (a delayed write error shows up here).
  int Close() {
    int result = ::close(fd_);
    // Forgotten even when close fails: the number may already belong to a file opened by another
    // thread, and the destructor must not close that.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// write may take fewer bytes than offered: if it takes 4 of 10, data moves on by 4 and 6 remain. A
// call interrupted by a signal is repeated. error is set only when the result is false.
bool WriteAll(int fd, const std::uint8_t* data, size_t size, int& error) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// A name beside the target that no other writer (thread or process) picks at the same time.
fs::path TemporaryPathFor(const fs::path& path) {
  static std::atomic<std::uint64_t> counter{0};
  // For prefs.json, process 42 and counter 0 this gives ".prefs.json.tmp-42-0". Staying in the
  // target's folder keeps the later rename within one file system.
  std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

// The temporaries this process is writing now, which a clean-up must leave alone.
class TemporariesInFlight {
 public:
  static TemporariesInFlight& Get() {
    static TemporariesInFlight instance;
    return instance;
  }
  void Add(const fs::path& path) {
    std::lock_guard lock(mutex_);
    paths_.insert(path.string());
  }
  void Remove(const fs::path& path) {
    std::lock_guard lock(mutex_);
    paths_.erase(path.string());
  }
  // Paths are compared as text, so the folder must be spelled the same way for the write and for
  // the clean-up.
  bool Contains(const fs::path& path) {
    std::lock_guard lock(mutex_);
    return paths_.contains(path.string());
  }

 private:
  std::mutex mutex_;
  std::set<std::string> paths_;
};

// Keeps at most one path registered, and takes it out again on every way out of the writer. Set
// drops the previous name first, so retries leave nothing behind.
class InFlightGuard {
 public:
  InFlightGuard() = default;
  InFlightGuard(const InFlightGuard&) = delete;
  InFlightGuard& operator=(const InFlightGuard&) = delete;
  ~InFlightGuard() { Reset(); }
  void Set(const fs::path& path) {
    Reset();
    path_ = path;
    TemporariesInFlight::Get().Add(path_);
  }
  void Reset() {
    // An empty path means nothing is registered, which makes a repeated Reset harmless.
    if (!path_.empty()) TemporariesInFlight::Get().Remove(path_);
    path_.clear();
  }

 private:
  fs::path path_;
};

// The shared body of both readers. store moves or copies the bytes into the result's own field and
// is called only after the whole file has been read.
template <class Result, class Store>
Result ReadInto(const fs::path& path, Store&& store) {
  Result result;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    int error = errno;
    // ENOTDIR means that a parent in the path is a file, so the target cannot exist either.
    // Neither case is logged, since a missing file is often normal, as for preferences on a first
    // start.
    if (error == ENOENT || error == ENOTDIR) {
      result.status = ReadStatus::NotFound;
      result.error = ErrnoText(error);
      return result;
    }
    result.status = ReadStatus::Unreadable;
    result.error = ErrnoText(error);
    Log::Error("ReadFile: cannot read {0}: {1}", path.string(), result.error);
    return result;
  }
  struct stat info {};
  // Opening a folder for reading succeeds, so it has to be caught here. info starts zeroed, which
  // keeps the mode test below defined when fstat itself fails.
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = ReadStatus::Unreadable;
    result.error = S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file";
    Log::Error("ReadFile: cannot read {0}: {1}", path.string(), result.error);
    return result;
  }
  std::vector<std::uint8_t> buffer;
  // The size is only a hint. Reading goes on to the end of the file, so one that grows meanwhile,
  // or reports size 0 as many in /proc do, is still read.
  buffer.reserve(static_cast<size_t>(info.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ReadStatus::Unreadable;
      result.error = ErrnoText(errno);
      Log::Error("ReadFile: cannot read {0}: {1}", path.string(), result.error);
      return result;
    }
    if (got == 0) break;
    buffer.insert(buffer.end(), chunk, chunk + got);
  }
  result.status = ReadStatus::Ok;
  store(result, std::move(buffer));
  return result;
}

}  // namespace

ReadResult ReadFile(const fs::path& path) {
  return ReadInto<ReadResult>(
      path, [](ReadResult& r, std::vector<std::uint8_t>&& bytes) { r.bytes = std::move(bytes); });
}

TextReadResult ReadTextFile(const fs::path& path) {
  return ReadInto<TextReadResult>(path, [](TextReadResult& r, std::vector<std::uint8_t>&& bytes) {
    r.text.assign(bytes.begin(), bytes.end());
  });
}

// The target changes only at the rename, after the data has been written, synced and closed, so a
// reader finds either the old content or the new, whole. An error before that leaves the old file
// as it was.
WriteResult WriteFileAtomicResult(const fs::path& path, std::span<const std::uint8_t> bytes) {
  auto fail = [&](int error, std::string reason) {
    Log::Error("WriteFileAtomic: cannot write {0}: {1}", path.string(), reason);
    return WriteResult{false, error, std::move(reason)};
  };
  // True for a path such as "dir/". The error number is 0 because no system call failed.
  if (path.filename().empty()) return fail(0, "no file name");
  fs::path parent = path.parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return fail(ec.value(), ec.message());
  }

  fs::path temporary;
  InFlightGuard inFlight;
  int raw = -1;
  // O_EXCL makes open fail rather than reuse an existing file, such as one left by an earlier
  // process with the same id. Each pass takes the next counter value, so the name differs.
  for (int attempt = 0; attempt < 16 && raw < 0; ++attempt) {
    temporary = TemporaryPathFor(path);
    // Registered before the file exists; otherwise a clean-up on another thread could find and
    // delete it in between.
    inFlight.Set(temporary);
    // The mode is reduced by the umask. The permissions of a replaced target are not carried over.
    raw = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST) {
      const int error = errno;
      return fail(error, ErrnoText(error));
    }
  }
  if (raw < 0) return fail(EEXIST, "no free temporary name");
  FileDescriptor fd(raw);

  // The error arrives by value, so unlink may change errno without altering what is reported.
  auto discard = [&](int error) {
    ::unlink(temporary.c_str());
    return fail(error, ErrnoText(error));
  };
  int error = 0;
  if (!WriteAll(fd.Get(), bytes.data(), bytes.size(), error)) {
    fd.Close();
    return discard(error);
  }
  // Without this, a crash soon after the rename could leave the new name with incomplete content.
  if (::fsync(fd.Get()) != 0) {
    error = errno;
    fd.Close();
    return discard(error);
  }
  if ((error = fd.Close()) != 0) return discard(error);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return discard(errno);

  // Makes the rename itself durable; a failure here leaves a complete file either way.
  FileDescriptor folder(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY));
  if (folder.Valid()) ::fsync(folder.Get());
  return {true, 0, {}};
}

WriteResult WriteTextFileAtomicResult(const fs::path& path, std::string_view text) {
  // Writes exactly text.size() bytes, with no terminator.
  return WriteFileAtomicResult(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomicResult(path, bytes).ok;
}

bool WriteTextFileAtomic(const fs::path& path, std::string_view text) {
  return WriteTextFileAtomicResult(path, text).ok;
}

// False for a folder, and also when the path cannot be examined.
bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateFolders(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by what is on disk, so a folder that already existed or was created by
  // someone else at the same moment also counts.
  if (FolderExists(path)) return true;
  Log::Error("CreateFolders: cannot create {0}: {1}", path.string(),
             ec ? ec.message() : std::string("not a directory"));
  return false;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  // Looks at a link itself and not at its target, so a dangling link can be deleted and a link to
  // a folder is removed as a link. A file that is already absent counts as deleted.
  fs::file_status status = fs::symlink_status(path, ec);
  if (!fs::exists(status)) return true;
  if (fs::is_directory(status)) {
    Log::Error("DeleteFile: {0} is a folder", path.string());
    return false;
  }
  // remove returns false without an error when the file has vanished since the check, which is
  // still success.
  if (!fs::remove(path, ec) && ec) {
    Log::Error("DeleteFile: cannot delete {0}: {1}", path.string(), ec.message());
    return false;
  }
  return true;
}

bool DeleteFolder(const fs::path& path) {
  std::error_code ec;
  // A missing folder is not an error here, so the result is then true.
  fs::remove_all(path, ec);
  if (ec) {
    Log::Error("DeleteFolder: cannot delete {0}: {1}", path.string(), ec.message());
    return false;
  }
  return true;
}

// An existing target file is replaced. A move to another file system fails, since rename does not
// copy.
bool MoveFile(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Log::Error("MoveFile: cannot move {0} to {1}: {2}", from.string(), to.string(),
               ErrnoText(errno));
    return false;
  }
  return true;
}

bool IsAtomicTemporaryName(std::string_view name) {
  // "." + target + ".tmp-" + pid + "-" + counter
  const std::size_t mark = name.rfind(".tmp-");
  // mark < 2 refuses names with no target part, such as ".tmp-1-2", where the mark is at 0.
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) {
    return false;
  }
  // Skips the five characters of ".tmp-". In ".prefs.json.tmp-42-0" the mark is at 11 and the tail
  // is "42-0", which splits into "42" and "0". Both parts must be plain digits, so
  // ".notes.tmp-old" is left alone.
  const std::string_view tail = name.substr(mark + 5);
  const std::size_t dash = tail.find('-');
  const auto digits = [](std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(tail.substr(0, dash)) &&
         digits(tail.substr(dash + 1));
}

int RemoveStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path();
    if (!IsAtomicTemporaryName(entry.filename().string())) continue;
    if (TemporariesInFlight::Get().Contains(entry)) continue;
    // Kept apart from ec, which the loop tests, so an entry that vanishes is skipped without
    // ending the clean-up.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (::unlink(entry.c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::Info("Removed {0} unfinished temporary file(s) from {1}", removed, folder.string());
  }
  return removed;
}

std::vector<FolderEntry> ListFolder(const fs::path& path) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    FolderEntry entry;
    entry.name = it->path().filename().string();
    entry.isFolder = it->is_directory(ec);
    if (!entry.isFolder) {
      std::uintmax_t size = it->file_size(ec);
      // An entry whose size cannot be read, such as a dangling link, stays in the list with size
      // 0.
      entry.size = ec ? 0 : size;
    }
    ec.clear();
    entries.push_back(std::move(entry));
  }
  // The system gives entries in no particular order. Names are compared by their bytes, so "B"
  // comes before "a".
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace engine
