/*
 * Builds the mask atlas from real job geometry on a device that records draws, then checks the
 * records, the materials and the textures left alive. A test first runs the mesh job, then lets
 * the atlas draw from it, and may go on to configure a piece. The job and the settings live in the
 * fixture, so changes to the settings have to come before the masks are generated. The device is
 * global and is put in place and removed around every test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/job_system.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle_mask_atlas.h"
#include "puzzle/board/puzzle_piece_renderer.h"
#include "puzzle/board/puzzle_shaders.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

void ExpectRect(Rect actual, Rect expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.width, expected.width, tol);
  EXPECT_NEAR(actual.height, expected.height, tol);
}

// The atlas on the null device: tiles are CPU images, draws are recorded. The 30 x 30 grid keeps
// the shipped geometry (24 cells per tile, tiles of 24 and 6 cells) at 4 pixels per cell.
class MaskAtlasNullTest : public ::testing::Test {
 protected:
  // With these settings 96 / 4 = 24 cells fit a tile, and the 6 cells left over on a side of 30
  // make a tile of 24 pixels.
  void SetUp() override {
    engine::SetDevice(std::make_unique<engine::NullDevice>());
    engine::SceneManager::Reset();
    settings_.resolution = 4;
    settings_.maxTextureSize = {96, 96};
  }
  // The active target is cleared before the textures are destroyed, so it cannot be left pointing
  // at one of them. The device goes last, after everything that was created on it.
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::RenderTexture::SetActive(nullptr);
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
  }
  // The cast holds only between SetUp and TearDown, while the NullDevice is installed.
  engine::NullDevice& Device() { return static_cast<engine::NullDevice&>(engine::Device()); }

  // Takes rows before columns, and leaves its result in job_, which the atlas reads afterwards.
  // The margin of 0.25 on both sides of a unit square gives the 1.5 mask units per cell used in
  // the expected values.
  std::shared_ptr<Model::PuzzleData> RunJob(int rows, int columns) {
    auto data = Tools::PuzzleFactory::FromEdgePresets(rows, columns, {}, 1, "pic", "square");
    job_.maxPointsPerEdge = 64;
    job_.Init(*data, 0.25f);
    engine::JobSystem jobs(1, true);
    // Waits for the job here, because the job system is a local that ends with this function.
    jobs.Complete(job_.Schedule(jobs));
    return data;
  }

  MaskAtlasSettings settings_;
  Jobs::PuzzleMeshDataJob job_;
};

TEST_F(MaskAtlasNullTest, OneMeshDrawAndOneBlurPerTileThenTheActiveTargetIsBack) {
  RunJob(30, 30);
  // A target of the caller's own, made active beforehand, shows that generating the masks restores
  // the previous target and does not just clear it.
  auto sentinel = engine::RenderTexture::Create(8, 8, engine::TextureFormat::RGBA8, "sentinel");
  engine::RenderTexture::SetActive(sentinel);
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {30, 30}, settings_);

  EXPECT_EQ(engine::RenderTexture::Active(), sentinel.Get());
  ASSERT_EQ(atlas.masks.size(), 4u);
  ASSERT_EQ(atlas.puzzlePieceMaterials.size(), 4u);
  const Vector2Int sizes[4] = {{96, 96}, {24, 96}, {96, 24}, {24, 24}};
  const char* names[4] = {"PuzzleMask_0_0", "PuzzleMask_1_0", "PuzzleMask_0_1", "PuzzleMask_1_1"};
  const auto& draws = Device().Draws();
  // Four mesh draws, then a copy and a blur for each of the four tiles: 4 + 4 x 2 = 12. The loop's
  // indices rest on this order, so tile 2 has its copy at 8 and its blur at 9.
  ASSERT_EQ(draws.size(), 12u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    engine::RenderTexture* mask = atlas.masks[i].Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Name(), names[i]);
    EXPECT_EQ((Vector2Int{mask->Width(), mask->Height()}), sizes[i]);
    EXPECT_EQ(mask->Format(), engine::TextureFormat::R8);
    // The whole mask mesh (900 squares) into every tile; then, tile by tile, the band along the
    // outlines copied into a borrowed texture and the blur pass from it back into the band.
    const engine::DrawRecord& mesh = draws[i];
    const engine::DrawRecord& copy = draws[4 + 2 * i];
    const engine::DrawRecord& blur = draws[4 + 2 * i + 1];
    EXPECT_EQ(mesh.target, names[i]);
    EXPECT_EQ(mesh.shader, kPuzzleMaskMeshShader);
    EXPECT_EQ(mesh.vertexCount, 900 * 4);
    // The blur reads the mask and writes it too, and a texture cannot be reliably sampled while it
    // is the render target. The copy therefore has to land in another texture, which the blur then
    // names as its source.
    EXPECT_NE(copy.target, names[i]);
    EXPECT_EQ(copy.shader, kPuzzleMaskCopyShader);
    EXPECT_EQ(copy.textures, std::vector<std::string>{names[i]});
    EXPECT_EQ(blur.target, names[i]);
    EXPECT_EQ(blur.shader, kPuzzleBlurShader);
    EXPECT_EQ(blur.textures, std::vector<std::string>{copy.target});
    EXPECT_GT(blur.vertexCount, 0);

    const engine::Material& material = *atlas.puzzlePieceMaterials[i];
    EXPECT_EQ(material.ShaderName(), kPuzzlePieceShader);
    EXPECT_EQ(material.GetTexture("_MaskTex"), mask);
    // Odd indices are the right-hand tiles, 6 cells or 9 mask units wide; the others have 24
    // cells, 36 units. The effect size is relative to the tile, so it must be four times larger on
    // the narrow ones to look the same on a piece.
    const float tileWidth = (i % 2 == 0) ? 36.0f : 9.0f;
    EXPECT_FLOAT_EQ(material.GetFloat("_EffectSize"), 0.025f * 1.5f / tileWidth);
    EXPECT_EQ(material.GetVector("_EffectStrength"), (engine::Vector4{0.3f, 0.3f, 0.3f, 0.3f}));
  }
  // Tile (1, 0) looks at mask x 36..45, y 0..36 from the far side of z = -1.
  const engine::Matrix4x4& mvp = Device().DrawMatrices()[1];
  // The tile's corners have to land on the corners of clip space, -1 and 1, so that the tile shows
  // its own cells and nothing else of the shared mesh.
  const Vector3 lowerLeft = mvp.MultiplyPoint({36.0f, 0.0f, 0.0f});
  const Vector3 upperRight = mvp.MultiplyPoint({45.0f, 36.0f, 0.0f});
  EXPECT_NEAR(lowerLeft.x, -1.0f, 1e-5f);
  EXPECT_NEAR(lowerLeft.y, -1.0f, 1e-5f);
  EXPECT_NEAR(upperRight.x, 1.0f, 1e-5f);
  EXPECT_NEAR(upperRight.y, 1.0f, 1e-5f);
  // The depth must lie inside the clip range too, or the flat mesh would be cut away.
  EXPECT_GT(lowerLeft.z, -1.0f);
  EXPECT_LT(lowerLeft.z, 1.0f);

  // Besides the tiles and the sentinel only idle pooled temporaries are alive.
  int pooled = 0;
  for (const engine::LiveRenderTexture& live : engine::RenderTexture::EnumerateLive()) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (live.name == "sentinel" || live.name.rfind("PuzzleMask_", 0) == 0) continue;
    EXPECT_TRUE(live.keptAlive) << live.name;
    ++pooled;
  }
  EXPECT_GE(pooled, 1);

  // Clear destroys every tile and drops every material; a rebuild replaces, never stacks.
  atlas.GenerateMaskFromMesh(job_, {30, 30}, settings_);
  EXPECT_EQ(atlas.masks.size(), 4u);
  // Keeps a handle past Clear, which empties the vector, so that the texture's own end can be
  // checked.
  const auto first = atlas.masks[0];
  atlas.Clear();
  EXPECT_FALSE(first.IsAlive());
  EXPECT_TRUE(atlas.masks.empty());
  EXPECT_TRUE(atlas.puzzlePieceMaterials.empty());
}

TEST_F(MaskAtlasNullTest, NoBlurPassWhenTheBlurSizeIsZero) {
  RunJob(6, 6);
  settings_.blurMaskSize = 0.0f;
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {6, 6}, settings_);
  // The copy is skipped along with the blur, so the mesh draw is the only one and no temporary
  // texture is borrowed. A 6 x 6 grid fits one tile of 24 cells.
  ASSERT_EQ(Device().Draws().size(), 1u);
  EXPECT_EQ(Device().Draws()[0].target, "PuzzleMask_0_0");
  EXPECT_EQ(Device().Draws()[0].shader, kPuzzleMaskMeshShader);
  EXPECT_EQ(engine::RenderTexture::EnumerateLive().size(), 1u);
  EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
}

TEST_F(MaskAtlasNullTest, ConfiguresAPieceFromItsTileAndTheCrop) {
  RunJob(30, 30);
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {30, 30}, settings_);
  engine::GameObject* piece = engine::GameObject::CreateWith<engine::RectTransform>("piece");
  auto* renderer = piece->AddComponent<PuzzlePieceRenderer>();
  auto picture = engine::Texture::Create(400, 300, engine::TextureFormat::RGBA8, "picture");
  const Rect crop = PuzzleMaskAtlas::GetTextureRect(30, 30, 400, 300);
  // Index 25 is column 25 of row 0, and 25 / 24 puts it in tile 1.
  atlas.ConfigurePiece(*renderer, 25, job_, picture, crop);

  // Accepts either place for the image: the renderer's separate target if it has one, otherwise
  // the RawImage on the piece itself.
  engine::RawImage* image = renderer->RenderTarget() != nullptr
                                ? renderer->RenderTarget()
                                : piece->GetComponent<engine::RawImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetMaterial(), atlas.puzzlePieceMaterials[1]);
  EXPECT_EQ(image->GetTexture(), picture);
  // Cell (25, 0) of the picture's centred 0.75-wide crop, enlarged 1% about its centre.
  const Rect cell{0.125f + 25.0f / 30.0f * 0.75f, 0.0f, 0.75f / 30.0f, 1.0f / 30.0f};
  // The cell starts at 0.125 + 0.625 = 0.75 and is 0.025 wide; enlarged, it starts at 0.749875 and
  // is 0.02525 wide. On row 0 the lower edge drops slightly below zero.
  ExpectRect(image->UvRect(), PuzzlePieceRenderer::Enlarge(cell, 1.01f));
  // Its mask square inside tile 1, which starts 0.8 across the layout and is 0.2 wide.
  const Rect inTile{(37.75f / 45.0f - 0.8f) / 0.2f, 0.25f / 45.0f / 0.8f, 1.0f / 9.0f,
                    1.0f / 36.0f};
  // The renderer keeps the exact mask square, while the mesh effect gets it enlarged by the same
  // 1% as the picture, so that mask and picture stay aligned.
  ExpectRect(renderer->maskRect, inTile);
  ExpectRect(renderer->TargetMeshEffect()->MaskRect, PuzzlePieceRenderer::Enlarge(inTile, 1.01f));
}

TEST_F(MaskAtlasNullTest, ADegenerateOutlineIsLoggedAndDrawnAsItsSquare) {
  auto data = Tools::PuzzleFactory::FromEdgePresets(2, 2, {}, 1, "pic", "square");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Piece 3 (column 1, row 1): its top edge's start is not a number.
  data->polygons[3].edges[0].points[0].position = {nan, nan};
  // The job is set up by hand because RunJob cuts its own data, and the broken point has to be in
  // place before Init.
  job_.Init(*data, 0.25f);
  engine::JobSystem jobs(1, true);
  jobs.Complete(job_.Schedule(jobs));

  engine::LogCapture log;
  // Without the blur there is a single draw, whose vertex count can be compared directly.
  settings_.blurMaskSize = 0.0f;
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {2, 2}, settings_);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Piece 3 at (1, 1) has a degenerate outline; its mask is its square"));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  // Its own run stays (collapsed) and its square is added.
  ASSERT_EQ(Device().Draws().size(), 1u);
  const int run = static_cast<int>(job_.GetMesh()->VertexCount());
  // The four extra vertices are the corners of the substitute square.
  EXPECT_EQ(Device().Draws()[0].vertexCount, run + 4);

  const PieceMaskPlacement square = PuzzleMaskAtlas::PlacementOf(job_, 3, {2, 2}, 0.25f);
  EXPECT_TRUE(square.degenerate);
  ExpectRect(square.textureRect, {0.5f, 0.5f, 0.5f, 0.5f});
  // Each side of the mask is 2 x 1.5 = 3 units, and column 1 starts its square at 1.5 + 0.25 =
  // 1.75. Row 1 gives the same upwards.
  ExpectRect(square.maskRect, {1.75f / 3.0f, 1.75f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f});
  EXPECT_EQ(square.anchorMin, (Vector2{0, 0}));
  EXPECT_EQ(square.anchorMax, (Vector2{1, 1}));
  // One broken outline must not affect the placement of the other pieces.
  EXPECT_FALSE(PuzzleMaskAtlas::PlacementOf(job_, 0, {2, 2}, 0.25f).degenerate);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
