#pragma once
// Whether downloaded bytes are a whole picture before anything keeps them: a JPEG from its start
// marker to its end marker, or a PNG from its signature to its closing chunk. A reply that is a
// web page, an error text or a picture cut short fails here, so the disk cache never keeps one
// (it would be served from disk for ever after).

#include <cstdint>
#include <span>
#include <string>

namespace Tesselon::Scripts::Net {

class PictureBytes {
 public:
  static constexpr const char* kNotAPicture = "Not a picture";
  static constexpr const char* kTruncated = "Truncated picture";

  // "" for a whole JPEG or PNG; otherwise kNotAPicture or kTruncated.
  static std::string Problem(std::span<const std::uint8_t> bytes);
};

}  // namespace Tesselon::Scripts::Net
