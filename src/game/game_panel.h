#pragma once
// GamePanel: the "GamePanel" overlay of the gameplay canvas, where one puzzle is played.
//
// Open cuts the chosen preset of the picture (seed 0, so the same picture and count always give
// the same cut), loads the per-puzzle save when asked and when it was made with that preset, and
// starts the board. When the board is ready the tray is filled, the chooser's callback runs and
// the banner follows 1 s later. Placements are counted (save-file ones too, so a resumed game
// starts at its saved progress); the player's placements play sounds, effects and at most one
// praise each. The game is saved on back, pause and quit, and when a player's placement locks
// the last piece the completion sequence runs:
//
//   0.3 s save, analytics, "complete", banner hidden, final picture shown
//   1.3 s top bar and tray fade out (0.5 s)
//   1.8 s board rises by the top bar's height and shrinks to 0.8, final picture and frame fade in
//   3.8 s end-of-puzzle panel
//   4.8 s interstitial, mask hidden, save and share buttons, reward popup
//
// Saving is refused while the board is building this game, so nothing ever overwrites a real save
// with an empty layout. Leaving the screen or opening the next game stops a running completion,
// and the next game shows the content groups that completion hid.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_hooks.h"
#include "game/game_overlay_open_data.h"
#include "game/game_panel_rules.h"
#include "game/puzzle_panel.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_settings.h"
#include "puzzle/geometry/scriptable_objects.h"
#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
namespace Model = Veltrane::TesselonEngine::Model;

class GamePanel : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  static constexpr const char* kFavoratCompleteCountKey = "Favorat_complete_count";
  static constexpr float kBannerDelay = 1.0f;
  static constexpr float kCompleteDelay = 0.3f;

  GamePanel() = default;

  // Editor values.
  engine::Handle<Gameplay::Puzzle> puzzle;
  // The tray; its object carries the canvas group that completion fades.
  engine::Handle<engine::Component> puzzlePiecesPanel;
  engine::Handle<Gameplay::PuzzlePanel> puzzlePanel;
  // The six difficulty presets in piece-count order.
  std::vector<
      std::shared_ptr<const Veltrane::TesselonEngine::ScriptableObjects::PuzzleSettingsObject>>
      settingsList;
  engine::Handle<engine::RawImage> displayerImage;
  engine::Handle<engine::GameObject> mObjTopGroup;  // canvas group and rectangle transform
  engine::Handle<engine::GameObject> mObjDisplayContent;
  engine::Handle<engine::GameObject> mObjThemeContent;
  // The board's finished-picture buttons.
  engine::Handle<engine::Graphic> savePicBtn;
  engine::Handle<engine::Graphic> sharePicBtn;
  // Tool bar, tray filling, end-of-puzzle panel, popups, ads, analytics, guide, sounds.
  Gameplay::Hooks::GameHooks hooks = Gameplay::Hooks::GameHooks::Missing("GamePanel");

  // State.
  int piecesInSpot = 0;
  engine::Rect worldRect;
  std::shared_ptr<Gameplay::GameOverlayOpenData> mGameMenuOverlayOpenData;
  int lastPuzzleProgress = 0;
  PlayEffectData playEffectData;
  std::function<void()> OnPuzzleComplete;
  Model::PuzzleDataPackage CurrentPuzzle;
  engine::RoutineId completeCoroutine;  // null: no completion running

  // Derived.
  int PiecesInSpot() const { return piecesInSpot; }
  int TotalPiecesCount() const;
  bool IsProgressComplete() const;
  int PuzzleProgress() const;
  Gameplay::Puzzle* Puzzle() const { return puzzle.Get(); }
  // The board holds this game's pieces (built, not building): only then is a save meaningful.
  bool IsGameReady() const;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  void OnBack() override;

  void InitializePuzzle();
  void StartPuzzle(const Model::PuzzleSettingsPackage& puzzlePackage, bool tryLoad);
  void SaveGame(bool isPause);
  void OnBackButtonClick();
  void PuzzleComplete();
  void InitEffectData();

  // Board events.
  void OnPuzzleInitialized(bool reinitialized);
  void OnPuzzlePieceCreated(Gameplay::PuzzlePiece* piece);
  void OnPuzzleClearedValues();
  // Piece events.
  void OnSnappedToCluster(Gameplay::PuzzlePiece* piece, Gameplay::PuzzlePieceEventOrigin origin);
  void OnSnapperToClusterAnimFinish(Gameplay::PuzzlePiece* piece,
                                    Gameplay::PuzzlePieceEventOrigin origin);
  void OnPuzzlePieceRotated(Gameplay::PuzzlePiece* piece, Gameplay::PuzzlePieceEventOrigin origin);
  void OnSnappedToGrid(Gameplay::PuzzlePiece* piece, Gameplay::PuzzlePieceEventOrigin origin);
  void OnSnapperToGridAnimFinish(Gameplay::PuzzlePiece* piece,
                                 Gameplay::PuzzlePieceEventOrigin origin);

  void PlayGoodEffect();
  void PlayExcellentEffect();
  void PlayGreatEffect();
  engine::Vector3 GetTopCenterLocal(float paddingY) const;
  void ShowSaveShareBtn();
  void AddFavoratCompleteCount();
  void FilterPuzzlePieces();

  // Tool bar and theme analytics.
  void LogEventHintRecived(int hintUseCount, int hintGetCount);
  void LogEventHintUse(int hintUseCount);
  void LogEventCleanUse();
  void LogEventEdgeUse();
  void LogEventViewUse();
  void LogEventBackGroundUse(int index);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDeactivated() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

 private:
  engine::Routine ShowBanner();
  engine::Routine CompleteRoutine(int rewardAmount);
  void PlayCompleteSequence(int rewardAmount);
  void FinishCompletion(int rewardAmount);
  // Ends a running completion (routine and sequence) without finishing it.
  void StopCompletion();
  void UndoCompletionLayout();
  void SetSaveShareBtnShown(bool shown);
  void RunPraiseRule();
  PraiseInputs CurrentPraiseInputs() const;
  int ToolBarHintCount() const;
  Gameplay::Hooks::PicturePtr Picture() const;
  engine::CanvasGroup* TopGroupCanvas() const;
  engine::CanvasGroup* TrayCanvas() const;

  engine::RoutineId bannerRoutine_;
  engine::tween::Sequence completeSequence_;
  bool gameReady_ = false;  // OnPuzzleInitialized of the game StartPuzzle began
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
