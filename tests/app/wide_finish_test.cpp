// The end-of-puzzle panel and the picture viewer in a window wider than tall, and after live
// resizes between the two shapes.

#include <algorithm>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "defect_test_support.h"
#include "engine/core/scene.h"
#include "game/game_over_view.h"
#include "game/get_reward_popup.h"
#include "game/puzzle_image_displayer.h"
#include "piece_drag_support.h"
#include "puzzle/board/puzzle_piece.h"

namespace TesselonApp::testing {
namespace {

namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceState;

class WideFinishTest : public GameScreenTest {
 protected:
  engine::Vector2 ScreenSize() const override { return {1280, 720}; }

  void Resize(int width, int height) {
    engine::Screen::SetSize(width, height);
    engine::Input::System().SetScreenSize(width, height);
    Frame(10);
  }
  static engine::Rect ScreenRectOf(const engine::RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  engine::Rect ScreenRectOf(const char* path) const {
    engine::GameObject* found = panel->GetGameObject()->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? ScreenRectOf(found->GetComponent<engine::RectTransform>())
                            : engine::Rect{};
  }
  engine::Rect Picture() const { return ScreenRectOf(Board()->RectTransform()); }
  GameOverView* EndPanel() const {
    return panel->GetGameObject()->FindChild("GameOverView")->GetComponent<GameOverView>();
  }
  Gameplay::PuzzleImageDisplayer* Viewer() const {
    return panel->GetGameObject()
        ->FindChild("DisplayContent/ImageDisplayer")
        ->GetComponent<Gameplay::PuzzleImageDisplayer>();
  }

  // Every tray piece carried to its cell by the mouse, then any left loose on the board.
  void Solve() {
    auto carry = [this](PuzzlePiece* piece) {
      CarryPiece(
          *inject, [this](int frames) { Frame(frames); }, piece,
          ScreenPoint(Board()->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY)));
    };
    for (int guard = 0; guard < 80; ++guard) {
      std::vector<PuzzlePiece*> tray;
      engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
      for (int i = 0; i < row->ChildCount(); ++i) {
        engine::GameObject* child = row->GetChild(i);
        if (child->ActiveInHierarchy())
          if (auto* piece = child->GetComponent<PuzzlePiece>()) tray.push_back(piece);
      }
      if (!tray.empty()) {
        carry(tray.front());
        continue;
      }
      const auto& all = Board()->PuzzlePieces;
      auto loose = std::find_if(all.begin(), all.end(), [](const PuzzlePiece* p) {
        return p->State == PuzzlePieceState::Overlay;
      });
      if (loose == all.end()) break;
      carry(*loose);
    }
    ASSERT_TRUE(panel->IsProgressComplete());
  }
  // Until the panel and the picture's buttons are up and every slide has ended.
  void WaitForTheEnd() {
    for (int i = 0; i < 900 && !panel->completeCoroutine.IsNull(); ++i)
      Frame();
    ASSERT_TRUE(panel->completeCoroutine.IsNull());
    ASSERT_TRUE(EndPanel()->GetGameObject()->ActiveSelf());
    Frame(60);
  }

  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
           a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height;
  }

