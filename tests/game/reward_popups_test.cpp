// The star popups on a headless popup canvas: reward, tripling, the star animation, free stars.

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
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/get_ad_popup.h"
#include "game/get_reward_game_popups.h"
#include "game/get_reward_hooks.h"
#include "game/get_reward_popup.h"
#include "game/reward_anim_popup.h"
#include "services/message_bus.h"
#include "services/save_app_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_menu_controller.h"
#include "ui/popup_type.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Framework::Messaging::GameMessage;
using Framework::Messaging::MessageBus;
using Framework::Messaging::MessageHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
using RewardType = GetRewardOverlayOpenData::RewardType;

// Fills the indexes that have no real popup, so that a popup's position under "Content" equals its
// PopupType value. OpenOverlay is called with that value as an int, so leaving an index out would
// shift the popups after it.
class PlainPopup : public PopupMenu {};

GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

// Runs the real popups under their real controller and replaces the outside world with recorders:
// ad requests, ad entry events, sounds and CoinsChanged messages land in fields. Time moves when a
// test calls the runner, and an ad reward waits in pendingReward until the test calls it, so a
// test can look at the state before and after the reward.
class RewardPopupsTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    prefs = std::make_unique<engine::ScopedMemoryPreferences>();
    SaveAppService::ResetForTests();
    MessageBus::ClearAll();
    engine::SceneManager::Reset();
    // The frame loop is reset before the two hooks go in, so each test starts with one routine
    // step and one tween step per frame. Without them RunSeconds would pass time while waits and
    // animations stood still.
    engine::FrameLoop::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    MenuController::uiRepositoryLookup = nullptr;
    // Each request is recorded, ready ad or not, but the callback is kept only when adReady is
    // true. With no ad it is dropped and pendingReward stays empty, which is how the tests tell a
    // refused ad from one still being watched.
    RewardPopupHooks::SetShowRewardedAd([this](std::string_view name, RewardPopupHooks::Callback cb,
                                               RewardPopupHooks::TimingType timing) {
      adCalls.push_back(std::string(name) + " " +
                        Veltrane::TesselonEngine::Gameplay::Hooks::TimingTypeName(timing));
      if (adReady) pendingReward = std::move(cb);
    });
    RewardPopupHooks::SetLogAdEntry([this](std::string_view name, RewardPopupHooks::TimingType t) {
      events.push_back(std::string(name) + " " +
                       Veltrane::TesselonEngine::Gameplay::Hooks::TimingTypeName(t));
    });
    RewardPopupHooks::SetPlaySfx([this](std::string_view id, float) { sounds.emplace_back(id); });
    // This handler and the hook lambdas capture the fixture, so TearDown has to clear the bus and
    // the hooks before the fixture goes away.
    coinsHandler = MessageHandler<>([this] { ++coinsChanged; });
    MessageBus::Subscribe(GameMessage::CoinsChanged, coinsHandler);
    Build();
  }
  // The scene goes first, and the raw popup pointers must not be used after that. The loop,
  // routines and tweens are emptied next, so nothing left over from an unfinished animation is
  // stepped in the following test.
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::tween::Tweens::Main().Clear();
    engine::Time::Reset();
    InternalAppSettings::ResetControllerNames();
    RewardPopupHooks::Reset();
    MessageBus::ClearAll();
    SaveAppService::ResetForTests();
    TempDataFolderTest::TearDown();
  }

  // Popups 0..7 in PopupType order; 3, 4 and 5 are the real ones.
  void Build() {
    // The tree is wired completely while this pointer still owns it. Attach then hands it to the
    // scene and one frame runs, so the components have their handles before the first frame
    // reaches them.
    auto root = std::make_unique<GameObject>("Popups", std::make_unique<RectTransform>());
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    controller = root->AddComponent<MenuControllers::PopupMenuController>();
    GameObject* content = UiObject("Content", root.get());
    // The upper bound is inclusive because ToastPopup is itself the last index.
    for (int i = 0; i <= static_cast<int>(PopupType::ToastPopup); ++i) {
      GameObject* o = UiObject("Popup" + std::to_string(i), content);
      o->AddComponent<engine::CanvasGroup>();
      if (i == static_cast<int>(PopupType::GetRewardPopup)) {
        reward = o->AddComponent<GetRewardPopup>();
        GameObject* buttons = UiObject("Buttons", o);
        buttonGroup = buttons->AddComponent<engine::CanvasGroup>();
        reward->mObjButtonGroup = buttons->GetHandle();
        num = UiObject("Num", o)->AddComponent<NumTextComponent>();
        reward->numTextComponent = num->HandleOf<NumTextComponent>();
        dailyTitle = UiObject("Daily", o);
        congratsTitle = UiObject("Congrats", o);
        reward->dailyTitalObj = dailyTitle->GetHandle();
        reward->congratulationTitalObj = congratsTitle->GetHandle();
      } else if (i == static_cast<int>(PopupType::RewardAnimPopup)) {
        anim = o->AddComponent<RewardAnimPopup>();
        GameObject* star = UiObject("Star", o);
        // The star is a template for the flying stars, so it stays inactive and is not seen
        // itself.
        star->SetActive(false);
        anim->rewardItemPrefab = star->GetHandle();
        GameObject* target = UiObject("Target", o);
        target->GetTransform()->SetPosition({3, 4, 0});
        anim->targetRectTrans = target->GetTransform()->HandleOf<engine::Transform>();
        // Both handles name the same target object, so a single position serves for the two.
        anim->gemItem = anim->targetRectTrans;
        countText = UiObject("Count", o)->AddComponent<engine::Text>();
        anim->countText = countText->HandleOf<engine::Text>();
      } else if (i == static_cast<int>(PopupType::GetADPopup)) {
        freeStars = o->AddComponent<GetADPopup>();
      } else {
        o->AddComponent<PlainPopup>();
      }
      // Popups start inactive, so one that a test finds open was opened by that test.
      o->SetActive(false);
    }
    GameObject::Attach(std::move(root));
    runner.RunFrames(1);
  }

  void OpenReward(int amount, RewardType type) {
    controller->OpenOverlay(static_cast<int>(PopupType::GetRewardPopup),
                            std::make_shared<GetRewardOverlayOpenData>(amount, type));
  }
  // Stars() can still hold entries for stars that are gone, so its size is not the number in
  // flight. An entry counts when its handle resolves and the object is not marked destroyed.
  int LiveStars() const {
    int n = 0;
    for (const auto& s : anim->Stars())
      if (s.Get() != nullptr && !s.Get()->IsDestroyed()) ++n;
    return n;
  }
  std::string CountShown() const { return countText->GetText(); }

  std::unique_ptr<engine::ScopedMemoryPreferences> prefs;
  engine::FixedStepRunner runner;
  engine::LogCapture logs;
  MenuController* controller = nullptr;
  GetRewardPopup* reward = nullptr;
  RewardAnimPopup* anim = nullptr;
  GetADPopup* freeStars = nullptr;
  engine::CanvasGroup* buttonGroup = nullptr;
  NumTextComponent* num = nullptr;
  GameObject* dailyTitle = nullptr;
  GameObject* congratsTitle = nullptr;
  engine::Text* countText = nullptr;
  std::vector<std::string> adCalls, events, sounds;
  bool adReady = true;
  RewardPopupHooks::Callback pendingReward;
  MessageHandler<> coinsHandler;
  int coinsChanged = 0;
};

