/*
 * Moves a piece, alone or with its cluster, and carries it through snapping to the board, joining
 * other pieces, rotating and scaling. Callers act on one piece, and GetClusterPieces widens moves
 * and connections to the whole group. State, Cluster and the pointer flag change at once while
 * positions follow by tween, so there are separate events for the change and for the end of its
 * animation. Position tweens are keyed by the transform and the scale tween by the piece, which
 * lets either kind be stopped without the other.
 */
#include "puzzle/board/puzzle_piece.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/object.h"
#include "engine/ui/event_trigger.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece_cluster.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

constexpr float kScaleTweenTime = 0.25f;
constexpr float kMinScaleTweenTime = 0.1f;
constexpr float kBoundsMoveTime = 0.25f;

// The key is what a later Kill looks tweens up by; the predicate ties the tween to the piece's
// lifetime through a handle instead of a raw pointer.
template <class T>
engine::tween::TweenTarget TargetOf(const T* key, engine::Handle<PuzzlePiece> piece) {
  return engine::tween::TweenTarget(key, [piece] { return piece.IsAlive(); });
}

// A world point in the local space of the piece's parent (the board while it lies on it).
engine::Vector3 ToParentSpace(const engine::Transform& t, engine::Vector3 world) {
  engine::Transform* parent = t.Parent();
  return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

engine::Vector3 ParentLocalScale(const engine::Transform& t) {
  engine::Transform* parent = t.Parent();
  return parent != nullptr ? parent->LocalScale() : engine::Vector3::One();
}

}  // namespace

// Only the template's settings and references are taken over. Members of this class that are not
// listed start from their own defaults, not from the source's values.
PuzzlePiece::PuzzlePiece(const PuzzlePiece& other)
    : PuzzlePieceRenderer(other),
      target(other.target),
      rotationParent(other.rotationParent),
      touchArea(other.touchArea),
      highlightEffectStrength(other.highlightEffectStrength),
      highlightEffectSize(other.highlightEffectSize),
      conncetAnimTime(other.conncetAnimTime) {}

// After a copy the handles still name the source's objects; this points them at their
// counterparts, base class first.
void PuzzlePiece::RemapReferences(const engine::HandleRemap& remap) {
  PuzzlePieceRenderer::RemapReferences(remap);
  target = remap.Remap(target);
  rotationParent = remap.Remap(rotationParent);
  touchArea = remap.Remap(touchArea);
}

void PuzzlePiece::SetPolygonData(const Model::Polygon& polygon) {
  Polygon = polygon;
  if (GetGameObject() != nullptr) {
    GetGameObject()->SetName(
        engine::Format("PuzzlePiece: {0}:{1}", polygon.location.x, polygon.location.y));
  }
}

void PuzzlePiece::SetIndex(int x, int y, bool corner) {
  indexX = x;
  indexY = y;
  isCorner = corner;
}

void PuzzlePiece::SetPuzzleObject(Puzzle* board) {
  puzzle = board != nullptr ? board->GetHandle() : engine::Handle<engine::Component>();
}

// The handle is stored as a plain Component, so the cast relies on it having been set from a
// Puzzle, as SetPuzzleObject does. Callers must expect null.
Puzzle* PuzzlePiece::Board() const {
  return static_cast<Puzzle*>(puzzle.Get());
}

engine::Vector3 PuzzlePiece::WorldPosition() const {
  return GetTransform()->Position();
}

// Returns a copy of the list, so callers can loop over it while the cluster changes. A piece
// without a cluster counts as a group of one.
std::vector<PuzzlePiece*> PuzzlePiece::GetClusterPieces() const {
  if (Cluster != nullptr) return Cluster->PuzzlePieces;
  return {const_cast<PuzzlePiece*>(this)};
}

void PuzzlePiece::TrySnapClusterToBoard(int finalIndex) {
  if (Cluster == nullptr) {
    SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    GetGameObject()->SetSiblingIndex(finalIndex);
    return;
  }
  PuzzlePieceCluster* cluster = Cluster;
  // The list and the cluster pointer are taken first, because SnapToBoard raises events whose
  // handlers could change either. The cluster is dissolved only after the last member has been
  // snapped.
  std::vector<PuzzlePiece*> members = cluster->PuzzlePieces;
  for (PuzzlePiece* p : members) {
    p->SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    p->GetGameObject()->SetSiblingIndex(finalIndex);
  }
  if (Puzzle* board = Board()) {
    board->ClearCluster(cluster);
  } else {
    for (PuzzlePiece* p : members)
      p->Cluster = nullptr;
  }
}

