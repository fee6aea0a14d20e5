/*
 * Opens an SDL window and an OpenGL ES 3.0 context for it, and closes both again. Create works in
 * stages, and a stage that fails undoes the earlier ones before it returns null. The finished
 * object owns the window, the context and one start of SDL's video subsystem.
 */
#include "engine/render/gl_context.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<GlContext> {
    Log::Error("GL context: {0}", why);
    if (error != nullptr) *error = std::move(why);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(Format("SDL video did not start: {0}", SDL_GetError()));
  // SDL reads these attributes when the window and context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       options.width, options.height, flags);
  if (window == nullptr) {
    // The error text is taken before the clean-up, whose own SDL calls could replace it.
    std::string why = Format("no window: {0}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(why);
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    std::string why = Format("no OpenGL ES 3.0 context: {0}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(why);
  }
  SDL_GL_MakeCurrent(window, context);
  return std::make_unique<GlContext>(window, context);
}

// Takes things down in the reverse order of creation. SDL counts subsystem starts, so this quit
// only balances the one in Create, and video stays up for other users.
GlContext::~GlContext() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-density display this can be larger than the window size asked for in the options.
Vector2Int GlContext::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void GlContext::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void GlContext::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
