// The home tab around the feed: the daily reward and rating offers on activation, the continue
// card (progress text, slide, swipe or tap) and the star counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "game/get_reward_popup.h"
#include "library/gem_group_item.h"
#include "library/last_progress.h"
#include "library/library_fixture.h"
#include "library/library_panel.h"
#include "services/message_bus.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using Component::GemGroupItem;
using Component::LastProgress;
using Panel::Tab::LibraryPanel;
using Tesselon::Framework::Messaging::GameMessage;
using Tesselon::Framework::Messaging::MessageBus;

class HomeTabTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    LibraryPanel::ResetForTests();
    BuildCanvases();
  }
  void TearDown() override {
    LibraryPanel::ResetForTests();
    MessageBus::Clear(GameMessage::CoinsChanged);
    LibrarySceneTest::TearDown();
  }

  // A home page under the main canvas, inactive until the test shows it.
  LibraryPanel* HomePage() {
    GameObject* page = UiObject("LibraryPanel", mainCanvas->GetGameObject()->GetChild(0));
    page->SetActive(false);
    return page->AddComponent<LibraryPanel>();
  }
  std::string CurrentPopup() const {
    auto* current = popups->CurrentOverlay();
    return current != nullptr && current->IsOpened() ? current->Name() : "";
  }

  // A card 600 wide, shown at x 640 from the left edge.
  LastProgress* Card() {
    GameObject* object = UiObject("LastProgress", mainCanvas->GetGameObject()->GetChild(0));
    auto* rect = object->GetRectTransform();
    rect->SetPlacement({0, 0}, {0, 0}, {1, 0}, {640, 40}, {600, 210});
    auto* card = object->AddComponent<LastProgress>();
    card->progressText =
        UiObject("Progress", object)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    card->cover =
        UiObject("Cover", object)->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
    object->SetActive(false);
    return card;
  }
  static void Release(LastProgress& card, engine::Vector2 from, engine::Vector2 to) {
    engine::PointerEventData down;
    down.position = from;
    card.OnPointerDown(down);
    engine::PointerEventData up;
    up.position = to;
    card.OnPointerUp(up);
  }
};

TEST_F(HomeTabTest, TheFirstReturnOffersTheDailyRewardOnceADay) {
  const struct {
    const char* name;
    std::string shownDate;
    bool offered;
  } cases[] = {{"never offered", "", true},
               {"offered yesterday", "19990101", true},
               {"offered today", LibraryPanel::TodayKey(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryPanel::ResetForTests();
    engine::Preferences().SetString(LibraryPanel::DailyRewardShownDateKey, c.shownDate);
    popups->GoBack(false);
    LibraryPanel* page = HomePage();
    page->GetGameObject()->SetActive(true);  // the scene starts on the home tab
    EXPECT_EQ(CurrentPopup(), "");
    page->GetGameObject()->SetActive(false);
    page->GetGameObject()->SetActive(true);  // the player comes back
    EXPECT_EQ(CurrentPopup(), c.offered ? "Popup3" : "");
    EXPECT_EQ(engine::Preferences().GetString(LibraryPanel::DailyRewardShownDateKey, ""),
              c.offered ? LibraryPanel::TodayKey() : c.shownDate);
    if (c.offered) {
      auto* reward = dynamic_cast<Panel::Popup::GetRewardOverlayOpenData*>(
          popups->CurrentOverlay()->OpenData().get());
      ASSERT_NE(reward, nullptr);
      EXPECT_EQ(reward->rewardAmount, 5);
      EXPECT_EQ(reward->rewardType, Panel::Popup::GetRewardOverlayOpenData::RewardType::Daily);
    }
    // Later returns in the same run never offer it, even on another day.
    engine::Preferences().SetString(LibraryPanel::DailyRewardShownDateKey, "19990101");
    popups->GoBack(false);
    page->GetGameObject()->SetActive(false);
    page->GetGameObject()->SetActive(true);
    EXPECT_EQ(CurrentPopup(), "");
    engine::Destroy(page->GetGameObject());
    runner->RunFrames(1);
  }
}

TEST_F(HomeTabTest, TheRatingPopupShowsOnceAfterTheSecondCompletedPuzzle) {
  engine::Preferences().SetInt("Favorat_complete_count", 1);
  LibraryPanel* page = HomePage();
  page->GetGameObject()->SetActive(true);
  EXPECT_EQ(CurrentPopup(), "");
  engine::Preferences().SetInt("Favorat_complete_count", 2);
  page->GetGameObject()->SetActive(false);
  page->GetGameObject()->SetActive(true);
  // The daily offer comes first, the rating popup right after it.
  EXPECT_EQ(CurrentPopup(), "Popup6");
  EXPECT_EQ(engine::Preferences().GetInt("HasShowFavorablePopup", 0), 1);
  popups->GoBack(false);
  popups->GoBack(false);
  page->GetGameObject()->SetActive(false);
  page->GetGameObject()->SetActive(true);
  EXPECT_EQ(CurrentPopup(), "");
}

TEST_F(HomeTabTest, TheCardShowsProgressAtLeastOnePercentRoundedUp) {
  const struct {
    float progress;
    const char* text;
  } cases[] = {{0.0f, "1%"}, {0.004f, "1%"}, {0.5f, "50%"}, {0.992f, "100%"}, {1.0f, "100%"}};
  for (const auto& c : cases)
    EXPECT_EQ(LastProgress::ProgressText(c.progress), c.text) << c.progress;
}

TEST_F(HomeTabTest, TheCardSlidesInWithTheLastUnfinishedPuzzleAndClosesAfterFiveSeconds) {
  LastProgress* card = Card();
  card->TryShow();
  runner->RunFrames(4);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());  // nothing unfinished

  Played("done", 10, 10, false);
  Played("older", 1, 10, false);
  Played("last", 3, 400, false);
  card->TryShow();
  runner->RunFrames(8);  // the cover arrives
  ASSERT_TRUE(card->GetGameObject()->ActiveSelf());
  EXPECT_EQ(card->Data()->PuzzleId, "last");
  EXPECT_EQ(card->progressText.Get()->GetText(), "1%");
  auto* rect = card->GetRectTransform();
  runner->RunFrames(64);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 640.0f);
  runner->RunFrames(64 * 4);
  EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
  runner->RunFrames(64);  // 5 s after the slide began, and 0.6 s out
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -640.0f);
}

