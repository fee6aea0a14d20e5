/*
 * Drives toggles and toggle groups with simulated pointer taps and direct setter calls. Toggles
 * come from MakeToggle, whose listener appends a line such as "0 on" to the shared calls_ log, so
 * a test can check the order of notifications as well as the final state. SetUp has to make the
 * canvas and the event system first, because toggles are parented to canvas_ and taps are sent
 * through system_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class ToggleTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeCanvas(true);
    MakeEventSystem();
  }

  // Toggle i sits at x = 100 * i, 100 wide; its check mark is a child image.
  Toggle* MakeToggle(int i, ToggleGroup* group = nullptr, bool on = false) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::to_string(i), canvas_);
    // Anchors and pivot sit in the lower-left corner, so toggle 2 covers x 200 to 300 and
    // neighbours touch without overlapping.
    go->GetRectTransform()->SetPlacement({0, 0}, {0, 0}, {0, 0}, {100.0f * i, 0}, {100, 100});
    go->AddComponent<Image>();
    GameObject* check = GameObject::CreateWith<RectTransform>("check", go);
    auto* mark = check->AddComponent<Image>();
    // With raycasts off, the mark cannot take a tap in place of the toggle's own image.
    mark->SetRaycastTarget(false);
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    // State and group are set before the listener is added, so a toggle's own setup never shows up
    // in calls_.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    toggle->onValueChanged.AddListener(
        [this, i](bool v) { calls_.push_back(std::to_string(i) + (v ? " on" : " off")); });
    return toggle;
  }
  // Hits the middle of toggle i: Tap(2) presses at (250, 50). The name hides the base class's Tap,
  // so the inner call must be qualified.
  void Tap(int i) { UiTest::Tap({100.0f * i + 50, 50}); }
  // The group lives on an object of its own outside the canvas; toggles join it through SetGroup,
  // not through the hierarchy.
  ToggleGroup* MakeGroup(bool allowSwitchOff) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    return group;
  }

  Calls calls_;
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesOnlyRealChanges) {
  Toggle* t = MakeToggle(0);
  Graphic* mark = t->GetGraphic();
  EXPECT_FALSE(mark->IsEnabled());
  Tap(0);
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(mark->IsEnabled());
  Tap(0);
  t->SetIsOn(false);  // already off: no call
  t->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(mark->IsEnabled());
  t->SetInteractable(false);
  Tap(0);
  EXPECT_TRUE(t->IsOn());
  // The redundant SetIsOn, the silent set and the tap on the non-interactable toggle add no entry.
  EXPECT_EQ(calls_, (Calls{"0 on", "0 off"}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  struct Case {
    bool allowSwitchOff;
    std::vector<int> taps;
    Calls calls;
    std::vector<bool> on;
  };
  const Case cases[] = {
      // Switching another on switches the first off before the new one hears its change.
      {false, {1}, {"0 off", "1 on"}, {false, true, false}},
      // The last one on stays on, silently.
      {false, {0}, {}, {true, false, false}},
      {true, {0}, {"0 off"}, {false, false, false}},
      {true, {2, 1}, {"0 off", "2 on", "2 off", "1 on"}, {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.taps));
    // Old toggles occupy the same places as the new ones, so the scene is rebuilt for each case.
    // The log belongs to the test object and survives that, hence the separate clear.
    SceneManager::Reset();
    SetUp();
    calls_.clear();
    ToggleGroup* group = MakeGroup(c.allowSwitchOff);
    // A braced list is evaluated left to right, so toggle 0 joins first and is already on when the
    // others join.
    std::vector<Toggle*> toggles{MakeToggle(0, group, true), MakeToggle(1, group),
                                 MakeToggle(2, group)};
    for (int i : c.taps)
      Tap(i);
    EXPECT_EQ(calls_, c.calls);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(toggles[i]->IsOn(), c.on[i]) << i;
    EXPECT_EQ(group->AnyTogglesOn(), c.on[0] || c.on[1] || c.on[2]);
    EXPECT_LE(group->ActiveToggles().size(), 1u);
  }
}

TEST_F(ToggleTest, GroupStartStateAndMembership) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle(0, group);
  Toggle* b = MakeToggle(1, group);
  Toggle* c = MakeToggle(2, group);
  // None on when the group starts: the first member comes on, without a call.
  FrameLoop::RunFrame(1.0f / 64);
  EXPECT_TRUE(a->IsOn());
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(group->GetFirstActiveToggle(), a);

  // An inactive member does not count; one that comes back on switches the others off.
  c->SetIsOn(true);
  // c stays on while inactive, which is why b can come on next to it below.
  c->GetGameObject()->SetActive(false);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{});
  b->SetIsOn(true);
  calls_.clear();
  c->GetGameObject()->SetActive(true);
  // Only b changes value here; c was on all along, so there is no "2 on".
  EXPECT_EQ(calls_, (Calls{"1 off"}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});

  // Leaving the group frees a toggle; SetAllTogglesOff works even without switch-off.
  c->SetGroup(nullptr);
  b->SetIsOn(true);
  EXPECT_TRUE(c->IsOn());
  calls_.clear();
  group->SetAllTogglesOff();
  EXPECT_EQ(calls_, (Calls{"1 off"}));
  EXPECT_FALSE(group->AnyTogglesOn());

  // A listener that switches another member on in the middle of a change.
  a->onValueChanged.AddListener([&](bool on) {
    if (on) b->SetIsOn(true);
  });
  calls_.clear();
  // a comes on, its listener switches b on, and b in turn switches a off, so the nested change
  // wins.
  a->SetIsOn(true);
  EXPECT_TRUE(b->IsOn());
  EXPECT_FALSE(a->IsOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(ToggleTest, ClonedTogglesJoinTheCopiedGroup) {
  GameObject* bar = GameObject::CreateWith<RectTransform>("bar", canvas_);
  auto* group = bar->AddComponent<ToggleGroup>();
  Toggle* t = MakeToggle(0, group, true);
  // MakeToggle parents to the canvas; moving the toggle under the bar makes one Instantiate copy
  // both group and toggle.
  t->GetGameObject()->SetParent(bar);
  GameObject* copyBar = Instantiate(*bar, canvas_);
  auto* copyGroup = copyBar->GetComponent<ToggleGroup>();
  Toggle* copy = copyBar->GetComponentInChildren<Toggle>();
  ASSERT_NE(copy, nullptr);
  // The copy must point at the copied group; sharing the old one would leave two toggles on in it.
  EXPECT_EQ(copy->Group(), copyGroup);
  EXPECT_EQ(copy->GetGraphic()->GetGameObject()->Parent(), copy->GetGameObject());
  EXPECT_EQ(copyGroup->ActiveToggles(), std::vector<Toggle*>{copy});
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{t});
}

}  // namespace
}  // namespace engine
