/*
 * Turns JSON trees into compact text and text back into trees. The writer recurses through objects
 * and arrays itself and sends floating-point numbers to its own formatter, while strings and the
 * remaining scalars go through nlohmann's dump. The parsing functions turn library exceptions into
 * an empty result. The size and depth scan is separate: parsing does not run it, so a caller who
 * wants the limits must call it first.
 */
#include "engine/io/json_helpers.h"

#include <array>

namespace engine {
namespace {

// The value must be finite: "inf" holds neither '.' nor 'e' and would come out as "inf.0".
// FormatJsonNumber filters such values first.
template <class T>
std::string ShortestText(T value) {
  std::array<char, 64> buffer;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  // Keep integral values recognisably floating-point: "3" -> "3.0".
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Wraps the text in a JSON value to borrow the library's quoting and escaping; the replace handler
// keeps invalid UTF-8 from throwing.
template <JsonValue J>
void WriteString(std::string& out, const typename J::string_t& text) {
  out += J(text).dump(-1, ' ', false, J::error_handler_t::replace);
}

template <JsonValue J>
void Write(std::string& out, const J& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) out += ',';
        first = false;
        WriteString<J>(out, it.key());
        out += ':';
        // One call per nesting level, so stack use grows with the depth of the tree.
        Write(out, it.value());
      }
      out += '}';
      break;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (const J& item : json) {
        if (!first) out += ',';
        first = false;
        Write(out, item);
      }
      out += ']';
      break;
    }
    case nlohmann::json::value_t::string:
      WriteString<J>(out, json.template get_ref<const typename J::string_t&>());
      break;
    case nlohmann::json::value_t::number_float:
      out += FormatJsonNumber(json.template get<double>());
      break;
    default:  // null, booleans, integers, binary: nlohmann's own text is already exact
      out += json.dump(-1, ' ', false, J::error_handler_t::replace);
      break;
  }
}

template <JsonValue J>
std::optional<J> Parse(std::string_view text, std::string* error) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace

Json JsonFloat(float f) {
  if (!std::isfinite(f)) return Json(nullptr);
  return Json(static_cast<double>(f));
}

std::string FormatJsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  const float narrow = static_cast<float>(value);
  // 0.1f widened to double passes this test and is written "0.1"; 16777217 narrows to 16777216,
  // fails it and keeps its double text, "16777217.0".
  if (static_cast<double>(narrow) == value) {
    // Readers parse the text as a double and then narrow it. For one float magnitude
    // (7.038531e-26) that double rounding lands on the neighbouring float; the double's own
    // shortest text is exact there.
    std::string text = ShortestText(narrow);
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (static_cast<float>(parsed) == narrow) return text;
  }
  return ShortestText(value);
}

std::string DumpCompact(const Json& json) {
  std::string out;
  Write(out, json);
  return out;
}

std::string DumpCompact(const OrderedJson& json) {
  std::string out;
  Write(out, json);
  return out;
}

std::string JsonLimitFault(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes) {
    return "it is " + std::to_string(text.size()) + " bytes, more than the " +
           std::to_string(maxBytes) + " allowed";
  }
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string and a bracket
        // after it is not counted as nesting.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[1]]" passes and "[[[" is refused at byte 2. Brackets are not matched
      // by kind; malformed text is left to the parser.
      if (++depth > maxDepth) {
        return "it nests deeper than " + std::to_string(maxDepth) + " levels (at byte " +
               std::to_string(i) + ")";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
  return Parse<OrderedJson>(text, error);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  return Parse<Json>(text, error);
}

}  // namespace engine
