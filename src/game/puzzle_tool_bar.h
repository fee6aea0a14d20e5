#pragma once
// PuzzleToolBar: the game screen's tools. The hint button places a few pieces by itself; the
// player holds "tipCount" hints (3 for a new player), read once at creation and written back at
// every refresh, and earns more only through rewarded ads: one from the hint button at 0, two
// from the offer card that comes up after 20 s without a snap when an ad was ready at the last
// refresh. The clear button sends loose unclustered pieces back to the tray; the border filter
// keeps only border pieces in the tray (and hides the loose inner ones on the board) until it is
// switched off or the border is complete; the viewer and theme buttons toggle their panels.
//
// The tools do nothing until the board holds this game's pieces, and leave alone the pieces a
// finger carries. A hint that moves no piece is not charged; a finished puzzle offers no hints.
// A hint runs from the click until the tray's operation returns; clicks meanwhile are ignored.
// When that operation fails the hint stays marked as running until the tool bar is activated
// again.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_panel.h"
#include "game/hint_get_tips_ad_item.h"
#include "game/puzzle_image_displayer.h"
#include "game/puzzle_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "game/tool_bar_hooks.h"
#include "puzzle/board/puzzle.h"
#include "ui/common_custom_state_button.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleToolBar : public engine::Component {
 public:
  static constexpr const char* kTipCountKey = "tipCount";
  static constexpr int kStartTipCount = 3;
  // #61469C: the count background while an ad stands in for the count.
  static constexpr engine::Color kAdTipColor{0x61 / 255.0f, 0x46 / 255.0f, 0x9C / 255.0f, 1.0f};

  PuzzleToolBar() = default;

  // Editor values.
  engine::Handle<PuzzlePanel> puzzlePanel;
  engine::Handle<Puzzle> puzzle;
  engine::Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  engine::Handle<Tesselon::Scripts::Menu::Panel::View::GamePanel> gamePanel;
  engine::Handle<GetTipsAdItem> adItem;
  engine::Handle<PuzzleImageDisplayer> pictureDisplayer;
  engine::Handle<engine::GameObject> bgChangeView;
  engine::Handle<engine::Image> imgTipBg;
  engine::Handle<engine::Text> txtTipCount;
  engine::Handle<engine::Image> imgTxtTipBg;
  engine::Handle<engine::GameObject> objVideoIcon;
  engine::Handle<engine::GameObject> objTipCount;
  engine::Handle<CustomStateButton> btnClear;
  engine::Handle<CustomStateButton> btnSort;
  engine::Handle<CustomStateButton> btnShowPicture;
  engine::Handle<CustomStateButton> btnChangeBG;
  float totalCDTime = 20.0f;
  Hooks::ToolBarHooks hooks;

  // State.
  float cdTimer = 0.0f;
  bool isSortCornerPieces = false;
  int autoSnapCount = 0;
  int curGetHintCount = 0;
  int curUseHintCount = 0;
  bool isAutoSnaping = false;
  bool IsRewardedAdReady = false;

  // Bound in the scene.
  void OnButtonTipClicked();
  void OnButtonClearClicked();
  void OnButtonSortClicked();
  void OnButtonShowPictureClicked();
  void OnButtonChangeBGClicked();

  // A new game: both per-game counts back to 0.
  void RefrashGameData();
  void RefreshTipCountView(int tipCount);
  engine::Routine AutoSnapToBoard();
  void TryShowDoubleAD();

  // Board events.
  void OnPuzzleSnap();
  void AllCornerOnBoard(bool isAllFill);

  // From 0xAARRGGBB.
  static engine::Color HexToColor(uint32_t argb);

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnFrame() override;

 private:
  void AddHints(int count);
  // The board holds this game's pieces: the tools work only then.
  bool IsBoardReady() const;
  // A board that is ready and not finished: the idle offer counts only then.
  bool IsPlayable() const;
  void StopAndFinishGuide();
  Tesselon::Scripts::Menu::Panel::View::GamePanel* Game() const { return gamePanel.Get(); }
};

}  // namespace Veltrane::TesselonEngine::Gameplay