TEST_F(RewardPopupsTest, CompletionRewardShowsAmountTitleAndButtonsAfterOneSecond) {
  SaveAppService::SetDiamand(100);
  Veltrane::TesselonEngine::Gameplay::Hooks::GetRewardGamePopups().OpenCompleteRewardPopup(5);
  EXPECT_TRUE(reward->IsOpened());
  EXPECT_FALSE(dailyTitle->ActiveSelf());
  EXPECT_TRUE(congratsTitle->ActiveSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"reward_ad_entry_show triple_diamonds"}));
  EXPECT_FALSE(buttonGroup->GetGameObject()->ActiveSelf());
  // 0.9 s is just short of the one-second delay, and 0.2 s more makes 1.1 s, just past it. The
  // fade has then run for about 0.1 s, hence an alpha below one half, and one further second is
  // enough to finish it.
  runner.RunSeconds(0.9);
  EXPECT_FALSE(buttonGroup->GetGameObject()->ActiveSelf());
  runner.RunSeconds(0.2);
  EXPECT_TRUE(buttonGroup->GetGameObject()->ActiveSelf());
  EXPECT_LT(buttonGroup->Alpha(), 0.5f);
  runner.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(buttonGroup->Alpha(), 1.0f);
}

TEST_F(RewardPopupsTest, DailyRewardShowsTheDailyTitle) {
  OpenReward(5, RewardType::Daily);
  EXPECT_TRUE(dailyTitle->ActiveSelf());
  EXPECT_FALSE(congratsTitle->ActiveSelf());
}

