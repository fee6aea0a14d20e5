#pragma once
// Reads string tables from JSON (assets/localization/*.json, written by
// tools/localization/make_tables.py):
//   {"category": "Common",
//    "items": [{"key": "Play", "values": {"English": "Play", "French": "Jouer"}}, ...]}
// Languages are named by their LanguageType member; a null value is kept as null. An item
// without a key or a value of an unknown language is left out with an error line; a file that
// cannot be read gives no table and an error line.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "services/localization_data.h"

namespace Veltrane::TesselonEngine::Localization {

class LocalizationDataLoader {
 public:
  static std::optional<LocalizationData> LoadText(std::string_view json, std::string_view origin);
  static std::optional<LocalizationData> LoadFile(const std::filesystem::path& path);
  // Every table of the folder, in file-name order.
  static std::vector<LocalizationData> LoadFolder(const std::filesystem::path& folder);
  // The shipped tables, found through AssetPath("localization").
  static std::vector<LocalizationData> LoadShipped();
};

}  // namespace Veltrane::TesselonEngine::Localization
