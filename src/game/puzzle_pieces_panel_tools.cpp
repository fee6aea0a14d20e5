// The tool bar's operations on the tray: hints, clearing loose pieces, the border filter.
#include "game/puzzle_pieces_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/tray_row_layout.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/input/board_camera.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// Gives null both for a null object and for one whose transform is not a RectTransform, so a
// caller has one result to test.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

}  // namespace

// --- tool bar operations ---

namespace {

// Settles a hint's task as cancelled when its routine is stopped before it ends.
struct CancelUnlessSettled {
  // Shares the routine's source. The destructor runs on every way out of the routine, also after
  // SetResult, so the settlement made first has to stand.
  engine::TaskCompletionSource<bool> source;
  ~CancelUnlessSettled() { source.SetCancelled(); }
};

}  // namespace

// Scans from the last threshold down and returns the position, counted from 1, of the first one
// that piecesCount reaches, or 0 when it reaches none. With thresholds 10, 30 and 60, a count of
// 45 stops at index 1 and gives 2, while 9 gives 0. The thresholds must ascend for this to pick
// the right step.
int PuzzlePiecesPanel::GetAutoSnapCount(int piecesCount) {
  const std::vector<int>& thresholds = Tools::Settings::PuzzleSettings::SnapPieceCountCondition;
  for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i) {
    if (thresholds[static_cast<size_t>(i)] <= piecesCount) return i + 1;
  }
  return 0;
}

// Picks the pieces a hint may place: those flagged isCorner, and those with a locked piece
// directly left, right, above or below. A piece at (3, 2) qualifies once (2, 2) is locked, but a
// locked (2, 1) is only diagonal and does not count. Pieces already locked are not filtered out,
// so the caller has to check State.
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

// A cluster counts as held when a finger is on one of its members, because moving a single piece
// would pull it out of the group being dragged.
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
  // Reset before any early exit, because the tool bar reads this count after the task to decide
  // whether to charge the hint.
  lastAutoSnapPlaced = 0;
  engine::TaskCompletionSource<bool> source;
  engine::Task<bool> task = source.GetTask();
  // An inactive tray starts no routine; its task is settled at once so that the awaiting tool bar
  // is not left waiting.
  if (!GetGameObject()->ActiveInHierarchy()) {
    source.SetCancelled();
    return task;
  }
  StartRoutine(AutoSnapRoutine(source));
  return task;
}

// Places up to n pieces one after another, where n comes from the number of pieces not yet locked.
// The result is false only when there is no board or no free snap; true does not promise that a
// piece moved, which is what lastAutoSnapPlaced tells.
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
  // Ends with true and a placed count of 0, so the tool bar does not charge for it.
  if (n < 1 || static_cast<int>(candidates.size()) <= n) {
    source.SetResult(true);
    co_return;
  }
  // Pieces are reached through handles: a new game may reuse or drop them between steps.
  std::vector<engine::Handle<PuzzlePiece>> handles;
  handles.reserve(candidates.size());
  for (PuzzlePiece* p : candidates)
    handles.push_back(p->HandleOf<PuzzlePiece>());
  // Pieces still in the tray go first; loose pieces on the board are used only if some of n is
  // left.
  for (const PuzzlePieceState pass : {PuzzlePieceState::None, PuzzlePieceState::Overlay}) {
    for (const engine::Handle<PuzzlePiece>& h : handles) {
      if (n <= 0) break;
      PuzzlePiece* piece = h.Get();
      // State and touch are read at the moment of each step, since the player can move pieces
      // while the routine waits.
      if (piece == nullptr || piece->State != pass || IsHeldByFinger(piece)) continue;
      // Counted before the move, so a piece that does not lock still uses up one of the n.
      --n;
      ++lastAutoSnapPlaced;
      co_await SetPieceToBoard(piece);
      co_await engine::WaitRealtime(0.1f);
    }
  }
  source.SetResult(true);
}

