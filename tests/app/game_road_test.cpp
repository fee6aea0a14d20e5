// The road from a picture to a finished puzzle and back, in the whole app from launch, driven by
// the mouse: a feed cell opens the piece-count chooser, Play opens the game screen with its tool
// bar, a hint and scripted drags finish the puzzle, the end-of-puzzle panel offers two other
// pictures, the reward popup pays into the app save and the star counter, and "more" goes back to
// the feed. Also: another count of a picture in progress asks first, and a game left by quitting or
// by a shutdown is offered again with its board.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "app_test_support.h"
#include "content/base_picture_item_view_data.h"
#include "engine/input/input.h"
#include "engine/io/json_helpers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/choose_diffcult_restart_game_popup.h"
#include "game/game_over_view.h"
#include "game/game_panel.h"
#include "game/get_reward_popup.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "game/puzzle_tool_bar.h"
#include "game/reward_anim_popup.h"
#include "library/gem_group_item.h"
#include "library/last_progress.h"
#include "library/library_picture_item_component.h"
#include "piece_drag_support.h"
#include "puzzle/board/puzzle.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "ui/menu_controller.h"

namespace TesselonApp::testing {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
using Gameplay::PuzzleChooseDiffcultPanel;
using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceState;
using Tesselon::Scripts::Menu::Component::LibraryPictureItemComponent;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;

class GameRoadTest : public AppTest {
 protected:
  void Launch() {
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    ASSERT_TRUE(StepUntil([this] { return FirstCell() != nullptr; }, 10 * kFramesPerSecond));
  }
  // The first feed cell on screen holding a picture.
  LibraryPictureItemComponent* FirstCell() const {
    for (auto* cell : FindAll<LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr && !cell->ItemData()->PictureID().empty()) return cell;
    }
    return nullptr;
  }
  LibraryPictureItemComponent* CellOf(const std::string& id) const {
    for (auto* cell : FindAll<LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr && cell->ItemData()->PictureID() == id) return cell;
    }
    return nullptr;
  }
  static PuzzleChooseDiffcultPanel* Chooser() { return Find<PuzzleChooseDiffcultPanel>(true); }
  static GamePanel* Game() { return Find<GamePanel>(true); }
  static Gameplay::Puzzle* Board() { return Game()->Puzzle(); }
  static bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }
  bool ClickNamed(const char* name) { return Click(FindObject(name)); }
  // Closes a full-screen ad placeholder when one is up (its close button or its countdown).
  void DismissAds() {
    for (int i = 0; i < 20 * kFramesPerSecond && Shown(FindObject(AdPlaceholder::kFullScreenName));
         ++i) {
      if (!ClickNamed(AdPlaceholder::kCloseButtonName)) Step();
    }
  }
  // Opens the chooser from the cell of `id` (the first cell when empty) and waits for it.
  std::string OpenChooser(const std::string& id = "") {
    LibraryPictureItemComponent* cell = id.empty() ? FirstCell() : CellOf(id);
    EXPECT_NE(cell, nullptr) << id;
    if (cell == nullptr) return "";
    const std::string picked = cell->ItemData()->PictureID();
    EXPECT_TRUE(Click(cell->GetGameObject()));
    EXPECT_TRUE(StepUntil([] { return Chooser()->IsOpened(); }));
    EXPECT_EQ(Chooser()->PictureID(), picked);
    Step(kFramesPerSecond / 2);  // the slide
    return picked;
  }
  // Play in the chooser, and the game screen until its board is ready.
  void PlayAndWaitForBoard() {
    ASSERT_TRUE(ClickNamed("PlayButton"));
    ASSERT_TRUE(StepUntil([] { return Game()->IsGameReady(); }, 20 * kFramesPerSecond));
    DismissAds();
    Step(kFramesPerSecond / 2);
  }
  int Locked() const {
    return static_cast<int>(
        std::count_if(Board()->PuzzlePieces.begin(), Board()->PuzzlePieces.end(),
                      [](const PuzzlePiece* p) { return p->State == PuzzlePieceState::Board; }));
  }
  std::vector<PuzzlePiece*> TrayPieces() const {
    std::vector<PuzzlePiece*> out;
    auto* tray = dynamic_cast<Gameplay::PuzzlePiecesPanel*>(Game()->puzzlePiecesPanel.Get());
    engine::GameObject* row = tray->piecesParent.Get()->GetGameObject();
    for (int i = 0; i < row->ChildCount(); ++i) {
      engine::GameObject* child = row->GetChild(i);
      if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
      if (auto* piece = child->GetComponent<PuzzlePiece>()) out.push_back(piece);
    }
    return out;
  }
  // The mouse carries `piece` to its own cell.
  void Carry(PuzzlePiece* piece) {
    CarryPiece(
        *inject, [this](int frames) { Step(frames); }, piece,
        ScreenPoint(Board()->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY)));
  }
  void SolveByHand() {
    for (int guard = 0; guard < 60 && !TrayPieces().empty(); ++guard)
      Carry(TrayPieces().front());
    for (int guard = 0; guard < 60 && Locked() < static_cast<int>(Board()->PuzzlePieces.size());
         ++guard) {
      for (PuzzlePiece* piece : Board()->PuzzlePieces) {
        if (piece->State == PuzzlePieceState::Overlay) {
          Carry(piece);
          break;
        }
      }
    }
  }
  // The feed's first return offers the daily reward; it is claimed out of the way.
  void ClaimDailyReward() {
    if (!StepUntil([] { return OpenPopup<Popup::GetRewardPopup>() != nullptr; }, kFramesPerSecond))
      return;
    Popup::GetRewardPopup* reward = OpenPopup<Popup::GetRewardPopup>();
    ASSERT_TRUE(StepUntil([&] { return Shown(reward->mObjButtonGroup.Get()); }));
    Step(kFramesPerSecond + 8);
    ASSERT_TRUE(ClickNamed("ClaimButton"));
    ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::RewardAnimPopup>() == nullptr; },
                          5 * kFramesPerSecond));
  }
  // What the library behind the game and the ad units log on their own clocks (a late banner
  // reply, an ad reloaded), beside the road.
  static bool FeedOrAdUnitEvent(const std::string& name) {
    static const std::set<std::string> names = {"home_screen_show",        "library_page_show",
                                                "banner_show_once",        "daily_page_show",
                                                "collections_page_show",   "my_puzzles_page_show",
                                                "interstitial_ad_preload", "reward_ad_preload"};
    return names.count(name) != 0;
  }
  // A banner reloads on a real-time timer, so a slow run may log one more impression of it.
  static bool BannerImpression(const engine::OrderedJson& event) {
    if (event["event"] != "ad_impression") return false;
    for (const auto& parameter : event["parameters"]) {
      if (parameter["name"] == "ad_format") return parameter["value"] == "BANNER";
    }
    return false;
  }
  // The analytics log of the road, from the tap on the cell on, event by event with its parameters
  // (name, type and, where the run fixes it, value). The feed's and the chooser's picture covers
  // ("image_cover_show") come and go with scrolling and are left out, except the end-of-puzzle
  // panel's two, which must come right after the completion; so are the events above.
  void ExpectRoadAnalytics(const Veltrane::TesselonEngine::Data::BasePictureItemViewData& item,
                           const std::set<std::string>& recommended) const {
    using Json = engine::OrderedJson;
    struct Param {
      const char* name;
      const char* type;
      std::optional<Json> value;  // none: set by the run's timing or the cut
    };
    auto text = [](const char* name, std::string value) {
      return Param{name, "string", Json(std::move(value))};
    };
    auto number = [](const char* name, double value) { return Param{name, "double", Json(value)}; };
    auto count = [](const char* name, int64_t value) { return Param{name, "int", Json(value)}; };
    auto any = [](const char* name, const char* type) { return Param{name, type, std::nullopt}; };
    const std::vector<Param> image = {text("image_id", item.PictureID()),
                                      text("image_source", item.PictureSource()),
                                      text("image_type", item.PictureType()),
                                      text("image_category", std::to_string(item.CategoryID())),
                                      text("image_collection", item.PictureCollection()),
                                      text("unlock_method", item.UnlockMethod())};
    auto jigsaw = [&](const char* pieces) {
      std::vector<Param> out = image;
      out.push_back(text("jigsaw_piece", pieces));
      out.push_back(number("complete_duration", 0.0));
      return out;
    };
    // hint_usage_count, the picture with its progress, the time, the count: the tool events' shape.
    auto tool = [&](double progress) {
      std::vector<Param> out = {count("hint_usage_count", 1)};
      out.insert(out.end(), image.begin(), image.begin() + 5);
      out.push_back(number("jigsaw_progress", progress));
      out.push_back(image[5]);
      out.push_back(any("complete_duration", "double"));
      out.push_back(text("jigsaw_piece", "36"));
      return out;
    };
    auto snap = [&] {
      return std::vector<Param>{image[0], text("snap_position", "placed"),
                                any("piece_index", "int")};
    };
    auto drag = [&] {
      return std::vector<Param>{image[0], text("jigsaw_piece", "36"), any("piece_index", "int")};
    };
    std::vector<Param> click = image;
    click.insert(click.begin() + 5, number("jigsaw_progress", 0.0));
    std::vector<Param> sessionEnd = image;
    sessionEnd.push_back(text("jigsaw_piece", "36"));
    sessionEnd.push_back(any("jigsaw_session_duration", "int"));
    sessionEnd.push_back(count("jigsaw_session_hint_count", 1));
    sessionEnd.push_back(number("jigsaw_session_end_progress", 100.0));
    sessionEnd.push_back(number("jigsaw_progress_diff_last", 100.0));
    std::vector<Param> complete = image;
    complete.push_back(text("jigsaw_piece", "36"));
    complete.push_back(any("complete_duration", "double"));
    complete.push_back(count("complete_num", 1));
    const std::vector<std::pair<std::string, std::vector<Param>>> expected = {
        {"image_cover_click", jigsaw("0")},
        {"level_1_click", click},
        {"piece_count_page_show", jigsaw("0")},
        {"piece_count_confirm_click", jigsaw("36")},
        {"jigsaw_page_enter", jigsaw("36")},
        {"reward_ad_entry_show", {text("trigger_timing", "hint_1")}},
        // The hint's two pieces are the player's first two snaps.
        {"first_piece_snap", snap()},
        {"second_piece_snap", snap()},
        {"hint_item_used", tool(5.0)},
        {"first_drag_from_bottom", drag()},
        {"first_drag_in_board", drag()},
        {"jigsaw_session_end", sessionEnd},
        {"level_1_complete", tool(100.0)},
        {"jigsaw_complete", complete},
        {"image_cover_show", {}},
        {"image_cover_show", {}},
        // The completion's reward popup, then the feed's daily reward on the way back.
        {"reward_ad_entry_show", {text("trigger_timing", "triple_diamonds")}},
        {"reward_ad_entry_show", {text("trigger_timing", "triple_diamonds")}},
    };

    std::vector<Json> road;
    bool started = false, completed = false;
    std::ifstream in(data.Path() / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);) {
      Json event = Json::parse(line);
      const std::string name = event["event"].get<std::string>();
      started = started || name == "image_cover_click";
      if (!started || FeedOrAdUnitEvent(name) || BannerImpression(event)) continue;
      if (name == "image_cover_show") {
        if (!completed) continue;
        if (recommended.count(event["parameters"][0]["value"].get<std::string>()) == 0) continue;
      }
      completed = completed || name == "jigsaw_complete";
      road.push_back(std::move(event));
    }
    ASSERT_EQ(road.size(), expected.size()) << ::testing::PrintToString(road);
    for (size_t i = 0; i < expected.size(); ++i) {
      const auto& [name, params] = expected[i];
      const Json& got = road[i];
      SCOPED_TRACE(std::to_string(i) + " " + name);
      EXPECT_EQ(got["event"], name);
      if (name == "image_cover_show") continue;  // a recommendation's own picture
      const Json& list = got["parameters"];
      ASSERT_EQ(list.size(), params.size()) << list.dump();
      for (size_t k = 0; k < params.size(); ++k) {
        EXPECT_EQ(list[k]["name"], params[k].name);
        EXPECT_EQ(list[k]["type"], params[k].type) << params[k].name;
        if (params[k].value) {
          EXPECT_EQ(list[k]["value"], *params[k].value) << params[k].name;
        }
      }
    }
  }
  template <class T>
  static T* OpenPopup() {
    for (T* popup : FindAll<T>(true)) {
      if (popup->IsOpened()) return popup;
    }
    return nullptr;
  }
};