// Null data must be caught before the ad entry is logged: the popup reports the error and closes,
// and the event list stays empty.
TEST_F(RewardPopupsTest, OpenWithoutRewardDataLogsAndCloses) {
  controller->OpenOverlay(static_cast<int>(PopupType::GetRewardPopup), nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "GetRewardPopup Open openData is null"));
  EXPECT_FALSE(reward->IsOpened());
  EXPECT_TRUE(events.empty());
}

// Claim pays the amount, triple pays three times it (never both); the stars flown follow the
// clamp 5 / count / 10 and the counter ends on the new balance.
TEST_F(RewardPopupsTest, ClaimAndTriplePayOutAndFlyStars) {
  // The star count follows the paid amount, not the amount offered: 5 tripled pays 15 and flies 10
  // stars, while a plain 5 flies 5 and a plain 8 flies 8.
  struct Case {
    int amount;
    bool triple;
    int paid;
    int stars;
  };
  const std::vector<Case> cases = {{5, false, 5, 5},
                                   {5, true, 15, 10},
                                   {8, false, 8, 8},
                                   {75, false, 75, 10},
                                   {75, true, 225, 10}};
  // One fixture serves all the rounds, so balance, message count and sounds are set back each
  // time. The round also has to end with the star popup closed, or the next one would start on top
  // of a running animation.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << (c.triple ? " tripled" : ""));
    SaveAppService::SetDiamand(100);
    coinsChanged = 0;
    sounds.clear();
    OpenReward(c.amount, RewardType::ComplatePuzzle);
    runner.RunSeconds(2.0);
    if (c.triple) {
      reward->OnClickedVideoRewardButton();
      EXPECT_EQ(SaveAppService::GetDiamand(), 100);  // nothing until the ad rewards
      ASSERT_TRUE(pendingReward);
      // The exchange empties the field before the callback runs, so in the next tripled round a
      // filled field proves that a new ad was requested.
      std::exchange(pendingReward, nullptr)();
    } else {
      reward->OnClickedCommonRewardButton();
    }
    reward->OnClickedCommonRewardButton();  // a second click while closing pays nothing
    EXPECT_EQ(SaveAppService::GetDiamand(), 100 + c.paid);
    EXPECT_EQ(coinsChanged, 1);
    EXPECT_FALSE(reward->IsOpened());
    ASSERT_TRUE(anim->IsOpened());
    EXPECT_EQ(anim->numberOfItems, c.stars);
    // The balance is already paid at this point, yet the counter still shows the old 100. The
    // animation catches up with the stored value and does not produce it.
    EXPECT_EQ(CountShown(), "100");
    EXPECT_EQ(sounds, (std::vector<std::string>{"star_get"}));

    // One star every 0.05 s (whole frames of 1/64 s); the fly-in starts 0.4 s after the last,
    // one every 0.1 s, 0.5 s each.
    runner.RunSeconds(0.0625 * c.stars + 0.02);
    EXPECT_EQ(LiveStars(), c.stars);
    // 0.125 s is a generous bound for each 0.1 s step, which rounds up to 7 frames, about 0.109 s.
    // For ten stars the sum is 0.4 + 1.125 + 0.5 + 0.1 = 2.125 s, enough for the last star to land
    // and the count to finish.
    runner.RunSeconds(0.4 + 0.125 * (c.stars - 1) + 0.5 + 0.1);
    EXPECT_EQ(LiveStars(), 0);
    EXPECT_EQ(CountShown(), std::to_string(100 + c.paid));
    runner.RunSeconds(1.5);
    EXPECT_FALSE(anim->IsOpened());
  }
}

