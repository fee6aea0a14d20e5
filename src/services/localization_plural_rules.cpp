/*
 * Chooses the wording that fits a count. Resolve walks a text once, copies what is not a plural
 * block, and for each block reads the forms, asks Category which one the value needs and writes
 * that form out. The # signs leave as numbered placeholders, so the result still has to go through
 * formatting. Malformed blocks end in std::invalid_argument, so a caller must be ready to catch
 * it.
 */
#include "services/localization_plural_rules.h"

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

namespace Veltrane::TesselonEngine::Localization {

namespace {

// Gives a number only when the whole text is one; empty text, "1.5", "1,234" and values beyond
// long long give nullopt.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Russian, Ukrainian: 1, 21, 31 ... one; 2-4, 22-24 ... few; the rest many.
std::string_view EastSlavic(long long n) {
  const long long d = n % 10;
  const long long h = n % 100;
  // The last two digits keep the teens out: 111 ends in 1 but has h = 11, so it is many, as are 12
  // to 14 and 112.
  if (d == 1 && h != 11) return "one";
  if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return "few";
  return "many";
}

}  // namespace

std::string_view PluralRules::Category(LanguageType language, long long count) {
  const long long n = count < 0 ? -count : count;
  switch (language) {
    case LanguageType::ChineseSimplified:
    case LanguageType::ChineseTraditional:
    case LanguageType::Japanese:
    case LanguageType::Korean:
    case LanguageType::Thai:
    case LanguageType::Vietnamese:
    case LanguageType::Malay:
    case LanguageType::Indonesian:
      return "other";
    case LanguageType::French:
    case LanguageType::Portuguese:
    case LanguageType::Hindi:
      return n <= 1 ? "one" : "other";
    case LanguageType::Russian:
    case LanguageType::Ukrainian:
      return EastSlavic(n);
    case LanguageType::Polish:
      // Only 1 itself is one here, unlike EastSlavic: 21 is many, while 22 is few and 12 is many
      // again.
      if (n == 1) return "one";
      if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "few";
      return "many";
    case LanguageType::Czech:
      if (n == 1) return "one";
      return n >= 2 && n <= 4 ? "few" : "other";
    case LanguageType::Romanian:
      if (n == 1) return "one";
      // The last two digits decide above 1: 0, 2 to 19 and 102 are few, while 20 and 101 are
      // other.
      return n == 0 || (n % 100 >= 2 && n % 100 <= 19) ? "few" : "other";
    case LanguageType::Arabic:
      if (n == 0) return "zero";
      if (n == 1) return "one";
      if (n == 2) return "two";
      // Tested on the last two digits after 0, 1 and 2 have been taken out: 103 is few, 111 is
      // many, and 100 to 102 fall through to other.
      if (n % 100 >= 3 && n % 100 <= 10) return "few";
      if (n % 100 >= 11) return "many";
      return "other";
    case LanguageType::Hebrew:
      if (n == 1) return "one";
      return n == 2 ? "two" : "other";
    default:
      return n == 1 ? "one" : "other";
  }
}

std::string PluralRules::Resolve(std::string_view text, const std::vector<std::string>& values,
                                 LanguageType language) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    size_t comma = text.find(',', open);
    size_t close = text.find('}', open);
    // Braces that open no plural block, such as {0}, are copied up to and including their closing
    // brace, so the placeholder survives for the formatting step. Without a closing brace the rest
    // of the text is copied and the loop ends.
    if (comma == std::string_view::npos || close < comma || text.substr(comma, 8) != ",plural,") {
      out.append(text.substr(i, close == std::string_view::npos ? text.size() - i : close + 1 - i));
      i = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    out.append(text.substr(i, open - i));
    const std::string_view index = text.substr(open + 1, comma - open - 1);
    const std::optional<long long> slot = WholeNumber(index);
    // The slot comes from the translated text, so it is checked against the list before it is used
    // as an index; {2,plural,...} with two values throws.
    if (!slot || *slot < 0 || static_cast<size_t>(*slot) >= values.size())
      throw std::invalid_argument("plural block without its value {" + std::string(index) + "}");
    const std::string& value = values[static_cast<size_t>(*slot)];
    // The forms: name{text} pairs up to the block's closing brace.
    std::map<std::string, std::string, std::less<>> forms;
    size_t k = comma + 8;
    while (true) {
      while (k < text.size() && text[k] == ' ')
        ++k;
      if (k >= text.size()) throw std::invalid_argument("unclosed plural block");
      if (text[k] == '}') break;
      size_t brace = text.find('{', k);
      if (brace == std::string_view::npos) throw std::invalid_argument("plural form without text");
      // Everything up to the brace is the name, so a space between name and brace would become
      // part of it and the form would not be found.
      std::string name(text.substr(k, brace - k));
      int depth = 1;
      size_t end = brace + 1;
      // Counting depth lets a form hold placeholders of its own, such as {1}. The loop stops one
      // past the form's closing brace: in "one{# piece}" brace is 3 and end is 12, so the text
      // kept is 12 - 3 - 2 = 7 characters.
      for (; end < text.size() && depth > 0; ++end) {
        if (text[end] == '{') ++depth;
        if (text[end] == '}') --depth;
      }
      if (depth != 0) throw std::invalid_argument("unclosed plural form " + name);
      // A name given twice keeps its last text.
      forms[name] = std::string(text.substr(brace + 1, end - brace - 2));
      k = end;
    }
    if (!forms.contains("other")) throw std::invalid_argument("plural block without other");
    // The value must still be plain digits at this point; one already grouped as "1,234" would not
    // parse and would take other.
    const std::optional<long long> count = WholeNumber(value);
    std::string_view category = count ? Category(language, *count) : "other";
    auto form = forms.find(category);
    // An exact zero form only where the language has one; others fall back to other.
    if (form == forms.end()) form = forms.find("other");
    for (char c : form->second) {
      // The placeholder is written instead of the value, which leaves the grouping of digits to
      // the formatting step. With "5" in English, "{0,plural,one{# piece} other{# pieces}}"
      // becomes "{0} pieces".
      if (c == '#')
        out += "{" + std::string(index) + "}";
      else
        out += c;
    }
    // k stands on the block's closing brace. The scan goes on behind it and does not revisit the
    // chosen form, so a plural block nested in a form is not resolved.
    i = k + 1;
  }
  if (i < text.size()) out.append(text.substr(i));
  return out;
}

}  // namespace Veltrane::TesselonEngine::Localization
