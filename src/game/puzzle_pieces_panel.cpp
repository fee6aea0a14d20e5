#include "game/puzzle_pieces_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/tween_shortcuts.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/input/board_camera.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

bool IsGridCorner(const PuzzlePiece* p, int rows, int columns) {
  const bool atColumnEnd = p->indexX == 0 || p->indexX == columns - 1;
  const bool atRowEnd = p->indexY == 0 || p->indexY == rows - 1;
  return atColumnEnd && atRowEnd;
}

}  // namespace

// --- set-up ---

void PuzzlePiecesPanel::OnCreated() {
  Menu::MenuWidget::OnCreated();
  if (auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform()))
    rectTransform_ = rt->HandleOf<engine::RectTransform>();
  movingPieces.clear();
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  if (Puzzle* board = puzzle.Get()) {
    board->OnPuzzlePieceCreated.Add([self](PuzzlePiece* piece) {
      if (PuzzlePiecesPanel* s = self.Get()) s->OnPuzzlePieceCreated(piece);
    });
    board->OnPuzzleClearedValues.Add([self] {
      if (PuzzlePiecesPanel* s = self.Get()) s->OnPuzzleClearedValue();
    });
  }
  if (PuzzlePanel* viewport = puzzlePanel.Get()) {
    viewport->OnScaleUpdate.Add([self](float scale) {
      if (PuzzlePiecesPanel* s = self.Get()) s->OnPuzzlePanelScaleUpdated(scale);
    });
  }
  if (engine::RectTransform* rt = rectTransform_.Get()) parentWorldCorners = rt->GetWorldCorners();
}

void PuzzlePiecesPanel::OnStarted() {
  engine::ScrollRect* scroll = scorllRect.Get();
  if (scroll == nullptr) return;
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  scroll->onValueChanged.AddListener([self](engine::Vector2) {
    if (PuzzlePiecesPanel* s = self.Get()) s->UpdateShowPieces();
  });
  if (engine::RectTransform* viewport = scroll->Viewport())
    viewportCorners = viewport->GetWorldCorners();
}

void PuzzlePiecesPanel::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  auto* interaction = piece->GetComponent<PuzzlePieceInteraction>();
  if (interaction == nullptr) return;
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  interaction->OnPiecePointerDown.Add([self](engine::PointerEventData& e, PuzzlePiece* p) {
    if (PuzzlePiecesPanel* s = self.Get()) s->OnPiecePointerDown(e, p);
  });
  interaction->OnPieceDrag.Add([self](engine::PointerEventData& e, PuzzlePiece* p) {
    if (PuzzlePiecesPanel* s = self.Get()) s->OnPieceDrag(e, p);
  });
  interaction->OnPiecePointerUp.Add([self](engine::PointerEventData& e, PuzzlePiece* p) {
    if (PuzzlePiecesPanel* s = self.Get()) s->OnPiecePointerUp(e, p);
  });
  interaction->triggerDropEvents = false;
}

// --- filling ---

std::vector<PuzzlePiece*> PuzzlePiecesPanel::SortPiece(const std::vector<PuzzlePiece*>& trayPieces,
                                                       int rows, int columns, bool newbeePending) {
  std::vector<PuzzlePiece*> corners, border, inner;
  for (PuzzlePiece* p : trayPieces) {
    if (IsGridCorner(p, rows, columns))
      corners.push_back(p);
    else if (p->isCorner)
      border.push_back(p);
    else
      inner.push_back(p);
  }
  size_t a = 0, b = 0, c = 0;
  auto take = [](std::vector<PuzzlePiece*>& list, size_t& at, std::vector<PuzzlePiece*>& out) {
    if (at >= list.size()) return false;
    out.push_back(list[at++]);
    return true;
  };
  std::vector<PuzzlePiece*> result;
  result.reserve(trayPieces.size());
  while (result.size() < trayPieces.size()) {
    size_t group = 0;
    for (; group < 3; ++group) {
      if (!take(corners, a, result) && !take(border, b, result)) break;
    }
    for (; group < 5; ++group) {
      if (!take(inner, c, result) && !take(corners, a, result) && !take(border, b, result)) break;
    }
  }

  if (newbeePending) {
    PuzzlePiece* first = nullptr;
    PuzzlePiece* second = nullptr;
    for (PuzzlePiece* p : result) {
      if (first == nullptr && p->indexX == 0 && p->indexY == 0) first = p;
      if (second == nullptr && p->indexX == 1 && p->indexY == 0) second = p;
    }
    std::erase(result, first);
    std::erase(result, second);
    auto put = [&result](PuzzlePiece* p, size_t at) {
      if (p == nullptr) return;
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(std::min(at, result.size())), p);
    };
    put(first, 1);
    put(second, 2);
  }
  return result;
}

