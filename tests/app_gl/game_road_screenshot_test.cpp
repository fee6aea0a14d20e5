// The game screen and the end-of-puzzle panel rendered offscreen on the GL device, checked
// through the back buffer the app reads for its screenshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "app/scene/app_session.h"
#include "engine/ui/rect_transform.h"
#include "game/game_over_view.h"
#include "game/game_panel.h"
#include "game/get_reward_popup.h"
#include "game/reward_anim_popup.h"
#include "puzzle/board/puzzle.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Panel::View::GamePanel;

int Saturation(engine::Color32 p) {
  return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
}

// Pixels in the rectangle (x0, y0)-(x1, y1), top-left origin, that pass `test`.
template <class Test>
int Count(const engine::CpuImage& image, int x0, int y0, int x1, int y1, Test test) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (test(image.GetPixel(x, y))) ++n;
    }
  }
  return n;
}

class GameRoadScreenshotTest : public CleanEngineTest {
 protected:
  void TearDown() override {
    if (session != nullptr) session->Shutdown();
    session.reset();
    CleanEngineTest::TearDown();
  }
  // The app in an offscreen window on a built-in picture at 36 pieces; false without GL.
  bool Start() {
    const std::string code = "I20250908114718A482";
    engine::LaunchOptions options = AppSession::ParseArguments(
        {"tesselon", "--offscreen", "--data-dir", data.Path().string(), "--picture", code,
         "--pieces", "36", "--screenshot", (data.Path() / "shot.png").string()});
    session = std::make_unique<AppSession>(std::move(options));
    return session->Start();
  }
  GamePanel* Game() const { return engine::SceneManager::FindObjectOfType<GamePanel>(true); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (session->RunFrames(1) == 0) return false;
    }
    return done();
  }
  const engine::CpuImage& Capture() const { return *session->App().LastCapture(); }
  // Where the game screen's object at `path` lies in the capture: x0, y0, x1, y1, top-left origin.
  std::array<int, 4> ImageRectOf(const char* path) const {
    engine::GameObject* found = Game()->GetGameObject()->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    if (found == nullptr) return {0, 0, 0, 0};
    return ImageRect(found->GetComponent<engine::RectTransform>()->GetWorldCorners());
  }
  std::array<int, 4> ImageRect(const std::array<engine::Vector3, 4>& corners) const {
    const int height = Capture().height;
    return {static_cast<int>(corners[0].x), height - static_cast<int>(corners[2].y),
            static_cast<int>(corners[2].x), height - static_cast<int>(corners[0].y)};
  }

  std::unique_ptr<AppSession> session;
};

TEST_F(GameRoadScreenshotTest, TheToolBarUnderTheBoardAndTheEndOfPuzzlePanel) {
  if (!Start()) GTEST_SKIP() << "no OpenGL ES 3.0 context";
  ASSERT_TRUE(RunUntil([this] { return Game() != nullptr && Game()->IsGameReady(); }, 4000));
  session->RunFrames(60);
  ASSERT_TRUE(session->App().LastCapture().has_value());
  {
    const engine::CpuImage& shot = Capture();
    ASSERT_EQ(shot.width, 540);
    // The tool bar's row of five light discs between the board and the tray, the hint's orange
    // count badge at the first one's corner.
    const char* buttons[] = {"ToolBar/HintButton", "ToolBar/ClearButton", "ToolBar/SortButton",
                             "ToolBar/ShowPictureButton", "ToolBar/ChangeBGButton"};
    for (const char* button : buttons) {
      const auto [x0, y0, x1, y1] = ImageRectOf(button);
      const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
      const int light = Count(shot, cx - 20, cy - 20, cx + 20, cy + 20, [](engine::Color32 p) {
        return p.r + p.g + p.b > 3 * 90 && Saturation(p) < 90;
      });
      EXPECT_GT(light, 200) << button;
    }
    const auto [bx0, by0, bx1, by1] = ImageRectOf("ToolBar/HintButton/TipBadge");
    const int orange = Count(shot, bx0, by0, bx1, by1, [](engine::Color32 p) {
      return p.r > 200 && p.g > 100 && p.g < 190 && p.b < 110;
    });
    EXPECT_GT(orange, 400);
  }

  // Every piece put in its cell as a hint would: the completion runs to the end-of-puzzle panel.
  Veltrane::TesselonEngine::Gameplay::Puzzle* board = Game()->Puzzle();
  for (auto* piece : std::vector(board->PuzzlePieces)) {
    piece->GetGameObject()->SetActive(true);
    piece->GetGameObject()->SetParent(board->GetGameObject(), true);
    piece->State = Veltrane::TesselonEngine::Gameplay::PuzzlePieceState::Overlay;
    piece->GetTransform()->SetPosition(
        board->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY));
    board->CheckPuzzlePiece(*piece);
  }
  auto* over = engine::SceneManager::FindObjectOfType<GameOverView>(true);
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(RunUntil([&] { return over->GetGameObject()->ActiveInHierarchy(); }, 600));
  // The reward popup comes a second later; claimed, its stars fly and it closes.
  namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
  auto* reward = engine::SceneManager::FindObjectOfType<Popup::GetRewardPopup>(true);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->IsOpened(); }, 4000));
  reward->OnClickedCommonRewardButton();
  auto* stars = engine::SceneManager::FindObjectOfType<Popup::RewardAnimPopup>(true);
  ASSERT_NE(stars, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !stars->GetGameObject()->ActiveInHierarchy(); }, 4000));
  session->RunFrames(10);
  const engine::CpuImage& shot = Capture();
  // The finished picture in the upper half is colourful; the save button reads blue with white
  // text, the share button orange: neither is white on white.
  const auto [fx0, fy0, fx1, fy1] = ImageRect(board->RectTransform()->GetWorldCorners());
  EXPECT_GT(Count(shot, fx0, fy0, fx1, fy1, [](engine::Color32 p) { return Saturation(p) > 80; }),
            (fx1 - fx0) * (fy1 - fy0) / 4);
  // The left half of the save button: its colour and its caption.
  const auto [sx0, sy0, sx1, sy1] = ImageRectOf("FinishedButtons/SavePicBtn");
  const int blue = Count(shot, sx0, sy0, (sx0 + sx1) / 2, sy1,
                         [](engine::Color32 p) { return p.b > 150 && p.r < 120; });
  const int white = Count(shot, sx0, sy0, (sx0 + sx1) / 2, sy1,
                          [](engine::Color32 p) { return p.r > 235 && p.g > 235 && p.b > 235; });
  EXPECT_GT(blue, 800);
  EXPECT_GT(white, 30);
  EXPECT_LT(white, blue);
}

}  // namespace
}  // namespace TesselonApp::testing
