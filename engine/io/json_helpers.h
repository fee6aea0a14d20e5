#pragma once
// Small helpers over nlohmann/json, for both nlohmann::json and nlohmann::ordered_json (use the
// ordered one wherever key order is part of a file format).
//
// Readers never throw: a missing key, a non-object, or a value of the wrong type gives the
// default. Keys are case-sensitive. ReadInt/ReadInt64 take integers only (3.0 is not an int);
// ReadFloat/ReadDouble take any number; ReadFloat gives the default when the value does not fit
// a float.
//
// Floats: JsonFloat(f) stores the float widened exactly to double (so the value read back is
// bit-exact), and DumpCompact writes every number that is exactly a float32 value in the float's
// shortest round-trip form: 0.1f is written "0.1", not "0.10000000149011612". Integral floats keep
// a ".0" ("3.0", "-0.0") so that they read back as floating-point numbers; the exponent form is the
// shortest one std::to_chars picks ("1e-07", "1e+10"). Numbers that are not float32 values are
// written in the double's shortest round-trip form. Non-finite floats become null. Output is
// UTF-8 without a BOM and without spaces; invalid UTF-8 in strings is replaced with U+FFFD.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class J>
concept JsonValue = nlohmann::detail::is_basic_json<J>::value;

namespace json_detail {
template <JsonValue J>
const J* Find(const J& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  auto it = json.find(std::string(key));
  return it == json.end() ? nullptr : &*it;
}
}  // namespace json_detail

template <JsonValue J>
bool HasKey(const J& json, std::string_view key) {
  return json_detail::Find(json, key) != nullptr;
}

template <JsonValue J>
std::int64_t ReadInt64(const J& json, std::string_view key, std::int64_t defaultValue) {
  const J* v = json_detail::Find(json, key);
  if (!v) return defaultValue;
  if (v->is_number_unsigned()) {
    auto u = v->template get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? static_cast<std::int64_t>(u)
               : defaultValue;
  }
  if (v->is_number_integer()) return v->template get<std::int64_t>();
  return defaultValue;
}

template <JsonValue J>
int ReadInt(const J& json, std::string_view key, int defaultValue) {
  const J* v = json_detail::Find(json, key);
  if (!v || !(v->is_number_integer())) return defaultValue;
  std::int64_t wide = ReadInt64(json, key, std::numeric_limits<std::int64_t>::min());
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(wide);
}

// The value as an int when it is a whole number that fits (3 and 3.0 alike); nothing otherwise.
template <JsonValue J>
std::optional<int> WholeInt(const J& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto n = v.template get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    const double d = v.template get<double>();
    if (d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(d);
  }
  return std::nullopt;
}

template <JsonValue J>
double ReadDouble(const J& json, std::string_view key, double defaultValue) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_number()) return defaultValue;
  return v->template get<double>();
}

template <JsonValue J>
float ReadFloat(const J& json, std::string_view key, float defaultValue) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_number()) return defaultValue;
  float f = static_cast<float>(v->template get<double>());
  return std::isfinite(f) ? f : defaultValue;
}

template <JsonValue J>
bool ReadBool(const J& json, std::string_view key, bool defaultValue) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_boolean()) return defaultValue;
  return v->template get<bool>();
}

template <JsonValue J>
std::string ReadString(const J& json, std::string_view key, std::string_view defaultValue = {}) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_string()) return std::string(defaultValue);
  return v->template get<std::string>();
}

// The array at key, or an empty array.
template <JsonValue J>
J ReadArray(const J& json, std::string_view key) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_array()) return J::array();
  return *v;
}

// The object at key, or an empty object.
template <JsonValue J>
J ReadObject(const J& json, std::string_view key) {
  const J* v = json_detail::Find(json, key);
  if (!v || !v->is_object()) return J::object();
  return *v;
}

// A json number holding f exactly; null for NaN and infinities, which JSON cannot hold.
Json JsonFloat(float f);

// The text DumpCompact writes for a floating-point number (see the top of this file).
std::string FormatJsonNumber(double value);

std::string DumpCompact(const Json& json);
std::string DumpCompact(const OrderedJson& json);

// Parses without throwing; nothing (and the parser's message in *error) for invalid text. A
// leading UTF-8 BOM is accepted.
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Why a text is refused before it is parsed: longer than maxBytes, or arrays and objects nested
// deeper than maxDepth. Empty when the text is within both. One pass, no allocation, so a huge or
// deeply nested input is turned away before the parser spends time and memory on it.
std::string JsonLimitFault(std::string_view text, std::size_t maxBytes, int maxDepth);

// How a value reads in a message: "null", "a boolean", "a string", "an array", "an object",
// "a fractional number" or "a number".
template <class J>
const char* JsonKindName(const J& v) {
  switch (v.type()) {
    case J::value_t::null:
      return "null";
    case J::value_t::boolean:
      return "a boolean";
    case J::value_t::string:
      return "a string";
    case J::value_t::array:
      return "an array";
    case J::value_t::object:
      return "an object";
    case J::value_t::number_float:
      return "a fractional number";
    default:
      return "a number";
  }
}

}  // namespace engine
