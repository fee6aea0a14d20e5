/*
 * Checks how a piece renderer finds or adds its image, and how the rectangles given to it reach
 * that image. ConfigureTexture feeds the picture's UV rectangle to the image and the mask
 * rectangle to the mesh effect, both slightly enlarged, while UpdatePivotPoint turns the shape's
 * bounds into anchors. The mesh effect then writes the mask corners and a colour multiplier into
 * the quad each time the image builds its mesh. The fixture installs a null device and a fresh
 * scene around each test, so no real drawing is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "puzzle/board/puzzle_piece_mesh_effect.h"
#include "puzzle/board/puzzle_piece_renderer.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::Rect;
using engine::Vector2;

void ExpectRect(Rect actual, Rect expected, float tol = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.width, expected.width, tol);
  EXPECT_NEAR(actual.height, expected.height, tol);
}

void ExpectNear(Vector2 actual, Vector2 expected, float tol = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// UV2 as the vertex type carries it: (r, g, b, a), or (grey, alpha) with two components.
template <class Uv>
void ExpectMultiplier(const Uv& uv, engine::Color c) {
  // The two-component branch compares only red and alpha, so a colour passed here should be grey:
  // with unequal red, green and blue, a difference in green or blue would go unnoticed.
  if constexpr (std::is_same_v<Uv, engine::Vector4>) {
    EXPECT_EQ(uv, (engine::Vector4{c.r, c.g, c.b, c.a}));
  } else {
    EXPECT_EQ(uv, (Vector2{c.r, c.a}));
  }
}

class PieceRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetDevice(std::make_unique<engine::NullDevice>());
    engine::SceneManager::Reset();
    board_ = engine::GameObject::CreateWith<engine::RectTransform>("board");
    board_->GetRectTransform()->SetSizeDelta({600, 600});
  }
  void TearDown() override {
    // The device is removed last, so objects and textures are torn down while one is still
    // installed.
    engine::SceneManager::Reset();
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
  }
  // A piece whose image is a child, set before creation as the piece template has it.
  PuzzlePieceRenderer* PieceWithChildImage() {
    engine::GameObject* piece = engine::GameObject::CreateWith<engine::RectTransform>("p", board_);
    // Kept inactive while it is put together, so the renderer is not set up until SetActive(true),
    // when renderTarget already points to the child. On an active object it would be set up at
    // once, find no target and add an image to the piece itself, as the bare piece in the creation
    // test shows.
    piece->SetActive(false);
    engine::GameObject* image = engine::GameObject::CreateWith<engine::RectTransform>("i", piece);
    auto* raw = image->AddComponent<engine::RawImage>();
    auto* renderer = piece->AddComponent<PuzzlePieceRenderer>();
    renderer->renderTarget = raw->HandleOf<engine::RawImage>();
    piece->SetActive(true);
    return renderer;
  }
  engine::GameObject* board_ = nullptr;
};

TEST_F(PieceRendererTest, CreationTakesOrAddsTheImageAndItsMeshEffect) {
  engine::GameObject* bare = engine::GameObject::CreateWith<engine::RectTransform>("bare", board_);
  auto* renderer = bare->AddComponent<PuzzlePieceRenderer>();
  auto* raw = bare->GetComponent<engine::RawImage>();
  ASSERT_NE(raw, nullptr);
  EXPECT_NE(bare->GetComponent<PuzzlePieceMeshEffect>(), nullptr);
  // With the image on the piece itself, the target's transform and the piece's own are the same
  // one.
  EXPECT_EQ(renderer->TargetRectTransform(), renderer->RectTransform());

  PuzzlePieceRenderer* child = PieceWithChildImage();
  EXPECT_EQ(child->GetComponent<engine::RawImage>(), nullptr) << "nothing added beside it";
  engine::GameObject* image = child->RenderTarget()->GetGameObject();
  EXPECT_EQ(child->TargetMeshEffect(), image->GetComponent<PuzzlePieceMeshEffect>());
  EXPECT_EQ(child->TargetRectTransform(), image->GetTransform());
}

TEST_F(PieceRendererTest, TextureMaskAndBoundsAreEnlargedByThePaddingAboutTheirCentre) {
  PuzzlePieceRenderer* renderer = PieceWithChildImage();
  auto picture = engine::Texture::Create(64, 64, engine::TextureFormat::RGBA8, "picture");
  renderer->ConfigureTexture(picture, {0.2f, 0.4f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.2f, 0.2f});
  EXPECT_EQ(renderer->RenderTarget()->GetTexture(), picture);
  ExpectRect(renderer->maskRect, {0.1f, 0.1f, 0.2f, 0.2f});
  // The enlargement is 1% of the size, half on each side: a width of 0.2 becomes 0.202, and x
  // moves back by 0.001 from 0.1 to 0.099.
  ExpectRect(renderer->TargetMeshEffect()->MaskRect, {0.099f, 0.099f, 0.202f, 0.202f});
  ExpectRect(renderer->RenderTarget()->UvRect(), {0.1995f, 0.399f, 0.101f, 0.202f});

  // Bounds reaching 0.25 below and right of the cell: anchors about the bounds' centre.
  renderer->UpdatePivotPoint({0.0f, -0.25f}, {1.25f, 1.0f});
  engine::RectTransform* target = renderer->TargetRectTransform();
  // The arguments are the lower and upper corners, not a corner and a size. The centre is (0.625,
  // 0.375), and half of 1.25, enlarged by 1%, is 0.63125. Anchors may thus lie outside 0 to 1,
  // which lets the image reach past its cell.
  ExpectNear(target->AnchorMin(), {0.625f - 0.63125f, 0.375f - 0.63125f});
  ExpectNear(target->AnchorMax(), {0.625f + 0.63125f, 0.375f + 0.63125f});
  EXPECT_EQ(target->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(target->SizeDelta(), (Vector2{0, 0}));
  renderer->SetSize(150.0f);
  EXPECT_EQ(renderer->RectTransform()->GetRect().size(), (Vector2{150, 150}));
  // The anchors span 1.2625 cells, so the image follows SetSize without a new pivot update. At
  // about 189 units neighbouring floats are further apart than the default tolerance, hence the
  // wider one.
  ExpectNear(target->GetRect().size(), {150.0f * 1.2625f, 150.0f * 1.2625f}, 1e-3f);

  // ReConfigureTexture only moves the mask; the stored rectangle is ConfigureTexture's.
  renderer->ReConfigureTexture({0.5f, 0.5f, 0.1f, 0.1f});
  ExpectRect(renderer->TargetMeshEffect()->MaskRect, {0.4995f, 0.4995f, 0.101f, 0.101f});
  ExpectRect(renderer->maskRect, {0.1f, 0.1f, 0.2f, 0.2f});
  ExpectRect(renderer->RenderTarget()->UvRect(), {0.1995f, 0.399f, 0.101f, 0.202f});

  // The padding is read on each call, so a change takes effect at the next ReConfigureTexture;
  // with zero the mask passes through unchanged.
  renderer->padding = 0.0f;
  renderer->ReConfigureTexture({0.5f, 0.5f, 0.1f, 0.1f});
  ExpectRect(renderer->TargetMeshEffect()->MaskRect, {0.5f, 0.5f, 0.1f, 0.1f});
}

TEST_F(PieceRendererTest, MeshEffectWritesMaskCornersAndMultiplierIntoTheQuad) {
  PuzzlePieceRenderer* renderer = PieceWithChildImage();
  engine::RawImage* raw = renderer->RenderTarget();
  engine::UiMeshBuilder mesh;
  raw->BuildMesh(mesh);
  const engine::UiVertex untouched = mesh.GetVertex(2);
  EXPECT_EQ(untouched.uv1, decltype(untouched.uv1){}) << "no mask rectangle yet: left alone";

  PuzzlePieceMeshEffect* effect = renderer->TargetMeshEffect();
  // Cleared first, so the flag seen after SetMaskRect can only come from that call. Without it the
  // image would not know that its mesh must be rebuilt.
  raw->ClearVerticesDirty();
  effect->SetMaskRect({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_TRUE(raw->VerticesDirty());
  effect->colorMultiplier = {1.0f, 1.0f, 1.0f, 0.5f};
  raw->BuildMesh(mesh);
  ASSERT_EQ(mesh.VertexCount(), 4);
  // The quad's vertex order: lower left, upper left, upper right, lower right. The upper right
  // corner is (0.1 + 0.3, 0.2 + 0.4) = (0.4, 0.6).
  const Vector2 corners[4] = {{0.1f, 0.2f}, {0.1f, 0.6f}, {0.4f, 0.6f}, {0.4f, 0.2f}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::UiVertex& v = mesh.GetVertex(i);
    ExpectNear({v.uv1.x, v.uv1.y}, corners[i]);
    ExpectMultiplier(v.uv2, {1.0f, 1.0f, 1.0f, 0.5f});
  }
  // The effect may touch only uv1 and uv2; picture coordinates, position and tint stay as the
  // image made them.
  EXPECT_EQ(mesh.GetVertex(2).uv0, untouched.uv0);
  EXPECT_EQ(mesh.GetVertex(2).position, untouched.position);
  EXPECT_EQ(mesh.GetVertex(2).color, untouched.color);

  raw->ClearVerticesDirty();
  effect->SetColorIntensity(0.25f);
  EXPECT_TRUE(raw->VerticesDirty());
  // The intensity goes into alpha as well as the three colour channels, replacing the earlier
  // multiplier.
  EXPECT_EQ(effect->colorMultiplier, (engine::Color{0.25f, 0.25f, 0.25f, 0.25f}));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
