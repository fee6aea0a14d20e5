// The whole app headless on the desktop ad stand-in: with no hint left, the hint button shows a
// rewarded ad as the drawn placeholder; it pays one hint, exactly once, when the player closes it
// after its countdown, and nothing when it is closed before.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "app_test_support.h"
#include "engine/io/json_helpers.h"
#include "engine/sdk/ad_mediation_desktop.h"
#include "game/game_panel.h"
#include "game/puzzle_tool_bar.h"
#include "library/base_picture_item_view_component.h"
#include "startup/app_lovin_max_sdk.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Component::BasePictureItemViewComponent;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;
using Veltrane::TesselonEngine::Gameplay::PuzzleToolBar;

// Drives the real interface by clicks and checks the outcome in three places: the tool bar's hint
// count, its label and the analytics log. The void helpers use ASSERT macros, which on failure
// leave only the helper, not the test that called it.
class AdsRewardedPlaceholderTest : public AppTest {
 protected:
  // Rereads the whole log on each call, so the result is a running total for the test and not the
  // number since the last call.
  int Logged(const std::string& name) const {
    int count = 0;
    std::ifstream in(data.Path() / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);) {
      if (engine::OrderedJson::parse(line)["event"] == name) ++count;
    }
    return count;
  }
  PuzzleToolBar* ToolBar() const { return Find<PuzzleToolBar>(); }
  std::string TipCountText() const {
    engine::GameObject* count = FindObject("TipCount");
    auto* text = count != nullptr ? count->GetComponent<engine::Text>() : nullptr;
    // A missing label reads as empty text, so a comparison with "1" fails instead of dereferencing
    // null.
    return text != nullptr ? text->GetText() : "";
  }
  void OpenAGame() {
    ASSERT_TRUE(StepUntil([] {
      for (auto* cell : FindAll<BasePictureItemViewComponent>())
        if (cell->GetGameObject()->ActiveInHierarchy()) return true;
      return false;
    }));
    ASSERT_TRUE(Click(FindAll<BasePictureItemViewComponent>().front()->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return FindObject("PlayButton") != nullptr; }));
    // Gives the chooser a second to settle before its button is clicked.
    Step(kFramesPerSecond);
    ASSERT_TRUE(Click(FindObject("PlayButton")));
    ASSERT_TRUE(StepUntil(
        [] {
          GamePanel* game = Find<GamePanel>();
          return game != nullptr && game->IsGameReady();
        },
        20 * kFramesPerSecond));
    Step(kFramesPerSecond);
  }
  // Uses every hint left, each until its pieces are placed.
  void UseUpTheHints() {
    PuzzleToolBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    // The bound of 10 ends the loop if a click never lowers the count; the assertion after it then
    // reports the failure.
    for (int i = 0; i < 10 && bar->autoSnapCount > 0; ++i) {
      ASSERT_TRUE(Click(FindObject("HintButton")));
      // Waits for the running hint to finish, so the next click does not land in the middle of it.
      ASSERT_TRUE(StepUntil([bar] { return !bar->isAutoSnaping; }));
    }
    ASSERT_EQ(bar->autoSnapCount, 0);
  }
  static engine::GameObject* Placeholder() {
    return AdPlaceholder::AdPlaceholderView::FullScreen();
  }
  void ClosePlaceholder() {
    ASSERT_NE(Placeholder(), nullptr);
    ASSERT_TRUE(Click(FindIn(Placeholder(), AdPlaceholder::kCloseButtonName)));
  }
};

TEST_F(AdsRewardedPlaceholderTest, HintAdPaysOnceAfterItsCountdownAndNothingWhenClosedEarly) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  OpenAGame();
  UseUpTheHints();
  // The rewarded ad becomes ready some time after the start, and the hint click below relies on
  // it.
  ASSERT_TRUE(StepUntil([] {
    auto* ads = Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK::instance();
    return ads != nullptr && ads->IsRewardedAdReady();
  }));
  Step(2);

  // Closed before the end of the countdown: no hint.
  ASSERT_TRUE(Click(FindObject("HintButton")));
  Step(2);
  ASSERT_NE(Placeholder(), nullptr);
  ASSERT_NE(FindIn(Placeholder(), AdPlaceholder::kCountdownName), nullptr);
  // Two seconds in, the ad is closed with its reward still unearned.
  Step(2 * kFramesPerSecond);
  ClosePlaceholder();
  Step(kFramesPerSecond);
  EXPECT_EQ(Placeholder(), nullptr);
  EXPECT_EQ(ToolBar()->autoSnapCount, 0);
  // The total must still be 0 here, which lets the later check for 1 prove that only the second ad
  // paid.
  EXPECT_EQ(Logged("reward_ad_rewarded"), 0);

  // Watched to the end: one hint, however often the close is clicked.
  ASSERT_TRUE(StepUntil([] {
    // The first ad has been used up, so the test waits until another is ready.
    auto* ads = Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK::instance();
    return ads->IsRewardedAdReady();
  }));
  Step(2);
  ASSERT_TRUE(Click(FindObject("HintButton")));
  Step(2);
  ASSERT_NE(Placeholder(), nullptr);
  // The position is saved while the button exists: the first click closes the placeholder, so the
  // second could not look the button up again.
  const engine::Vector2 close =
      ScreenCentre(FindIn(Placeholder(), AdPlaceholder::kCloseButtonName));
  // The extra 8 frames carry the test past the end of the countdown, so the text has changed by
  // the time it is read.
  Step(static_cast<int>(engine::DesktopAdMediationSdk::kRewardSeconds * kFramesPerSecond) + 8);
  auto* countdown =
      FindIn(Placeholder(), AdPlaceholder::kCountdownName)->GetComponent<engine::Text>();
  EXPECT_EQ(countdown->GetText(), "Reward earned - close to collect");
  ClickAt(close);
  // Repeats the click at the same spot to show that a second close does not pay again.
  ClickAt(close);
  Step(kFramesPerSecond);
  EXPECT_EQ(Placeholder(), nullptr);
  EXPECT_EQ(ToolBar()->autoSnapCount, 1);
  EXPECT_EQ(TipCountText(), "1");
  EXPECT_EQ(Logged("reward_ad_rewarded"), 1);
  // The hint grant is logged apart from the ad's reward event, and each must appear exactly once.
  EXPECT_EQ(Logged("hint_item_received"), 1);
}

}  // namespace
}  // namespace TesselonApp::testing