void PuzzlePiecesPanel::Initialize(const std::vector<PuzzlePiece*>& pieces) {
  if (engine::EventTrigger* trigger = entryTigger.Get()) trigger->SetEnabled(true);
  GetGameObject()->SetActive(false);

  Puzzle* board = puzzle.Get();
  const int rows = board != nullptr && board->PuzzleData ? board->PuzzleData->rows : 0;
  const int columns = board != nullptr && board->PuzzleData ? board->PuzzleData->columns : 0;
  const bool newbeePending = hooks.guide != nullptr &&
                             hooks.guide->CheckNeedNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);

  std::vector<PuzzlePiece*> trayPieces;
  for (PuzzlePiece* p : pieces) {
    if (p != nullptr && p->State == PuzzlePieceState::None) trayPieces.push_back(p);
  }
  trayPieces = SortPiece(trayPieces, rows, columns, newbeePending);

  engine::RectTransform* row = piecesParent.Get();
  if (row != nullptr) {
    for (PuzzlePiece* p : trayPieces) {
      engine::GameObject* go = p->GetGameObject();
      go->SetParent(row->GetGameObject(), false);
      go->SetAsLastSibling();
      p->SetPointerEventsEnabled(false);
    }
  }
  GetGameObject()->SetActive(true);

  // An empty game has no slot size; the row keeps its last one.
  if (!pieces.empty() && pieces.front() != nullptr) {
    if (engine::RectTransform* rt = RectOf(pieces.front()->GetGameObject()))
      pieceRectSize_ = rt->GetRect().width;
  }
  defY = topPadding + pieceRectSize_ / 2.0f;
  ApplySlotScale(SlotScale());

  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  UpdatePiecesLayout();

  if (!newbeePending || row == nullptr || board == nullptr) return;
  PuzzlePiece* demo[2] = {nullptr, nullptr};
  for (PuzzlePiece* p : trayPieces) {
    if (demo[0] == nullptr && p->indexX == 0 && p->indexY == 0) demo[0] = p;
    if (demo[1] == nullptr && p->indexX == 1 && p->indexY == 0) demo[1] = p;
  }
  if (demo[0] == nullptr || demo[1] == nullptr) return;
  Hooks::NewbeeStepData data;
  data.step = Hooks::NewbeeStep::Newbee_FirstPlay;
  for (PuzzlePiece* original : demo) {
    engine::GameObject* copy =
        engine::Instantiate(*original->GetGameObject(), row->GetGameObject());
    if (copy == nullptr) continue;
    if (auto* copyPiece = copy->GetComponent<PuzzlePiece>()) {
      copyPiece->ReConfigureTexture(original->maskRect);
      copyPiece->SetPointerEventsEnabled(false);
    }
    data.stepObjects.push_back(copy->GetHandle());
    data.stepPositions.push_back(
        board->GetPiecesPositionByIndexPos(original->indexX, original->indexY));
  }
  data.stepTrans = GetTransform()->HandleOf<engine::Transform>();
  if (PuzzlePanel* viewport = puzzlePanel.Get())
    data.stepScales = viewport->GetTransform()->LocalScale();
  hooks.guide->StartNewbeeStep(data);
}

// --- geometry, layout and culling ---

float PuzzlePiecesPanel::SlotCentreX(int slot) const {
  return leftPadding + pieceSize / 2.0f + static_cast<float>(slot) * (pieceSize + pieceGap);
}

float PuzzlePiecesPanel::ContentWidth(int slots) const {
  return 2.0f * leftPadding + static_cast<float>(slots) * pieceSize +
         static_cast<float>(slots - 1) * pieceGap;
}

void PuzzlePiecesPanel::UpdatePiecesLayout() {
  engine::RectTransform* row = piecesParent.Get();
  engine::ScrollRect* scroll = scorllRect.Get();
  if (row == nullptr) return;
  const float x0 = row->AnchoredPosition().x;
  const float p0 = scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0f;

  engine::GameObject* rowObject = row->GetGameObject();
  int slots = 0;
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (child->GetComponent<PuzzlePiece>() == nullptr) continue;
    if (engine::RectTransform* rt = RectOf(child))
      rt->SetAnchoredPosition({SlotCentreX(slots), defY});
    ++slots;
  }

  engine::RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  const float viewWidth = viewport != nullptr ? viewport->GetRect().width : 0.0f;
  const float width = ContentWidth(slots);
  const float minimum = viewWidth + leftPadding;
  if (width < minimum) {
    // With few pieces left the row keeps at least the view's width once it was wider.
    if (row->GetRect().width > minimum)
      row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, minimum);
    return;
  }
  row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  if (scroll == nullptr) return;
  if (p0 > 1.0f) {
    if (scroll->HorizontalNormalizedPosition() > 1.0f)
      scroll->SetHorizontalNormalizedPosition(1.0f);
  } else if (p0 < 1.0f && scroll->HorizontalNormalizedPosition() > 1.0f) {
    // The row shrank while the view showed its end: stay at the end.
    row->SetAnchoredPosition({x0 + pieceSize + pieceGap, row->AnchoredPosition().y});
  }
}

engine::Vector2 PuzzlePiecesPanel::ViewportEdgesInRow() const {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return engine::Vector2::Zero();
  return {row->InverseTransformPoint(viewportCorners[0]).x,
          row->InverseTransformPoint(viewportCorners[2]).x};
}

void PuzzlePiecesPanel::UpdateShowPieces() {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  const engine::Vector2 edges = ViewportEdgesInRow();
  const float margin = 2.0f * pieceSize;
  engine::GameObject* rowObject = row->GetGameObject();
  int slot = 0;
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (child->GetComponent<PuzzlePiece>() == nullptr) continue;
    const float x = SlotCentreX(slot++);
    const bool show = edges.x - margin < x && x < edges.y + margin;
    if (child->ActiveSelf() != show) child->SetActive(show);
  }
}

