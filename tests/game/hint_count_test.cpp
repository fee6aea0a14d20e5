// The hint size table and the two-hint offer card.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hint_get_tips_ad_item.h"
#include "game/puzzle_pieces_panel.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

struct CountCase {
  int pieces;
  // The result expected from GetAutoSnapCount for `pieces`.
  int placed;
};

class AutoSnapCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(AutoSnapCountTest, CountsThresholdsAtMostThePieces) {
  EXPECT_EQ(PuzzlePiecesPanel::GetAutoSnapCount(GetParam().pieces), GetParam().placed);
}

// The steps lie at 60, 100, 130, 165 and 200 pieces, and each is tested on both sides: 59 gives 2
// and 60 gives 3. Below 60 the count is 2 but never more than the pieces left, so 1 piece gives 1,
// and 0 or -1 gives 0. From 200 on it stays at 7, as the 400 case shows.
INSTANTIATE_TEST_SUITE_P(Tables, AutoSnapCountTest,
                         ::testing::Values(CountCase{-1, 0}, CountCase{0, 0}, CountCase{1, 1},
                                           CountCase{2, 2}, CountCase{40, 2}, CountCase{59, 2},
                                           CountCase{60, 3}, CountCase{99, 3}, CountCase{100, 4},
                                           CountCase{129, 4}, CountCase{130, 5}, CountCase{150, 5},
                                           CountCase{164, 5}, CountCase{165, 6}, CountCase{199, 6},
                                           CountCase{200, 7}, CountCase{400, 7}));

// Scripted rewarded ads: every call recorded; a show rewards at once when `rewardOnShow`.
class FakeAds : public Hooks::IToolBarAds {
 public:
  // Answers IsRewardedAdReady and also gates the reward: with `ready` false a show is recorded but
  // pays nothing, whatever `rewardOnShow` says.
  bool ready = false;
  bool rewardOnShow = false;
  std::vector<Hooks::TimingType> shows;
  // Kept, not called, so an ad becoming ready has no effect until a test invokes this.
  std::function<void()> readyAction;

  bool IsRewardedAdReady() override { return ready; }
  void ShowRewardedAd(std::string_view eventName, std::function<void()> onRewarded,
                      Hooks::TimingType timing) override {
    // Checking the event name here covers each show in each test without repeating it there.
    EXPECT_EQ(eventName, "OnButtonTipClicked");
    // Recorded before the readiness check, so a refused request still counts as a show.
    shows.push_back(timing);
    // Runs inside the call itself, so `told` is already filled when the button's Invoke returns.
    if (ready && rewardOnShow) onRewarded();
  }
  void SetRewardReadyAction(std::function<void()> action) override {
    readyAction = std::move(action);
  }
};

class OfferCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::RoutineScheduler::Main().Clear();
    runner = std::make_unique<engine::FixedStepRunner>();
    ads = std::make_shared<FakeAds>();
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Card");
    // Inactive while the card is added, so that its image, button and ads are set before its
    // creation code runs.
    go->SetActive(false);
    ring = engine::GameObject::CreateWith<engine::RectTransform>("Ring", go)
               ->AddComponent<engine::Image>();
    button = engine::GameObject::CreateWith<engine::RectTransform>("Button", go)
                 ->AddComponent<engine::Button>();
    card = go->AddComponent<GetTipsAdItem>();
    card->progressBorderImage = ring->HandleOf<engine::Image>();
    card->adButton = button->HandleOf<engine::Button>();
    card->hooks.ads = ads;
    go->SetActive(true);  // created here, as the scene does; hidden until an offer
    go->SetActive(false);
  }
  void TearDown() override {
    runner.reset();
    engine::SceneManager::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::FrameLoop::Reset();
  }
  bool Shown() const { return card->GetGameObject()->ActiveSelf(); }

  engine::ScopedMemoryPreferences prefs;
  std::unique_ptr<engine::FixedStepRunner> runner;
  std::shared_ptr<FakeAds> ads;
  engine::Image* ring = nullptr;
  engine::Button* button = nullptr;
  GetTipsAdItem* card = nullptr;
  std::vector<bool> told;
  // Appends each answer, so comparing `told` with a one-element list also catches a card that
  // answers twice. The callback holds `this` and is valid only while the fixture lives.
  std::function<void(bool)> Record() {
    return [this](bool rewarded) { told.push_back(rewarded); };
  }
};

TEST_F(OfferCardTest, AbsentCallbackIsAnErrorAndTheCardStaysHidden) {
  engine::LogCapture log;
  card->TryShowAd(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetTipsAdItem: Action is null"));
  EXPECT_FALSE(Shown());
}

TEST_F(OfferCardTest, CountsDownFifteenSecondsThenTellsFalseAndHides) {
  card->TryShowAd(Record());
  ASSERT_TRUE(Shown());
  EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f);
  runner->RunSeconds(7.5f);
  // The ring empties over 15 s: 1 - 7.5 / 15 = 0.5. The tolerance is what one frame of 1/64 s
  // takes off the ring, about 0.001, plus a little for float rounding.
  EXPECT_NEAR(ring->FillAmount(), 0.5f, 1.0f / 64.0f / 15.0f + 1e-5f);
  EXPECT_TRUE(told.empty());
  // Two frames more than the remaining 7.5 s, 15.03 s in all, so the end is passed even if a frame
  // at the start does not count.
  runner->RunSeconds(7.5f + 2.0f / 64.0f);
  EXPECT_EQ(told, (std::vector<bool>{false}));
  EXPECT_FALSE(Shown());
  // Shown again: a fresh countdown.
  card->TryShowAd(Record());
  // The timer starts again from 0; if the old value near 15 were kept, the second offer would
  // close almost at once.
  EXPECT_FLOAT_EQ(card->showTimer, 0.0f);
  EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f);
}

TEST_F(OfferCardTest, RewardedAdTellsTrueAndHides) {
  ads->ready = true;
  ads->rewardOnShow = true;
  card->TryShowAd(Record());
  // Goes through the button's own event rather than the handler, so this also proves that the card
  // subscribed to its button.
  button->onClick.Invoke();
  EXPECT_EQ(ads->shows, (std::vector<Hooks::TimingType>{Hooks::TimingType::hint_2}));
  EXPECT_EQ(told, (std::vector<bool>{true}));
  EXPECT_FALSE(Shown());
}

TEST_F(OfferCardTest, NoAdReadyKeepsCounting) {
  card->TryShowAd(Record());
  runner->RunSeconds(1.0f);
  card->OnAdButtonClicked();
  // The click did reach the ads, and only the reward is absent; the card must neither answer nor
  // hide because of that.
  EXPECT_EQ(ads->shows.size(), 1u);
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(Shown());
  // The click did not restart the countdown. The bound of 0.9 after 1 s leaves room for a few
  // frames that may not count.
  EXPECT_GT(card->showTimer, 0.9f);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
