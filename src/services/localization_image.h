#pragma once
// LocalizedImage: shows the sprite of the current language on the Image of its object; without
// one it shows the default sprite (when useDefaultIfNotFound) or keeps what it shows. Initialises
// and listens to language changes as LocalizedText does; an unset default sprite becomes the
// Image's sprite at initialisation.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_event.h"
#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

struct LanguageImageData {
  LanguageType language = LanguageType::English;
  std::optional<engine::Sprite> sprite;
};

class LocalizedImage : public engine::Component {
 public:
  LocalizedImage() = default;
  LocalizedImage(const LocalizedImage& other);
  ~LocalizedImage() override;

  // Editor values.
  std::vector<LanguageImageData> languageImages;
  std::optional<engine::Sprite> defaultSprite;
  bool useDefaultIfNotFound = true;

  void SetLanguageImages(std::vector<LanguageImageData> images);
  // Replaces the sprite of the first entry of the language, else appends an entry.
  void AddLanguageImage(LanguageType language, engine::Sprite sprite);
  void Refresh();
  bool IsInitialized() const { return initialized_; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDisposed() override;

 private:
  bool Initialise();
  void Listen();
  void StopListening();

  engine::Handle<engine::Image> image_;
  bool initialized_ = false;
  engine::Connection listener_;
};

}  // namespace Veltrane::TesselonEngine::Localization
