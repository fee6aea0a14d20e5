#pragma once
// PuzzlePiecesPanel: the pieces tray, the horizontal strip under the board that holds every piece
// not yet taken onto the board, one row of equal slots inside a horizontal scroll view.
//
//  - Slots: the row's children that carry a PuzzlePiece (active or not), in sibling order, shown
//    at the board's fitted cell size (pieceSize is the scaled side); slot k
//    is centred at x = leftPadding + pieceSize / 2 + k * (pieceSize + pieceGap), y = defY, and n
//    slots need W(n) = 2 * leftPadding + n * pieceSize + (n - 1) * pieceGap. Placeholders (the
//    place a lifted piece left) take no slot.
//  - Gestures: a touch on the tray lifts the piece under it inside its slot (a first downward pull
//    does nothing); once its lower edge passes the tray's top edge the finger is handed to the
//    piece's own drag handler and the piece grows to the board's scale. Every release of a carried
//    piece ends here: over the tray the piece goes back into the row, elsewhere the board's drop
//    check runs (the pieces' own drop check is switched off). One gesture per finger, keyed by
//    its pointer event object; the tray starts none of its own while any is tracked.
//  - A gesture whose finger has gone without its release reaching the tray (the press target was
//    switched off or destroyed) ends at the next frame or touch, and every gesture ends when the
//    app pauses, so the tray never stays locked.
//  - Gaps open and close with 0.25 s animations of the visible slots only; one layout pass at the
//    end places every slot. Slots more than two piece sizes outside the view are switched off, on
//    every change of the scroll position and of the view's place or size.
//  - The tray's and its view's world corners are measured again every frame, so a resized window
//    moves the drop and hand-over edges and widens the visible row with it.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/pieces_tray_hooks.h"
#include "game/puzzle_panel.h"
#include "game/puzzle_pieces_panel_placeholder.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/input/board_input_hooks.h"
#include "puzzle/input/puzzle_piece_interaction.h"
#include "ui/menu_widget.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePiecesPanel : public Menu::MenuWidget, public IPuzzlePiecesPanel {
 public:
  // One tracked gesture.
  struct MovingPieceData {
    engine::Handle<PuzzlePiece> puzzlePiece;
    engine::Handle<PuzzlePieceInteraction> puzzlePieceInteraction;
    std::shared_ptr<engine::PointerEventData> eventData;  // the gesture's key
    bool inPiecePanel = false;                            // still held in its slot
    engine::Handle<PuzzlePiecesPanelPlaceholder> placeholder;
    bool isLockDragDown = true;  // until the finger first comes level with its press point
  };

  static constexpr float animTime = 0.25f;
  // Slots show pieces at the board's fitted cell size (a wide window fits the board small), but
  // never below this share of their own size.
  static constexpr float kMinSlotScale = 0.5f;

  // Editor values.
  engine::Handle<engine::RectTransform> piecesParent;
  engine::Handle<engine::RectTransform> movingPiecesParent;
  engine::Handle<PuzzlePanel> puzzlePanel;
  engine::Handle<engine::EventTrigger> entryTigger;
  engine::Handle<engine::ScrollRect> scorllRect;
  engine::Handle<Puzzle> puzzle;
  float pieceGap = 0.0f;
  float leftPadding = 0.0f;
  float topPadding = 0.0f;
  engine::Handle<engine::Transform> notConerPiecesParent;
  Hooks::PiecesTrayHooks hooks;

  float pieceSize = 0.0f;
  std::vector<std::shared_ptr<MovingPieceData>> movingPieces;
  bool isSortCornerPieces = false;
  std::array<engine::Vector3, 4> parentWorldCorners{};
  std::array<engine::Vector3, 4> viewportCorners{};
  float defY = 0.0f;
  engine::tween::Sequence _scrollTween;
  engine::tween::Sequence listSequence;

  PuzzlePiecesPanel() = default;

  engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }

  void Initialize(const std::vector<PuzzlePiece*>& pieces);
  // True while a gesture is tracked whose finger is still down.
  bool HasMoveingPiece() const override;
  void UpdatePiecesLayout();
  void UpdateShowPieces();
  void CheckToShowHidePieces() {}
  void SmoothClampScroll(float duration);

  // Bound in the scene to the tray's own trigger.
  void EventTrigger_OnPointerDown(engine::PointerEventData& eventData);
  void EventTrigger_OnDrag(engine::PointerEventData& eventData);
  void EventTrigger_OnPointerUp(engine::PointerEventData& eventData);

  // Board, viewport and piece events.
  void OnPuzzlePieceCreated(PuzzlePiece* piece);
  void OnPuzzleClearedValue();
  void OnPuzzlePanelScaleUpdated(float scale);
  void OnPiecePointerDown(engine::PointerEventData& eventData, PuzzlePiece* piece);
  void OnPieceDrag(engine::PointerEventData& eventData, PuzzlePiece* piece);
  void OnPiecePointerUp(engine::PointerEventData& eventData, PuzzlePiece* piece);

  // The tray order: groups of up to 3 border pieces (corners first) and inner pieces up to 5;
  // with the guide's first-play step pending, (0,0) and (1,0) go to positions 1 and 2.
  // --- tool bar operations ---
  // A hint: up to GetAutoSnapCount(pieces not locked) candidates moved into their cells, tray
  // pieces first, one every 0.2 s or more. False when the board refuses hints. Cancelled when the
  // tray stops before it ends.
  engine::Task<bool> AutoSnapToBoard();
  // How many pieces the last AutoSnapToBoard moved to their cells (a hint that moved none is
  // not charged).
  int lastAutoSnapPlaced = 0;
  // A finger carries the piece or a piece of its cluster: the tools leave it alone.
  static bool IsHeldByFinger(const PuzzlePiece* piece);
  // Border pieces, and pieces with a locked piece left, right, below or above, in list order.
  std::vector<PuzzlePiece*> GetCanSnapPieces(const std::vector<PuzzlePiece*>& piecesList) const;
  // How many entries of the hint thresholds are at most piecesCount.
  static int GetAutoSnapCount(int piecesCount);
  // Slides one piece into its cell (0.1 s), then runs the drop check with it there.
  engine::Routine SetPieceToBoard(PuzzlePiece* piece);
  // Loose pieces outside any cluster go back to the end of the tray (0.25 s).
  void ClearNoConnectPieces();
  // The border filter: inner tray pieces are parked under notConerPiecesParent while it is on.
  void SortCornerPieces(bool isSortCornerPieces);
  bool IsBackNotConerPiecesParent(const PuzzlePiece* piece) const;
  void SetIsSortCornerPieces(bool isSort) { isSortCornerPieces = isSort; }

  static std::vector<PuzzlePiece*> SortPiece(const std::vector<PuzzlePiece*>& trayPieces, int rows,
                                             int columns, bool newbeePending);
  float SlotCentreX(int slot) const;
  float ContentWidth(int slots) const;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnAppPaused(bool paused) override;

 private:
  using Record = std::shared_ptr<MovingPieceData>;

  Record FindMovingPieceData(const engine::PointerEventData& eventData) const;
  void CreateMovingPieceData(engine::PointerEventData& eventData, PuzzlePiece* piece);
  PuzzlePiecesPanelPlaceholder* AddPlaceholder(float size);
  void RemoveMovingPieceData(const Record& record);
  void HandToBoard(const Record& record, PuzzlePiece* piece, PuzzlePieceInteraction* interaction,
                   engine::PointerEventData& eventData, engine::Vector3 world);
  void ReturnToSlot(const Record& record, PuzzlePiece* piece, PuzzlePieceInteraction* interaction);
  void OnPieceDrop(engine::PointerEventData& eventData);
  void OnDropInPuzzlePanel(PuzzlePiece* piece);
  void AnimateListReorder(PuzzlePiece* droppedPiece, int targetIndex, int targetActiveIndex,
                          bool isMoveIn);
  // The viewport's left and right edges in the row's local space.
  engine::Vector2 ViewportEdgesInRow() const;
  bool IsInsideTray(engine::Vector3 world) const;
  // Ends gestures whose finger went up or away without the release reaching the tray.
  void EndStaleGestures();
  void EndGesture(const Record& record);
  void RefreshCorners();
  float SlotScale() const;
  engine::Vector3 SlotScaleVector() const;
  // Sets the slots' scale: the slot pitch and every resting tray piece follow it.
  void ApplySlotScale(float scale);
  static bool PointerIsDown(const engine::PointerEventData& eventData);
  void StopAndFinishGuide();
  engine::Routine AutoSnapRoutine(engine::TaskCompletionSource<bool> source);

  engine::Handle<engine::RectTransform> rectTransform_;
  float viewWidth_ = -1.0f;     // the view's width at the last layout
  float pieceRectSize_ = 0.0f;  // a piece's own side, unscaled
  float slotScale_ = 1.0f;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