void PuzzlePiecesPanel::SmoothClampScroll(float duration) {
  if (_scrollTween.IsActive()) _scrollTween.Kill(true);
  engine::ScrollRect* scroll = scorllRect.Get();
  engine::RectTransform* row = piecesParent.Get();
  if (scroll == nullptr || row == nullptr || scroll->Viewport() == nullptr) return;
  const float width = row->GetRect().width;
  const float view = scroll->Viewport()->GetRect().width;
  const float p = scroll->HorizontalNormalizedPosition();
  const float t = engine::mathf::Clamp01(p);
  if (width < view || (p >= 0.0f && p <= 1.0f)) return;

  const bool inertia = scroll->inertia;
  scroll->StopMovement();
  scroll->SetVelocity(engine::Vector2::Zero());
  scroll->inertia = false;
  const engine::Handle<engine::ScrollRect> scrollHandle = scroll->HandleOf<engine::ScrollRect>();
  engine::tween::Tween move = engine::tween::To<float>(
                                  [scrollHandle] {
                                    engine::ScrollRect* s = scrollHandle.Get();
                                    return s != nullptr ? s->HorizontalNormalizedPosition() : 0.0f;
                                  },
                                  [scrollHandle](float v) {
                                    if (engine::ScrollRect* s = scrollHandle.Get())
                                      s->SetHorizontalNormalizedPosition(v);
                                  },
                                  t, duration)
                                  .SetEase(engine::tween::Ease::OutQuad);
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  _scrollTween = engine::tween::NewSequence();
  _scrollTween.Append(move).OnComplete([self, scrollHandle, inertia] {
    if (engine::ScrollRect* s = scrollHandle.Get()) {
      s->SetVelocity(engine::Vector2::Zero());
      s->inertia = inertia;
    }
    if (PuzzlePiecesPanel* panel = self.Get()) panel->_scrollTween = {};
  });
}

// --- gestures ---

bool PuzzlePiecesPanel::PointerIsDown(const engine::PointerEventData& eventData) {
  // A release (or cancel) clears both; a destroyed target leaves dead handles.
  return eventData.pointerPress.IsAlive() || eventData.pointerDrag.IsAlive();
}

bool PuzzlePiecesPanel::HasMoveingPiece() const {
  for (const Record& r : movingPieces) {
    if (r->eventData != nullptr && PointerIsDown(*r->eventData)) return true;
  }
  return false;
}

PuzzlePiecesPanel::Record PuzzlePiecesPanel::FindMovingPieceData(
    const engine::PointerEventData& eventData) const {
  for (const Record& r : movingPieces) {
    if (r->eventData.get() == &eventData) return r;
  }
  return nullptr;
}

void PuzzlePiecesPanel::StopAndFinishGuide() {
  if (hooks.guide == nullptr) return;
  hooks.guide->StopNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
  hooks.guide->FinishNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
}

void PuzzlePiecesPanel::EventTrigger_OnPointerDown(engine::PointerEventData& eventData) {
  StopAndFinishGuide();
  EndStaleGestures();
  if (!movingPieces.empty()) return;
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  engine::GameObject* rowObject = row->GetGameObject();
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (!child->ActiveInHierarchy()) continue;
    PuzzlePiece* piece = child->GetComponent<PuzzlePiece>();
    if (piece == nullptr) continue;
    const bool tracked =
        std::any_of(movingPieces.begin(), movingPieces.end(),
                    [piece](const Record& r) { return r->puzzlePiece.Get() == piece; });
    if (tracked) continue;
    engine::RectTransform* area = nullptr;
    if (engine::Graphic* graphic = piece->touchArea.Get()) area = RectOf(graphic->GetGameObject());
    if (area == nullptr) area = RectOf(child);
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(area, eventData.position))
      continue;
    CreateMovingPieceData(eventData, piece);
    return;
  }
}

void PuzzlePiecesPanel::OnPiecePointerDown(engine::PointerEventData& eventData,
                                           PuzzlePiece* piece) {
  if (piece == nullptr || piece->Cluster != nullptr) return;
  if (auto* interaction = piece->GetComponent<PuzzlePieceInteraction>()) {
    interaction->lockPosOffset = !engine::RectTransformUtility::RectangleContainsScreenPoint(
        rectTransform_.Get(), eventData.position);
  }
  CreateMovingPieceData(eventData, piece);
}

