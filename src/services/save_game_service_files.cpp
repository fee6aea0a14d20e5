/*
 * Maps picture ids to usable file names and moves damaged files to a free name beside the
 * original. IsKeptAsideName must accept the names KeepAside forms, or the listing of saves would
 * read the kept copies as data.
 */
#include "services/save_game_service_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace Veltrane::TesselonEngine::Services {
namespace fs = std::filesystem;
namespace {

// The result becomes part of file names, so changing it would orphan the saves of long ids.
std::uint64_t Fnv1a64(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value, int digits) {
  // Room for the 16 digits of a 64-bit value and the terminator.
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace

// "cats/7" becomes "cats_7", and a tab becomes "%09".
std::string SaveGameFileName(std::string_view id) {
  std::string name;
  name.reserve(id.size());
  for (char ch : id) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\') {
      name += '_';
    } else if (byte < 0x20 || byte == 0x7F) {
      name += '%';
      name += Hex(byte, 2);
    } else {
      name += ch;
    }
  }
  if (name.empty()) return "%empty";
  if (name == ".") return "%2E";
  if (name == "..") return "%2E%2E";
  if (name.size() > kMaxSaveFileNameBytes) {
    // Hashes the full id, so long ids that differ only in the part cut off still get different
    // names.
    const std::string suffix = "%" + Hex(Fnv1a64(id), 16);
    // name[keep] is the first byte dropped; while it is a continuation byte, the cut moves back to
    // the character's start.
    std::size_t keep = kMaxSaveFileNameBytes - suffix.size();
    // Never cut a UTF-8 character in half.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
      --keep;
    name = name.substr(0, keep) + suffix;
  }
  return name;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view suffix) {
  constexpr int kMaxCopies = 100;
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    fs::path kept = path;
    kept += std::string(suffix);
    if (copy > 1) kept += "-" + std::to_string(copy);
    std::error_code ec;
    // rename can silently replace an existing file, so a taken name is skipped first.
    if (fs::exists(fs::symlink_status(kept, ec))) continue;
    fs::rename(path, kept, ec);
    if (!ec) return kept;
    // These errors mean the target name is occupied, so the next number may work; others end the
    // search.
    if (ec != std::errc::file_exists && ec != std::errc::directory_not_empty &&
        ec != std::errc::is_a_directory && ec != std::errc::not_a_directory) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Accepts "42.unreadable" and "42.unreadable-3", but not "42.unreadable-x" or a bare
// ".unreadable".
bool IsKeptAsideName(std::string_view name, std::string_view suffix) {
  const std::size_t at = name.rfind(suffix);
  if (at == std::string_view::npos || at == 0) return false;
  const std::string_view tail = name.substr(at + suffix.size());
  if (tail.empty()) return true;
  return tail.size() > 1 && tail[0] == '-' &&
         tail.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// The length 2 is needed to include the NUL in the search set.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace Veltrane::TesselonEngine::Services
