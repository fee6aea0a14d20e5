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
// The current language is never stored: each run starts from the device's language when the
// tables support it, else from the default language. Main thread only.

#include <string>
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

  static LocalizationManager* Instance();
  // The live manager without creating one (null when none).
  static LocalizationManager* InstanceIfAny();

  // (old language, new language).
  static engine::UiEvent<LanguageType, LanguageType>& OnLanguageChanged();

  // Editor values, read when the manager starts.
  LanguageType defaultLanguage = LanguageType::English;
  std::vector<LocalizationData> localizationDataList;

  // The key's text in the current language. An empty key gives "". A cached category answers from
  // its table alone (the key when missing, silently); an unknown category tries every table in
  // cache order for a text that differs from the key, else logs a warning and answers the key.
  std::string GetLocalizedText(const std::string& key, const std::string& category = "Common");
  // The "Common" text of the key with {0}, {1}, ... replaced by the values; a bad format logs an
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

  // Category -> table, in the order categories were first cached.
  std::vector<std::pair<std::string, LocalizationData>> _dataCache;
  std::vector<LanguageType> supportedLanguages_;
  LanguageType _currentLanguage = LanguageType::English;
};

}  // namespace Veltrane::TesselonEngine::Localization
