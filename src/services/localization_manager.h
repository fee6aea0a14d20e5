#pragma once
// LocalizationManager: the one string-table holder of the process. It caches the tables by
// category, knows the supported languages (the default one first, then every language with a
// value in some table, in the order first met) and the current language, and announces every
// change through OnLanguageChanged(old, new).
//
// The first manager to be created becomes Instance and is kept across scene loads; a later one
// on another object destroys its own object (its tables are not merged). Instance() never answers
// null: asked before any manager exists it creates an object "LocalizationManager" with a manager
// without tables.
//
// A language chosen with ChangeLanguage is kept in the preference store ("App_Language", the
// language's name) and the next run starts in it; without one (or when the tables no longer
// support it) a run starts from the device's language when the tables support it, else from the
// default language. Main thread only.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "services/language_type.h"
#include "services/localization_data.h"

namespace Veltrane::TesselonEngine::Localization {

class LocalizationManager : public engine::Component {
 public:
  LocalizationManager();
  ~LocalizationManager() override;

  static constexpr const char* kChosenLanguageKey = "App_Language";

  static LocalizationManager* Instance();
  // The live manager without creating one (null when none).
  static LocalizationManager* InstanceIfAny();

  // (old language, new language).
  static engine::UiEvent<LanguageType, LanguageType>& OnLanguageChanged();

  // Editor values, read when the manager starts.
  LanguageType defaultLanguage = LanguageType::English;
  std::vector<LocalizationData> localizationDataList;

  // The key's text in the current language. An empty key gives "". A cached category answers from
  // its table alone: a key or language missing there logs once per key and language and shows
  // the English value (the key when that is missing too); an unknown category tries every table in
  // cache order for a text that differs from the key, else logs a warning and answers the key.
  std::string GetLocalizedText(const std::string& key, const std::string& category = "Common");
  // The "Common" text of the key with its plural blocks resolved (PluralRules) and {0}, {1}, ...
  // replaced by the values, whole numbers grouped the language's way; a bad format logs an
  // error and gives the unformatted text.
  std::string GetFormattedText(const std::string& key, const std::vector<std::string>& values);

  // A supported language becomes current (the event only when it differs); another one is refused
  // with a warning.
  void ChangeLanguage(LanguageType language);
  LanguageType CurrentLanguage() const { return _currentLanguage; }
  void SetCurrentLanguage(LanguageType language);
  const std::vector<LanguageType>& SupportedLanguages() const { return supportedLanguages_; }

  // Ignored when the table is empty or an equal one is in the list; else appended, cached under its
  // category (replacing the cached one) and the supported list rebuilt.
  void AddLocalizationData(const LocalizationData& table);
  // Removes equal tables from the list and the cached table of its category.
  void RemoveLocalizationData(const LocalizationData& table);
  bool ContainsKey(const std::string& key, const std::string& category = "Common") const;
  std::string GetCurrentLanguageNativeName() const;
  // Rebuilds the cache and the supported list, then raises OnLanguageChanged(current, current).
  void ReloadLocalizationData();

  // The cached table of the category, or null.
  const LocalizationData* FindTable(const std::string& category) const;

  // For tests: forgets the live manager and the event's listeners.
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void OnDisposed() override;

 private:
  static engine::Handle<LocalizationManager>& InstanceHandle();
  void Initialise();
  void RebuildCache();
  void RebuildSupportedLanguages();
  std::string TableText(const LocalizationData& table, const std::string& key,
                        const std::string& category);

  // Category -> table, in the order categories were first cached.
  std::vector<std::pair<std::string, LocalizationData>> _dataCache;
  std::vector<LanguageType> supportedLanguages_;
  LanguageType _currentLanguage = LanguageType::English;
  std::set<std::pair<std::string, LanguageType>> missingLogged_;
};

}  // namespace Veltrane::TesselonEngine::Localization
