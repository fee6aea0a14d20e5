// The ad wrapper against the scripted ad-mediation SDK: start-up order after consent, banner
// counters, revenue reports, the interstitial gate, rewarded callbacks and load back-off.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/sdk/ad_attribution.h"
#include "engine/sdk/ad_mediation_fake.h"
#include "engine/sdk/analytics_fake.h"
#include "startup/ad_hooks.h"
#include "startup/ad_settings.h"
#include "startup/analytics_ready.h"
#include "startup/app_lovin_max_sdk.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {
namespace {

using engine::AdCallKind;
using engine::AdScript;
using P = engine::AnalyticsParameter;
using Timing = AppLovinMaxSDK::TimingType;

// A consent flow under the test's control. The task stays pending until the test completes or
// faults the source, which lets it hold the wrapper's start-up at that point for as long as it
// wants.
class TestConsent : public AdConsent {
 public:
  bool HasInstance() const override { return hasInstance; }
  void AddConsentManager(engine::GameObject&) override {
    ++added;
    // From here on the wrapper sees a manager, as it would after adding a real one, so a second
    // add would show up in the counter.
    hasInstance = true;
  }
  engine::Task<void> InitializeAndRequestAsync(bool underAge) override {
    ++flows;
    lastUnderAge = underAge;
    return source.GetTask();
  }
  bool CanRequestAds() const override { return canRequestAds; }

  bool hasInstance = false;
  bool canRequestAds = true;
  // Starts as true, the opposite of what the wrapper should pass, so reading false proves that the
  // argument was really handed over.
  bool lastUnderAge = true;
  int added = 0;
  int flows = 0;
  engine::TaskCompletionSource<void> source;
};

// Runs the wrapper on a simulated clock against fakes for ads, analytics, attribution and
// preferences. The fakes are members, so they are installed before SetUp and outlive TearDown, and
// a wrapper destroyed there can still reach them.
class AdWrapperTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::DelayedCalls::Main().Clear();
    // The fake SDK moves one step per frame, so a scripted delay such as Succeed(2) is counted in
    // frames of the runner.
    engine::FrameLoop::AddHook(engine::FramePhase::Frame, [this] { Ads().AdvanceFrame(); });
    // Routines and delayed calls advance only through this hook. Without it the start-up would
    // stop at its first wait and no retry would fire.
    engine::FrameLoop::AddHook(engine::FramePhase::Routines, [] {
      engine::RoutineScheduler::Main().Step();
      engine::DelayedCalls::Main().Step();
    });
    runner = std::make_unique<engine::FixedStepRunner>();
    AdHooks::SetConsent(consent);
    // The source reads the field at each call, so a test can switch between a first and a later
    // run under a living wrapper. It captures the fixture, which is why TearDown must reset the
    // hooks.
    AdHooks::SetFirstOpenAppSource([this] { return firstOpen; });
    // Analytics events are gated on this flag; with it off, the ordinary trigger and show events
    // would not be expected in the log.
    Analytics::AnalyticsReady::SetFirebaseInitialized(true);
  }
  void TearDown() override {
    // The scene goes first, so the wrappers are gone before the schedulers, hooks and runner they
    // depend on are taken away.
    engine::SceneManager::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::DelayedCalls::Main().Clear();
    engine::FrameLoop::Reset();
    runner.reset();
    // One test stops the scaled clock. This restores it even if that test ends early on a failed
    // assert.
    engine::Time::SetTimeScale(1.f);
    AdHooks::Reset();
    AppLovinMaxSDK::SetRunningOnIos(false);
    AdSettings::SetCurrent({});
    Analytics::AnalyticsReady::SetFirebaseInitialized(false);
    TempDataFolderTest::TearDown();
  }

  engine::FakeAdMediationSdk& Ads() const { return ads_.Sdk(); }
  engine::FakeAnalyticsSdk& Events() const { return analytics_.Sdk(); }
  engine::FakeAdAttribution& Attribution() const { return attribution_.Sdk(); }
  engine::MemoryPreferenceStore& Prefs() const { return prefs_.Store(); }

  AppLovinMaxSDK* Create(const std::string& name = "AppLovinMaxSDK") {
    return engine::GameObject::Create(name)->AddComponent<AppLovinMaxSDK>();
  }
  // A wrapper whose start-up has run to the end with the given consent.
  AppLovinMaxSDK* Started(bool canRequestAds = true) {
    consent->canRequestAds = canRequestAds;
    // The consent result is in place before the wrapper exists, so its wait for consent ends
    // without holding up the start-up.
    consent->source.SetResult();
    AppLovinMaxSDK* wrapper = Create();
    // The three ad units are set up at 0, 0.5 and 1 second after the SDK is ready, so 1.25 s
    // covers them all with a margin.
    runner->RunSeconds(1.25);
    return wrapper;
  }
  // The trigger_timing / load_status of every logged ad event (not the impressions), as
  // "name:value".
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> out;
    // Impressions are left out because they come from revenue callbacks and would mix into the
    // sequence. Only text parameters are appended, so numeric ones leave no trace in the result.
    for (const auto& call : Events().Calls()) {
      if (call.eventName == "ad_impression") continue;
      std::string text = call.eventName;
      for (const P& p : call.parameters)
        if (const auto* s = std::get_if<std::string>(&p.value)) text += ":" + *s;
      out.push_back(text);
    }
    return out;
  }

  std::shared_ptr<TestConsent> consent = std::make_shared<TestConsent>();
  bool firstOpen = false;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::LogCapture logs;

 private:
  engine::ScopedMemoryPreferences prefs_;
  engine::ScopedFakeAnalytics analytics_;
  engine::ScopedFakeAdMediation ads_;
  engine::ScopedFakeAttribution attribution_;
};

