// Tab pages on one canvas: slides by each page's own width, the guards of OpenTabIndex, the menu
// bar toggles, the tab buttons and the highlight that follows them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/tab_button.h"
#include "ui/tab_overlay.h"
#include "ui/tabs_button_bg.h"
#include "ui/tabs_toggle_component.h"
#include "ui/tween_position.h"
#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Menu {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;
using Names = std::vector<std::string>;

// One list shared by the page listeners and the tests. Being static it outlives each test, so
// SetUp empties it.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Page : public TabOverlay {
 public:
  Page() = default;
};

// An overlay that is not a tab page, used to cover the tabs.
class Screen : public MenuOverlay {};

GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}
RectTransform* RectOf(GameObject* o) {
  return o->GetRectTransform();
}

constexpr float kSlide = 0.25f;       // 16 frames
constexpr float kButtonTime = 0.25f;  // state tweens of the tab buttons

// Fixture that builds a canvas where page, toggle and button number i belong together. Tests
// switch pages through one of the three and check the others, the overlay stack and the recorded
// on/off events.
class TabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    // Only the routine step is hooked in. The shared tween set that the popup tests advance is not
    // stepped here, so the slides, button tweens and highlight edges have to move without it.
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    Events().clear();
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::Time::Reset();
    Tools::Settings::InternalAppSettings::ResetControllerNames();
  }

  // A canvas with four tab pages of the given widths (page 0 is the default), a non-tab screen, a
  // menu bar of toggles, and a row of tab buttons with the highlight.
  void Build(const std::vector<float>& widths) {
    auto root = std::make_unique<GameObject>("MainMenuCanvas", std::make_unique<RectTransform>());
    RectOf(root.get())->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    controller = root->AddComponent<MenuController>();
    controller->active = true;
    GameObject* content = UiObject("Content", root.get());
    content->AddComponent<Tween::PositionTween>();
    for (size_t i = 0; i < widths.size(); ++i) {
      GameObject* o = UiObject("Tab" + std::to_string(i), content);
      RectOf(o)->SetSizeDelta({widths[i], 1920});
      auto* page = o->AddComponent<Page>();
      auto* slide = o->AddComponent<Tween::PositionTween>();
      slide->playbackTime = kSlide;
      o->AddComponent<engine::CanvasGroup>();
      // Only page 0 starts active, in line with its being the default.
      page->isDefault = i == 0;
      o->SetActive(i == 0);
      const std::string name = o->Name();
      // The name is captured by value because the local ends with each pass of the loop. Listening
      // starts before Attach, so the default page's first "on" is recorded too.
      page->OnStateChanged.AddListener(
          [name](bool state) { Events().push_back(name + (state ? " on" : " off")); });
      pages.push_back(page);
    }
    GameObject* s = UiObject("Settings", content);
    screen = s->AddComponent<Screen>();
    s->SetActive(false);

    GameObject* bar = UiObject("Bar", root.get());
    GameObject* toggleRow = UiObject("Toggles", bar);
    // One toggle per page in the same order. Nothing links a toggle to its page explicitly, so its
    // place in the row is what counts.
    for (size_t i = 0; i < widths.size(); ++i) {
      GameObject* t = UiObject("Toggle" + std::to_string(i), toggleRow);
      toggles.push_back(t->AddComponent<engine::Toggle>());
      auto* tab = t->AddComponent<TabToggleComponent>();
      GameObject* mark = UiObject("Select", t);
      mark->SetActive(false);
      tab->selectObj = mark->GetHandle();
      marks.push_back(mark);
    }

    GameObject* buttonRow = UiObject("Buttons", root.get());
    RectOf(buttonRow)->SetSizeDelta({800, 100});
    for (size_t i = 0; i < widths.size(); ++i) {
      GameObject* b = UiObject("Button" + std::to_string(i), buttonRow);
      RectOf(b)->SetSizeDelta({200, 100});
      // Centres lie at -300, -100, 100 and 300 in a row 800 wide. Button 0 thus spans -400 to -200
      // and button 3 spans 200 to 400, the figures the highlight test expects.
      RectOf(b)->SetAnchoredPosition({-300.0f + 200.0f * static_cast<float>(i), 0});
      b->AddComponent<engine::Button>();
      auto* state = b->AddComponent<Tween::ValueTween>();
      state->playbackTime = kButtonTime;
      buttons.push_back(b->AddComponent<OpenTabButton>());
    }
    // Added after the buttons, so they keep child positions 0 to 3.
    GameObject* h = UiObject("Highlight", buttonRow);
    // Both anchors sit at the row's horizontal centre, so the x offsets read directly as the left
    // and right edges measured from that centre. Vertically the highlight stretches with the row.
    RectOf(h)->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    auto* left = h->AddComponent<Tween::ValueTween>();
    auto* right = h->AddComponent<Tween::ValueTween>();
    highlight = h->AddComponent<TabButtonBg>();
    // Two tweens of the same type sit on one object, so a lookup by type could not tell the edges
    // apart. They are assigned explicitly.
    highlight->leftValueTween = left->HandleOf<Tween::ValueTween>();
    highlight->rightValueTween = right->HandleOf<Tween::ValueTween>();
    leftEdge = left;
    rightEdge = right;

    // Attached once pages, toggles and buttons all exist, so each part can find its counterpart at
    // start-up.
    GameObject::Attach(std::move(root));
    runner.RunFrames(1);
  }

  // Lets every slide and tween run out.
  void Settle() { runner.RunFrames(64); }

  // Listed from the bottom of the stack upwards.
  Names StackNames() const {
    Names names;
    for (MenuOverlay* o : controller->OverlaysStack())
      names.push_back(o->Name());
    return names;
  }
  float X(int page) const { return RectOf(pages[page]->GetGameObject())->AnchoredPosition().x; }
  RectTransform* HighlightRect() const { return RectOf(highlight->GetGameObject()); }

  engine::FixedStepRunner runner;
  engine::LogCapture logs;
  MenuController* controller = nullptr;
  std::vector<Page*> pages;
  Screen* screen = nullptr;
  std::vector<engine::Toggle*> toggles;
  std::vector<GameObject*> marks;
  std::vector<OpenTabButton*> buttons;
  TabButtonBg* highlight = nullptr;
  Tween::ValueTween* leftEdge = nullptr;
  Tween::ValueTween* rightEdge = nullptr;
};

