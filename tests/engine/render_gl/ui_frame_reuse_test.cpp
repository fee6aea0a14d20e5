// An idle screen is restored from a kept copy of the back buffer instead of being drawn; anything
// that changes a pixel must bring the drawing back, and the copy must equal a full draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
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
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr int kSize = 64;

class UiFrameReuseGl : public ::testing::Test {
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
    RenderTexture::SetActive(nullptr);
    Screen::SetSize(kSize, kSize);
    Build();
  }
  void TearDown() override {
    if (context_ == nullptr) return;
    SceneManager::Reset();
    UiRender::Reset();
    RenderTexture::SetActive(nullptr);
    Texture::DestroyAll();
    Screen::Reset();
  }

  // A frame as the application draws one: clear, canvases, (read back,) present.
  CpuImage Frame(bool readBack = true) {
    Device().Clear(nullptr, clear);
    UiRender::RenderAll();
    CpuImage image = readBack ? ReadBackBuffer() : CpuImage{};
    presented = Device().PrepareToPresent();
    if (presented) context_->SwapBuffers();
    return image;
  }

  template <class T = Image>
  T* Make(GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>("g", parent);
    auto* rt = go->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go->AddComponent<T>();
  }

  // Two overlapping images on a 2 x 2 texture, a faded group, a masked image and a nested canvas.
  void Build() {
    CpuImage pixels(2, 2, 4);
    pixels.SetPixel(0, 0, {255, 0, 0, 255});
    pixels.SetPixel(1, 0, {0, 255, 0, 255});
    pixels.SetPixel(0, 1, {0, 0, 255, 255});
    pixels.SetPixel(1, 1, {255, 255, 255, 255});
    texture = Texture::Create(2, 2, TextureFormat::RGBA8, "quadrants");
    texture->SetFilter(TextureFilter::Point);
    texture->SetPixels(pixels);
    other = Texture::Create(2, 2, TextureFormat::RGBA8, "other");
    other->SetPixels(CpuImage(2, 2, 4));

    root = GameObject::CreateWith<RectTransform>("canvas");
    root->AddComponent<Canvas>();
    picture = Make(root, 4, 4, 32, 32);
    picture->SetSprite(Sprite::Create(texture, {0, 0, 2, 2}));
    overlap = Make(root, 20, 20, 16, 16);
    overlap->SetColor({1, 1, 0, 1});
    group = Make(root, 40, 4, 20, 20)->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    GameObject* masked = GameObject::CreateWith<RectTransform>("mask", root);
    auto* maskRect = masked->GetRectTransform();
    maskRect->SetAnchors({0, 0}, {0, 0});
    maskRect->SetPivot({0, 0});
    maskRect->SetAnchoredPosition({40, 40});
    maskRect->SetSizeDelta({10, 10});
    mask = masked->AddComponent<RectMask>();
    Make(masked, 0, 0, 20, 20)->SetColor({0, 1, 1, 1});
    nested = Make<Canvas>(root, 0, 0, kSize, kSize);
    GameObject* nestedObject = nested->GetGameObject();
    Make(nestedObject, 2, 50, 10, 10)->SetColor({1, 0, 1, 1});
  }

  static inline GlContext* context_ = nullptr;
  static inline std::string error_;

 public:  // for the cases' changes
  Color clear = Color::Black();
  bool presented = false;
  Handle<Texture> texture, other;
  GameObject* root = nullptr;
  Image* picture = nullptr;
  Image* overlap = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Canvas* nested = nullptr;
};

