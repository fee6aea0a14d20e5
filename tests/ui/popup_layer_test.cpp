// The popup layer: the shared close button, the toast's hold and fade, and the prompt's answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_menu.h"
#include "ui/popup_menu_controller.h"
#include "ui/popup_type.h"
#include "ui/prompt_popup.h"
#include "ui/toast_popup.h"
#include "ui/tween_alpha.h"
#include "ui/tween_position.h"
#include "ui/tween_scale.h"
#include "ui/ui_repository.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlay;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenData;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::Menu::PromptOverlay;
using Veltrane::TesselonEngine::Repositories::UIRepository;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
using Veltrane::TesselonEngine::Tween::PlaybackDirection;
using Names = std::vector<std::string>;

// Adds nothing, so the tests exercise PopupMenu's own behaviour.
class TestPopup : public PopupMenu {};

// Replaces the creation step without running the base one.
class OwnCreationPopup : public PopupMenu {
 protected:
  void OnCreated() override {}
};

// Non-null open data of a type the toast cannot use, to tell a failed cast from missing data.
struct OtherData : MenuOverlayOpenData {};

GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

// Popup types double as overlay indices: OpenOverlay takes the number, and Build creates the
// popups in the same order.
int Index(PopupType type) {
  return static_cast<int>(type);
}

// Fixture that builds a whole popup canvas in code: one close button shared by seven popups, and a
// toast on top. Build is called by each test and not by SetUp, so that the prompt tests can
// register their UI repository first.
class PopupLayerTest : public ::testing::Test {
 protected:
  // Clears the engine's global state and then installs two hooks, one for routines and one for
  // tweens. Both are needed to let holds and fades progress while the runner produces frames.
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    MenuController::uiRepositoryLookup = nullptr;
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::tween::Tweens::Main().Clear();
    engine::Time::Reset();
    InternalAppSettings::ResetControllerNames();
    // The lookup is a static that may hold a lambda capturing the prompt fixture. It must not
    // outlive that fixture, so it is dropped here as well as in SetUp.
    MenuController::uiRepositoryLookup = nullptr;
  }

  // The popup canvas: the shared close button first, then popups 0..6 and the toast, in PopupType
  // order. Popup 1 has no own tween; popup 2 replaces the creation step.
  void Build() {
    // The tree stays detached until it is fully wired, so the components enter the scene with
    // their siblings and settings in place.
    auto root = std::make_unique<GameObject>("Popups", std::make_unique<RectTransform>());
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    controller = root->AddComponent<MenuControllers::PopupMenuController>();
    GameObject* content = UiObject("Content", root.get());
    content->AddComponent<Veltrane::TesselonEngine::Tween::PositionTween>();

    GameObject* close = UiObject("CloseButton", content);
    closeButton = close->AddComponent<engine::Button>();
    closeTween = close->AddComponent<Veltrane::TesselonEngine::Tween::ScaleTween>();
    // Half of the popups' 0.25 s, or 8 frames against 16 at 1/64 s a frame. The close button test
    // depends on this tween ending while a popup is still fading out.
    closeTween->playbackTime = 0.125f;
    close->SetActive(false);

    // Child order has to match the PopupType values, since popups are opened by number. ToastPopup
    // comes right after this range, which is why the toast is created after the loop.
    for (int i = 0; i < Index(PopupType::ToastPopup); ++i) {
      GameObject* o = UiObject("Popup" + std::to_string(i), content);
      // The two branches yield unrelated pointer types, so one is cast to the common base to give
      // the conditional a type.
      PopupMenu* popup = i == 2 ? static_cast<PopupMenu*>(o->AddComponent<OwnCreationPopup>())
                                : o->AddComponent<TestPopup>();
      popup->mEnableCloseButton = true;
      o->AddComponent<engine::CanvasGroup>();
      if (i != 1)
        o->AddComponent<Veltrane::TesselonEngine::Tween::AlphaTween>()->playbackTime = 0.25f;
      o->SetActive(false);
      popups.push_back(popup);
    }
    GameObject* t = UiObject("Toast", content);
    toast = t->AddComponent<ToastPopup>();
    t->AddComponent<engine::CanvasGroup>();
    toast->txtContent = UiObject("Text", t)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    t->SetActive(false);

    // Ownership passes to the scene. The raw pointers kept in the fixture remain valid until the
    // scene is reset in TearDown.
    GameObject::Attach(std::move(root));
    // One frame lets the canvas finish its start-up before a test opens something.
    runner.RunFrames(1);
  }

  void ShowToast(const std::string& text) {
    controller->OpenOverlay(Index(PopupType::ToastPopup),
                            std::make_shared<ToastPopupOpenData>(text));
  }
  // Names run from the bottom of the stack to the top: a toast over popup 4 reads "Popup4",
  // "Toast".
  Names StackNames() const {
    Names names;
    for (MenuOverlay* o : controller->OverlaysStack())
      names.push_back(o->Name());
    return names;
  }
  GameObject* CloseObject() const { return closeButton->GetGameObject(); }

  engine::FixedStepRunner runner;
  engine::LogCapture logs;
  MenuController* controller = nullptr;
  engine::Button* closeButton = nullptr;
  Veltrane::TesselonEngine::Tween::ScaleTween* closeTween = nullptr;
  std::vector<PopupMenu*> popups;
  ToastPopup* toast = nullptr;
};