// Running tweens go first, or they would keep writing the old position and scale over the new
// ones. Without a board the position stays as it is, but state, scale and event are still handled.
void PuzzlePiece::SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool needAnim) {
  KillScaleTween();
  KillTransformTweens(false);
  State = PuzzlePieceState::Board;
  engine::Transform& t = *GetTransform();
  if (Puzzle* board = Board()) {
    engine::Vector3 world = board->GetPiecesPositionByIndexPos(indexX, indexY);
    engine::Transform* parent = t.Parent();
    // The board gives the place in x and y; the depth comes from the parent, so the piece lies in
    // its parent's plane.
    world.z = parent != nullptr ? parent->Position().z : 0.0f;
    engine::Vector3 local = ToParentSpace(t, world);
    if (needAnim) {
      engine::Handle<PuzzlePiece> self = HandleOf<PuzzlePiece>();
      engine::Transform* tr = &t;
      engine::tween::To<engine::Vector3>([tr] { return tr->LocalPosition(); },
                                         [tr](engine::Vector3 v) { tr->SetLocalPosition(v); },
                                         local, conncetAnimTime, TargetOf(tr, self))
          .SetEase(engine::tween::Ease::InQuad)
          .OnComplete([self, eventOrigin] {
            // This event needs both needAnim and a board. The handle is resolved again because the
            // piece may be gone by the time the tween ends.
            if (PuzzlePiece* p = self.Get())
              p->OnSnappedToPuzzleBoardAnimFinish.Invoke(p, eventOrigin);
          });
    } else {
      t.SetLocalPosition(local);
    }
  }
  t.SetLocalScale(ParentLocalScale(t));
  // Raised straight away, so with needAnim a handler sees the Board state while the piece is still
  // on its way.
  OnSnappedToPuzzleBoard.Invoke(this, eventOrigin);
}

// Connecting a piece to itself or to a member of its own cluster does nothing. Otherwise this
// piece's group moves to fit the target, which stays in place. Pointer events are off on both
// sides until the moves complete.
void PuzzlePiece::ConnectTo(PuzzlePiece& target) {
  if (&target == this || (Cluster != nullptr && Cluster == target.Cluster)) return;
  KillScaleTween();
  for (PuzzlePiece* p : target.GetClusterPieces())
    p->SetPointerEventsEnabled(false);

  Puzzle* board = Board();
  const float s = board != nullptr ? board->PuzzlePieceWorldSize : 0.0f;
  const engine::Vector3 anchor = target.WorldPosition();
  // This must come before the clusters are merged, as GetClusterPieces would afterwards return the
  // target's pieces too. Each goal is measured in cells from the target: for cell (3, 2), target
  // cell (2, 2) and a size of 1.5, the piece goes 1.5 to the right of the anchor.
  for (PuzzlePiece* q : GetClusterPieces()) {
    engine::Vector2 step = static_cast<engine::Vector2>(q->Cell() - target.Cell()) * s;
    q->ConnectTweenMove({anchor.x + step.x, anchor.y + step.y, anchor.z}, target,
                        PuzzlePieceEventOrigin::Player);
  }

  PuzzlePieceCluster* a = Cluster;
  PuzzlePieceCluster* b = target.Cluster;
  if (a != nullptr && b != nullptr) {
    // When both sides have a cluster, the target's survives. The members are copied before the old
    // cluster is cleared, since the loop below still needs them.
    std::vector<PuzzlePiece*> members = a->PuzzlePieces;
    if (board != nullptr) {
      board->ClearCluster(a);
    } else {
      for (PuzzlePiece* p : members)
        p->Cluster = nullptr;
    }
    for (PuzzlePiece* p : members)
      p->JoinCluster(b, PuzzlePieceEventOrigin::Player);
  } else if (a != nullptr) {
    target.JoinCluster(a, PuzzlePieceEventOrigin::Player);
  } else if (b != nullptr) {
    JoinCluster(b, PuzzlePieceEventOrigin::Player);
  } else if (board != nullptr) {
    // Two single pieces need a new cluster, which the board creates; without a board they stay
    // unclustered.
    PuzzlePieceCluster* cluster = board->CreateCluster();
    JoinCluster(cluster, PuzzlePieceEventOrigin::Player);
    target.JoinCluster(cluster, PuzzlePieceEventOrigin::Player);
  }
}

