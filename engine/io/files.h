#pragma once
// Whole-file reads and writes. Every write goes through WriteFileAtomic: a temporary file beside
// the target, written, flushed and fsynced, then renamed over it, so a crash or a failed write
// leaves either the old file or the new one, never a torn one, and never the temporary file.
// Failures are logged and reported as false / a status; nothing throws.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ReadStatus { Ok, NotFound, Unreadable };

struct ReadResult {
  ReadStatus status = ReadStatus::NotFound;
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when Ok
  bool Ok() const { return status == ReadStatus::Ok; }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

struct TextReadResult {
  ReadStatus status = ReadStatus::NotFound;
  std::string text;
  std::string error;
  bool Ok() const { return status == ReadStatus::Ok; }
};

// NotFound when nothing is at the path; Unreadable (with the reason) for a folder, a file without
// permission or a read error. NotFound is not logged (callers treat it as "no data yet");
// Unreadable is.
ReadResult ReadFile(const std::filesystem::path& path);
TextReadResult ReadTextFile(const std::filesystem::path& path);

// Creates the parent folders as needed. False, with a log line, when anything fails; the old
// file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

// The same writes, telling a caller that reports the failure itself why it failed: the errno of
// the call that failed (0 when no call set one) and its text.
struct WriteResult {
  bool ok = false;
  int error = 0;
  std::string reason;  // empty when ok
};
WriteResult WriteFileAtomicResult(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> bytes);
WriteResult WriteTextFileAtomicResult(const std::filesystem::path& path, std::string_view text);

bool FileExists(const std::filesystem::path& path);     // a regular file
bool FolderExists(const std::filesystem::path& path);   // a directory
bool CreateFolders(const std::filesystem::path& path);  // true if it exists afterwards

// True when nothing is left at the path (a missing one counts as deleted). DeleteFile refuses a
// folder; DeleteFolder removes a folder with everything in it.
bool DeleteFile(const std::filesystem::path& path);
bool DeleteFolder(const std::filesystem::path& path);
// Renames within one file system, replacing a file at `to`.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  std::uintmax_t size = 0;  // bytes, 0 for folders
  bool operator==(const FolderEntry&) const = default;
};

// True for the name of a temporary file the atomic writer puts beside its target. A crash can
// leave one behind; it is never data.
bool IsAtomicTemporaryName(std::string_view name);
// Removes the temporaries left in a folder by writers that died, leaving those this process is
// writing now. The number removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The entries directly in a folder, sorted by name; empty when it does not exist.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& path);

}  // namespace engine