// The canvas publishes its object name, "Popups", and can be found again by it. Build never hands
// the close button or its tween to a popup, so the last two checks show that the popup located
// them itself.
TEST_F(PopupLayerTest, PopupCanvasPublishesItsNameAndOpensByPopupType) {
  Build();
  EXPECT_EQ(InternalAppSettings::PopupMenuControllerName, "Popups");
  EXPECT_EQ(MenuController::GetMenuController(InternalAppSettings::PopupMenuControllerName),
            controller);
  controller->OpenOverlay(Index(PopupType::GetRewardPopup));
  EXPECT_EQ(controller->CurrentOverlay(), popups[3]);
  EXPECT_EQ(popups[3]->closeButton.Get(), closeButton);
  EXPECT_EQ(popups[3]->closeTween.Get(), closeTween);
}

// Counts of one after two openings mean that popup 3 released its listeners when popup 4 took
// over. With both attached, a single press would reach two popups.
TEST_F(PopupLayerTest, OnlyThePopupOpenedLastOwnsTheCloseButton) {
  Build();
  controller->OpenOverlay(3);
  controller->OpenOverlay(4);
  EXPECT_EQ(closeTween->_onProgress.ListenerCount(), 1);
  EXPECT_EQ(closeButton->onClick.ListenerCount(), 1);
  EXPECT_TRUE(CloseObject()->ActiveSelf());

  closeButton->Press();  // closes 4 on the popup canvas: it goes back and 3 re-opens
  EXPECT_EQ(StackNames(), Names{"Popup3"});
  EXPECT_TRUE(popups[3]->IsOpened());
  EXPECT_FALSE(popups[4]->IsOpened());
  EXPECT_EQ(closeButton->onClick.ListenerCount(), 1);  // 3 took the button back

  // Popup 4 is no longer stacked: its own click does nothing.
  popups[4]->OnClickCloseButton();
  EXPECT_EQ(StackNames(), Names{"Popup3"});
}

// Hiding the button and playing its tween are independent: the object is inactive and has no click
// listener, while the tween still runs forward.
TEST_F(PopupLayerTest, DisabledCloseButtonIsHiddenButItsTweenStillPlaysForward) {
  Build();
  popups[5]->mEnableCloseButton = false;
  controller->OpenOverlay(5);
  EXPECT_FALSE(CloseObject()->ActiveSelf());
  EXPECT_EQ(closeButton->onClick.ListenerCount(), 0);
  EXPECT_TRUE(closeTween->isPlaying());
  EXPECT_EQ(closeTween->playbackDirection, PlaybackDirection::FORWARD);
}

// The button hides if its tween ends while the popup is itself closing backward. For popup 3 the
// button is done at 0.125 s and the fade runs until 0.25 s, so it hides. Popup 1 has no tween to
// run backward, so the button stays active.
TEST_F(PopupLayerTest, CloseButtonHidesWhenItsTweenEndsDuringTheOwnBackwardClose) {
  Build();
  struct Case {
    int popup;
    bool hidden;  // after the close has run out
  };
  // Popup 3 fades out over 0.25 s, longer than the button's 0.125 s; popup 1 has no tween.
  for (Case c : {Case{3, true}, Case{1, false}}) {
    SCOPED_TRACE(c.popup);
    controller->OpenOverlay(c.popup);
    // 32 frames are 0.5 s, longer than both tweens, so opening has fully finished before the close
    // begins.
    runner.RunFrames(32);
    ASSERT_TRUE(CloseObject()->ActiveSelf());
    controller->GoBack(true);
    runner.RunFrames(32);
    EXPECT_EQ(CloseObject()->ActiveSelf(), !c.hidden);
  }
}

