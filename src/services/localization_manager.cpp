/*
 * Holds the tables, the current language and the single live instance, and answers text requests.
 * localizationDataList is the source; _dataCache, with one table per category, and
 * supportedLanguages_ are derived from it and must be renewed when it changes. Language changes go
 * through SetCurrentLanguage, which announces them on a static event that outlives any manager. A
 * lookup in a known category falls back to English and then to the key; GetFormattedText adds
 * plural choice, regrouped numbers and placeholders on top.
 */
#include "services/localization_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/preference_store.h"
#include "services/localization_language_utility.h"
#include "services/localization_number_format.h"
#include "services/localization_plural_rules.h"

namespace Veltrane::TesselonEngine::Localization {

namespace {

// Positional formatting that refuses what cannot be formatted, so that a broken table entry is
// reported instead of shown half-replaced: "{{" and "}}" are braces, "{n}" the n-th value, any
// other brace an error.
std::string FormatStrict(const std::string& pattern, const std::vector<std::string>& values) {
  // For example "{{{0}}}" with the value "5" gives "{5}": the first two braces become one, {0} is
  // replaced, and the last two become one.
  const std::string badFormat = "Input string was not in a correct format.";
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw std::runtime_error(badFormat);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // close == i + 1 is the empty "{}". Only digits may stand in between, so "{0:N}" and "{ 0}"
    // are refused too.
    const size_t close = pattern.find('}', i);
    if (close == std::string::npos || close == i + 1) throw std::runtime_error(badFormat);
    size_t index = 0;
    for (size_t k = i + 1; k < close; ++k) {
      // index is tested before it grows, so it never passes 1000009 however many digits the table
      // holds, and cannot overflow.
      if (pattern[k] < '0' || pattern[k] > '9' || index > 100000)
        throw std::runtime_error(badFormat);
      index = index * 10 + static_cast<size_t>(pattern[k] - '0');
    }
    if (index >= values.size())
      throw std::runtime_error(
          "Index (zero based) must be greater than or equal to zero and less than the size of "
          "the argument list.");
    out += values[index];
    i = close;
  }
  return out;
}

}  // namespace

LocalizationManager::LocalizationManager() = default;
LocalizationManager::~LocalizationManager() = default;

engine::Handle<LocalizationManager>& LocalizationManager::InstanceHandle() {
  static engine::Handle<LocalizationManager> instance;
  return instance;
}

engine::UiEvent<LanguageType, LanguageType>& LocalizationManager::OnLanguageChanged() {
  static engine::UiEvent<LanguageType, LanguageType> event;
  return event;
}

// A handle that still resolves is not enough: a destroyed manager counts as none, so Instance
// makes a new one and OnCreated lets another take its place.
LocalizationManager* LocalizationManager::InstanceIfAny() {
  LocalizationManager* live = InstanceHandle().Get();
  return live != nullptr && !live->IsDestroyed() ? live : nullptr;
}

LocalizationManager* LocalizationManager::Instance() {
  if (LocalizationManager* live = InstanceIfAny()) return live;
  engine::GameObject* object = engine::GameObject::Create("LocalizationManager");
  auto* manager = object->AddComponent<LocalizationManager>();
  // OnCreated ran inside AddComponent when the scene is live; make sure of it either way.
  if (InstanceIfAny() != manager) {
    InstanceHandle() = manager->HandleOf<LocalizationManager>();
    engine::DontDestroyOnLoad(object);
    manager->Initialise();
  }
  return manager;
}

void LocalizationManager::ResetForTests() {
  InstanceHandle() = {};
  OnLanguageChanged().RemoveAllListeners();
}

void LocalizationManager::OnCreated() {
  LocalizationManager* live = InstanceIfAny();
  if (live == nullptr) {
    InstanceHandle() = HandleOf<LocalizationManager>();
    engine::DontDestroyOnLoad(GetGameObject());
    Initialise();
    return;
  }
  // A second manager removes its whole object. The comparison spares the object that already
  // carries the live manager, as when Instance registered it before OnCreated ran.
  if (live->GetGameObject() != GetGameObject()) engine::Destroy(GetGameObject());
}