TEST_F(HomeTabTest, ASwipeRightClosesTheCardAndAnythingElseOpensTheChooser) {
  Played("last", 3, 400, false);
  const struct {
    const char* name;
    engine::Vector2 delta;
    bool closes;
  } cases[] = {{"swipe right", {41, 10}, true},
               {"too steep", {41, 50}, false},
               {"leftward", {-80, 0}, false},
               {"tap", {0, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuController::SetActive(AppSettings::MainMenuControllerName, true);
    runner->RunFrames(40);
    LastProgress* card = Card();
    card->TryShow();
    runner->RunFrames(8);
    ASSERT_TRUE(card->GetGameObject()->ActiveSelf());
    Release(*card, {100, 100}, engine::Vector2{100, 100} + c.delta);
    if (c.closes) {
      runner->RunFrames(48);
      EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
      EXPECT_NE(MenuController::ActiveMenuController(), gameplay);
    } else {
      EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
      EXPECT_EQ(MenuController::ActiveMenuController(), gameplay);
      auto* open =
          dynamic_cast<Veltrane::TesselonEngine::Gameplay::ChooseDiffcultMenuOverlayOpenData*>(
              gameplay->CurrentOverlay()->OpenData().get());
      ASSERT_NE(open, nullptr);
      EXPECT_EQ(open->PictureID(), "last");
    }
    engine::Destroy(card->GetGameObject());
  }
}

TEST_F(HomeTabTest, TheStarCounterFollowsTheBalance) {
  SaveAppService::AddDiamand(120);
  GameObject* object = UiObject("GemGroupItem", nullptr);
  object->SetActive(false);
  auto* counter = object->AddComponent<GemGroupItem>();
  counter->txtDiamand =
      UiObject("Count", object)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
  object->SetActive(true);
  EXPECT_EQ(counter->txtDiamand.Get()->GetText(), "120");
  SaveAppService::AddDiamand(5);
  MessageBus::Publish(GameMessage::CoinsChanged);
  EXPECT_EQ(counter->txtDiamand.Get()->GetText(), "125");
  // Without a rewarded ad ready a tap does nothing.
  counter->OnClickButton();
  EXPECT_EQ(CurrentPopup(), "");
  engine::Destroy(object);
  runner->RunFrames(1);
  EXPECT_EQ(MessageBus::HandlerCount(GameMessage::CoinsChanged), 0);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
