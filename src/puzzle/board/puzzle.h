#pragma once
// Puzzle: the board. A UI component that owns the pieces of the current game (pooled across
// games), their clusters, the mask atlas hook and the play-time clock.
//
// A game starts with Initialize: size, clock, the outline job on worker threads, then the build
// routine, which waits one frame at a time for the job, builds the atlas, configures the pooled
// pieces, shuffles them, re-applies a saved layout and raises OnPuzzleInitialized. Drops are
// tested by CheckPuzzlePiece (lock into the cell, or join true neighbours).
//
// Event order at start: OnPuzzleSizeUpdated (inside Initialize); when the job is complete,
// OnPuzzlePieceCreated per piece new to the pool; the restore events (per saved piece in cluster
// order: OnRotated, then OnSnappedToPuzzleCluster or OnSnappedToPuzzleBoard, origin SaveFile);
// with rotation on, one OnRotated per piece still in the tray; then OnPuzzleInitialized(whether a
// build had finished before on this board). Clear: per piece OnRotated then OnPuzzlePieceReset,
// then OnClusterRemoved per cluster (first first), then OnPuzzleClearedValues.
//
// Starting again or clearing while a build runs stops the routine and completes and frees the
// job first, and every clear kills the pieces' slides and scale animations without completing
// them, so nothing of the old game fires into the new one.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/io/job_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/board_mask_atlas.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}

namespace Veltrane::TesselonEngine::Gameplay {

enum class PuzzlePieceAnimationType : int32_t;

// One key of the neighbour search's result: a piece of the dropped group and its matches.
struct SurroundingMatch {
  PuzzlePiece* piece = nullptr;
  std::vector<PuzzlePiece*> neighbors;
};
using SurroundingResults = std::vector<SurroundingMatch>;

class Puzzle : public engine::Component {
 public:
  Puzzle() = default;
  ~Puzzle() override;

  // Editor-set.
  bool debugInitTime = true;
  bool startAssembled = false;
  engine::Template puzzlePiecePrefab;  // its root holds a PuzzlePiece on a RectTransform
  engine::Handle<engine::Graphic> imgPuzzleFrame;
  engine::Handle<engine::RawImage> imgPuzzleFinal;
  engine::Handle<engine::RectTransform> puzzleCenterPoint;
  engine::Handle<engine::RectTransform> puzzlePieceContainer;

  // Geometry, refreshed by ViewRectUpdated.
  engine::Rect PuzzleBoardWorldRect;
  float PuzzlePieceWorldSize = 0.0f;
  engine::Vector2 HalfPuzzlePieceWorldSize;
  float PuzzlePieceRectSize = 0.0f;
  float previousScale = 0.0f;
  engine::Vector3 previousPosition;