// Build sets no indices and no button targets, so these values are worked out by the components
// from the order of the pages.
TEST_F(TabsTest, DefaultPageIsCurrentAndEveryPageKnowsItsIndex) {
  Build({1080, 1080, 1080, 1080});
  EXPECT_EQ(controller->CurrentOverlay(), pages[0]);
  EXPECT_EQ(Events(), Names{"Tab0 on"});
  EXPECT_EQ(pages[0]->tabs.size(), 4u);
  EXPECT_EQ(pages[0]->tabIndex, 0);
  EXPECT_EQ(buttons[2]->tabIndex, 2);
  EXPECT_EQ(buttons[2]->targetTab.Get(), pages[2]);
}

// The "from" value is the off-screen end of a slide, one page width to the side. Going from 0 to
// 2, the old page gets -1080 and the new one +900, and the 600 wide page in between plays no part.
// The old page reports "off" before the new one reports "on".
TEST_F(TabsTest, MovingRightSlidesByEachPagesOwnWidthAndKeepsOnlyTheOpenPageStacked) {
  Build({1080, 600, 900, 1080});
  Events().clear();
  pages[0]->OpenTabIndex(2);
  EXPECT_EQ(Events(), (Names{"Tab0 off", "Tab2 on"}));
  EXPECT_EQ(pages[0]->positionTween->from, Vector3(-1080, 0, 0));
  EXPECT_EQ(pages[2]->positionTween->from, Vector3(900, 0, 0));
  EXPECT_EQ(controller->CurrentOverlay(), pages[2]);
  EXPECT_EQ(StackNames(), Names{"Tab2"});

  // 8 of the slide's 16 frames give half the distance: -1080 / 2 = -540 and 900 / 2 = 450.
  runner.RunFrames(8);  // half way: the old page leaves left, the new one comes from the right
  EXPECT_NEAR(X(0), -540.0f, 1.0f);
  EXPECT_NEAR(X(2), 450.0f, 1.0f);
  Settle();
  EXPECT_FLOAT_EQ(X(2), 0.0f);
  EXPECT_FALSE(pages[0]->GetGameObject()->ActiveSelf());

  // Back from 2 to 1: the mirror, each by its own width.
  runner.RunFrames(1);  // page 2 has started and taken its tab list
  Events().clear();
  pages[2]->OpenTabIndex(1);
  EXPECT_EQ(Events(), (Names{"Tab2 off", "Tab1 on"}));
  EXPECT_EQ(pages[2]->positionTween->from, Vector3(900, 0, 0));
  EXPECT_EQ(pages[1]->positionTween->from, Vector3(-600, 0, 0));
  runner.RunFrames(8);
  EXPECT_NEAR(X(2), 450.0f, 1.0f);
  EXPECT_NEAR(X(1), -300.0f, 1.0f);
}

// Requests for the current page, or made from a page that is not current, are dropped silently. An
// index outside 0 to 3 logs an error. In each case the current page stays and no state event is
// sent.
TEST_F(TabsTest, RequestsThatSwitchNothing) {
  Build({1080, 1080, 1080, 1080});
  struct Case {
    int page;
    int target;
    const char* error;  // null: no log at all
  };
  const Case cases[] = {
      {0, 0, nullptr},                         // already current
      {1, 2, nullptr},                         // not the current page
      {0, 4, "Tab index 4 is out of range."},  // one past the last of four
      {0, -1, "Tab index -1 is out of range."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Events().clear();
    logs.Clear();
    pages[c.page]->OpenTabIndex(c.target);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(controller->CurrentOverlay(), pages[0]);
    if (c.error != nullptr) {
      EXPECT_EQ(logs.Texts(engine::LogLevel::Error), Names{c.error});
    } else {
      EXPECT_TRUE(logs.Texts().empty());
    }
  }
  // Emptying the list reaches the separate guard for a page without tabs. It comes last because it
  // changes page 0 for good.
  pages[0]->tabs.clear();
  pages[0]->OpenTabIndex(1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "No tabs found to open."));
  EXPECT_EQ(controller->CurrentOverlay(), pages[0]);
}

