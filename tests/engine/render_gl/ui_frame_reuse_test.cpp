// An idle screen is restored from a kept copy of the back buffer instead of being drawn; anything
// that changes a pixel must bring the drawing back, and the copy must equal a full draw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "gl_scene_fixture.h"

namespace engine {
namespace {

constexpr int kSize = 64;

class UiFrameReuseGl : public testing_gl::GlSceneTest<kSize, kSize> {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (!HasContext()) return;
    Build();
  }

  // A frame as the application draws one: clear, canvases, (read back,) present.
  CpuImage Frame(bool readBack = true) {
    Device().Clear(nullptr, clear);
    UiRender::RenderAll();
    CpuImage image = readBack ? ReadBackBuffer() : CpuImage{};
    presented = Device().PrepareToPresent();
    if (presented) Context().SwapBuffers();
    return image;
  }

  template <class T = Image>
  T* Make(GameObject* parent, float x, float y, float w, float h) {
    return Place("g", parent, x, y, w, h)->AddComponent<T>();
  }

  // Two overlapping images on a 2 x 2 texture, a faded group, a masked image and a nested canvas.
  void Build() {
    texture = Upload(Quadrants(), "quadrants");
    other = Texture::Create(2, 2, TextureFormat::RGBA8, "other");
    other->SetPixels(CpuImage(2, 2, 4));

    root = MakeCanvas();
    picture = Make(root, 4, 4, 32, 32);
    picture->SetSprite(Sprite::Create(texture, {0, 0, 2, 2}));
    overlap = Make(root, 20, 20, 16, 16);
    overlap->SetColor({1, 1, 0, 1});
    group = Make(root, 40, 4, 20, 20)->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    GameObject* masked = Place("mask", root, 40, 40, 10, 10);
    mask = masked->AddComponent<RectMask>();
    Make(masked, 0, 0, 20, 20)->SetColor({0, 1, 1, 1});
    nested = Make<Canvas>(root, 0, 0, kSize, kSize);
    GameObject* nestedObject = nested->GetGameObject();
    Make(nestedObject, 2, 50, 10, 10)->SetColor({1, 0, 1, 1});
  }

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
    Context().SwapBuffers();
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
