#pragma once
// An SDL window with an OpenGL ES 3.0 context, made current on creation. Hidden unless asked, so
// tests and headless runs use it with SDL_VIDEODRIVER=offscreen; the app shows it. Create the
// GlDevice after it and destroy the device before it.

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct GlContextOptions {
  int width = 540;
  int height = 960;
  std::string title = "Tesselon";
  bool visible = false;
  bool resizable = false;
};

class GlContext {
 public:
  // Null when SDL video, the window or an ES 3.0 context cannot be had; the reason is logged and,
  // when error is given, stored there.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options,
                                           std::string* error = nullptr);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* Window() const { return window_; }
  // The back buffer's size in pixels.
  Vector2Int DrawableSize() const;
  void MakeCurrent();
  void SwapBuffers();

  GlContext(SDL_Window* window, void* context) : window_(window), context_(context) {}

 private:
  SDL_Window* window_;
  void* context_;  // SDL_GLContext
};

}  // namespace engine
