/*
 * Copies what a save needs from a board into one plain struct, in a single pass that changes
 * nothing on the board. Puzzle data and the picture model may both be missing; their fields then
 * keep the struct's defaults.
 */
#include "puzzle/board/board_save_snapshot.h"

#include "content/base_picture_item_view_data.h"
#include "puzzle/board/puzzle.h"

namespace Veltrane::TesselonEngine::Gameplay {

Services::BoardSaveSnapshot MakeBoardSaveSnapshot(const Puzzle& puzzle) {
  Services::BoardSaveSnapshot snapshot;
  if (const Model::PuzzleData* data = puzzle.PuzzleData.get()) {
    snapshot.puzzleId = data->puzzleId;
    snapshot.settingsId = data->settingsId;
    snapshot.pictureURL = data->pictureURL;
    snapshot.rows = data->rows;
    snapshot.columns = data->columns;
  }
  snapshot.totalGameTimeMilliseconds = puzzle.GetTotalGameTime();
  snapshot.curUsedAutoSnapCount = puzzle.curUsedAutoSnapCount;
  snapshot.PuzzlePieces.reserve(puzzle.PuzzlePieces.size());
  // A shuffle reorders this list, so an entry's position does not tell which cell its piece
  // belongs to.
  for (const PuzzlePiece* p : puzzle.PuzzlePieces) {
    Services::BoardSavePiece piece;
    piece.State = p->State;
    piece.Direction = p->Direction;
    const engine::Vector3 local = p->GetTransform()->LocalPosition();
    piece.LocalPosition = {local.x, local.y};
    piece.Location = p->Polygon.location;
    // The cluster is stored as an index because its pointer means nothing once the board is gone.
    piece.ClusterIndex = puzzle.IndexOfCluster(p->Cluster);
    snapshot.PuzzlePieces.push_back(piece);
  }
  if (const Data::BasePictureItemViewData* picture = puzzle.curPictureItemViewData.get()) {
    snapshot.curPictureItemViewData.PictureType = picture->PictureType();
    snapshot.curPictureItemViewData.CategoryID = picture->CategoryID();
    snapshot.curPictureItemViewData.PictureSource = picture->PictureSource();
  }
  return snapshot;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
