#pragma once
// Image file decoding and encoding (PNG, JPEG and the other formats stb_image reads).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/render/cpu_image.h"
#include "engine/render/texture.h"

namespace engine {

// The image, top row first: grey gives one channel, grey with alpha four, colour three or four.
// nullopt when the bytes are not an image we can read.
std::optional<CpuImage> DecodeImage(std::span<const uint8_t> bytes);
// A texture holding the image (RGBA8, RGB8 or R8 by its channels); null for an invalid image.
Handle<Texture> CreateTextureFromImage(const CpuImage& image, std::string name,
                                       bool mipmaps = false);
// Empty on an invalid image.
std::vector<uint8_t> EncodePng(const CpuImage& image);
// quality 1 to 100 (clamped); alpha is dropped.
std::vector<uint8_t> EncodeJpeg(const CpuImage& image, int quality);

}  // namespace engine
