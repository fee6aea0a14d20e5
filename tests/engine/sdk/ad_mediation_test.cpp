// The ad-mediation fake settles each call as scripted and records every call; the desktop
// stand-in reports a shown ad only after its placeholder has closed; events survive handlers that
// unsubscribe while being raised.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/sdk/ad_attribution.h"
#include "engine/sdk/ad_mediation_desktop.h"
#include "engine/sdk/ad_mediation_fake.h"
#include "support/event_contract.h"

namespace engine {
namespace {

// Subscribes to every full-screen event of one format and writes one word per event.
template <class Events>
void Listen(Events& events, std::vector<std::string>& log) {
  // The handlers hold log by reference and their subscription ids are dropped here, so log has to
  // stay alive for as long as events are raised.
  events.loaded.Subscribe([&log](const std::string&, const AdInfo&) { log.push_back("loaded"); });
  events.loadFailed.Subscribe(
      [&log](const std::string&, const AdErrorInfo& e) { log.push_back("failed:" + e.message); });
  events.displayed.Subscribe(
      [&log](const std::string&, const AdInfo&) { log.push_back("displayed"); });
  events.hidden.Subscribe([&log](const std::string&, const AdInfo&) { log.push_back("hidden"); });
  // The format is written along with the word, so an expected list can tell "revenue:INTER" from
  // "revenue:REWARDED".
  events.revenuePaid.Subscribe(
      [&log](const std::string&, const AdInfo& i) { log.push_back("revenue:" + i.adFormat); });
  events.displayFailed.Subscribe([&log](const std::string&, const AdErrorInfo&, const AdInfo&) {
    log.push_back("displayFailed");
  });
}

// Gives the typed EventContract suite, instantiated at the end, one way to add, remove and raise
// on an event that carries an argument. The suite's handlers take none, so Add wraps them and
// discards the value.
struct AdEventAdapter {
  using Event = AdEvent<int>;
  // The wrapper keeps its own copy of fn, so the caller's function object may go away. The
  // returned id is what Remove needs later.
  static AdSubscription Add(Event& e, std::function<void()> fn) {
    return e.Subscribe([fn](const int&) { fn(); });
  }
  static void Remove(Event& e, AdSubscription id) { e.Unsubscribe(id); }
  // The value is arbitrary, because the wrapper made in Add ignores it.
  static void Invoke(Event& e) { e.Raise(1); }
};

// Each row gets a fresh fake, so no script, ready ad or log entry carries over. The two Succeed(2)
// rows pin the boundary: after one AdvanceFrame the log is still empty, after the second it holds
// "loaded".
TEST(FakeAdMediationTest, ScriptsSettleAtOnceAfterFramesOrNever) {
  struct Case {
    AdScript script;
    int frames;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {AdScript::Succeed(), 0, {"loaded"}},
      {AdScript::Succeed(2), 1, {}},
      {AdScript::Succeed(2), 2, {"loaded"}},
      {AdScript::Fail(0, "no fill"), 0, {"failed:no fill"}},
      {AdScript::Fail(3, "timeout"), 3, {"failed:timeout"}},
      {AdScript::Never(), 10, {}},
  };
  for (const Case& c : cases) {
    FakeAdMediationSdk sdk;
    std::vector<std::string> log;
    Listen(sdk.Interstitial(), log);
    // The script is queued before the load that consumes it. A zero-frame script has to raise its
    // event before LoadInterstitial returns, since the loop below then advances no frame.
    sdk.Script(AdCallKind::LoadInterstitial, c.script);
    sdk.LoadInterstitial("inter");
    for (int i = 0; i < c.frames; ++i)
      sdk.AdvanceFrame();
    EXPECT_EQ(log, c.expected) << "after " << c.frames << " frames";
    // Readiness has to agree with the log: true in the rows that expect "loaded", false for a
    // failed load and for one that is still pending.
    EXPECT_EQ(sdk.IsInterstitialReady("inter"), c.expected == std::vector<std::string>{"loaded"});
  }
}

TEST(FakeAdMediationTest, ShowUsesUpTheReadyAdAndFailsWithoutOne) {
  FakeAdMediationSdk sdk;
  std::vector<std::string> log;
  Listen(sdk.Rewarded(), log);
  // Listen does not subscribe to receivedReward, so rewards are counted apart and do not appear in
  // the log.
  int rewards = 0;
  sdk.Rewarded().receivedReward.Subscribe(
      [&](const std::string&, const AdReward&, const AdInfo&) { ++rewards; });
  // No script is queued and no frame advanced in this test, so all six events come from within
  // these four calls. The first and last show have no ready ad and give one "displayFailed" each;
  // the show after the load gives "displayed", revenue and "hidden".
  sdk.ShowRewardedAd("video");  // nothing loaded
  sdk.LoadRewardedAd("video");
  sdk.ShowRewardedAd("video");
  sdk.ShowRewardedAd("video");  // used up by the show before
  EXPECT_EQ(log, (std::vector<std::string>{"displayFailed", "loaded", "displayed",
                                           "revenue:REWARDED", "hidden", "displayFailed"}));
  EXPECT_EQ(rewards, 1);
  // Failed shows are recorded like successful ones, so both appear here although they displayed
  // nothing.
  const std::vector<AdCall> expectedCalls = {{AdCallKind::ShowRewardedAd, "video", ""},
                                             {AdCallKind::LoadRewardedAd, "video", ""},
                                             {AdCallKind::ShowRewardedAd, "video", ""},
                                             {AdCallKind::ShowRewardedAd, "video", ""}};
  EXPECT_EQ(sdk.Calls(), expectedCalls);
}

TEST(FakeAdMediationTest, BannerCallsAreRecordedWithTheirDetails) {
  FakeAdMediationSdk sdk;
  int loads = 0;
  sdk.Banner().loaded.Subscribe([&](const std::string&, const AdInfo&) { ++loads; });
  sdk.CreateBanner("banner", BannerPosition::BottomCenter);
  sdk.SetBannerExtraParameter("banner", "adaptive_banner", "false");
  sdk.SetBannerBackgroundColor("banner", Color{1, 1, 1, 0});
  sdk.ReloadBanner("banner");
  sdk.ReloadBanner("other");  // never created
  // Creating the banner loads it once and reloading it makes two; the reload of an id that was
  // never created adds nothing.
  EXPECT_EQ(loads, 2);
  const std::vector<AdCall> expected = {
      {AdCallKind::CreateBanner, "banner", "BottomCenter"},
      {AdCallKind::SetBannerExtraParameter, "banner", "adaptive_banner=false"},
      {AdCallKind::SetBannerBackgroundColor, "banner", "1,1,1,0"}};
  // Neither ReloadBanner call is in the expected list, so five calls leave three records. The
  // details are compared as flattened text, such as "name=value" for a parameter.
  EXPECT_EQ(sdk.Calls(), expected);
}

// Replaces the realtime clock with the member now, so the tests move time themselves instead of
// waiting. The SDK is told of new time through Tick, which Until calls.
class DesktopAdMediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetRealtimeSource([this] { return now; });
  }
  // The installed source captures this fixture, so it has to be replaced before the fixture is
  // destroyed; otherwise a later clock read would go through a dangling pointer.
  void TearDown() override { Time::SetRealtimeSource({}); }
  // Ticks in quarter-second steps and ends with a tick at or just past t. From 0 to 0.3 it ticks
  // at 0, 0.25 and 0.5, so now may overshoot by less than a step. Callers pass now plus a delay,
  // which is computed before the loop moves now; a t already reached gives a single tick.
  void Until(DesktopAdMediationSdk& sdk, double t) {
    for (; now < t; now += 0.25)
      sdk.Tick(now);
    sdk.Tick(now);
  }
  double now = 0.0;
};

