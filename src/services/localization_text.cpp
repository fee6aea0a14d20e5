/*
 * Puts the translation of a key on a Text. The setters store their value and end in Refresh, which
 * reads the current language and rewrites string, language code and, if wanted, font. Show does
 * the same for a Text built in code, adding the component on first use.
 */
#include "services/localization_text.h"

#include <algorithm>

#include "services/localization_language_utility.h"
#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Localization {

// The base copies only its two names, so a clone starts uninitialised and finds its own Text and
// listener. A new field has to be added to this list as well, or clones would lose it.
LocalizedText::LocalizedText(const LocalizedText& other)
    : LocalizedComponent(other),
      localizationKey(other.localizationKey),
      category(other.category),
      useFormattedText(other.useFormattedText),
      formatParameters(other.formatParameters),
      useLanguageSpecificFont(other.useLanguageSpecificFont),
      languageFonts(other.languageFonts) {}

// Runs before the first Refresh, while the Text still holds its original string; later that string
// would already be a translation.
void LocalizedText::OnTargetFound(engine::Text& text) {
  if (localizationKey.empty()) localizationKey = text.GetText();
}

void LocalizedText::Refresh() {
  engine::Text* text = GetTarget();
  // Setters may be called before initialisation: the values are stored and the first Refresh shows
  // them. An empty key leaves the Text untouched.
  if (!IsInitialized() || text == nullptr || localizationKey.empty()) return;
  LocalizationManager* manager = LocalizationManager::Instance();
  if (useFormattedText && !formatParameters.empty()) {
    text->SetText(manager->GetFormattedText(localizationKey, formatParameters));
  } else {
    text->SetText(manager->GetLocalizedText(localizationKey, category));
  }
  const LanguageType language = manager->CurrentLanguage();
  text->SetLanguage(LanguageUtility::GetTextLanguageCode(language));
  if (!useLanguageSpecificFont) return;
  // The first entry for the language decides, even when its family is empty.
  for (const LanguageFontData& font : languageFonts) {
    if (font.language != language) continue;
    if (!font.uiFont.empty()) text->SetFontFamily(font.uiFont);
    break;
  }
}

void LocalizedText::Show(engine::Text* text, const std::string& key,
                         std::vector<std::string> values) {
  if (text == nullptr) return;
  auto* localized = text->GetComponent<LocalizedText>();
  if (localized == nullptr) {
    // Key first: a new component takes the Text's string as its key when it has none.
    text->SetText(key);
    localized = text->GetGameObject()->AddComponent<LocalizedText>();
    // A longer translation shrinks to the box the English text was given.
    if (!text->ResizeTextForBestFit()) {
      text->SetResizeTextForBestFit(true);
      // A size of 20 may shrink to 12; a size of 10 would give 6 and is held at 8.
      text->SetResizeTextMinSize(std::max(8, text->FontSize() * 3 / 5));
      text->SetResizeTextMaxSize(text->FontSize());
    }
  }
  // The fields are set directly because SetFormatParameters would refresh at once, pairing the new
  // values with the old key. An empty list also switches formatting off on a component that is
  // being reused.
  localized->formatParameters = std::move(values);
  localized->useFormattedText = !localized->formatParameters.empty();
  localized->SetLocalizationKey(key);
}

void LocalizedText::SetLocalizationKey(const std::string& key, const std::string& newCategory) {
  localizationKey = key;
  // An empty category means "keep the present one", which is how Show leaves an existing
  // component's category alone.
  if (!newCategory.empty()) category = newCategory;
  Refresh();
}

void LocalizedText::SetFormatParameters(std::vector<std::string> values) {
  formatParameters = std::move(values);
  useFormattedText = !formatParameters.empty();
  Refresh();
}

void LocalizedText::SetLocalizationKeyOnly(const std::string& key) {
  localizationKey = key;
  Refresh();
}

// Unlike SetLocalizationKey, this stores an empty category too.
void LocalizedText::SetCategory(const std::string& newCategory) {
  category = newCategory;
  Refresh();
}

}  // namespace Veltrane::TesselonEngine::Localization
