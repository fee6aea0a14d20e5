// The game screen end to end: the main scene as the app builds it, headless (null device, silent
// audio), opened on a built-in picture by the launcher, and played with scripted touches.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scene/game_launcher.h"
#include "app/scene/game_templates.h"
#include "app_test_support.h"
#include "content/net_settings.h"
#include "defect_test_support.h"
#include "engine/input/input_injector.h"
#include "engine/io/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/game_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "recording_game_hooks.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "tools/content_service/embedded_content_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace TesselonApp::testing {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceState;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;

constexpr int kFinger = 1;

// The error lines of the game screen: the library behind it fetches its pages meanwhile, and
// what its content client logs (record names, cancelled or refused requests) is not this test's.
std::vector<std::string> GameErrors(const engine::LogCapture& logs) {
  std::vector<std::string> out;
  for (const std::string& text : UnexpectedErrors(logs)) {
    const bool network = text.find("Request failed") != std::string::npos ||
                         text.find("Download failed") != std::string::npos ||
                         text.find("Fail LoadTexture") != std::string::npos ||
                         text.find("Task was cancelled") != std::string::npos ||
                         text.find("URL refused") != std::string::npos;
    if (!network) out.push_back(text);
  }
  return out;
}

class GamePlayTest : public GameScreenTest {
 protected:
  void BeforeScene() override {
    // The library behind the game screen asks the content service when the player goes back.
    ASSERT_TRUE(content.Start(data.Path() / kContentCacheFolder));
    ASSERT_TRUE(Tesselon::Scripts::Net::NetSettings::SetContentHost(content.BaseUrl()));
  }
  void SetUp() override {
    GameScreenTest::SetUp();
    if (HasFatalFailure()) return;
    // The screen's own timeline is read from the recording hooks' lines; the tray stays real.
    InstallRecordingHooks(panel->hooks);
  }
  // The engine and the content settings are reset before the service stops.
  void TearDown() override {
    GameScreenTest::TearDown();
    content.Stop();
  }

  double Now() const { return engine::Time::TimeSinceStart(); }

  // The tray's pieces in slot order, active ones only.
  std::vector<PuzzlePiece*> TrayPieces() const {
    std::vector<PuzzlePiece*> out;
    engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
    for (int i = 0; i < row->ChildCount(); ++i) {
      engine::GameObject* child = row->GetChild(i);
      if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
      if (auto* piece = child->GetComponent<PuzzlePiece>()) out.push_back(piece);
    }
    return out;
  }

  // The tray's pieces that show inside its scroll view (only those can be touched).
  std::vector<PuzzlePiece*> VisibleTrayPieces() const {
    std::vector<PuzzlePiece*> out;
    for (PuzzlePiece* piece : TrayPieces()) {
      const float x = piece->WorldPosition().x;
      if (x > 10.0f && x < 530.0f) out.push_back(piece);
    }
    return out;
  }

  // Presses `piece` with one finger (out of the tray: straight up first), steers it until its
  // centre is on `target` and lets it go.
  void Carry(PuzzlePiece* piece, engine::Vector2 target) {
    engine::Vector2 finger = Screen2(piece->WorldPosition());
    const bool fromTray = piece->State == PuzzlePieceState::None;
    inject->Press(kFinger, finger);
    Frame();
    while (fromTray && finger.y < 520.0f) {
      finger.y += 40.0f;
      inject->Move(kFinger, finger);
      Frame();
    }
    // The piece follows smoothly and sits above the finger: steer by what is left.
    for (int i = 0; i < 24; ++i) {
      finger = finger + (target - Screen2(piece->WorldPosition())) * 0.6f;
      inject->Move(kFinger, finger);
      Frame();
    }
    inject->Release(kFinger);
    // The drop is checked on release; a lock's slide goes on while the next piece is carried.
    Frame(8);
  }
  engine::Vector2 CellOf(const PuzzlePiece* piece) const {
    return Screen2(Board()->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY));
  }
  void TapObject(const std::string& name) {
    engine::GameObject* found = FindByName(panel->GetGameObject(), name);
    ASSERT_NE(found, nullptr) << name;
    const engine::Vector2 at = Screen2(found->GetTransform()->Position());
    inject->Press(kFinger, at);
    Frame();
    inject->Release(kFinger);
    Frame();
  }
  static engine::GameObject* FindByName(engine::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (engine::GameObject* found = FindByName(root->GetChild(i), name)) return found;
    }
    return nullptr;
  }
  std::vector<std::string> SoundsSince(size_t first) const {
    std::vector<std::string> out;
    for (size_t i = first; i < device->Plays().size(); ++i)
      out.push_back(device->Plays()[i].clip);
    return out;
  }

  TesselonTools::EmbeddedContentService content;
};

