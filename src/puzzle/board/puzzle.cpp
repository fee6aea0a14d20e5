/*
 * Builds the board, measures it on screen, keeps its play time and clears it. Initialize stores
 * the puzzle, schedules the outline job and starts a routine; the routine or OnLateFrame,
 * whichever first sees the job done, calls FinishBuild. That makes the pieces, then applies
 * shuffle, save and rotation in this order and tells the listeners. StopBuild raises
 * buildGeneration_, by which FinishBuild notices that a handler has replaced or stopped its build.
 * Pieces are pooled in allPuzzlePieces and reused from game to game.
 */
#include "puzzle/board/puzzle.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/screen.h"
#include "puzzle/board/board_clock.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay {

using Tools::Settings::PuzzleSettings;

Puzzle::~Puzzle() = default;

engine::RectTransform* Puzzle::RectTransform() const {
  return GetRectTransform();
}

void Puzzle::OnCreated() {
  engine::Transform* t = GetTransform();
  previousScale = t->LossyScale().x;
  previousPosition = t->Position();
  // Keep the play area clear of what covers the top of the screen (notch, status bar).
  if (engine::RectTransform* center = puzzleCenterPoint.Get()) {
    const engine::Rect safe = engine::Screen::SafeArea();
    // The safe area is measured from the bottom, so a height of 2400 with y 60 and height 2240
    // leaves 100 covered at the top.
    const float covered = static_cast<float>(engine::Screen::Height()) - (safe.y + safe.height);
    engine::Vector2 offsetMax = center->OffsetMax();
    offsetMax.y -= covered;
    center->SetOffsetMax(offsetMax);
  }
}

void Puzzle::OnFrame() {
  engine::Transform* t = GetTransform();
  const float scale = t->LossyScale().x;
  const engine::Vector3 position = t->Position();
  // Scale is compared exactly, while moves shorter than 0.00001 units are ignored. The stored
  // position changes only when the test passes, so slow drift still adds up to an update.
  if (scale != previousScale || (position - previousPosition).SqrMagnitude() >= 1e-10f) {
    previousScale = scale;
    previousPosition = position;
    ViewRectUpdated();
  }
}

void Puzzle::OnLateFrame() {
  // An outline job that is done by now finishes the build before this frame is drawn, so the
  // first frame of a new game screen does not delay its board by a whole render.
  if (textureToPuzzleRoutine_.IsNull() || textureToPuzzleJob_ == nullptr) return;
  engine::JobSystem& jobs = jobSystem != nullptr ? *jobSystem : engine::JobSystem::Main();
  if (!jobs.IsCompleted(jobHandle_)) return;
  // The routine has to stop first, or it would resume later and finish the same build a second
  // time, after the job is freed.
  StopRoutine(textureToPuzzleRoutine_);
  FinishBuild();
}

void Puzzle::OnDisposed() {
  // A job still running must be completed before the board's members, which hold its data, are
  // freed.
  StopBuild();
}

void Puzzle::ViewRectUpdated() {
  engine::RectTransform* rt = RectTransform();
  if (rt == nullptr) return;
  const auto corners = rt->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right.
  PuzzleBoardWorldRect = engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                                      corners[2].y - corners[0].y);
  if (PuzzleData != nullptr && PuzzleData->columns > 0) {
    // Width alone sets the size, as pieces are square: a board 12 wide with 8 columns gives 1.5,
    // and 0.75 for the half.
    PuzzlePieceWorldSize = PuzzleBoardWorldRect.width / static_cast<float>(PuzzleData->columns);
    HalfPuzzlePieceWorldSize = engine::Vector2(0.5f, 0.5f) * PuzzlePieceWorldSize;
  }
}

void Puzzle::Initialize(std::shared_ptr<Data::BasePictureItemViewData> pictureItemViewData,
                        const Model::PuzzleDataPackage& puzzleDataPackage,
                        std::shared_ptr<const Data::SavedGameData> saved, float puzzlePieceSize) {
  curPictureItemViewData = std::move(pictureItemViewData);
  Initialize(puzzleDataPackage.puzzleData, puzzleDataPackage.puzzleTexture, std::move(saved),
             puzzlePieceSize);
}

