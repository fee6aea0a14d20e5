/*
 * Checks how a raw image turns its texture and UV rect into a quad, and how mesh modifiers on the
 * same object change that quad before it is batched. A null device records the draws, so results
 * can be read back without a window. Some tests call BuildMesh directly, while others run
 * RenderAll and inspect the batches or draws it left behind. The device, UI renderer, scene and
 * screen size are global state, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_batcher.h"

namespace engine {
namespace {

class RawImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device is installed before the texture is created, and TearDown clears it only after
    // Texture::DestroyAll, so the texture never outlives its device.
    SetDevice(std::make_unique<NullDevice>());
    SceneManager::Reset();
    UiRender::Reset();
    Screen::SetSize(400, 300);
    picture_ = Texture::Create(64, 32, TextureFormat::RGBA8, "picture");
    GameObject* canvas = GameObject::CreateWith<RectTransform>("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("raw", canvas);
    rt_ = go->GetRectTransform();
    rt_->SetSizeDelta({40, 20});
    raw_ = go->AddComponent<RawImage>();
  }
  void TearDown() override {
    SceneManager::Reset();
    UiRender::Reset();
    Texture::DestroyAll();
    Screen::Reset();
    SetDevice(nullptr);
  }

  Handle<Texture> picture_;
  RectTransform* rt_ = nullptr;
  RawImage* raw_ = nullptr;
};

TEST_F(RawImageTest, UvRectMapsOntoTheQuadCorners) {
  raw_->SetTexture(picture_);
  // The UV rect is x, y, width, height, so u runs from 0.25 to 0.25 + 0.5 = 0.75 and v from 0.5 to
  // 0.5 + 0.25 = 0.75.
  raw_->SetUvRect({0.25f, 0.5f, 0.5f, 0.25f});
  UiMeshBuilder mesh;
  raw_->BuildMesh(mesh);
  ASSERT_EQ(mesh.VertexCount(), 4);
  // Bottom-left, top-left, top-right, bottom-right.
  const Vector2 positions[4] = {{-20, -10}, {-20, 10}, {20, 10}, {20, -10}};
  const Vector2 uvs[4] = {{0.25f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh.GetVertex(i).position.XY(), positions[i]) << i;
    EXPECT_EQ(mesh.GetVertex(i).uv0, uvs[i]) << i;
  }
  EXPECT_EQ(raw_->MainTexture(), picture_);

  // Native size is the shown part of the texture: 64 x 0.5 by 32 x 0.25.
  raw_->SetNativeSize();
  EXPECT_EQ(rt_->GetRect().size(), (Vector2{32, 8}));

  // A destroyed texture leaves the raw image drawing white, not failing.
  Texture::Destroy(picture_);
  EXPECT_FALSE(raw_->MainTexture().IsAlive());
  UiRender::RenderAll();
  // The cast back to NullDevice holds because SetUp installed one; another device type there would
  // make it undefined.
  ASSERT_EQ(static_cast<NullDevice&>(Device()).Draws().size(), 1u);
  EXPECT_TRUE(static_cast<NullDevice&>(Device()).Draws()[0].textures.empty());
}

// A modifier like the game's piece effect: the mask rect's corners into UV1, a colour into UV2.
class MaskCornersEffect : public Component, public UiMeshModifier {
 public:
  Rect mask{0.1f, 0.2f, 0.3f, 0.4f};
  void ModifyMesh(UiMeshBuilder& mesh) override {
    // The corner table only fits a plain quad, so a mesh with any other vertex count is left as it
    // is.
    if (mesh.VertexCount() != 4) return;
    const Vector2 corners[4] = {{mask.xMin(), mask.yMin()},
                                {mask.xMin(), mask.yMax()},
                                {mask.xMax(), mask.yMax()},
                                {mask.xMax(), mask.yMin()}};
    for (int i = 0; i < 4; ++i) {
      // The vertex is copied, changed and written back whole, so its position, colour and uv0
      // survive.
      UiVertex v = mesh.GetVertex(i);
      v.uv1 = {corners[i].x, corners[i].y};
      v.uv2 = {0.5f, 0.25f};
      mesh.SetVertex(i, v);
    }
  }
};

TEST_F(RawImageTest, ModifierWritesUv1AndUv2ThroughToTheBatch) {
  raw_->SetTexture(picture_);
  auto* effect = raw_->GetGameObject()->AddComponent<MaskCornersEffect>();
  UiRender::RenderAll();
  const UiBatcher* batches = UiRender::LastBatches();
  ASSERT_EQ(batches->BatchCount(), 1);
  const auto& v = batches->GetBatch(0).vertices;
  ASSERT_EQ(v.size(), 4u);
  // The corners follow from the default mask: x runs from 0.1 to 0.1 + 0.3 = 0.4 and y from 0.2 to
  // 0.2 + 0.4 = 0.6. Those sums are rounded floats, hence the tolerance below, while uv2 holds
  // exact constants and is compared exactly.
  const Vector4 uv1[4] = {
      {0.1f, 0.2f, 0, 0}, {0.1f, 0.6f, 0, 0}, {0.4f, 0.6f, 0, 0}, {0.4f, 0.2f, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[static_cast<size_t>(i)].uv1.x, uv1[i].x, 1e-6f) << i;
    EXPECT_NEAR(v[static_cast<size_t>(i)].uv1.y, uv1[i].y, 1e-6f) << i;
    EXPECT_EQ(v[static_cast<size_t>(i)].uv2.x, 0.5f) << i;
    EXPECT_EQ(v[static_cast<size_t>(i)].uv2.y, 0.25f) << i;
  }
  // uv0 is the graphic's own, untouched by the modifier.
  EXPECT_EQ(v[2].uv0, (Vector4{1, 1, 0, 0}));

  // Changing the effect and marking the vertices dirty reaches the next frame; a disabled
  // modifier is skipped.
  effect->mask = {0, 0, 1, 1};
  // The mask is a plain field, so writing it tells the graphic nothing; the mesh has to be marked
  // dirty by hand.
  raw_->SetVerticesDirty();
  UiRender::RenderAll();
  EXPECT_EQ(UiRender::LastBatches()->GetBatch(0).vertices[2].uv1, (Vector4{1, 1, 0, 0}));
  effect->SetEnabled(false);
  raw_->SetVerticesDirty();
  UiRender::RenderAll();
  // With the modifier skipped, the rebuilt vertex has zero in uv1 instead of the (1, 1) from the
  // frame before.
  EXPECT_EQ(UiRender::LastBatches()->GetBatch(0).vertices[2].uv1, (Vector4{0, 0, 0, 0}));
}

TEST_F(RawImageTest, ShadowDrawsAnOffsetTintedCopyUnderneath) {
  // Half alpha becomes 127.5 of 255, stored as 128. The shadow's own 128 times this is 128 x 128 /
  // 255, about 64, the value expected of the copy.
  raw_->SetColor({1, 1, 1, 0.5f});
  Shadow* shadow = raw_->GetGameObject()->AddComponent<Shadow>();
  shadow->SetEffectDistance({3, -4});
  UiMeshBuilder mesh;
  raw_->BuildMesh(mesh);
  // Vertices 0 to 3 are the shadow copy and 4 to 7 the original; each quad takes six indices.
  ASSERT_EQ(mesh.VertexCount(), 8);
  ASSERT_EQ(mesh.IndexCount(), 12);
  for (int i = 0; i < 4; ++i) {
    const UiVertex& copy = mesh.GetVertex(i);
    const UiVertex& original = mesh.GetVertex(i + 4);
    EXPECT_EQ(copy.position.x, original.position.x + 3) << i;
    EXPECT_EQ(copy.position.y, original.position.y - 4) << i;
    EXPECT_EQ(copy.uv0, original.uv0) << i;
    // Black at half alpha, times the graphic's half alpha.
    EXPECT_EQ(copy.color, (Color32{0, 0, 0, 64})) << i;
    EXPECT_EQ(original.color, (Color32{255, 255, 255, 128})) << i;
  }
  // The copy's triangles come first, so it is drawn underneath.
  for (int i = 0; i < 6; ++i) {
    EXPECT_LT(mesh.Indices()[static_cast<size_t>(i)], 4u);
    EXPECT_GE(mesh.Indices()[static_cast<size_t>(i + 6)], 4u);
  }
  shadow->SetUseGraphicAlpha(false);
  // The same builder is used again, and vertex 0 must now read 128 rather than the earlier 64, so
  // BuildMesh has to replace the old contents instead of appending to them. Without the graphic's
  // alpha the copy keeps the shadow's own half alpha.
  raw_->BuildMesh(mesh);
  EXPECT_EQ(mesh.GetVertex(0).color.a, 128);
}

}  // namespace
}  // namespace engine