TEST_F(DesktopAdMediationTest, WithoutAViewThePlaceholderClosesItselfAndThenReports) {
  DesktopAdMediationSdk sdk(false);
  std::vector<std::string> log;
  Listen(sdk.Interstitial(), log);
  bool ready = false;
  sdk.SdkInitialized().Subscribe([&] { ready = true; });
  sdk.InitializeSdk();
  Until(sdk, DesktopAdMediationSdk::kInitSeconds);
  EXPECT_TRUE(ready);
  sdk.LoadInterstitial("inter");
  Until(sdk, now + DesktopAdMediationSdk::kLoadSeconds);
  ASSERT_TRUE(sdk.IsInterstitialReady("inter"));
  sdk.ShowInterstitial("inter");
  // The showing and ready states change within ShowInterstitial itself, before any tick; the
  // events are checked after the ticks that follow.
  EXPECT_TRUE(sdk.IsShowingFullScreen());
  EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
  Until(sdk, now + 0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "displayed", "revenue:INTER"}));
  Until(sdk, now + DesktopAdMediationSdk::kShowSeconds);
  EXPECT_FALSE(sdk.IsShowingFullScreen());
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "displayed", "revenue:INTER", "hidden"}));
  sdk.ShowInterstitial("inter");  // nothing loaded: reported as a display failure, later
  EXPECT_EQ(log.size(), 4u);
  Until(sdk, now + 0.25);
  EXPECT_EQ(log.back(), "displayFailed");
}

