#pragma once
// PictureSaveShare: saving a finished picture to the device gallery and sharing it, the same for
// the board after completion and for the piece-count chooser; each place hands in its picture and
// the picture id.
//
// - Save: a 1024 x 1024 readable copy goes to the gallery album "Tesselon" as "puzzle_<id>.png";
//   the gallery's later report shows a toast and destroys the copy.
// - Share: "Share/puzzle_<id>.jpg" under the data folder is written once from such a copy and
//   handed to the share sheet on every share, from either place; nothing deletes it.
// In both names every "/" and "\" of the id becomes "_", so an id from the content service can
// never point outside the album or the share folder. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PictureSaveShare {
 public:
  static constexpr int ReadableSize = 1024;
  static constexpr const char* AlbumName = "Tesselon";
  static constexpr const char* ShareFolderName = "Share";
  static constexpr const char* ShareMimeType = "image/*";
  static constexpr int ShareJpegQuality = 75;

  // Shows one localized line to the player; by default the toast popup (index 7) of the popup
  // canvas. Tests replace it; an empty function restores the default.
  static void SetToastHook(std::function<void(const std::string& text)> hook);

  static void OnPicSaveClick(engine::Handle<engine::Texture> picture, std::string_view pictureId);
  static void OnPicShareClick(engine::Handle<engine::Texture> picture, std::string_view pictureId);
  // A new 1024 x 1024 RGBA texture without mipmaps holding `src` stretched over it; the caller
  // destroys it. Null, with an error line, when there is nothing to copy or the copy fails.
  static engine::Handle<engine::Texture> ConvertToReadableTexture2D(
      engine::Handle<engine::Texture> src);

  // The id with every "/" and "\" replaced by "_".
  static std::string SafePictureId(std::string_view pictureId);
  static std::string GalleryFileName(std::string_view pictureId);
  // <data folder>/Share/puzzle_<safe id>.jpg
  static std::string SharePath(std::string_view pictureId);

 private:
  static void ShowToast(const std::string& key);
};

}  // namespace Veltrane::TesselonEngine::Gameplay
