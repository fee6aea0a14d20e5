// The drop rules of the board: locking into the cell, joining true neighbours, the neighbour
// search and the border queries.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay {

using Tools::Settings::PuzzleSettings;

// Tests one drop in two stages. If the dropped piece lies near its own cell and locking is
// allowed, its group locks and the lock spreads to fitting neighbours; otherwise the group may
// join loose neighbours where it lies. Returns true when something locked or joined, and false
// when the drop changed no connection.
bool Puzzle::CheckPuzzlePiece(PuzzlePiece& piece) {
  const float s = PuzzlePieceWorldSize;
  bool nearCell = false;
  if (s > 0.0f) {
    engine::Vector3 c = piece.WorldPosition() -
                        engine::Vector3(HalfPuzzlePieceWorldSize.x, HalfPuzzlePieceWorldSize.y);
    if (engine::RectTransform* rt = piece.RectTransform()) c = rt->GetWorldCorners()[0];
    // Distances are in cells, measured from corner to corner. With cells 100 wide and a piece of
    // indexX 3, a corner 280 right of the board's edge gives dx = 3 - 2.8 = 0.2, inside a
    // tolerance of 0.35; at 260 it gives 0.4 and the piece is not near. Just the dropped piece is
    // measured, not its cluster mates.
    const float dx = static_cast<float>(piece.indexX) - (c.x - PuzzleBoardWorldRect.x) / s;
    const float dy = static_cast<float>(piece.indexY) - (c.y - PuzzleBoardWorldRect.y) / s;
    nearCell = std::fabs(dx) <= pieceSnapBoardTolerance && std::fabs(dy) <= pieceSnapBoardTolerance;
  }

  // Without free snap, a group may lock when at least one of its pieces belongs to the border or
  // has a locked grid neighbour. One such piece is enough for the whole group.
  bool allowed = FreeSnapEnabled;
  if (nearCell && !allowed) {
    for (PuzzlePiece* p : piece.GetClusterPieces()) {
      if (PieceOnEdge(*p) || !GetNeighborsOnBoard(*p).empty()) {
        allowed = true;
        break;
      }
    }
  }

  SurroundingResults& results = scratchResults_;
  if (nearCell && allowed) {
    const int finalIndex = FinalImageIndex();
    // Every piece this drop locks passes the lock on to loose neighbours (with their clusters)
    // lying at the right offset, and those in turn to theirs: a group laid on its true cells
    // before it was allowed to lock locks as soon as a piece beside it does.
    std::vector<PuzzlePiece*> locked = piece.GetClusterPieces();
    // The group is read before this call, so the walk below does not depend on what locking does
    // to the cluster.
    piece.TrySnapClusterToBoard(finalIndex);
    std::vector<PuzzlePiece*> reached;
    // A work list that grows while it is walked, so it goes by index: the insert below may move
    // the storage. If A locks beside loose B, which is joined to C, then B and C are appended, and
    // C's turn can reach a loose D.
    for (size_t i = 0; i < locked.size(); ++i) {
      if (!CheckSurrounding(*locked[i], results)) continue;
      // The neighbours are copied out because results is the board's shared scratch, which another
      // search during the snap calls could overwrite.
      reached.clear();
      for (const SurroundingMatch& match : results)
        reached.insert(reached.end(), match.neighbors.begin(), match.neighbors.end());
      for (PuzzlePiece* q : reached) {
        // The search also reports locked pieces, and a piece may be reached twice or have gone in
        // with a mate reached just before it.
        if (q->State == PuzzlePieceState::Board) continue;
        const std::vector<PuzzlePiece*> group = q->GetClusterPieces();
        q->TrySnapClusterToBoard(finalIndex);
        locked.insert(locked.end(), group.begin(), group.end());
      }
    }
    // Evaluated once, after the spread has ended, so the border counts everything this drop
    // locked. The event goes out on every locking drop, with false while the border is incomplete.
    IsAllCornerFinished = IsAllCornerPiecesOnBoard();
    OnPuzzleAllConerFill.Invoke(IsAllCornerFinished);
    OnPuzzleSnap.Invoke();
    return true;
  }

  // Also reached when the piece is near its cell but not allowed to lock, so it can still join
  // loose neighbours there.
  if (!CheckSurrounding(piece, results)) return false;
  bool connected = false;
  for (const SurroundingMatch& match : results) {
    for (PuzzlePiece* q : match.neighbors) {
      if (q->State == PuzzlePieceState::Board) continue;  // locked pieces stay out of clusters
      // The clusters are compared afresh for each match, since an earlier ConnectTo may already
      // have brought this neighbour in with its cluster.
      if (piece.Cluster != nullptr && q->Cluster == piece.Cluster) continue;
      piece.ConnectTo(*q);
      connected = true;
    }
  }
  // Runs after the joins, so new mates move to the end of the siblings with the group. It also
  // runs when the matches were all locked pieces and nothing was joined.
  for (PuzzlePiece* p : piece.GetClusterPieces())
    p->GetGameObject()->SetAsLastSibling();
  if (!connected) return false;
  OnPuzzleSnap.Invoke();
  return true;
}