void PuzzlePiecesPanel::CreateMovingPieceData(engine::PointerEventData& eventData,
                                              PuzzlePiece* piece) {
  for (const Record& r : movingPieces) {
    if (r->puzzlePiece.Get() == piece) return;
  }
  auto* interaction = piece->GetComponent<PuzzlePieceInteraction>();
  auto record = std::make_shared<MovingPieceData>();
  record->puzzlePiece = piece->HandleOf<PuzzlePiece>();
  record->eventData = eventData.shared_from_this();
  if (interaction != nullptr)
    record->puzzlePieceInteraction = interaction->HandleOf<PuzzlePieceInteraction>();
  record->inPiecePanel = piece->State == PuzzlePieceState::None;
  record->isLockDragDown = true;
  if (PuzzlePiecesPanelPlaceholder* placeholder = AddPlaceholder(pieceSize)) {
    placeholder->GetGameObject()->SetActive(false);
    placeholder->GetGameObject()->SetSiblingIndex(piece->GetGameObject()->GetSiblingIndex());
    record->placeholder = placeholder->HandleOf<PuzzlePiecesPanelPlaceholder>();
  }
  movingPieces.push_back(record);
  if (interaction != nullptr) interaction->SetPosOffest(eventData.position);

  if (hooks.analytics == nullptr) return;
  Puzzle* board = puzzle.Get();
  const int columns = board != nullptr && board->PuzzleData ? board->PuzzleData->columns : 0;
  const std::string puzzleId =
      board != nullptr && board->PuzzleData ? board->PuzzleData->puzzleId : std::string();
  const int count = board != nullptr ? board->GetPiecesCount() : 0;
  const int index = piece->indexY + columns * piece->indexX;
  if (piece->State == PuzzlePieceState::Overlay)
    hooks.analytics->LogEventPieceDragFromBoard(puzzleId, count, index);
  else if (piece->State == PuzzlePieceState::None)
    hooks.analytics->LogEventPieceDragFromBottom(puzzleId, count, index);
}

PuzzlePiecesPanelPlaceholder* PuzzlePiecesPanel::AddPlaceholder(float size) {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return nullptr;
  engine::GameObject* go =
      engine::GameObject::CreateWith<engine::RectTransform>("placeholder", row->GetGameObject());
  go->GetTransform()->SetLocalScale(engine::Vector3::One());
  auto* placeholder = go->AddComponent<PuzzlePiecesPanelPlaceholder>();
  placeholder->SetSize(size);
  return placeholder;
}

void PuzzlePiecesPanel::RemoveMovingPieceData(const Record& record) {
  if (record == nullptr) return;
  if (PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get())
    engine::Destroy(placeholder->GetGameObject());
  std::erase(movingPieces, record);
}

void PuzzlePiecesPanel::EventTrigger_OnDrag(engine::PointerEventData& eventData) {
  if (movingPieces.empty()) return;
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  if (piece == nullptr || interaction == nullptr) {
    RemoveMovingPieceData(record);
    return;
  }
  if (record->isLockDragDown && eventData.pressPosition.y - eventData.position.y > 0.0f) return;
  record->isLockDragDown = false;

  const engine::Vector3 world = BoardCamera::ScreenToWorldPoint(eventData.position);
  interaction->MoveInPieceList(world.y);
  if (!record->inPiecePanel) return;
  const float lowerEdge =
      piece->WorldPosition().y - pieceRectSize_ / 2.0f * piece->GetTransform()->LossyScale().y;
  if (lowerEdge > parentWorldCorners[2].y)
    HandToBoard(record, piece, interaction, eventData, world);
}

void PuzzlePiecesPanel::HandToBoard(const Record& record, PuzzlePiece* piece,
                                    PuzzlePieceInteraction* interaction,
                                    engine::PointerEventData& eventData, engine::Vector3 world) {
  if (engine::RectTransform* moving = movingPiecesParent.Get())
    piece->GetGameObject()->SetParent(moving->GetGameObject(), true);
  // Trigger on, pointer taken, follow started, and the rest of the press routed to the piece.
  interaction->TakeOverPointer(eventData);
  interaction->isDragging = true;
  interaction->dragTargetWorldPos = world;
  if (PuzzlePanel* viewport = puzzlePanel.Get())
    piece->DoScaleTween(viewport->GetTransform()->LocalScale(), nullptr);
  interaction->SetPosOffsetEnable(true);

  PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get();
  const int index = placeholder != nullptr ? placeholder->GetGameObject()->GetSiblingIndex()
                                           : piece->GetGameObject()->GetSiblingIndex();
  AnimateListReorder(piece, index, index, false);
  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->StopMovement();
  SmoothClampScroll(animTime);
  record->inPiecePanel = false;
}

void PuzzlePiecesPanel::EventTrigger_OnPointerUp(engine::PointerEventData& eventData) {
  if (movingPieces.empty()) return;
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  if (piece == nullptr) {
    // Nothing left to put back, but the finger is gone: the gesture must not outlive it.
    RemoveMovingPieceData(record);
    return;
  }
  ReturnToSlot(record, piece, record->puzzlePieceInteraction.Get());
}

void PuzzlePiecesPanel::ReturnToSlot(const Record& record, PuzzlePiece* piece,
                                     PuzzlePieceInteraction* interaction) {
  if (engine::RectTransform* rt = RectOf(piece->GetGameObject()))
    engine::tween::DOAnchorPosY(*rt, defY, animTime);
  if (interaction != nullptr) {
    interaction->lockPosOffset = false;
    interaction->SetPosOffsetEnable(false);
  }
  RemoveMovingPieceData(record);
}

void PuzzlePiecesPanel::OnPieceDrag(engine::PointerEventData& /*eventData*/, PuzzlePiece* piece) {
  if (piece == nullptr || piece->Cluster != nullptr) return;
  engine::RectTransform* moving = movingPiecesParent.Get();
  if (moving == nullptr) return;
  engine::GameObject* go = piece->GetGameObject();
  if (go->Parent() != moving->GetGameObject()) go->SetParent(moving->GetGameObject(), true);
}

