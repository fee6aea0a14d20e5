// A cluster shadow's texture on the GL device: each joining piece's mask shape lands in its cell,
// and the texture that grows keeps the shapes drawn before.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/cpu_image.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/cluster_shadow_default_effect.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "support/gl_test.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

// Runs at 16 pixels per piece, so that texture sizes and sample points are small, known numbers.
// That resolution is a static setting shared with other code in the process, hence it is saved and
// put back around each test.
class ClusterShadowGl : public engine::testing_gl::GlTest<64, 64> {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (!HasContext()) return;
    engine::SceneManager::Reset();
    saved_ = Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution;
    Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution = 16;
  }
  void TearDown() override {
    // Without a context SetUp returned before filling saved_, which is then still 0; going on
    // would write that 0 into the shared setting.
    if (!HasContext()) return;
    Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution = saved_;
    engine::SceneManager::Reset();
    GlTest::TearDown();
  }

  // A piece of cell (x, y) whose mask tile is white on its left half only.
  PuzzlePiece* Piece(int x, int y) {
    // The tile is made on first use, when the context is up, and then shared by the pieces of the
    // test.
    if (!tile_.IsAlive()) {
      tile_ = engine::Texture::Create(8, 8, engine::TextureFormat::R8, "tile");
      engine::CpuImage img(8, 8, 1);
      for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 4; ++col)
          img.SetPixel(col, row, {255, 255, 255, 255});
      tile_->SetPixels(img);
    }
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Piece");
    go->AddComponent<engine::RawImage>();
    auto* piece = go->AddComponent<PuzzlePiece>();
    // With no padding, and with the pivot points and the mask rect both spanning 0 to 1, the tile
    // covers exactly one cell: its white half becomes 8 of the 16 pixels.
    piece->padding = 0.0f;
    piece->indexX = x;
    piece->indexY = y;
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetTexture("_MaskTex", tile_);
    piece->SetMaterial(material);
    piece->UpdatePivotPoint({0.0f, 0.0f}, {1.0f, 1.0f});
    piece->maskRect = {0.0f, 0.0f, 1.0f, 1.0f};
    return piece;
  }

  engine::Handle<engine::Texture> tile_;
  int saved_ = 0;
};

TEST_F(ClusterShadowGl, ShapesLandInTheirCellsAndSurviveTheTextureGrowing) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Shadow");
  go->AddComponent<engine::RawImage>();
  auto* effect = go->AddComponent<DefaultClusterShadowEffect>();
  effect->AddPieceShape(*Piece(0, 0));
  // Cell (1, 0) lies beyond a texture one cell wide, so this call makes it grow to 32 x 16 and has
  // to carry the first shape over.
  effect->AddPieceShape(*Piece(1, 0));

  engine::RenderTexture* texture = effect->renderTexture.Get();
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->Width(), 32);
  ASSERT_EQ(texture->Height(), 16);
  const engine::CpuImage img =
      engine::ReadPixels(engine::Handle<engine::Texture>(effect->renderTexture));
  // Each cell: its piece's shape on the left half, nothing on the right.
  for (int row : {2, 8, 13}) {
    // The columns are the middles of the four 8-pixel halves: 0-7 and 16-23 should be white, 8-15
    // and 24-31 black. The limits 240 and 16 leave room for small sampling differences.
    EXPECT_GT(img.GetPixel(4, row).r, 240) << row;
    EXPECT_LT(img.GetPixel(12, row).r, 16) << row;
    EXPECT_GT(img.GetPixel(20, row).r, 240) << row;
    EXPECT_LT(img.GetPixel(28, row).r, 16) << row;
  }

  // Clear ends the texture's life, so the raw pointer taken above must not be used after it.
  effect->Clear();
  EXPECT_FALSE(effect->renderTexture.IsAlive());
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
