#pragma once
// The board's static tuning table (not the difficulty preset Model::PuzzleSettings). Most values
// are fixed; PuzzlePiecePixelResolution is rewritten before every atlas build and PuzzlePanelRect
// by the gameplay canvas when it is created.

#include <vector>

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Tools::Settings {

struct PuzzleSettings {
  static constexpr int PointsPerEdge = 64;
  static constexpr float PuzzlePiecePaddingSize = 0.25f;
  static inline int PuzzlePiecePixelResolution = 336;
  static constexpr engine::Vector2Int MaxMaskTextureSize{8192, 8192};
  static constexpr float HighlighSize = 2.5f;
  static constexpr float PuzzlePieceBoardSize = 150.0f;
  static constexpr float PieceSnapPieceMinDistance = 0.8f;
  static constexpr float PieceSnapPieceMaxDistance = 1.35f;
  static constexpr float PieceSnapMaxDirectionDeviation = 0.3f;
  static constexpr float PuzzlePieceClickTimeThreshold = 0.2f;
  static constexpr float PuzzlePieceClickDistanceThreshold = 10.0f;
  static constexpr float PuzzlePieceDragTilt_TargetToZeroSpeed = 0.65f;
  static constexpr float PuzzlePieceDragTilt_TargetFolloSpeed = 0.1f;
  static constexpr float BlurMaskSize = 0.003f;
  static inline const std::vector<int> DiamandRewardList{5, 10, 15, 25, 40, 75};
  static inline engine::Rect PuzzlePanelRect{};
  static inline const std::vector<int> SnapPieceCountCondition{1, 2, 60, 100, 130, 165, 200};

  // Fewer cells than this get the finer mask resolution.
  static constexpr int FineResolutionPieceLimit = 100;
  static int PixelResolutionFor(int rows, int columns) {
    return rows * columns < FineResolutionPieceLimit ? 512 : 336;
  }
};

}  // namespace Veltrane::TesselonEngine::Tools::Settings