TEST_F(GamePlayTest, SolvingTheWholePuzzleByHandSavesAndRunsTheCompletion) {
  Open();
  ASSERT_EQ(Board()->PuzzlePieces.size(), 36u);
  EXPECT_GE(TrayPieces().size(), 5u);
  const std::filesystem::path savePath = SaveGameService::SaveFilePath(kPicture);
  ASSERT_FALSE(std::filesystem::exists(savePath));

  // Every lock by the player, timed.
  double lastPlacement = 0.0;
  int playerLocks = 0;
  for (PuzzlePiece* piece : Board()->PuzzlePieces) {
    piece->OnSnappedToPuzzleBoard += [this, &lastPlacement, &playerLocks](
                                         PuzzlePiece*, Gameplay::PuzzlePieceEventOrigin origin) {
      if (origin != Gameplay::PuzzlePieceEventOrigin::Player) return;
      lastPlacement = Now();
      ++playerLocks;
    };
  }
  const size_t soundsBefore = device->Plays().size();
  // Every piece from the front of the tray to its cell. An inner piece with no locked neighbour
  // yet stays loose there, and locks with its neighbours later.
  for (int guard = 0; guard < 40 && !TrayPieces().empty(); ++guard) {
    PuzzlePiece* piece = TrayPieces().front();
    Carry(piece, CellOf(piece));
    ASSERT_NE(piece->State, PuzzlePieceState::None) << piece->indexX << "," << piece->indexY;
    if (playerLocks < 36) {
      EXPECT_FALSE(std::filesystem::exists(savePath));
      EXPECT_EQ(panel->PuzzleProgress(), panel->PiecesInSpot() * 100 / 36);
    }
  }
  // Loose pieces left over go to their cells once more, from the board.
  for (int guard = 0; guard < 40 && playerLocks < 36; ++guard) {
    for (PuzzlePiece* piece : Board()->PuzzlePieces) {
      if (piece->State == PuzzlePieceState::Overlay) {
        Carry(piece, CellOf(piece));
        break;
      }
    }
  }
  ASSERT_EQ(playerLocks, 36);
  ASSERT_TRUE(TrayPieces().empty());
  for (PuzzlePiece* piece : Board()->PuzzlePieces)
    ASSERT_EQ(piece->State, PuzzlePieceState::Board);
  // The completion has not begun yet: it waits 0.3 s after the last lock.
  ASSERT_LT(Now() - lastPlacement, 0.3);

  // The completion: record each new log line with its time after the last placement.
  struct Timed {
    double at;
    std::string text;
  };
  std::vector<Timed> timeline;
  size_t seen = logs.Texts().size();
  bool savedAt300 = false;
  while (Now() - lastPlacement < 5.2) {
    Frame();
    const std::vector<std::string> texts = logs.Texts();
    for (; seen < texts.size(); ++seen)
      timeline.push_back({Now() - lastPlacement, texts[seen]});
    if (!savedAt300 && std::filesystem::exists(savePath)) {
      savedAt300 = true;
      EXPECT_GE(Now() - lastPlacement, 0.3 - 1e-6);
      EXPECT_LE(Now() - lastPlacement, 0.3 + 2.0 / 64.0);
    }
  }
  EXPECT_TRUE(savedAt300);

  auto at = [&](const std::string& prefix) -> double {
    for (const Timed& t : timeline)
      if (t.text.rfind(prefix, 0) == 0) return t.at;
    ADD_FAILURE() << "missing: " << prefix;
    return -1.0;
  };
  const std::vector<std::string> order{"Analytics: jigsaw_session_end",
                                       "Saved puzzle progress " + kPicture,
                                       "Analytics: level complete",
                                       "Analytics: jigsaw_complete",
                                       "Ads: HideBanner",
                                       "GameOverView: Show",
                                       "Ads: ShowInterstitialAdmob jigsaw_level_exit",
                                       "GameOverView: SetMaskShow",
                                       "Popups: GetRewardPopup 5 ComplatePuzzle"};
  double previous = 0.0;
  for (const std::string& step : order) {
    const double t = at(step);
    EXPECT_GE(t, previous) << step;
    previous = t;
  }
  const double step = 1.0 / 64.0;
  EXPECT_NEAR(at("Analytics: level complete"), 0.3, 2 * step);
  EXPECT_NEAR(at("GameOverView: Show"), 3.8, 2 * step);
  EXPECT_NEAR(at("Popups: GetRewardPopup 5"), 4.8, 2 * step);

  // Every placement: "aside"; and the praise, at most one per placement, in rule order. The
  // border is finished only with the last pieces, so "great" (20 %, 60 %) comes before "good" is
  // possible and "excellent" (85 %) fires once.
  const std::vector<std::string> sounds = SoundsSince(soundsBefore);
  std::map<std::string, int> counts;
  std::vector<std::string> praise;
  for (const std::string& clip : sounds) {
    ++counts[clip];
    if (clip == "good" || clip == "excellent" || clip == "great") praise.push_back(clip);
  }
  // Locks that come together (a neighbour snapping with the dropped piece) share one "aside": the
  // audio service does not restart a clip within its repeat threshold.
  EXPECT_GE(counts["aside"], 10);
  EXPECT_LE(counts["aside"], 36);
  EXPECT_EQ(counts["complete"], 1);
  EXPECT_LE(praise.size(), 5u);
  EXPECT_EQ(counts["excellent"], 1);
  EXPECT_GE(counts["great"], 1);
  ASSERT_FALSE(praise.empty());
  EXPECT_EQ(praise.front(), "great");
  EXPECT_EQ(sounds.back(), "complete");

  // The per-puzzle save and the played record.
  const engine::ReadResult file = engine::ReadFile(savePath);
  ASSERT_TRUE(file.Ok()) << file.error;
  const nlohmann::json save = nlohmann::json::parse(file.bytes.begin(), file.bytes.end());
  EXPECT_EQ(save.at("lastPuzzleProgress").get<int>(), 100);
  const auto played = SaveAppService::GetPlayedGameByID(kPicture);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(SaveAppService::IsFinished(*played));
  EXPECT_EQ(SaveAppService::GetProgressPercent(*played), 100);

  // The finished layout: bar and tray faded out, the final picture and the frame shown, and the
  // finished picture's buttons up.
  EXPECT_FLOAT_EQ(panel->mObjTopGroup.Get()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Tray()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Board()->imgPuzzleFinal.Get()->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(Board()->imgPuzzleFrame.Get()->GetColor().a, 1.0f);
  EXPECT_TRUE(panel->savePicBtn.Get()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(GameErrors(logs).empty()) << ::testing::PrintToString(GameErrors(logs));
}

TEST_F(GamePlayTest, LeavingByBackAndComingBackRestoresTheLayout) {
  Open();
  // Pieces from the front of the tray to their cells until two horizontal neighbours show in
  // the tray; those two go side by side above the board, away from their cells.
  PuzzlePiece* left = nullptr;
  PuzzlePiece* right = nullptr;
  for (int guard = 0; guard < 30 && left == nullptr; ++guard) {
    const std::vector<PuzzlePiece*> visible = VisibleTrayPieces();
    for (PuzzlePiece* a : visible) {
      for (PuzzlePiece* b : visible) {
        if (left == nullptr && a->indexY == b->indexY && b->indexX == a->indexX + 1) {
          left = a;
          right = b;
        }
      }
    }
    if (left == nullptr) Carry(visible.front(), CellOf(visible.front()));
  }
  ASSERT_NE(left, nullptr);
  const float cell = Board()->PuzzlePieceWorldSize;
  Carry(left, {150.0f, 770.0f});
  Carry(right, {150.0f + cell, 770.0f});
  ASSERT_EQ(left->State, PuzzlePieceState::Overlay);
  ASSERT_NE(left->Cluster, nullptr);
  ASSERT_EQ(left->Cluster, right->Cluster);
  // And at least one piece locked.
  for (int guard = 0; guard < 10 && panel->PiecesInSpot() == 0; ++guard)
    Carry(TrayPieces().front(), CellOf(TrayPieces().front()));
  ASSERT_GT(panel->PiecesInSpot(), 0);
  const engine::Vector2Int leftCell = left->Cell();
  const engine::Vector2Int rightCell = right->Cell();

  // What the board holds now, by cell.
  struct Kept {
    PuzzlePieceState state;
    engine::Vector3 local;
    int cluster;
  };
  std::map<std::pair<int, int>, Kept> before;
  for (PuzzlePiece* p : Board()->PuzzlePieces) {
    before[{p->indexX, p->indexY}] = {p->State, p->GetTransform()->LocalPosition(),
                                      Board()->IndexOfCluster(p->Cluster)};
  }
  const int progress = panel->PuzzleProgress();

  TapObject("BackButton");
  Frame(40);
  namespace Menu = Veltrane::TesselonEngine::Menu;
  using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
  ASSERT_NE(Menu::MenuController::ActiveMenuController(), nullptr);
  EXPECT_EQ(Menu::MenuController::ActiveMenuController()->Name(),
            InternalAppSettings::MainMenuControllerName);
  ASSERT_TRUE(std::filesystem::exists(SaveGameService::SaveFilePath(kPicture)));

  Open();
  EXPECT_EQ(panel->PuzzleProgress(), progress);
  EXPECT_EQ(panel->lastPuzzleProgress, progress);
  for (PuzzlePiece* p : Board()->PuzzlePieces) {
    const Kept& kept = before.at({p->indexX, p->indexY});
    EXPECT_EQ(p->State, kept.state) << p->indexX << "," << p->indexY;
    if (kept.state == PuzzlePieceState::Overlay) {
      EXPECT_NEAR(p->GetTransform()->LocalPosition().x, kept.local.x, 0.01f);
      EXPECT_NEAR(p->GetTransform()->LocalPosition().y, kept.local.y, 0.01f);
    }
    EXPECT_EQ(Board()->IndexOfCluster(p->Cluster), kept.cluster) << p->indexX << "," << p->indexY;
  }
  PuzzlePiece* leftAgain = Board()->PieceAt(leftCell.x, leftCell.y);
  ASSERT_NE(leftAgain->Cluster, nullptr);
  EXPECT_EQ(leftAgain->Cluster, Board()->PieceAt(rightCell.x, rightCell.y)->Cluster);
  // The tray holds exactly the pieces still in state None.
  int inTray = 0;
  for (PuzzlePiece* p : Board()->PuzzlePieces)
    inTray += p->State == PuzzlePieceState::None ? 1 : 0;
  int slots = 0;
  engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
  for (int i = 0; i < row->ChildCount(); ++i)
    slots += row->GetChild(i)->GetComponent<PuzzlePiece>() != nullptr ? 1 : 0;
  EXPECT_EQ(slots, inTray);
  EXPECT_TRUE(GameErrors(logs).empty()) << ::testing::PrintToString(GameErrors(logs));
}

}  // namespace
}  // namespace TesselonApp::testing
