/*
 * Exercises the listener bookkeeping of UiEvent, then the way Button turns pointer input into
 * clicks and tints. The event tests work on bare UiEvent objects with local logs and counters. The
 * button tests share a canvas, an event system and the clicks_ log, which the listener added in
 * MakeButton writes to. Input enters through Tap or as samples passed to system_->Process, so hit
 * testing and canvas group state are part of what is checked. The logs keep growing until cleared,
 * so each comparison depends on the clear before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_event.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(UiEventTest, PersistentListenersSurviveRuntimeRemoval) {
  UiEvent<int> event;
  Calls calls;
  // The two kinds are added interleaved (scene, a, b, scene2), so the order expected below differs
  // from plain insertion order.
  const UiListenerId scene =
      event.AddPersistentListener([&](int v) { calls.push_back("scene " + std::to_string(v)); });
  UiListenerId a = event.AddListener([&](int v) { calls.push_back("a " + std::to_string(v)); });
  event.AddListener([&](int v) { calls.push_back("b " + std::to_string(v)); });
  event.AddPersistentListener([&](int v) { calls.push_back("scene2 " + std::to_string(v)); });

  // Persistent first, then runtime, each in the order added.
  event.Invoke(1);
  EXPECT_EQ(calls, (Calls{"scene 1", "scene2 1", "a 1", "b 1"}));

  // Rows run in sequence against the same event and build on each other: once the first has
  // removed "a", only "b" is left for the last to clear. Reordering them changes the expected
  // calls.
  struct Case {
    const char* what;
    std::function<bool()> remove;
    bool removed;
    Calls after;
  };
  const Case cases[] = {
      {"runtime by id",
       [&] { return event.RemoveListener(a); },
       true,
       {"scene 2", "scene2 2", "b 2"}},
      {"same id again",
       [&] { return event.RemoveListener(a); },
       false,
       {"scene 2", "scene2 2", "b 2"}},
      {"persistent id is not runtime",
       [&] { return event.RemoveListener(scene); },
       false,
       {"scene 2", "scene2 2", "b 2"}},
      {"all runtime",
       [&] {
         // RemoveAllListeners gives the row no result to compare, so the lambda returns true
         // itself and only the call list checks this row.
         event.RemoveAllListeners();
         return true;
       },
       true,
       {"scene 2", "scene2 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    EXPECT_EQ(c.remove(), c.removed);
    event.Invoke(2);
    EXPECT_EQ(calls, c.after);
  }
  EXPECT_EQ(event.PersistentListenerCount(), 2);
  EXPECT_EQ(event.ListenerCount(), 0);
  // The id that RemoveListener refused above is accepted here, so the refusal left the listener
  // registered.
  EXPECT_TRUE(event.RemovePersistentListener(scene));
  calls.clear();
  event.Invoke(3);
  EXPECT_EQ(calls, (Calls{"scene2 3"}));
}

TEST(UiEventTest, ListenersChangingTheListDuringInvoke) {
  UiEvent<> event;
  Calls calls;
  // Declared ahead because the first lambda captures both by reference; neighbour gets its id only
  // after that lambda is registered.
  UiListenerId self = 0, neighbour = 0;
  self = event.AddListener([&] {
    calls.push_back("self");
    event.RemoveListener(self);  // its own function must stay alive until it returns
    event.RemoveListener(neighbour);
    event.AddListener([&] { calls.push_back("added"); });
    calls.push_back("self still running");
  });
  neighbour = event.AddListener([&] { calls.push_back("neighbour"); });
  event.AddListener([&] { calls.push_back("last"); });

  event.Invoke();
  // A listener removed before its turn is skipped, one added during the call waits for the next
  // Invoke, and "last" still runs although the list changed under it.
  EXPECT_EQ(calls, (Calls{"self", "self still running", "last"}));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"last", "added"}));

  // Clearing everything from inside a call stops the rest of that Invoke.
  UiEvent<> other;
  calls.clear();
  other.AddListener([&] {
    other.RemoveAllListeners();
    // Logged after the removal, so this too needs the running function to outlive its own entry in
    // the list.
    calls.push_back("first");
  });
  other.AddListener([&] { calls.push_back("second"); });
  other.Invoke();
  EXPECT_EQ(calls, (Calls{"first"}));
}

TEST(UiEventTest, CopyKeepsPersistentListenersOnly) {
  UiEvent<> original;
  int scene = 0, code = 0;
  // Both lambdas capture the counters by reference, so original and copy raise the same ones:
  // scene reaches 1 through the copy and 2 through the original. The id is valid in the copy as
  // well.
  UiListenerId id = original.AddPersistentListener([&] { ++scene; });
  original.AddListener([&] { ++code; });
  UiEvent<> copy = original;
  copy.Invoke();
  EXPECT_EQ(scene, 1);
  EXPECT_EQ(code, 0);
  // Removing from the copy leaves the original's listener in place.
  EXPECT_TRUE(copy.RemovePersistentListener(id));
  original.Invoke();
  EXPECT_EQ(scene, 2);
  EXPECT_EQ(code, 1);
}

class ButtonTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeCanvas(true);
    MakeEventSystem();
  }
  // With anchors and pivot at the parent's lower-left corner, the button covers x 100 to 300 and y
  // 100 to 200 in canvas units. That is why (150, 150) hits it and (50, 50) misses.
  Button* MakeButton(const char* name, GameObject* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = go->GetRectTransform();
    rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    // The lambda keeps the name pointer, not a copy of the text, so the string must outlive the
    // button. String literals do.
    button->onClick.AddListener([this, name] { clicks_.push_back(name); });
    return button;
  }

  Calls clicks_;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractableThroughItsGroups) {
  GameObject* panel = GameObject::CreateWith<RectTransform>("panel", canvas_);
  // Anchors from 0 to 1 with a zero size delta make the panel fill the canvas, so the button sits
  // where it would directly under the canvas.
  panel->GetRectTransform()->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* outer = panel->AddComponent<CanvasGroup>();
  Button* button = MakeButton("ok", panel);
  GameObject* inner = button->GetGameObject();

  struct Case {
    const char* what;
    bool buttonOn, outerOn, ignoreParents;
    bool clicks;
  };
  const Case cases[] = {
      {"all on", true, true, false, true},
      {"button off", false, true, false, false},
      {"group above off", true, false, false, false},
      {"group above off, own group ignores parents", true, false, true, true},
  };
  auto* own = inner->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks_.clear();
    // All three switches are set for each row because their values carry over from the row before.
    // In the last row, outer is off, but own ignores its parents and the button stays clickable.
    button->SetInteractable(c.buttonOn);
    outer->SetInteractable(c.outerOn);
    own->SetIgnoreParentGroups(c.ignoreParents);
    Tap({150, 150});
    EXPECT_EQ(clicks_, c.clicks ? Calls{"ok"} : Calls{});
    EXPECT_EQ(button->IsInteractable(), c.clicks);
  }

  // A press that leaves the button before the release is no click; a miss hits nothing.
  clicks_.clear();
  outer->SetInteractable(true);
  button->SetInteractable(true);
  // Both buttons and groups are on here, so a missing click can come only from where the pointer
  // goes. The third field is the movement since the previous sample: 600 - 150 = 450 on each axis.
  system_->Process({PointerSample{0, {150, 150}, {0, 0}, PointerPhase::Down}});
  system_->Process({PointerSample{0, {600, 600}, {450, 450}, PointerPhase::Up}});
  Tap({50, 50});
  EXPECT_TRUE(clicks_.empty());

  // A disabled button component passes the click on to a button above it.
  Button* parentButton = panel->AddComponent<Button>();
  // The panel has no graphic of its own; the click reaches it by way of the child's image, which
  // is still there to be hit.
  parentButton->onClick.AddListener([this] { clicks_.push_back("panel"); });
  button->SetEnabled(false);
  Tap({150, 150});
  EXPECT_EQ(clicks_, (Calls{"panel"}));
}

TEST_F(ButtonTest, ColourTintFollowsTheState) {
  Button* button = MakeButton("tinted", canvas_);
  auto* image = button->GetComponent<Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  // No tint by default: code-set colours stay.
  Tap({150, 150});
  EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

  ColorBlock colors;
  colors.normalColor = {1, 1, 1, 1};
  colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
  button->SetColors(colors);
  button->SetTargetGraphic(image);
  button->SetTransition(Selectable::Transition::ColorTint);
  // Colours and target are in place by the time the mode is set, and the image takes normalColor
  // without waiting for a pointer event.
  EXPECT_EQ(image->GetColor(), colors.normalColor);
  system_->Process({PointerSample{0, {150, 150}, {0, 0}, PointerPhase::Down}});
  EXPECT_EQ(image->GetColor(), colors.pressedColor);
  system_->Process({PointerSample{0, {150, 150}, {0, 0}, PointerPhase::Up}});
  // The pointer is released over the button, yet the state returns to Normal rather than staying
  // on a highlight.
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
  button->SetInteractable(false);
  EXPECT_EQ(image->GetColor(), colors.disabledColor);
}

TEST_F(ButtonTest, CloneKeepsSceneListenersOnly) {
  Button* button = MakeButton("original", canvas_);
  int scene = 0;
  button->onClick.AddPersistentListener([&] { ++scene; });
  Button* copy = Instantiate(*button, canvas_);
  ASSERT_NE(copy, nullptr);
  clicks_.clear();
  // Press addresses the copy directly, without hit testing. The scene counter is captured by
  // reference, so the copied listener raises the local variable, while the listener from
  // MakeButton was not cloned.
  copy->Press();
  EXPECT_EQ(scene, 1);
  EXPECT_TRUE(clicks_.empty());
}

}  // namespace
}  // namespace engine
