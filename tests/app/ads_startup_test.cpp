// The whole app headless: the ad wrapper starts its units only once the consent flow has ended,
// and only when consent allows ad requests; the desktop stand-ins' placeholders and logs follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/core/frame_loop.h"
#include "engine/sdk/ad_mediation_fake.h"
#include "engine/sdk/consent_fake.h"
#include "startup/app_lovin_max_sdk.h"
#include "startup/consent_manager.h"

namespace TesselonApp::testing {
namespace {

using engine::AdCallKind;
using engine::ConsentCallKind;
using engine::ConsentScript;
using Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK;

class AdsStartupTest : public AppTest {
 protected:
  // Frames until the first call of `kind`, or -1.
  int FramesUntil(AdCallKind kind, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (ads.Sdk().CountOf(kind) > 0) return frame;
      Step();
    }
    return -1;
  }

  engine::ScopedFakeAdMediation ads;
  engine::ScopedFakeConsent consent;
};

TEST_F(AdsStartupTest, UnitsAreCreatedOnlyAfterTheConsentFlowAndOnlyWithConsent) {
  struct Case {
    const char* name;
    bool canRequestAds;
  };
  for (const Case& c : {Case{"ads allowed", true}, Case{"ads refused", false}}) {
    SCOPED_TRACE(c.name);
    ads.Sdk().ClearCalls();
    const size_t consentCalls = consent.Sdk().Calls().size();
    consent.Sdk().SetCanRequestAds(c.canRequestAds);
    consent.Sdk().SetConsentStatus(c.canRequestAds ? engine::ConsentStatus::NotRequired
                                                   : engine::ConsentStatus::Required);
    // The consent form stays up for half a second.
    consent.Sdk().Script(ConsentCallKind::LoadAndShowConsentFormIfRequired,
                         ConsentScript::Succeed(kFramesPerSecond / 2));
    ASSERT_TRUE(StartApp());
    engine::FrameLoop::AddHook(engine::FramePhase::Frame, [this] { consent.Sdk().AdvanceFrame(); });

    Step(kFramesPerSecond / 4);
    ASSERT_NE(AppLovinMaxSDK::instance(), nullptr);
    ASSERT_NE(ConsentManager::Instance(), nullptr);
    ASSERT_EQ(consent.Sdk().Calls().size(), consentCalls + 2);  // the update, then the form
    EXPECT_EQ(consent.Sdk().Calls().back().kind, ConsentCallKind::LoadAndShowConsentFormIfRequired);
    EXPECT_TRUE(ads.Sdk().Calls().empty());  // nothing before the flow has ended
    const int init = FramesUntil(AdCallKind::InitializeSdk, kFramesPerSecond);
    ASSERT_GE(init, 0);
    EXPECT_EQ(ConsentManager::Instance()->CanRequestAds(), c.canRequestAds);
    Step(2 * kFramesPerSecond);
    const std::vector<engine::AdCall> calls = ads.Sdk().Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, AdCallKind::SetSdkKey);
    EXPECT_EQ(calls[1].kind, AdCallKind::InitializeSdk);
    EXPECT_EQ(ads.Sdk().CountOf(AdCallKind::CreateBanner), c.canRequestAds ? 1 : 0);
    EXPECT_EQ(ads.Sdk().CountOf(AdCallKind::LoadInterstitial), c.canRequestAds ? 1 : 0);
    EXPECT_EQ(ads.Sdk().CountOf(AdCallKind::LoadRewardedAd), c.canRequestAds ? 1 : 0);
    if (c.canRequestAds) {
      // Banner first, then the interstitial unit, then the rewarded unit.
      std::vector<AdCallKind> order;
      for (const engine::AdCall& call : calls) {
        if (call.kind == AdCallKind::CreateBanner || call.kind == AdCallKind::LoadInterstitial ||
            call.kind == AdCallKind::LoadRewardedAd)
          order.push_back(call.kind);
      }
      EXPECT_EQ(order,
                (std::vector<AdCallKind>{AdCallKind::CreateBanner, AdCallKind::LoadInterstitial,
                                         AdCallKind::LoadRewardedAd}));
      EXPECT_TRUE(AppLovinMaxSDK::instance()->IsRewardedAdReady());
    }
    StopApp();
  }
}

}  // namespace
}  // namespace TesselonApp::testing