// A subclass that skips the base creation step has no close button or tween listener until it is
// first opened. The second opening must not add the listener again, as a duplicate would run the
// progress handler twice.
TEST_F(PopupLayerTest, ReplacedCreationStepIsCompletedByTheFirstOpen) {
  Build();
  PopupMenu* own = popups[2];
  EXPECT_EQ(own->closeButton.Get(), nullptr);  // created without the base step
  controller->OpenOverlay(2);
  EXPECT_EQ(own->closeButton.Get(), closeButton);
  EXPECT_EQ(own->GetTween(), own->GetComponent<Veltrane::TesselonEngine::Tween::AlphaTween>());
  EXPECT_EQ(own->GetTween()->_onProgress.ListenerCount(), 1);
  controller->GoBack(false);
  controller->OpenOverlay(2);
  EXPECT_EQ(own->GetTween()->_onProgress.ListenerCount(), 1);
}

// Opacity is 1 until 2.0 s, falls until 3.0 s, and is put back to 1 once the toast has closed, so
// the next showing starts opaque. Closing by timeout does not pop it: the toast is no longer
// opened but is still the current overlay.
TEST_F(PopupLayerTest, ToastHoldsTwoSecondsFadesOneAndStaysCurrent) {
  Build();
  ShowToast("Please unlock this collection first");
  EXPECT_EQ(toast->txtContent->GetText(), "Please unlock this collection first");
  EXPECT_FLOAT_EQ(toast->GetCanvasGroup()->Alpha(), 1.0f);
  runner.RunSeconds(2.0);
  EXPECT_FLOAT_EQ(toast->GetCanvasGroup()->Alpha(), 1.0f);
  runner.RunSeconds(0.5);
  EXPECT_GT(toast->GetCanvasGroup()->Alpha(), 0.0f);  // fading, with the library's default ease
  EXPECT_LT(toast->GetCanvasGroup()->Alpha(), 1.0f);
  EXPECT_TRUE(toast->IsOpened());
  // The extra 1/32 s is two frames of slack, so the end of the fade is certain to have been
  // processed.
  runner.RunSeconds(0.5 + 1.0 / 32);
  EXPECT_FALSE(toast->IsOpened());
  EXPECT_FLOAT_EQ(toast->GetCanvasGroup()->Alpha(), 1.0f);
  EXPECT_EQ(controller->CurrentOverlay(), toast);
  EXPECT_EQ(StackNames(), Names{"Toast"});

  controller->GoBack(true);  // a later back drops it
  EXPECT_TRUE(StackNames().empty());
}

// Showing the toast while it is up reuses the same overlay and must cancel the running hold.
TEST_F(PopupLayerTest, SecondToastReplacesTheTextAndRestartsTheHold) {
  Build();
  ShowToast("first");
  runner.RunSeconds(1.5);
  ShowToast("second");
  EXPECT_EQ(toast->txtContent->GetText(), "second");
  EXPECT_EQ(toast->mOpenData->content, "second");
  // This point is 2.0 s after the second call but 3.5 s after the first. Had the first timer kept
  // running, its hold and fade would have been over at 3.0 s and the toast closed.
  runner.RunSeconds(2.0);  // the first would have faded half way by now
  EXPECT_FLOAT_EQ(toast->GetCanvasGroup()->Alpha(), 1.0f);
  EXPECT_TRUE(toast->IsOpened());
  runner.RunSeconds(1.0 + 1.0 / 32);
  EXPECT_FALSE(toast->IsOpened());
}

// Null data and data of the wrong type end the same way: one error and a toast that is not left
// open.
TEST_F(PopupLayerTest, ToastWithoutUsableDataLogsAndCloses) {
  Build();
  const std::vector<Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr> cases = {
      nullptr, std::make_shared<OtherData>()};
  for (const auto& data : cases) {
    // Emptied for each case so that the exact comparison sees this case's message alone.
    logs.Clear();
    controller->OpenOverlay(Index(PopupType::ToastPopup), data);
    EXPECT_EQ(logs.Texts(engine::LogLevel::Error), Names{"ToastPopup Open openData is null"});
    EXPECT_FALSE(toast->IsOpened());
  }
}

