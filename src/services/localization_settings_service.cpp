/*
 * Gives the rest of the game static calls for the interface language and holds no state of its
 * own. Reading, changing and listing languages go to the manager, native names come from
 * LanguageUtility, and the request code is a fixed mapping here.
 */
#include "services/localization_settings_service.h"

#include <algorithm>

#include "services/localization_language_utility.h"
#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Services {

using Localization::LanguageType;
using Localization::LanguageUtility;
using Localization::LocalizationManager;

LanguageType LocalizationSettingsService::GetCurrentLanguage() {
  return LocalizationManager::Instance()->CurrentLanguage();
}

std::string LocalizationSettingsService::GetCurrentLanguageRequestHead() {
  return GetRequestHead(GetCurrentLanguage());
}

// Needs no manager, so it can be asked for a language that is not current. The codes are literal
// and mix hyphen and underscore ("zh-TW", "pt_BR"), so none can be derived from another.
std::string LocalizationSettingsService::GetRequestHead(LanguageType language) {
  switch (language) {
    case LanguageType::ChineseSimplified:
      return "zh";
    case LanguageType::ChineseTraditional:
      return "zh-TW";
    case LanguageType::Japanese:
      return "ja";
    case LanguageType::Korean:
      return "ko";
    case LanguageType::French:
      return "fr";
    case LanguageType::German:
      return "de";
    case LanguageType::Spanish:
      return "es_419";
    case LanguageType::Russian:
      return "ru";
    case LanguageType::Portuguese:
      return "pt_BR";
    case LanguageType::Thai:
      return "th";
    case LanguageType::Vietnamese:
      return "vi";
    case LanguageType::Hindi:
      return "hi";
    case LanguageType::Indonesian:
      return "id";
    case LanguageType::Spanish_s:
      return "es_ES";
    case LanguageType::Portuguese_p:
      return "pt_PT";
    default:
      // Languages without a case, such as Italian or Polish, send "en" even while the interface
      // shows them.
      return "en";
  }
}

// The manager may refuse an unsupported language, and nothing is returned here; GetCurrentLanguage
// afterwards tells which one is in force.
void LocalizationSettingsService::SetLanguage(LanguageType language) {
  LocalizationManager::Instance()->ChangeLanguage(language);
}

// Returned by value, so the caller's list does not change when the manager rebuilds its own.
std::vector<LanguageType> LocalizationSettingsService::GetSupportedLanguages() {
  return LocalizationManager::Instance()->SupportedLanguages();
}

std::string LocalizationSettingsService::GetLanguageDisplayName(LanguageType language) {
  return LanguageUtility::GetLanguageNativeName(language);
}

// Replaces whatever language is current, including one the player chose earlier. With a Thai
// device and tables for English and French, it asks for English.
void LocalizationSettingsService::SetupDefaultLanguage() {
  LocalizationManager* manager = LocalizationManager::Instance();
  const LanguageType system = LanguageUtility::GetSystemLanguage();
  const auto& supported = manager->SupportedLanguages();
  const bool known = std::find(supported.begin(), supported.end(), system) != supported.end();
  // English takes the same path and is refused too when no table supports it, which leaves the
  // current language as it was.
  manager->ChangeLanguage(known ? system : LanguageType::English);
}

}  // namespace Veltrane::TesselonEngine::Services