void PuzzlePiecesPanel::OnPiecePointerUp(engine::PointerEventData& eventData, PuzzlePiece* piece) {
  if (piece == nullptr) return;
  if (piece->Cluster != nullptr) {
    if (Puzzle* board = puzzle.Get(); board != nullptr && !board->CheckPuzzlePiece(*piece))
      piece->CheckAndMoveToBounds();
    return;
  }
  OnPieceDrop(eventData);
}

bool PuzzlePiecesPanel::IsInsideTray(engine::Vector3 world) const {
  const engine::Vector3& bl = parentWorldCorners[0];
  const engine::Vector3& tr = parentWorldCorners[2];
  return world.x >= bl.x && world.x <= tr.x && world.y >= bl.y && world.y <= tr.y;
}

void PuzzlePiecesPanel::OnPieceDrop(engine::PointerEventData& eventData) {
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  if (piece == nullptr || interaction == nullptr || !interaction->HasActivePointerEvent()) {
    RemoveMovingPieceData(record);
    return;
  }
  engine::GameObject* go = piece->GetGameObject();
  const engine::Vector3 world = piece->WorldPosition();
  engine::RectTransform* row = piecesParent.Get();
  PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get();

  if (row != nullptr && IsInsideTray(world)) {
    engine::GameObject* rowObject = row->GetGameObject();
    const engine::GameObject* own = placeholder != nullptr ? placeholder->GetGameObject() : nullptr;
    int q = 0;
    int index = rowObject->ChildCount();
    for (int i = 0; i < rowObject->ChildCount(); ++i) {
      engine::GameObject* child = rowObject->GetChild(i);
      if (child == own) {
        q = 1;
        continue;
      }
      if (child == go) continue;
      if (child->GetTransform()->Position().x > world.x) {
        index = i;
        break;
      }
    }
    const int slot = index - q;
    go->SetParent(rowObject, true);
    go->SetSiblingIndex(index);
    if (engine::RectTransform* rt = RectOf(go)) {
      engine::tween::DOAnchorPos(*rt, {SlotCentreX(slot), defY}, animTime)
          .SetEase(engine::tween::Ease::OutQuad);
    }
    piece->DoScaleTween(SlotScaleVector(), nullptr);
    AnimateListReorder(piece, index, slot, true);
    piece->State = PuzzlePieceState::None;
    piece->SetPointerEventsEnabled(false);
  } else {
    if (Puzzle* board = puzzle.Get(); board != nullptr && board->RectTransform() != nullptr)
      go->SetParent(board->RectTransform()->GetGameObject(), true);
    const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
    const engine::Handle<PuzzlePiece> pieceHandle = piece->HandleOf<PuzzlePiece>();
    auto dropCheck = [self, pieceHandle] {
      PuzzlePiecesPanel* s = self.Get();
      PuzzlePiece* p = pieceHandle.Get();
      if (s != nullptr && p != nullptr) s->OnDropInPuzzlePanel(p);
    };
    if (record->inPiecePanel) {
      piece->DoScaleTween(engine::Vector3::One(), dropCheck);
      int j = go->GetSiblingIndex();
      if (placeholder != nullptr) {
        placeholder->GetGameObject()->SetActive(false);
        j = placeholder->GetGameObject()->GetSiblingIndex();
      }
      record->inPiecePanel = false;
      AnimateListReorder(piece, j, j, false);
    } else if (piece->IsScaleTweening()) {
      piece->DoScaleTween(engine::Vector3::One(), dropCheck);
    } else {
      OnDropInPuzzlePanel(piece);
    }
  }
  interaction->lockPosOffset = false;
  interaction->SetPosOffsetEnable(false);
  RemoveMovingPieceData(record);
}

void PuzzlePiecesPanel::OnDropInPuzzlePanel(PuzzlePiece* piece) {
  piece->State = PuzzlePieceState::Overlay;
  Puzzle* board = puzzle.Get();
  if (board != nullptr && !board->CheckPuzzlePiece(*piece)) piece->CheckAndMoveToBounds();
}

// --- gap animation ---

