/*
 * Holds the one installed gallery in a lazily filled slot: Gallery() builds the desktop version
 * when it is empty, so installing null brings that default back on the next call.
 */
#include "engine/platform/gallery.h"

#include "engine/platform/gallery_desktop.h"

namespace engine {

namespace {

std::unique_ptr<GalleryFacility>& Slot() {
  static std::unique_ptr<GalleryFacility> gallery;
  return gallery;
}

}  // namespace

bool GalleryFacility::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A NUL is refused because C file calls would cut the name there.
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == name.npos;
}

GalleryFacility& Gallery() {
  auto& gallery = Slot();
  if (!gallery) gallery = std::make_unique<DesktopGallery>();
  return *gallery;
}

std::unique_ptr<GalleryFacility> SetGallery(std::unique_ptr<GalleryFacility> gallery) {
  std::unique_ptr<GalleryFacility> previous = std::move(Slot());
  Slot() = std::move(gallery);
  return previous;
}

}  // namespace engine
