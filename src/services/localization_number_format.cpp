/*
 * Writes whole numbers with the thousands separator of a language. A lookup gives the separator
 * and the shortest length that gets one, Integer places it between the digits, and Regroup passes
 * on only text that is a number from end to end. Nothing is kept between calls.
 */
#include "services/localization_number_format.h"

#include <charconv>
#include <string_view>

namespace Veltrane::TesselonEngine::Localization {

namespace {

struct Grouping {
  std::string_view separator;
  int minimumDigits;  // numbers with fewer digits stay ungrouped
};

Grouping GroupingOf(LanguageType language) {
  constexpr std::string_view kNarrowSpace = "\u202F";
  constexpr std::string_view kSpace = "\u00A0";
  switch (language) {
    case LanguageType::German:
    case LanguageType::Italian:
    case LanguageType::Dutch:
    case LanguageType::Danish:
    case LanguageType::Turkish:
    case LanguageType::Romanian:
    case LanguageType::Greek:
    case LanguageType::Indonesian:
    case LanguageType::Vietnamese:
    case LanguageType::Portuguese:
      return {".", 4};
    case LanguageType::Spanish_s:
    case LanguageType::Spanish:
      // Four digits stay together here: 1234 is written "1234", while 12345 becomes "12.345".
      return {".", 5};
    case LanguageType::French:
      return {kNarrowSpace, 4};
    case LanguageType::Polish:
    case LanguageType::Portuguese_p:
      return {kSpace, 5};
    case LanguageType::Russian:
    case LanguageType::Ukrainian:
    case LanguageType::Czech:
    case LanguageType::Hungarian:
    case LanguageType::Swedish:
    case LanguageType::Norwegian:
    case LanguageType::Finnish:
      return {kSpace, 4};
    default:
      return {",", 4};
  }
}

}  // namespace

std::string NumberFormat::Integer(long long value, LanguageType language) {
  const Grouping grouping = GroupingOf(language);
  const bool negative = value < 0;
  // The sign is cut from the text instead of negating the value, because the lowest long long has
  // no positive counterpart.
  std::string digits = std::to_string(value);
  if (negative) digits.erase(0, 1);
  std::string out;
  const int count = static_cast<int>(digits.size());
  // Hindi groups by the lakh: 12,34,567.
  const bool lakh = language == LanguageType::Hindi;
  if (count < grouping.minimumDigits) {
    out = digits;
  } else {
    for (int i = 0; i < count; ++i) {
      const int left = count - i;
      out += digits[static_cast<size_t>(i)];
      const int after = left - 1;
      if (after <= 0) continue;
      // A separator follows a digit when the count of digits still to come ends a group. For
      // 1234567 that is at 6 and 3 ("1,234,567"); in the lakh case it is at 5 and 3 ("12,34,567").
      if (after == 3 || (after > 3 && (lakh ? (after - 3) % 2 == 0 : after % 3 == 0)))
        out += grouping.separator;
    }
  }
  return negative ? "-" + out : out;
}

std::string NumberFormat::Regroup(const std::string& text, LanguageType language) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the whole text, so "12.5", "+5", "7 days" and numbers too large for long
  // long come back unchanged.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return text;
  // A leading zero or plus is a code, not a count.
  if (text.size() > 1 && text[0] == '0') return text;
  return Integer(value, language);
}

}  // namespace Veltrane::TesselonEngine::Localization
