/*
 * Maps JSON text to the wire records and back, driven by one table of members per record. FromJson
 * checks size and depth, parses, then lets ReadRecord match the reply's keys to the table and call
 * the ReadValue overload for each member's type; nested records and lists come back through
 * ReadRecord. MemberPath follows that descent, so a failure, thrown as MappingFailure and caught
 * in FromJson, can name the place. ToJson walks the same tables through WriteRecord and
 * WriteValue, so adding a member to a table covers both directions.
 */
#include "content/net_util.h"

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/io/json_helpers.h"
#include "services/records/compact_json_writer.h"

namespace Tesselon::Scripts::Net {
namespace {

using namespace Data;
using Json = nlohmann::ordered_json;  // keeps the reply's key order, so a repeated key's last wins
using Writer = Veltrane::TesselonEngine::Data::CompactJsonWriter;

// Deeper untyped values are refused: copying them would recurse once per level.
constexpr size_t kMaxUntypedDepth = 256;

// Not derived from std::exception, so a handler for that type would miss it. FromJson catches it
// by name, and reading must therefore start there.
struct MappingFailure {
  std::string path;
  std::string problem;
};

// The path of the member being read, for failure messages ("Rows[3].CategoryList[0].id").
class MemberPath {
 public:
  // Cuts the path back to its earlier length when it goes out of scope, also while an exception
  // unwinds. Scopes must end in the reverse of the order they began, which local variables do by
  // themselves.
  class Scope {
   public:
    Scope(MemberPath& path, size_t length) : path_(path), length_(length) {}
    ~Scope() { path_.text_.resize(length_); }
    // A copy would cut the path a second time. Member and Index can still return a Scope, since it
    // is built directly in the caller's variable.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    MemberPath& path_;
    size_t length_;
  };

  // With the path at "Rows[3]" (7 characters), Member("Url") makes it "Rows[3].Url" and the Scope
  // later cuts it back to 7. The result must be held in a variable; a discarded one would undo the
  // addition at once.
  [[nodiscard]] Scope Member(std::string_view name) {
    const size_t length = text_.size();
    if (!text_.empty()) text_ += '.';
    text_ += name;
    return Scope(*this, length);
  }
  [[nodiscard]] Scope Index(size_t index) {
    const size_t length = text_.size();
    text_ += '[' + std::to_string(index) + ']';
    return Scope(*this, length);
  }
  // The text is copied into the exception before unwinding starts, so the Scopes that shorten the
  // path afterwards do not touch the reported one.
  [[noreturn]] void Fail(std::string problem) const { throw MappingFailure{text_, problem}; }

