/*
 * Chooses the sprite for the manager's current language and puts it on the target Image. Both
 * setters store their data and then call Refresh, which does nothing until the component is
 * initialised and has its Image, so images may be supplied early. The default sprite is the last
 * resort of that choice.
 */
#include "services/localization_image.h"

#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Localization {

// Names each field by hand: one added to the class must be added here too, or a copy starts with
// its initial value.
LocalizedImage::LocalizedImage(const LocalizedImage& other)
    : LocalizedComponent(other),
      languageImages(other.languageImages),
      defaultSprite(other.defaultSprite),
      useDefaultIfNotFound(other.useDefaultIfNotFound) {}

void LocalizedImage::OnTargetFound(engine::Image& image) {
  if (!defaultSprite) defaultSprite = image.GetSprite();
}

void LocalizedImage::Refresh() {
  engine::Image* image = GetTarget();
  if (!IsInitialized() || image == nullptr) return;
  const LanguageType language = LocalizationManager::Instance()->CurrentLanguage();
  std::optional<engine::Sprite> sprite;
  for (const LanguageImageData& entry : languageImages) {
    // An entry without a sprite is passed over, so a later entry of the same language can still
    // supply one.
    if (entry.language == language && entry.sprite) {
      sprite = entry.sprite;
      break;
    }
  }
  if (!sprite && useDefaultIfNotFound) sprite = defaultSprite;
  if (sprite) image->SetSprite(sprite);
}

void LocalizedImage::SetLanguageImages(std::vector<LanguageImageData> images) {
  languageImages = std::move(images);
  Refresh();
}

void LocalizedImage::AddLanguageImage(LanguageType language, engine::Sprite sprite) {
  bool replaced = false;
  for (LanguageImageData& entry : languageImages) {
    if (entry.language == language) {
      entry.sprite = sprite;
      replaced = true;
      break;
    }
  }
  if (!replaced) languageImages.push_back({language, sprite});
  Refresh();
}

}  // namespace Veltrane::TesselonEngine::Localization
