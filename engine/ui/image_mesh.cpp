#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// More quads than this in a tiled image grow the tile instead: a huge rect over a tiny sprite
// must not build millions of vertices.
constexpr int kMaxTiles = 16384;

struct Corners {
  Vector2 min;
  Vector2 max;
};

void AddRectQuad(UiMeshBuilder& out, Corners pos, Corners uv, Color32 color) {
  out.AddQuad({{pos.min.x, pos.min.y, 0}, color, {uv.min.x, uv.min.y}, {}, {}},
              {{pos.min.x, pos.max.y, 0}, color, {uv.min.x, uv.max.y}, {}, {}},
              {{pos.max.x, pos.max.y, 0}, color, {uv.max.x, uv.max.y}, {}, {}},
              {{pos.max.x, pos.min.y, 0}, color, {uv.max.x, uv.min.y}, {}, {}});
}

Corners OuterUv(const Sprite* sprite) {
  if (sprite == nullptr) return {{0, 0}, {1, 1}};
  Vector4 uv = sprite->OuterUV();
  return {{uv.x, uv.y}, {uv.z, uv.w}};
}

// Sprite pixels to local units, so that at the reference pixels per unit one pixel is one unit.
float UnitsPerPixel(const Sprite& sprite, float multiplier) {
  float ppu = sprite.PixelsPerUnit() * (multiplier > 0 ? multiplier : 1.0f);
  return Sprite::kReferencePixelsPerUnit / ppu;
}

Rect DrawingRect(const ImageMeshSettings& s) {
  if (!s.preserveAspect || s.sprite == nullptr) return s.rect;
  Rect r = s.rect;
  // The graphic's rect is relative to the pivot, so the pivot is where the origin sits in it.
  Vector2 pivot{r.width != 0 ? -r.x / r.width : 0.5f, r.height != 0 ? -r.y / r.height : 0.5f};
  return FitAspect(r, s.sprite->GetRect().size(), pivot);
}

void BuildSimple(const ImageMeshSettings& s, UiMeshBuilder& out) {
  Rect r = DrawingRect(s);
  AddRectQuad(out, {r.min(), r.max()}, OuterUv(s.sprite), s.color);
}

void BuildSliced(const ImageMeshSettings& s, UiMeshBuilder& out) {
  if (s.sprite == nullptr || !s.sprite->HasBorder()) {
    AddRectQuad(out, {s.rect.min(), s.rect.max()}, OuterUv(s.sprite), s.color);
    return;
  }
  const Sprite& sprite = *s.sprite;
  const Rect& r = s.rect;
  float k = UnitsPerPixel(sprite, s.pixelsPerUnitMultiplier);
  Vector4 b = sprite.Border();
  float left = b.x * k, bottom = b.y * k, right = b.z * k, top = b.w * k;
  // Borders wider than the rect shrink together, keeping their ratio.
  float w = std::max(r.width, 0.0f), h = std::max(r.height, 0.0f);
  if (left + right > w && left + right > 0) {
    float f = w / (left + right);
    left *= f;
    right *= f;
  }
  if (bottom + top > h && bottom + top > 0) {
    float f = h / (bottom + top);
    bottom *= f;
    top *= f;
  }
  Vector4 outer = sprite.OuterUV();
  Vector4 inner = sprite.InnerUV();
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!s.fillCenter && x == 1 && y == 1) continue;
      // A border of zero leaves an empty cell; it would only cost vertices.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      AddRectQuad(out, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                  {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, s.color);
    }
  }
}

void BuildTiled(const ImageMeshSettings& s, UiMeshBuilder& out) {
  if (s.sprite == nullptr) {
    BuildSimple(s, out);
    return;
  }
  const Rect& r = s.rect;
  float k = UnitsPerPixel(*s.sprite, s.pixelsPerUnitMultiplier);
  float tw = s.sprite->GetRect().width * k;
  float th = s.sprite->GetRect().height * k;
  if (!(tw > 0) || !(th > 0) || !(r.width > 0) || !(r.height > 0)) return;
  double count = std::ceil(r.width / tw) * std::ceil(r.height / th);
  if (count > kMaxTiles) {
    float grow = static_cast<float>(std::sqrt(count / kMaxTiles)) * 1.001f;
    tw *= grow;
    th *= grow;
  }
  Corners uv = OuterUv(s.sprite);
  Vector2 uvSize = uv.max - uv.min;
  for (float y0 = r.yMin(); y0 < r.yMax(); y0 += th) {
    float y1 = std::min(y0 + th, r.yMax());
    float v1 = uv.min.y + uvSize.y * (y1 - y0) / th;
    for (float x0 = r.xMin(); x0 < r.xMax(); x0 += tw) {
      float x1 = std::min(x0 + tw, r.xMax());
      float u1 = uv.min.x + uvSize.x * (x1 - x0) / tw;
      AddRectQuad(out, {{x0, y0}, {x1, y1}}, {uv.min, {u1, v1}}, s.color);
    }
  }
}