 private:
  std::string text_;
};

const char* KindOf(const Json& v) {
  return engine::JsonKindName(v);
}

// For an int32 member, null gives "null is not allowed for an int32"; other kinds give "expected
// an int32, got" and the kind's name.
[[noreturn]] void WrongKind(const MemberPath& path, const char* expected, const Json& v) {
  if (v.is_null()) path.Fail(engine::Format("null is not allowed for {0}", expected));
  path.Fail(engine::Format("expected {0}, got {1}", expected, KindOf(v)));
}

// Folds the letters A to Z and nothing else, whatever the locale; bytes outside ASCII must match
// exactly. "categoryid" equals "categoryId".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// ---- member tables: one per record, (name, member) in declared order ----

template <class R>
struct Member {
  // Views the literal made by WIRE_MEMBER, which lives as long as the program.
  std::string_view name;
  // Plain function pointers hide the member's type, so members of different types fit in one
  // array.
  void (*read)(R&, const Json&, MemberPath&);
  void (*write)(const R&, Writer&);
};

// Left undefined, so a type without a specialization has no members and does not satisfy
// WireRecord.
template <class R>
struct Table;

// Keeps the record overloads away from types that have no table. A record's table has to be
// defined before the concept is first tested for it, which is why the tables of inner records
// stand above those that contain them.
template <class T>
concept WireRecord = requires {
  Table<T>::members;
};

template <class>
struct MemberPointer;
// Recovers the record type from a pointer to member, so Field needs just the pointer.
template <class R, class T>
struct MemberPointer<T R::*> {
  using Record = R;
};

// Declared ahead of Field because its lambdas call these by overload. For a type such as int32_t
// or std::string, argument-dependent lookup would not find overloads declared further down.
void ReadValue(int32_t& out, const Json& v, MemberPath& path);
void ReadValue(int64_t& out, const Json& v, MemberPath& path);
void ReadValue(std::optional<int64_t>& out, const Json& v, MemberPath& path);
void ReadValue(std::string& out, const Json& v, MemberPath& path);
void ReadValue(Json& out, const Json& v, MemberPath& path);
template <WireRecord T>
void ReadValue(std::optional<std::vector<T>>& out, const Json& v, MemberPath& path);
template <WireRecord T>
void ReadValue(std::optional<T>& out, const Json& v, MemberPath& path);
template <WireRecord T>
void ReadRecord(T& out, const Json& object, MemberPath& path);

// Also serves int32 members: widening to int64_t is a standard conversion and wins over building
// an optional or a Json from the value.
void WriteValue(int64_t value, Writer& w) {
  w.Int(value);
}
void WriteValue(const std::optional<int64_t>& value, Writer& w);
void WriteValue(const std::string& value, Writer& w) {
  w.String(value);
}
void WriteValue(const Json& value, Writer& w) {
  // dump() already yields JSON text; sent through String it would arrive as one quoted string.
  w.Raw(value.dump());
}
template <WireRecord T>
void WriteValue(const std::optional<std::vector<T>>& value, Writer& w);
template <WireRecord T>
void WriteValue(const std::optional<T>& value, Writer& w);
template <WireRecord T>
void WriteRecord(const T& record, Writer& w);

// Makes a table entry from a member pointer. The pointer is a template argument, so the lambdas
// capture nothing and convert to function pointers, and the member's type picks the overload.
template <auto Ptr>
constexpr Member<typename MemberPointer<decltype(Ptr)>::Record> Field(std::string_view name) {
  using R = typename MemberPointer<decltype(Ptr)>::Record;
  return {name, [](R& r, const Json& v, MemberPath& path) { ReadValue(r.*Ptr, v, path); },
          [](const R& r, Writer& w) { WriteValue(r.*Ptr, w); }};
}

// The member's own name is its key, so it is spelled once.
#define WIRE_MEMBER(R, m) Field<&R::m>(#m)

// The replies that carry one payload wrap it alike.
template <class R>
struct ReplyTable {
  // The order in a table is the order in which keys are written. Reading follows the reply's own
  // order.
  static constexpr std::array members = {WIRE_MEMBER(R, Code), WIRE_MEMBER(R, Data),
                                         WIRE_MEMBER(R, Msg)};
};

template <>
struct Table<CategoryPictureItemListRequest> {
  using R = CategoryPictureItemListRequest;
  static constexpr std::array members = {WIRE_MEMBER(R, categoryId), WIRE_MEMBER(R, pageNum),
                                         WIRE_MEMBER(R, pageSize)};
};

template <>
struct Table<DailyItemsListRequest> {
  using R = DailyItemsListRequest;
  static constexpr std::array members = {WIRE_MEMBER(R, startTime), WIRE_MEMBER(R, endTime)};
};

template <>
struct Table<HomeBannerDataRequest> {
  using R = HomeBannerDataRequest;
  static constexpr std::array members = {WIRE_MEMBER(R, date)};
};

template <>
struct Table<CategoryItemData> {
  using R = CategoryItemData;
  static constexpr std::array members = {
      WIRE_MEMBER(R, Count), WIRE_MEMBER(R, Desc),       WIRE_MEMBER(R, Diamand),
      WIRE_MEMBER(R, Id),    WIRE_MEMBER(R, CategoryId), WIRE_MEMBER(R, IsUnlock),
      WIRE_MEMBER(R, Name),  WIRE_MEMBER(R, PicUrl),     WIRE_MEMBER(R, Sort)};
};

template <>
struct Table<CategoryItemListResponse> : ReplyTable<CategoryItemListResponse> {};

template <>
struct Table<CategoryData> {
  using R = CategoryData;
  static constexpr std::array members = {WIRE_MEMBER(R, id), WIRE_MEMBER(R, code)};
};

template <>
struct Table<CategoryPictureItemData> {
  using R = CategoryPictureItemData;
  static constexpr std::array members = {
      WIRE_MEMBER(R, Code),        WIRE_MEMBER(R, FreshType),  WIRE_MEMBER(R, ItemAttribute),
      WIRE_MEMBER(R, Status),      WIRE_MEMBER(R, CategoryId), WIRE_MEMBER(R, Id),
      WIRE_MEMBER(R, IsUnlock),    WIRE_MEMBER(R, Name),       WIRE_MEMBER(R, Sort),
      WIRE_MEMBER(R, MainType),    WIRE_MEMBER(R, Star),       WIRE_MEMBER(R, UnlockMethod),
      WIRE_MEMBER(R, UnitDay),     WIRE_MEMBER(R, Url),        WIRE_MEMBER(R, OnlineTime),
      WIRE_MEMBER(R, CategoryList)};
};

template <>
struct Table<CategoryPictureItemListResponse> {
  using R = CategoryPictureItemListResponse;
  // Carries Rows and Total where the other replies have Data, so it cannot share ReplyTable.
  static constexpr std::array members = {WIRE_MEMBER(R, Code), WIRE_MEMBER(R, Rows),
                                         WIRE_MEMBER(R, Msg), WIRE_MEMBER(R, Total)};
};

template <>
struct Table<DailyItemData> {
  using R = DailyItemData;
  // Names within one table must differ by more than case, since reading stops at the first entry
  // that matches.
  static constexpr std::array members = {
      WIRE_MEMBER(R, Code),          WIRE_MEMBER(R, FreshType), WIRE_MEMBER(R, Id),
      WIRE_MEMBER(R, ItemAttribute), WIRE_MEMBER(R, MainType),  WIRE_MEMBER(R, OnlineTime),
      WIRE_MEMBER(R, Sort),          WIRE_MEMBER(R, Status),    WIRE_MEMBER(R, UnitDay),
      WIRE_MEMBER(R, UnlockMethod),  WIRE_MEMBER(R, Url),       WIRE_MEMBER(R, CategoryId),
      WIRE_MEMBER(R, Count),         WIRE_MEMBER(R, Desc),      WIRE_MEMBER(R, Diamand),
      WIRE_MEMBER(R, Fresh),         WIRE_MEMBER(R, IsUnlock),  WIRE_MEMBER(R, ItemId),
      WIRE_MEMBER(R, Name),          WIRE_MEMBER(R, PicUrl),    WIRE_MEMBER(R, date)};
};

template <>
struct Table<DailyMonthListData> {
  using R = DailyMonthListData;
  static constexpr std::array members = {WIRE_MEMBER(R, DailyImages), WIRE_MEMBER(R, UnitMonth),
                                         WIRE_MEMBER(R, UnitYear)};
};

template <>
struct Table<DailyItemListResponse> : ReplyTable<DailyItemListResponse> {};

template <>
struct Table<HomeBannerCategoryListItem> {
  using R = HomeBannerCategoryListItem;
  static constexpr std::array members = {
      WIRE_MEMBER(R, BannerId), WIRE_MEMBER(R, CategoryId), WIRE_MEMBER(R, Count),
      WIRE_MEMBER(R, Desc),     WIRE_MEMBER(R, Diamand),    WIRE_MEMBER(R, Id),
      WIRE_MEMBER(R, IsUnlock), WIRE_MEMBER(R, ItemId),     WIRE_MEMBER(R, Name),
      WIRE_MEMBER(R, PicUrl),   WIRE_MEMBER(R, Sort),       WIRE_MEMBER(R, Code)};
};

template <>
struct Table<HomeDailyBannerItem> {
  using R = HomeDailyBannerItem;
  static constexpr std::array members = {WIRE_MEMBER(R, CategoryId), WIRE_MEMBER(R, Date),
                                         WIRE_MEMBER(R, Id),         WIRE_MEMBER(R, ImgUrl),
                                         WIRE_MEMBER(R, ItemId),     WIRE_MEMBER(R, Starts),
                                         WIRE_MEMBER(R, Code)};
};

template <>
struct Table<HomeBannerData> {
  using R = HomeBannerData;
  static constexpr std::array members = {WIRE_MEMBER(R, CategoryList), WIRE_MEMBER(R, DailyBanner)};
};

template <>
struct Table<HomeBannerDataResponse> : ReplyTable<HomeBannerDataResponse> {};

#undef WIRE_MEMBER

// ---- reading ----

template <class Int>
void ReadInteger(Int& out, const Json& v, MemberPath& path, const char* expected) {
  // The parser stores non-negative integers as unsigned, so this branch comes first and catches
  // values above the int64 maximum before any signed conversion. For an int32, 2147483647 passes
  // and 2147483648 fails.
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
      path.Fail(engine::Format("{0} is out of range for {1}", v.dump(), expected));
    }
    out = static_cast<Int>(n);
  } else if (v.is_number_integer()) {
    const int64_t n = v.get<int64_t>();
    // Reached by negative numbers: -2147483649 is refused for an int32. A number such as 3.0 is
    // stored as floating point and a quoted "3" is a string, so both end in WrongKind.
    if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) {
      path.Fail(engine::Format("{0} is out of range for {1}", v.dump(), expected));
    }
    out = static_cast<Int>(n);
  } else {
    WrongKind(path, expected, v);
  }
}

