/*
 * Keeps the live fingers in a short unsorted list and matches on device and finger together, so
 * equal finger numbers on two devices stay separate touches.
 */
#include "engine/input/finger_id_map.h"

#include <algorithm>

namespace engine {

int FingerIdMap::Acquire(int64_t device, int64_t finger) {
  if (auto id = Find(device, finger)) return *id;
  int id = kFirstId;
  // With ids 10 and 12 live, the loop rejects 10 and settles on 11.
  while (
      std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; })) {
    ++id;
  }
  entries_.push_back({device, finger, id});
  return id;
}

std::optional<int> FingerIdMap::Find(int64_t device, int64_t finger) const {
  for (const Entry& e : entries_) {
    if (e.device == device && e.finger == finger) return e.id;
  }
  return std::nullopt;
}

std::optional<int> FingerIdMap::Release(int64_t device, int64_t finger) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->device == device && it->finger == finger) {
      int id = it->id;
      entries_.erase(it);
      return id;
    }
  }
  return std::nullopt;
}

}  // namespace engine