// A view the test closes, like a player would.
class ScriptedView : public AdPlaceholderView {
 public:
  void ShowFullScreen(const FullScreenPlaceholder& ad, std::function<void()> closed) override {
    // The seconds are cut to a whole number, so an entry reads "REWARDED:5".
    shown.push_back(ad.format + ":" + std::to_string(static_cast<int>(ad.rewardSeconds)));
    // Keeping the callback instead of calling it leaves the ad open until the test invokes close.
    close = std::move(closed);
  }
  void CloseFullScreen() override { ++takenAway; }
  void SetBannerVisible(bool visible) override { banner = visible; }
  std::vector<std::string> shown;
  std::function<void()> close;
  int takenAway = 0;
  bool banner = false;
};

TEST_F(DesktopAdMediationTest, WithAViewThePlayerClosesAndARewardNeedsTheWholeCountdown) {
  auto view = std::make_shared<ScriptedView>();
  DesktopAdMediationSdk sdk(false);
  sdk.SetPlaceholderView(view);
  std::vector<std::string> log;
  Listen(sdk.Rewarded(), log);
  sdk.Rewarded().receivedReward.Subscribe(
      [&log](const std::string&, const AdReward&, const AdInfo&) { log.push_back("reward"); });
  struct Case {
    const char* name;
    double closeAfter;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"closed early",
       DesktopAdMediationSdk::kRewardSeconds - 0.5,
       {"displayed", "revenue:REWARDED", "hidden"}},
      {"watched to the end",
       DesktopAdMediationSdk::kRewardSeconds + 10.0,
       {"displayed", "revenue:REWARDED", "reward", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdk.LoadRewardedAd("video");
    Until(sdk, now + DesktopAdMediationSdk::kLoadSeconds);
    // The SDK, view and log are shared by both rows. Clearing after the load drops this row's
    // "loaded" and the previous row's events, so each expected list starts at "displayed".
    log.clear();
    sdk.ShowRewardedAd("video");
    EXPECT_EQ(view->shown.back(), "REWARDED:5");
    Until(sdk, now + c.closeAfter);  // the placeholder waits for the player
    // In the second row this is ten seconds past the countdown, which shows that time alone does
    // not close a placeholder that has a view.
    EXPECT_TRUE(sdk.IsShowingFullScreen());
    ASSERT_TRUE(view->close);
    // The exchange empties close before running it, so the assertion above cannot pass in the next
    // row on a callback left from this one.
    std::exchange(view->close, nullptr)();
    // This wait is longer than the whole countdown, so a reward wrongly paid late to the row
    // closed half a second early would still reach the log.
    Until(sdk, now + DesktopAdMediationSdk::kRewardSeconds + 1.0);
    EXPECT_FALSE(sdk.IsShowingFullScreen());
    EXPECT_EQ(log, c.events);
  }
  sdk.CreateBanner("banner", BannerPosition::BottomCenter);
  sdk.ShowBanner("banner");
  EXPECT_TRUE(view->banner);
  sdk.HideBanner("banner");
  EXPECT_FALSE(view->banner);
}

TEST(AdAttributionTest, FakeRecordsAndFailsAsScripted) {
  ScopedFakeAttribution scoped;
  AdRevenueRecord record("applovin_max_sdk");
  record.SetRevenue(0.5, "USD");
  // One failure is armed: the first call throws and the second goes through. The single record
  // expected below shows that the failed call is not stored.
  scoped.Sdk().failNext = 1;
  EXPECT_THROW(Attribution().TrackAdRevenue(record), AdAttributionError);
  Attribution().TrackAdRevenue(record);
  ASSERT_EQ(scoped.Sdk().records.size(), 1u);
  EXPECT_EQ(scoped.Sdk().records[0].Currency(), "USD");
}

}  // namespace
}  // namespace engine

// The macro names the suite unqualified, so it stands at global scope. The adapter sits in an
// unnamed namespace and can be reached through engine:: only from this translation unit.
INSTANTIATE_TYPED_TEST_SUITE_P(Ad, EventContract, engine::AdEventAdapter);
