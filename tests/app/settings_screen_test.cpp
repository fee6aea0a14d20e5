// The settings screen and the rating popup in the whole app, driven by the mouse from launch.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/collections_test_support.h"
#include "engine/platform/open_url_desktop.h"
#include "engine/ui/toggle.h"
#include "library/favorable_popup.h"
#include "services/audio_service.h"
#include "ui/popup_type.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Panel::Popup::FavorablePopup;
using Veltrane::TesselonEngine::Services::AudioService;

// Clicks named objects in the settings panel and the rating popup and checks what comes out:
// toggle states, the audio service's mute flags, log lines, and the links the desktop opener
// writes to a file in the data folder. OpenSettings brings the panel up from a launched app, while
// OpenedUrls and UrlOf read that file back, one JSON object per line.
class SettingsAppTest : public CollectionsAppTest {
 protected:
  // Returns null when the button cannot be clicked or no panel turned up, so callers assert on the
  // result before using it.
  SettingsPanel* OpenSettings() {
    OpenTab(3);
    if (!Click(FindObject("SettingsButton"))) return nullptr;
    SettingsPanel* panel = nullptr;
    StepUntil([&] {
      panel = Find<SettingsPanel>();
      return panel != nullptr && panel->IsOpened();
    });
    Step(kFramesPerSecond / 2);
    return panel;
  }
  std::string OpenedUrls() const {
    return engine::ReadTextFile(data.Path() / engine::DesktopUrlOpener::kFileName).text;
  }
  static std::string UrlOf(const std::string& lines, int line) {
    size_t at = 0;
    for (int i = 0; i < line; ++i)
      at = lines.find('\n', at) + 1;
    return nlohmann::json::parse(lines.substr(at, lines.find('\n', at) - at)).value("url", "");
  }
};

TEST_F(SettingsAppTest, TheSwitchesPersistAcrossARestartAndActOnTheAudioService) {
  Launch();
  SettingsPanel* panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  engine::Toggle* music = panel->toggleMusic.Get();
  engine::Toggle* vibration = panel->toggleVibration.Get();
  EXPECT_TRUE(music->IsOn());
  EXPECT_TRUE(vibration->IsOn());

  ASSERT_TRUE(Click(music->GetGameObject()));
  ASSERT_TRUE(Click(vibration->GetGameObject()));
  EXPECT_FALSE(music->IsOn());
  EXPECT_TRUE(AudioService::IsMusicMute());
  EXPECT_TRUE(AudioService::IsVibrationMute());
  // Matched letter for letter against the app's log, including the spelling toggleVibvate.
  EXPECT_TRUE(logs.Contains("toggleMusic: False"));
  EXPECT_TRUE(logs.Contains("toggleVibvate: False"));

  // Back to the library, then a second start of the same install.
  ASSERT_TRUE(Click(FindIn(panel->GetGameObject(), "BackButton")));
  Step(kFramesPerSecond);
  EXPECT_TRUE(
      MenuController::ActiveMenuController()->GetGameObject()->Name() ==
      Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::MainMenuControllerName);
  StopApp();
  Launch();
  // Looked up afresh, because the earlier pointer belongs to the run that was stopped.
  panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->toggleMusic.Get()->IsOn());
  EXPECT_FALSE(panel->toggleVibration.Get()->IsOn());
  EXPECT_TRUE(AudioService::IsMusicMute());

  // The restored switch starts from off, so a single click has to lift the mute.
  ASSERT_TRUE(Click(panel->toggleMusic.Get()->GetGameObject()));
  EXPECT_FALSE(AudioService::IsMusicMute());
}

TEST_F(SettingsAppTest, PrivacyAndTermsGoToTheWebHostHalfASecondLater) {
  Launch();
  SettingsPanel* panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Click(FindIn(panel->GetGameObject(), "PrivacyButton")));
  // Still empty right after the click, so the link opens with a delay. The one-second step below
  // outlasts it and fixes the order of the two records.
  EXPECT_EQ(OpenedUrls(), "");
  Step(kFramesPerSecond);
  ASSERT_TRUE(Click(FindIn(panel->GetGameObject(), "TermsButton")));
  Step(kFramesPerSecond);
  const std::string urls = OpenedUrls();
  EXPECT_EQ(UrlOf(urls, 0), std::string(SettingsPanel::kDefaultWebHost) + "/privacy.html");
  EXPECT_EQ(UrlOf(urls, 1), std::string(SettingsPanel::kDefaultWebHost) + "/terms");
}

TEST_F(SettingsAppTest, FiveStarsRecordTheStoreLinkAndNoStarKeepsThePopupUnderTheToast) {
  Launch();
  Popups()->OpenOverlay(static_cast<int>(Veltrane::TesselonEngine::Menu::PopupType::FavorablePopup),
                        nullptr);
  Step(kFramesPerSecond / 2);
  auto* popup = Find<FavorablePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->tital.Get()->GetText(), "Do you like Tesselon?");

  // No star is chosen yet, so OK must leave the popup both opened and active.
  ASSERT_TRUE(Click(FindIn(popup->GetGameObject(), "OkButton")));
  EXPECT_EQ(OpenToast(), "An error occurred, Please try again");
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  Step(4 * kFramesPerSecond);  // the toast fades away

  ASSERT_TRUE(Click(FindIn(popup->GetGameObject(), "Star4")));
  // The star objects count from 0, so Star4 is the fifth star.
  EXPECT_EQ(popup->GetCurStars(), 5);
  ASSERT_TRUE(Click(FindIn(popup->GetGameObject(), "OkButton")));
  Step(kFramesPerSecond / 2);
  // The store link is record 0, which also shows that the refused OK above wrote no link.
  EXPECT_EQ(UrlOf(OpenedUrls(), 0), "market://details?id=tesselon");
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace TesselonApp::testing