// Where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdgePoint(float degrees) {
  float a = degrees * kDeg2Rad;
  float c = std::cos(a), sn = std::sin(a);
  float t = 0.5f / std::max(std::fabs(c), std::fabs(sn));
  return {0.5f + c * t, 0.5f + sn * t};
}

void BuildRadial360(const ImageMeshSettings& s, Rect r, Corners uv, float amount,
                    UiMeshBuilder& out) {
  static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float start = kStart[std::clamp(s.fillOrigin, 0, 3)];
  float dir = s.fillClockwise ? -1.0f : 1.0f;
  float sweep = amount * 360.0f;

  // The fan's rim in the unit square: the start point, the corners the sweep passes, the end.
  std::vector<Vector2> rim{SquareEdgePoint(start)};
  std::vector<float> corners;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float along = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
    if (along > 0 && along < sweep) corners.push_back(along);
  }
  std::sort(corners.begin(), corners.end());
  for (float along : corners)
    rim.push_back(SquareEdgePoint(start + dir * along));
  rim.push_back(SquareEdgePoint(start + dir * sweep));

  auto vertex = [&](Vector2 n) {
    return UiVertex{
        {r.x + n.x * r.width, r.y + n.y * r.height, 0},
        s.color,
        {uv.min.x + n.x * (uv.max.x - uv.min.x), uv.min.y + n.y * (uv.max.y - uv.min.y)},
        {},
        {}};
  };
  uint32_t centre = out.AddVert(vertex({0.5f, 0.5f}));
  for (Vector2 n : rim)
    out.AddVert(vertex(n));
  for (uint32_t i = 1; i < rim.size(); ++i)
    out.AddTriangle(centre, centre + i, centre + i + 1);
}

// Keeps `amount` of the quad along one axis (length: the rect's extent on it), at its far end when
// fromMax, else at its near end; the uv is cut in step.
void CutToFill(float Vector2::*axis, float length, bool fromMax, float amount, Corners& pos,
               Corners& uv) {
  const float cutPos = length * amount, cutUv = (uv.max.*axis - uv.min.*axis) * amount;
  if (fromMax) {
    pos.min.*axis = pos.max.*axis - cutPos;
    uv.min.*axis = uv.max.*axis - cutUv;
  } else {
    pos.max.*axis = pos.min.*axis + cutPos;
    uv.max.*axis = uv.min.*axis + cutUv;
  }
}

void BuildFilled(const ImageMeshSettings& s, UiMeshBuilder& out) {
  float amount = mathf::Clamp01(s.fillAmount);
  if (!(amount > 0)) return;
  Rect r = DrawingRect(s);
  Corners uv = OuterUv(s.sprite);
  Corners pos{r.min(), r.max()};
  if (amount >= 1.0f) {
    AddRectQuad(out, pos, uv, s.color);
    return;
  }
  switch (s.fillMethod) {
    case FillMethod::Horizontal:
      CutToFill(&Vector2::x, r.width, s.fillOrigin == static_cast<int>(OriginHorizontal::Right),
                amount, pos, uv);
      AddRectQuad(out, pos, uv, s.color);
      break;
    case FillMethod::Vertical:
      CutToFill(&Vector2::y, r.height, s.fillOrigin == static_cast<int>(OriginVertical::Top),
                amount, pos, uv);
      AddRectQuad(out, pos, uv, s.color);
      break;
    case FillMethod::Radial360:
      BuildRadial360(s, r, uv, amount, out);
      break;
  }
}

}  // namespace

Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
  if (!(spriteSize.x > 0) || !(spriteSize.y > 0) || !(rect.width > 0) || !(rect.height > 0))
    return rect;
  float spriteRatio = spriteSize.x / spriteSize.y;
  float rectRatio = rect.width / rect.height;
  Rect r = rect;
  if (spriteRatio > rectRatio) {
    r.height = rect.width / spriteRatio;
    r.y += (rect.height - r.height) * pivot.y;
  } else {
    r.width = rect.height * spriteRatio;
    r.x += (rect.width - r.width) * pivot.x;
  }
  return r;
}

void BuildImageMesh(const ImageMeshSettings& s, UiMeshBuilder& out) {
  switch (s.type) {
    case ImageType::Simple:
      BuildSimple(s, out);
      break;
    case ImageType::Sliced:
      BuildSliced(s, out);
      break;
    case ImageType::Tiled:
      BuildTiled(s, out);
      break;
    case ImageType::Filled:
      BuildFilled(s, out);
      break;
  }
}

}  // namespace engine
