/*
 * Turns save records into JSON text and back. Each record's plain fields stand in one FieldsOf
 * list that both directions walk, so their keys cannot drift apart; nested objects and lists are
 * handled by hand in the Write and Read overloads. Encoding runs through CompactJsonWriter.
 * Decoding checks limits, parses the text into a tree, then fills a default record through
 * FieldReader. Faults in the text as a whole end decoding with an error, while a bad field or list
 * element is logged and reading goes on.
 */
#include "services/records/save_record_codec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/io/json_helpers.h"
#include "services/records/compact_json_writer.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

using Json = nlohmann::json;

// One saved field: its key and the member it holds.
template <class R, class T>
struct SavedField {
  const char* key;
  // A pointer to member, applied to a const record when writing and to a mutable one when reading.
  // T must be a type that both WriteValue and FieldReader::Field accept: int32_t, int64_t or
  // std::string.
  T R::*member;
};
// Spelled out for compilers without deduction for aggregates (the fuzz build's clang).
template <class R, class T>
SavedField(const char*, T R::*) -> SavedField<R, T>;

// The plain fields of each record, in saved order: the writer and the reader walk the same list.
constexpr auto FieldsOf(const PlayedPuzzleData*) {
  using R = PlayedPuzzleData;
  // Order and spelling here are the file format: moving an entry changes the bytes written, and
  // renaming a key makes existing saves fall back to the default for that field. The pointer
  // parameter only selects the overload and is not read.
  return std::tuple{
      SavedField{"PuzzleId", &R::PuzzleId},       SavedField{"SettingsId", &R::SettingsId},
      SavedField{"PlacedCount", &R::PlacedCount}, SavedField{"PictureURL", &R::PictureURL},
      SavedField{"TotalCount", &R::TotalCount},   SavedField{"PictureType", &R::PictureType},
      SavedField{"CategoryId", &R::CategoryId},   SavedField{"PictureSource", &R::PictureSource}};
}

constexpr auto FieldsOf(const UnlockedCategoryData*) {
  using R = UnlockedCategoryData;
  return std::tuple{SavedField{"CategoryId", &R::CategoryId},
                    SavedField{"PictureURL", &R::PictureURL}, SavedField{"Count", &R::Count},
                    SavedField{"Diamond", &R::Diamond}, SavedField{"Name", &R::Name}};
}

// Without the hint counter, which is saved as 0, and the pieces.
constexpr auto FieldsOf(const SavedGameData*) {
  using R = SavedGameData;
  // These keys start with a small letter, unlike those of the other two lists, and matching is
  // exact. The hint counter and the pieces are written after them.
  return std::tuple{SavedField{"puzzleId", &R::puzzleId},
                    SavedField{"settingsId", &R::settingsId},
                    SavedField{"saveTime", &R::saveTime},
                    SavedField{"pictureURL", &R::pictureURL},
                    SavedField{"autoSnapCount", &R::autoSnapCount},
                    SavedField{"lastPuzzleProgress", &R::lastPuzzleProgress}};
}

// ---- writing ----

void WriteValue(CompactJsonWriter& w, const std::string& value) {
  w.String(value);
}
// Also takes the int32_t members, which widen without loss.
void WriteValue(CompactJsonWriter& w, int64_t value) {
  w.Int(value);
}

template <class R>
void WriteFields(CompactJsonWriter& w, const R& r) {
  // A fold over the comma operator runs from left to right, so keys come out in list order. Key
  // returns the writer itself, and the value must follow at once because the writer is then
  // waiting for it.
  std::apply([&](const auto&... field) { (WriteValue(w.Key(field.key), r.*field.member), ...); },
             FieldsOf(&r));
}

void Write(CompactJsonWriter& w, const PlayedPuzzleData& r) {
  w.BeginObject();
  WriteFields(w, r);
  w.EndObject();
}

void Write(CompactJsonWriter& w, const UnlockedCategoryData& r) {
  w.BeginObject();
  WriteFields(w, r);
  w.EndObject();
}

template <class T>
void WriteList(CompactJsonWriter& w, const std::vector<std::shared_ptr<T>>& list) {
  w.BeginArray();
  for (const auto& item : list) {
    // Skipped rather than written as null: a list of a, null, b is read back as a, b, so positions
    // in the list are not stable across a save.
    if (item) Write(w, *item);  // an empty slot has nothing to save
  }
  w.EndArray();
}

