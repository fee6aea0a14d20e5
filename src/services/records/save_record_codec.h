#pragma once
// Reads and writes the save records as the save files hold them: UTF-8 without a byte-order mark,
// compact JSON, every field written in a fixed key order, enumerations as integers, 32-bit floats
// as the shortest text that reads back to the same value. Reading matches keys exactly, ignores
// unknown keys, leaves a missing field at zero, an empty string or an empty list, and replaces a
// value of the wrong type by that default with one warning. Only text that is not a JSON object
// fails.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Data {

// Larger or deeper texts are refused before they are parsed; real saves are far below both.
inline constexpr std::size_t kMaxSaveBytes = 16 * 1024 * 1024;
inline constexpr int kMaxSaveDepth = 64;

template <class T>
struct SaveDecodeResult {
  std::optional<T> record;  // absent when the text is not a JSON object
  std::string error;        // why it failed; empty on success
  bool ok() const { return record.has_value(); }
};

std::string EncodeSaveRecord(const SavedAppData& record);
std::string EncodeSaveRecord(const PlayedPuzzleData& record);
std::string EncodeSaveRecord(const UnlockedCategoryData& record);
std::string EncodeSaveRecord(const SavedGameData& record);
std::string EncodeSaveRecord(const PuzzlePieceSaveData& record);

// Defined for the five records above.
template <class T>
SaveDecodeResult<T> DecodeSaveRecord(std::string_view text);

}  // namespace Veltrane::TesselonEngine::Data
