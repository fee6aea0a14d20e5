#pragma once
// The geometry of an Image, as a pure function of its rect and settings, so each image type can
// be checked without a scene. Quads are emitted bottom-left, top-left, top-right, bottom-right,
// the corner order vertex modifiers rely on.

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins, as the int an Image keeps: its meaning depends on the fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct ImageMeshSettings {
  Rect rect;                       // the graphic's rect in local space
  Color32 color;                   // written into every vertex
  const Sprite* sprite = nullptr;  // null: a white quad with uv (0, 0)..(1, 1)
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect inside the rect
  bool fillCenter = true;       // Sliced: draw the middle cell
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // clamped to 0..1
  bool fillClockwise = true;
  float pixelsPerUnitMultiplier = 1.0f;  // Sliced and Tiled: scales borders and tiles down
};

void BuildImageMesh(const ImageMeshSettings& settings, UiMeshBuilder& out);

// The rect of the sprite's aspect that fits inside rect, placed by pivot (normalised) inside it.
Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);

}  // namespace engine
