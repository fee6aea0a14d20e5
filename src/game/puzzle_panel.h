#pragma once
// PuzzlePanel: the board viewport, the rectangle that holds the board inside a scroll view (the
// visible area) and that the pan-and-zoom handler on the same object moves and scales.
//
//  - Sizing: whenever the board's size changes the viewport is sized so that the board plus
//    extraPadding piece sizes fits the visible area at the fitted scale (minZoom), with a strip of
//    four piece sizes for loose pieces beside it when the padded board is relatively wider than
//    the visible area, or spanning the parent's width otherwise; it is recentred on the board's
//    centre point and, with startZoomedOut, shown at the fitted scale.
//  - Pan and zoom: on when a puzzle is ready, off at any drag step of a piece, on again when the
//    last carried piece is released (a piece's release is told while it still holds its finger,
//    so "exactly one piece carried" at a release means the last one is letting go).
//  - A change of the visible area's size (a resized window) fits the board again, zoomed out.
//  - WorldRect follows the viewport's world corners, recomputed at most once a frame when its
//    world position or scale has moved.
//  - Completion disables the pan-and-zoom handler and zooms back out to the fitted scale.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/input/puzzle_panel_interaction.h"
#include "puzzle/input/puzzle_piece_interaction.h"
#include "ui/tween_scale.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePanel : public engine::Component {
 public:
  // Squared world distance below which the viewport counts as not moved.
  static constexpr float kMoveEpsilonSqr = 9.9999994e-11f;
  static constexpr float kResetDuration = 0.5f;       // zoom-out at completion
  static constexpr float kScaleTweenDelay = 0.8f;     // real seconds until the completion pop
  static constexpr float kLoosePieceStripPieces = 4;  // strip beside a relatively wide board

  PuzzlePanel() = default;
  ~PuzzlePanel() override;

  // Editor values.
  float extraPadding = 1.0f;
  bool startZoomedOut = true;
  bool disableWhenDraggingMultiplePieces = true;
  engine::Handle<Puzzle> puzzle;
  engine::Handle<engine::RectTransform> imageDisplayerRectTrans;

  // Taken in OnCreated.
  engine::Handle<engine::RectTransform> parentRect;
  engine::Handle<engine::RectTransform> scrollRectTransform;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<PuzzlePanelInteraction> puzzlePanelInteraction;  // on this object
  engine::Handle<Tween::ScaleTween> scaleTween;
  std::vector<engine::Handle<PuzzlePieceInteraction>> puzzlePieceInteractions;

  float minZoom = 0.0f;
  engine::Vector3 previousPosition;
  float previousScale = 0.0f;
  bool worldRectUpdated = false;

  engine::Rect WorldRect;
  engine::Rect OriginalWorldRect;
  PuzzleEvent<engine::Rect> OnWorldRectUpdated;
  PuzzleEvent<float> OnScaleUpdate;

  float MiniZoom() const { return minZoom; }
  engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }

  // Board events.
  void OnPuzzleSizeUpdated();
  void OnPuzzleInitialized(bool reinitialized);
  void OnPuzzlePieceCreated(PuzzlePiece* piece);
  // Piece drag handler events.
  void OnPieceDrag(engine::PointerEventData& eventData, PuzzlePiece* piece);
  void OnPointerUpFromPiece(engine::PointerEventData& eventData, PuzzlePiece* piece);

  void PuzzleComplete();
  bool IsAllCornerPiecesOnBoard() const;
  void ShowAllNonCornerPiecesOnBoard(bool isShow);
  void ZoomPanel(float zoomValue);
  void ResetPuzzlePanelToStart();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  // With `force` it runs even when it already ran this frame (a size change must refresh it).
  void UpdateWorldRect(bool force = false);
  void KillResetTweens();

  engine::Handle<engine::RectTransform> rectTransform_;
  engine::tween::Sequence scaleTweenDelay_;
  bool fitted_ = false;  // the board has been fitted once
  engine::Vector2 fittedViewSize_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
