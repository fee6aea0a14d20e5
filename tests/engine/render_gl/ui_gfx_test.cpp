#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "gl_scene_fixture.h"

namespace engine {
namespace {

constexpr int kSize = 64;
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Canvases drawn by the UI renderer into a 64 x 64 render texture, read back by pixel.
class UiGfxGl : public testing_gl::GlSceneTest<kSize, kSize> {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (!HasContext()) return;
    canvas_ = MakeCanvas();
  }

  // A rect at (x, y), size (w, h), in screen pixels.
  template <class T>
  T* Make(float x, float y, float w, float h) {
    return Place("g", canvas_, x, y, w, h)->AddComponent<T>();
  }

  GameObject* canvas_ = nullptr;
};

TEST_F(UiGfxGl, ImageShowsItsSpriteWhereItsRectIs) {
  Handle<Texture> tex = Upload(Quadrants(), "quadrants");
  Image* image = Make<Image>(16, 8, 32, 32);
  image->SetSprite(Sprite::Create(tex, {0, 0, 2, 2}));
  CpuImage img = Draw();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 1);
  EXPECT_EQ(At(img, 24, 16), kBlue);   // bottom-left quarter of the rect
  EXPECT_EQ(At(img, 40, 16), kWhite);  // bottom-right
  EXPECT_EQ(At(img, 24, 32), kRed);    // top-left
  EXPECT_EQ(At(img, 40, 32), kGreen);  // top-right
  EXPECT_EQ(At(img, 8, 16), kBlack);   // outside
  EXPECT_EQ(At(img, 24, 44), kBlack);

  // The colour tints, and half alpha blends over the black.
  image->SetColor({1, 1, 1, 0.5f});
  img = Draw();
  Color32 c = At(img, 40, 16);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.g, 128, 2);
}

TEST_F(UiGfxGl, SlicedImageKeepsItsBorderWidthAndStretchesTheMiddle) {
  // 8 x 8: a red frame two pixels wide around green.
  CpuImage frame(8, 8, 4);
  frame.Fill(kRed);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x)
      frame.SetPixel(x, y, kGreen);
  Handle<Texture> tex = Upload(frame, "frame");
  Image* image = Make<Image>(10, 10, 44, 40);
  // At 50 pixels per unit each border pixel is two screen pixels: a 4-pixel frame.
  image->SetSprite(Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 50, {2, 2, 2, 2}));
  image->SetType(ImageType::Sliced);
  CpuImage img = Draw();
  EXPECT_EQ(At(img, 11, 30), kRed);  // left border
  EXPECT_EQ(At(img, 13, 30), kRed);
  EXPECT_EQ(At(img, 15, 30), kGreen);  // middle, stretched from 4 texels to 36 pixels
  EXPECT_EQ(At(img, 32, 30), kGreen);
  EXPECT_EQ(At(img, 52, 30), kRed);  // right border (50..54)
  EXPECT_EQ(At(img, 30, 11), kRed);  // bottom border
  EXPECT_EQ(At(img, 30, 48), kRed);  // top border (46..50)
  EXPECT_EQ(At(img, 30, 45), kGreen);
  EXPECT_EQ(At(img, 5, 5), kBlack);
  EXPECT_EQ(At(img, 56, 30), kBlack);
}

TEST_F(UiGfxGl, RawImageShowsOnlyItsUvRect) {
  Handle<Texture> tex = Upload(Quadrants(), "quadrants");
  // The texture's bottom row (blue, white) over the whole left rect.
  auto* bottom = Make<RawImage>(4, 4, 24, 24);
  bottom->SetTexture(tex);
  bottom->SetUvRect({0, 0, 1, 0.5f});
  // Its top-right texel alone over the right rect.
  auto* corner = Make<RawImage>(36, 4, 24, 24);
  corner->SetTexture(tex);
  corner->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});
  CpuImage img = Draw();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 1);  // one texture, one material
  EXPECT_EQ(At(img, 8, 8), kBlue);
  EXPECT_EQ(At(img, 8, 24), kBlue);
  EXPECT_EQ(At(img, 22, 8), kWhite);
  EXPECT_EQ(At(img, 22, 24), kWhite);
  for (int y : {6, 16, 26})
    for (int x : {38, 48, 58})
      EXPECT_EQ(At(img, x, y), kGreen) << x << "," << y;
}

TEST_F(UiGfxGl, ThousandImagesOnOneTextureDrawInOneCall) {
  Handle<Texture> tex = Upload(Quadrants(), "quadrants");
  for (int i = 0; i < 1000; ++i) {
    Image* image =
        Make<Image>(static_cast<float>(i % 32) * 2, static_cast<float>(i / 32) * 2, 2, 2);
    // The blue texel only.
    image->SetSprite(Sprite::Create(tex, {0, 0, 1, 1}));
  }
  CpuImage img = Draw();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 1);
  EXPECT_EQ(At(img, 1, 1), kBlue);
  EXPECT_EQ(At(img, 63, 61), kBlue);  // image 999: x 62..64, y 60..62
  EXPECT_EQ(At(img, 63, 63), kBlack);
}

}  // namespace
}  // namespace engine