TEST_F(UiFrameReuseGl, AnIdleFrameIsRestoredAndEveryVisibleChangeIsDrawnAgain) {
  struct Case {
    const char* what;
    std::function<void(UiFrameReuseGl&)> change;
  };
  const Case cases[] = {
      {"graphic colour",
       [](UiFrameReuseGl& t) {
         t.overlap->SetColor({0, 0, 1, 1});
       }},
      {"transform",
       [](UiFrameReuseGl& t) {
         t.overlap->GetRectTransform()->SetAnchoredPosition({24, 10});
       }},
      {"parent transform",
       [](UiFrameReuseGl& t) {
         t.group->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
       }},
      {"group alpha", [](UiFrameReuseGl& t) { t.group->SetAlpha(1.0f); }},
      {"clip",
       [](UiFrameReuseGl& t) {
         t.mask->GetRectTransform()->SetSizeDelta({20, 20});
       }},
      {"nested canvas off", [](UiFrameReuseGl& t) { t.nested->SetEnabled(false); }},
      {"object off", [](UiFrameReuseGl& t) { t.picture->GetGameObject()->SetActive(false); }},
      {"sibling order", [](UiFrameReuseGl& t) { t.picture->GetGameObject()->SetAsLastSibling(); }},
      {"texture pixels",
       [](UiFrameReuseGl& t) {
         CpuImage grey(2, 2, 4);
         grey.Fill({128, 128, 128, 255});
         t.texture->SetPixels(grey);
       }},
      {"texture filter", [](UiFrameReuseGl& t) { t.texture->SetFilter(TextureFilter::Bilinear); }},
      {"sprite",
       [](UiFrameReuseGl& t) {
         t.picture->SetSprite(Sprite::Create(t.other, {0, 0, 2, 2}));
       }},
      {"material",
       [](UiFrameReuseGl& t) {
         auto material = std::make_shared<Material>("Hidden/Color");
         material->SetColor("_Color", {0, 1, 0, 1});
         t.overlap->SetMaterial(material);
       }},
      {"clear colour",
       [](UiFrameReuseGl& t) {
         t.clear = {0.2f, 0.4f, 0.6f, 1};
       }},
      {"screen size", [](UiFrameReuseGl&) { Screen::SetSize(kSize / 2, kSize); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneManager::Reset();
    UiRender::Reset();
    Texture::DestroyAll();
    Screen::SetSize(kSize, kSize);
    clear = Color::Black();
    Build();

    const CpuImage first = Frame();
    EXPECT_FALSE(UiRender::LastFrameReused());
    Frame();  // the same again: drawn and kept
    EXPECT_FALSE(UiRender::LastFrameReused());
    const CpuImage restored = Frame();
    ASSERT_TRUE(UiRender::LastFrameReused());
    EXPECT_FALSE(presented) << "the window shows this frame already";
    EXPECT_EQ(restored.bytes, first.bytes);
    Frame(false);  // restored and not even copied
    EXPECT_FALSE(presented);

    c.change(*this);
    const CpuImage changed = Frame();
    EXPECT_FALSE(UiRender::LastFrameReused());
    EXPECT_TRUE(presented);
    EXPECT_NE(changed.bytes, first.bytes) << "the change is not visible; the case proves nothing";
    Frame();
    const CpuImage again = Frame();
    EXPECT_TRUE(UiRender::LastFrameReused());
    EXPECT_EQ(again.bytes, changed.bytes);
    UiRender::Reset();  // no caches at all: the full draw
    EXPECT_EQ(Frame().bytes, changed.bytes);
  }
}

TEST_F(UiFrameReuseGl, OnlyAFrameDrawnStraightOnAClearedBackBufferIsReused) {
  // Something drawn under the canvases after the clear is not theirs to repeat.
  auto underlay = [this] {
    Device().Clear(nullptr, clear);
    Blit(texture, Handle<RenderTexture>{});
    UiRender::RenderAll();
    context_->SwapBuffers();
  };
  for (int i = 0; i < 4; ++i) {
    underlay();
    EXPECT_FALSE(UiRender::LastFrameReused());
  }
  // Canvases drawn into a render texture are drawn every time.
  Handle<RenderTexture> target = RenderTexture::Create(kSize, kSize, TextureFormat::RGBA8, "rt");
  for (int i = 0; i < 4; ++i) {
    Device().Clear(nullptr, clear);
    RenderTexture::SetActive(target);
    UiRender::RenderAll();
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(UiRender::LastFrameReused());
  }
  // Back on the plain frame, reuse comes back after two alike.
  Frame();
  Frame();
  Frame();
  EXPECT_TRUE(UiRender::LastFrameReused());
  EXPECT_FALSE(presented);
  // A window that lost what it showed (exposed, resized) is shown the frame again, once.
  Device().ForgetPresented();
  const CpuImage shown = Frame();
  EXPECT_TRUE(UiRender::LastFrameReused());
  EXPECT_TRUE(presented);
  EXPECT_EQ(Frame().bytes, shown.bytes);
  EXPECT_FALSE(presented);
}

}  // namespace
}  // namespace engine