TEST_F(AdWrapperTest, SecondWrapperDestroysItsOwnObjectAndTheFirstStaysTheInstance) {
  AppLovinMaxSDK* first = Create();
  AppLovinMaxSDK* second = Create("Second");
  // The check comes before any frame has run: the duplicate gives way while it is being added, not
  // at some later update.
  EXPECT_EQ(AppLovinMaxSDK::instance(), first);
  EXPECT_TRUE(second->GetGameObject()->IsDestroyed());
  EXPECT_FALSE(first->GetGameObject()->IsDestroyed());
  runner->RunFrames(2);
  EXPECT_EQ(AppLovinMaxSDK::instance(), first);
  EXPECT_EQ(consent->flows, 1);  // only the live wrapper starts
}

TEST_F(AdWrapperTest, SdkStartsOnlyAfterConsentAndUnitsFollowAtZeroHalfAndOneSecond) {
  AdSettings settings;
  settings.appIDAndroid = "key-a";
  settings.bannerIDAndroid = "banner-a";
  settings.interstitialID = "inter-a";
  settings.rewardedVideoAdsID = "video-a";
  // The settings must be current before Create, because the wrapper copies its keys and unit ids
  // from them.
  AdSettings::SetCurrent(settings);
  Ads().Script(AdCallKind::InitializeSdk, AdScript::Succeed(2));
  Create();
  runner->RunFrames(10);
  EXPECT_EQ(consent->added, 1);  // no consent manager yet: one is added
  EXPECT_FALSE(consent->lastUnderAge);
  // Ten frames pass with consent pending and the SDK has not been touched, not even to set its
  // key.
  EXPECT_TRUE(Ads().Calls().empty());
  consent->source.SetFault("consent SDK threw");  // any outcome lets the start-up go on
  runner->RunFrames(2);
  // An assert and not an expect, since the next lines index the first two calls and the slice
  // below starts at the third.
  ASSERT_GE(Ads().Calls().size(), 2u);
  EXPECT_EQ(Ads().Calls()[0], (engine::AdCall{AdCallKind::SetSdkKey, "", "key-a"}));
  EXPECT_EQ(Ads().Calls()[1].kind, AdCallKind::InitializeSdk);
  EXPECT_EQ(Ads().CountOf(AdCallKind::CreateBanner), 0);
  runner->RunFrames(1);  // the SDK reports ready
  const std::vector<engine::AdCall> banner = {
      {AdCallKind::CreateBanner, "banner-a", "BottomCenter"},
      {AdCallKind::SetBannerExtraParameter, "banner-a", "adaptive_banner=false"},
      {AdCallKind::SetBannerBackgroundColor, "banner-a", "1,1,1,0"}};
  // The slice skips the key and the initialize call. Comparing the whole rest also proves that no
  // interstitial or rewarded load came along with the banner.
  EXPECT_EQ(std::vector<engine::AdCall>(Ads().Calls().begin() + 2, Ads().Calls().end()), banner);
  // A frame lasts 1/64 s, so this stops one frame short of the half second and the next single
  // frame must bring the load. 1/64 is exact in binary, so the sums don't drift.
  runner->RunSeconds(0.5 - 1.0 / 64);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), 0);
  runner->RunFrames(1);
  EXPECT_EQ(Ads().CallsOf(AdCallKind::LoadInterstitial),
            (std::vector<engine::AdCall>{{AdCallKind::LoadInterstitial, "inter-a", ""}}));
  runner->RunSeconds(0.5 - 1.0 / 64);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadRewardedAd), 0);
  runner->RunFrames(1);
  EXPECT_EQ(Ads().CallsOf(AdCallKind::LoadRewardedAd),
            (std::vector<engine::AdCall>{{AdCallKind::LoadRewardedAd, "video-a", ""}}));
}

