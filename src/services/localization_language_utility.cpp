/*
 * Answers what a language is called, which code stands for it and which LanguageType fits the
 * device. Names and codes come from arrays indexed by the enum's number, with a fallback for
 * values outside them. For the device, SystemLocale takes a locale name from the installed
 * provider or else the environment, and MapSystemLanguage reduces it to a language; the provider
 * is the only changeable state here.
 */
#include "services/localization_language_utility.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace Veltrane::TesselonEngine::Localization {

namespace {

// In enum order from English = 0 to Ukrainian = 29. Spanish_s and Portuguese_p, 30 and 31, lie
// past the end and get their member names instead.
constexpr std::array<std::string_view, 30> kNativeNames = {
    "English",  "简体中文",   "繁體中文", "日本語",        "한국어",           "Français",
    "Deutsch",  "Español",    "Русский",  "Português",     "Italiano",         "العربية",
    "ไทย",      "Tiếng Việt", "Türkçe",   "Polski",        "Nederlands",       "Svenska",
    "Norsk",    "Dansk",      "Suomi",    "Čeština",       "Magyar",           "Română",
    "Ελληνικά", "עברית",      "हिन्दी",    "Bahasa Melayu", "Bahasa Indonesia", "Українська"};

// Values 1 to 29.
constexpr std::array<std::string_view, 29> kCodes = {
    "zh-CN", "zh-TW", "ja", "ko", "fr", "de", "es", "ru", "pt", "it", "ar", "th", "vi", "tr", "pl",
    "nl",    "sv",    "no", "da", "fi", "cs", "hu", "ro", "el", "he", "hi", "ms", "id", "uk"};

// A local static is built on first use, so a provider can be installed even while other static
// objects are being set up.
LanguageUtility::SystemLocaleProvider& Provider() {
  static LanguageUtility::SystemLocaleProvider provider;
  return provider;
}

std::string EnvironmentLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string text(value);
    // Keeps the first of a list: "fr:en" becomes "fr". With ":en" nothing is left and the next
    // variable is tried.
    if (const size_t colon = text.find(':'); colon != std::string::npos) text.resize(colon);
    if (!text.empty()) return text;
  }
  return {};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string LanguageUtility::GetLanguageNativeName(LanguageType language) {
  const int value = static_cast<int>(language);
  if (value >= 0 && value < static_cast<int>(kNativeNames.size()))
    return std::string(kNativeNames[static_cast<size_t>(value)]);
  return LanguageTypeName(language);
}

std::string LanguageUtility::GetLanguageCode(LanguageType language) {
  const int value = static_cast<int>(language);
  // English has no entry, so the index is one less than the enum's number: Korean is 4 and reads
  // kCodes[3], "ko". Ukrainian, 29, reads the last one.
  if (value >= 1 && value <= static_cast<int>(kCodes.size()))
    return std::string(kCodes[static_cast<size_t>(value - 1)]);
  return "en";
}

std::string LanguageUtility::GetTextLanguageCode(LanguageType language) {
  switch (language) {
    case LanguageType::Spanish_s:
      return "es";
    case LanguageType::Portuguese_p:
      return "pt";
    default:
      return GetLanguageCode(language);
  }
}

// LocalizationManager asks for the system language while it initialises, so a provider has to be
// installed before that to affect the starting language.
void LanguageUtility::SetSystemLocaleProvider(SystemLocaleProvider provider) {
  Provider() = std::move(provider);
}

std::string LanguageUtility::SystemLocale() {
  return Provider() ? Provider()() : EnvironmentLocale();
}

LanguageType LanguageUtility::GetSystemLanguage() {
  return MapSystemLanguage(SystemLocale());
}

// For "fr_FR.UTF-8@euro" name is "fr_fr" and primary "fr", which gives French. Case is removed
// first because the codes compared below are lower case.
LanguageType LanguageUtility::MapSystemLanguage(std::string_view locale) {
  const std::string lower = Lower(locale);
  // Drop the encoding and modifier ("fr_FR.UTF-8@euro"), then split at '_' or '-'.
  const std::string name = lower.substr(0, lower.find_first_of(".@"));
  const std::string primary = name.substr(0, name.find_first_of("_-"));
  if (primary == "zh") {
    // Without a script or region it is Simplified; Hant or a region that writes Traditional
    // Chinese makes it Traditional.
    const std::string rest = name.size() > 2 ? name.substr(3) : std::string();
    // rest starts after the separator: "zh-Hant-TW" leaves "hant-tw" and is Traditional, "zh_CN"
    // leaves "cn" and falls through to Simplified.
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
      if (rest.find(traditional) != std::string::npos) return LanguageType::ChineseTraditional;
    return LanguageType::ChineseSimplified;
  }
  struct Pair {
    std::string_view code;
    LanguageType language;
  };
  // Hebrew and Norwegian have several codes. Spanish_s and Portuguese_p have none, so "es_ES"
  // gives Spanish and "pt_PT" Portuguese.
  static constexpr Pair kSameName[] = {
      {"ar", LanguageType::Arabic},     {"cs", LanguageType::Czech},
      {"da", LanguageType::Danish},     {"nl", LanguageType::Dutch},
      {"fi", LanguageType::Finnish},    {"fr", LanguageType::French},
      {"de", LanguageType::German},     {"el", LanguageType::Greek},
      {"he", LanguageType::Hebrew},     {"iw", LanguageType::Hebrew},
      {"hu", LanguageType::Hungarian},  {"it", LanguageType::Italian},
      {"ja", LanguageType::Japanese},   {"ko", LanguageType::Korean},
      {"no", LanguageType::Norwegian},  {"nb", LanguageType::Norwegian},
      {"nn", LanguageType::Norwegian},  {"pl", LanguageType::Polish},
      {"pt", LanguageType::Portuguese}, {"ro", LanguageType::Romanian},
      {"ru", LanguageType::Russian},    {"es", LanguageType::Spanish},
      {"sv", LanguageType::Swedish},    {"th", LanguageType::Thai},
      {"tr", LanguageType::Turkish},    {"uk", LanguageType::Ukrainian},
      {"vi", LanguageType::Vietnamese},
  };
  for (const Pair& pair : kSameName)
    if (pair.code == primary) return pair.language;
  // English has no row of its own: "en" ends here like every unlisted code.
  return LanguageType::English;
}

}  // namespace Veltrane::TesselonEngine::Localization
