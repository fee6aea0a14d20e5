#include "services/localization_image.h"

#include "engine/core/log.h"
#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Localization {

LocalizedImage::LocalizedImage(const LocalizedImage& other)
    : engine::Component(other),
      languageImages(other.languageImages),
      defaultSprite(other.defaultSprite),
      useDefaultIfNotFound(other.useDefaultIfNotFound) {}

LocalizedImage::~LocalizedImage() {
  StopListening();
}

void LocalizedImage::OnCreated() {
  Initialise();
}

void LocalizedImage::OnStarted() {
  if (!initialized_ && Initialise() && IsActiveAndEnabled()) Listen();
}

void LocalizedImage::OnActivated() {
  if (!initialized_) return;
  Listen();
  Refresh();
}

void LocalizedImage::OnDeactivated() {
  StopListening();
}

void LocalizedImage::OnDisposed() {
  StopListening();
}

bool LocalizedImage::Initialise() {
  auto* image = GetComponent<engine::Image>();
  if (image == nullptr) {
    engine::Log::Warning("LocalizedImage on " + Name() + ": No Image component found!");
    return false;
  }
  image_ = image->HandleOf<engine::Image>();
  initialized_ = true;
  if (!defaultSprite) defaultSprite = image->GetSprite();
  Refresh();
  return true;
}

void LocalizedImage::Listen() {
  if (listener_.Connected()) return;
  listener_ = LocalizationManager::OnLanguageChanged().Connect(
      [this](LanguageType, LanguageType) { Refresh(); });
}

void LocalizedImage::StopListening() {
  listener_.Disconnect();
}

void LocalizedImage::Refresh() {
  engine::Image* image = image_.Get();
  if (!initialized_ || image == nullptr) return;
  const LanguageType language = LocalizationManager::Instance()->CurrentLanguage();
  std::optional<engine::Sprite> sprite;
  for (const LanguageImageData& entry : languageImages) {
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
