#pragma once
// The device gallery: saves an image into a named album under a file name. The report (success and
// the stored path) always comes later, on the main thread, never inside the call. Gallery() is the
// installed facility, the desktop stand-in unless something else was installed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/cpu_image.h"

namespace engine {

class GalleryFacility {
 public:
  using Callback = std::function<void(bool success, const std::string& path)>;

  virtual ~GalleryFacility() = default;
  // The extension of fileName picks the encoding (".png", else JPEG).
  virtual void SaveImageToGallery(const CpuImage& image, std::string_view album,
                                  std::string_view fileName, Callback callback) = 0;

  // A name that stays one plain file name in one folder: not empty, no separator, not "." or "..".
  static bool IsPlainFileName(std::string_view name);
};

GalleryFacility& Gallery();
// Installs a facility and hands back the previous one (null if none was open yet).
std::unique_ptr<GalleryFacility> SetGallery(std::unique_ptr<GalleryFacility> gallery);

}  // namespace engine
