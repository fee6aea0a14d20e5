#pragma once
// The puzzle piece as the board instantiates it:
//   PuzzlePiece   RectTransform, PuzzlePiece, EventTrigger, PuzzlePieceInteraction
//     Rotation    the part Direction turns (rotationParent), filling the piece
//       Image     the visible piece (target) and the area that takes the touches (touchArea)
// Pointer events hit the image and bubble up to the piece's handlers on the root.

#include "engine/core/template.h"

namespace TesselonApp::GameTemplates {

constexpr const char* kPieceName = "PuzzlePiece";

engine::Template PieceTemplate();

}  // namespace TesselonApp::GameTemplates
