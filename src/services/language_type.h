#pragma once
// The interface languages. The numbers are stored in string tables, so they never change.

#include <string>

namespace Veltrane::TesselonEngine::Localization {

enum class LanguageType : int {
  English = 0,
  ChineseSimplified = 1,
  ChineseTraditional = 2,
  Japanese = 3,
  Korean = 4,
  French = 5,
  German = 6,
  Spanish = 7,
  Russian = 8,
  Portuguese = 9,
  Italian = 10,
  Arabic = 11,
  Thai = 12,
  Vietnamese = 13,
  Turkish = 14,
  Polish = 15,
  Dutch = 16,
  Swedish = 17,
  Norwegian = 18,
  Danish = 19,
  Finnish = 20,
  Czech = 21,
  Hungarian = 22,
  Romanian = 23,
  Greek = 24,
  Hebrew = 25,
  Hindi = 26,
  Malay = 27,
  Indonesian = 28,
  Ukrainian = 29,
  Spanish_s = 30,
  Portuguese_p = 31,
};

inline constexpr int kLanguageTypeCount = 32;

// The member's name ("Spanish_s"); a value outside the enum gives its number.
std::string LanguageTypeName(LanguageType language);
// The member of that name; false when there is none.
bool TryParseLanguageType(const std::string& name, LanguageType& language);

}  // namespace Veltrane::TesselonEngine::Localization
