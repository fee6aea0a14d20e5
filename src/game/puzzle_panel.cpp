/*
 * Keeps the board's viewport fitted to the visible area and switches its pan-and-zoom handler on
 * and off as the game goes on. The board's events drive it: a size change refits the viewport, a
 * created piece is hooked up for drag and release, and a finished initialization enables the
 * handler and collects the pieces' interactions. Each frame it refits after a change of the
 * visible area and otherwise publishes the world rectangle if the viewport has moved. The fitted
 * scale in minZoom is shared by the fit, the zoom-out at completion and the end value of the scale
 * tween.
 */
#include "game/puzzle_panel.h"

#include <array>

#include "engine/core/log.h"
#include "engine/ui/tween_shortcuts.h"

namespace Veltrane::TesselonEngine::Gameplay {

PuzzlePanel::~PuzzlePanel() = default;

// The scroll view is searched for from the parent upwards. The board has to be assigned before
// this runs, as its events are connected only here.
void PuzzlePanel::OnCreated() {
  auto* own = GetRectTransform();
  if (own != nullptr) {
    rectTransform_ = own->HandleOf<engine::RectTransform>();
    if (engine::RectTransform* parent = own->ParentRectTransform())
      parentRect = parent->HandleOf<engine::RectTransform>();
  }
  engine::GameObject* parentObject = GetGameObject()->Parent();
  if (parentObject != nullptr) {
    if (auto* scroll = parentObject->GetComponentInParent<engine::ScrollRect>(true)) {
      scrollRect = scroll->HandleOf<engine::ScrollRect>();
      if (auto* scrollRt = scroll->GetRectTransform())
        scrollRectTransform = scrollRt->HandleOf<engine::RectTransform>();
    }
  }

  if (Puzzle* board = puzzle.Get()) {
    Subscriptions() += board->OnPuzzleSizeUpdated.Connect([this] { OnPuzzleSizeUpdated(); });
    Subscriptions() += board->OnPuzzleInitialized.Connect(
        [this](bool reinitialized) { OnPuzzleInitialized(reinitialized); });
    Subscriptions() += board->OnPuzzlePieceCreated.Connect(
        [this](PuzzlePiece* piece) { OnPuzzlePieceCreated(piece); });
  } else {
    engine::Log::Warning("PuzzlePanel has no board");
  }

  if (auto* handler = GetComponent<PuzzlePanelInteraction>()) {
    puzzlePanelInteraction = handler->HandleOf<PuzzlePanelInteraction>();
    handler->imageDisplayerRectTrans = imageDisplayerRectTrans;
  }

  if (auto* tween = GetComponent<Tween::ScaleTween>())
    scaleTween = tween->HandleOf<Tween::ScaleTween>();
}

// Does nothing until the board, the viewport and the scroll view all exist. A successful fit
// records the view size it was made for, which is what stops OnFrame from fitting again.
void PuzzlePanel::OnPuzzleSizeUpdated() {
  Puzzle* board = puzzle.Get();
  engine::RectTransform* rt = rectTransform_.Get();
  engine::RectTransform* visible = scrollRectTransform.Get();
  if (board == nullptr || rt == nullptr || visible == nullptr || board->RectTransform() == nullptr)
    return;

  const float ps = board->PuzzlePieceRectSize;
  const engine::Rect boardRect = board->RectTransform()->GetRect();
  const float w = boardRect.width + ps * extraPadding;
  const float h = boardRect.height + ps * extraPadding;
  const engine::Rect view = visible->GetRect();
  if (w <= 0.0f || h <= 0.0f || view.width <= 0.0f || view.height <= 0.0f) {
    // Nothing to fit (or nothing to fit into): a scale of 0 or infinity would lose the board.
    engine::Log::Warning("PuzzlePanel cannot fit an empty board or view");
    return;
  }

  engine::Vector2 size;
  // Compares proportions to find the side that limits the fit. With pieces of 100, padding 1 and a
  // 1000 x 1000 view, a 1900 x 900 board pads to 2000 x 1000: minZoom is 0.5 and the size 2000 x
  // 2400, four pieces more than the width. A 900 x 1900 board also gets 0.5, but the height limits
  // it.
  if (w / h > view.width / view.height) {
    minZoom = view.width / w;
    size = {w, w + kLoosePieceStripPieces * ps};
  } else {
    minZoom = view.height / h;
    engine::RectTransform* parent = parentRect.Get();
    float parentWidth = parent != nullptr ? parent->GetRect().width : view.width;
    // Dividing by the zoom makes the width fill the parent once scaled: a parent 1000 wide at 0.5
    // needs 2000.
    size = {parentWidth / minZoom, h};
  }
  fitted_ = true;
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);

