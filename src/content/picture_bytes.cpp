#include "content/picture_bytes.h"

#include <algorithm>
#include <array>

namespace Tesselon::Scripts::Net {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 8> kPngEnd = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// Some writers pad a JPEG after its end marker; a little slack keeps those.
constexpr size_t kJpegTrailerSlack = 64;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

std::string PictureBytes::Problem(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    // In the coded data a 0xFF is always followed by 0x00 or a restart marker, so an end marker
    // near the end means the picture arrived whole.
    const size_t from = bytes.size() > kJpegTrailerSlack ? bytes.size() - kJpegTrailerSlack : 2;
    for (size_t i = bytes.size() - 1; i > from; --i) {
      if (bytes[i - 1] == 0xFF && bytes[i] == 0xD9) return "";
    }
    return kTruncated;
  }
  if (StartsWith(bytes, kPngSignature)) {
    if (bytes.size() >= kPngSignature.size() + 12 &&
        std::equal(kPngEnd.begin(), kPngEnd.end(), bytes.end() - kPngEnd.size()))
      return "";
    return kTruncated;
  }
  return kNotAPicture;
}

}  // namespace Tesselon::Scripts::Net