void PuzzlePiecesPanel::AnimateListReorder(PuzzlePiece* droppedPiece, int targetIndex,
                                           int targetActiveIndex, bool isMoveIn) {
  if (listSequence.IsActive()) listSequence.Kill(false);
  listSequence = engine::tween::NewSequence();
  engine::RectTransform* row = piecesParent.Get();
  std::vector<engine::RectTransform*> moved;
  std::vector<int> slots;
  if (row != nullptr) {
    engine::GameObject* rowObject = row->GetGameObject();
    const engine::Vector2 edges = ViewportEdgesInRow();
    const float left = edges.x;
    const float right = edges.y;
    const float width = row->GetRect().width;
    const float ps = pieceSize;
    const float step = pieceSize + pieceGap;
    const engine::GameObject* dropped =
        droppedPiece != nullptr ? droppedPiece->GetGameObject() : nullptr;
    auto movable = [dropped](engine::GameObject* child) {
      return child != dropped && child->GetComponent<PuzzlePiece>() != nullptr;
    };
    float x = leftPadding + step * static_cast<float>(targetActiveIndex);
    const int count = rowObject->ChildCount();
    if (left >= ps && right >= width - ps - pieceGap && !isMoveIn) {
      // The view shows the end of the row but not its start: the pieces left of the gap close it.
      for (int i = std::min(targetIndex, count - 1); i >= 0 && x >= left - 2.0f * ps; --i) {
        engine::GameObject* child = rowObject->GetChild(i);
        if (!movable(child)) continue;
        if (x - ps <= right + 2.0f * ps) {
          slots.push_back(targetActiveIndex - static_cast<int>(moved.size()));
          moved.push_back(RectOf(child));
        }
        x -= step;
      }
    } else {
      for (int i = std::max(targetIndex, 0); x <= right + 2.0f * ps && i < count; ++i) {
        engine::GameObject* child = rowObject->GetChild(i);
        if (!movable(child)) continue;
        if (x + ps >= left - 2.0f * ps) {
          slots.push_back(targetActiveIndex + static_cast<int>(moved.size()) + (isMoveIn ? 1 : 0));
          moved.push_back(RectOf(child));
        }
        x += step;
      }
    }
  }
  bool any = false;
  for (size_t k = 0; k < moved.size(); ++k) {
    if (moved[k] == nullptr) continue;
    listSequence.Join(engine::tween::DOAnchorPos(*moved[k], {SlotCentreX(slots[k]), defY}, animTime)
                          .SetEase(engine::tween::Ease::OutQuad));
    any = true;
  }
  if (any) {
    if (engine::EventTrigger* trigger = entryTigger.Get()) trigger->SetEnabled(false);
  } else {
    listSequence.AppendInterval(animTime);
  }
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  listSequence.OnComplete([self] {
    PuzzlePiecesPanel* s = self.Get();
    if (s == nullptr) return;
    s->UpdatePiecesLayout();
    s->listSequence = {};
    if (engine::EventTrigger* trigger = s->entryTigger.Get()) trigger->SetEnabled(true);
  });
}

// --- viewport, board and app events ---

void PuzzlePiecesPanel::OnPuzzlePanelScaleUpdated(float /*scale*/) {
  PuzzlePanel* viewport = puzzlePanel.Get();
  if (viewport == nullptr) return;
  const engine::Vector3 scale = viewport->GetTransform()->LocalScale();
  for (const Record& r : movingPieces) {
    PuzzlePieceInteraction* interaction = r->puzzlePieceInteraction.Get();
    PuzzlePiece* piece = r->puzzlePiece.Get();
    if (interaction != nullptr && piece != nullptr && interaction->HasActivePointerEvent())
      piece->GetTransform()->SetLocalScale(scale);
  }
}

void PuzzlePiecesPanel::OnPuzzleClearedValue() {
  movingPieces.clear();
}

void PuzzlePiecesPanel::OnFrame() {
  EndStaleGestures();
  RefreshCorners();
}

float PuzzlePiecesPanel::SlotScale() const {
  const PuzzlePanel* viewport = puzzlePanel.Get();
  const float fitted = viewport != nullptr ? viewport->MiniZoom() : 0.0f;
  if (fitted <= 0.0f) return 1.0f;
  return engine::mathf::Clamp(fitted, kMinSlotScale, 1.0f);
}

engine::Vector3 PuzzlePiecesPanel::SlotScaleVector() const {
  return {slotScale_, slotScale_, 1.0f};
}

void PuzzlePiecesPanel::ApplySlotScale(float scale) {
  slotScale_ = scale;
  pieceSize = pieceRectSize_ * scale;
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  engine::GameObject* rowObject = row->GetGameObject();
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    auto* piece = child->GetComponent<PuzzlePiece>();
    if (piece == nullptr) continue;
    // A piece being lifted out keeps the scale its own gesture gives it.
    const bool carried = std::any_of(
        movingPieces.begin(), movingPieces.end(),
        [piece](const Record& r) { return r->puzzlePiece.Get() == piece && !r->inPiecePanel; });
    if (!carried) child->GetTransform()->SetLocalScale(SlotScaleVector());
  }
}

void PuzzlePiecesPanel::RefreshCorners() {
  // The tray and its view follow the window (a resize, a canvas slide): what was measured once
  // would cull slots and judge drops against a rectangle that is no longer there.
  if (engine::RectTransform* rt = rectTransform_.Get()) parentWorldCorners = rt->GetWorldCorners();
  engine::ScrollRect* scroll = scorllRect.Get();
  engine::RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  if (viewport == nullptr) return;
  const std::array<engine::Vector3, 4> corners = viewport->GetWorldCorners();
  const float width = viewport->GetRect().width;
  if (pieceRectSize_ > 0.0f && SlotScale() != slotScale_) {
    ApplySlotScale(SlotScale());
    UpdatePiecesLayout();
  }
  if (corners == viewportCorners && width == viewWidth_) return;
  viewportCorners = corners;
  if (width != viewWidth_) {
    viewWidth_ = width;
    UpdatePiecesLayout();
  }
  UpdateShowPieces();
}

void PuzzlePiecesPanel::OnAppPaused(bool paused) {
  if (!paused) return;
  // Touches do not survive a pause: every gesture ends as if its finger had lifted.
  const std::vector<Record> all = movingPieces;
  for (const Record& r : all)
    EndGesture(r);
}

void PuzzlePiecesPanel::EndStaleGestures() {
  if (movingPieces.empty()) return;
  const std::vector<Record> all = movingPieces;
  for (const Record& r : all) {
    if (r->eventData == nullptr || !PointerIsDown(*r->eventData)) EndGesture(r);
  }
}