TEST_F(AdWrapperTest, IosTakesTheIosSettings) {
  AdSettings settings;
  settings.appIDIos = "key-i";
  settings.bannerIDIos = "banner-i";
  settings.interstitialIDIos = "inter-i";
  settings.rewardedVideoAdsIDIos = "video-i";
  AdSettings::SetCurrent(settings);
  // The platform flag is static and read when the ids are chosen, so it is set before the wrapper
  // is made and cleared in TearDown.
  AppLovinMaxSDK::SetRunningOnIos(true);
  AppLovinMaxSDK* wrapper = Started();
  EXPECT_EQ(wrapper->sdkKey, "key-i");
  EXPECT_EQ(Ads().CallsOf(AdCallKind::CreateBanner)[0].adUnitId, "banner-i");
  EXPECT_EQ(Ads().CallsOf(AdCallKind::LoadInterstitial)[0].adUnitId, "inter-i");
  EXPECT_EQ(Ads().CallsOf(AdCallKind::LoadRewardedAd)[0].adUnitId, "video-i");
}

TEST_F(AdWrapperTest, WithoutConsentNoUnitExistsButRequestsStillCountAndTrigger) {
  // With a manager already present the wrapper must use it, so the add counter stays at zero.
  consent->hasInstance = true;
  AppLovinMaxSDK* wrapper = Started(false);
  EXPECT_EQ(consent->added, 0);
  // Refused consent does not stop the SDK itself from starting; it only keeps the banner,
  // interstitial and rewarded units from being created or loaded.
  EXPECT_EQ(Ads().CountOf(AdCallKind::InitializeSdk), 1);
  EXPECT_EQ(Ads().CountOf(AdCallKind::CreateBanner), 0);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), 0);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadRewardedAd), 0);
  wrapper->ShowBannerAdmob();
  EXPECT_EQ(Prefs().GetInt("max_ad_request_count"), 1);
  EXPECT_EQ(Ads().CountOf(AdCallKind::ShowBanner), 1);
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"interstitial_ad_trigger:jigsaw_level_exit"});
  EXPECT_EQ(wrapper->curAdDCTime, 0.f);  // the cool-down restarts even with no ad
}

