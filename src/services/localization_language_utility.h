#pragma once
// The language tables: native names, language codes, the code that picks a Text's fonts, and the
// mapping from the device's system language.
//
// The system language is a locale name as the OS gives it ("fr_FR.UTF-8", "zh-Hant-TW", "pt").
// It comes from a provider; the default reads LANGUAGE (its first entry), LC_ALL, LC_MESSAGES
// and LANG, the first one set; tests and the platform layer install their own.

#include <functional>
#include <string>
#include <string_view>

#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

class LanguageUtility {
 public:
  // "English", "简体中文", ...; Spanish_s, Portuguese_p and other values give the member's name.
  static std::string GetLanguageNativeName(LanguageType language);
  // "zh-CN", "zh-TW", "ja", ...; English, Spanish_s, Portuguese_p and other values give "en".
  static std::string GetLanguageCode(LanguageType language);
  // The code a Text takes to choose its fonts and language forms; every one of the 32 languages
  // has its own ("es" and "pt" for Spanish_s and Portuguese_p).
  static std::string GetTextLanguageCode(LanguageType language);

  // The device's language as a LanguageType (English for every language without a table).
  static LanguageType GetSystemLanguage();
  // The mapping alone, for one locale name.
  static LanguageType MapSystemLanguage(std::string_view locale);

  using SystemLocaleProvider = std::function<std::string()>;
  // Null restores the environment reader.
  static void SetSystemLocaleProvider(SystemLocaleProvider provider);
  static std::string SystemLocale();
};

}  // namespace Veltrane::TesselonEngine::Localization
