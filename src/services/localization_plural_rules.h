#pragma once
// PluralRules: the plural category of a whole number in each interface language, and the plural
// blocks a table value may hold for the texts that show a count:
//   "{0,plural,one{# piece} other{# pieces}}"
// The block names the value it counts ({0}); its forms are zero, one, two, few, many and other
// (other is required), and # in a form stands for the count. A block whose value is not a whole
// number takes its other form.

#include <string>
#include <string_view>
#include <vector>

#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

class PluralRules {
 public:
  // "zero", "one", "two", "few", "many" or "other".
  static std::string_view Category(LanguageType language, long long count);
  // Every plural block of text replaced by the form its value takes; texts without one are
  // returned as they are. Throws std::invalid_argument on a malformed block.
  static std::string Resolve(std::string_view text, const std::vector<std::string>& values,
                             LanguageType language);
};

}  // namespace Veltrane::TesselonEngine::Localization
