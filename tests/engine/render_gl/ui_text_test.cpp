#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"
#include "gl_scene_fixture.h"

namespace engine {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 64;

struct Box {
  int x0, y0, x1, y1;  // screen pixels from the bottom-left, [x0, x1) x [y0, y1)
};

// Text drawn by the UI renderer in white over black into an RGBA render texture.
class UiTextGl : public testing_gl::GlSceneTest<kWidth, kHeight> {
 protected:
  static void TearDownTestSuite() {
    UiRender::Reset();  // before the atlas it draws from
    GlyphAtlas::Shared().Clear();
    GlSceneTest::TearDownTestSuite();
  }
  void SetUp() override {
    GlSceneTest::SetUp();
    if (!HasContext()) return;
    if (FontLibrary::Default().Find("Noto Sans", FontStyle::Normal) == nullptr)
      GTEST_SKIP() << "Noto fonts are not installed";
    canvas_ = MakeCanvas();
  }

  static int Ink(const CpuImage& img, int x, int y) { return At(img, x, y).r; }

  // A text in a rect at (x, y) of w x h screen pixels; origin bottom-left, no scaling.
  Text* MakeText(const std::string& s, const std::string& language, float x, float y, float w,
                 float h) {
    GameObject* go = Place("text", canvas_, x, y, w, h);
    origin_ = {x, y};
    Text* text = go->AddComponent<Text>();
    text->SetLanguage(language);
    text->SetText(s);
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    return text;
  }

  // The glyph quads of a text, in screen pixels, rounded outward.
  std::vector<Box> Quads(const Text& text) const {
    UiMeshBuilder mesh;
    text.BuildMesh(mesh);
    std::vector<Box> boxes;
    for (int q = 0; q + 3 < mesh.VertexCount(); q += 4) {
      Vector3 bl = mesh.GetVertex(q).position;
      Vector3 tr = mesh.GetVertex(q + 2).position;
      boxes.push_back({static_cast<int>(std::floor(bl.x + origin_.x)),
                       static_cast<int>(std::floor(bl.y + origin_.y)),
                       static_cast<int>(std::ceil(tr.x + origin_.x)),
                       static_cast<int>(std::ceil(tr.y + origin_.y))});
    }
    return boxes;
  }

  GameObject* canvas_ = nullptr;
  Vector2 origin_;
};

struct Sample {
  const char* language;
  const char* text;
};

TEST_F(UiTextGl, GlyphsAreInkedWhereTheirQuadsAreAndNowhereElse) {
  const Sample samples[] = {
      {"en", "Hello World"}, {"ar", "مرحبا بالعالم"}, {"th", "สวัสดีชาวโลก"},
      {"hi", "नमस्ते दुनिया"},  {"zh-CN", "你好世界"},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.language);
    SceneManager::Reset();
    UiRender::Reset();
    canvas_ = MakeCanvas();
    Text* text = MakeText(s.text, s.language, 8, 8, 240, 48);
    CpuImage img = Draw();
    EXPECT_EQ(UiRender::LastDrawCallCount(), 1);
    std::vector<Box> quads = Quads(*text);
    ASSERT_GE(quads.size(), 4u);

    // Every quad shows ink; no ink falls outside the quads (one pixel of filtering slack).
    for (const Box& b : quads) {
      int ink = 0;
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
          ink = std::max(ink, Ink(img, x, y));
      EXPECT_GT(ink, 128) << "quad at " << b.x0 << "," << b.y0;
    }
    int inked = 0;
    int stray = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (Ink(img, x, y) < 32) continue;
        ++inked;
        bool inside = std::any_of(quads.begin(), quads.end(), [x, y](const Box& b) {
          return x >= b.x0 - 1 && x < b.x1 + 1 && y >= b.y0 - 1 && y < b.y1 + 1;
        });
        if (!inside) ++stray;
      }
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(stray, 0);
  }
}

TEST_F(UiTextGl, ArabicReadsFromTheRight) {
  // "ب" then "ت" with a space: the first letter is drawn right of the second.
  Text* text = MakeText("ب ت", "ar", 8, 8, 240, 48);
  CpuImage img = Draw();
  const auto& glyphs = text->Arrangement().glyphs;
  ASSERT_EQ(glyphs.size(), 3u);
  float first = 0;
  float second = 0;
  for (const PlacedGlyph& g : glyphs) {
    if (g.cluster == 0) first = g.position.x;
    if (g.cluster == 3) second = g.position.x;
  }
  EXPECT_GT(first, second);
  // Ink in both halves of the drawn text; its right edge belongs to the first letter.
  std::vector<Box> quads = Quads(*text);
  ASSERT_EQ(quads.size(), 2u);
  const Box& right = quads[0].x0 > quads[1].x0 ? quads[0] : quads[1];
  EXPECT_NEAR(right.x0, first + 8, 4);
  int rightmost = -1;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (Ink(img, x, y) >= 64) rightmost = std::max(rightmost, x);
  EXPECT_GE(rightmost, right.x0);
  EXPECT_LE(rightmost, right.x1);
}

TEST_F(UiTextGl, TextColourAndAlphaComeFromTheVertexColour) {
  Text* text = MakeText("IIII", "en", 8, 8, 240, 48);
  text->SetColor({0, 1, 0, 1});
  CpuImage img = Draw();
  int best = 0;
  Color32 brightest{};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Color32 c = img.GetPixel(x, y);
      if (c.g > best) {
        best = c.g;
        brightest = c;
      }
    }
  }
  EXPECT_GE(brightest.g, 250);
  EXPECT_EQ(brightest.r, 0);
  EXPECT_EQ(brightest.b, 0);
}

}  // namespace
}  // namespace engine
