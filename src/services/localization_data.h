#pragma once
// A string table: one category, items by key, one value per language in each item. Keys and
// categories compare exactly (case-sensitive). A value may be absent (null), which reads as the
// key.

#include <optional>
#include <string>
#include <vector>

#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

struct LanguageValue {
  LanguageType language = LanguageType::English;
  std::optional<std::string> value;
  bool operator==(const LanguageValue&) const = default;
};

struct LocalizationItem {
  std::string key;
  std::vector<LanguageValue> values;
  bool operator==(const LocalizationItem&) const = default;

  // The first value of the language; null when there is none.
  std::optional<std::string> GetValue(LanguageType language) const;
  // Replaces the first value of the language, else appends one.
  void SetValue(LanguageType language, std::string value);
};

struct LocalizationData {
  std::string category = "Common";
  std::vector<LocalizationItem> items;
  bool operator==(const LocalizationData&) const = default;

  // Sets the language's value of the first item with the key, adding the item when missing.
  void AddOrUpdateItem(const std::string& key, LanguageType language, std::string value);
  // Removes every item with the key.
  void RemoveItem(const std::string& key);
  bool ContainsKey(const std::string& key) const;
  std::vector<std::string> GetAllKeys() const;
  // Every language with a value in some item, once each, in the order first met.
  std::vector<LanguageType> GetSupportedLanguages() const;
  // The text of the key in the language: the first item with the key, its first value of the
  // language; the key itself when either is missing or the value is null. An empty value is
  // returned as it is.
  std::string GetText(const std::string& key, LanguageType language) const;
  bool Empty() const { return items.empty(); }
};

}  // namespace Veltrane::TesselonEngine::Localization
