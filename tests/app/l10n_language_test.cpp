// The interface language in the whole app, from launch, by mouse: the desktop's locale picks the
// first language, the settings screen's arrows change it at once on every caption shown (and the
// content requests' "lang" header), and the choice outlives a restart.

#include <gtest/gtest.h>

#include <string>

#include "app/collections_test_support.h"
#include "engine/ui/text.h"
#include "services/localization_language_utility.h"
#include "services/localization_manager.h"
#include "services/localization_settings_service.h"
#include "services/localization_text.h"

namespace TesselonApp::testing {
namespace {

namespace Localization = Veltrane::TesselonEngine::Localization;
using Localization::LanguageType;
using Localization::LocalizationManager;
using Veltrane::TesselonEngine::Services::LocalizationSettingsService;

class LanguageAppTest : public CollectionsAppTest {
 protected:
  void TearDown() override {
    CollectionsAppTest::TearDown();
    Localization::LanguageUtility::SetSystemLocaleProvider(nullptr);
  }
  static void SetDesktopLocale(std::string locale) {
    Localization::LanguageUtility::SetSystemLocaleProvider([locale] { return locale; });
  }
  void OpenSettings() {
    OpenTab(3);
    ASSERT_TRUE(Click(FindObject("SettingsButton")));
    ASSERT_TRUE(StepUntil([&] {
      auto* panel = Find<SettingsPanel>();
      return panel != nullptr && panel->IsOpened();
    }));
    Step(kFramesPerSecond / 2);
  }
  // The string a named object's Text shows.
  static std::string Shown(std::string_view name) {
    engine::GameObject* object = FindObject(name);
    engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
  }
  // Hidden screens included: their captions follow the language too.
  static engine::GameObject* Caption(std::string_view parent) {
    engine::GameObject* object = FindObject(parent, true);
    return object != nullptr ? FindIn(object, "Label", true) : nullptr;
  }
  static std::string CaptionOf(std::string_view parent) {
    engine::GameObject* label = Caption(parent);
    engine::Text* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
  }
};

TEST_F(LanguageAppTest, TheDesktopLocalePicksTheFirstLanguage) {
  SetDesktopLocale("ru_RU.UTF-8");
  Launch();
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), LanguageType::Russian);
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "ru");
  // The tab bar speaks Russian in Russian fonts.
  engine::GameObject* tab = Caption("Tab1");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->GetComponent<engine::Text>()->GetText(), "Каждый день");
  EXPECT_EQ(tab->GetComponent<engine::Text>()->Language(), "ru");
}

// Every caption of every screen, hidden ones included, has its English text under its key: a
// sign or a name routed through the table by mistake would be looked up and logged as missing.
TEST_F(LanguageAppTest, EveryCaptionOfEveryScreenHasItsKey) {
  SetDesktopLocale("en_US.UTF-8");
  Launch();
  const LocalizationManager* manager = LocalizationManager::Instance();
  int captions = 0;
  for (auto* caption : FindAll<Localization::LocalizedText>(true)) {
    const engine::Text* text = caption->GetComponent<engine::Text>();
    const std::string key =
        !caption->LocalizationKey().empty() ? caption->LocalizationKey() : text->GetText();
    EXPECT_TRUE(manager->ContainsKey(key)) << caption->GetGameObject()->Name() << ": " << key;
    ++captions;
  }
  EXPECT_GT(captions, 40);
}

TEST_F(LanguageAppTest, TheSettingsArrowsChangeEveryCaptionAtOnceAndTheChoiceIsKept) {
  SetDesktopLocale("en_GB.UTF-8");
  Launch();
  OpenSettings();
  EXPECT_EQ(CaptionOf("MusicRow"), "Music & sounds");
  EXPECT_EQ(Shown("CurrentLanguage"), "English");

  // The next language after English is Simplified Chinese.
  ASSERT_TRUE(Click(FindObject("NextLanguage")));
  Step(2);
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), LanguageType::ChineseSimplified);
  EXPECT_EQ(Shown("CurrentLanguage"), "简体中文");
  EXPECT_EQ(CaptionOf("MusicRow"), "音乐和音效");
  EXPECT_EQ(CaptionOf("PrivacyButton"), "隐私政策");
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "zh");

  // Back past the first language to the last one, Portuguese (Portugal).
  ASSERT_TRUE(Click(FindObject("PreviousLanguage")));
  ASSERT_TRUE(Click(FindObject("PreviousLanguage")));
  Step(2);
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), LanguageType::Portuguese_p);
  EXPECT_EQ(CaptionOf("MusicRow"), "Música e sons");
  EXPECT_EQ(Shown("CurrentLanguage"), "Português (Portugal)");
  // The tab bar hidden behind the settings speaks it as soon as it shows again.
  ASSERT_TRUE(Click(FindIn(Find<SettingsPanel>()->GetGameObject(), "BackButton")));
  Step(kFramesPerSecond);
  EXPECT_EQ(CaptionOf("Tab0"), "Início");

  StopApp();
  Launch();
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), LanguageType::Portuguese_p);
  EXPECT_EQ(CaptionOf("Tab0"), "Início");
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "pt_PT");
}

}  // namespace
}  // namespace TesselonApp::testing