  if (Tween::ScaleTween* tween = scaleTween.Get()) tween->to = {minZoom, minZoom, 1.0f};
  if (engine::RectTransform* centre = board->puzzleCenterPoint.Get())
    rt->SetAnchoredPosition(centre->AnchoredPosition());
  if (startZoomedOut) rt->SetLocalScale({minZoom, minZoom, 1.0f});

  fittedViewSize_ = {view.width, view.height};
  // Has to follow the sizing, moving and scaling above, because it reads the resulting corners. It
  // is forced since the rectangle may already have been computed this frame, and OriginalWorldRect
  // would then copy the old one.
  UpdateWorldRect(true);
  OriginalWorldRect = WorldRect;
  if (PuzzlePanelInteraction* handler = puzzlePanelInteraction.Get()) handler->ResetPuzzleSize();
}

void PuzzlePanel::OnFrame() {
  engine::RectTransform* rt = rectTransform_.Get();
  if (rt == nullptr) return;
  // A resized window changes the visible area: fit the board to it again.
  if (engine::RectTransform* visible = scrollRectTransform.Get(); visible != nullptr && fitted_) {
    const engine::Rect view = visible->GetRect();
    // fitted_ keeps this from running before the first successful fit. If a refit is refused
    // because the view is empty, the stored size stays different and the fit is tried again next
    // frame.
    if (view.width != fittedViewSize_.x || view.height != fittedViewSize_.y) OnPuzzleSizeUpdated();
  }
  float scale = rt->LossyScale().x;
  engine::Vector3 position = rt->Position();
  // The stored position changes only when the rectangle is recomputed, so movements too small to
  // count add up until they pass the threshold.
  if (scale == previousScale && (position - previousPosition).SqrMagnitude() < kMoveEpsilonSqr)
    return;
  UpdateWorldRect();
}

void PuzzlePanel::OnLateFrame() {
  // Reopens the once-a-frame gate, so the next frame can recompute the rectangle.
  worldRectUpdated = false;
}

void PuzzlePanel::UpdateWorldRect(bool force) {
  engine::RectTransform* rt = rectTransform_.Get();
  if (rt == nullptr || (worldRectUpdated && !force)) return;
  // Set before the event goes out, so a listener that leads back here without force does not start
  // a second round.
  worldRectUpdated = true;
  previousScale = rt->LossyScale().x;
  previousPosition = rt->Position();
  std::array<engine::Vector3, 4> corners = rt->GetWorldCorners();
  const engine::Vector3& bottomLeft = corners[0];
  const engine::Vector3& topRight = corners[2];
  WorldRect = {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
  OnWorldRectUpdated.Invoke(WorldRect);
}

void PuzzlePanel::OnPuzzleInitialized(bool /*reinitialized*/) {
  if (PuzzlePanelInteraction* handler = puzzlePanelInteraction.Get()) {
    handler->SetEnabled(true);
    handler->SetState(true);
  }
  // The list is rebuilt from the board's present pieces, so a repeated initialization leaves no
  // duplicates or earlier pieces to be counted at a release.
  puzzlePieceInteractions.clear();
  if (Puzzle* board = puzzle.Get()) {
    for (PuzzlePiece* piece : board->PuzzlePieces) {
      auto* interaction =
          piece != nullptr ? piece->GetComponent<PuzzlePieceInteraction>() : nullptr;
      if (interaction != nullptr)
        puzzlePieceInteractions.push_back(interaction->HandleOf<PuzzlePieceInteraction>());
    }
  }
}

// With disableWhenDraggingMultiplePieces off nothing is connected, and carrying pieces then leaves
// pan and zoom as they are.
void PuzzlePanel::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr || !disableWhenDraggingMultiplePieces) return;
  auto* interaction = piece->GetComponent<PuzzlePieceInteraction>();
  if (interaction == nullptr) return;
  Subscriptions() += interaction->OnPieceDrag.Connect(
      [this](engine::PointerEventData& pointer, PuzzlePiece* p) { OnPieceDrag(pointer, p); });
  Subscriptions() += interaction->OnPiecePointerUp.Connect(
      [this](engine::PointerEventData& pointer, PuzzlePiece* p) {
        OnPointerUpFromPiece(pointer, p);
      });
}