void Puzzle::Initialize(std::shared_ptr<Model::PuzzleData> puzzleData, Model::PuzzleTexture texture,
                        std::shared_ptr<const Data::SavedGameData> saved, float puzzlePieceSize) {
  // Runs before the data is checked, so a call with unusable data still ends the current game. A
  // board that is not active can have at most a build under way.
  if (isActive) {
    Clear();
  } else {
    StopBuild();
  }
  if (puzzleData == nullptr || puzzleData->rows <= 0 || puzzleData->columns <= 0) {
    engine::Log::Error("Puzzle.Initialize: no puzzle to start");
    return;
  }
  if (debugInitTime) puzzleInitTimer_ = std::chrono::steady_clock::now();

  savedGameData = std::move(saved);
  PuzzleTexture = std::move(texture);
  PuzzleData = std::move(puzzleData);
  PuzzleTextureRect = maskAtlas != nullptr ? maskAtlas->GetTextureRect(*PuzzleData, PuzzleTexture)
                                           : engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);

  curStartTime = BoardClock::NowUtcMilliseconds();
  // Play time from earlier sessions is kept apart from this session's start time; a negative saved
  // value counts as 0.
  historyUsedTime = savedGameData != nullptr ? std::max<int64_t>(savedGameData->saveTime, 0) : 0;
  curUsedAutoSnapCount = savedGameData != nullptr ? savedGameData->autoSnapCount : 0;

  if (engine::RectTransform* rt = RectTransform()) {
    rt->SetSizeDelta({static_cast<float>(PuzzleData->columns) * puzzlePieceSize,
                      static_cast<float>(PuzzleData->rows) * puzzlePieceSize});
  }
  PuzzlePieceRectSize = puzzlePieceSize;

  if (engine::Graphic* frame = imgPuzzleFrame.Get()) frame->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  if (engine::RawImage* final = imgPuzzleFinal.Get()) final->SetEnabled(false);

  OnPuzzleSizeUpdated.Invoke();
  // Measured after the size listeners have run, so that any move or scaling they made is included.
  ViewRectUpdated();

  engine::JobSystem& jobs = jobSystem != nullptr ? *jobSystem : engine::JobSystem::Main();
  textureToPuzzleJob_ = std::make_unique<Jobs::PuzzleMeshDataJob>();
  textureToPuzzleJob_->maxPointsPerEdge = PuzzleSettings::PointsPerEdge;
  // The job must be initialised before it is scheduled, and the member keeps it alive while
  // workers use it.
  textureToPuzzleJob_->Init(*PuzzleData, PuzzleSettings::PuzzlePiecePaddingSize);
  jobHandle_ = textureToPuzzleJob_->Schedule(jobs);

  textureToPuzzleRoutine_ = StartRoutine(JobToPuzzleRoutine());

  // The job is still running: this sees the previous game's reset pieces, or none.
  IsAllCornerFinished = IsAllCornerPiecesOnBoard();

  // Fits the container to the centre point by making it a child there for a moment with zero
  // offsets. It then returns to its previous parent with its world placement kept.
  if (engine::RectTransform* container = puzzlePieceContainer.Get()) {
    if (engine::RectTransform* center = puzzleCenterPoint.Get()) {
      engine::GameObject* previousParent = container->GetGameObject()->Parent();
      container->SetParent(center, false);
      container->SetLocalScale(engine::Vector3::One());
      container->SetAnchoredPosition({0.0f, 0.0f});
      container->SetOffsetMin({0.0f, 0.0f});
      container->SetOffsetMax({0.0f, 0.0f});
      container->SetParent(previousParent != nullptr ? previousParent->GetTransform() : nullptr,
                           true);
    }
  }
}

engine::Routine Puzzle::JobToPuzzleRoutine() {
  engine::JobSystem* jobs = jobSystem != nullptr ? jobSystem : &engine::JobSystem::Main();
  // At least one frame, so Initialize always returns before the pieces exist.
  do {
    co_await engine::NextFrame();
  } while (!jobs->IsCompleted(jobHandle_));
  FinishBuild();
}