TEST_F(AdWrapperTest, BannerCountersFollowShowsLoadsAndFailures) {
  // The banner loads one frame after it is created, well before the test shows it, which is the
  // pre-loaded case.
  Ads().Script(AdCallKind::CreateBanner, AdScript::Succeed(1));
  AppLovinMaxSDK* wrapper = Started();  // the banner's first load happened while hidden
  EXPECT_TRUE(wrapper->isBannerPerLoaded);
  EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 0);
  wrapper->ShowBannerAdmob();
  // A load that happened while hidden is counted when the banner is first shown, and only once:
  // after the hide, the second show raises the request count to 2 but leaves the successes at 1.
  EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 1);
  EXPECT_EQ(Prefs().GetInt("max_ad_request_count"), 1);
  wrapper->HideBanner();
  wrapper->ShowBannerAdmob();  // nothing pre-loaded this time
  EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 1);
  EXPECT_EQ(Prefs().GetInt("max_ad_request_count"), 2);
  Ads().ReloadBanner(wrapper->bannerID);  // the SDK's own reload of a showing banner
  EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 2);
  // The second argument makes the reload fail. Failures have a counter of their own and leave the
  // success count at 2.
  Ads().ReloadBanner(wrapper->bannerID, false);
  Ads().ReloadBanner(wrapper->bannerID, false);
  EXPECT_EQ(Prefs().GetInt("max_ad_load_fail_count"), 2);
  EXPECT_EQ(Ads().CountOf(AdCallKind::HideBanner), 1);
}

TEST_F(AdWrapperTest, TwentiethBannerSuccessSendsOneBatchReport) {
  AppLovinMaxSDK* wrapper = Started();
  // The banner has to be showing, because loads of a hidden one are not counted as successes.
  wrapper->ShowBannerAdmob();  // 1
  // The count lives in the preferences, so writing 19 there stands for the earlier loads and the
  // next reload is the twentieth.
  Prefs().SetInt("max_ad_show_success_count", 19);
  Events().ClearCalls();
  Ads().ReloadBanner(wrapper->bannerID);  // 20
  Ads().ReloadBanner(wrapper->bannerID);  // 21
  EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 21);
  // The single name covers both reloads: the twentieth sends the report and the twenty-first sends
  // nothing.
  EXPECT_EQ(Events().EventNames(), std::vector<std::string>{"banner_ad_batch_report"});
}

TEST_F(AdWrapperTest, RevenueGoesToAnalyticsUngatedThenToAttribution) {
  AppLovinMaxSDK* wrapper = Started();
  // With the flag off the impression must still go out, because revenue does not pass the gate
  // that holds for other events.
  Analytics::AnalyticsReady::SetFirebaseInitialized(false);
  Events().ClearCalls();
  engine::AdInfo info{"unit-7", "INTER", "NetX", "level_end", 0.0125};
  wrapper->OnAdRevenuePaidEvent("unit-7", info);
  ASSERT_EQ(Events().Calls().size(), 1u);
  EXPECT_EQ(Events().Calls()[0].eventName, "ad_impression");
  // The order of the parameters is part of the comparison. The placement is not among them; it
  // goes only to the attribution record below.
  const std::vector<P> expected = {
      P::Text("ad_platform", "AppLovin"), P::Text("ad_source", "NetX"),
      P::Text("ad_unit_name", "unit-7"),  P::Text("ad_format", "INTER"),
      P::Double("value", 0.0125),         P::Text("currency", "USD")};
  EXPECT_EQ(Events().Calls()[0].parameters, expected);
  ASSERT_EQ(Attribution().records.size(), 1u);
  engine::AdRevenueRecord record("applovin_max_sdk");
  record.SetRevenue(0.0125, "USD");
  record.SetAdRevenueNetwork("NetX");
  record.SetAdRevenueUnit("unit-7");
  record.SetAdRevenuePlacement("level_end");
  EXPECT_EQ(Attribution().records[0], record);

  // A failing analytics call skips the attribution record; a failing one is swallowed.
  Events().Script(engine::AnalyticsCallKind::LogEventParameters,
                  engine::AnalyticsScript::Fail("down"));
  wrapper->OnAdRevenuePaidEvent("unit-7", info);
  // Analytics comes first and its failure ends the report, so the count stays at the one record
  // from above.
  EXPECT_EQ(Attribution().records.size(), 1u);
  Attribution().failNext = 1;
  EXPECT_NO_THROW(wrapper->OnAdRevenuePaidEvent("unit-7", info));
  EXPECT_EQ(Attribution().records.size(), 1u);
}