// Called from CheckSurrounding, which empties both cluster lists first. Each cluster is scanned at
// most once per search, however many of its pieces come up as neighbours.
bool Puzzle::IsCarried(PuzzlePiece* piece) {
  if (piece->HoldsPointer()) return true;
  const PuzzlePieceCluster* cluster = piece->Cluster;
  if (cluster == nullptr) return false;
  // A cluster mate of a carried piece moves with the finger too; remember the answer per cluster.
  if (std::find(carriedClusters_.begin(), carriedClusters_.end(), cluster) !=
      carriedClusters_.end()) {
    return true;
  }
  if (std::find(freeClusters_.begin(), freeClusters_.end(), cluster) != freeClusters_.end()) {
    return false;
  }
  for (const PuzzlePiece* m : cluster->PuzzlePieces) {
    if (m->HoldsPointer()) {
      carriedClusters_.push_back(cluster);
      return true;
    }
  }
  freeClusters_.push_back(cluster);
  return false;
}

// Finds pieces outside the target's group that lie at the right offset from a member of it. The
// results hold one entry per member with a match, in cluster order. Locked neighbours are
// included, so callers must filter them. Returns false with empty results when there is no piece
// size or puzzle data.
bool Puzzle::CheckSurrounding(PuzzlePiece& target, SurroundingResults& results) {
  results.clear();
  // The remembered answers hold for one search only: pointers may be released and clusters freed
  // before the next one.
  carriedClusters_.clear();
  freeClusters_.clear();
  const float s = PuzzlePieceWorldSize;
  if (s <= 0.0f || PuzzleData == nullptr) return false;
  const float minDistance = PuzzleSettings::PieceSnapPieceMinDistance * s;
  const float maxDistance = PuzzleSettings::PieceSnapPieceMaxDistance * s;
  const PuzzlePieceCluster* group = target.Cluster;
  PuzzlePiece* alone[1] = {&target};
  const std::vector<PuzzlePiece*>* members = group != nullptr ? &group->PuzzlePieces : nullptr;
  const size_t groupSize = members != nullptr ? members->size() : 1;

  // Only a piece's four grid neighbours can pass the step test, so only they are measured; they
  // are visited in piece-list order, as a scan of the whole list would meet them.
  static constexpr std::array<engine::Vector2Int, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  for (size_t gi = 0; gi < groupSize; ++gi) {
    PuzzlePiece* p = members != nullptr ? (*members)[gi] : alone[0];
    std::array<PuzzlePiece*, 4> around{};
    std::array<int, 4> order{};
    int count = 0;
    for (const engine::Vector2Int& step : kSteps) {
      PuzzlePiece* q = PieceAt(p->indexX + step.x, p->indexY + step.y);
      if (q == nullptr || q == &target) continue;
      if (group != nullptr && q->Cluster == group) continue;
      if (q->Direction != PuzzlePieceDirection::Up || q->State == PuzzlePieceState::None) continue;
      if (!q->GetGameObject()->ActiveInHierarchy()) continue;
      const int position =
          listPosition_[static_cast<size_t>(q->indexY * PuzzleData->columns + q->indexX)];
      // Insertion sort of at most four neighbours by list position: with 7 stored and 3 arriving,
      // 7 shifts up and 3 takes its place.
      int at = count++;
      while (at > 0 && order[at - 1] > position) {
        order[at] = order[at - 1];
        around[at] = around[at - 1];
        --at;
      }
      order[at] = position;
      around[at] = q;
    }
    if (count == 0) continue;
    const engine::Vector3 pp = p->WorldPosition();
    for (int k = 0; k < count; ++k) {
      PuzzlePiece* q = around[k];
      const engine::Vector3 qp = q->WorldPosition();
      const engine::Vector2 d{pp.x - qp.x, pp.y - qp.y};
      const float distance = d.Magnitude();
      if (distance < minDistance || distance > maxDistance) continue;
      // The longer axis decides the side. For d = (98, 10) that is x, the deviation is 10 / 98 =
      // 0.10, and the step is (1, 0): p must belong one column right of q. A true neighbour lying
      // on the wrong side fails the cell test below.
      const bool alongX = std::fabs(d.x) >= std::fabs(d.y);
      const float major = alongX ? d.x : d.y;
      const float minor = alongX ? d.y : d.x;
      if (std::fabs(minor / major) > PuzzleSettings::PieceSnapMaxDirectionDeviation) continue;
      const int sign = major > 0.0f ? 1 : -1;
      const engine::Vector2Int step =
          alongX ? engine::Vector2Int{sign, 0} : engine::Vector2Int{0, sign};
      if (p->Cell() - q->Cell() != step) continue;
      // A piece that a finger still carries is never taken by another piece's drop.
      if (IsCarried(q)) continue;
      // Members are visited one after another, so comparing with the last entry is enough to keep
      // one entry per member.
      if (results.empty() || results.back().piece != p) results.push_back({p, {}});
      results.back().neighbors.push_back(q);
    }
  }
  return !results.empty();
}

