#pragma once
// The desktop gallery: each album is a folder under "Pictures" in the data folder. An image of the
// same name replaces the earlier one. A name or album that is not one plain file name fails.

#include "engine/platform/gallery.h"

namespace engine {

class DesktopGallery : public GalleryFacility {
 public:
  void SaveImageToGallery(const CpuImage& image, std::string_view album, std::string_view fileName,
                          Callback callback) override;
};

}  // namespace engine