void PuzzlePiece::ConnectTweenMove(engine::Vector3 targetPos, PuzzlePiece& target,
                                   PuzzlePieceEventOrigin eventOrigin) {
  // Unlike SnapToBoard, this asks for running position tweens to be completed, not just dropped.
  // Pointer events are switched off after that, so the new move starts with them off.
  KillTransformTweens(true);
  SetPointerEventsEnabled(false);
  engine::Transform* tr = GetTransform();
  tr->SetLocalScale(ParentLocalScale(*tr));
  engine::Handle<PuzzlePiece> self = HandleOf<PuzzlePiece>();
  engine::Handle<PuzzlePiece> other = target.HandleOf<PuzzlePiece>();
  engine::tween::To<engine::Vector3>(
      [tr] { return tr->LocalPosition(); }, [tr](engine::Vector3 v) { tr->SetLocalPosition(v); },
      ToParentSpace(*tr, targetPos), conncetAnimTime, TargetOf(tr, self))
      .SetEase(engine::tween::Ease::InQuad)
      .OnComplete([self, other, eventOrigin] {
        PuzzlePiece* p = self.Get();
        if (p == nullptr) return;
        p->OnSnappedToPuzzleClusterAnimFinish.Invoke(p, eventOrigin);
        if (p->State == PuzzlePieceState::Overlay) p->SetPointerEventsEnabled(true);
        PuzzlePiece* t = other.Get();
        if (t == nullptr) return;
        // The target's cluster is looked up at the end of the move, not captured at its start, so
        // pieces that joined meanwhile get their pointer events back as well. Only those in the
        // Overlay state do; a piece already on the board stays off.
        if (t->Cluster != nullptr) {
          std::vector<PuzzlePiece*> members = t->Cluster->PuzzlePieces;
          for (PuzzlePiece* m : members) {
            if (m->State == PuzzlePieceState::Overlay) m->SetPointerEventsEnabled(true);
          }
        } else if (t->State == PuzzlePieceState::Overlay) {
          t->SetPointerEventsEnabled(true);
        }
      });
}

// Does not take the piece out of an earlier cluster, so the caller clears that one first, as
// ConnectTo does. The event comes last, when Cluster is already set.
void PuzzlePiece::JoinCluster(PuzzlePieceCluster* cluster, PuzzlePieceEventOrigin eventOrigin) {
  Cluster = cluster;
  if (cluster != nullptr) cluster->AddPuzzlePiece(this);
  OnSnappedToPuzzleCluster.Invoke(this, eventOrigin);
}

void PuzzlePiece::RotateTo(PuzzlePieceDirection direction, bool forceRotation,
                           PuzzlePieceEventOrigin eventOrigin) {
  Puzzle* board = Board();
  const bool rotationOn = board != nullptr && board->PiecesRotationEnabled;
  if (!rotationOn && !forceRotation) return;
  // Handlers of OnRotated see the new Direction before the visible angle follows. The angle is the
  // enum's value times 90 degrees, so a value of 2 gives 180.
  Direction = direction;
  OnRotated.Invoke(this, eventOrigin);
  if (engine::RectTransform* rp = rotationParent.Get()) {
    rp->SetLocalZAngle(90.0f * static_cast<float>(static_cast<int>(Direction)));
  }
}

void PuzzlePiece::ResetToDefault() {
  // Forced, so that the direction is reset even on a board with rotation turned off. Position and
  // cluster are left alone.
  RotateTo(PuzzlePieceDirection::Up, true, PuzzlePieceEventOrigin::SaveFile);
  State = PuzzlePieceState::None;
  OnPuzzlePieceReset.Invoke(this);
}

void PuzzlePiece::Move(engine::Vector3 offset, bool /*ignoreRestriction*/) {
  for (PuzzlePiece* p : GetClusterPieces()) {
    engine::Transform* t = p->GetTransform();
    t->SetPosition(t->Position() + offset);
  }
}

void PuzzlePiece::MoveTo(engine::Vector3 newPos, bool ignoreRestriction) {
  engine::Vector3 pos = WorldPosition();
  // The offset is measured from this piece and applied to its whole group, which keeps its
  // arrangement; each piece keeps its depth.
  Move({newPos.x - pos.x, newPos.y - pos.y, 0.0f}, ignoreRestriction);
}