void ReadValue(int32_t& out, const Json& v, MemberPath& path) {
  ReadInteger(out, v, path, "an int32");
}

void ReadValue(int64_t& out, const Json& v, MemberPath& path) {
  ReadInteger(out, v, path, "an int64");
}

void ReadValue(std::optional<int64_t>& out, const Json& v, MemberPath& path) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  // Read into a local first, so a failure leaves out unchanged.
  int64_t n = 0;
  ReadInteger(n, v, path, "an int64");
  out = n;
}

void ReadValue(std::string& out, const Json& v, MemberPath& path) {
  if (v.is_null()) {
    // null and "" become the same empty string, so a null read here is written back as "".
    out.clear();
  } else if (v.is_string()) {
    out = v.get<std::string>();
  } else {
    WrongKind(path, "a string", v);
  }
}

// Counts levels with its own stack, so a deep value cannot exhaust the call stack. The root is
// level 1: a bare number gives 1 and [[1]] gives 3.
size_t DepthOf(const Json& root) {
  size_t deepest = 0;
  std::vector<std::pair<const Json*, size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // Stops at the first value on level 257. The result is then not the full depth, but it is
    // enough for the caller's comparison.
    if (deepest > kMaxUntypedDepth) break;
    if (value->is_structured()) {
      for (const Json& child : *value)
        pending.push_back({&child, depth + 1});
    }
  }
  return deepest;
}