void Puzzle::FinishBuild() {
  engine::JobSystem& jobs = jobSystem != nullptr ? *jobSystem : engine::JobSystem::Main();
  // Ensures the outlines are finished before the atlas and the pieces read them.
  jobs.Complete(jobHandle_);
  // Cleared at once so that OnLateFrame no longer sees a build to finish.
  textureToPuzzleRoutine_ = {};

  // This is a shared table entry, not a board field: it holds the value of the last board built,
  // and the cluster shadows read it as well.
  PuzzleSettings::PuzzlePiecePixelResolution =
      PuzzleSettings::PixelResolutionFor(PuzzleData->rows, PuzzleData->columns);
  if (maskAtlas != nullptr) maskAtlas->GenerateMaskFromMesh(*textureToPuzzleJob_, *PuzzleData);

  // Remembered because the calls below can run handlers that start or clear a board.
  const uint64_t build = buildGeneration_;
  GeneratePuzzlePieces();
  // A handler that started or cleared the board meanwhile owns the board from here on.
  if (build != buildGeneration_) return;

  if (ShuffleOnInitialized) {
    // Shuffles by sorting on random keys: pieces A, B, C with keys 0.7, 0.1, 0.4 come out as B, C,
    // A.
    std::vector<std::pair<float, PuzzlePiece*>> keyed;
    keyed.reserve(PuzzlePieces.size());
    for (PuzzlePiece* p : PuzzlePieces)
      keyed.emplace_back(engine::Random::Value(), p);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
      PuzzlePieces[i] = keyed[i].second;
    // The list positions have changed, so the cell tables must be rebuilt before anything looks up
    // a piece.
    IndexPieces();
  }

  if (savedGameData != nullptr) {
    ApplySavedGameData();
    if (build != buildGeneration_) return;
    // Locked border pieces came from the save, not from a drop.
    IsAllCornerFinished = IsAllCornerPiecesOnBoard();
  }

  if (PiecesRotationEnabled) {
    for (PuzzlePiece* p : PuzzlePieces) {
      // Pieces in any other state keep their direction.
      if (p->State != PuzzlePieceState::None) continue;
      p->RotateTo(static_cast<PuzzlePieceDirection>(engine::Random::Range(0, 4)), false,
                  PuzzlePieceEventOrigin::SaveFile);
    }
    if (build != buildGeneration_) return;
  }

  // Freed only here because the atlas and ConfigurePiece read the job while the pieces are made.
  textureToPuzzleJob_->Dispose();
  textureToPuzzleJob_.reset();
  jobHandle_ = {};

  // Listeners learn whether an earlier build had completed, so the flag is read before it is set.
  // isActive is likewise set after they have run.
  const bool wasInitialized = initialized;
  OnPuzzleInitialized.Invoke(wasInitialized);
  isActive = true;
  initialized = true;

  if (debugInitTime && puzzleInitTimer_) {
    const auto elapsed = std::chrono::steady_clock::now() - *puzzleInitTimer_;
    engine::Log::Info(
        engine::Format("Generated puzzle texture from data in {0} ms",
                       std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    puzzleInitTimer_.reset();
  }
}

void Puzzle::StopBuild() {
  // Raised even when nothing is running: a FinishBuild further up the call stack has already
  // cleared its routine handle and can notice the change only by this number.
  ++buildGeneration_;
  if (!textureToPuzzleRoutine_.IsNull()) {
    StopRoutine(textureToPuzzleRoutine_);
    textureToPuzzleRoutine_ = {};
  }
  if (textureToPuzzleJob_ != nullptr) {
    engine::JobSystem& jobs = jobSystem != nullptr ? *jobSystem : engine::JobSystem::Main();
    // The job is completed rather than dropped, since a worker could still be writing to the data
    // freed next.
    jobs.Complete(jobHandle_);
    textureToPuzzleJob_->Dispose();
    textureToPuzzleJob_.reset();
    jobHandle_ = {};
  }
  puzzleInitTimer_.reset();
}

// Falls back step by step: without a usable prefab it makes a bare object, and an object without
// the piece component gets one.
PuzzlePiece* Puzzle::InitPuzzlePiece() {
  engine::GameObject* go = nullptr;
  if (puzzlePiecePrefab.IsValid()) go = engine::Instantiate(puzzlePiecePrefab, GetGameObject());
  if (go == nullptr)
    go = engine::GameObject::CreateWith<engine::RectTransform>("PuzzlePiece", GetGameObject());
  PuzzlePiece* piece = go->GetComponent<PuzzlePiece>();
  if (piece == nullptr) piece = go->AddComponent<PuzzlePiece>();
  return piece;
}

void Puzzle::GeneratePuzzlePieces() {
  const Model::PuzzleData& data = *PuzzleData;
  const size_t n = data.polygons.size();
  std::vector<bool> isNew(n, false);
  // The pool may be larger than this puzzle needs: after a game of 100 pieces, one of 48 uses the
  // first 48 slots and leaves the rest alone.
  for (size_t i = 0; i < allPuzzlePieces.size() && i < n; ++i) {
    // A pooled piece destroyed from outside is replaced in its slot and announced again.
    if (!allPuzzlePieces[i].IsAlive()) {
      allPuzzlePieces[i] = InitPuzzlePiece()->HandleOf<PuzzlePiece>();
      isNew[i] = true;
    }
  }
  while (allPuzzlePieces.size() < n) {
    isNew[allPuzzlePieces.size()] = true;
    allPuzzlePieces.push_back(InitPuzzlePiece()->HandleOf<PuzzlePiece>());
  }

  PuzzlePieces.clear();
  PuzzlePieces.reserve(n);
  for (size_t j = 0; j < n; ++j)
    PuzzlePieces.push_back(allPuzzlePieces[j].Get());

  const int rows = data.rows;
  const int columns = data.columns;
  for (size_t j = 0; j < n; ++j) {
    PuzzlePiece* piece = PuzzlePieces[j];
    // Polygons are stored row by row: with 6 columns, index 15 is column 3, row 2.
    const int c = static_cast<int>(j) % columns;
    const int r = static_cast<int>(j) / columns;
    piece->GetGameObject()->SetActive(true);
    piece->State = PuzzlePieceState::None;
    if (maskAtlas != nullptr && textureToPuzzleJob_ != nullptr) {
      maskAtlas->ConfigurePiece(*piece, static_cast<int>(j), *textureToPuzzleJob_, data,
                                PuzzleTexture, PuzzleTextureRect);
    }
    piece->SetPolygonData(data.polygons[j]);
    piece->SetSize(PuzzlePieceRectSize);
    piece->SetPuzzleObject(this);
    piece->SetIndex(c, r, r == 0 || r == rows - 1 || c == 0 || c == columns - 1);
    if (startAssembled) {
      engine::Vector3 world = GetPiecesPositionByIndexPos(c, r);
      // Column and row give the place in the plane; depth is taken from the board.
      world.z = GetTransform()->Position().z;
      piece->GetTransform()->SetPosition(world);
    }
  }
  IndexPieces();

  // A separate loop, so that handlers find the whole board configured and indexed, neighbours
  // included. Reused pieces are not announced again.
  for (size_t j = 0; j < n; ++j) {
    if (isNew[j]) OnPuzzlePieceCreated.Invoke(PuzzlePieces[j]);
  }
}

// Rebuilds two tables keyed by cell: the piece that belongs there and its position in
// PuzzlePieces. It has to run again whenever that list is refilled or reordered.
void Puzzle::IndexPieces() {
  cellPieces_.assign(PuzzlePieces.size(), nullptr);
  listPosition_.assign(PuzzlePieces.size(), 0);
  if (PuzzleData == nullptr) return;
  const int columns = PuzzleData->columns;
  const int rows = PuzzleData->rows;
  for (size_t i = 0; i < PuzzlePieces.size(); ++i) {
    PuzzlePiece* p = PuzzlePieces[i];
    // A piece whose index lies outside the grid is left out, as it would land on another cell or
    // beyond the tables.
    if (p->indexX < 0 || p->indexX >= columns || p->indexY < 0 || p->indexY >= rows) continue;
    const size_t cell = static_cast<size_t>(p->indexY * columns + p->indexX);
    if (cell >= cellPieces_.size()) continue;
    cellPieces_[cell] = p;
    listPosition_[cell] = static_cast<int>(i);
  }
}

PuzzlePiece* Puzzle::PieceAt(int column, int row) const {
  // The column needs its own check: with 6 columns, (6, 0) would otherwise yield cell 6, which is
  // (0, 1).
  if (PuzzleData == nullptr || column < 0 || row < 0 || column >= PuzzleData->columns ||
      row >= PuzzleData->rows) {
    return nullptr;
  }
  const size_t cell = static_cast<size_t>(row * PuzzleData->columns + column);
  return cell < cellPieces_.size() ? cellPieces_[cell] : nullptr;
}

void Puzzle::Clear() {
  // Comes first, so that no build can go on using the atlas and pieces reset below.
  StopBuild();
  if (maskAtlas != nullptr) maskAtlas->Clear();
  for (PuzzlePiece* piece : PuzzlePieces) {
    // Tweens are ended before the reset, or they could go on changing the piece afterwards.
    piece->KillScaleTween();
    piece->KillTransformTweens(false);
    piece->ResetToDefault();
    piece->SetPointerEventsEnabled(true);
    engine::GameObject* go = piece->GetGameObject();
    // A board torn down with its screen takes back no piece: one being freed stays where it is.
    if (!go->IsDestroyed() && !GetGameObject()->IsDestroyed()) {
      go->SetParent(GetGameObject(), false);
      go->SetAsLastSibling();
    }
    piece->GetTransform()->SetLocalScale(engine::Vector3::One());
    go->SetActive(false);
  }
  // Takes the front each time because ClearCluster changes the list; the loop ends only if each
  // call removes its cluster.
  while (!Clusters.empty())
    ClearCluster(Clusters.front().get());
  StopAllRoutines();
  // Set before the event, so listeners already see an inactive board. PuzzlePieces still holds the
  // reset pieces until the next build refills it.
  isActive = false;
  OnPuzzleClearedValues.Invoke();
}

int64_t Puzzle::GetCurGameTime() const {
  // A wall clock set back while playing must not make the play time negative.
  return std::max<int64_t>(BoardClock::NowUtcMilliseconds() - curStartTime, 0);
}

int64_t Puzzle::GetTotalGameTime() const {
  // With 60000 ms from earlier sessions and 5000 ms since the start this gives 65000. It changes
  // no state, so repeated saves do not count time twice.
  return GetCurGameTime() + historyUsedTime;
}

int Puzzle::GetPiecesCount() const {
  // Counts polygons rather than pieces, so the number is right even while the outline job is still
  // running.
  return PuzzleData != nullptr ? static_cast<int>(PuzzleData->polygons.size()) : 0;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