  // Game.
  std::shared_ptr<Model::PuzzleData> PuzzleData;
  Model::PuzzleTexture PuzzleTexture;
  engine::Rect PuzzleTextureRect{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<Data::BasePictureItemViewData> curPictureItemViewData;
  std::shared_ptr<const Data::SavedGameData> savedGameData;

  // Pieces: the pool (creation order, never shrinks) and the current game's first N of it.
  std::vector<engine::Handle<PuzzlePiece>> allPuzzlePieces;
  std::vector<PuzzlePiece*> PuzzlePieces;
  std::vector<std::unique_ptr<PuzzlePieceCluster>> Clusters;

  // Set by the caller before Initialize.
  bool FreeSnapEnabled = false;
  bool PiecesRotationEnabled = false;
  bool ShuffleOnInitialized = false;

  bool isActive = false;
  bool initialized = false;
  bool IsAllCornerFinished = false;

  int64_t curStartTime = 0;     // UTC Unix milliseconds
  int64_t historyUsedTime = 0;  // milliseconds played before, from the save
  int curUsedAutoSnapCount = 0;
  float pieceSnapBoardTolerance = 0.35f;  // of a cell, each direction

  // The mask atlas; none in headless tests. The job system the outline job runs on.
  std::unique_ptr<IBoardMaskAtlas> maskAtlas;
  engine::JobSystem* jobSystem = nullptr;  // null: engine::JobSystem::Main()

  PuzzleEvent<> OnPuzzleSizeUpdated;
  PuzzleEvent<PuzzlePiece*> OnPuzzlePieceCreated;
  PuzzleEvent<bool> OnPuzzleInitialized;
  PuzzleEvent<PuzzlePieceCluster*> OnClusterRemoved;
  PuzzleEvent<> OnPuzzleClearedValues;
  PuzzleEvent<bool> OnPuzzleAllConerFill;
  PuzzleEvent<> OnPuzzleSnap;

  // --- lifecycle (puzzle.cpp) ---
  void Initialize(std::shared_ptr<Data::BasePictureItemViewData> pictureItemViewData,
                  const Model::PuzzleDataPackage& puzzleDataPackage,
                  std::shared_ptr<const Data::SavedGameData> saved, float puzzlePieceSize);
  void Initialize(std::shared_ptr<Model::PuzzleData> puzzleData, Model::PuzzleTexture texture,
                  std::shared_ptr<const Data::SavedGameData> saved, float puzzlePieceSize);
  void Clear();
  // Between Initialize and OnPuzzleInitialized.
  bool IsBuilding() const { return textureToPuzzleJob_ != nullptr; }

  int64_t GetCurGameTime() const;
  int64_t GetTotalGameTime() const;
  int GetPiecesCount() const;
  bool HasFreeSnap() const { return GetRestFreeSnapCount() > 0; }
  int GetRestFreeSnapCount() const { return 3 - curUsedAutoSnapCount; }
  int GetUsedAutoSnapCount() const { return curUsedAutoSnapCount; }
  void ViewRectUpdated();
  engine::RectTransform* RectTransform() const;
  // Hooks for the finished picture's buttons.
  void OnSavePicBtnClicked() {}
  void OnSharePicBtnClicked() {}

  // --- drop rules (puzzle_drop.cpp) ---
  bool CheckPuzzlePiece(PuzzlePiece& piece);
  bool CheckSurrounding(PuzzlePiece& target, SurroundingResults& results);
  std::vector<PuzzlePiece*> GetNeighborsOnBoard(const PuzzlePiece& piece) const;
  bool PieceOnEdge(const PuzzlePiece& piece) const;
  bool IsAllCornerPiecesOnBoard() const;
  bool IsAnySideAllCornerPiecesOnBoard() const;
  PuzzlePieceCluster* CreateCluster();
  void ClearCluster(PuzzlePieceCluster* cluster);
  int IndexOfCluster(const PuzzlePieceCluster* cluster) const;
  void ShowAllNonCornerPiecesOnBoard(bool isShow);
  std::vector<PuzzlePiece*> GetNoConnectPiecesOnBorad() const;
  engine::Vector3 GetPiecesPositionByIndexPos(int indexX, int indexY) const;
  // The finished picture's place among the board's children (where locked pieces go).
  int FinalImageIndex() const;
  // The piece of a cell, or null.
  PuzzlePiece* PieceAt(int column, int row) const;

  // --- ring animations (puzzle_ring_routines.cpp); nothing in the game starts them ---
  // A ring grows from `centre` (board-local) by frame time x speedMultiplier x piece size each
  // frame up to maxRadius x piece size; every piece it reaches leaves the list and plays its
  // piece animations of `type`.
  engine::Routine CirclePiecesAnimationRoutine(engine::Vector3 centre,
                                               std::vector<engine::Handle<PuzzlePiece>> pieces,
                                               PuzzlePieceAnimationType type, float maxRadius,
                                               float speedMultiplier);
  // Only grows a radius (frame time x speedMultiplier a frame) up to twice the row count.
  engine::Routine ConerCirclePiecesAnimationRoutine(engine::Handle<PuzzlePiece> startPiece,
                                                    PuzzlePieceAnimationType type,
                                                    float speedMultiplier);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisposed() override;

 private:
  engine::Routine JobToPuzzleRoutine();
  void FinishBuild();
  void StopBuild();
  PuzzlePiece* InitPuzzlePiece();
  void GeneratePuzzlePieces();
  void IndexPieces();
  // --- restore (puzzle_restore.cpp) ---
  void ApplySavedGameData();
  void BringLoosePiecesIntoPlayArea();
  bool IsCarried(PuzzlePiece* piece);

  std::unique_ptr<Jobs::PuzzleMeshDataJob> textureToPuzzleJob_;
  uint64_t buildGeneration_ = 0;  // bumped whenever a build is stopped
  engine::JobHandle jobHandle_;
  engine::RoutineId textureToPuzzleRoutine_;
  std::optional<std::chrono::steady_clock::time_point> puzzleInitTimer_;  // with debugInitTime
  // Cell index -> piece and -> its position in PuzzlePieces, for the neighbour search.
  std::vector<PuzzlePiece*> cellPieces_;
  std::vector<int> listPosition_;
  // Scratch of one drop check.
  SurroundingResults scratchResults_;
  std::vector<const PuzzlePieceCluster*> carriedClusters_;
  std::vector<const PuzzlePieceCluster*> freeClusters_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