TEST_F(RewardPopupsTest, CountUpRunsFromOldToNewBalanceOverNTenths) {
  SaveAppService::SetDiamand(100);
  OpenReward(75, RewardType::ComplatePuzzle);
  reward->OnClickedCommonRewardButton();  // 10 stars: the count-up starts ~0.9 s + 0.5 s in
  runner.RunSeconds(1.3);
  EXPECT_EQ(CountShown(), "100");
  // This reaches 2.0 s, inside a count-up that lasts about one second for ten stars. The exact
  // value depends on frame rounding, so the test asks just for something strictly between 100 and
  // 175.
  runner.RunSeconds(0.7);
  int middle = std::stoi(CountShown());
  EXPECT_GT(middle, 100);
  EXPECT_LT(middle, 175);
  runner.RunSeconds(1.0);
  EXPECT_EQ(CountShown(), "175");
}

// The request is made but its callback is dropped. The popup has to stay open, so that the player
// can still claim the plain amount.
TEST_F(RewardPopupsTest, TripleWithoutAReadyAdDoesNothing) {
  adReady = false;
  SaveAppService::SetDiamand(10);
  OpenReward(5, RewardType::ComplatePuzzle);
  reward->OnClickedVideoRewardButton();
  EXPECT_EQ(adCalls, (std::vector<std::string>{" triple_diamonds"}));
  runner.RunSeconds(1.0);
  EXPECT_TRUE(reward->IsOpened());
  EXPECT_EQ(SaveAppService::GetDiamand(), 10);
  EXPECT_EQ(coinsChanged, 0);
}

TEST_F(RewardPopupsTest, FreeStarsPopupClosesAtOnceAndPaysTenWhenTheAdRewards) {
  SaveAppService::SetDiamand(0);
  controller->OpenOverlay(static_cast<int>(PopupType::GetADPopup),
                          std::make_shared<GetADOpenData>());
  ASSERT_TRUE(freeStars->IsOpened());
  freeStars->OnClickWatchAd();
  EXPECT_EQ(adCalls, (std::vector<std::string>{"OnButtonTipClicked home_free_diamonds"}));
  // The popup is gone a full second before the reward arrives, so the callback has to pay without
  // relying on an open popup.
  runner.RunSeconds(1.0);
  EXPECT_FALSE(freeStars->IsOpened());
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  ASSERT_TRUE(pendingReward);
  pendingReward();
  EXPECT_EQ(SaveAppService::GetDiamand(), 10);
  EXPECT_EQ(coinsChanged, 1);
  EXPECT_FALSE(anim->IsOpened());  // no star animation
}

// Unlike the triple button, which leaves its popup open when there is no ad, this one closes
// whether or not an ad can be shown.
TEST_F(RewardPopupsTest, FreeStarsWithoutAnAdClosesAndPaysNothing) {
  adReady = false;
  SaveAppService::SetDiamand(0);
  controller->OpenOverlay(static_cast<int>(PopupType::GetADPopup),
                          std::make_shared<GetADOpenData>());
  freeStars->OnClickWatchAd();
  runner.RunSeconds(1.0);
  EXPECT_FALSE(freeStars->IsOpened());
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel::Popup
