#pragma once
// LanguageSelector: a language chooser over the manager's supported languages, through an
// optional dropdown, previous/next buttons (wrapping at both ends) and a label showing the
// current language (its native name when showNativeNames, else the member's name). It follows
// language changes made elsewhere and stops listening when disposed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "services/language_type.h"

namespace Veltrane::TesselonEngine::Localization {

class LanguageSelector : public engine::Component {
 public:
  LanguageSelector() = default;

  // Editor values, read at start.
  engine::Handle<engine::Dropdown> languageDropdown;
  engine::Handle<engine::Button> previousButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Text> currentLanguageText;
  bool showNativeNames = true;

  void SelectPreviousLanguage();
  void SelectNextLanguage();
  // Re-reads the supported languages and rebuilds the options and the label.
  void RefreshLanguageList();

  const std::vector<LanguageType>& AvailableLanguages() const { return availableLanguages_; }
  int CurrentIndex() const { return currentIndex_; }

 protected:
  void OnStarted() override;

 private:
  std::string DisplayName(LanguageType language) const;
  int IndexOf(LanguageType language) const;
  void RebuildOptions();
  void UpdateLabel();
  void Select(int index);
  void OnDropdownChanged(int index);
  void OnLanguageChanged(LanguageType newLanguage);

  std::vector<LanguageType> availableLanguages_;
  int currentIndex_ = 0;
};

}  // namespace Veltrane::TesselonEngine::Localization
