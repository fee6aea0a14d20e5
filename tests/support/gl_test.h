#pragma once
// One offscreen OpenGL ES 3.0 context of Width x Height and its device for a whole test suite:
// creating and dropping EGL displays per test is slow and gains nothing. Where no context can be
// made, every test of the suite is skipped with the reason. Each test leaves no render target
// active and no texture behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::testing_gl {

template <int Width, int Height>
class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    context_ = GlContext::Create({.width = Width, .height = Height}, &error_).release();
    if (context_ != nullptr) SetDevice(std::make_unique<GlDevice>(*context_));
  }
  static void TearDownTestSuite() {
    SetDevice(nullptr);
    std::unique_ptr<GlContext> doomed(context_);
    context_ = nullptr;
  }
  // A fixture that adds to SetUp returns when HasContext() is false (the test is skipped).
  void SetUp() override {
    if (context_ == nullptr) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << error_;
  }
  void TearDown() override {
    if (context_ == nullptr) return;
    RenderTexture::SetActive(nullptr);
    Texture::DestroyAll();
  }

  static bool HasContext() { return context_ != nullptr; }
  static GlContext& Context() { return *context_; }

 private:
  static inline GlContext* context_ = nullptr;
  static inline std::string error_;
};

}  // namespace engine::testing_gl
