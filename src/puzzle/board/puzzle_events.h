#pragma once
// What caused a piece event, and the multicast event lists the board and its pieces raise.
// PuzzlePieceState and PuzzlePieceDirection live with the save records, which store them.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/event.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Gameplay {

enum class PuzzlePieceEventOrigin : int32_t { SaveFile = 0, Player = 1 };

// The board's and pieces' events: engine::Event (its rules for changes during Invoke hold) under
// the delegate-style names the board code uses.
template <class... Args>
class PuzzleEvent : public engine::Event<Args...> {
 public:
  using Handler = typename engine::Event<Args...>::Listener;
  using HandlerId = engine::EventListenerId;

  HandlerId Add(Handler handler) { return this->AddListener(std::move(handler)); }
  PuzzleEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Remove(HandlerId id) { this->RemoveListener(id); }
  void Clear() { this->RemoveAllListeners(); }
  size_t Count() const { return static_cast<size_t>(this->ListenerCount()); }
};

}  // namespace Veltrane::TesselonEngine::Gameplay
