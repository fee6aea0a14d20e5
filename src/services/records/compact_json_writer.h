#pragma once
// Builds compact JSON text (no white space) in the order the caller writes it. File formats and
// request bodies depend on the exact bytes, so the text is built here rather than by a JSON
// library: key order is the call order, floats use the shortest text that reads back to the same
// 32-bit value, and strings stay UTF-8 (only what JSON requires is escaped).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Veltrane::TesselonEngine::Data {

class CompactJsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Inside an object every value is preceded by its key.
  CompactJsonWriter& Key(std::string_view key);

  void String(std::string_view value);
  void Int(int64_t value);
  void Bool(bool value);
  void Null();
  // A NaN or an infinity has no JSON form; it is written as 0 with a warning so that the text
  // stays readable.
  void Float(float value);
  // Already-encoded JSON text, written as one value.
  void Raw(std::string_view json);

  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

  // The shortest text of a finite float that reads back to the same bits through a double, as
  // JSON readers read numbers ("-0.0" for -0).
  static std::string FloatText(float value);
  // value as a JSON string literal with quotes; bytes that are not valid UTF-8 become U+FFFD so
  // that the text always parses again.
  static void AppendQuoted(std::string& out, std::string_view value);

 private:
  void BeforeValue();

  std::string text_;
  // One entry per open container: true once it holds an element (a comma is due).
  std::vector<bool> has_element_;
  bool after_key_ = false;
};

}  // namespace Veltrane::TesselonEngine::Data