TEST_F(AdWrapperTest, ImpressionsOfEveryUnitAreReported) {
  AppLovinMaxSDK* wrapper = Started();
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  wrapper->ShowRewardedAd(
      "", [] {}, Timing::hint_1);
  ASSERT_EQ(Attribution().records.size(), 2u);
  // The records arrive in the order the ads were shown, each under its own unit id, so both
  // formats feed the same revenue handler.
  EXPECT_EQ(Attribution().records[0].Unit(), wrapper->InterstitialsID);
  EXPECT_EQ(Attribution().records[1].Unit(), wrapper->VideoID);
}

// A request passes when 120 s have gone by since the last one, and, if protection applies on a
// first run, also 180 s of play or four puzzles already opened. The rows sit on both sides of each
// limit: 179 and 180 s, three and four puzzles, 119 and 120 s.
TEST_F(AdWrapperTest, InterstitialGate) {
  struct Case {
    const char* name;
    bool firstOpen;
    bool protection;
    float newbieSeconds;
    int openedPuzzles;
    float sinceLast;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"fresh install, protected, early", true, true, 10.f, 0, 120.f, false},
      {"fresh install, 179 s, three puzzles", true, true, 179.f, 3, 500.f, false},
      {"fresh install, 180 s of play", true, true, 180.f, 0, 120.f, true},
      {"fresh install, fifth puzzle", true, true, 30.f, 4, 120.f, true},
      {"later run, first request", false, true, 0.f, 0, 120.f, true},
      {"back button on first run, cool-down full", true, false, 5.f, 0, 120.f, true},
      {"back button on first run, in cool-down", true, false, 5.f, 0, 119.f, false},
      {"protection over, in cool-down", true, true, 200.f, 0, 60.f, false},
  };
  AppLovinMaxSDK* wrapper = Started();
  for (const Case& c : cases) {
    firstOpen = c.firstOpen;
    // The clocks are written directly, so each row starts from its own state, whatever the row
    // before it left behind.
    wrapper->curNewbieCDTime = c.newbieSeconds;
    wrapper->OpenPuzzleTimes = c.openedPuzzles;
    wrapper->curAdDCTime = c.sinceLast;
    Events().ClearCalls();
    // All rows share one wrapper and one fake, so the shows are counted as a difference.
    const int shows = Ads().CountOf(AdCallKind::ShowInterstitial);
    wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_enter, c.protection);
    EXPECT_EQ(Ads().CountOf(AdCallKind::ShowInterstitial) - shows, c.allowed ? 1 : 0) << c.name;
    EXPECT_EQ(Events().Calls().empty(), !c.allowed) << c.name;
    // A refused request must leave the cool-down clock alone; resetting it would let frequent
    // requests push the next ad back forever.
    EXPECT_EQ(wrapper->curAdDCTime, c.allowed ? 0.f : c.sinceLast) << c.name;
  }
}

TEST_F(AdWrapperTest, ClocksAndPuzzleCountRunOnlyOnAFirstRun) {
  firstOpen = true;
  AppLovinMaxSDK* wrapper = Started();
  // The start-up has already run for 1.25 s, so the test compares differences and not absolute
  // times.
  const float newbie = wrapper->curNewbieCDTime;
  wrapper->AddOpenPuzzleTimes();
  runner->RunSeconds(2.0);
  EXPECT_EQ(wrapper->OpenPuzzleTimes, 1);
  EXPECT_FLOAT_EQ(wrapper->curNewbieCDTime - newbie, 2.0f);
  // From here both newcomer values must freeze, at 2 s and one puzzle, while the cool-down clock
  // keeps running as on any run.
  firstOpen = false;
  const float before = wrapper->curAdDCTime;
  wrapper->AddOpenPuzzleTimes();
  runner->RunSeconds(2.0);
  EXPECT_EQ(wrapper->OpenPuzzleTimes, 1);
  EXPECT_FLOAT_EQ(wrapper->curNewbieCDTime - newbie, 2.0f);
  EXPECT_FLOAT_EQ(wrapper->curAdDCTime - before, 2.0f);
}

