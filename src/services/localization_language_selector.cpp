/*
 * Keeps a list of languages and an index into it in step with LocalizationManager. A button or
 * dropdown choice goes through Select to the manager, whose change event comes back to
 * OnLanguageChanged; that is where the dropdown and label are updated, so a change made elsewhere
 * takes the same path. OnStarted makes these connections.
 */
#include "services/localization_language_selector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/localization_language_utility.h"
#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Localization {

void LanguageSelector::OnStarted() {
  LocalizationManager* manager = LocalizationManager::Instance();
  availableLanguages_ = manager->SupportedLanguages();
  if (availableLanguages_.empty()) {
    engine::Log::Warning("No supported languages found!");
    return;
  }
  currentIndex_ = IndexOf(manager->CurrentLanguage());
  if (engine::Dropdown* dropdown = languageDropdown.Get()) {
    // The options are filled before the listener is connected, so filling them cannot be taken for
    // a choice of the player.
    RebuildOptions();
    Subscriptions() +=
        dropdown->onValueChanged.Connect([this](int index) { OnDropdownChanged(index); });
  }
  if (engine::Button* button = previousButton.Get())
    Subscriptions() += button->onClick.Connect([this] { SelectPreviousLanguage(); });
  if (engine::Button* button = nextButton.Get())
    Subscriptions() += button->onClick.Connect([this] { SelectNextLanguage(); });
  UpdateLabel();
  // The event belongs to no manager instance and the lambda holds this, so the connection must not
  // outlive the component.
  Subscriptions() += LocalizationManager::OnLanguageChanged().Connect(
      [this](LanguageType, LanguageType newLanguage) { OnLanguageChanged(newLanguage); });
}

std::string LanguageSelector::DisplayName(LanguageType language) const {
  if (!showNativeNames) return LanguageTypeName(language);
  // The two regional variants would otherwise show their member names to the player.
  if (language == LanguageType::Spanish_s) return "Español (España)";
  if (language == LanguageType::Portuguese_p) return "Português (Portugal)";
  return LanguageUtility::GetLanguageNativeName(language);
}

// A language missing from the list shows as the first entry, which keeps the index usable for a
// list that is not empty.
int LanguageSelector::IndexOf(LanguageType language) const {
  auto it = std::find(availableLanguages_.begin(), availableLanguages_.end(), language);
  return it == availableLanguages_.end() ? 0 : static_cast<int>(it - availableLanguages_.begin());
}

void LanguageSelector::RebuildOptions() {
  engine::Dropdown* dropdown = languageDropdown.Get();
  if (dropdown == nullptr) return;
  std::vector<engine::Dropdown::OptionData> options;
  for (LanguageType language : availableLanguages_)
    options.push_back({DisplayName(language), {}});
  dropdown->SetOptions(std::move(options));
  // Without notification, since a notifying set would come back through OnDropdownChanged as a new
  // choice and store it.
  dropdown->SetValueWithoutNotify(currentIndex_);
  dropdown->RefreshShownValue();
}

void LanguageSelector::UpdateLabel() {
  engine::Text* label = currentLanguageText.Get();
  if (label == nullptr || currentIndex_ < 0 ||
      currentIndex_ >= static_cast<int>(availableLanguages_.size()))
    return;
  const LanguageType language = availableLanguages_[static_cast<size_t>(currentIndex_)];
  label->SetText(DisplayName(language));
  // The text code differs from GetLanguageCode for the regional variants: Spanish_s needs "es"
  // here, not "en", to get its fonts.
  label->SetLanguage(LanguageUtility::GetTextLanguageCode(language));
}

// index must lie inside the list; the callers see to that. The label is not touched here: it
// follows when the manager reports the change.
void LanguageSelector::Select(int index) {
  currentIndex_ = index;
  LocalizationManager::Instance()->ChangeLanguage(
      availableLanguages_[static_cast<size_t>(currentIndex_)]);
}

void LanguageSelector::SelectPreviousLanguage() {
  // An empty list has nothing to step through.
  const int count = static_cast<int>(availableLanguages_.size());
  if (count == 0) return;
  // Wraps at the start: with 3 languages, index 0 goes to 2 and index 2 to 1.
  Select(currentIndex_ - 1 < 0 ? count - 1 : currentIndex_ - 1);
}

void LanguageSelector::SelectNextLanguage() {
  const int count = static_cast<int>(availableLanguages_.size());
  if (count == 0) return;
  Select(currentIndex_ + 1 >= count ? 0 : currentIndex_ + 1);
}

void LanguageSelector::OnDropdownChanged(int index) {
  if (index < 0 || index >= static_cast<int>(availableLanguages_.size())) return;
  Select(index);
}

void LanguageSelector::OnLanguageChanged(LanguageType newLanguage) {
  currentIndex_ = IndexOf(newLanguage);
  if (engine::Dropdown* dropdown = languageDropdown.Get())
    dropdown->SetValueWithoutNotify(currentIndex_);
  UpdateLabel();
}

void LanguageSelector::RefreshLanguageList() {
  availableLanguages_ = LocalizationManager::Instance()->SupportedLanguages();
  // The index is looked up again because a language may have moved in the new list. This comes
  // before RebuildOptions and UpdateLabel, which both read it.
  currentIndex_ = IndexOf(LocalizationManager::Instance()->CurrentLanguage());
  RebuildOptions();
  UpdateLabel();
}

}  // namespace Veltrane::TesselonEngine::Localization
