/*
 * Converts between LanguageType values and their member names through one table, indexed by the
 * enum's number. LanguageTypeName reads the table by position and TryParseLanguageType searches it
 * by text, so the two undo each other for every member. The string table loader and
 * LocalizationManager's stored language choice both rely on these names.
 */
#include "services/language_type.h"

#include <array>
#include <string_view>

namespace Veltrane::TesselonEngine::Localization {

namespace {
// Entry i must be the name of the member numbered i, so a new member goes at the end here, in the
// enum and in kLanguageTypeCount together. A missing entry would still compile and leave an empty
// name. Renaming an entry breaks the JSON tables and saved choices that use the old spelling.
constexpr std::array<std::string_view, kLanguageTypeCount> kNames = {"English",
                                                                     "ChineseSimplified",
                                                                     "ChineseTraditional",
                                                                     "Japanese",
                                                                     "Korean",
                                                                     "French",
                                                                     "German",
                                                                     "Spanish",
                                                                     "Russian",
                                                                     "Portuguese",
                                                                     "Italian",
                                                                     "Arabic",
                                                                     "Thai",
                                                                     "Vietnamese",
                                                                     "Turkish",
                                                                     "Polish",
                                                                     "Dutch",
                                                                     "Swedish",
                                                                     "Norwegian",
                                                                     "Danish",
                                                                     "Finnish",
                                                                     "Czech",
                                                                     "Hungarian",
                                                                     "Romanian",
                                                                     "Greek",
                                                                     "Hebrew",
                                                                     "Hindi",
                                                                     "Malay",
                                                                     "Indonesian",
                                                                     "Ukrainian",
                                                                     "Spanish_s",
                                                                     "Portuguese_p"};
}  // namespace

std::string LanguageTypeName(LanguageType language) {
  const int value = static_cast<int>(language);
  // Guards the array access: 30 gives "Spanish_s", while 32 or -1 comes back as the text "32" or
  // "-1", which TryParseLanguageType does not accept.
  if (value < 0 || value >= kLanguageTypeCount) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value)]);
}

bool TryParseLanguageType(const std::string& name, LanguageType& language) {
  // The comparison is exact, so "french" finds nothing while "French" stops at i = 5.
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      language = static_cast<LanguageType>(i);
      return true;
    }
  }
  // language keeps the value the caller gave it, so callers must look at the result before using
  // it.
  return false;
}

}  // namespace Veltrane::TesselonEngine::Localization