void ReadValue(Json& out, const Json& v, MemberPath& path) {
  // Must come before the assignment, which is the copy that recurses.
  if (DepthOf(v) > kMaxUntypedDepth) path.Fail("value nested too deeply");
  out = v;
}

template <WireRecord T>
void ReadValue(std::optional<std::vector<T>>& out, const Json& v, MemberPath& path) {
  if (v.is_null()) {
    out = std::vector<T>{};  // no list reads as an empty one
    return;
  }
  if (!v.is_array()) WrongKind(path, "an array", v);
  std::vector<T> items;
  items.reserve(v.size());
  // The index counts positions in the reply, skipped nulls included: in [null, 5] the failure is
  // reported at [1], although the list built so far is empty.
  for (size_t i = 0; i < v.size(); ++i) {
    const Json& element = v[i];
    if (element.is_null()) continue;  // a hole in a list is no record; readers expect records
    auto scope = path.Index(i);
    if (!element.is_object()) WrongKind(path, "an object", element);
    T item;
    ReadRecord(item, element, path);
    items.push_back(std::move(item));
  }
  // Assigned after the last element has been read, so a bad element does not leave a partial list
  // in out.
  out = std::move(items);
}

template <WireRecord T>
void ReadValue(std::optional<T>& out, const Json& v, MemberPath& path) {
  // Unlike a list, a null record stays unset, and it is written back as null.
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_object()) WrongKind(path, "an object", v);
  T record;
  ReadRecord(record, v, path);
  out = std::move(record);
}

template <WireRecord T>
void ReadRecord(T& out, const Json& object, MemberPath& path) {
  // Driven by the reply's keys: a key with no table entry is ignored, and a member the reply lacks
  // keeps the value it had. Neither is an error.
  for (const auto& [key, value] : object.items()) {
    for (const auto& member : Table<T>::members) {
      // Keys that differ just in case reach the same member and the later one overwrites:
      // {"Id":1,"id":2} leaves 2.
      if (!EqualsIgnoringCase(key, member.name)) continue;
      // Uses the table's spelling, so a failure message may show a key in a different case from
      // the reply.
      auto scope = path.Member(member.name);
      member.read(out, value, path);
      break;
    }
  }
}

// ---- writing ----

void WriteValue(const std::optional<int64_t>& value, Writer& w) {
  if (value) {
    w.Int(*value);
  } else {
    w.Null();
  }
}