void Write(CompactJsonWriter& w, const SavedAppData& r) {
  w.BeginObject();
  // The key is spelled Diamand here and Diamond in a category record; the reader looks for the
  // same two spellings.
  w.Key("Diamand").Int(r.Diamand);
  w.Key("PlayedPuzzleDatas");
  WriteList(w, r.PlayedPuzzleDatas);
  w.Key("UnlockedCategoryDatas");
  WriteList(w, r.UnlockedCategoryDatas);
  w.EndObject();
}

void Write(CompactJsonWriter& w, const PuzzlePieceSaveData& r) {
  w.BeginObject();
  w.Key("position");
  w.BeginObject();
  w.Key("x").Float(r.position.x);
  w.Key("y").Float(r.position.y);
  w.EndObject();
  w.Key("boardLocation");
  w.BeginObject();
  w.Key("x").Int(r.boardLocation.x);
  w.Key("y").Int(r.boardLocation.y);
  w.EndObject();
  // The enumerators' numeric values are part of the format, so renumbering them changes what
  // existing saves mean.
  w.Key("state").Int(static_cast<int32_t>(r.state));
  w.Key("direction").Int(static_cast<int32_t>(r.direction));
  w.Key("clusterId").Int(r.clusterId);
  w.EndObject();
}

void Write(CompactJsonWriter& w, const SavedGameData& r) {
  w.BeginObject();
  WriteFields(w, r);
  w.Key("hintUseCount").Int(0);  // the hint counter is never kept
  w.Key("data");
  w.BeginArray();
  for (const auto& piece : r.data)
    Write(w, piece);
  w.EndArray();
  w.EndObject();
}

template <class T>
std::string Encode(const T& record) {
  CompactJsonWriter w;
  Write(w, record);
  // Moves the text out, which leaves the writer spent; it is local, so nothing uses it afterwards.
  return w.TakeText();
}

// ---- reading ----

const char* KindOf(const Json& v) {
  return engine::JsonKindName(v);
}

// Reads the fields of one JSON object; a value of the wrong type keeps the field's default and
// logs one warning naming the field's path.
class FieldReader {
 public:
  // Keeps a reference to object, not a copy, so the parsed tree must outlive the reader. The path
  // is used only for warnings.
  FieldReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

  void Int32(const char* key, int32_t& out) { Integer(key, out, "an int32"); }
  void Int64(const char* key, int64_t& out) { Integer(key, out, "an int64"); }
  // These overloads let the fold in ReadFields choose the reading method from the member's type.
  void Field(const char* key, int32_t& out) { Int32(key, out); }
  void Field(const char* key, int64_t& out) { Int64(key, out); }
  void Field(const char* key, std::string& out) { String(key, out); }