void PuzzlePiece::CheckAndMoveToBounds() {
  Puzzle* board = Board();
  if (board == nullptr) return;
  engine::RectTransform* container = board->puzzlePieceContainer.Get();
  if (container == nullptr) return;
  auto corners = container->GetWorldCorners();
  // Corners 0 and 2 are used as opposite corners, giving the container's extent in world space.
  const engine::Rect r =
      engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  const engine::Vector2 h = board->HalfPuzzlePieceWorldSize;
  const engine::Vector3 pos = WorldPosition();
  float x = pos.x;
  float y = pos.y;
  // Only this piece is tested, by its half size. With a left border at 0, a half size of 1 and the
  // piece at 0.4, x becomes 1 and the whole group is shifted by 0.6.
  if (x - h.x < r.xMin()) {
    x = r.xMin() + h.x;
  } else if (x + h.x > r.xMax()) {
    x = r.xMax() - h.x;
  }
  if (y + h.y > r.yMax()) {
    y = r.yMax() - h.y;
  } else if (y - h.y < r.yMin()) {
    y = r.yMin() + h.y;
  }
  // Exact comparison is enough here, because x and y differ from the position only if a border
  // replaced them.
  if (x == pos.x && y == pos.y) return;
  const engine::Vector3 offset{x - pos.x, y - pos.y, 0.0f};
  for (PuzzlePiece* p : GetClusterPieces()) {
    engine::Transform* t = p->GetTransform();
    engine::Handle<PuzzlePiece> self = p->HandleOf<PuzzlePiece>();
    engine::tween::To<engine::Vector3>([t] { return t->Position(); },
                                       [t](engine::Vector3 v) { t->SetPosition(v); },
                                       t->Position() + offset, kBoundsMoveTime, TargetOf(t, self))
        .SetEase(engine::tween::Ease::OutQuad);
  }
}

void PuzzlePiece::DoScaleTween(engine::Vector3 targetScale, std::function<void()> callback) {
  float duration = kScaleTweenTime;
  if (scaleTween.IsActive()) {
    // A replacement tween gets only the time the old one had left, with a lower limit. After 0.1 s
    // it runs for 0.15 s; after 0.2 s it runs for 0.1 s instead of 0.05 s.
    duration = std::max(kScaleTweenTime - scaleTween.Elapsed(), kMinScaleTweenTime);
    scaleTween.Kill(false);
  }
  engine::Transform* t = GetTransform();
  engine::Handle<PuzzlePiece> self = HandleOf<PuzzlePiece>();
  scaleTween = engine::tween::To<engine::Vector3>([t] { return t->LocalScale(); },
                                                  [t](engine::Vector3 v) { t->SetLocalScale(v); },
                                                  targetScale, duration, TargetOf(this, self))
                   .SetEase(engine::tween::Ease::OutQuad)
                   .OnComplete([self, callback = std::move(callback)] {
                     // Cleared before the callback runs, so a callback that starts another scale
                     // tween does not have its new handle wiped.
                     if (PuzzlePiece* p = self.Get()) p->scaleTween = {};
                     if (callback) callback();
                   });
}

void PuzzlePiece::KillScaleTween() {
  scaleTween.Kill(false);
  // With the handle emptied, the next DoScaleTween finds nothing active and uses the full
  // duration.
  scaleTween = {};
}

// Reaches the snap, connect and bounds tweens, which share the transform as key, but not the scale
// tween.
void PuzzlePiece::KillTransformTweens(bool complete) {
  engine::tween::Kill(GetTransform(), complete);
}

void PuzzlePiece::SetPointerEventsEnabled(bool enabled) {
  // The flag is kept even when the object has no EventTrigger to switch.
  pointerEventsEnabled_ = enabled;
  if (auto* trigger = GetComponent<engine::EventTrigger>()) trigger->SetEnabled(enabled);
}

void PuzzlePiece::OnDisposed() {
  // The tweens' getters and setters hold raw transform pointers, so they are ended here without
  // completing; the last call covers whatever is keyed by the piece itself.
  scaleTween.Kill(false);
  engine::tween::Kill(GetTransform(), false);
  engine::tween::Kill(this, false);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
