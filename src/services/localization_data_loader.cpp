/*
 * Turns JSON into LocalizationData in a chain: LoadShipped names the folder, LoadFolder gathers
 * and sorts its files, LoadFile reads one and LoadText parses it. A bad entry or value costs only
 * itself, a bad document costs its table, and LoadFolder goes on with the remaining files.
 */
#include "services/localization_data_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "puzzle/geometry/asset_path.h"

namespace Veltrane::TesselonEngine::Localization {

std::optional<LocalizationData> LocalizationDataLoader::LoadText(std::string_view json,
                                                                 std::string_view origin) {
  // The false turns off exceptions, so malformed text comes back as a discarded value for the
  // check below. ordered_json keeps members in file order, which carries over to the order of the
  // values and so of the supported languages.
  const nlohmann::ordered_json root = nlohmann::ordered_json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("items") ||
      !root["items"].is_array()) {
    engine::Log::Error("String table is not valid: {0}", origin);
    return std::nullopt;
  }
  LocalizationData table;
  // A document without a text category stays in "Common", the default of LocalizationData.
  if (root.contains("category") && root["category"].is_string())
    table.category = root["category"].get<std::string>();
  for (const auto& entry : root["items"]) {
    if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) {
      engine::Log::Error("String table entry without a key skipped: {0}", origin);
      continue;
    }
    LocalizationItem item;
    item.key = entry["key"].get<std::string>();
    if (entry.contains("values") && entry["values"].is_object()) {
      for (const auto& [name, value] : entry["values"].items()) {
        LanguageType language;
        // TryParseLanguageType runs first, and language is read only once it has succeeded; it has
        // no value before that.
        if (!TryParseLanguageType(name, language) || !(value.is_string() || value.is_null())) {
          engine::Log::Error("String table value \"{0}\" of \"{1}\" skipped: {2}", name, item.key,
                             origin);
          continue;
        }
        item.values.push_back(
            {language, value.is_null() ? std::nullopt
                                       : std::optional<std::string>(value.get<std::string>())});
      }
    }
    table.items.push_back(std::move(item));
  }
  return table;
}

std::optional<LocalizationData> LocalizationDataLoader::LoadFile(
    const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("String table cannot be read: {0}", path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path.string());
}

std::vector<LocalizationData> LocalizationDataLoader::LoadFolder(
    const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overloads report a missing folder or a failed step through error instead of
  // throwing; files found before a failure are still loaded.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (error) engine::Log::Error("String tables cannot be listed: {0}", folder.string());
  // Directory order is unspecified. The order matters when tables share a category, since
  // LocalizationManager keeps the last one it is given.
  std::sort(files.begin(), files.end());
  std::vector<LocalizationData> tables;
  for (const auto& file : files)
    if (auto table = LoadFile(file)) tables.push_back(std::move(*table));
  return tables;
}

std::vector<LocalizationData> LocalizationDataLoader::LoadShipped() {
  return LoadFolder(Tools::AssetPath("localization"));
}

}  // namespace Veltrane::TesselonEngine::Localization
