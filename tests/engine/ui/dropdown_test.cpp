/*
 * Builds a dropdown by hand under a canvas, taps it at screen coordinates and checks its value,
 * caption, list and change callbacks. SetUp wires the caption, template and item text before it
 * adds three options, and a listener records each reported value in calls_. A tap on the dropdown
 * opens the list; a tap on another item closes it and carries the choice into Value(), Caption()
 * and calls_. Closing shows in IsExpanded() at once, while the list's objects are looked for after
 * one more frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

class DropdownTest : public testing_ui::UiTest {
 protected:
  // A 300 x 60 dropdown at (100, 1000); its template hangs below it, items 60 high.
  void SetUp() override {
    UiTest::SetUp();
    MakeCanvas(true);
    MakeEventSystem();
    GameObject* root = Rect("dropdown", canvas_, {0, 0}, {0, 0}, {0, 0}, {100, 1000}, {300, 60});
    root->AddComponent<Image>();
    GameObject* caption = Rect("caption", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* captionText = caption->AddComponent<Text>();
    // The text takes no hits, so a tap on the caption lands on the root's image behind it.
    captionText->SetRaycastTarget(false);
    GameObject* pattern = Rect("template", root, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 300});
    pattern->AddComponent<Image>();
    GameObject* content = Rect("content", pattern, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60});
    GameObject* item = Rect("item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60});
    item->AddComponent<Image>();
    item->AddComponent<Toggle>();
    GameObject* label = Rect("label", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* itemText = label->AddComponent<Text>();
    itemText->SetRaycastTarget(false);
    // An ordinary box where the list opens, later in the hierarchy: the list must still be on top.
    GameObject* below = Rect("below", canvas_, {0, 0}, {0, 0}, {0, 0}, {100, 700}, {300, 300});
    // Covers y 700 to 1000, the strip the list opens over, and has no handler, so a tap that
    // landed here would pick nothing.
    below->AddComponent<Image>();

    dropdown_ = root->AddComponent<Dropdown>();
    dropdown_->SetCaptionText(captionText);
    dropdown_->SetTemplate(RectOf(pattern));
    dropdown_->SetItemText(itemText);
    dropdown_->AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
    // Added after the options, so whatever the calls above raise stays out of calls_.
    dropdown_->onValueChanged.AddListener([this](int v) { calls_.push_back(v); });
  }
  void TapDropdown() { Tap({250, 1030}); }
  // Aims at the middle of item i, counting down from the dropdown's bottom edge at y 1000: item 1
  // gives 1000 - 60 - 30 = 910.
  void TapItem(int i) { Tap({250, 1000 - 60.0f * i - 30}); }
  std::string Caption() const { return dropdown_->CaptionText()->GetText(); }

  Dropdown* dropdown_ = nullptr;
  std::vector<int> calls_;
};

TEST_F(DropdownTest, ValueAndCaption) {
  EXPECT_EQ(dropdown_->Value(), 0);
  EXPECT_EQ(Caption(), "English");
  struct Case {
    int set;
    int value;
    std::string caption;
  };
  // The first 2 is a change and notifies; the second 2, and 9 clamped to 2, leave the value as it
  // is and stay silent; -1 clamps to 0 and notifies. Five sets therefore give three calls: 2, 0,
  // 1.
  const Case cases[] = {{2, 2, "Français"},
                        {2, 2, "Français"},
                        {9, 2, "Français"},
                        {-1, 0, "English"},
                        {1, 1, "Deutsch"}};
  for (const Case& c : cases) {
    dropdown_->SetValue(c.set);
    EXPECT_EQ(dropdown_->Value(), c.value) << c.set;
    EXPECT_EQ(Caption(), c.caption) << c.set;
  }
  EXPECT_EQ(calls_, (std::vector<int>{2, 0, 1}));

  // Fewer options clamp the value silently; none leave an empty caption.
  dropdown_->SetOptions({{"only", std::nullopt}});
  EXPECT_EQ(dropdown_->Value(), 0);
  EXPECT_EQ(Caption(), "only");
  dropdown_->ClearOptions();
  // With no options there is no index to clamp to, so 3 ends as 0, again without a call.
  dropdown_->SetValue(3);
  EXPECT_EQ(dropdown_->Value(), 0);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(calls_, (std::vector<int>{2, 0, 1}));
}

TEST_F(DropdownTest, ClickOpensTheListAndPickingAnItemSelectsIt) {
  // Selects the last item silently, so the one entry expected in calls_ later can come only from
  // the pick.
  dropdown_->SetValueWithoutNotify(2);
  TapDropdown();
  ASSERT_TRUE(dropdown_->IsExpanded());
  GameObject* list = dropdown_->ListObject();
  // The list is an object of its own; the template it is made from stays inactive.
  EXPECT_FALSE(dropdown_->Template()->GetGameObject()->ActiveSelf());
  std::vector<std::string> names, texts;
  std::vector<bool> on;
  for (Toggle* t : list->GetComponentsInChildren<Toggle>()) {
    names.push_back(t->GetGameObject()->Name());
    texts.push_back(t->GetComponentInChildren<Text>()->GetText());
    on.push_back(t->IsOn());
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Item 0: English", "Item 1: Deutsch", "Item 2: Français"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"English", "Deutsch", "Français"}));
  EXPECT_EQ(on, (std::vector<bool>{false, false, true}));

  // Item 1 lies over the "below" box, which the list covers.
  TapItem(1);
  EXPECT_FALSE(dropdown_->IsExpanded());
  EXPECT_EQ(dropdown_->Value(), 1);
  EXPECT_EQ(Caption(), "Deutsch");
  EXPECT_EQ(calls_, (std::vector<int>{1}));
  FrameLoop::RunFrame(1.0f / 64);
  // The template under the canvas still carries a Toggle, so zero holds because the lookup leaves
  // out inactive objects.
  EXPECT_EQ(canvas_->GetComponentsInChildren<Toggle>().size(), 0u);
  EXPECT_EQ(canvas_->FindChild("Blocker"), nullptr);
}

TEST_F(DropdownTest, ClosingWithoutAPick) {
  struct Case {
    const char* what;
    Vector2 tap;
  };
  const Case cases[] = {
      {"outside", {900, 100}},
      {"on the dropdown itself", {250, 1030}},
      {"on the selected item", {250, 970}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapDropdown();
    ASSERT_TRUE(dropdown_->IsExpanded());
    Tap(c.tap);
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_EQ(dropdown_->Value(), 0);
    // Lets the closed list go before the next case taps the same spot to open a new one.
    FrameLoop::RunFrame(1.0f / 64);
  }
  EXPECT_TRUE(calls_.empty());

  // Not interactable: no list. Deactivating an open dropdown closes it.
  dropdown_->SetInteractable(false);
  TapDropdown();
  EXPECT_FALSE(dropdown_->IsExpanded());
  dropdown_->SetInteractable(true);
  // Opens the list without a tap, so what follows doesn't depend on the event system.
  dropdown_->Show();
  ASSERT_TRUE(dropdown_->IsExpanded());
  dropdown_->GetGameObject()->SetActive(false);
  EXPECT_FALSE(dropdown_->IsExpanded());

  // Unloading the scene with the list open.
  dropdown_->GetGameObject()->SetActive(true);
  dropdown_->Show();
  ASSERT_TRUE(dropdown_->IsExpanded());
  // The reset takes the dropdown along with the scene, so dropdown_ must not be used after it.
  SceneManager::Reset();
}

}  // namespace
}  // namespace engine
