#pragma once
// LocalizedText: keeps the Text on its object in the current language. It looks its key up in its
// category (or, in formatted mode with values, formats the "Common" text with them), sets the
// Text's language code so the right fonts shape it, and optionally a per-language font family.
//
// It initialises at OnCreated (again at OnStarted when the Text was missing); an empty key takes
// the Text's current string as the key. It listens to language changes while initialised and
// active, and refreshes on every change and every activation.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "services/language_type.h"
#include "services/localized_component.h"

namespace Veltrane::TesselonEngine::Localization {

struct LanguageFontData {
  LanguageType language = LanguageType::English;
  std::string uiFont;  // a font family; empty keeps the Text's own
};

class LocalizedText : public LocalizedComponent<engine::Text> {
 public:
  LocalizedText() : LocalizedComponent("LocalizedText", "Text") {}
  LocalizedText(const LocalizedText& other);

  // Editor values.
  std::string localizationKey;
  std::string category = "Common";
  bool useFormattedText = false;
  std::vector<std::string> formatParameters;
  bool useLanguageSpecificFont = false;
  std::vector<LanguageFontData> languageFonts;

  // The category changes only when the given one is not empty.
  void SetLocalizationKey(const std::string& key, const std::string& newCategory = "");
  // Formatted mode is on exactly when the list is not empty.
  void SetFormatParameters(std::vector<std::string> values);
  const std::string& LocalizationKey() const { return localizationKey; }
  void SetLocalizationKeyOnly(const std::string& key);
  const std::string& Category() const { return category; }
  void SetCategory(const std::string& newCategory);

  void Refresh() override;

  // Shows the key's text (formatted with the values when there are any) on a Text set from code,
  // through the LocalizedText on its object (added when missing), so that it follows later
  // language changes; the Text shrinks (to 3/5 of its size at most) where a translation is wider
  // than its box. A null text does nothing.
  static void Show(engine::Text* text, const std::string& key,
                   std::vector<std::string> values = {});

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnTargetFound(engine::Text& text) override;
};

}  // namespace Veltrane::TesselonEngine::Localization