TEST_F(AdWrapperTest, CoolDownRestartsFromTheCloseOfAnInterstitial) {
  // The show stays open for 64 * 30 frames, which is 30 s at 64 frames a second.
  Ads().Script(AdCallKind::ShowInterstitial, AdScript::Succeed(64 * 30));  // shown for 30 s
  AppLovinMaxSDK* wrapper = Started();
  Events().ClearCalls();
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  runner->RunSeconds(30.0);  // displayed, closed
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"interstitial_ad_trigger:jigsaw_level_exit",
                                                  "interstitial_ad_show:jigsaw_level_exit",
                                                  "interstitial_ad_preload:true",
                                                  "interstitial_ad_close:jigsaw_level_exit"}));
  runner->RunSeconds(60.0);  // 90 s after the request, 60 s after the close
  Events().ClearCalls();
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  // At 60 s after the close the gate refuses without a trace, not even a trigger event. Another 60
  // s makes the 120 that are needed.
  EXPECT_TRUE(Events().Calls().empty());
  runner->RunSeconds(60.0);
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  EXPECT_EQ(Events().EventNames().front(), "interstitial_ad_trigger");
}

TEST_F(AdWrapperTest, RewardedRequestWithoutAnAdLogsTheTriggerAndNeverRewards) {
  // The load never answers, neither with success nor failure, so no retry starts and no ad becomes
  // ready during the test.
  Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Never());
  AppLovinMaxSDK* wrapper = Started();
  Events().ClearCalls();
  int rewards = 0;
  wrapper->ShowRewardedAd(
      "", [&] { ++rewards; }, Timing::triple_diamonds);
  runner->RunSeconds(5.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"reward_ad_trigger:triple_diamonds"});
  EXPECT_EQ(Ads().CountOf(AdCallKind::ShowRewardedAd), 0);
  EXPECT_FALSE(wrapper->IsRewardedAdReady());
}

TEST_F(AdWrapperTest, RewardRunsOnceOneFrameLaterAndIsLoggedAfterIt) {
  // One ad loads at start-up and the reload after it never finishes, so any second reward would
  // have to come from the same ad.
  Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Succeed(), 1);
  Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Never());
  AppLovinMaxSDK* wrapper = Started();
  Events().ClearCalls();
  std::vector<std::string> seen;
  wrapper->ShowRewardedAd(
      "",
      [&] {
        // The log is read from inside the reward, so it records what had been sent by then: the
        // trigger and the show, but not yet the rewarded event.
        seen = AdEvents();
        seen.push_back("reward");
      },
      Timing::hint_2);
  EXPECT_TRUE(seen.empty());  // the SDK's reward event came inside the call
  runner->RunFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"reward_ad_trigger:hint_2", "reward_ad_show:hint_2",
                                            "reward"}));
  runner->RunFrames(5);
  EXPECT_EQ(AdEvents(),
            (std::vector<std::string>{"reward_ad_trigger:hint_2", "reward_ad_show:hint_2",
                                      "reward_ad_rewarded:hint_2"}));
  // A second run would overwrite the list, and as the rewarded event is logged by then, it would
  // hold four entries.
  EXPECT_EQ(seen.size(), 3u);  // once
}

TEST_F(AdWrapperTest, ReadyActionRunsOnceAtTheNextSuccessfulLoad) {
  Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Fail());
  AppLovinMaxSDK* wrapper = Started();
  int ready = 0;
  wrapper->SetRewardReadyAction([&] { ++ready; });
  // The load fails about 1 s into the start-up and is retried 2 s later, which falls inside this
  // stretch.
  runner->RunSeconds(2.1);  // the retry loads
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(wrapper->rewardReadyAction, nullptr);
  EXPECT_TRUE(wrapper->IsRewardedAdReady());
}