void PuzzlePiecesPanel::EndGesture(const Record& record) {
  if (std::find(movingPieces.begin(), movingPieces.end(), record) == movingPieces.end()) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  if (piece == nullptr || interaction == nullptr) {
    RemoveMovingPieceData(record);
    return;
  }
  engine::RectTransform* row = piecesParent.Get();
  const engine::GameObject* rowObject = row != nullptr ? row->GetGameObject() : nullptr;
  if (record->inPiecePanel && piece->GetGameObject()->Parent() == rowObject) {
    ReturnToSlot(record, piece, interaction);
    return;
  }
  // A carried piece gets the release it missed, through its own handler, so it lets go of the
  // finger and the drop runs as for any release.
  if (interaction->activePointerEvent == record->eventData && record->eventData != nullptr)
    interaction->HandlePointerUp(*record->eventData);
  if (std::find(movingPieces.begin(), movingPieces.end(), record) != movingPieces.end())
    RemoveMovingPieceData(record);
}

// --- tool bar operations ---

namespace {

// Settles a hint's task as cancelled when its routine is stopped before it ends.
struct CancelUnlessSettled {
  engine::TaskCompletionSource<bool> source;
  ~CancelUnlessSettled() { source.SetCancelled(); }
};

}  // namespace

int PuzzlePiecesPanel::GetAutoSnapCount(int piecesCount) {
  const std::vector<int>& thresholds = Tools::Settings::PuzzleSettings::SnapPieceCountCondition;
  for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i) {
    if (thresholds[static_cast<size_t>(i)] <= piecesCount) return i + 1;
  }
  return 0;
}

std::vector<PuzzlePiece*> PuzzlePiecesPanel::GetCanSnapPieces(
    const std::vector<PuzzlePiece*>& piecesList) const {
  std::vector<engine::Vector2Int> locked;
  if (const Puzzle* board = puzzle.Get()) {
    for (const PuzzlePiece* p : board->PuzzlePieces) {
      if (p->State == PuzzlePieceState::Board) locked.push_back(p->Cell());
    }
  }
  auto isLocked = [&locked](int x, int y) {
    return std::find(locked.begin(), locked.end(), engine::Vector2Int{x, y}) != locked.end();
  };
  std::vector<PuzzlePiece*> out;
  for (PuzzlePiece* p : piecesList) {
    if (p == nullptr) continue;
    const int x = p->indexX;
    const int y = p->indexY;
    if (p->isCorner || isLocked(x - 1, y) || isLocked(x + 1, y) || isLocked(x, y - 1) ||
        isLocked(x, y + 1))
      out.push_back(p);
  }
  return out;
}

bool PuzzlePiecesPanel::IsHeldByFinger(const PuzzlePiece* piece) {
  if (piece == nullptr) return false;
  if (piece->HoldsPointer()) return true;
  if (piece->Cluster == nullptr) return false;
  for (const PuzzlePiece* mate : piece->Cluster->PuzzlePieces) {
    if (mate != nullptr && mate->HoldsPointer()) return true;
  }
  return false;
}

engine::Task<bool> PuzzlePiecesPanel::AutoSnapToBoard() {
  lastAutoSnapPlaced = 0;
  engine::TaskCompletionSource<bool> source;
  engine::Task<bool> task = source.GetTask();
  if (!GetGameObject()->ActiveInHierarchy()) {
    source.SetCancelled();
    return task;
  }
  StartRoutine(AutoSnapRoutine(source));
  return task;
}

engine::Routine PuzzlePiecesPanel::AutoSnapRoutine(engine::TaskCompletionSource<bool> source) {
  CancelUnlessSettled guard{source};
  Puzzle* board = puzzle.Get();
  if (board == nullptr || !board->HasFreeSnap()) {
    source.SetResult(false);
    co_return;
  }
  StopAndFinishGuide();
  const std::vector<PuzzlePiece*> candidates = GetCanSnapPieces(board->PuzzlePieces);
  int notLocked = 0;
  for (const PuzzlePiece* p : board->PuzzlePieces) {
    if (p->State != PuzzlePieceState::Board) ++notLocked;
  }
  int n = GetAutoSnapCount(notLocked);
  if (n < 1 || static_cast<int>(candidates.size()) <= n) {
    source.SetResult(true);
    co_return;
  }
  // Pieces are reached through handles: a new game may reuse or drop them between steps.
  std::vector<engine::Handle<PuzzlePiece>> handles;
  handles.reserve(candidates.size());
  for (PuzzlePiece* p : candidates)
    handles.push_back(p->HandleOf<PuzzlePiece>());
  for (const PuzzlePieceState pass : {PuzzlePieceState::None, PuzzlePieceState::Overlay}) {
    for (const engine::Handle<PuzzlePiece>& h : handles) {
      if (n <= 0) break;
      PuzzlePiece* piece = h.Get();
      if (piece == nullptr || piece->State != pass || IsHeldByFinger(piece)) continue;
      --n;
      ++lastAutoSnapPlaced;
      co_await SetPieceToBoard(piece);
      co_await engine::WaitRealtime(0.1f);
    }
  }
  source.SetResult(true);
}

