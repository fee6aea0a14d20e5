// The desktop consent stand-in follows its setting; the push stand-in hands out its token.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/memory_preference_store.h"
#include "engine/sdk/consent_desktop.h"
#include "engine/sdk/push.h"

namespace engine {
namespace {

class DesktopConsentTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadDispatcher::Main().Clear(); }
  void TearDown() override { MainThreadDispatcher::Main().Clear(); }
  ScopedMemoryPreferences prefs_;
};

TEST_F(DesktopConsentTest, SettingDecidesStatusAdsAndUsPrivacyAfterTheUpdate) {
  struct Case {
    const char* name;
    ConsentStatus status;
    bool ads;
    const char* usPrivacy;  // null: no entry written
  };
  for (const Case& c : {Case{"not-required", ConsentStatus::NotRequired, true, nullptr},
                        Case{"obtained", ConsentStatus::Obtained, true, nullptr},
                        Case{"denied", ConsentStatus::Required, false, "1YYN"},
                        Case{"unknown", ConsentStatus::Unknown, false, nullptr}}) {
    SCOPED_TRACE(c.name);
    // The rows share one store. Without this the "1YYN" written by the denied row would still be
    // there in the unknown row, which expects no entry.
    prefs_.Store().DeleteAll();
    std::optional<DesktopConsentSettings> settings = DesktopConsentSettings::FromName(c.name);
    ASSERT_TRUE(settings);
    DesktopConsentSdk sdk(*settings);
    int callbacks = 0;
    sdk.RequestConsentInfoUpdate({}, [&](const std::optional<ConsentFormError>& error) {
      EXPECT_FALSE(error);
      ++callbacks;
    });
    sdk.LoadAndShowConsentFormIfRequired([&](const auto&) { ++callbacks; });
    EXPECT_EQ(callbacks, 0);  // like a real form, never inside the call
    // The setting is known from construction, yet the status stays Unknown and ads stay off until
    // the queued update has run.
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(sdk.CanRequestAds());
    // Runs both queued callbacks, taking the count from 0 to 2; the configured status is visible
    // from here on.
    MainThreadDispatcher::Main().Drain();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(sdk.GetConsentStatus(), c.status);
    EXPECT_EQ(sdk.CanRequestAds(), c.ads);
    // Presence is checked apart from the value, so a null usPrivacy means that the key is absent,
    // not that it holds an empty text.
    EXPECT_EQ(prefs_.Store().HasKey("IABUSPrivacy_String"), c.usPrivacy != nullptr);
    if (c.usPrivacy) {
      EXPECT_EQ(prefs_.Store().GetString("IABUSPrivacy_String"), c.usPrivacy);
    }
  }
  // Names are matched with their case: "obtained" is accepted above, "Obtained" gives no settings.
  EXPECT_FALSE(DesktopConsentSettings::FromName("Obtained"));
}

// A form the test answers.
class ScriptedForm : public ConsentFormView {
 public:
  // Only stores the callback, so the consent flow stays open until the test calls answer with true
  // or false.
  void Show(std::function<void(bool)> answered) override {
    ++shown;
    answer = std::move(answered);
  }
  int shown = 0;
  std::function<void(bool)> answer;
};

