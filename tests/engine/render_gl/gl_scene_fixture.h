#pragma once
// What the GL scene tests share: the suite's offscreen context (see gl_test.h); around each test a
// clean scene and UI renderer and a screen of the context's size; a render target of that size to
// draw into and read back by pixel; and rects placed from their parent's lower-left corner.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "support/gl_test.h"

namespace engine::testing_gl {

template <int Width, int Height>
class GlSceneTest : public GlTest<Width, Height> {
  using Base = GlTest<Width, Height>;

 protected:
  static void TearDownTestSuite() {
    UiRender::Reset();
    Base::TearDownTestSuite();
  }
  void SetUp() override {
    Base::SetUp();
    if (!Base::HasContext()) return;
    SceneManager::Reset();
    UiRender::Reset();
    RenderTexture::SetActive(nullptr);
    Screen::SetSize(Width, Height);
    target_ = RenderTexture::Create(Width, Height, TextureFormat::RGBA8, "target");
  }
  void TearDown() override {
    if (!Base::HasContext()) return;
    SceneManager::Reset();
    UiRender::Reset();
    Base::TearDown();
    Screen::Reset();
  }

  // Clears the target to black, runs `render` into it and reads it back (top row first).
  template <class Render>
  CpuImage Draw(Render render) {
    CommandList clear;
    clear.SetRenderTarget(target_);
    clear.ClearColor(Color::Black());
    clear.Execute();  // leaves the target active for the renderer
    render();
    return ReadPixels(Handle<Texture>(target_));
  }
  // The UI's canvases drawn into the target.
  CpuImage Draw() { return Draw(UiRender::RenderAll); }
  // Pixel (x, y from the bottom) of a readback of the target.
  static Color32 At(const CpuImage& img, int x, int y) { return img.GetPixel(x, Height - 1 - y); }

  static GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
  }
  // A rect at (x, y) from its parent's lower-left corner, w x h, unscaled.
  static GameObject* Place(const char* name, GameObject* parent, float x, float y, float w,
                           float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = go->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go;
  }

  // Top-left red, top-right green, bottom-left blue, bottom-right white.
  static CpuImage Quadrants() {
    CpuImage img(2, 2, 4);
    img.SetPixel(0, 0, {255, 0, 0, 255});
    img.SetPixel(1, 0, {0, 255, 0, 255});
    img.SetPixel(0, 1, {0, 0, 255, 255});
    img.SetPixel(1, 1, {255, 255, 255, 255});
    return img;
  }
  // A point-filtered texture of `img`.
  static Handle<Texture> Upload(const CpuImage& img, const char* name) {
    Handle<Texture> t = Texture::Create(img.width, img.height, TextureFormat::RGBA8, name);
    t->SetFilter(TextureFilter::Point);
    t->SetPixels(img);
    return t;
  }

  Handle<RenderTexture> target_;
};

}  // namespace engine::testing_gl
