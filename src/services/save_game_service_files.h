#pragma once
// File-level helpers shared by the two save services: the per-puzzle save's file name and the
// description of a failed write.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Veltrane::TesselonEngine::Services {

// Longest file name a per-puzzle save gets, in bytes. Well under the usual 255-byte limit, so that
// the atomic writer's temporary name beside it ("." + name + ".tmp-<pid>-<n>") fits as well.
inline constexpr std::size_t kMaxSaveFileNameBytes = 200;

// The file name of a picture's save. Every "/" and "\" becomes "_"; a name made that way is used
// as it is, so existing saves keep their names. Only names that could not be a plain file of the
// save folder are encoded: a control character becomes "%" and two hex digits, an empty id is
// "%empty", "." and ".." are "%2E" and "%2E%2E", and a name longer than kMaxSaveFileNameBytes
// keeps its first bytes (whole UTF-8 characters) followed by "%" and a 64-bit FNV-1a hash of the
// id in 16 hex digits.
std::string SaveGameFileName(std::string_view id);

// Moves a damaged save out of the way of the next write, to path + suffix, or when that name is
// taken (an earlier copy, a folder) to path + suffix + "-2", "-3" and so on. The name it was kept
// under, or nothing when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix);

// True for a name KeepAside gives for the suffix; such a file is never read as a save.
bool IsKeptAsideName(std::string_view name, std::string_view suffix);

// True when nothing but a file of the given name can be meant: not empty, not "." or "..", no
// separator, no NUL. Names from callers are checked with it before they touch the disk.
bool IsPlainFileName(std::string_view name);

}  // namespace Veltrane::TesselonEngine::Services
