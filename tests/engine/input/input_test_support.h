/*
 * Lets a test compare a frame's touches and pointer samples as plain lists of id and phase. Events
 * are queued on the injector, a step feeds them to the system, and the readers then report its
 * current state.
 */
#pragma once
// A fresh input system on a 540 × 960 screen, driven by an injector, with short readers.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"

namespace engine::testing {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { system.SetScreenSize(540, 960); }

  // (id, phase) of every touch, in list order.
  std::vector<std::pair<int, TouchPhase>> Phases() const {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : system.Touches())
      out.emplace_back(t.fingerId, t.phase);
    return out;
  }
  std::vector<std::pair<int, PointerPhase>> Samples() const {
    std::vector<std::pair<int, PointerPhase>> out;
    for (const PointerSample& s : system.PointerSamples())
      out.emplace_back(s.pointerId, s.phase);
    return out;
  }
  // Points at the entry itself, not a copy, so read it before the next step; null if no touch has
  // this id.
  const Touch* Find(int id) const {
    for (const Touch& t : system.Touches()) {
      if (t.fingerId == id) return &t;
    }
    return nullptr;
  }
  float Distance(int a, int b) const {
    const Touch* ta = Find(a);
    const Touch* tb = Find(b);
    // EXPECT does not leave the function, so a missing touch yields -1, which no real distance can
    // equal.
    EXPECT_TRUE(ta && tb) << "touches " << a << " and " << b;
    return ta && tb ? Vector2::Distance(ta->position, tb->position) : -1.0f;
  }

  InputSystem system;
  // Declared after `system` because it refers to it and members are initialised in order.
  InputInjector inject{system};
};

using P = TouchPhase;
using S = PointerPhase;
using PhaseList = std::vector<std::pair<int, TouchPhase>>;
using SampleList = std::vector<std::pair<int, PointerPhase>>;

}  // namespace engine::testing