  // Wide: a sheet along the right edge, over the tool column, holding the recommendations and
  // "more"; the whole picture beside it with its buttons under it.
  void ExpectPanelBesideThePicture(float width, float height) const {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const engine::Rect window{0.0f, 0.0f, width, height};
    const engine::Rect sheet = ScreenRectOf("GameOverView");
    const engine::Rect picture = Picture();
    EXPECT_NEAR(sheet.x + sheet.width, width, 0.5f);
    EXPECT_NEAR(sheet.y + sheet.height, height, 0.5f);
    EXPECT_TRUE(Inside(ScreenRectOf("ToolBar"), ScreenRectOf("GameOverView/Bg")));
    for (const char* part : {"GameOverView/RecommendItem0", "GameOverView/RecommendItem1",
                             "GameOverView/MoreButton", "GameOverView/Bg/Title"}) {
      EXPECT_TRUE(Inside(ScreenRectOf(part), sheet)) << part;
      EXPECT_TRUE(Inside(ScreenRectOf(part), window)) << part;
    }
    EXPECT_TRUE(Inside(picture, window));
    EXPECT_LE(picture.x + picture.width, sheet.x);
    EXPECT_GT(picture.height, 0.3f * height);
    for (const char* button : {"FinishedButtons/SavePicBtn", "FinishedButtons/SharePicBtn"}) {
      const engine::Rect r = ScreenRectOf(button);
      EXPECT_TRUE(Inside(r, window)) << button;
      EXPECT_LE(r.y + r.height, picture.y) << button;
      EXPECT_LE(r.x + r.width, sheet.x) << button;
    }
  }
  // Tall: the sheet along the bottom edge, the picture above it.
  void ExpectPanelUnderThePicture(float width, float height) const {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const engine::Rect sheet = ScreenRectOf("GameOverView");
    const engine::Rect picture = Picture();
    EXPECT_NEAR(sheet.x, 0.0f, 0.5f);
    EXPECT_NEAR(sheet.width, width, 0.5f);
    EXPECT_TRUE(Inside(picture, {0.0f, 0.0f, width, height}));
    EXPECT_GE(picture.y, sheet.y + sheet.height - 0.5f);
  }
  // Over the board area, clear of the bars beside it.
  void ExpectViewerOverTheBoard() const {
    const engine::Rect viewer = ScreenRectOf(Viewer()->GetRectTransform());
    EXPECT_TRUE(Inside(viewer, ScreenRectOf("BoardArea")));
    EXPECT_FALSE(Overlap(viewer, ScreenRectOf("ToolBar")));
    EXPECT_FALSE(Overlap(viewer, ScreenRectOf("TopGroup")));
  }
  // The card of the reward popup the completion opens.
  static engine::GameObject* FindRewardCard() {
    for (engine::GameObject* root : engine::SceneManager::AllRoots()) {
      for (auto* popup : root->GetComponentsInChildren<Popup::GetRewardPopup>()) {
        if (popup->GetGameObject()->ActiveInHierarchy())
          return popup->GetGameObject()->FindChild("Card");
      }
    }
    return nullptr;
  }
  void OpenTheViewer() {
    engine::GameObject* button = panel->GetGameObject()->FindChild("ToolBar/ShowPictureButton");
    ASSERT_NE(button, nullptr);
    const engine::Rect r = ScreenRectOf(button->GetComponent<engine::RectTransform>());
    inject->Press(0, {r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    Frame();
    inject->Release(0);
    Frame(5);
    ASSERT_TRUE(Viewer()->GetGameObject()->ActiveSelf());
  }
};

class TallFinishTest : public WideFinishTest {
 protected:
  engine::Vector2 ScreenSize() const override { return {540, 960}; }
};

TEST_F(WideFinishTest, ThePanelSitsBesideTheFinishedPictureAndFollowsResizes) {
  Open();
  AdPlaceholder::AdPlaceholderView().SetBannerVisible(true);
  Frame(10);
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  ExpectPanelBesideThePicture(1280.0f, 720.0f);

  Resize(1600, 900);
  ExpectPanelBesideThePicture(1600.0f, 900.0f);
  Resize(1000, 900);  // barely wide
  ExpectPanelBesideThePicture(1000.0f, 900.0f);
  Resize(2400, 720);  // low: the sheet's contents and the reward card shrink to the height
  ExpectPanelBesideThePicture(2400.0f, 720.0f);
  engine::GameObject* reward = FindRewardCard();
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(Inside(ScreenRectOf(reward->GetComponent<engine::RectTransform>()),
                     {0.0f, 0.0f, 2400.0f, 720.0f}));
  Resize(540, 960);
  ExpectPanelUnderThePicture(540.0f, 960.0f);
  Resize(1280, 720);
  ExpectPanelBesideThePicture(1280.0f, 720.0f);
}

// The tall screen keeps its bottom sheet where it always was, and a finished picture follows a
// resize to a wide window and back.
TEST_F(TallFinishTest, ThePanelStaysABottomSheetAndFollowsAResizeToWide) {
  Open();
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  const engine::Rect sheet = ScreenRectOf("GameOverView");
  EXPECT_FLOAT_EQ(sheet.y, 0.0f);
  EXPECT_FLOAT_EQ(sheet.height, 350.0f);
  EXPECT_FLOAT_EQ(ScreenRectOf("GameOverView/RecommendItem0").x, 57.5f);
  ExpectPanelUnderThePicture(540.0f, 960.0f);

  Resize(1280, 720);
  ExpectPanelBesideThePicture(1280.0f, 720.0f);
  Resize(540, 960);
  ExpectPanelUnderThePicture(540.0f, 960.0f);
}

// A change of shape while the completion still moves the picture: it ends where the new shape
// puts a finished picture, not where the old one would have.
TEST_F(WideFinishTest, AResizeDuringTheCompletionEndsInTheNewShape) {
  Open();
  ASSERT_NO_FATAL_FAILURE(Solve());
  Frame(100);  // the completion has begun to move the picture
  ASSERT_FALSE(panel->completeCoroutine.IsNull());
  Resize(540, 960);
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  ExpectPanelUnderThePicture(540.0f, 960.0f);
}

// The viewer opens over the board in both shapes, and a resize takes it there again.
TEST_F(WideFinishTest, TheViewerOpensOverTheBoardInEitherShape) {
  Open();
  ASSERT_NO_FATAL_FAILURE(OpenTheViewer());
  ExpectViewerOverTheBoard();

  Resize(540, 960);
  ExpectViewerOverTheBoard();
  // Where a tall screen has always had it: 30 px in from the board area's top right corner.
  const engine::Rect tall = ScreenRectOf(Viewer()->GetRectTransform());
  EXPECT_FLOAT_EQ(tall.x, 345.0f);
  EXPECT_FLOAT_EQ(tall.y, 665.0f);
  EXPECT_FLOAT_EQ(tall.width, 180.0f);

  Resize(1280, 720);
  ExpectViewerOverTheBoard();
  Viewer()->Hide();
  Frame();
  ASSERT_NO_FATAL_FAILURE(OpenTheViewer());
  ExpectViewerOverTheBoard();
}

}  // namespace
}  // namespace TesselonApp::testing