  void String(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
      out = v->get<std::string>();
    } else {
      Reject(key, "a string", KindOf(*v));
    }
  }

  void Float(const char* key, float& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number()) return Reject(key, "a 32-bit float", KindOf(*v));
    // Beyond this a double no longer rounds to a finite float.
    static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // The limit lies halfway between the largest float, 2^128 - 2^104, and 2^128. A value exactly
    // on it would round to infinity, hence the strict comparison; the negated form also turns down
    // a NaN.
    const double d = v->get<double>();
    if (!(std::fabs(d) < kLimit)) return Reject(key, "a 32-bit float", "out of range");
    out = static_cast<float>(d);
  }

  // The nested object or array under key, or null when it is missing or of another type.
  const Json* Object(const char* key) { return Container(key, true); }
  const Json* Array(const char* key) { return Container(key, false); }

  // Joins with a dot except at the root, where the path is empty: "data[2]" and "position" give
  // "data[2].position", while a root key stands alone.
  std::string PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

 private:
  // Null means the key is absent, which keeps the default without a warning. A key holding a JSON
  // null is found, and the typed readers then reject it as a wrong type.
  const Json* Find(const char* key) const {
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  template <class Int>
  void Integer(const char* key, Int& out, const char* expected) {
    const Json* v = Find(key);
    if (!v) return;
    // The parser stores 5 as unsigned and -5 as signed, and is_number_integer is true for both, so
    // the second test leaves only signed values to this branch.
    if (v->is_number_integer() && !v->is_number_unsigned()) {
      const int64_t n = v->get<int64_t>();
      if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) {
        return Reject(key, expected, "out of range");
      }
      out = static_cast<Int>(n);
    } else if (v->is_number_unsigned()) {
      const uint64_t n = v->get<uint64_t>();
      // Compared as unsigned, before any narrowing: 3000000000 is above 2147483647 and is refused
      // for an int32 instead of wrapping to a negative number.
      if (n > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
        return Reject(key, expected, "out of range");
      }
      out = static_cast<Int>(n);
    } else if (v->is_number_float()) {
      // Another writer may have put 3.0 for 3; a whole number in range is accepted.
      const double d = v->get<double>();
      if (d != std::trunc(d)) return Reject(key, expected, "a fractional number");
      // The upper bound is minus the minimum, exactly 2^31 or 2^63, because the int64 maximum has
      // no exact double and would round up to 2^63, letting an overflowing cast through. For an
      // int32, 2147483647.0 passes and 2147483648.0 is refused.
      if (!(d >= static_cast<double>(std::numeric_limits<Int>::min()) &&
            d < -static_cast<double>(std::numeric_limits<Int>::min()))) {
        return Reject(key, expected, "out of range");
      }
      out = static_cast<Int>(d);
    } else {
      Reject(key, expected, KindOf(*v));
    }
  }

  const Json* Container(const char* key, bool object) {
    const Json* v = Find(key);
    if (!v) return nullptr;
    // The pointer leads into the parsed tree and is valid as long as that tree is.
    if (object ? v->is_object() : v->is_array()) return v;
    Reject(key, object ? "an object" : "an array", KindOf(*v));
    return nullptr;
  }

  void Reject(const char* key, const char* expected, const char* actual) const {
    engine::Log::Warning("Save data: {0} should be {1} but is {2}; using the default", PathOf(key),
                         expected, actual);
  }

  const Json& object_;
  std::string path_;
};

template <class R>
void ReadFields(FieldReader& f, R& r) {
  // Fields are looked up by key, so their order in the text does not matter; list order only sets
  // the order of warnings.
  std::apply([&](const auto&... field) { (f.Field(field.key, r.*field.member), ...); },
             FieldsOf(&r));
}

void Read(const Json& object, const std::string& path, PlayedPuzzleData& r) {
  FieldReader f(object, path);
  ReadFields(f, r);
}

void Read(const Json& object, const std::string& path, UnlockedCategoryData& r) {
  FieldReader f(object, path);
  ReadFields(f, r);
}

void Read(const Json& object, const std::string& path, PuzzlePieceSaveData& r) {
  FieldReader f(object, path);
  if (const Json* position = f.Object("position")) {
    // The nested reader carries the longer path, so a bad coordinate is reported as, say,
    // data[2].position.x. Without a usable position object both coordinates keep their defaults.
    FieldReader p(*position, f.PathOf("position"));
    p.Float("x", r.position.x);
    p.Float("y", r.position.y);
  }
  if (const Json* location = f.Object("boardLocation")) {
    FieldReader l(*location, f.PathOf("boardLocation"));
    l.Int32("x", r.boardLocation.x);
    l.Int32("y", r.boardLocation.y);
  }
  // Int32 needs an int32_t to write to, so the enumerations pass through locals. They start from
  // the record's own values, so a missing or rejected number changes nothing.
  int32_t state = static_cast<int32_t>(r.state);
  int32_t direction = static_cast<int32_t>(r.direction);
  f.Int32("state", state);
  f.Int32("direction", direction);
  r.state = static_cast<Gameplay::PuzzlePieceState>(state);
  r.direction = static_cast<Gameplay::PuzzlePieceDirection>(direction);
  f.Int32("clusterId", r.clusterId);
}

// Reads each element of array into a record; an element that is not an object is skipped with a
// warning, since a default record would only be noise in the list.
template <class T, class Add>
void ReadElements(const Json* array, const std::string& path, Add add) {
  // A missing list is silent, and one of the wrong type has already been reported by Array; either
  // way the record's list stays empty.
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    const Json& element = (*array)[i];
    // Names the element by its zero-based place in the text, so skipped elements still count:
    // after a bad data[0], the next record is data[1] though it lands first in the list.
    const std::string element_path = path + "[" + std::to_string(i) + "]";
    if (!element.is_object()) {
      engine::Log::Warning("Save data: {0} should be an object but is {1}; skipped", element_path,
                           KindOf(element));
      continue;
    }
    // A fresh record for each element, so a field missing in one cannot take its value from the
    // one before.
    T record;
    Read(element, element_path, record);
    add(std::move(record));
  }
}

