// Re-applying a saved layout. A save is data from disk and is trusted in nothing: the first entry
// of a cell wins, entries with an unknown state are dropped, cells the puzzle lacks are reported,
// and loose pieces that would lie outside the play area are brought inside it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/log_repeats.h"
#include "engine/core/object.h"
#include "puzzle/board/puzzle.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

bool IsKnownState(PuzzlePieceState s) {
  const int v = static_cast<int>(s);
  return v >= 0 && v <= 2;
}

bool IsKnownDirection(PuzzlePieceDirection d) {
  const int v = static_cast<int>(d);
  return v >= 0 && v <= 3;
}

bool IsFinite(engine::Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Puzzle::ApplySavedGameData() {
  const Data::SavedGameData& save = *savedGameData;
  const int finalIndex = FinalImageIndex();
  const int pieceCount = static_cast<int>(PuzzlePieces.size());

  // A damaged save may repeat one bad entry thousands of times: one line each, with its count.
  engine::RepeatedLogLines log;
  std::vector<const Data::PuzzlePieceSaveData*> entries;
  entries.reserve(save.data.size());
  std::vector<bool> cellTaken(PuzzlePieces.size(), false);
  for (const Data::PuzzlePieceSaveData& e : save.data) {
    if (!IsKnownState(e.state)) {
      log.Add(engine::LogLevel::Warning,
              engine::Format("Saved piece {0}:{1} has an unknown state {2}, ignored",
                             e.boardLocation.x, e.boardLocation.y, static_cast<int>(e.state)));
      continue;
    }
    if (PuzzlePiece* p = PieceAt(e.boardLocation.x, e.boardLocation.y)) {
      const size_t cell = static_cast<size_t>(p->indexY * PuzzleData->columns + p->indexX);
      if (cellTaken[cell]) continue;  // a later entry for the same cell is ignored
      cellTaken[cell] = true;
    }
    entries.push_back(&e);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto* a, const auto* b) { return a->clusterId < b->clusterId; });

  for (const Data::PuzzlePieceSaveData* e : entries) {
    PuzzlePiece* piece = PieceAt(e->boardLocation.x, e->boardLocation.y);
    if (piece == nullptr) {
      log.Add(engine::LogLevel::Error, "Fake save file located, please clear it " + save.puzzleId);
      continue;
    }
    if (IsKnownDirection(e->direction)) {
      piece->RotateTo(e->direction, false, PuzzlePieceEventOrigin::SaveFile);
    }
    switch (e->state) {
      case PuzzlePieceState::Overlay: {
        piece->State = PuzzlePieceState::Overlay;
        piece->GetTransform()->SetLocalPosition({e->position.x, e->position.y, 0.0f});
        if (e->clusterId >= 0 && e->clusterId < pieceCount) {
          while (static_cast<int>(Clusters.size()) <= e->clusterId)
            CreateCluster();
          piece->JoinCluster(Clusters[static_cast<size_t>(e->clusterId)].get(),
                             PuzzlePieceEventOrigin::SaveFile);
        }
        break;
      }
      case PuzzlePieceState::Board:
        piece->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
        piece->GetGameObject()->SetSiblingIndex(finalIndex);
        break;
      case PuzzlePieceState::None:
        break;
    }
  }

  for (PuzzlePiece* p : PuzzlePieces) {
    if (p->State == PuzzlePieceState::Overlay) p->GetGameObject()->SetAsLastSibling();
  }

  // Indices that no saved piece filled leave empty clusters behind; they hold nothing to keep.
  std::erase_if(Clusters, [](const auto& c) { return c->PuzzlePieces.empty(); });
  BringLoosePiecesIntoPlayArea();
}

void Puzzle::BringLoosePiecesIntoPlayArea() {
  engine::RectTransform* container = puzzlePieceContainer.Get();
  if (container == nullptr) return;
  const auto corners = container->GetWorldCorners();
  const engine::Rect area =
      engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  const engine::Vector2 h = HalfPuzzlePieceWorldSize;
  const float s = PuzzlePieceWorldSize;
  const engine::Vector3 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f,
                               GetTransform()->Position().z};

  std::vector<const PuzzlePieceCluster*> done;
  for (PuzzlePiece* piece : PuzzlePieces) {
    if (piece->State != PuzzlePieceState::Overlay) continue;
    if (piece->Cluster != nullptr) {
      if (std::find(done.begin(), done.end(), piece->Cluster) != done.end()) continue;
      done.push_back(piece->Cluster);
    }
    std::vector<PuzzlePiece*> group = piece->GetClusterPieces();

    // A member with no usable position is laid out from a member that has one, by cells.
    PuzzlePiece* anchor = nullptr;
    for (PuzzlePiece* m : group) {
      if (IsFinite(m->WorldPosition())) {
        anchor = m;
        break;
      }
    }
    const engine::Vector3 anchorPos = anchor != nullptr ? anchor->WorldPosition() : centre;
    const engine::Vector2Int anchorCell = anchor != nullptr ? anchor->Cell() : group[0]->Cell();
    for (PuzzlePiece* m : group) {
      if (IsFinite(m->WorldPosition())) continue;
      const engine::Vector2 step = static_cast<engine::Vector2>(m->Cell() - anchorCell) * s;
      m->GetTransform()->SetPosition({anchorPos.x + step.x, anchorPos.y + step.y, anchorPos.z});
    }

    engine::Vector2 lo{INFINITY, INFINITY};
    engine::Vector2 hi{-INFINITY, -INFINITY};
    for (PuzzlePiece* m : group) {
      const engine::Vector3 p = m->WorldPosition();
      lo = engine::Vector2::Min(lo, {p.x - h.x, p.y - h.y});
      hi = engine::Vector2::Max(hi, {p.x + h.x, p.y + h.y});
    }
    float dx = 0.0f;
    float dy = 0.0f;
    if (lo.x < area.xMin()) {
      dx = area.xMin() - lo.x;
    } else if (hi.x > area.xMax()) {
      dx = area.xMax() - hi.x;
    }
    if (hi.y > area.yMax()) {
      dy = area.yMax() - hi.y;
    } else if (lo.y < area.yMin()) {
      dy = area.yMin() - lo.y;
    }
    if (dx == 0.0f && dy == 0.0f) continue;
    for (PuzzlePiece* m : group) {
      engine::Transform* t = m->GetTransform();
      t->SetPosition(t->Position() + engine::Vector3(dx, dy, 0.0f));
    }
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