TEST_F(AdWrapperTest, FailedLoadsBackOffInRealTimeAndASuccessResetsTheWait) {
  Ads().Script(AdCallKind::LoadInterstitial, AdScript::Succeed());
  // The first answer serves the start-up load. These seven serve the reload after the display
  // failure and the six retries that follow; once they are used up, loads succeed again.
  Ads().Script(AdCallKind::LoadInterstitial, AdScript::Fail(), 7);
  AppLovinMaxSDK* wrapper = Started();
  engine::Time::SetTimeScale(0.f);  // retries wait in real time
  // A display failure reloads at once; that load and the next six retries fail.
  wrapper->OnInterstitialAdFailedToDisplayEvent(wrapper->InterstitialsID, {}, {});
  int loads = Ads().CountOf(AdCallKind::LoadInterstitial);
  ASSERT_EQ(loads, 2);
  // The wait doubles from 2 s with each failure and stops growing at 64, which is why 64 appears
  // twice.
  const std::vector<int> waits = {2, 4, 8, 16, 32, 64, 64};
  for (int wait : waits) {
    // Two frames short of the wait nothing may have loaded; the next two frames must bring exactly
    // one load. The time scale is 0, so a wait on scaled time would never end.
    runner->RunSeconds(wait - 1.0 / 32);
    EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), loads) << wait;
    runner->RunFrames(2);
    EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), ++loads) << wait;
  }
  // The seventh retry succeeded; the next failure waits 2 s again.
  EXPECT_EQ(wrapper->retryAttemptInterstitial, 0);
  Ads().Script(AdCallKind::LoadInterstitial, AdScript::Fail());
  wrapper->OnInterstitialAdFailedToDisplayEvent(wrapper->InterstitialsID, {}, {});
  EXPECT_EQ(wrapper->retryAttemptInterstitial, 1);
  loads = Ads().CountOf(AdCallKind::LoadInterstitial);
  runner->RunSeconds(2.0 - 1.0 / 32);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), loads);
  runner->RunFrames(2);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), loads + 1);
  engine::Time::SetTimeScale(1.f);
}

TEST_F(AdWrapperTest, FailingAnalyticsNeverStopsLoadsRetriesOrTheCoolDown) {
  Ads().Script(AdCallKind::LoadInterstitial, AdScript::Succeed(), 1);
  Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Fail());
  Ads().Script(AdCallKind::ShowInterstitial, AdScript::Succeed(64 * 10));  // shown for 10 s
  // Each entry fails one call, so a hundred of them are meant to outlast all the events this test
  // sends.
  for (int i = 0; i < 100; ++i) {
    Events().Script(engine::AnalyticsCallKind::LogEventParameters,
                    engine::AnalyticsScript::Fail("down"));
  }
  AppLovinMaxSDK* wrapper = Started();
  runner->RunSeconds(2.1);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadRewardedAd), 2);  // the failed load was retried
  EXPECT_TRUE(wrapper->IsRewardedAdReady());
  int rewards = 0;
  wrapper->ShowRewardedAd(
      "", [&] { ++rewards; }, Timing::hint_1);
  wrapper->ShowInterstitialAdmob("", nullptr, Timing::jigsaw_level_exit, false);
  // The clock restarts although the trigger event could not be logged just before.
  EXPECT_EQ(wrapper->curAdDCTime, 0.f);
  runner->RunSeconds(10.0);  // the interstitial closes: reload and a fresh cool-down
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Ads().CountOf(AdCallKind::LoadInterstitial), 2);
  // After ten seconds of showing, a value near zero can only come from the restart at the close;
  // counted from the request it would be about 10.
  EXPECT_LT(wrapper->curAdDCTime, 0.1f);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "AppLovinMaxSDK: interstitial_ad_close not logged: down"));
}

