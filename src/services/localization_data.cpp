/*
 * Implements the string table's edits and lookups as linear scans over vectors. Order carries
 * meaning: where a key or language occurs twice, reads and updates use the first match, and the
 * order of the items decides the order of the listed keys and languages. LocalizationData finds
 * the item and leaves the values per language to LocalizationItem.
 */
#include "services/localization_data.h"

#include <algorithm>

namespace Veltrane::TesselonEngine::Localization {

// A stored null and a missing entry look the same to the caller. The first match ends the search
// even when it is null.
std::optional<std::string> LocalizationItem::GetValue(LanguageType language) const {
  for (const LanguageValue& v : values)
    if (v.language == language) return v.value;
  return std::nullopt;
}

void LocalizationItem::SetValue(LanguageType language, std::string value) {
  for (LanguageValue& v : values) {
    if (v.language == language) {
      v.value = std::move(value);
      return;
    }
  }
  values.push_back({language, std::move(value)});
}

void LocalizationData::AddOrUpdateItem(const std::string& key, LanguageType language,
                                       std::string value) {
  for (LocalizationItem& item : items) {
    if (item.key == key) {
      item.SetValue(language, std::move(value));
      return;
    }
  }
  LocalizationItem item;
  item.key = key;
  item.SetValue(language, std::move(value));
  items.push_back(std::move(item));
}

void LocalizationData::RemoveItem(const std::string& key) {
  std::erase_if(items, [&](const LocalizationItem& item) { return item.key == key; });
}

bool LocalizationData::ContainsKey(const std::string& key) const {
  return std::any_of(items.begin(), items.end(),
                     [&](const LocalizationItem& item) { return item.key == key; });
}

std::vector<std::string> LocalizationData::GetAllKeys() const {
  std::vector<std::string> keys;
  keys.reserve(items.size());
  for (const LocalizationItem& item : items)
    keys.push_back(item.key);
  return keys;
}

// Null values count too, so a language is listed even if none of its texts is filled in. Items
// holding English, French and then German, English give English, French, German.
std::vector<LanguageType> LocalizationData::GetSupportedLanguages() const {
  std::vector<LanguageType> languages;
  for (const LocalizationItem& item : items)
    for (const LanguageValue& v : item.values)
      if (std::find(languages.begin(), languages.end(), v.language) == languages.end())
        languages.push_back(v.language);
  return languages;
}

std::string LocalizationData::GetText(const std::string& key, LanguageType language) const {
  for (const LocalizationItem& item : items) {
    if (item.key != key) continue;
    std::optional<std::string> value = item.GetValue(language);
    // Getting the key back is also the sign of a miss: LocalizationManager compares the result
    // with the key.
    return value ? *value : key;
  }
  return key;
}

}  // namespace Veltrane::TesselonEngine::Localization