// The toast takes popup 4's place on screen but not in the stack, which is what lets a later back
// bring the popup up again.
TEST_F(PopupLayerTest, ToastOverAPopupClosesItAndKeepsItStackedBelow) {
  Build();
  controller->OpenOverlay(Index(PopupType::GetADPopup));
  ShowToast("saved");
  EXPECT_FALSE(popups[4]->IsOpened());
  EXPECT_EQ(StackNames(), (Names{"Popup4", "Toast"}));
  // Just past the 2 s hold and 1 s fade.
  runner.RunSeconds(3.1);
  // Faded out but still on top: the next back re-opens the popup below.
  controller->GoBack(true);
  EXPECT_TRUE(popups[4]->IsOpened());
  EXPECT_EQ(StackNames(), Names{"Popup4"});
}

// --- Prompt ---

class PromptTest : public PopupLayerTest {
 protected:
  // A canvas without the prompt; the prompt comes from the UI repository's template.
  void BuildWithTemplate() {
    // The factory must be registered before Build, because the canvas obtains its prompt through
    // it. The labels "OK" and "Cancel" are the texts a prompt starts with when its data leaves
    // them empty.
    repository.dynamicOverlays.emplace_back("Prompt", [] {
      auto root = std::make_unique<GameObject>("Prompt", std::make_unique<RectTransform>());
      auto* prompt = root->AddComponent<PromptOverlay>();
      root->AddComponent<engine::CanvasGroup>();
      // Creates a labelled text under the given parent and returns a handle, the form in which the
      // prompt keeps its references.
      auto text = [&](const std::string& name, GameObject* parent, const std::string& label) {
        auto* t = UiObject(name, parent)->AddComponent<engine::Text>();
        t->SetText(label);
        return t->HandleOf<engine::Text>();
      };
      prompt->title = text("Title", root.get(), "");
      prompt->description = text("Description", root.get(), "");
      GameObject* acceptObject = UiObject("Accept", root.get());
      prompt->acceptButton =
          acceptObject->AddComponent<engine::Button>()->HandleOf<engine::Button>();
      prompt->accept = text("Label", acceptObject, "OK");
      GameObject* rejectObject = UiObject("Reject", root.get());
      prompt->rejectButton =
          rejectObject->AddComponent<engine::Button>()->HandleOf<engine::Button>();
      prompt->reject = text("Label", rejectObject, "Cancel");
      root->SetActive(false);
      return root;
    });
    // Returns the address of a fixture member, so it is usable for the length of this test.
    MenuController::uiRepositoryLookup = [this] { return &repository; };
    Build();
    // Build does not create a prompt, so finding one shows that it came from the repository's
    // template.
    prompt = controller->GetOverlay<PromptOverlay>();
    ASSERT_NE(prompt, nullptr);
  }
  void Open() { controller->OpenOverlay(prompt); }
  // Reads the button's own active flag, which is meaningful even while the prompt itself is
  // closed.
  bool Shown(const engine::Handle<engine::Button>& b) const {
    return b->GetGameObject()->ActiveSelf();
  }

  UIRepository repository;
  PromptOverlay* prompt = nullptr;
};

// An empty text hides its element and leaves the label as it was. The first data has no reject
// text, so that button is hidden and still reads "Cancel".
TEST_F(PromptTest, PromptDataShowsWhatIsGivenAndKeepsTemplateLabelsForEmptyTexts) {
  BuildWithTemplate();
  prompt->SetPromptData("Load Game?", "", "Yes", "", nullptr, nullptr);
  Open();
  EXPECT_EQ(prompt->title->GetText(), "Load Game?");
  EXPECT_FALSE(prompt->description->GetGameObject()->ActiveSelf());
  EXPECT_EQ(prompt->accept->GetText(), "Yes");
  EXPECT_EQ(prompt->reject->GetText(), "Cancel");
  EXPECT_TRUE(Shown(prompt->acceptButton));
  EXPECT_FALSE(Shown(prompt->rejectButton));

  prompt->acceptButton->Press();  // no callback: closes
  EXPECT_FALSE(prompt->IsOpened());
  EXPECT_TRUE(StackNames().empty());

  // Filling takes effect without opening. The description, hidden before, is shown again, and the
  // accept label keeps "Yes" from the previous data and does not return to the template's "OK".
  prompt->SetPromptData("Quit?", "Progress is saved.", "", "No", nullptr, nullptr);
  EXPECT_TRUE(prompt->description->GetGameObject()->ActiveSelf());
  EXPECT_EQ(prompt->description->GetText(), "Progress is saved.");
  EXPECT_EQ(prompt->accept->GetText(), "Yes");
  EXPECT_FALSE(Shown(prompt->acceptButton));
  EXPECT_TRUE(Shown(prompt->rejectButton));
}

