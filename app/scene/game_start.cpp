/*
 * Turns the launch flags into the picture and piece count to open. FromOptions starts from the
 * defaults and replaces each one only when its flag passes the check, so one bad flag doesn't
 * spoil the other.
 */
#include "app/scene/game_start.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "content/category_picture_local_data.h"
#include "engine/core/log.h"

namespace TesselonApp {
namespace {

// The whole text has to be a number: "36x", " 36", an empty text and a value too large for int all
// give nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Skips null records and empty codes; the result is empty when no record is left.
std::string FirstBuiltInCode() {
  const auto& records = Veltrane::TesselonEngine::Data::CategoryPictureLocalData::GetPreset8();
  for (const auto& record : records) {
    if (record != nullptr && !record->Code.empty()) return record->Code;
  }
  return {};
}

}  // namespace

int GameStartRequest::DifficultyIndex() const {
  auto it = std::find(kPieceCounts.begin(), kPieceCounts.end(), pieces);
  return it != kPieceCounts.end() ? static_cast<int>(it - kPieceCounts.begin()) : -1;
}

GameStartRequest GameStartRequest::FromOptions(const engine::LaunchOptions& options) {
  GameStartRequest request;
  request.pictureCode = FirstBuiltInCode();
  if (std::optional<std::string> code = options.GameFlag("--picture")) {
    if (Veltrane::TesselonEngine::Data::CategoryPictureLocalData::HasPreSetPic(*code)) {
      request.pictureCode = *code;
    } else {
      engine::Log::Warning("Unknown built-in picture \"{0}\", opening \"{1}\"", *code,
                           request.pictureCode);
    }
  }
  if (std::optional<std::string> text = options.GameFlag("--pieces")) {
    const std::optional<int> pieces = ParseInt(*text);
    // The count is tried on a copy, so `request` keeps its default if it fails. "100" has index 2
    // and is taken; "50" gives -1. Unreadable text becomes 0, which is not in the list either.
    GameStartRequest candidate = request;
    candidate.pieces = pieces.value_or(0);
    if (pieces.has_value() && candidate.DifficultyIndex() >= 0) {
      request.pieces = *pieces;
    } else {
      engine::Log::Warning("Unsupported piece count \"{0}\", opening {1} pieces", *text,
                           request.pieces);
    }
  }
  return request;
}

}  // namespace TesselonApp
