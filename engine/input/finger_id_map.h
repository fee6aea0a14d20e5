#pragma once
// Gives each live hardware finger a small touch id of its own, from kFirstId up; an id is reused
// by the next finger once its finger has lifted, lowest free id first.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class FingerIdMap {
 public:
  static constexpr int kFirstId = 10;

  int Acquire(int64_t device, int64_t finger);  // an already live finger keeps its id
  std::optional<int> Find(int64_t device, int64_t finger) const;
  std::optional<int> Release(int64_t device, int64_t finger);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    int64_t device;
    int64_t finger;
    int id;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