void LocalizationManager::OnDisposed() {
  // Only the registered manager clears the handle; a duplicate going away must leave the live one
  // in place.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

void LocalizationManager::Initialise() {
  // Both rebuilds come first: the choice below needs the supported languages, and listeners told
  // of it may ask for texts at once.
  RebuildCache();
  RebuildSupportedLanguages();
  auto supported = [this](LanguageType language) {
    return std::find(supportedLanguages_.begin(), supportedLanguages_.end(), language) !=
           supportedLanguages_.end();
  };
  // The player's own choice of an earlier run wins over the device's language.
  LanguageType chosen = LanguageType::English;
  const bool stored =
      TryParseLanguageType(engine::Preferences().GetString(kChosenLanguageKey), chosen);
  const LanguageType system = LanguageUtility::GetSystemLanguage();
  // SetCurrentLanguage is used instead of ChangeLanguage, so a language picked from the device is
  // not saved as the player's choice. With "French" stored but only English and German supported,
  // a German device starts in German.
  if (stored && supported(chosen))
    SetCurrentLanguage(chosen);
  else
    SetCurrentLanguage(supported(system) ? system : defaultLanguage);
  engine::Log::Info("LocalizationManager initialized. Current language: {0}",
                    LanguageTypeName(_currentLanguage));
}

// A later table of the same category replaces the earlier one whole, without merging, but keeps
// its place. The place matters, as GetLocalizedText searches the tables in this order.
void LocalizationManager::RebuildCache() {
  _dataCache.clear();
  for (const LocalizationData& table : localizationDataList) {
    if (table.Empty()) continue;
    auto cached = std::find_if(_dataCache.begin(), _dataCache.end(),
                               [&](const auto& entry) { return entry.first == table.category; });
    if (cached != _dataCache.end())
      cached->second = table;
    else
      _dataCache.emplace_back(table.category, table);
  }
}

void LocalizationManager::RebuildSupportedLanguages() {
  // Puts the default language first and keeps the list from being empty, even with no tables.
  supportedLanguages_.assign(1, defaultLanguage);
  for (const LocalizationData& table : localizationDataList) {
    if (table.Empty()) continue;
    for (LanguageType language : table.GetSupportedLanguages())
      if (std::find(supportedLanguages_.begin(), supportedLanguages_.end(), language) ==
          supportedLanguages_.end())
        supportedLanguages_.push_back(language);
  }
}

const LocalizationData* LocalizationManager::FindTable(const std::string& category) const {
  for (const auto& [name, table] : _dataCache)
    if (name == category) return &table;
  return nullptr;
}

void LocalizationManager::SetCurrentLanguage(LanguageType language) {
  if (language == _currentLanguage) return;
  const LanguageType old = _currentLanguage;
  // Set before the event, because listeners such as LocalizedImage read the current language from
  // the manager, not from the arguments.
  _currentLanguage = language;
  OnLanguageChanged().Invoke(old, language);
}

std::string LocalizationManager::GetLocalizedText(const std::string& key,
                                                  const std::string& category) {
  if (key.empty()) return {};
  // A known category has the last word: a key missing there is not looked for in other tables.
  if (const LocalizationData* table = FindTable(category)) return TableText(*table, key, category);
  for (const auto& [name, table] : _dataCache) {
    std::string text = table.GetText(key, _currentLanguage);
    if (text != key) return text;
  }
  engine::Log::Warning("Localization key '" + key + "' not found in category '" + category + "'");
  return key;
}

std::string LocalizationManager::TableText(const LocalizationData& table, const std::string& key,
                                           const std::string& category) {
  const LocalizationItem* item = nullptr;
  for (const LocalizationItem& candidate : table.items) {
    if (candidate.key == key) {
      item = &candidate;
      break;
    }
  }
  std::optional<std::string> value;
  if (item != nullptr) value = item->GetValue(_currentLanguage);
  if (value) return *value;
  // A key without letters ("<", "99+") is a sign, not a text to translate.
  const bool text = std::any_of(key.begin(), key.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
  // insert reports true only the first time, which limits the warning to once per category, key
  // and language. The line break keeps category and key apart: "A" with "BC" differs from "AB"
  // with "C".
  if (text && missingLogged_.insert({category + "\n" + key, _currentLanguage}).second) {
    engine::Log::Warning("Localization key '" + key + "' has no " +
                         std::string(LanguageTypeName(_currentLanguage)) + " text in '" + category +
                         "'; showing English");
  }
  if (item != nullptr)
    if (std::optional<std::string> english = item->GetValue(LanguageType::English)) return *english;
  return key;
}

std::string LocalizationManager::GetFormattedText(const std::string& key,
                                                  const std::vector<std::string>& values) {
  std::string text = GetLocalizedText(key, "Common");
  try {
    std::vector<std::string> numbers;
    numbers.reserve(values.size());
    for (const std::string& value : values)
      numbers.push_back(NumberFormat::Regroup(value, _currentLanguage));
    // Resolve gets the values as passed in; the regrouped ones are only for filling the
    // placeholders.
    return FormatStrict(PluralRules::Resolve(text, values, _currentLanguage), numbers);
  } catch (const std::exception& error) {
    // A broken entry shows its raw text: if "Level {1}" reaches FormatStrict with one value, index
    // 1 is out of range, and the player sees "Level {1}".
    engine::Log::Error("Format error for key '" + key + "': " + error.what());
    return text;
  }
}

void LocalizationManager::ChangeLanguage(LanguageType language) {
  if (std::find(supportedLanguages_.begin(), supportedLanguages_.end(), language) ==
      supportedLanguages_.end()) {
    engine::Log::Warning("Language {0} is not supported!", LanguageTypeName(language));
    return;
  }
  SetCurrentLanguage(language);
  // Stored by name, as Initialise parses it, and also when the language was already current:
  // confirming the device's language makes it a lasting choice.
  engine::Preferences().SetString(kChosenLanguageKey, LanguageTypeName(language));
  engine::Preferences().Save();
  engine::Log::Info("Language changed to: {0}", LanguageTypeName(language));
}

void LocalizationManager::AddLocalizationData(const LocalizationData& table) {
  if (table.Empty()) return;
  // Compares category, items and values, so only an exact duplicate is dropped; a changed table of
  // the same category is added and takes over the cache entry.
  if (std::find(localizationDataList.begin(), localizationDataList.end(), table) !=
      localizationDataList.end())
    return;
  localizationDataList.push_back(table);
  auto cached = std::find_if(_dataCache.begin(), _dataCache.end(),
                             [&](const auto& entry) { return entry.first == table.category; });
  if (cached != _dataCache.end())
    cached->second = table;
  else
    _dataCache.emplace_back(table.category, table);
  // No event is sent here; ReloadLocalizationData does that for texts already on display.
  RebuildSupportedLanguages();
}

void LocalizationManager::RemoveLocalizationData(const LocalizationData& table) {
  std::erase(localizationDataList, table);
  std::erase_if(_dataCache, [&](const auto& entry) { return entry.first == table.category; });
  RebuildSupportedLanguages();
}

// Looks in the named category only, and a key whose values are all null still counts.
bool LocalizationManager::ContainsKey(const std::string& key, const std::string& category) const {
  const LocalizationData* table = FindTable(category);
  return table != nullptr && table->ContainsKey(key);
}

std::string LocalizationManager::GetCurrentLanguageNativeName() const {
  return LanguageUtility::GetLanguageNativeName(_currentLanguage);
}

void LocalizationManager::ReloadLocalizationData() {
  RebuildCache();
  RebuildSupportedLanguages();
  // Invoked directly, because SetCurrentLanguage returns early for an unchanged language. Old and
  // new are equal here, so a listener must not take that as nothing to do.
  OnLanguageChanged().Invoke(_currentLanguage, _currentLanguage);
  engine::Log::Info("Localization data reloaded");
}

}  // namespace Veltrane::TesselonEngine::Localization