// The SDK reports the reward inside the show call, but the payment waits for the next frame. Each
// case does something in that gap, and the payment must be neither lost, doubled nor handed to
// another callback.
TEST_F(AdWrapperTest, AWatchedRewardIsPaidOnceWhateverComesBeforeItRuns) {
  AppLovinMaxSDK* wrapper = Started();
  struct Case {
    const char* name;
    std::function<void(AppLovinMaxSDK&)> between;  // after the reward event, before the frame
    int rewards;
  };
  int interstitialDone = 0;
  const std::vector<Case> cases = {
      {"nothing", [](AppLovinMaxSDK&) {}, 1},
      {"an interstitial request passes the gate",
       [&](AppLovinMaxSDK& w) {
         // Well above the 120 s cool-down, so the interstitial really goes through while the
         // reward is still waiting.
         w.curAdDCTime = 500.f;
         w.ShowInterstitialAdmob(
             "", [&] { ++interstitialDone; }, Timing::jigsaw_level_exit, false);
       },
       1},
      {"the SDK reports the reward twice",
       [](AppLovinMaxSDK& w) { w.OnRewardedAdReceivedRewardEvent(w.VideoID, {}, {}); }, 1},
      {"a rewarded request with nothing ready",
       [](AppLovinMaxSDK& w) {
         w.ShowRewardedAd(
             "", [] { FAIL() << "paid an ad never watched"; }, Timing::hint_2);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runner->RunSeconds(1.1);  // the next rewarded ad has loaded
    // The reload after this show never finishes, so nothing is ready when the last case asks for
    // another rewarded ad.
    Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Never());
    int rewards = 0;
    wrapper->ShowRewardedAd(
        "", [&] { ++rewards; }, Timing::triple_diamonds);  // the fake rewards inside the call
    // The callback has already moved from the field into the queued payment, so a repeated reward
    // event finds nothing to pay.
    EXPECT_EQ(wrapper->rewardClick, nullptr);
    c.between(*wrapper);
    runner->RunFrames(3);
    EXPECT_EQ(rewards, c.rewards);
    // In the last case this also proves that the refused request left no callback behind: its
    // lambda would fail the test if it ran.
    wrapper->OnRewardedAdReceivedRewardEvent(wrapper->VideoID, {}, {});  // a late duplicate
    runner->RunFrames(3);
    EXPECT_EQ(rewards, c.rewards);
    wrapper->rewardClick = nullptr;
    // The previous load is still pending forever, so a fresh one is scripted and started by hand
    // to give the next case its ad.
    Ads().Script(AdCallKind::LoadRewardedAd, AdScript::Succeed());
    wrapper->LoadRewardedAd();
  }
  EXPECT_EQ(interstitialDone, 1);  // once that interstitial was over
}

TEST_F(AdWrapperTest, RevenueThatIsNotANumberOrNegativeIsNotReported) {
  AppLovinMaxSDK* wrapper = Started();
  Events().ClearCalls();
  // Start-up warnings are dropped so that the count of three below belongs to the three bad values
  // alone.
  logs.Clear();
  // Not-a-number compares false with everything, so a plain test for less than zero would let it
  // through; infinity passes that test as well.
  const double bad[] = {-0.01, std::nan(""), std::numeric_limits<double>::infinity()};
  for (double revenue : bad) {
    wrapper->OnAdRevenuePaidEvent("unit", engine::AdInfo{"unit", "INTER", "NetX", "", revenue});
  }
  EXPECT_TRUE(Events().Calls().empty());
  EXPECT_TRUE(Attribution().records.empty());
  const std::vector<std::string> warnings = logs.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "AppLovinMaxSDK: revenue -0.01 of unit is not reported");
  // Zero is the lowest value that is accepted, so the check must refuse below zero and not at
  // zero.
  wrapper->OnAdRevenuePaidEvent("unit", engine::AdInfo{"unit", "INTER", "NetX", "", 0.0});
  EXPECT_EQ(Events().Calls().size(), 1u);  // nothing earned is still an impression
  EXPECT_EQ(Attribution().records.size(), 1u);
}

TEST(AdSettingsTest, FromJsonReadsStringsAndRefusesOthers) {
  AdSettings settings;
  // An unknown key is ignored even though its value is a number; only the known keys must hold
  // strings.
  ASSERT_TRUE(AdSettings::FromJson(
      engine::OrderedJson{{"appIDAndroid", "k"}, {"bannerIDIos", "b"}, {"other", 3}}, &settings));
  EXPECT_EQ(settings.appIDAndroid, "k");
  EXPECT_EQ(settings.bannerIDIos, "b");
  // A key missing from the JSON keeps the default it had before the call.
  EXPECT_EQ(settings.interstitialID, AdSettings{}.interstitialID);
  EXPECT_FALSE(AdSettings::FromJson(engine::OrderedJson{{"interstitialID", 5}}, &settings));
  // The refused input leaves the values from the first read in place.
  EXPECT_EQ(settings.appIDAndroid, "k");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