// An answer closes the prompt when it has no callback or when its flag was set. With a callback
// and no flag the prompt stays open, so the callback decides what follows.
TEST_F(PromptTest, AnswersCloseByTheirOneShotFlags) {
  BuildWithTemplate();
  struct Case {
    const char* name;
    bool accept;  // else reject (through back)
    bool withCallback;
    bool flag;
    bool staysOpen;
  };
  const Case cases[] = {
      {"accept, callback, no flag", true, true, false, true},
      {"accept, callback, flag", true, true, true, false},
      {"accept, no callback", true, false, false, false},
      {"back, callback, no flag", false, true, false, true},
      {"back, callback, flag", false, true, true, false},
      {"back, no callback", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    PromptOverlay::Callback callback;
    if (c.withCallback) callback = [&calls] { ++calls; };
    // The callback goes to the side under test and the other side gets none, so the call count
    // cannot come from the wrong answer.
    prompt->SetPromptData("Q", "", "Yes", "No", c.accept ? callback : nullptr,
                          c.accept ? nullptr : callback);
    if (c.flag) {
      prompt->CloseOnAccept();
      prompt->CloseOnReject();
    }
    Open();
    if (c.accept) {
      prompt->Accept();
    } else {
      // Back counts as a rejection and runs the reject callback.
      prompt->OnBack();
    }
    EXPECT_EQ(calls, c.withCallback ? 1 : 0);
    EXPECT_EQ(prompt->IsOpened(), c.staysOpen);
    // The flag belongs to one answer and is used up by it.
    EXPECT_FALSE(c.accept ? prompt->closeOnAccept : prompt->closeOnReject);
    // Cases whose prompt stays open are closed here, and both flags are cleared by hand, so that
    // no case starts from the state of the one before.
    controller->CloseOverlay(prompt, false);
    prompt->closeOnAccept = prompt->closeOnReject = false;
  }
}

// Goes through the real buttons, and checks that one answer runs one callback and clears both
// flags, including the flag of the side that was not chosen.
TEST_F(PromptTest, LoadGameStylePromptWithBothFlagsClosesAfterEitherAnswer) {
  BuildWithTemplate();
  for (bool acceptIt : {true, false}) {
    SCOPED_TRACE(acceptIt);
    int accepted = 0;
    int rejected = 0;
    prompt->SetPromptData(
        "Load Game?", "", "Yes", "No", [&] { ++accepted; }, [&] { ++rejected; });
    prompt->CloseOnAccept();
    prompt->CloseOnReject();
    Open();
    (acceptIt ? prompt->acceptButton : prompt->rejectButton)->Press();
    EXPECT_FALSE(prompt->IsOpened());
    EXPECT_EQ(accepted, acceptIt ? 1 : 0);
    EXPECT_EQ(rejected, acceptIt ? 0 : 1);
    // Both clear, so the next showing without flags stays open after a callback.
    EXPECT_FALSE(prompt->closeOnAccept);
    EXPECT_FALSE(prompt->closeOnReject);
  }
}

// The running callback replaces itself and sets a flag. The prompt must keep the old callable
// alive until it returns, and must look at the flag after the call, or it would stay open on "Step
// 2".
TEST_F(PromptTest, CallbackMayRefillThePromptWhileItRuns) {
  BuildWithTemplate();
  int second = 0;
  prompt->SetPromptData(
      "Step 1", "", "Next", "",
      [&] {
        // Replaces the callback that is running; the old one must survive its own call.
        prompt->SetPromptData(
            "Step 2", "", "Done", "", [&] { ++second; }, nullptr);
        prompt->CloseOnAccept();
      },
      nullptr);
  Open();
  prompt->Accept();
  EXPECT_EQ(prompt->title->GetText(), "Step 2");
  EXPECT_FALSE(prompt->IsOpened());  // the flag it set closes it
  // Opens with the data set from inside the first callback, so accepting now runs the replacement.
  Open();
  prompt->Accept();
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel::Popup
