#pragma once
// Pictures and steps that the render tests on the null device and on the GL device share, so the
// two read the same inputs.

#include <cstddef>
#include <cstdint>

#include "engine/render/command_list.h"
#include "engine/render/cpu_image.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::testing_render {

// Top row red, green; bottom row blue, half-transparent white.
inline CpuImage Checker2x2() {
  CpuImage img(2, 2, 4);
  img.SetPixel(0, 0, {255, 0, 0, 255});  // top left
  img.SetPixel(1, 0, {0, 255, 0, 255});
  img.SetPixel(0, 1, {0, 0, 255, 255});
  img.SetPixel(1, 1, {255, 255, 255, 128});
  return img;
}

// A 5 x 3 picture whose byte i is first + i * step (wrapping), so every byte differs from its
// neighbours and a swapped channel or row shows.
inline CpuImage Counting5x3(int channels, int step, int first) {
  CpuImage img(5, 3, channels);
  for (size_t i = 0; i < img.bytes.size(); ++i)
    img.bytes[i] = static_cast<uint8_t>(i * step + first);
  return img;
}

// A 2 x 1 single-channel ramp from 0 to 200, blitted (bilinear) across a 4 x 1 RGBA target and
// read back: pixel centres fall at 1/8, 3/8, 5/8 and 7/8 of it.
inline CpuImage RampBlitAcrossFour() {
  CpuImage ramp(2, 1, 1);
  ramp.bytes = {0, 200};
  Handle<Texture> rampTex = CreateTextureFromImage(ramp, "ramp");
  Handle<RenderTexture> wide = RenderTexture::Create(4, 1, TextureFormat::RGBA8, "wide");
  Blit(rampTex, wide);
  return ReadPixels(wide);
}

// The back buffer after a command list cleared it to `color`.
inline CpuImage ClearedBackBuffer(Color color) {
  CommandList list;
  list.SetRenderTarget(nullptr);
  list.ClearColor(color);
  list.Execute();
  return ReadBackBuffer();
}

}  // namespace engine::testing_render
