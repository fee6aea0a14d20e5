#pragma once
// Maps the content service's JSON replies onto the wire records and writes records as JSON.
//
// Reading: each reply key fills the member of the same name, compared without regard to ASCII
// letter case; keys that match no member are skipped; a key given twice keeps the later value;
// a missing key leaves the member's default. null is accepted only for strings (read as empty),
// lists (read as empty: a reply's missing or null list counts as an empty one), nested records,
// untyped members and nullable numbers (read as no value); a null element of a list of records is
// dropped. Any other null, a value of the wrong kind or a number out of
// its member's range fails the whole reply with a message naming the member's path.
//
// Writing: compact JSON, members in declared order under their exact names; a member without a
// value is written as null.

#include <optional>
#include <string>
#include <string_view>

#include "content/wire_records.h"

namespace Tesselon::Scripts::Net {

template <class T>
struct MapResult {
  bool ok = false;          // false: the text did not fit the record
  std::optional<T> record;  // the mapped record; absent on failure and for the JSON literal null
  std::string message;      // why it failed; empty when ok
};

class NetUtil {
 public:
  // Defined for the four reply records, their parts and the three request records.
  template <class T>
  static MapResult<T> FromJson(std::string_view json);
  template <class T>
  static std::string ToJson(const T& record);
};

}  // namespace Tesselon::Scripts::Net
