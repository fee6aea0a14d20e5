#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_shaper.h"

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = library_.Find("Noto Sans", FontStyle::Normal);
    if (font_ == nullptr) GTEST_SKIP() << "Noto fonts are not installed";
  }
  void TearDown() override { Texture::DestroyAll(); }

  std::vector<GlyphRequest> Requests(const std::string& text, int size) {
    TextShaper shaper;
    ShapedText shaped = shaper.Shape(text, {font_}, static_cast<float>(size));
    std::vector<GlyphRequest> out;
    for (const ShapedGlyph& g : shaped.paragraphs[0].glyphs)
      out.push_back({g.font, g.glyphId, size});
    return out;
  }

  // Coverage summed inside a glyph's rect, and whether the padding ring around it is empty.
  static int Ink(const CpuImage& page, const AtlasGlyph& g, bool& ringClear) {
    int ink = 0;
    ringClear = true;
    for (int y = g.y - 1; y <= g.y + g.height; ++y) {
      for (int x = g.x - 1; x <= g.x + g.width; ++x) {
        int v = page.GetPixel(x, y).r;
        bool inside = x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + g.height;
        if (inside)
          ink += v;
        else if (v != 0)
          ringClear = false;
      }
    }
    return ink;
  }

  FontLibrary library_;
  const Font* font_ = nullptr;
};

TEST_F(GlyphAtlasTest, GlyphsAreRasterisedOnceIntoOnePage) {
  GlyphAtlas atlas(256);
  auto requests = Requests("Hello, atlas!", 24);
  int page = atlas.Reserve(requests);
  ASSERT_EQ(page, 0);
  const CpuImage& pixels = atlas.PagePixels(page);
  std::set<std::pair<int, int>> corners;
  for (const GlyphRequest& r : requests) {
    const AtlasGlyph* g = atlas.Find({font_->Id(), r.glyphId, 24}, page);
    ASSERT_NE(g, nullptr);
    if (g->width == 0) continue;  // the space
    bool ringClear = false;
    EXPECT_GT(Ink(pixels, *g, ringClear), 0);
    EXPECT_TRUE(ringClear);
    corners.insert({g->x, g->y});
    EXPECT_FLOAT_EQ(g->uvMin.x, g->x / 256.0f);
    EXPECT_FLOAT_EQ(g->uvMax.y, 1.0f - g->y / 256.0f);
    EXPECT_FLOAT_EQ(g->uvMax.y - g->uvMin.y, g->height / 256.0f);
  }
  // "l" twice, one spot; a space takes none: H e l o , a t s ! -> 9 distinct inked glyphs.
  EXPECT_EQ(corners.size(), 9u);
  EXPECT_EQ(atlas.Reserve(requests), 0);
  EXPECT_EQ(atlas.PageCount(), 1);

  Handle<Texture> texture = atlas.PageTexture(page);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Format(), TextureFormat::R8);
  EXPECT_EQ(texture->GetPixels(), pixels);
  // A texture destroyed under the atlas is made again with the same pixels.
  Texture::DestroyAll();
  Handle<Texture> again = atlas.PageTexture(page);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetPixels(), pixels);
}

TEST_F(GlyphAtlasTest, AFullPageGivesTheNextTextANewPageHoldingAllItsGlyphs) {
  GlyphAtlas atlas(96);
  int first = atlas.Reserve(Requests("ABCDEFGHIJ", 30));
  int second = atlas.Reserve(Requests("KLMNOPQRST", 30));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // A text sharing glyphs of both pages goes whole onto one of them, or a new one.
  auto mixed = Requests("AK", 30);
  int page = atlas.Reserve(mixed);
  for (const GlyphRequest& r : mixed)
    EXPECT_NE(atlas.Find({font_->Id(), r.glyphId, 30}, page), nullptr);

  // More than a page can hold: what fits, and an error line.
  LogCapture log;
  GlyphAtlas tiny(32);
  tiny.Reserve(Requests("WWWWMMMMQQQQ", 30));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Glyph atlas page 32 x 32 cannot hold all glyphs of one text; some are "
                           "left out"));
}

}  // namespace
}  // namespace engine
