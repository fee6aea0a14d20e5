// The board's and pieces' events keep the rules of the engine's one event type; a handler that
// removes itself used to free the function it was running.

#include "puzzle/board/puzzle_events.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/event_contract.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

struct PuzzleEventAdapter {
  using Event = PuzzleEvent<int, PuzzlePieceEventOrigin>;
  static Event::HandlerId Add(Event& e, std::function<void()> fn) {
    return e.Add([fn](int, PuzzlePieceEventOrigin) { fn(); });
  }
  static void Remove(Event& e, Event::HandlerId id) { e.Remove(id); }
  static void Invoke(Event& e) { e.Invoke(1, PuzzlePieceEventOrigin::Player); }
};

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay

INSTANTIATE_TYPED_TEST_SUITE_P(Puzzle, EventContract,
                               Veltrane::TesselonEngine::Gameplay::PuzzleEventAdapter);