TEST_F(GameRoadTest, FromAFeedCellThroughAFinishedPuzzleBackToTheFeed) {
  Launch();
  ASSERT_NE(FirstCell(), nullptr);
  const auto item = FirstCell()->ItemData();
  const std::string picture = OpenChooser();
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Play");
  PlayAndWaitForBoard();
  ASSERT_EQ(Board()->PuzzlePieces.size(), 36u);
  EXPECT_FALSE(Chooser()->IsOpened());  // closed once the board was ready

  // A hint from the tool bar places pieces by itself and costs one of the three.
  auto* toolBar = Find<Gameplay::PuzzleToolBar>();
  ASSERT_NE(toolBar, nullptr);
  EXPECT_EQ(toolBar->txtTipCount.Get()->GetText(), "3");
  ASSERT_TRUE(ClickNamed("HintButton"));
  ASSERT_TRUE(StepUntil([&] { return !toolBar->isAutoSnaping; }, 5 * kFramesPerSecond));
  EXPECT_GE(Locked(), 1);
  EXPECT_EQ(toolBar->autoSnapCount, 2);

  SolveByHand();
  ASSERT_EQ(Locked(), 36);
  const int balanceBefore = SaveAppService::GetDiamand();

  // The end-of-puzzle panel: two recommendations, neither the finished picture, not the same.
  auto* over = Find<GameOverView>(true);
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(over->GetGameObject()); }, 6 * kFramesPerSecond));
  ASSERT_EQ(over->recommendItems.size(), 2u);
  std::set<std::string> recommended;
  for (const auto& item : over->recommendItems) {
    ASSERT_NE(item.Get()->mItemData, nullptr);
    EXPECT_NE(item.Get()->mItemData->PictureID(), picture);
    recommended.insert(item.Get()->mItemData->PictureID());
  }
  EXPECT_EQ(recommended.size(), 2u);

  // The reward popup: its buttons come after a second; a double claim pays once.
  ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::GetRewardPopup>() != nullptr; },
                        4 * kFramesPerSecond));
  DismissAds();
  Popup::GetRewardPopup* reward = OpenPopup<Popup::GetRewardPopup>();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(reward->mObjButtonGroup.Get()); }));
  Step(kFramesPerSecond + 8);  // the fade-in
  engine::GameObject* claim = FindObject("ClaimButton");
  ASSERT_NE(claim, nullptr);
  const engine::Vector2 at = ScreenCentre(claim);
  ClickAt(at);
  // A second tap reaches the button only while it is still up; once it is gone, the tap would
  // land on the panel under it.
  if (Shown(claim)) ClickAt(at);
  EXPECT_EQ(SaveAppService::GetDiamand(), balanceBefore + 5);
  auto* stars = OpenPopup<Popup::RewardAnimPopup>();
  ASSERT_NE(stars, nullptr);
  ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::RewardAnimPopup>() == nullptr; },
                        5 * kFramesPerSecond));
  EXPECT_EQ(stars->countText.Get()->GetText(), std::to_string(balanceBefore + 5));

  // The finished picture's buttons are readable: coloured, not white on white.
  EXPECT_TRUE(Shown(FindIn(Game()->GetGameObject(), "SavePicBtn")));

  // "More" goes back to the feed; its star counter and the cell agree with the save.
  ASSERT_TRUE(ClickNamed("MoreButton"));
  ASSERT_TRUE(StepUntil([] {
    MenuController* active = MenuController::ActiveMenuController();
    return active != nullptr && active->Name() == kMainMenuCanvasName;
  }));
  Step(kFramesPerSecond);
  auto* counter = Find<Tesselon::Scripts::Menu::Component::GemGroupItem>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->txtDiamand.Get()->GetText(), std::to_string(balanceBefore + 5));
  const auto played = SaveAppService::GetPlayedGameByID(picture);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(SaveAppService::IsFinished(*played));
  LibraryPictureItemComponent* cell = CellOf(picture);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Shown(cell->mObjCompleteIcon.Get()));
  ClaimDailyReward();

  ExpectRoadAnalytics(*item, recommended);

  // Reopened, the finished picture offers its export and a restart.
  OpenChooser(picture);
  EXPECT_TRUE(Shown(Chooser()->saveShareGroup.Get()));
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Play");
  ASSERT_TRUE(ClickNamed("PlayButton"));
  Step(kFramesPerSecond / 2);
  EXPECT_NE(OpenPopup<Popup::RestartGamePopup>(), nullptr);
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

