/*
 * Copies the pattern to the output in one left-to-right pass, swapping escapes and numbered
 * placeholders as it meets them; inserted arguments are not scanned again.
 */
#include "engine/core/format.h"

namespace engine::detail {

std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      size_t close = pattern.find('}', i);
      size_t index = 0;
      // Empty braces, or an opening brace with no closing one after it, don't count as a
      // placeholder.
      bool numeric = close != std::string_view::npos && close > i + 1;
      for (size_t k = i + 1; numeric && k < close; ++k) {
        if (pattern[k] < '0' || pattern[k] > '9') numeric = false;
        else index = index * 10 + static_cast<size_t>(pattern[k] - '0');
      }
      // With the single argument "a", the pattern "{0}: {{x}} {7}" becomes "a: {x} {7}", since an
      // index without an argument stays as text.
      if (numeric && index < args.size()) {
        out += args[index];
        i = close;
      } else {
        out += c;  // not a placeholder we know: keep the text as it stands
      }
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine::detail