engine::Routine PuzzlePiecesPanel::SetPieceToBoard(PuzzlePiece* piece) {
  Puzzle* board = puzzle.Get();
  if (piece == nullptr || board == nullptr || board->RectTransform() == nullptr) co_return;
  const engine::Handle<PuzzlePiece> pieceHandle = piece->HandleOf<PuzzlePiece>();
  const engine::Handle<Puzzle> boardHandle = board->HandleOf<Puzzle>();
  engine::GameObject* go = piece->GetGameObject();
  go->SetActive(true);
  go->SetParent(board->RectTransform()->GetGameObject(), true);
  piece->State = PuzzlePieceState::Overlay;
  // A piece that stays loose must take touches like any piece on the board.
  piece->SetPointerEventsEnabled(true);
  const engine::Vector3 target = board->RectTransform()->InverseTransformPoint(
      board->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY));
  engine::tween::Tween move = engine::tween::DOLocalMove(*piece->GetTransform(), target, 0.1f);
  engine::tween::Tween scale =
      engine::tween::DOScale(*piece->GetTransform(), engine::Vector3::One(), 0.1f);
  co_await engine::WaitRealtime(0.1f);
  // The wait can end in the frame before the tweens' last step: finish them, so that the drop
  // check sees the piece in its cell.
  move.Kill(true);
  scale.Kill(true);
  piece = pieceHandle.Get();
  board = boardHandle.Get();
  if (piece == nullptr || board == nullptr) co_return;
  board->CheckPuzzlePiece(*piece);
  UpdatePiecesLayout();
}

bool PuzzlePiecesPanel::IsBackNotConerPiecesParent(const PuzzlePiece* piece) const {
  return isSortCornerPieces && piece != nullptr && !piece->isCorner;
}

void PuzzlePiecesPanel::ClearNoConnectPieces() {
  Puzzle* board = puzzle.Get();
  engine::RectTransform* row = piecesParent.Get();
  if (board == nullptr || row == nullptr) return;
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  for (PuzzlePiece* piece : board->GetNoConnectPiecesOnBorad()) {
    if (IsHeldByFinger(piece)) continue;
    engine::GameObject* go = piece->GetGameObject();
    engine::Transform* parked = notConerPiecesParent.Get();
    engine::GameObject* parent = IsBackNotConerPiecesParent(piece) && parked != nullptr
                                     ? parked->GetGameObject()
                                     : row->GetGameObject();
    go->SetParent(parent, true);
    go->SetActive(true);
    go->SetAsLastSibling();
    // A parked piece rejoins the row at its end, where the clear sent it.
    if (parent != row->GetGameObject()) piece->indexInPieceList = std::numeric_limits<int>::max();
    piece->State = PuzzlePieceState::None;
    piece->SetPointerEventsEnabled(false);
    engine::RectTransform* rt = RectOf(go);
    if (rt == nullptr) continue;
    const float k = static_cast<float>(go->GetSiblingIndex());
    const engine::Vector2 slot{leftPadding + (pieceSize + pieceGap) * k + pieceSize * 0.5f, defY};
    engine::tween::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::DOAnchorPos(*rt, slot, animTime))
        .Join(engine::tween::DOScale(*rt, SlotScaleVector(), animTime))
        .OnComplete([self] {
          if (PuzzlePiecesPanel* s = self.Get()) s->UpdatePiecesLayout();
        });
  }
}

void PuzzlePiecesPanel::SortCornerPieces(bool isSort) {
  isSortCornerPieces = isSort;
  Puzzle* board = puzzle.Get();
  engine::RectTransform* row = piecesParent.Get();
  engine::Transform* parked = notConerPiecesParent.Get();
  if (board != nullptr && row != nullptr && parked != nullptr) {
    engine::GameObject* rowObject = row->GetGameObject();
    std::vector<PuzzlePiece*> inner;
    for (PuzzlePiece* p : board->PuzzlePieces) {
      if (p->State == PuzzlePieceState::None && !p->isCorner && !IsHeldByFinger(p))
        inner.push_back(p);
    }
    if (isSort) {
      // Every index is taken before any piece leaves, so that putting them back in ascending
      // order restores the row.
      std::vector<PuzzlePiece*> leaving;
      for (PuzzlePiece* p : inner) {
        if (p->GetGameObject()->Parent() != rowObject) continue;
        p->indexInPieceList = p->GetGameObject()->GetSiblingIndex();
        leaving.push_back(p);
      }
      for (PuzzlePiece* p : leaving)
        p->GetGameObject()->SetParent(parked->GetGameObject(), true);
    } else {
      std::vector<PuzzlePiece*> returning;
      for (PuzzlePiece* p : inner) {
        if (p->GetGameObject()->Parent() == parked->GetGameObject()) returning.push_back(p);
      }
      std::stable_sort(returning.begin(), returning.end(),
                       [](const PuzzlePiece* a, const PuzzlePiece* b) {
                         return a->indexInPieceList < b->indexInPieceList;
                       });
      for (PuzzlePiece* p : returning) {
        engine::GameObject* go = p->GetGameObject();
        go->SetParent(rowObject, true);
        p->indexInPieceList = std::min(p->indexInPieceList, rowObject->ChildCount() - 1);
        go->SetSiblingIndex(p->indexInPieceList);
      }
    }
  }
  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  UpdatePiecesLayout();
}

}  // namespace Veltrane::TesselonEngine::Gameplay
