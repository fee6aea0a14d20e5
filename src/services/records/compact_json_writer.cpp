/*
 * Appends JSON tokens to one growing string, with a stack of flags, one per open container,
 * deciding where commas go. Keys and values pass through BeforeValue first; Begin calls push a
 * flag and End calls pop it, so the caller must pair them. Number and string text comes from
 * static helpers that touch no writer state.
 */
#include "services/records/compact_json_writer.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // The narrower limits below refuse overlong forms and code points past U+10FFFF. E0 80 AF, an
  // overlong slash, fails because 80 is below A0.
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Tested before any further byte is read, so a sequence cut off at the end of the text is not
  // read past it.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

// Writes the comma that is due. For {"a":1,"b":2} the first key finds false and sets it to true,
// the 1 only uses up after_key_, and the second key finds true and adds the comma. At top level
// the stack is empty and nothing is written.
void CompactJsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_element_.empty()) {
    if (has_element_.back()) text_ += ',';
    has_element_.back() = true;
  }
}

void CompactJsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  has_element_.push_back(false);
}

void CompactJsonWriter::EndObject() {
  // No BeforeValue here: a closing bracket takes no comma. A container must be open, since the pop
  // needs an entry.
  text_ += '}';
  has_element_.pop_back();
}

void CompactJsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  has_element_.push_back(false);
}

void CompactJsonWriter::EndArray() {
  text_ += ']';
  has_element_.pop_back();
}

CompactJsonWriter& CompactJsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendQuoted(text_, key);
  text_ += ':';
  after_key_ = true;
  return *this;
}

void CompactJsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuoted(text_, value);
}

void CompactJsonWriter::Int(int64_t value) {
  BeforeValue();
  // The longest int64 text, -9223372036854775808, has 20 characters. to_chars adds no terminator,
  // so the returned end marks the length.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text_.append(buffer, end);
}

void CompactJsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void CompactJsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

void CompactJsonWriter::Float(float value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    engine::Log::Warning("JSON writer: a float that is not finite was written as 0");
    value = 0.0f;
  }
  text_ += FloatText(value);
}

void CompactJsonWriter::Raw(std::string_view json) {
  BeforeValue();
  text_ += json;
}

std::string CompactJsonWriter::FloatText(float value) {
  // "-0" would read back as the integer 0 and lose the sign.
  if (value == 0.0f && std::signbit(value)) return "-0.0";
  // Room for either text below: a double's shortest form needs at most 24 characters, as in
  // -2.2250738585072014e-308.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  // JSON readers parse numbers as doubles; for a very few floats the shortest text, rounded to a
  // double and then to a float, lands on the neighbouring float. The double's own shortest text
  // always survives that path.
  double parsed = 0.0;
  std::from_chars(buffer, end, parsed);
  if (static_cast<float>(parsed) == value) return std::string(buffer, end);
  const auto wide_end =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
  return std::string(buffer, wide_end);
}

void CompactJsonWriter::AppendQuoted(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < value.size()) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(value, i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        // Moves on one byte only, so valid text right after a bad byte is kept. E2 82 followed by
        // A gives two replacement characters and then A.
        ++i;
      } else {
        out.append(value.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

}  // namespace Veltrane::TesselonEngine::Data
