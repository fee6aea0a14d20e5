#pragma once
// What caused a piece event, and the multicast event lists the board and its pieces raise.
// PuzzlePieceState and PuzzlePieceDirection live with the save records, which store them.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Gameplay {

enum class PuzzlePieceEventOrigin : int32_t { SaveFile = 0, Player = 1 };

// A list of handlers called in the order added. Invoke walks a snapshot, so a handler may add or
// remove handlers (itself included); one removed during an Invoke is not called later in it.
template <class... Args>
class PuzzleEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = uint64_t;

  HandlerId Add(Handler handler) {
    entries_.push_back({++nextId_, std::make_shared<Handler>(std::move(handler))});
    return nextId_;
  }
  PuzzleEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Remove(HandlerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id) {
        *it->handler = nullptr;  // a running snapshot skips it from now on
        entries_.erase(it);
        return;
      }
    }
  }
  void Clear() {
    for (auto& e : entries_)
      *e.handler = nullptr;
    entries_.clear();
  }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(entries_.size());
    for (const auto& e : entries_)
      snapshot.push_back(e.handler);
    for (const auto& h : snapshot) {
      if (*h) (*h)(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries_;
  HandlerId nextId_ = 0;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