void PuzzlePanel::OnPieceDrag(engine::PointerEventData& /*eventData*/, PuzzlePiece* /*piece*/) {
  PuzzlePanelInteraction* handler = puzzlePanelInteraction.Get();
  // Drag events arrive at every step; checking State avoids switching off a handler that is
  // already off.
  if (handler != nullptr && handler->State) handler->SetState(false);
}

void PuzzlePanel::OnPointerUpFromPiece(engine::PointerEventData& /*eventData*/,
                                       PuzzlePiece* /*piece*/) {
  // With two pieces carried, the first release counts 2 and leaves pan and zoom off; the second
  // counts 1 and turns them on. Only pieces gathered by OnPuzzleInitialized are counted.
  int carried = 0;
  for (const engine::Handle<PuzzlePieceInteraction>& h : puzzlePieceInteractions) {
    if (PuzzlePieceInteraction* i = h.Get(); i != nullptr && i->HasActivePointerEvent()) ++carried;
  }
  // The releasing piece still holds its finger: one carried piece means it was the last.
  if (carried == 1) {
    if (PuzzlePanelInteraction* handler = puzzlePanelInteraction.Get()) handler->SetState(true);
  }
}

// The handler goes off before the zoom-out starts, so player input does not compete with the
// tweens. OnPuzzleInitialized is what enables it again.
void PuzzlePanel::PuzzleComplete() {
  if (PuzzlePanelInteraction* handler = puzzlePanelInteraction.Get()) handler->SetEnabled(false);
  ResetPuzzlePanelToStart();
}

void PuzzlePanel::KillResetTweens() {
  if (engine::RectTransform* rt = rectTransform_.Get()) engine::tween::Kill(rt);
  scaleTweenDelay_.Kill();
}

void PuzzlePanel::ResetPuzzlePanelToStart() {
  engine::RectTransform* rt = rectTransform_.Get();
  if (rt == nullptr) return;
  // A reset may come while an earlier one is still running; without this, two sets of tweens would
  // drive the same transform and the scale tween would be played twice.
  KillResetTweens();
  engine::tween::DOAnchorPos(*rt, {0.0f, 0.0f}, kResetDuration);
  engine::tween::DOScale(*rt, engine::Vector3{minZoom, minZoom, 1.0f}, kResetDuration);
  // The delayed call may fire after the panel is gone, so it holds a handle and checks it rather
  // than capturing this.
  engine::Handle<PuzzlePanel> self = HandleOf<PuzzlePanel>();
  scaleTweenDelay_ = engine::tween::DelayedCall(
      kScaleTweenDelay,
      [self] {
        PuzzlePanel* p = self.Get();
        if (p == nullptr) return;
        Tween::ScaleTween* tween = p->scaleTween.Get();
        engine::RectTransform* own = p->rectTransform_.Get();
        if (tween == nullptr || own == nullptr) return;
        // Starts from the scale the viewport has at that moment, so there is no jump. The end
        // value was set by the last fit.
        tween->from = own->LocalScale();
        tween->PlayForward(true);
      },
      true);
}

bool PuzzlePanel::IsAllCornerPiecesOnBoard() const {
  Puzzle* board = puzzle.Get();
  return board != nullptr && board->IsAllCornerFinished;
}

void PuzzlePanel::ShowAllNonCornerPiecesOnBoard(bool isShow) {
  if (Puzzle* board = puzzle.Get()) board->ShowAllNonCornerPiecesOnBoard(isShow);
}

// Changes no scale itself; it only passes the value on to the listeners of OnScaleUpdate.
void PuzzlePanel::ZoomPanel(float zoomValue) {
  OnScaleUpdate.Invoke(zoomValue);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
