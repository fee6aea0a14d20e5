#pragma once
// Positional formatting with "{0}", "{1}" placeholders, so that the game's fixed log texts can be
// written exactly as they read. "{{" and "}}" stand for literal braces.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
template <class T>
std::string ToFormatArg(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(v));
  } else {
    std::ostringstream s;
    s << v;
    return s.str();
  }
}
std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatPositional(pattern, {detail::ToFormatArg(args)...});
}

}  // namespace engine
