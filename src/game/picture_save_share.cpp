/*
 * Turns a picture into a readable square copy, then routes it to the gallery or to the share
 * sheet. Both click handlers depend on ConvertToReadableTexture2D, which gives them a texture they
 * own and must destroy: saving does so in the gallery's callback, sharing as soon as the JPEG
 * bytes exist. File names come from SafePictureId. Save results reach the player through
 * ShowToast, while conversion and write failures are only logged.
 */
#include "game/picture_save_share.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/platform/gallery.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_texture.h"
#include "services/localization_manager.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"
#include "ui/toast_popup.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

using Localization::LocalizationManager;
using Menu::MenuController;
using Menu::PopupType;
using Tools::Settings::InternalAppSettings;

// A function-local static is built on first use, so the hook can be set before this file's other
// statics would be ready.
std::function<void(const std::string&)>& ToastHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void OpenToastPopup(const std::string& text) {
  auto* popups = MenuController::GetMenuController(InternalAppSettings::PopupMenuControllerName);
  if (popups == nullptr) return;
  popups->OpenOverlay(
      static_cast<int>(PopupType::ToastPopup),
      std::make_shared<Tesselon::Scripts::Menu::Panel::Popup::ToastPopupOpenData>(text));
}

// Puts the active render texture back and the temporary back into the pool on every path.
class TemporaryTarget {
 public:
  // The members initialize in declaration order, so the active target is recorded before the
  // temporary is requested.
  explicit TemporaryTarget(const engine::RenderTextureDesc& desc)
      : previous_(engine::RenderTexture::Active()),
        rt_(engine::RenderTexture::GetTemporary(desc)) {}
  // Restores the earlier target first, so the temporary is no longer active when it returns to the
  // pool.
  ~TemporaryTarget() {
    engine::RenderTexture::SetActive(previous_);
    engine::RenderTexture::ReleaseTemporary(rt_);
  }
  // A copy would release the same temporary a second time.
  TemporaryTarget(const TemporaryTarget&) = delete;
  TemporaryTarget& operator=(const TemporaryTarget&) = delete;
  engine::RenderTexture* Get() const { return rt_.Get(); }

 private:
  engine::RenderTexture* previous_;
  engine::Handle<engine::RenderTexture> rt_;
};

}  // namespace

void PictureSaveShare::SetToastHook(std::function<void(const std::string& text)> hook) {
  ToastHook() = std::move(hook);
}

void PictureSaveShare::ShowToast(const std::string& key) {
  std::string text = LocalizationManager::Instance()->GetLocalizedText(key, "Common");
  if (ToastHook()) {
    ToastHook()(text);
  } else {
    OpenToastPopup(text);
  }
}

std::string PictureSaveShare::SafePictureId(std::string_view pictureId) {
  std::string safe(pictureId);
  for (char& c : safe) {
    if (c == '/' || c == '\\') c = '_';
  }
  return safe;
}

// The id "a/7" gives "puzzle_a_7.png".
std::string PictureSaveShare::GalleryFileName(std::string_view pictureId) {
  return engine::Format("puzzle_{0}.png", SafePictureId(pictureId));
}

std::string PictureSaveShare::SharePath(std::string_view pictureId) {
  std::filesystem::path folder = engine::DataFolder::Root() / ShareFolderName;
  return (folder / ("puzzle_" + SafePictureId(pictureId) + ".jpg")).string();
}

// Failures throw so that they meet in one handler; unwinding runs TemporaryTarget's destructor
// before the error is logged. The target is always square, so a 2048 x 1024 source is squeezed to
// half its width and keeps its height.
engine::Handle<engine::Texture> PictureSaveShare::ConvertToReadableTexture2D(
    engine::Handle<engine::Texture> src) {
  engine::Handle<engine::Texture> copy;
  try {
    const engine::Texture* source = src.Get();
    if (source == nullptr) throw std::runtime_error("no source texture");
    engine::RenderTextureDesc desc{ReadableSize, ReadableSize, engine::TextureFormat::RGBA8, false,
                                   true};
    TemporaryTarget target(desc);
    if (target.Get() == nullptr) throw std::runtime_error("no temporary render texture");
    engine::Blit(*source, target.Get());
    engine::RenderTexture::SetActive(target.Get());
    engine::CpuImage pixels = engine::ReadPixels(*target.Get());
    copy = engine::Texture::Create(ReadableSize, ReadableSize, engine::TextureFormat::RGBA8,
                                   source->Name() + " (readable)", false);
    if (copy.Get() == nullptr || !copy.Get()->SetPixels(pixels)) {
      throw std::runtime_error("readback failed");
    }
    return copy;
  } catch (const std::exception& error) {
    engine::Log::Error("{0}", error.what());
  }
  // Reached only after an exception. The handle lives outside the try block so that a texture
  // created before a failed SetPixels can still be destroyed here; it is unset if the failure came
  // earlier.
  engine::Texture::Destroy(copy);
  return {};
}

void PictureSaveShare::OnPicSaveClick(engine::Handle<engine::Texture> picture,
                                      std::string_view pictureId) {
  if (picture.Get() == nullptr) {
    engine::Log::Warning("Have No Texture2D");
    return;
  }
  engine::Handle<engine::Texture> copy = ConvertToReadableTexture2D(picture);
  if (copy.Get() == nullptr) {
    engine::Log::Error("Convert Texture to readable Texture2D failed.");
    return;
  }
  engine::Gallery().SaveImageToGallery(
      copy.Get()->GetPixels(), AlbumName, GalleryFileName(pictureId),
      [copy](bool success, const std::string&) {
        ShowToast(success ? "Picture saved in album" : "Failed to save, please try again");
        engine::Texture::Destroy(copy);
      });
}

void PictureSaveShare::OnPicShareClick(engine::Handle<engine::Texture> picture,
                                       std::string_view pictureId) {
  std::filesystem::path path = SharePath(pictureId);
  engine::CreateFolders(path.parent_path());
  // Existence alone decides reuse: a file already there is shared without touching the picture, so
  // even an empty handle works then. It also means a half-written file would be offered again on
  // every later share, hence the atomic write below.
  if (!engine::FileExists(path)) {
    engine::Handle<engine::Texture> copy = ConvertToReadableTexture2D(picture);
    if (copy.Get() == nullptr) {
      engine::Log::Error("Convert Texture to readable Texture2D failed.");
      return;
    }
    std::vector<uint8_t> jpeg = engine::EncodeJpeg(copy.Get()->GetPixels(), ShareJpegQuality);
    // The encoded bytes are all that is needed from here on, so the copy goes before the early
    // return below can leak it.
    engine::Texture::Destroy(copy);
    // A file that could not be written is not offered: the share sheet would send nothing.
    if (jpeg.empty() || !engine::WriteFileAtomic(path, jpeg)) {
      engine::Log::Error("Share file could not be written: {0}", path.string());
      return;
    }
  }
  engine::ShareSheet().ShareFile(path, ShareMimeType, "", "");
}

}  // namespace Veltrane::TesselonEngine::Gameplay