template <WireRecord T>
void WriteValue(const std::optional<std::vector<T>>& value, Writer& w) {
  // An unset list is written as null, an empty one as [].
  if (!value) return w.Null();
  w.BeginArray();
  for (const T& item : *value)
    WriteRecord(item, w);
  w.EndArray();
}

template <WireRecord T>
void WriteValue(const std::optional<T>& value, Writer& w) {
  if (!value) return w.Null();
  WriteRecord(*value, w);
}

template <WireRecord T>
void WriteRecord(const T& record, Writer& w) {
  w.BeginObject();
  // Members are not skipped when unset; the overloads for optional values write null, so the key
  // is still present.
  for (const auto& member : Table<T>::members) {
    w.Key(member.name);
    member.write(record, w);
  }
  w.EndObject();
}

}  // namespace

// Has three outcomes to tell apart: ok with a record, ok without one for the literal null, and not
// ok with a message. Callers must test both ok and record before using the record.
template <class T>
MapResult<T> NetUtil::FromJson(std::string_view json) {
  MapResult<T> result;
  // Replies are small; a larger or deeper one is refused before the parser spends on it.
  constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;
  // Bounds the reply as a whole. An untyped member must also meet kMaxUntypedDepth: one 300 levels
  // deep can pass here and still be refused by ReadValue.
  constexpr int kMaxReplyDepth = 512;
  if (std::string fault = engine::JsonLimitFault(json, kMaxReplyBytes, kMaxReplyDepth);
      !fault.empty()) {
    result.message = "Cannot map reply: " + fault;
    return result;
  }
  Json parsed;
  try {
    parsed = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so its handler has to stand before the general
    // one, or the byte position would be lost.
    result.message = json.empty()
                         ? "Cannot map reply: the text is empty"
                         : engine::Format("Cannot map reply: not valid JSON (at byte {0})", e.byte);
    return result;
  } catch (const Json::exception& e) {  // e.g. a number too large for a double
    result.message = engine::Format("Cannot map reply: not readable JSON ({0})", e.what());
    return result;
  }
  if (parsed.is_null()) {  // a reply of null maps to no record; the caller decides
    result.ok = true;
    return result;
  }
  try {
    MemberPath path;
    // The path is still empty here, so a reply such as "[]" gets the message without a location.
    if (!parsed.is_object()) WrongKind(path, "an object", parsed);
    T record;
    ReadRecord(record, parsed, path);
    // Handed over after the whole reply has been read, so a failure part way gives no half-filled
    // record.
    result.record = std::move(record);
    result.ok = true;
  } catch (const MappingFailure& failure) {
    // If Rows holds a number, the message begins "Cannot map reply at Rows: expected an array,
    // got".
    result.message = failure.path.empty()
                         ? "Cannot map reply: " + failure.problem
                         : "Cannot map reply at " + failure.path + ": " + failure.problem;
  }
  return result;
}

template <class T>
std::string NetUtil::ToJson(const T& record) {
  Writer w;
  WriteRecord(record, w);
  return w.TakeText();
}

// The template bodies live in this source file, so other sources can link against just the types
// instantiated below. A new record needs a line here as well as its table.
#define WIRE_RECORD(T)                                                      \
  template MapResult<Data::T> NetUtil::FromJson<Data::T>(std::string_view); \
  template std::string NetUtil::ToJson<Data::T>(const Data::T&);

// Inner records are listed beside the requests and replies, so each can also be mapped or written
// by itself.
WIRE_RECORD(CategoryPictureItemListRequest)
WIRE_RECORD(DailyItemsListRequest)
WIRE_RECORD(HomeBannerDataRequest)
WIRE_RECORD(CategoryItemListResponse)
WIRE_RECORD(CategoryItemData)
WIRE_RECORD(CategoryPictureItemListResponse)
WIRE_RECORD(CategoryPictureItemData)
WIRE_RECORD(CategoryData)
WIRE_RECORD(DailyItemListResponse)
WIRE_RECORD(DailyMonthListData)
WIRE_RECORD(DailyItemData)
WIRE_RECORD(HomeBannerDataResponse)
WIRE_RECORD(HomeBannerData)
WIRE_RECORD(HomeBannerCategoryListItem)
WIRE_RECORD(HomeDailyBannerItem)

#undef WIRE_RECORD

}  // namespace Tesselon::Scripts::Net