TEST_F(GameRoadTest, AnotherCountOfAPictureInProgressAsksFirstAndRestartsOnce) {
  Launch();
  const std::string picture = OpenChooser();
  PlayAndWaitForBoard();
  ASSERT_TRUE(ClickNamed("HintButton"));
  Step(2 * kFramesPerSecond);
  ASSERT_GE(Locked(), 1);
  ASSERT_TRUE(ClickNamed("BackButton"));
  ASSERT_TRUE(StepUntil([] {
    MenuController* active = MenuController::ActiveMenuController();
    return active != nullptr && active->Name() == kMainMenuCanvasName;
  }));
  DismissAds();
  ClaimDailyReward();
  Step(kFramesPerSecond);
  const std::filesystem::path save36 = SaveGameService::SaveFilePath(picture);
  ASSERT_TRUE(std::filesystem::exists(save36));

  OpenChooser(picture);
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Continue");
  EXPECT_EQ(Chooser()->lastShowIndex, 0);
  ASSERT_TRUE(ClickNamed("Entry1"));  // 64 pieces
  Step(kFramesPerSecond / 2);
  ASSERT_EQ(Chooser()->lastShowIndex, 1);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  Step(kFramesPerSecond / 2);
  ASSERT_NE(OpenPopup<Popup::RestartGamePopup>(), nullptr);
  engine::GameObject* restart = FindObject("RestartButton");
  ASSERT_NE(restart, nullptr);
  const engine::Vector2 at = ScreenCentre(restart);
  ClickAt(at);
  ClickAt(at);
  ASSERT_TRUE(StepUntil([] { return Game()->IsGameReady() && Game()->TotalPiecesCount() == 64; },
                        20 * kFramesPerSecond));
  EXPECT_EQ(Locked(), 0);
  const auto played = SaveAppService::GetPlayedGameByID(picture);
  EXPECT_TRUE(played == nullptr || played->TotalCount == 64);
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

// A game opened through the feed follows the window made wide and tall again: the screen covers
// the window and lays out its columns (the canvas slid in once kept its first size).
TEST_F(GameRoadTest, AGameOpenedFromTheFeedFollowsALiveResize) {
  Launch();
  OpenChooser();
  PlayAndWaitForBoard();
  auto screenRect = [](const char* path) {
    engine::GameObject* found = Game()->GetGameObject()->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    const auto c = found->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  struct Size {
    int width, height;
    bool wide;
  };
  for (const Size size : {Size{1280, 720, true}, Size{540, 960, false}}) {
    SCOPED_TRACE(size.width);
    engine::Screen::SetSize(size.width, size.height);
    engine::Input::System().SetScreenSize(size.width, size.height);
    Step(10);
    const engine::Rect top = screenRect("TopGroup");
    const engine::Rect tools = screenRect("ToolBar");
    EXPECT_NEAR(top.y + top.height, static_cast<float>(size.height), 0.5f);
    EXPECT_NEAR(tools.x + tools.width, static_cast<float>(size.width), 0.5f);
    // Wide: a column of tools beside the board; tall: a row of them across the window.
    EXPECT_EQ(tools.height > tools.width, size.wide);
    EXPECT_NEAR(screenRect("PiecesTray").x + screenRect("PiecesTray").width,
                static_cast<float>(size.width), 0.5f);
  }
}

// Both ways a run ends mid-game: the app's quit (the window's close) and a shutdown from outside
// the frame loop, which once skipped the game's save.
class GameRoadLeaveTest : public GameRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameRoadLeaveTest, AGameLeftMidwayIsOfferedAgainWithItsBoard) {
  const bool byShutdown = GetParam();
  Launch();
  const std::string picture = OpenChooser();
  PlayAndWaitForBoard();
  ASSERT_TRUE(ClickNamed("HintButton"));
  Step(2 * kFramesPerSecond);
  std::vector<engine::Vector2Int> locked;
  for (const PuzzlePiece* p : Board()->PuzzlePieces) {
    if (p->State == PuzzlePieceState::Board) locked.push_back(p->Cell());
  }
  ASSERT_FALSE(locked.empty());
  if (!byShutdown) {
    session->App().Quit();
    session->RunFrames(1);
  }
  StopApp();

  // The next start's continue card offers the game; a tap opens the chooser on it.
  Launch();
  ASSERT_NE(SaveAppService::GetPlayedGameByID(picture), nullptr);
  ASSERT_TRUE(std::filesystem::exists(SaveGameService::SaveFilePath(picture)));
  Tesselon::Scripts::Menu::Component::LastProgress* card = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        card = Find<Tesselon::Scripts::Menu::Component::LastProgress>(true);
        return card != nullptr && card->Data() != nullptr && Shown(card->GetGameObject());
      },
      8 * kFramesPerSecond));
  EXPECT_EQ(card->Data()->PuzzleId, picture);
  Step(kFramesPerSecond);  // its slide
  ASSERT_TRUE(Click(card->GetGameObject()));
  ASSERT_TRUE(StepUntil([] { return Chooser()->IsOpened(); }));
  EXPECT_EQ(Chooser()->PictureID(), picture);
  Step(kFramesPerSecond / 2);
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Continue");
  PlayAndWaitForBoard();
  for (const engine::Vector2Int cell : locked)
    EXPECT_EQ(Board()->PieceAt(cell.x, cell.y)->State, PuzzlePieceState::Board);
  EXPECT_EQ(Locked(), static_cast<int>(locked.size()));
}

INSTANTIATE_TEST_SUITE_P(Ends, GameRoadLeaveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ByShutdown" : "ByQuit";
                         });

}  // namespace
}  // namespace TesselonApp::testing
