#pragma once
// PuzzlePiece: one piece of the board, identified by its cell (Polygon.location = indexX, indexY).
// It sits on an object whose transform is a RectTransform (the cell square, centred on the
// piece's position) under the board. The piece locks into its cell (SnapToBoard), joins a
// neighbour's group (ConnectTo, with a slide of conncetAnimTime) and raises one event per step.
//
// Animations: slides and bounds moves are keyed by the piece's transform, the scale animation by
// the piece itself, so "stop the transform's animations" leaves the scale animation alone and the
// other way round. Completion handlers hold handles: a piece destroyed mid-slide raises nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/board_piece_interaction.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece_renderer.h"
#include "puzzle/geometry/polygon.h"

namespace Veltrane::TesselonEngine::Gameplay {

class Puzzle;
class PuzzlePieceCluster;

class PuzzlePiece : public PuzzlePieceRenderer {
 public:
  using PieceEvent = PuzzleEvent<PuzzlePiece*, PuzzlePieceEventOrigin>;

  // Editor-set.
  engine::Handle<engine::RawImage> target;               // the visible piece
  engine::Handle<engine::RectTransform> rotationParent;  // turned by Direction
  engine::Handle<engine::Graphic> touchArea;             // takes the touches
  engine::Vector4 highlightEffectStrength{30.0f, 30.0f, 30.0f, 30.0f};
  float highlightEffectSize = 2.5f;
  float conncetAnimTime = 0.15f;  // seconds, lock and join slides

  // The highlight values the mask atlas takes from the piece template.
  engine::Vector4 HighlightStrength() const { return highlightEffectStrength; }
  float HighlightEffectSize() const { return highlightEffectSize; }

  engine::Handle<engine::Component> puzzle;  // the board (a Puzzle)
  Model::Polygon Polygon;
  int indexX = 0;
  int indexY = 0;
  bool isCorner = false;
  int indexInPieceList = 0;  // kept for the pieces tray
  PuzzlePieceState State = PuzzlePieceState::None;
  PuzzlePieceDirection Direction = PuzzlePieceDirection::Up;
  PuzzlePieceCluster* Cluster = nullptr;  // owned by the board's cluster list
  engine::tween::Tween scaleTween;

  PieceEvent OnSnappedToPuzzleBoard;
  PieceEvent OnSnappedToPuzzleBoardAnimFinish;
  PieceEvent OnSnappedToPuzzleCluster;
  PieceEvent OnSnappedToPuzzleClusterAnimFinish;
  PieceEvent OnRotated;
  PuzzleEvent<PuzzlePiece*> OnPuzzlePieceReset;

  PuzzlePiece() = default;
  // A copy of the editor-set values only: no board, cell, state, cluster or subscribers.
  PuzzlePiece(const PuzzlePiece& other);
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

  // Stores the polygon and names the object "PuzzlePiece: {col}:{row}".
  void SetPolygonData(const Model::Polygon& polygon);
  void SetIndex(int x, int y, bool corner);
  bool IsCorner() const { return isCorner; }
  engine::Vector2Int Cell() const { return {indexX, indexY}; }
  void SetPuzzleObject(Puzzle* board);
  Puzzle* Board() const;
  void SetRestrictionWorldRect(engine::Rect /*rect*/) {}  // accepted and ignored
  // Its own editor-set image when there is one.
  engine::RawImage* RenderTarget() const override {
    engine::RawImage* own = target.Get();
    return own != nullptr ? own : PuzzlePieceRenderer::RenderTarget();
  }
  engine::Vector3 WorldPosition() const;

  // The pieces of its cluster in cluster order, or the piece alone.
  std::vector<PuzzlePiece*> GetClusterPieces() const;
  // Locks the piece, or every piece of its cluster (then removes the cluster), each put at child
  // position finalIndex of the board.
  void TrySnapClusterToBoard(int finalIndex);
  void SnapToBoard(PuzzlePieceEventOrigin eventOrigin, bool needAnim);
  // Slides this piece's group into place beside `target` and merges the two groups.
  void ConnectTo(PuzzlePiece& target);
  void ConnectTweenMove(engine::Vector3 targetPos, PuzzlePiece& target,
                        PuzzlePieceEventOrigin eventOrigin);
  void JoinCluster(PuzzlePieceCluster* cluster, PuzzlePieceEventOrigin eventOrigin);
  void RotateTo(PuzzlePieceDirection direction, bool forceRotation,
                PuzzlePieceEventOrigin eventOrigin);
  void ResetToDefault();
  // World offset for the piece, or for every piece of its cluster.
  void Move(engine::Vector3 offset, bool ignoreRestriction);
  void MoveTo(engine::Vector3 newPos, bool ignoreRestriction);
  // Brings the piece (its own square) back inside the board's play area, with its cluster.
  void CheckAndMoveToBounds();
  void DoScaleTween(engine::Vector3 targetScale, std::function<void()> callback);
  bool IsScaleTweening() const { return scaleTween.IsActive(); }
  void KillScaleTween();
  // Stops the slides and bounds moves of the piece's transform.
  void KillTransformTweens(bool complete);

  // The drag handler's pointer-event trigger on this object (none in headless tests).
  void SetPointerEventsEnabled(bool enabled);
  bool PointerEventsEnabled() const { return pointerEventsEnabled_; }
  void SetInteraction(IPuzzlePieceInteraction* interaction) { interaction_ = interaction; }
  // A finger carries the piece right now.
  bool HoldsPointer() const {
    return interaction_ != nullptr && interaction_->HasActivePointerEvent();
  }

 protected:
  void OnDisposed() override;

 private:
  IPuzzlePieceInteraction* interaction_ = nullptr;  // a component on this same object
  bool pointerEventsEnabled_ = true;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
