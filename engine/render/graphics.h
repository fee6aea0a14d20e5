#pragma once
// Blit and readback on the current device.

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/render/cpu_image.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

// Draws source over the whole of target (null = back buffer): through material when one is given,
// source bound as its "_MainTex" on a full-target quad, else a plain stretched copy using the
// source's filter. Blitting a texture onto itself is refused with an error line.
void Blit(const Texture& source, RenderTexture* target, const Material* material = nullptr);
void Blit(Handle<Texture> source, Handle<RenderTexture> target, const Material* material = nullptr);

// The pixels of a texture or render texture: top row first, the texture's channel count.
// Texture coordinate (0, 0) and the bottom of an orthographic projection are the last row.
CpuImage ReadPixels(const Texture& texture);
// An empty image for a null or destroyed handle.
CpuImage ReadPixels(Handle<Texture> texture);
// The window's back buffer, RGBA, top row first.
CpuImage ReadBackBuffer();

}  // namespace engine
