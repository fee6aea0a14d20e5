/*
 * Builds puzzle cuts, renders their mask tiles on the GL device and checks the pixels read back on
 * the CPU. In each test RunJob first computes the piece meshes into a job that the fixture keeps,
 * and a mask atlas then draws its tiles from that job. The first tests compare tiles with known
 * geometry or with a reference blur. The last one goes a step further and draws a whole assembled
 * puzzle through the UI renderer, to compare it with the source picture. Most expected sizes
 * follow from one figure: a cell is 1 unit plus 0.25 padding on each side, so 1.5 units span one
 * cell's resolution in pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "puzzle/board/puzzle_mask_atlas.h"
#include "puzzle/board/puzzle_piece_renderer.h"
#include "puzzle/board/puzzle_shaders.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/edge_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"
#include "support/gl_test.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::CpuImage;
using engine::Vector2;
using engine::Vector2Int;

std::vector<Model::Edge> ShippedEdges() {
  std::vector<Model::Edge> edges;
  for (const auto& preset : ScriptableObjects::EdgePresetLoader::LoadFile(
           Tools::AssetPath("puzzle/edge_presets.json"))) {
    edges.push_back(preset.edge);
  }
  return edges;
}

// Mask tiles and assembled pieces rendered on the GL device (llvmpipe offscreen) and read back.
class MaskAtlasGl : public engine::testing_gl::GlTest<64, 64> {
 protected:
  // The UI renderer is reset before the base class takes down its part of the suite, so that it
  // lets go of its state first.
  static void TearDownTestSuite() {
    engine::UiRender::Reset();
    GlTest::TearDownTestSuite();
  }
  void SetUp() override {
    GlTest::SetUp();
    if (!HasContext()) return;
    engine::SceneManager::Reset();
    engine::UiRender::Reset();
  }
  void TearDown() override {
    if (!HasContext()) return;
    engine::SceneManager::Reset();
    engine::UiRender::Reset();
    // No render target may stay active from one test to the next, so it is unset before the unused
    // temporaries are released.
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseUnusedTemporaries();
    GlTest::TearDown();
    engine::Screen::Reset();
  }

  // Leaves the finished meshes in job_, which both GenerateMaskFromMesh and ConfigurePiece read,
  // so this has to run before either. The 0.25 is the padding around each cell and gives the span
  // of 1.5 used throughout.
  void RunJob(const Model::PuzzleData& data) {
    job_.maxPointsPerEdge = 64;
    job_.Init(data, 0.25f);
    engine::JobSystem jobs(1, true);
    jobs.Complete(job_.Schedule(jobs));
  }

  // Red channel at (x, y from the bottom) of a readback.
  static int At(const CpuImage& img, int x, int y) { return img.GetPixel(x, img.height - 1 - y).r; }

  Jobs::PuzzleMeshDataJob job_;
};

TEST_F(MaskAtlasGl, SquarePieceMaskIsWhiteInsideAndBlackOutside) {
  // With an empty preset list there are no knobs, so each piece is a plain unit square whose
  // outline can be computed by hand.
  RunJob(*Tools::PuzzleFactory::FromEdgePresets(2, 2, {}, 1, "pic", "square"));
  MaskAtlasSettings settings;
  settings.resolution = 64;
  settings.blurMaskSize = 0.0f;
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {2, 2}, settings);
  ASSERT_EQ(atlas.masks.size(), 1u);
  const CpuImage tile = engine::ReadPixels(engine::Handle<engine::Texture>(atlas.masks[0]));
  ASSERT_EQ(tile.width, 128);
  ASSERT_EQ(tile.height, 128);
  // A padded cell of 1.5 units takes 64 pixels, about 42.7 pixels per unit; two cells make the
  // tile 128 pixels wide.
  const float pixelsPerUnit = 64.0f / 1.5f;
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // Distance of the pixel centre from the nearest cell square, in pixels (< 0 inside).
      const float mx = (static_cast<float>(x) + 0.5f) / pixelsPerUnit;
      const float my = (static_cast<float>(y) + 0.5f) / pixelsPerUnit;
      float best = 1e9f;
      for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
          const float x0 = static_cast<float>(c) * 1.5f + 0.25f;
          const float y0 = static_cast<float>(r) * 1.5f + 0.25f;
          // The largest of the four signed distances to the sides is negative only inside the
          // square. At the centre of the first cell, (0.75, 0.75), all four are -0.5, which is
          // about -21 pixels.
          const float d = std::max({x0 - mx, mx - x0 - 1.0f, y0 - my, my - y0 - 1.0f});
          best = std::min(best, d * pixelsPerUnit);
        }
      }
      // Pixels within one pixel of an outline are not judged, since the rasteriser may count them
      // either way; everything further off must be exactly 255 or 0.
      if (best < -1.0f) {
        ++inside;
        ASSERT_EQ(At(tile, x, y), 255) << x << "," << y;
      } else if (best > 1.0f) {
        ++outside;
        ASSERT_EQ(At(tile, x, y), 0) << x << "," << y;
      }
    }
  }
  // Guards against a loop that judged too little. A square is about 42.7 pixels wide, so some 40 a
  // side remain inside after the margin, above the 35 asked for, and about 45 a side are lost to
  // the outside.
  EXPECT_GT(inside, 4 * 35 * 35);
  EXPECT_GT(outside, 128 * 128 - 4 * 45 * 45);
}

TEST_F(MaskAtlasGl, ShippedCutMaskIsSetAtEveryPieceCentreAndClearBetweenCells) {
  RunJob(*Tools::PuzzleFactory::FromEdgePresets(6, 6, ShippedEdges(), 0, "pic", "pieces_36"));
  MaskAtlasSettings settings;
  settings.resolution = 64;
  PuzzleMaskAtlas atlas;
  atlas.GenerateMaskFromMesh(job_, {6, 6}, settings);
  ASSERT_EQ(atlas.masks.size(), 1u);
  const CpuImage tile = engine::ReadPixels(engine::Handle<engine::Texture>(atlas.masks[0]));
  ASSERT_EQ(tile.width, 384);  // 6 padded cells of 1.5 at 64 pixels per cell
  const float ppu = 64.0f / 1.5f;
  auto pixel = [&](float mx, float my) {
    // Truncation picks the pixel holding the point: 0.75 units gives pixel 32, 0.05 gives 2 and
    // 1.45 gives 61, all within the first cell's 0 to 63.
    return At(tile, static_cast<int>(mx * ppu), static_cast<int>(my * ppu));
  };
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const float x0 = static_cast<float>(c) * 1.5f;
      const float y0 = static_cast<float>(r) * 1.5f;
      // The blur size is left at its default here, so these points must also be far enough from
      // the outline for the blur not to reach them.
      EXPECT_EQ(pixel(x0 + 0.75f, y0 + 0.75f), 255) << "centre of " << c << "," << r;
      // The padded square's corners lie beyond any knob, in the padding between cells.
      EXPECT_EQ(pixel(x0 + 0.05f, y0 + 0.05f), 0) << "padding of " << c << "," << r;
      EXPECT_EQ(pixel(x0 + 1.45f, y0 + 1.45f), 0) << "padding of " << c << "," << r;
    }
  }
}

TEST_F(MaskAtlasGl, BlurChangesEdgePixelsOnly) {
  auto data = Tools::PuzzleFactory::FromEdgePresets(2, 2, ShippedEdges(), 3, "pic", "pieces");
  RunJob(*data);
  MaskAtlasSettings settings;
  settings.resolution = 336;
  PuzzleMaskAtlas sharp;
  settings.blurMaskSize = 0.0f;
  // Both atlases come from the same job and differ only in the blur size, so a differing pixel can
  // only be due to the blur.
  sharp.GenerateMaskFromMesh(job_, {2, 2}, settings);
  PuzzleMaskAtlas soft;
  settings.blurMaskSize = 0.003f;
  soft.GenerateMaskFromMesh(job_, {2, 2}, settings);
  const CpuImage a = engine::ReadPixels(engine::Handle<engine::Texture>(sharp.masks[0]));
  const CpuImage b = engine::ReadPixels(engine::Handle<engine::Texture>(soft.masks[0]));
  ASSERT_EQ(a.width, 672);
  ASSERT_EQ(b.width, 672);
  // An edge pixel has a neighbour within 2 pixels on the other side of the sharp outline.
  auto nearEdge = [&](int x, int y) {
    const bool in = At(a, x, y) > 127;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const int nx = std::clamp(x + dx, 0, a.width - 1);
        const int ny = std::clamp(y + dy, 0, a.height - 1);
        if ((At(a, nx, ny) > 127) != in) return true;
      }
    }
    return false;
  };
  // Counted so that a blur which does nothing cannot pass: with no pixel changed, the assertion in
  // the loop would never run.
  int changed = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (At(a, x, y) == At(b, x, y)) continue;
      ++changed;
      ASSERT_TRUE(nearEdge(x, y)) << x << "," << y << ": " << At(a, x, y) << " -> " << At(b, x, y);
    }
  }
  // Four outlines of about 4 x 224 pixels each, softened on both sides.
  EXPECT_GT(changed, 4 * 4 * 224);
}

// The blur runs only in a band along the outlines; every tile must still equal the sharp tile
// blurred whole, byte for byte: on a multi-tile layout (outlines crossing tile borders) and with
// taps 0.3, 1.5 and exactly 4 texels out.
TEST_F(MaskAtlasGl, BlurredTilesEqualTheWholeSharpTileBlurred) {
  // The factory takes rows before columns, while the atlas takes {columns, rows}: 3, 4 here is the
  // same grid as {4, 3} below and as the mesh size of 4 by 3 spans.
  auto data = Tools::PuzzleFactory::FromEdgePresets(3, 4, ShippedEdges(), 5, "pic", "pieces");
  RunJob(*data);
  const float span = 1.5f;
  const Vector2 meshSize{4 * span, 3 * span};
  struct Case {
    int resolution;
    Vector2Int maxTextureSize;
    float blur;
  };
  // The tap distance works out as resolution x blur / 2: 200 x 0.003 / 2 = 0.3, 200 x 0.015 / 2 =
  // 1.5 and 160 x 0.05 / 2 = 4. In the second case the full mask would be 800 x 600, so the limit
  // of 400 x 600 splits it into two tiles side by side.
  const Case cases[] = {
      {200, {8192, 8192}, 0.003f}, {200, {400, 600}, 0.015f}, {160, {8192, 8192}, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blur);
    MaskAtlasSettings settings;
    settings.resolution = c.resolution;
    settings.maxTextureSize = c.maxTextureSize;
    settings.blurMaskSize = 0.0f;
    PuzzleMaskAtlas sharp;
    sharp.GenerateMaskFromMesh(job_, {4, 3}, settings);
    settings.blurMaskSize = c.blur;
    PuzzleMaskAtlas soft;
    soft.GenerateMaskFromMesh(job_, {4, 3}, settings);
    ASSERT_EQ(sharp.masks.size(), soft.masks.size());
    ASSERT_GE(soft.masks.size(), 1u);
    const MaskMaterialHelper& layout = soft.maskMaterialHelper;
    for (size_t i = 0; i < soft.masks.size(); ++i) {
      SCOPED_TRACE(i);
      // Tiles are numbered row by row from 0: with two tiles across, index 1 is tile (1, 0) and
      // index 2 would be (0, 1).
      const Vector2Int tile{static_cast<int>(i) % layout.maxTextures.x,
                            static_cast<int>(i) / layout.maxTextures.x};
      // The step is worked out for each tile, because it depends on the part of the mask that the
      // tile shows.
      const Vector2 step =
          PuzzleMaskAtlas::BlurStep(layout.TileMaskBounds(tile, meshSize, span), span, c.blur);
      engine::Material blur(kPuzzleBlurShader);
      blur.SetFloat("_BlurX", step.x);
      blur.SetFloat("_BlurY", step.y);
      engine::RenderTexture* source = sharp.masks[i].Get();
      auto whole = engine::RenderTexture::Create(source->Width(), source->Height(),
                                                 engine::TextureFormat::R8, "whole");
      // The reference: the sharp tile goes through the blur shader over its full area, with no
      // band, into a target of the same size and format.
      engine::Blit(engine::Handle<engine::Texture>(sharp.masks[i]), whole, &blur);
      const CpuImage expected = engine::ReadPixels(engine::Handle<engine::Texture>(whole));
      const CpuImage actual = engine::ReadPixels(engine::Handle<engine::Texture>(soft.masks[i]));
      ASSERT_EQ(actual.bytes.size(), expected.bytes.size());
      size_t differing = 0;
      size_t softPixels = 0;
      for (size_t b = 0; b < actual.bytes.size(); ++b) {
        differing += actual.bytes[b] != expected.bytes[b] ? 1 : 0;
        // A value strictly between 0 and 255 is one the blur has softened. At least one is
        // required, or two tiles left sharp would count as a match.
        softPixels += expected.bytes[b] != 0 && expected.bytes[b] != 255 ? 1 : 0;
      }
      EXPECT_EQ(differing, 0u);
      EXPECT_GT(softPixels, 0u);
    }
  }
}

// A picture with detail at every scale down to 2 pixels: coloured blocks of 2, 4 and 8 pixels.
CpuImage DetailedPicture(int size) {
  // The colours are a fixed hash of the block coordinates, so each call with the same size gives
  // the same picture and Compare can rebuild it instead of keeping a copy. The products are
  // unsigned and may wrap without harm.
  CpuImage img(size, size, 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const uint32_t h = static_cast<uint32_t>((x / 2) * 73856093u ^ (y / 4) * 19349663u ^
                                               (x / 8 + y / 8) * 83492791u);
      img.SetPixel(x, y,
                   {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
                    static_cast<uint8_t>(h >> 16), 255});
    }
  }
  return img;
}

// What Compare found, split by distance from the outlines, because antialiased edges need a wider
// tolerance than a piece's interior. All values start at 0 and only grow, so a pixel that came out
// brighter never lowers darkestOutline.
struct SeamResult {
  int worstAway = 0;       // largest channel difference away from the outlines
  int worstOutline = 0;    // largest channel difference along them
  int darkestOutline = 0;  // largest loss of brightness along them (a gap shows as one)
  int outlinePixels = 0;
};

// Every piece of a 6 x 6 shipped cut in its cell, drawn through the piece shader by the UI
// renderer, against the picture itself.
class SeamCheckGl : public MaskAtlasGl {
 protected:
  static constexpr int kCells = 6;
  static constexpr int kCell = 64;
  static constexpr int kSize = kCells * kCell;

  // Has to run once, before the other methods: it fills the atlas, the textures, the target and
  // pieces_. The screen and the target are both 6 x 64 = 384 pixels, so a screen pixel is a target
  // pixel and matches one pixel of the picture.
  void Build() {
    engine::Screen::SetSize(kSize, kSize);
    auto data = Tools::PuzzleFactory::FromEdgePresets(kCells, kCells, ShippedEdges(), 7, "pic",
                                                      "pieces_36");
    RunJob(*data);
    MaskAtlasSettings settings;
    // Finer than the 64 pixels a cell gets on screen, so the masks are scaled down when drawn.
    settings.resolution = 512;
    settings.highlightEffectStrength = {0, 0, 0, 0};  // the bevel is meant to differ
    atlas_.GenerateMaskFromMesh(job_, {kCells, kCells}, settings);
    picture_ = Upload(DetailedPicture(kSize), "picture");
    CpuImage whiteImage(kSize, kSize, 4);
    whiteImage.Fill({255, 255, 255, 255});
    white_ = Upload(whiteImage, "white");
    target_ = engine::RenderTexture::Create(kSize, kSize, engine::TextureFormat::RGBA8, "seams");

    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int p = 0; p < kCells * kCells; ++p) {
      engine::GameObject* piece =
          engine::GameObject::CreateWith<engine::RectTransform>("piece", canvas);
      // Kept inactive until the renderer has its renderTarget, so that the piece is complete when
      // it is activated.
      piece->SetActive(false);
      auto* rt = piece->GetRectTransform();
      rt->SetAnchors({0, 0}, {0, 0});
      // Centres the piece in its cell, counting row by row from the bottom left: piece 7 is column
      // 1, row 1, and lands at (96, 96).
      rt->SetAnchoredPosition({(static_cast<float>(p % kCells) + 0.5f) * kCell,
                               (static_cast<float>(p / kCells) + 0.5f) * kCell});
      engine::GameObject* image =
          engine::GameObject::CreateWith<engine::RectTransform>("image", piece);
      auto* renderer = piece->AddComponent<PuzzlePieceRenderer>();
      renderer->renderTarget =
          image->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
      piece->SetActive(true);
      renderer->SetSize(static_cast<float>(kCell));
      // The place in pieces_ equals the piece's index in the job, which Configure and the last
      // test rely on.
      pieces_.push_back(renderer);
    }
  }

  void Configure(engine::Handle<engine::Texture> picture) {
    for (int p = 0; p < kCells * kCells; ++p)
      atlas_.ConfigurePiece(*pieces_[static_cast<size_t>(p)], p, job_, picture, {0, 0, 1, 1});
  }

  // The target is cleared to black first, so a gap between pieces shows as a dark pixel. The
  // pixels are copied to the CPU, so a later Draw does not alter an image already returned.
  CpuImage Draw() {
    engine::CommandList clear;
    clear.SetRenderTarget(target_);
    clear.ClearColor(engine::Color::Black());
    clear.Execute();
    engine::UiRender::RenderAll();
    return engine::ReadPixels(engine::Handle<engine::Texture>(target_));
  }

  // Pieces of even (column + row) drawn white on black: every shared outline is an edge of it.
  CpuImage Parity() {
    // Neighbours across a side always differ in the parity of column + row, so one is drawn white
    // and the other is hidden. This leaves the pieces with the white texture, and the picture must
    // be configured again afterwards.
    Configure(white_);
    for (int p = 0; p < kCells * kCells; ++p) {
      if ((p % kCells + p / kCells) % 2 != 0)
        pieces_[static_cast<size_t>(p)]->GetGameObject()->SetActive(false);
    }
    CpuImage parity = Draw();
    for (PuzzlePieceRenderer* piece : pieces_)
      piece->GetGameObject()->SetActive(true);
    return parity;
  }

  SeamResult Compare(const CpuImage& drawn, const CpuImage& parity) {
    const CpuImage expected = DetailedPicture(kSize);
    // A pixel counts as near an outline if the parity image changes sides within 3 pixels of it,
    // in a 7 x 7 window clamped to the image.
    auto nearOutline = [&](int x, int y) {
      const bool even = parity.GetPixel(x, y).r > 127;
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          const int nx = std::clamp(x + dx, 0, kSize - 1);
          const int ny = std::clamp(y + dy, 0, kSize - 1);
          if ((parity.GetPixel(nx, ny).r > 127) != even) return true;
        }
      }
      return false;
    };
    SeamResult result;
    constexpr int kFrame = 3;  // the puzzle's own border fades into the background
    for (int y = kFrame; y < kSize - kFrame; ++y) {
      for (int x = kFrame; x < kSize - kFrame; ++x) {
        const engine::Color32 got = drawn.GetPixel(x, y);
        const engine::Color32 want = expected.GetPixel(x, y);
        const int diff = std::max(
            {std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
        // The mean loss over the three channels, with its sign: wanting (120, 120, 120) and
        // getting (100, 110, 120) is a loss of 10, though diff is 20.
        const int loss = (want.r + want.g + want.b - got.r - got.g - got.b) / 3;
        if (nearOutline(x, y)) {
          ++result.outlinePixels;
          result.worstOutline = std::max(result.worstOutline, diff);
          result.darkestOutline = std::max(result.darkestOutline, loss);
        } else {
          result.worstAway = std::max(result.worstAway, diff);
        }
      }
    }
    return result;
  }

  static engine::Handle<engine::Texture> Upload(const CpuImage& img, const char* name) {
    auto t = engine::Texture::Create(img.width, img.height, engine::TextureFormat::RGBA8, name);
    t->SetPixels(img);
    return t;
  }

  PuzzleMaskAtlas atlas_;
  engine::Handle<engine::Texture> picture_;
  engine::Handle<engine::Texture> white_;
  engine::Handle<engine::RenderTexture> target_;
  std::vector<PuzzlePieceRenderer*> pieces_;
};

TEST_F(SeamCheckGl, AssembledPuzzleShowsThePictureWithoutGapsOrShiftedPieces) {
  Build();
  const CpuImage parity = Parity();
  Configure(picture_);
  const SeamResult seams = Compare(Draw(), parity);
  // Shows that the parity image really found the outlines. There are 60 shared sides of 64 pixels
  // each, so the bound of 7680 asks for two pixels of band per pixel of side, while a band 3
  // pixels deep on both sides gives far more.
  EXPECT_GT(seams.outlinePixels, 30 * 4 * kCell);
  EXPECT_LE(seams.worstAway, 2);
  // Along the outlines: neither a darker line (a gap) nor another piece's picture shows.
  EXPECT_LE(seams.worstOutline, 6);
  EXPECT_LE(seams.darkestOutline, 6);

  // The same pieces with the picture's uv rect left at the unenlarged bounds: every piece's
  // picture is stretched 1% about its centre and no longer lines up with its neighbours.
  for (int p = 0; p < kCells * kCells; ++p) {
    // Only the uv rect is replaced; masks and positions stay as they were, so the parity image
    // still marks the right outlines for the second comparison.
    engine::RawImage* image = pieces_[static_cast<size_t>(p)]->RenderTarget();
    image->SetUvRect(job_.GetTextureRect(p));
  }
  const SeamResult stretched = Compare(Draw(), parity);
  // The counter-check: an error this small must push the interior difference far beyond the 2
  // allowed above, which shows that the picture is detailed enough to reveal a misplaced piece.
  EXPECT_GT(stretched.worstAway, 60);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
