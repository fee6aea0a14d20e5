#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/command_list.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr int kSize = 64;
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Canvases drawn by the UI renderer into a 64 x 64 render texture, read back by pixel.
class UiGfxGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    context_ = GlContext::Create({.width = kSize, .height = kSize}, &error_).release();
    if (context_ != nullptr) SetDevice(std::make_unique<GlDevice>(*context_));
  }
  static void TearDownTestSuite() {
    UiRender::Reset();
    SetDevice(nullptr);
    std::unique_ptr<GlContext> doomed(context_);
    context_ = nullptr;
  }
  void SetUp() override {
    if (context_ == nullptr) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << error_;
    SceneManager::Reset();
    UiRender::Reset();
    Screen::SetSize(kSize, kSize);
    target_ = RenderTexture::Create(kSize, kSize, TextureFormat::RGBA8, "ui-target");
    canvas_ = GameObject::CreateWith<RectTransform>("canvas");
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override {
    if (context_ == nullptr) return;
    SceneManager::Reset();
    UiRender::Reset();
    RenderTexture::SetActive(nullptr);
    Texture::DestroyAll();
    Screen::Reset();
  }

  // Draws every canvas over black into the target and reads it back (top row first).
  CpuImage Draw() {
    CommandList clear;
    clear.SetRenderTarget(target_);
    clear.ClearColor(Color::Black());
    clear.Execute();  // leaves the target active for the UI
    UiRender::RenderAll();
    return ReadPixels(Handle<Texture>(target_));
  }
  // Screen pixel (x, y from the bottom) of the readback.
  static Color32 At(const CpuImage& img, int x, int y) { return img.GetPixel(x, kSize - 1 - y); }

  // A rect at (x, y), size (w, h), in screen pixels.
  template <class T>
  T* Make(float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>("g", canvas_);
    auto* rt = go->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go->AddComponent<T>();
  }

  static Handle<Texture> Upload(const CpuImage& img, const char* name) {
    Handle<Texture> t = Texture::Create(img.width, img.height, TextureFormat::RGBA8, name);
    t->SetFilter(TextureFilter::Point);
    t->SetPixels(img);
    return t;
  }

  // Top-left red, top-right green, bottom-left blue, bottom-right white.
  static CpuImage Quadrants() {
    CpuImage img(2, 2, 4);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kGreen);
    img.SetPixel(0, 1, kBlue);
    img.SetPixel(1, 1, kWhite);
    return img;
  }

  static inline GlContext* context_ = nullptr;
  static inline std::string error_;
  Handle<RenderTexture> target_;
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