TEST_F(DesktopConsentTest, FormAsksOnceAndTheAnswerIsKeptForLaterStarts) {
  struct Case {
    bool accepted;
    ConsentStatus status;
    bool ads;
  };
  for (const Case& c :
       {Case{true, ConsentStatus::Obtained, true}, Case{false, ConsentStatus::Required, false}}) {
    SCOPED_TRACE(c.accepted ? "accept" : "decline");
    // Removes the answer kept by the previous row; with it still in the store the form would not
    // be shown again.
    prefs_.Store().DeleteAll();
    auto form = std::make_shared<ScriptedForm>();
    std::unique_ptr<DesktopConsentSdk> sdk = DesktopConsentSdk::Open("", form);
    int callbacks = 0;
    sdk->RequestConsentInfoUpdate({}, [&](const auto&) { ++callbacks; });
    sdk->LoadAndShowConsentFormIfRequired([&](const auto&) { ++callbacks; });
    MainThreadDispatcher::Main().Drain();
    EXPECT_EQ(form->shown, 1);
    // The update callback has run, while the one passed to LoadAndShowConsentFormIfRequired is
    // held back until the form is answered.
    EXPECT_EQ(callbacks, 1);  // the form waits for the player
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(sdk->CanRequestAds());
    ASSERT_TRUE(form->answer);
    // The answer takes effect within this call: the second callback, the new status and the stored
    // entry are checked without another Drain. The exchange empties the member first, so the
    // answer cannot be given twice.
    std::exchange(form->answer, nullptr)(c.accepted);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(sdk->GetConsentStatus(), c.status);
    EXPECT_EQ(sdk->CanRequestAds(), c.ads);
    EXPECT_EQ(prefs_.Store().GetString("DesktopConsent_Answer"),
              c.accepted ? "obtained" : "denied");

    // The next start answers from the kept entry without showing the form.
    auto again = std::make_shared<ScriptedForm>();
    // The store is deliberately not cleared here, as the kept answer is what the new SDK must
    // find. The old SDK is destroyed only after Open has returned its replacement.
    sdk = DesktopConsentSdk::Open("", again);
    sdk->RequestConsentInfoUpdate({}, [](const auto&) {});
    sdk->LoadAndShowConsentFormIfRequired([](const auto&) {});
    MainThreadDispatcher::Main().Drain();
    EXPECT_EQ(again->shown, 0);
    EXPECT_EQ(sdk->GetConsentStatus(), c.status);
  }
}

TEST_F(DesktopConsentTest, SettingWinsOverTheKeptAnswerAndNeedsNoForm) {
  // The kept answer contradicts the setting passed to Open, so the Obtained status below can only
  // come from the setting.
  prefs_.Store().SetString("DesktopConsent_Answer", "denied");
  auto form = std::make_shared<ScriptedForm>();
  std::unique_ptr<DesktopConsentSdk> sdk = DesktopConsentSdk::Open("obtained", form);
  sdk->RequestConsentInfoUpdate({}, [](const auto&) {});
  sdk->LoadAndShowConsentFormIfRequired([](const auto&) {});
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(form->shown, 0);
  EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(sdk->CanRequestAds());
  // No setting, no answer, no form (a headless run): the default, without asking.
  prefs_.Store().DeleteAll();
  sdk = DesktopConsentSdk::Open("", nullptr);
  sdk->RequestConsentInfoUpdate({}, [](const auto&) {});
  MainThreadDispatcher::Main().Drain();
  // The status is settled by the info update alone; the form step is not called in this part.
  EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::NotRequired);
}

// The SDK is destroyed while its callback is still queued. Draining afterwards must neither call
// the handler nor touch the dead object, and the counter outlives both so that a late call would
// show.
TEST_F(DesktopConsentTest, CallbacksOfAReplacedSdkAreDropped) {
  int callbacks = 0;
  {
    DesktopConsentSdk sdk;
    sdk.RequestConsentInfoUpdate({}, [&](const auto&) { ++callbacks; });
  }
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(callbacks, 0);
}

TEST_F(DesktopConsentTest, DesktopPushTokenGoesOnlyToHandlersStillSubscribed) {
  DesktopPushMessagingSdk push;
  std::vector<std::string> kept, dropped;
  push.SubscribeTokenReceived([&](const std::string& token) { kept.push_back(token); });
  AdSubscription gone =
      push.SubscribeTokenReceived([&](const std::string& token) { dropped.push_back(token); });
  // The first removal succeeds and the second returns false, since the id is no longer subscribed.
  // Both happen before the Drain, so the removed handler gets nothing although it was subscribed
  // when delivery was still pending.
  EXPECT_TRUE(push.Unsubscribe(gone));
  EXPECT_FALSE(push.Unsubscribe(gone));
  // Subscribing does not call the handler on the spot; the token arrives with the Drain below.
  EXPECT_TRUE(kept.empty());
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(kept, std::vector<std::string>{"desktop-push-token"});
  EXPECT_TRUE(dropped.empty());
}

}  // namespace
}  // namespace engine
