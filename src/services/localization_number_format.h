#pragma once
// NumberFormat: whole numbers written the way each interface language groups thousands
// ("12,345", "12.345", "12 345"). Digits stay Western in every language, as the game's other
// figures are drawn.

#include <string>

#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

class NumberFormat {
 public:
  static std::string Integer(long long value, LanguageType language);
  // A text that is a whole number is regrouped; any other text is returned as it is.
  static std::string Regroup(const std::string& text, LanguageType language);
};

}  // namespace Veltrane::TesselonEngine::Localization