void Read(const Json& object, const std::string& path, SavedAppData& r) {
  FieldReader f(object, path);
  f.Int32("Diamand", r.Diamand);
  ReadElements<PlayedPuzzleData>(
      f.Array("PlayedPuzzleDatas"), f.PathOf("PlayedPuzzleDatas"), [&](PlayedPuzzleData&& d) {
        // The list holds shared pointers, so each record moves into an allocation of its own; the
        // writer relies on these pointers when it walks the list.
        r.PlayedPuzzleDatas.push_back(std::make_shared<PlayedPuzzleData>(std::move(d)));
      });
  ReadElements<UnlockedCategoryData>(
      f.Array("UnlockedCategoryDatas"), f.PathOf("UnlockedCategoryDatas"),
      [&](UnlockedCategoryData&& d) {
        r.UnlockedCategoryDatas.push_back(std::make_shared<UnlockedCategoryData>(std::move(d)));
      });
}

void Read(const Json& object, const std::string& path, SavedGameData& r) {
  FieldReader f(object, path);
  ReadFields(f, r);
  // EncodeSaveRecord puts 0 here, so another value comes only from text written elsewhere; it is
  // still read.
  f.Int32("hintUseCount", r.hintUseCount);
  ReadElements<PuzzlePieceSaveData>(f.Array("data"), f.PathOf("data"),
                                    [&](PuzzlePieceSaveData&& d) { r.data.push_back(d); });
}

}  // namespace

std::string EncodeSaveRecord(const SavedAppData& record) {
  return Encode(record);
}
std::string EncodeSaveRecord(const PlayedPuzzleData& record) {
  return Encode(record);
}
std::string EncodeSaveRecord(const UnlockedCategoryData& record) {
  return Encode(record);
}
std::string EncodeSaveRecord(const SavedGameData& record) {
  return Encode(record);
}
std::string EncodeSaveRecord(const PuzzlePieceSaveData& record) {
  return Encode(record);
}

template <class T>
SaveDecodeResult<T> DecodeSaveRecord(std::string_view text) {
  // The record stays absent until the last step, so each early return below leaves ok() false with
  // error set.
  SaveDecodeResult<T> result;
  // These four are all the white space JSON knows. Blank text gets its own message instead of a
  // parse error at some byte.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    result.error = "Save data is empty";
    return result;
  }
  // Runs before the parser builds anything, so oversized or deeply nested text costs no tree. An
  // empty fault means that both limits hold.
  if (std::string fault = engine::JsonLimitFault(text, kMaxSaveBytes, kMaxSaveDepth);
      !fault.empty()) {
    result.error = "Save data is refused: " + fault;
    return result;
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so its handler must come first for the byte
    // position to be reported.
    result.error = engine::Format("Save data is not valid JSON (at byte {0})", e.byte);
    return result;
  } catch (const Json::exception& e) {  // e.g. a number too large for a double
    result.error = engine::Format("Save data cannot be read as JSON ({0})", e.what());
    return result;
  }
  // Texts such as 3, null or [1] are valid JSON but have no keys to read; without this test they
  // would pass as a record of defaults.
  if (!json.is_object()) {
    result.error = engine::Format("Save data is not a JSON object (it is {0})", KindOf(json));
    return result;
  }
  T record;
  // The empty path marks the root. From here on nothing fails: {} gives a record with every field
  // at its default.
  Read(json, "", record);
  result.record = std::move(record);
  return result;
}

// The template's body is in this .cpp, so other files can link only to the instantiations made
// here. A new record type needs a line here, a Read overload, and a Write overload with its
// EncodeSaveRecord.
template SaveDecodeResult<SavedAppData> DecodeSaveRecord<SavedAppData>(std::string_view);
template SaveDecodeResult<PlayedPuzzleData> DecodeSaveRecord<PlayedPuzzleData>(std::string_view);
template SaveDecodeResult<UnlockedCategoryData> DecodeSaveRecord<UnlockedCategoryData>(
    std::string_view);
template SaveDecodeResult<SavedGameData> DecodeSaveRecord<SavedGameData>(std::string_view);
template SaveDecodeResult<PuzzlePieceSaveData> DecodeSaveRecord<PuzzlePieceSaveData>(
    std::string_view);

}  // namespace Veltrane::TesselonEngine::Data
