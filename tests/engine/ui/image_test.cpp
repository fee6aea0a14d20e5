/*
 * Checks the meshes an Image draws: simple, sliced, filled and tiled, plus aspect, native size and
 * the limits Sprite::Create applies. Some tests go through an Image component, while others fill
 * an ImageMeshSettings and call BuildImageMesh directly. The results are compared by vertex, by
 * bounding box and by total triangle area, with positions measured from the rect's pivot or in the
 * given rect. Sprites are cut from one 200 x 100 texture, so uvs are pixels divided by 200 and
 * 100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    texture_ = Texture::Create(200, 100, TextureFormat::RGBA8, "atlas");
  }
  // The scene goes first, so no image is left that refers to a texture when the textures are
  // destroyed.
  void TearDown() override {
    SceneManager::Reset();
    Texture::DestroyAll();
  }

  // A 200 x 100 rect centred on its pivot.
  Image* MakeImage(Vector2 size = {200, 100}) {
    GameObject* go = GameObject::CreateWith<RectTransform>("image");
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta(size);
    return go->AddComponent<Image>();
  }

  Handle<Texture> texture_;
};

// A pair of corners, used for positions and for uvs alike.
struct Box {
  Vector2 min, max;
};

// Starts from an inside-out box that any vertex shrinks into place. For an empty mesh it stays
// inside out, with min above max, and so matches no real box.
Box Bounds(const UiMeshBuilder& mesh, bool uv) {
  Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const UiVertex& v : mesh.Vertices()) {
    Vector2 p = uv ? Vector2{v.uv0.x, v.uv0.y} : v.position.XY();
    b.min = Vector2::Min(b.min, p);
    b.max = Vector2::Max(b.max, p);
  }
  return b;
}

// Adds up the triangles, each half the absolute cross product of two edges, so winding doesn't
// matter. Overlaps count twice and gaps not at all, which is why comparing with the expected area
// finds faults that the bounds alone would miss.
float Area(const UiMeshBuilder& mesh) {
  float area = 0;
  const auto& idx = mesh.Indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vector2 a = mesh.GetVertex(static_cast<int>(idx[i])).position.XY();
    Vector2 b = mesh.GetVertex(static_cast<int>(idx[i + 1])).position.XY();
    Vector2 c = mesh.GetVertex(static_cast<int>(idx[i + 2])).position.XY();
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

void ExpectBox(const Box& b, Box want, const char* what) {
  EXPECT_NEAR(b.min.x, want.min.x, 1e-4f) << what;
  EXPECT_NEAR(b.min.y, want.min.y, 1e-4f) << what;
  EXPECT_NEAR(b.max.x, want.max.x, 1e-4f) << what;
  EXPECT_NEAR(b.max.y, want.max.y, 1e-4f) << what;
}

TEST_F(ImageTest, SimpleQuadCornersAndUvsWithAndWithoutSprite) {
  Image* image = MakeImage();
  image->SetColor({1, 0, 0, 0.5f});
  UiMeshBuilder mesh;
  image->BuildMesh(mesh);
  // No sprite: a quad over the rect in the graphic's colour, uv 0..1, no texture.
  ASSERT_EQ(mesh.VertexCount(), 4);
  ASSERT_EQ(mesh.IndexCount(), 6);
  EXPECT_FALSE(image->MainTexture().IsAlive());
  // The corners run bottom left, top left, top right, bottom right. Vertices 0 and 2 of a quad are
  // therefore opposite corners, which the sliced and tiled tests rely on.
  const Vector2 corners[4] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
  const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh.GetVertex(i).position.XY(), corners[i]) << i;
    EXPECT_EQ(mesh.GetVertex(i).uv0, uvs[i]) << i;
    // An alpha of 0.5 is 127.5 out of 255 and rounds up to 128.
    EXPECT_EQ(mesh.GetVertex(i).color, (Color32{255, 0, 0, 128})) << i;
  }

  // A sprite over the right half of the texture: the same quad, uvs of the sprite's rect.
  image->SetSprite(Sprite::Create(texture_, {100, 0, 100, 100}));
  // The same builder is used again without being cleared, and 4 vertices rather than 8 show that
  // BuildMesh starts afresh.
  image->BuildMesh(mesh);
  ASSERT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(image->MainTexture(), texture_);
  ExpectBox(Bounds(mesh, false), {{-100, -50}, {100, 50}}, "positions");
  // The sprite starts at pixel 100 of 200, so its left edge has u = 0.5.
  EXPECT_EQ(mesh.GetVertex(0).uv0, (Vector2{0.5f, 0}));
  EXPECT_EQ(mesh.GetVertex(2).uv0, (Vector2{1, 1}));
}

TEST_F(ImageTest, SlicedCellsFollowTheBorders) {
  // A 100 x 100 sprite at (100, 0) of the 200 x 100 texture, borders l 10, b 20, r 30, t 40.
  Sprite sprite = Sprite::Create(texture_, {100, 0, 100, 100}, {0.5f, 0.5f}, 100, {10, 20, 30, 40});
  ImageMeshSettings s;
  s.rect = {-100, -50, 200, 100};
  // The settings keep a plain pointer, so the sprite has to live until the mesh is built.
  s.sprite = &sprite;
  s.type = ImageType::Sliced;
  UiMeshBuilder mesh;
  BuildImageMesh(s, mesh);
  ASSERT_EQ(mesh.VertexCount(), 36);  // nine cells

  // Borders cut the rect at -100 + 10 = -90 and 100 - 30 = 70 across, and at -50 + 20 = -30 and 50
  // - 40 = 10 upwards.
  const float xs[4] = {-100, -90, 70, 100};
  const float ys[4] = {-50, -30, 10, 50};
  // The same borders in texture space: (100 + 10) / 200 = 0.55 and (200 - 30) / 200 = 0.85 for u,
  // 20 / 100 and 60 / 100 for v.
  const float us[4] = {0.5f, 0.55f, 0.85f, 1.0f};
  const float vs[4] = {0.0f, 0.2f, 0.6f, 1.0f};
  int quad = 0;
  for (int x = 0; x < 3; ++x) {
    // Cells are written column by column, each from the bottom up, so quad 4 is the middle one.
    // Another order in the builder would break these index sums.
    for (int y = 0; y < 3; ++y, ++quad) {
      const UiVertex& bl = mesh.GetVertex(quad * 4);
      const UiVertex& tr = mesh.GetVertex(quad * 4 + 2);
      EXPECT_NEAR(bl.position.x, xs[x], 1e-4f) << quad;
      EXPECT_NEAR(bl.position.y, ys[y], 1e-4f) << quad;
      EXPECT_NEAR(tr.position.x, xs[x + 1], 1e-4f) << quad;
      EXPECT_NEAR(tr.position.y, ys[y + 1], 1e-4f) << quad;
      EXPECT_NEAR(bl.uv0.x, us[x], 1e-5f) << quad;
      EXPECT_NEAR(bl.uv0.y, vs[y], 1e-5f) << quad;
      EXPECT_NEAR(tr.uv0.x, us[x + 1], 1e-5f) << quad;
      EXPECT_NEAR(tr.uv0.y, vs[y + 1], 1e-5f) << quad;
    }
  }

  struct Case {
    const char* name;
    Rect rect;
    float ppu;
    Vector4 border;
    bool fillCenter;
    int vertices;
    float innerLeft;  // x of the first inner column line
    float innerRight;
  };
  // Cells with no width or height are left out, so the counts are 4 per remaining cell: 8 cells
  // without the middle give 32, and 2 columns of 3 give 24. At 200 pixels per unit the borders of
  // 10 and 30 become 5 and 15, hence the lines at -95 and 85.
  const Case cases[] = {
      {"no middle cell", {-100, -50, 200, 100}, 100, {10, 20, 30, 40}, false, 32, -90, 70},
      {"twice the pixels per unit halves the borders",
       {-100, -50, 200, 100},
       200,
       {10, 20, 30, 40},
       true,
       36,
       -95,
       85},
      {"a zero border leaves its cells out",
       {-100, -50, 200, 100},
       100,
       {0, 20, 30, 40},
       true,
       24,
       -100,
       70},
      // 20 wide for borders of 10 + 30: both shrink by half and meet; the middle column is empty.
      {"borders wider than the rect shrink together",
       {0, 0, 20, 100},
       100,
       {10, 20, 30, 40},
       true,
       24,
       5,
       5},
  };
  for (const Case& c : cases) {
    Sprite sp = Sprite::Create(texture_, {100, 0, 100, 100}, {0.5f, 0.5f}, c.ppu, c.border);
    // Copies the shared settings, so the type stays Sliced and `s` is unchanged for the check
    // after the loop.
    ImageMeshSettings cs = s;
    cs.rect = c.rect;
    cs.sprite = &sp;
    cs.fillCenter = c.fillCenter;
    UiMeshBuilder m;
    BuildImageMesh(cs, m);
    EXPECT_EQ(m.VertexCount(), c.vertices) << c.name;
    std::vector<float> lines;
    for (const UiVertex& v : m.Vertices())
      lines.push_back(v.position.x);
    // std::unique merges neighbours only, so the values are sorted first; what remains are the
    // distinct column lines.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(),
                            [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
                lines.end());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](float x) {
      return std::fabs(x - c.innerLeft) < 1e-4f;
    })) << c.name;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](float x) {
      return std::fabs(x - c.innerRight) < 1e-4f;
    })) << c.name;
    // Without the middle cell, its 160 x 40 is missing from the 20000, which leaves 13600. In the
    // other cases the cells must cover the whole rect, shrunken borders included.
    float area = c.fillCenter ? c.rect.width * c.rect.height : 200 * 100 - 160 * 40;
    EXPECT_NEAR(Area(m), area, 0.01f) << c.name;
  }

  // Without a border, sliced draws like simple.
  Sprite plain = Sprite::Create(texture_, {100, 0, 100, 100});
  s.sprite = &plain;
  mesh.Clear();
  BuildImageMesh(s, mesh);
  // With no border there is nothing to cut, so one quad is left.
  EXPECT_EQ(mesh.VertexCount(), 4);
}

TEST_F(ImageTest, FilledCoversTheFillAmount) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Box box;     // normalised over the unit rect
    float area;  // fraction of the rect
  };
  // Linear fills start at the left or the bottom for origin 0 and at the opposite side for origin
  // 1. For the radial fill, origin 0 is the bottom, 1 the right and 2 the top. The radial amounts
  // are whole quarters, so each filled shape is a plain box that its bounds and area describe
  // fully.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.25f, {{0, 0}, {0.25f, 1}}, 0.25f},
      {FillMethod::Horizontal, 1, true, 0.5f, {{0.5f, 0}, {1, 1}}, 0.5f},
      {FillMethod::Horizontal, 0, true, 1.0f, {{0, 0}, {1, 1}}, 1.0f},
      {FillMethod::Vertical, 0, true, 0.25f, {{0, 0}, {1, 0.25f}}, 0.25f},
      {FillMethod::Vertical, 1, true, 0.5f, {{0, 0.5f}, {1, 1}}, 0.5f},
      // Radial from the bottom, clockwise: first the lower-left quarter, then the left half.
      {FillMethod::Radial360, 0, true, 0.25f, {{0, 0}, {0.5f, 0.5f}}, 0.25f},
      {FillMethod::Radial360, 0, true, 0.5f, {{0, 0}, {0.5f, 1}}, 0.5f},
      {FillMethod::Radial360, 0, false, 0.25f, {{0.5f, 0}, {1, 0.5f}}, 0.25f},
      {FillMethod::Radial360, 2, true, 0.5f, {{0.5f, 0}, {1, 1}}, 0.5f},
      {FillMethod::Radial360, 1, false, 0.25f, {{0.5f, 0.5f}, {1, 1}}, 0.25f},
      {FillMethod::Radial360, 3, true, 1.0f, {{0, 0}, {1, 1}}, 1.0f},
  };
  const Rect rect{-100, -50, 200, 100};
  for (const Case& c : cases) {
    ImageMeshSettings s;
    s.rect = rect;
    s.type = ImageType::Filled;
    s.fillMethod = c.method;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.fillAmount = c.amount;
    UiMeshBuilder mesh;
    BuildImageMesh(s, mesh);
    std::string what = ::testing::PrintToString(static_cast<int>(c.method)) + " origin " +
                       std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    // Scales the unit box to the rect: a horizontal 0.25 runs from -100 to -100 + 0.25 * 200 =
    // -50.
    Box want{{rect.x + c.box.min.x * rect.width, rect.y + c.box.min.y * rect.height},
             {rect.x + c.box.max.x * rect.width, rect.y + c.box.max.y * rect.height}};
    ExpectBox(Bounds(mesh, false), want, what.c_str());
    // No sprite is set, so uvs span 0..1 over the rect and the uv bounds equal the normalised box:
    // a fill crops the picture rather than squeezing it.
    ExpectBox(Bounds(mesh, true), c.box, (what + " uv").c_str());
    EXPECT_NEAR(Area(mesh), c.area * rect.width * rect.height, 0.05f) << what;
  }

  // Nothing at zero; NaN is taken as zero rather than spread into the vertices.
  ImageMeshSettings s;
  s.type = ImageType::Filled;
  s.rect = rect;
  s.fillAmount = 0;
  UiMeshBuilder mesh;
  BuildImageMesh(s, mesh);
  EXPECT_TRUE(mesh.Empty());
  Image* image = MakeImage();
  image->SetType(ImageType::Filled);
  image->SetFillAmount(std::nanf(""));
  EXPECT_EQ(image->FillAmount(), 0.0f);
  // Amounts above 1 are clamped to a full image.
  image->SetFillAmount(3);
  EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ImageTest, TiledRepeatsTheSpriteAndCropsTheLastTiles) {
  // A 64 x 32 sprite over 200 x 100: 4 x 4 tiles, the last column 8 wide, the last row 4 high.
  Sprite sprite = Sprite::Create(texture_, {0, 0, 64, 32});
  ImageMeshSettings s;
  s.rect = {0, 0, 200, 100};
  s.sprite = &sprite;
  s.type = ImageType::Tiled;
  UiMeshBuilder mesh;
  BuildImageMesh(s, mesh);
  // 200 / 64 and 100 / 32 are both a little over 3, so each axis needs a fourth, cropped tile.
  ASSERT_EQ(mesh.VertexCount(), 16 * 4);
  EXPECT_NEAR(Area(mesh), 200 * 100, 0.01f);
  // Tile 15 is the last one written, and vertex 2 is its top right corner, which must meet the
  // corner of the rect.
  const UiVertex& lastTopRight = mesh.GetVertex(15 * 4 + 2);
  EXPECT_EQ(lastTopRight.position.XY(), (Vector2{200, 100}));
  // The sprite's uv spans 0..0.32 by 0..0.32; the cropped tile shows 8/64 and 4/32 of it.
  EXPECT_NEAR(lastTopRight.uv0.x, 0.32f * 8 / 64, 1e-5f);
  EXPECT_NEAR(lastTopRight.uv0.y, 0.32f * 4 / 32, 1e-5f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAtThePivot) {
  Image* image = MakeImage({100, 100});
  image->SetPreserveAspect(true);
  auto* rt = image->GetRectTransform();
  struct Case {
    Rect spriteRect;
    Vector2 pivot;
    Box want;
  };
  // A 2:1 sprite in the 100 x 100 rect becomes 100 x 50, a 1:2 one 50 x 100. The spare space is
  // shared out by the pivot: with the pivot at (1, 1) the drawn part ends at the rect's top right
  // corner, which is the origin of the vertex positions.
  const Case cases[] = {
      {{0, 0, 200, 100}, {0.5f, 0.5f}, {{-50, -25}, {50, 25}}},  // wide: letterboxed
      {{0, 0, 50, 100}, {0.5f, 0.5f}, {{-25, -50}, {25, 50}}},   // tall: pillarboxed
      {{0, 0, 200, 100}, {0, 0}, {{0, 0}, {100, 50}}},           // kept at the pivot's corner
      {{0, 0, 50, 100}, {1, 1}, {{-50, -100}, {0, 0}}},
  };
  for (const Case& c : cases) {
    rt->SetPivot(c.pivot);
    image->SetSprite(Sprite::Create(texture_, c.spriteRect));
    UiMeshBuilder mesh;
    image->BuildMesh(mesh);
    ExpectBox(Bounds(mesh, false), c.want, "preserve aspect");
  }
}

TEST_F(ImageTest, SetNativeSizeUsesPixelsPerUnitAndSpriteCreateClamps) {
  Image* image = MakeImage();
  auto* rt = image->GetRectTransform();
  // Stretches the rect between its anchors, so the checks below can tell whether SetNativeSize
  // touched them.
  rt->SetAnchors({0, 0}, {1, 1});
  image->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rt->AnchorMax(), (Vector2{1, 1}));

  image->SetSprite(Sprite::Create(texture_, {0, 0, 64, 32}));
  image->SetNativeSize();
  // The anchors are brought together, because with stretched ones the size would still depend on
  // the parent.
  EXPECT_EQ(rt->AnchorMax(), rt->AnchorMin());
  EXPECT_EQ(rt->GetRect().size(), (Vector2{64, 32}));
  image->SetSprite(Sprite::Create(texture_, {0, 0, 64, 32}, {0.5f, 0.5f}, 200));
  image->SetNativeSize();
  // Twice the default 100 pixels per unit halves the size: 64 x 32 pixels become 32 x 16 units.
  EXPECT_EQ(rt->GetRect().size(), (Vector2{32, 16}));

  // A rect past the texture, a border past the rect and a zero ppu are mended.
  Sprite s = Sprite::Create(texture_, {150, 50, 100, 100}, {0.5f, 0.5f}, 0, {40, 0, 40, 0});
  // From (150, 50) just 50 pixels are left to either edge of the 200 x 100 texture, so the size is
  // cut and the position kept.
  EXPECT_EQ(s.GetRect(), (Rect{150, 50, 50, 50}));
  EXPECT_EQ(s.PixelsPerUnit(), 100.0f);
  // Left and right borders of 40 each would need 80 of the 50 pixels, so they are reduced until
  // together they just fit.
  EXPECT_NEAR(s.Border().x + s.Border().z, 50.0f, 1e-4f);
  // A sprite whose texture is gone draws white with full uvs.
  Texture::Destroy(texture_);
  // The sprite outlives its texture, whose size it would need to work out uvs, so it falls back to
  // the full range.
  EXPECT_EQ(s.OuterUV(), (Vector4{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine
