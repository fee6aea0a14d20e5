// The whole app headless on the desktop ad stand-in: interstitials around a game respect the gate
// (a 120 s cool-down that starts full, and on a first run a newbie protection for 180 s), and the
// drawn placeholder reports its events when the player closes it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "app_test_support.h"
#include "engine/io/json_helpers.h"
#include "game/game_panel.h"
#include "library/base_picture_item_view_component.h"
#include "startup/app_lovin_max_sdk.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Component::BasePictureItemViewComponent;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;

class AdsInterstitialGateTest : public AppTest {
 protected:
  // "event:trigger_timing" of the interstitial events logged since `from` lines.
  std::vector<std::string> InterstitialEvents() const {
    std::vector<std::string> out;
    std::ifstream in(data.Path() / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);) {
      const engine::OrderedJson event = engine::OrderedJson::parse(line);
      const std::string name = event["event"].get<std::string>();
      if (name.rfind("interstitial_ad_", 0) != 0 || name == "interstitial_ad_preload") continue;
      std::string text = name;
      for (const auto& p : event["parameters"])
        text += ":" + p["value"].get<std::string>();
      out.push_back(text);
    }
    return out;
  }
  GamePanel* Game() const { return Find<GamePanel>(); }
  // A picture cell of the home feed, then Play in the chooser, until the board is built.
  void PlayAPicture() {
    ASSERT_TRUE(StepUntil([] {
      for (auto* cell : FindAll<BasePictureItemViewComponent>())
        if (cell->GetGameObject()->ActiveInHierarchy()) return true;
      return false;
    }));
    BasePictureItemViewComponent* cell = FindAll<BasePictureItemViewComponent>().front();
    ASSERT_TRUE(Click(cell->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return FindObject("PlayButton") != nullptr; }));
    Step(kFramesPerSecond);  // the chooser's slide and its picture
    ASSERT_TRUE(Click(FindObject("PlayButton")));
    ASSERT_TRUE(StepUntil([this] { return Game() != nullptr && Game()->IsGameReady(); },
                          20 * kFramesPerSecond));
    Step(kFramesPerSecond);
  }
  void Back() {
    ASSERT_TRUE(Click(FindObject("BackButton")));
    Step(kFramesPerSecond / 2);
  }
  // The first return home in a run offers the daily reward; it is taken out of the way.
  void ClaimTheDailyReward() {
    Step(kFramesPerSecond);
    if (engine::GameObject* claim = FindObject("ClaimButton")) {
      ASSERT_TRUE(Click(claim));
      Step(2 * kFramesPerSecond);
    }
  }
  static bool PlaceholderShown() {
    return AdPlaceholder::AdPlaceholderView::FullScreen() != nullptr;
  }
};

TEST_F(AdsInterstitialGateTest, FirstRunGateAroundGamesAndTheDrawnPlaceholder) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  Step(3 * kFramesPerSecond);  // the units have loaded

  // Level enter is protected on a first run: refused, nothing logged.
  PlayAPicture();
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(InterstitialEvents().empty());
  // The game shows the banner strip along the bottom edge; leaving it hides the strip.
  Step(kFramesPerSecond / 2);
  engine::GameObject* banner = AdPlaceholder::AdPlaceholderView::Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->ActiveInHierarchy());
  const auto corners = banner->GetComponent<engine::RectTransform>()->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
  EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 540.0f);

  // Back is not protected and the cool-down starts full: the placeholder shows.
  Back();
  EXPECT_FALSE(banner->ActiveInHierarchy());
  ASSERT_TRUE(PlaceholderShown());
  EXPECT_EQ(InterstitialEvents(),
            (std::vector<std::string>{"interstitial_ad_trigger:jigsaw_level_exit",
                                      "interstitial_ad_show:jigsaw_level_exit"}));
  Step(10 * kFramesPerSecond);  // it waits for the player
  ASSERT_TRUE(PlaceholderShown());
  engine::GameObject* close =
      FindIn(AdPlaceholder::AdPlaceholderView::FullScreen(), AdPlaceholder::kCloseButtonName);
  ASSERT_TRUE(Click(close));
  Step(2);
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_EQ(InterstitialEvents().back(), "interstitial_ad_close:jigsaw_level_exit");
  // Its impression went to analytics and to attribution.
  std::ifstream attribution(data.Path() / "attribution_events.jsonl");
  std::string record;
  ASSERT_TRUE(std::getline(attribution, record));
  engine::OrderedJson json = engine::OrderedJson::parse(record);
  json.erase("time");
  EXPECT_EQ(json, engine::OrderedJson::parse(
                      R"({"source":"applovin_max_sdk","revenue":0.002,"currency":"USD",)"
                      R"("network":"DesktopPlaceholder","unit":"desktop-interstitial",)"
                      R"("placement":""})"));
  EXPECT_FALSE(std::getline(attribution, record));
  ClaimTheDailyReward();

  // A minute later: within the cool-down since the close, nothing either way.
  Step(60 * kFramesPerSecond);
  const size_t logged = InterstitialEvents().size();
  PlayAPicture();
  Back();
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_EQ(InterstitialEvents().size(), logged);

  // Past 180 s of play and 120 s since the close: level enter is shown too.
  Step(125 * kFramesPerSecond);
  PlayAPicture();
  ASSERT_TRUE(PlaceholderShown());
  EXPECT_EQ(InterstitialEvents()[logged], "interstitial_ad_trigger:jigsaw_level_enter");
}

}  // namespace
}  // namespace TesselonApp::testing