// Flies one piece to its own cell and then runs the ordinary drop check, which decides whether it
// locks. It does nothing when the piece, the board or the board's rect is missing.
engine::Routine PuzzlePiecesPanel::SetPieceToBoard(PuzzlePiece* piece) {
  Puzzle* board = puzzle.Get();
  if (piece == nullptr || board == nullptr || board->RectTransform() == nullptr) co_return;
  const engine::Handle<PuzzlePiece> pieceHandle = piece->HandleOf<PuzzlePiece>();
  const engine::Handle<Puzzle> boardHandle = board->HandleOf<Puzzle>();
  engine::GameObject* go = piece->GetGameObject();
  go->SetActive(true);
  // Keeping the world position stops the piece from jumping when its parent changes, so the move
  // starts where the player saw it.
  go->SetParent(board->RectTransform()->GetGameObject(), true);
  piece->State = PuzzlePieceState::Overlay;
  // A piece that stays loose must take touches like any piece on the board.
  piece->SetPointerEventsEnabled(true);
  // The tween moves in the parent's local space, so the cell's position is converted into that of
  // the board.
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
  // The pointers date from before the wait, so both are fetched again through their handles.
  piece = pieceHandle.Get();
  board = boardHandle.Get();
  if (piece == nullptr || board == nullptr) co_return;
  board->CheckPuzzlePiece(*piece);
  UpdatePiecesLayout();
}

// With the border filter on, a piece not flagged isCorner belongs with the parked pieces instead
// of in the row.
bool PuzzlePiecesPanel::IsBackNotConerPiecesParent(const PuzzlePiece* piece) const {
  return isSortCornerPieces && piece != nullptr && !piece->isCorner;
}

// Sends the board's unconnected pieces back to the tray, skipping held ones, and animates each to
// its slot. Each finished animation lays the row out again.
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
    // A tray piece takes no touches itself; SetPieceToBoard turns them back on when a piece
    // leaves.
    piece->SetPointerEventsEnabled(false);
    engine::RectTransform* rt = RectOf(go);
    if (rt == nullptr) continue;
    const float k = static_cast<float>(go->GetSiblingIndex());
    // The slot centre follows from the sibling index, so the piece must already be the last child.
    // With padding 20, size 100 and gap 10, index 2 gives 20 + 220 + 50 = 290.
    const engine::Vector2 slot{leftPadding + (pieceSize + pieceGap) * k + pieceSize * 0.5f, defY};
    engine::tween::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::DOAnchorPos(*rt, slot, animTime))
        .Join(engine::tween::DOScale(*rt, SlotScaleVector(), animTime))
        .OnComplete([self] {
          if (PuzzlePiecesPanel* s = self.Get()) s->UpdatePiecesLayout();
        });
  }
}

// Parks the inner tray pieces under a second parent, or puts them back at their remembered places.
// Pieces on the board and held ones stay where they are. The flag is stored even when a parent is
// missing.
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
      // In a row A, B, C, D with B and D inner, this stores 1 and 3. Had B left before D was read,
      // D would store 2 and later return ahead of C.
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
      // Stable, so pieces that share the largest index after a clear keep their order in the
      // board's list.
      std::stable_sort(returning.begin(), returning.end(),
                       [](const PuzzlePiece* a, const PuzzlePiece* b) {
                         return a->indexInPieceList < b->indexInPieceList;
                       });
      for (PuzzlePiece* p : returning) {
        engine::GameObject* go = p->GetGameObject();
        go->SetParent(rowObject, true);
        // The row may have shrunk meanwhile, so the index is limited to the last child. The piece
        // is already a child here, so a cleared piece with the largest index lands at the end.
        p->indexInPieceList = std::min(p->indexInPieceList, rowObject->ChildCount() - 1);
        go->SetSiblingIndex(p->indexInPieceList);
      }
    }
  }
  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  UpdatePiecesLayout();
}

}  // namespace Veltrane::TesselonEngine::Gameplay
