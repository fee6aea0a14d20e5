#pragma once
// The desktop gallery: each album is a folder in the user's pictures folder (XDG_PICTURES_DIR,
// else the one named in user-dirs.dirs, else ~/Pictures; the data folder's "Pictures" when there
// is no home). An image of the same name replaces the earlier one. A name or album that is not one
// plain file name fails.

#include <filesystem>
#include <optional>

#include "engine/platform/gallery.h"

namespace engine {

class DesktopGallery : public GalleryFacility {
 public:
  DesktopGallery() = default;
  // Albums under `root` instead of the user's pictures folder.
  explicit DesktopGallery(std::filesystem::path root) : root_(std::move(root)) {}

  void SaveImageToGallery(const CpuImage& image, std::string_view album, std::string_view fileName,
                          Callback callback) override;

  // Where albums go now.
  std::filesystem::path PicturesFolder() const;
  static std::filesystem::path UserPicturesFolder();

 private:
  std::optional<std::filesystem::path> root_;
};

}  // namespace engine
