#pragma once
// LocalizedImage: shows the sprite of the current language on the Image of its object; without
// one it shows the default sprite (when useDefaultIfNotFound) or keeps what it shows. Initialises
// and listens to language changes as every LocalizedComponent does; an unset default sprite becomes
// the Image's sprite at initialisation.

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "services/language_type.h"
#include "services/localized_component.h"

namespace Veltrane::TesselonEngine::Localization {

struct LanguageImageData {
  LanguageType language = LanguageType::English;
  std::optional<engine::Sprite> sprite;
};

class LocalizedImage : public LocalizedComponent<engine::Image> {
 public:
  LocalizedImage() : LocalizedComponent("LocalizedImage", "Image") {}
  LocalizedImage(const LocalizedImage& other);

  // Editor values.
  std::vector<LanguageImageData> languageImages;
  std::optional<engine::Sprite> defaultSprite;
  bool useDefaultIfNotFound = true;

  void SetLanguageImages(std::vector<LanguageImageData> images);
  // Replaces the sprite of the first entry of the language, else appends an entry.
  void AddLanguageImage(LanguageType language, engine::Sprite sprite);
  void Refresh() override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnTargetFound(engine::Image& image) override;
};

}  // namespace Veltrane::TesselonEngine::Localization
