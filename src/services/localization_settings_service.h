#pragma once
// LocalizationSettingsService: the interface language as the rest of the game asks for it. Every
// call reads the localization manager (creating one without tables when none exists yet); the
// language is never kept in the preference store.

#include <string>
#include <vector>

#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Services {

class LocalizationSettingsService {
 public:
  static Localization::LanguageType GetCurrentLanguage();
  // The "lang" header of every content request: "zh", "zh-TW", "ja", "ko", "fr", "de", "es_419",
  // "ru", "pt_BR", "th", "vi", "hi", "id", "es_ES", "pt_PT", else "en".
  static std::string GetCurrentLanguageRequestHead();
  static std::string GetRequestHead(Localization::LanguageType language);

  static void SetLanguage(Localization::LanguageType language);
  static std::vector<Localization::LanguageType> GetSupportedLanguages();
  static std::string GetLanguageDisplayName(Localization::LanguageType language);
  // The system language when the tables support it, else English.
  static void SetupDefaultLanguage();
};

}  // namespace Veltrane::TesselonEngine::Services
