// The desktop consent stand-in in a window: the drawn dialog on the SDK overlay canvas answers the
// consent flow by a click, the answer is kept, and the next start does not ask again.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/scene/ad_placeholder_canvas.h"
#include "app/scene/ad_placeholder_consent_dialog.h"
#include "app_test_support.h"
#include "engine/input/input_injector.h"
#include "engine/sdk/consent_desktop.h"
#include "engine/ui/canvas.h"

namespace TesselonApp::testing {
namespace {

using engine::ConsentStatus;

// Plays the consent flow once per button, each time from an empty preference store, by pressing
// the drawn button through injected input while frames are stepped by hand. AskForForm starts the
// flow, ClickObject answers it, and the test compares the callback count, the dialog and the SDK's
// state around the click. A second SDK on the same store then shows whether the answer was kept.
class SdkConsentDialogTest : public CleanEngineTest {
 protected:
  void SetUp() override {
    CleanEngineTest::SetUp();
    engine::DataFolder::Set(data.Path());
    engine::Screen::SetSize(540, 960);
    services = engine::InstallEngineServices();
    engine::UiModule::Install();
    engine::Input::System().SetScreenSize(540, 960);
    inject = std::make_unique<engine::InputInjector>(engine::Input::System());
    runner = std::make_unique<engine::FixedStepRunner>();
  }
  // Takes the runner and the scenes down first and the services after them, the reverse of SetUp,
  // so scene objects go while the services are still installed.
  void TearDown() override {
    runner.reset();
    engine::SceneManager::Reset();
    inject.reset();
    services.Uninstall();
    CleanEngineTest::TearDown();
  }
  // The consent SDK as a windowed first start opens it, asked for its form.
  std::unique_ptr<engine::DesktopConsentSdk> AskForForm(int* answers) {
    auto sdk =
        engine::DesktopConsentSdk::Open("", std::make_shared<AdPlaceholder::ConsentDialog>());
    sdk->RequestConsentInfoUpdate({}, [](const auto&) {});
    // The callback writes through the caller's pointer, so the counter has to live until the form
    // is answered, which can be many frames after this method returns.
    sdk->LoadAndShowConsentFormIfRequired([answers](const auto&) { ++*answers; });
    runner->RunFrames(3);
    return sdk;
  }
  void ClickObject(const char* name) {
    engine::GameObject* object = nullptr;
    if (engine::GameObject* dialog = AdPlaceholder::ConsentDialog::Dialog()) {
      std::vector<engine::GameObject*> stack{dialog};
      // Searches depth-first under the dialog only. With no dialog the search is skipped and the
      // assertion below fails with the name.
      while (!stack.empty() && object == nullptr) {
        engine::GameObject* next = stack.back();
        stack.pop_back();
        if (next->Name() == name) object = next;
        for (int i = 0; i < next->ChildCount(); ++i)
          stack.push_back(next->GetChild(i));
      }
    }
    ASSERT_NE(object, nullptr) << name;
    const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 200) and
    // (300, 260) give a press at (200, 230).
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    inject->Press(0, at);
    runner->RunFrames(1);
    inject->Release(0);
    runner->RunFrames(2);
  }

  engine::ScopedMemoryPreferences preferences;
  engine::EngineServices services;
  std::unique_ptr<engine::InputInjector> inject;
  std::unique_ptr<engine::FixedStepRunner> runner;
};

TEST_F(SdkConsentDialogTest, DialogAnswersByClickAndTheAnswerIsNotAskedAgain) {
  struct Case {
    const char* button;
    ConsentStatus status;
    bool ads;
  };
  for (const Case& c : {Case{AdPlaceholder::kConsentAcceptName, ConsentStatus::Obtained, true},
                        Case{AdPlaceholder::kConsentDeclineName, ConsentStatus::Required, false}}) {
    SCOPED_TRACE(c.button);
    // Without this the answer kept by the Accept case would answer the Decline case, and no dialog
    // would appear.
    preferences.Store().DeleteAll();
    int answers = 0;
    std::unique_ptr<engine::DesktopConsentSdk> sdk = AskForForm(&answers);
    engine::GameObject* dialog = AdPlaceholder::ConsentDialog::Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Parent()->GetComponent<engine::Canvas>()->SortOrder(),
              AdPlaceholder::kSortOrder);  // above every canvas of the scenes
    runner->RunFrames(64);
    EXPECT_EQ(answers, 0);  // it waits for the player
    EXPECT_FALSE(sdk->CanRequestAds());

    ClickObject(c.button);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(AdPlaceholder::ConsentDialog::Dialog(), nullptr);
    EXPECT_EQ(sdk->GetConsentStatus(), c.status);
    EXPECT_EQ(sdk->CanRequestAds(), c.ads);

    // The next start answers from the kept entry: no dialog.
    int again = 0;
    sdk = AskForForm(&again);
    // One callback without a click: the flow still reports completion when it skips the form.
    EXPECT_EQ(again, 1);
    EXPECT_EQ(AdPlaceholder::ConsentDialog::Dialog(), nullptr);
    // After Decline this is still Required, so that status alone does not bring the dialog back.
    EXPECT_EQ(sdk->GetConsentStatus(), c.status);
  }
}

}  // namespace
}  // namespace TesselonApp::testing
