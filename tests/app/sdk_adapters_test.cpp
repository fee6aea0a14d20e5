// The game's ad and analytics interfaces onto the ad wrapper and AppAnalyticHandler: the four
// tool events by name, the ad-entry record, failures that never reach the game screen, and the
// ads of a run without an ad wrapper, which say so.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../startup/analytics_test_support.h"
#include "app/scene/sdk_wiring.h"
#include "app_test_support.h"
#include "engine/sdk/analytics_fake.h"
#include "startup/analytics_ready.h"

namespace TesselonApp::testing {
namespace {

namespace Hooks = Veltrane::TesselonEngine::Gameplay::Hooks;
using Veltrane::TesselonEngine::Analytics::AnalyticsReady;
using Veltrane::TesselonEngine::Analytics::testing_analytics::CategoryPicture;

// Readies analytics for each test and records its calls in a fake SDK. The two scoped members are
// built before SetUp and destroyed after TearDown, so they cover the whole time the ready flag is
// set.
class SdkAdaptersTest : public CleanEngineTest {
 protected:
  void SetUp() override {
    CleanEngineTest::SetUp();
    AnalyticsReady::SetFirebaseInitialized(true);
  }
  void TearDown() override {
    // The flag is static and outlives the fixture; left on, it would carry over into the next test
    // of the same process.
    AnalyticsReady::SetFirebaseInitialized(false);
    CleanEngineTest::TearDown();
  }
  engine::ScopedMemoryPreferences preferences;
  engine::ScopedFakeAnalytics analytics;
};

TEST_F(SdkAdaptersTest, ToolEventsGoOutUnderTheirOwnNames) {
  std::shared_ptr<Hooks::IGameAnalytics> game = SdkWiring::GameAnalytics();
  const std::vector<std::pair<std::string, std::string>> tools = {
      {"hint", "hint_item_used"},
      {"clean", "clean_item_used"},
      {"edge", "edge_item_used"},
      {"view", "view_item_used"},
  };
  for (const auto& [tool, event] : tools) {
    // Without clearing, the second round would still list hint_item_used next to clean_item_used.
    analytics.Sdk().ClearCalls();
    game->LogEventToolUse(tool, CategoryPicture(), 36, 50, 90500, 2);
    // Comparing the whole list also catches an extra event sent beside the right one.
    EXPECT_EQ(analytics.Sdk().EventNames(), std::vector<std::string>{event}) << tool;
  }
  analytics.Sdk().ClearCalls();
  // A tool outside the four must send nothing at all and leave only a warning that names it.
  game->LogEventToolUse("magnet", CategoryPicture(), 36, 50, 90500, 2);
  EXPECT_TRUE(analytics.Sdk().Calls().empty());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "Analytics: unknown tool \"magnet\"; nothing logged"));
}

TEST_F(SdkAdaptersTest, AdEntryCarriesItsTriggerAndAFailingSdkNeverReachesTheGame) {
  std::shared_ptr<Hooks::IGameAnalytics> game = SdkWiring::GameAnalytics();
  game->LogEventWithObject("reward_ad_entry_show", Hooks::TimingType::triple_diamonds);
  ASSERT_EQ(analytics.Sdk().Calls().size(), 1u);
  EXPECT_EQ(analytics.Sdk().Calls()[0].eventName, "reward_ad_entry_show");
  // The trigger travels as text, not as a number, and is the only parameter.
  EXPECT_EQ(analytics.Sdk().Calls()[0].parameters,
            (std::vector<engine::AnalyticsParameter>{
                engine::AnalyticsParameter::Text("trigger_timing", "triple_diamonds")}));
  // Scripted only after the good call has been checked. The text "down" is what must reappear in
  // the error line, proving that the failure was caught and logged.
  analytics.Sdk().Script(engine::AnalyticsCallKind::LogEventParameters,
                         engine::AnalyticsScript::Fail("down"));
  EXPECT_NO_THROW(game->LogEventWithObject("reward_ad_entry_show", Hooks::TimingType::hint_1));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LogEventWithObject error:down"));
}

// The fixture starts no ad wrapper, so both calls take the dropping path.
TEST_F(SdkAdaptersTest, AdsWithoutAWrapperAreDroppedWithAWarning) {
  std::shared_ptr<Hooks::IGameAds> ads = SdkWiring::GameAds();
  ads->ShowBannerAdmob();
  ads->ShowInterstitialAdmob(Hooks::TimingType::jigsaw_level_exit, false);
  // The exact list checks the order of the warnings and that each call gave just one.
  EXPECT_EQ(logs.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Ads: no ad wrapper is running; ShowBannerAdmob is dropped",
                "Ads: no ad wrapper is running; ShowInterstitialAdmob is dropped"}));
}

}  // namespace
}  // namespace TesselonApp::testing