// Back would otherwise leave the canvas without its tab page, as that page is the only one
// stacked.
TEST_F(TabsTest, BackIsIgnoredOnTabPages) {
  Build({1080, 1080, 1080, 1080});
  pages[0]->OnBack();
  EXPECT_EQ(controller->CurrentOverlay(), pages[0]);
  EXPECT_TRUE(pages[0]->IsOpened());
}

// A toggle both opens its page and shows its mark, and turning it off hides the mark. While a
// screen covers the tabs, neither happens, so the bar cannot show a selection that did not take
// place.
TEST_F(TabsTest, ToggleOpensItsPageOnlyWhileATabPageIsCurrent) {
  Build({1080, 1080, 1080, 1080});
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(controller->CurrentOverlay(), pages[2]);
  EXPECT_TRUE(marks[2]->ActiveSelf());
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(marks[2]->ActiveSelf());

  // A screen stacked over the pages: the toggle changes nothing, its mark included.
  controller->OpenOverlay(screen);
  Events().clear();
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(controller->CurrentOverlay(), screen);
  EXPECT_FALSE(marks[1]->ActiveSelf());
  EXPECT_TRUE(Events().empty());
}

TEST_F(TabsTest, ButtonsFollowTheirPagesState) {
  Build({1080, 1080, 1080, 1080});
  // Lets the tweens started by the default page finish, so the playing states checked below come
  // from the press.
  Settle();
  auto* state0 = buttons[0]->stateTween.Get();
  auto* state3 = buttons[3]->stateTween.Get();
  EXPECT_FLOAT_EQ(buttons[0]->TweenDuration(), kButtonTime);
  // One press drives two buttons: the new page's tween runs forward and the old page's runs
  // backward.
  buttons[3]->button->Press();
  EXPECT_EQ(controller->CurrentOverlay(), pages[3]);
  EXPECT_TRUE(state3->isPlaying());
  EXPECT_EQ(state3->playbackDirection, Tween::PlaybackDirection::FORWARD);
  EXPECT_TRUE(state0->isPlaying());
  EXPECT_EQ(state0->playbackDirection, Tween::PlaybackDirection::BACKWARD);
}

// Frames until the edge tween stops, at most `limit`.
int FramesUntilStopped(engine::FixedStepRunner& runner, Tween::ValueTween* edge, int limit) {
  // Counts from 1 and runs a frame before each check, so an edge that stops in the first frame
  // gives 1. The result is -1 if it is still playing at the limit.
  for (int i = 1; i <= limit; ++i) {
    runner.RunFrames(1);
    if (!edge->isPlaying()) return i;
  }
  return -1;
}

// The edge on the side of travel takes the button's 0.25 s and the other takes 0.2 s more, so the
// highlight stretches and then closes up on the new button.
TEST_F(TabsTest, HighlightTrailingEdgeArrivesLaterAndEdgesMatchTheButton) {
  Build({1080, 1080, 1080, 1080});
  Settle();
  // The first state (the default page) only set the index and ran with the default times.
  EXPECT_EQ(highlight->lastButtonIndex, 0);
  // The edges of button 0: its centre at -300, less and plus half its width of 200.
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMin().x, -400.0f);
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMax().x, -200.0f);

  buttons[3]->button->Press();  // moving right: the left edge trails
  EXPECT_FLOAT_EQ(leftEdge->playbackTime, kButtonTime + 0.2f);
  EXPECT_FLOAT_EQ(rightEdge->playbackTime, kButtonTime);
  Settle();
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMin().x, 200.0f);
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMax().x, 400.0f);
  EXPECT_FALSE(highlight->IsAnimating());

  runner.RunFrames(1);
  buttons[1]->button->Press();  // from 3 to 1, moving left: the right edge trails by 0.2 s
  EXPECT_EQ(highlight->currentButton.Get(), buttons[1]);
  const int leftFrames = FramesUntilStopped(runner, leftEdge, 64);
  // The second count begins where the first stopped, so adding them gives frames since the press.
  // The left edge needs 0.25 * 64 = 16 and the right 0.45 * 64 = 28.8, so 29, which makes the
  // difference 13.
  const int rightFrames = leftFrames + FramesUntilStopped(runner, rightEdge, 64);
  EXPECT_EQ(rightFrames - leftFrames, 13);  // 0.2 s at 1/64 s, rounded up to a frame
  Settle();
  // Button 1 is centred at -100, so the highlight must settle between -200 and 0.
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMin().x, -200.0f);
  EXPECT_FLOAT_EQ(HighlightRect()->OffsetMax().x, 0.0f);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Menu