// Goes by cell index alone, not by where the piece lies now, so it tells whether the piece's
// target cell touches the locked picture.
std::vector<PuzzlePiece*> Puzzle::GetNeighborsOnBoard(const PuzzlePiece& piece) const {
  std::vector<PuzzlePiece*> out;
  const engine::Vector2Int around[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  for (const engine::Vector2Int& step : around) {
    PuzzlePiece* q = PieceAt(piece.indexX + step.x, piece.indexY + step.y);
    if (q != nullptr && q->State == PuzzlePieceState::Board) out.push_back(q);
  }
  return out;
}

bool Puzzle::PieceOnEdge(const PuzzlePiece& piece) const {
  if (PuzzleData == nullptr) return false;
  return piece.indexX == 0 || piece.indexX == PuzzleData->columns - 1 || piece.indexY == 0 ||
         piece.indexY == PuzzleData->rows - 1;
}

bool Puzzle::IsAllCornerPiecesOnBoard() const {
  if (PuzzleData == nullptr || PuzzlePieces.empty()) return false;
  const int rows = PuzzleData->rows;
  const int columns = PuzzleData->columns;
  // A grid one or two cells thin is border throughout.
  const int borderCells = rows <= 2 || columns <= 2 ? rows * columns : 2 * (rows + columns) - 4;
  // For 4 rows and 6 columns the goal is 2 * (4 + 6) - 4 = 16, each corner cell counted once. A 1
  // by 5 strip would get 8 from that formula, so it uses 1 * 5 = 5.
  int placed = 0;
  for (const PuzzlePiece* p : PuzzlePieces) {
    if (p->isCorner && p->State == PuzzlePieceState::Board) ++placed;
  }
  return placed == borderCells;
}

bool Puzzle::IsAnySideAllCornerPiecesOnBoard() const {
  if (PuzzleData == nullptr || PuzzlePieces.empty()) return false;
  const int rows = PuzzleData->rows;
  const int columns = PuzzleData->columns;
  // With no rows or columns, the comparisons at the end would hold for counts of zero.
  if (rows < 1 || columns < 1) return false;
  int top = 0, bottom = 0, first = 0, last = 0;
  for (const PuzzlePiece* p : PuzzlePieces) {
    if (p->State != PuzzlePieceState::Board) continue;
    // The four tests are independent because a corner piece counts towards two sides.
    if (p->indexY == rows - 1) ++top;
    if (p->indexY == 0) ++bottom;
    if (p->indexX == 0) ++first;
    if (p->indexX == columns - 1) ++last;
  }
  return top >= columns || bottom >= columns || first >= rows || last >= rows;
}

// The board owns the cluster. The returned pointer stays valid while the list grows and ends when
// ClearCluster erases the entry.
PuzzlePieceCluster* Puzzle::CreateCluster() {
  Clusters.push_back(std::make_unique<PuzzlePieceCluster>(this));
  return Clusters.back().get();
}

void Puzzle::ClearCluster(PuzzlePieceCluster* cluster) {
  if (cluster == nullptr) return;
  // Raised before anything is unlinked, so listeners still see the members. Once the entry is
  // erased below, the pointer must not be used.
  OnClusterRemoved.Invoke(cluster);
  for (PuzzlePiece* p : cluster->PuzzlePieces) {
    // A piece that already points to another cluster keeps that link.
    if (p->Cluster == cluster) p->Cluster = nullptr;
  }
  auto it = std::find_if(Clusters.begin(), Clusters.end(),
                         [cluster](const auto& c) { return c.get() == cluster; });
  if (it != Clusters.end()) Clusters.erase(it);
}

// Indices shift down when an earlier cluster is erased, so a result holds only until the list
// changes. Null and unknown clusters give -1.
int Puzzle::IndexOfCluster(const PuzzlePieceCluster* cluster) const {
  if (cluster == nullptr) return -1;
  for (size_t i = 0; i < Clusters.size(); ++i) {
    if (Clusters[i].get() == cluster) return static_cast<int>(i);
  }
  return -1;
}

void Puzzle::ShowAllNonCornerPiecesOnBoard(bool isShow) {
  for (PuzzlePiece* p : PuzzlePieces) {
    if (p->State != PuzzlePieceState::Overlay || PieceOnEdge(*p)) continue;
    bool show = isShow;
    // A piece joined to a border piece stays visible, so a group is not hidden in part. Hidden
    // pieces also drop out of CheckSurrounding, which skips inactive objects.
    if (!show && p->Cluster != nullptr) {
      for (const PuzzlePiece* m : p->Cluster->PuzzlePieces) {
        if (PieceOnEdge(*m)) {
          show = true;
          break;
        }
      }
    }
    p->GetGameObject()->SetActive(show);
  }
}

std::vector<PuzzlePiece*> Puzzle::GetNoConnectPiecesOnBorad() const {
  std::vector<PuzzlePiece*> out;
  for (PuzzlePiece* p : PuzzlePieces) {
    if (p->State == PuzzlePieceState::Overlay && p->Cluster == nullptr) out.push_back(p);
  }
  return out;
}

// Gives the cell's centre: with the board at x = 100 and cells 50 wide, column 2 lies at 100 + 25
// + 2 * 50 = 225. The indices are not range-checked.
engine::Vector3 Puzzle::GetPiecesPositionByIndexPos(int indexX, int indexY) const {
  return {PuzzleBoardWorldRect.x + HalfPuzzlePieceWorldSize.x +
              static_cast<float>(indexX) * PuzzlePieceWorldSize,
          PuzzleBoardWorldRect.y + HalfPuzzlePieceWorldSize.y +
              static_cast<float>(indexY) * PuzzlePieceWorldSize,
          0.0f};
}

int Puzzle::FinalImageIndex() const {
  if (engine::RawImage* final = imgPuzzleFinal.Get()) {
    // A sibling index means something only among children of the same parent, so an image placed
    // elsewhere counts as absent and gives 0.
    if (final->GetGameObject()->Parent() == GetGameObject()) {
      return final->GetGameObject()->GetSiblingIndex();
    }
  }
  return 0;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
