// Overlay navigation on one canvas: the stack, open by name, index and type, back, close, and the
// guards around them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/menu_widget.h"
#include "ui/tween_alpha.h"
#include "ui/tween_position.h"

namespace Veltrane::TesselonEngine::Menu {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Every Open and Close of a recording overlay, as "open Name" / "open Name +data" / "close Name".
std::vector<std::string>& Calls() {
  // Created on first use and shared by all recording overlays of the program, so SetUp empties it
  // before each test.
  static std::vector<std::string> calls;
  return calls;
}

// Notes a call before passing it to the base class, so the log keeps the order in which calls were
// made, and the real showing and hiding still takes place.
class RecordingOverlay : public MenuOverlay {
 public:
  void Open(MenuOverlayOpenDataPtr data) override {
    Calls().push_back("open " + Name() + (data ? " +data" : ""));
    // The move must come after the line that tests data. A moved-from shared pointer is null, and
    // " +data" would never be recorded.
    MenuOverlay::Open(std::move(data));
  }
  void Close(bool animate) override {
    Calls().push_back("close " + Name());
    MenuOverlay::Close(animate);
  }
};

// Adds nothing but a distinct type. It tells a search for the derived class apart from one for
// RecordingOverlay, which it also satisfies.
class PromptLike : public RecordingOverlay {};
// Sits first in the template list as an entry that must be passed over.
class OtherKind : public MenuOverlay {};

class ProbeWidget : public MenuWidget {};

// Tests compare the pointer to this object, so what matters is which instance an overlay holds.
struct Data : MenuOverlayOpenData {
  int id = 0;
};

GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

class MenuNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    Calls().clear();
    // These hooks are static, so one left set would be called by canvases of a later test. A null
    // hook means no sound and no template repository.
    MenuOverlay::playSfx = nullptr;
    MenuController::uiRepositoryLookup = nullptr;
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    Tools::Settings::InternalAppSettings::ResetControllerNames();
    // The hooks set in the tests capture locals by reference and must be dropped once the test is
    // over.
    MenuOverlay::playSfx = nullptr;
    MenuController::uiRepositoryLookup = nullptr;
  }

  // A canvas with a content root (slide tween) and the named overlays under it; "Home" is the
  // default overlay and starts shown, the others start hidden. Built detached and attached at
  // once, as a scene load does, so the controller sees every overlay when it is created.
  MenuController* BuildCanvas(const std::string& name, const std::vector<std::string>& overlays) {
    auto root = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    auto* controller = root->AddComponent<MenuController>();
    controller->active = true;
    GameObject* content = UiObject("Content", root.get());
    content->AddComponent<Tween::PositionTween>();
    for (const std::string& overlayName : overlays) {
      GameObject* o = UiObject(overlayName, content);
      auto* overlay = o->AddComponent<RecordingOverlay>();
      o->AddComponent<engine::CanvasGroup>();
      // Decided by name alone. A canvas built without "Home", such as "Other" with its "Stranger",
      // has no default overlay and starts with all of them hidden.
      overlay->isDefault = overlayName == "Home";
      o->SetActive(overlay->isDefault);
    }
    GameObject::Attach(std::move(root));
    runner.RunFrames(1);  // starts: the default overlay becomes current
    // Drops whatever starting the canvas recorded, so a test sees only the calls it causes itself.
    Calls().clear();
    return controller;
  }

  // Returns the first match, while the controller's own lookup by name takes the last. With
  // duplicate names, index into Overlays() instead. An unknown name gives nullptr.
  static MenuOverlay* Find(MenuController* c, const std::string& name) {
    for (MenuOverlay* o : c->Overlays()) {
      if (o->Name() == name) return o;
    }
    return nullptr;
  }
  // Names run from the bottom of the stack to the top, so the last one is where going back starts.
  static std::vector<std::string> StackNames(MenuController* c) {
    std::vector<std::string> names;
    for (MenuOverlay* o : c->OverlaysStack())
      names.push_back(o->Name());
    return names;
  }

  engine::FixedStepRunner runner;
  engine::LogCapture logs;
};

using Names = std::vector<std::string>;

TEST_F(MenuNavigationTest, DefaultOverlayIsCurrentAndOpenedWithoutOpen) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A"});
  MenuOverlay* home = Find(c, "Home");
  EXPECT_EQ(c->CurrentOverlay(), home);
  // Opened and current are separate states. The tests below reach an overlay that is closed and
  // still current, so both are checked.
  EXPECT_TRUE(home->IsOpened());
  EXPECT_TRUE(home->IsCurrent());
  EXPECT_EQ(StackNames(c), Names{"Home"});
  EXPECT_FALSE(Find(c, "A")->IsOpened());
}

TEST_F(MenuNavigationTest, OpenClosesPreviousKeepsItStackedAndBackReopensWithoutData) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A", "B"});
  auto data = std::make_shared<Data>();
  c->OpenOverlay("A", data);
  // The previous overlay is closed before the new one is opened, and only the opening carries the
  // data.
  EXPECT_EQ(Calls(), (Names{"close Home", "open A +data"}));
  EXPECT_EQ(StackNames(c), (Names{"Home", "A"}));
  EXPECT_EQ(Find(c, "A")->OpenData(), data);
  // Closing Home on the way forward leaves its stack entry in place, and that entry is what GoBack
  // returns to.
  EXPECT_FALSE(Find(c, "Home")->IsOpened());

  Calls().clear();
  c->GoBack(true);
  EXPECT_EQ(Calls(), (Names{"close A", "open Home"}));
  EXPECT_EQ(StackNames(c), Names{"Home"});
  EXPECT_EQ(c->CurrentOverlay(), Find(c, "Home"));
  // Data belongs to a single opening. Going back opens Home with null, so an overlay must cope
  // with having none.
  EXPECT_EQ(Find(c, "Home")->OpenData(), nullptr);
  EXPECT_TRUE(Find(c, "Home")->IsOpened());
}

TEST_F(MenuNavigationTest, ReopeningCurrentStoresDataOnlyAndDoesNotReplay) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A"});
  c->OpenOverlay("A", nullptr);
  MenuOverlay* a = Find(c, "A");
  runner.RunFrames(30);
  auto data = std::make_shared<Data>();
  Calls().clear();
  c->OpenOverlay(a, data);
  // The current overlay gets another Open with the new data, but it is neither closed first nor
  // stacked a second time.
  EXPECT_EQ(Calls(), Names{"open A +data"});
  EXPECT_EQ(StackNames(c), (Names{"Home", "A"}));
  EXPECT_EQ(a->OpenData(), data);
}

TEST_F(MenuNavigationTest, OverlayThatKeepsPreviousOpenOpensOverIt) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "Over"});
  // The flag belongs to the overlay being opened, not to the one beneath it, and is read at the
  // time of opening.
  Find(c, "Over")->closePreviousWhenOpened = false;
  c->OpenOverlay("Over", nullptr);
  EXPECT_EQ(Calls(), Names{"open Over"});
  EXPECT_TRUE(Find(c, "Home")->IsOpened());
  EXPECT_EQ(StackNames(c), (Names{"Home", "Over"}));
  Calls().clear();
  c->GoBack(false);
  // Home was never closed, yet going back calls Open on it again. An overlay's Open therefore has
  // to tolerate being called while it is already open.
  EXPECT_EQ(Calls(), (Names{"close Over", "open Home"}));
  EXPECT_EQ(Find(c, "Home")->OpenData(), nullptr);
}

TEST_F(MenuNavigationTest, OverlayDeeperInStackIsStackedTwiceAndBackDropsTheDeeperEntry) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A", "B"});
  c->OpenOverlay("A", nullptr);
  c->OpenOverlay("B", nullptr);
  c->OpenOverlay("A", nullptr);
  // Only reopening the current overlay avoids a new entry. B is current here, so A is pushed again
  // although it already sits at index 1.
  EXPECT_EQ(StackNames(c), (Names{"Home", "A", "B", "A"}));
  Calls().clear();
  c->GoBack(true);
  // The first entry equal to the closed top is the deeper one; A is re-opened from the top.
  EXPECT_EQ(StackNames(c), (Names{"Home", "B", "A"}));
  // With A still on top after the removal, this step back closes and reopens A. B stays closed,
  // one entry below.
  EXPECT_EQ(Calls(), (Names{"close A", "open A"}));
  EXPECT_EQ(c->CurrentOverlay(), Find(c, "A"));
}

TEST_F(MenuNavigationTest, EmptiedStackKeepsClosedOverlayCurrentAndBackThenDoesNothing) {
  MenuController* c = BuildCanvas("Canvas", {"Home"});
  MenuOverlay* home = Find(c, "Home");
  // Home is the sole entry, so this closes it with nothing left to reopen.
  c->GoBack(false);
  EXPECT_TRUE(StackNames(c).empty());
  // The current overlay is not cleared when the stack runs empty, so a non-null current overlay
  // does not mean that something is showing.
  EXPECT_EQ(c->CurrentOverlay(), home);
  EXPECT_TRUE(home->IsCurrent());
  EXPECT_FALSE(home->IsOpened());
  Calls().clear();
  c->GoBack(true);
  EXPECT_TRUE(Calls().empty());
  // The next open stacks again from an empty stack.
  c->OpenOverlay("Home", nullptr);
  EXPECT_EQ(StackNames(c), Names{"Home"});
}

TEST_F(MenuNavigationTest, CloseSelfWithoutBackUnstacksButStaysCurrent) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A", "B"});
  c->OpenOverlay("A", nullptr);
  Calls().clear();
  // The first argument chooses between going back and just closing, the second whether the closing
  // is animated.
  Find(c, "A")->CloseSelf(false, true);
  EXPECT_EQ(Calls(), Names{"close A"});
  EXPECT_EQ(StackNames(c), Names{"Home"});
  EXPECT_EQ(c->CurrentOverlay(), Find(c, "A"));
  // Home is now the top of the stack but is not reopened, because plain closing never touches the
  // overlay beneath.
  EXPECT_FALSE(Find(c, "Home")->IsOpened());

  // With goBack the controller goes back instead.
  c->OpenOverlay("B", nullptr);
  Calls().clear();
  Find(c, "B")->CloseSelf(true, true);
  // A lost its entry when it closed itself, so the stack was Home, B, and the step back from B
  // lands on Home.
  EXPECT_EQ(Calls(), (Names{"close B", "open Home"}));
}

TEST_F(MenuNavigationTest, CloseOverlayByKindOfEntry) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A", "B", "C"});
  // Lets A stay open underneath B. Otherwise opening B would already have closed A, and closing it
  // from below would show nothing.
  Find(c, "B")->closePreviousWhenOpened = false;
  c->OpenOverlay("A", nullptr);
  c->OpenOverlay("B", nullptr);
  Calls().clear();
  c->CloseOverlay("C", true);  // not stacked: untouched
  EXPECT_TRUE(Calls().empty());
  c->CloseOverlay("A", true);  // stacked below the current one: unstacked and closed
  EXPECT_EQ(Calls(), Names{"close A"});
  EXPECT_EQ(StackNames(c), (Names{"Home", "B"}));
  Calls().clear();
  c->CloseOverlay("B", true);  // current: back
  // A was removed from between them, so going back from B reaches Home directly.
  EXPECT_EQ(Calls(), (Names{"close B", "open Home"}));
}

TEST_F(MenuNavigationTest, NameLookupTakesTheLastMatchInHierarchyOrder) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "Twin", "Twin"});
  // Taken from the controller's list because Find would return the first twin, while the test is
  // about the second.
  std::vector<MenuOverlay*> all = c->Overlays();
  // An assertion that ends the test on failure, since all[1] and all[2] are read below.
  ASSERT_EQ(all.size(), 3u);
  c->OpenOverlay("Twin", nullptr);
  EXPECT_EQ(c->CurrentOverlay(), all[2]);
  EXPECT_FALSE(all[1]->IsOpened());
}

TEST_F(MenuNavigationTest, OpenByIndexUsesHierarchyOrder) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "P0", "P1"});
  // Indexes count from zero in hierarchy order: Home is 0, P0 is 1 and P1 is 2.
  c->OpenOverlay(2, std::make_shared<Data>());
  EXPECT_EQ(c->CurrentOverlay()->Name(), "P1");
  EXPECT_EQ(Calls(), (Names{"close Home", "open P1 +data"}));
}

TEST_F(MenuNavigationTest, GuardsLogAndChangeNothing) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A"});
  // A second canvas supplies a valid overlay that belongs to another controller, which must be
  // refused just like a null one.
  MenuController* other = BuildCanvas("Other", {"Stranger"});
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* log;
  };
  // With Home at 0 and A at 1, index 2 is the first one past the end and -1 the first below the
  // range. The cast in the null case selects the pointer overload. The lambdas capture locals by
  // reference and run within this test.
  const std::vector<Case> cases = {
      {"unknown name", [&] { c->OpenOverlay("Nope", nullptr); }, "Overlay not found.: Nope"},
      {"unknown close", [&] { c->CloseOverlay("Nope", true); }, "Overlay not found.: Nope"},
      {"index past end", [&] { c->OpenOverlay(2, nullptr); }, "Overlay index 2 is out of range."},
      {"negative index", [&] { c->OpenOverlay(-1, nullptr); }, "Overlay index -1 is out of range."},
      {"current by index", [&] { c->SetCurrentOverlay(5); }, "Overlay index 5 is out of range."},
      {"null overlay", [&] { c->OpenOverlay(static_cast<MenuOverlay*>(nullptr), nullptr); },
       "Overlay to open is null."},
      {"foreign overlay", [&] { c->OpenOverlay(Find(other, "Stranger"), nullptr); },
       "Overlay is not on this canvas: Stranger"},
      {"foreign current", [&] { c->SetCurrentOverlay(Find(other, "Stranger")); },
       "Overlay is not on this canvas: Stranger"},
  };
  for (const Case& k : cases) {
    // The checks are shared by all cases, so a failure needs this label to say which case it came
    // from.
    SCOPED_TRACE(k.what);
    logs.Clear();
    Calls().clear();
    k.call();
    // Compares the whole list, so a guard that logs twice fails as well as one that stays silent.
    EXPECT_EQ(logs.Texts(engine::LogLevel::Error), std::vector<std::string>{k.log});
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(StackNames(c), Names{"Home"});
    EXPECT_EQ(c->CurrentOverlay(), Find(c, "Home"));
  }
}

TEST_F(MenuNavigationTest, DestroyedOverlayLeavesTheStackAndTheLookups) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A", "B"});
  c->OpenOverlay("A", nullptr);
  c->OpenOverlay("B", nullptr);
  // A is already closed and inactive here, since opening B closed it. Its removal from stack and
  // lookup must not depend on it being shown.
  engine::Destroy(Find(c, "A")->GetGameObject());
  runner.RunFrames(1);
  EXPECT_EQ(StackNames(c), (Names{"Home", "B"}));
  c->OpenOverlay("A", nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Overlay not found.: A"));
  Calls().clear();
  c->GoBack(true);
  // With the entry for A gone, the step back from B skips straight to Home and never touches the
  // destroyed overlay.
  EXPECT_EQ(Calls(), (Names{"close B", "open Home"}));
}

// --- The overlay's own showing and hiding ---

TEST_F(MenuNavigationTest, CloseHidesByTweenEndAtOnceOrNotAtAll) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "Faded", "Plain"});
  GameObject* faded = Find(c, "Faded")->GetGameObject();
  auto* fade = faded->AddComponent<Tween::AlphaTween>();
  // At 1/64 s per frame, 0.25 s is 16 frames, so running 8 of them lands exactly on half alpha.
  fade->playbackTime = 0.25f;  // 16 frames
  // The overlay takes its tween at creation, which for a hidden overlay is its first Open.
  c->OpenOverlay("Faded", nullptr);
  auto* group = faded->GetComponent<engine::CanvasGroup>();
  EXPECT_TRUE(faded->ActiveSelf());
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
  runner.RunFrames(16);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

  c->GoBack(true);  // animated: stays up while the fade plays back
  // Input is cut as soon as closing begins, so an overlay that is fading out cannot be pressed
  // during its last frames.
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
  runner.RunFrames(8);
  EXPECT_TRUE(faded->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  // These are the remaining 8 of 16 frames. The object goes inactive when the tween reaches its
  // start, not when GoBack is called.
  runner.RunFrames(8);
  EXPECT_FALSE(faded->ActiveSelf());

  // Without animation a tweened overlay snaps to its start and stays active.
  c->OpenOverlay("Faded", nullptr);
  // Brings alpha back to 1 first, so the drop to 0 without a further frame can only come from the
  // snap.
  runner.RunFrames(16);
  c->GoBack(false);
  EXPECT_TRUE(faded->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(Find(c, "Faded")->IsOpened());

  // Without a tween the object goes at once, animated or not.
  GameObject* plain = Find(c, "Plain")->GetGameObject();
  c->OpenOverlay("Plain", nullptr);
  EXPECT_TRUE(plain->ActiveSelf());
  c->GoBack(true);
  EXPECT_FALSE(plain->ActiveSelf());
}

TEST_F(MenuNavigationTest, InteractableBlockInputAndBackSound) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A"});
  c->OpenOverlay("A", nullptr);
  MenuOverlay* a = Find(c, "A");
  auto* group = a->GetGameObject()->GetComponent<engine::CanvasGroup>();
  // Blocking input turns off interaction but keeps raycasts landing on the group, so presses are
  // swallowed and do not reach what lies behind it.
  a->BlockInput();
  EXPECT_FALSE(a->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());

  std::vector<std::string> played;
  MenuOverlay::playSfx = [&](const std::string& sfx, float volume, int clip) {
    played.push_back(sfx + " " + std::to_string(volume) + " " + std::to_string(clip));
    // Records which overlay is current while the sound plays. It is still A, which proves the
    // order.
    played.push_back(c->CurrentOverlay()->Name());  // sound first, then back
  };
  a->OnBack();
  // std::to_string prints a float with six decimals, so a volume of 1 reads "1.000000".
  EXPECT_EQ(played, (Names{"menu-back 1.000000 -1", "A"}));
  EXPECT_EQ(c->CurrentOverlay(), Find(c, "Home"));

  // Without a canvas group, interactable means active in the hierarchy.
  MenuOverlay* home = Find(c, "Home");
  engine::Destroy(home->GetGameObject()->GetComponent<engine::CanvasGroup>());
  // The destroyed component is gone only after a frame, and until then the overlay could still
  // find its group.
  runner.RunFrames(1);
  EXPECT_TRUE(home->Interactable());
  home->GetGameObject()->SetActive(false);
  EXPECT_FALSE(home->Interactable());
}

TEST_F(MenuNavigationTest, WidgetsBindToTheNearestOverlay) {
  auto root = std::make_unique<GameObject>("Canvas", std::make_unique<RectTransform>());
  root->AddComponent<MenuController>();
  GameObject* page = UiObject("Page", root.get());
  auto* overlay = page->AddComponent<MenuOverlay>();
  GameObject* row = UiObject("Row", page);
  // The row stands between widget and overlay, so the search has to climb past the direct parent
  // to find the page.
  auto* shown = UiObject("Shown", row)->AddComponent<ProbeWidget>();
  GameObject* hiddenObject = UiObject("Hidden", row);
  hiddenObject->AddComponent<ProbeWidget>();
  hiddenObject->SetActive(false);
  GameObject::Attach(std::move(root));

  EXPECT_EQ(shown->GetMenuOverlay(), overlay);
  // Ends the test on a wrong count, because the next line reads element 0.
  ASSERT_EQ(overlay->Widgets().size(), 1u);  // active widgets only
  EXPECT_EQ(overlay->Widgets()[0].Get(), shown);
  // Attach took over the root, so the local pointer is null and the comparison uses the controller
  // found on the page's parent.
  EXPECT_EQ(overlay->GetMenuController(),
            root.get() == nullptr ? page->Parent()->GetComponent<MenuController>() : nullptr);
}

// --- By type ---

TEST_F(MenuNavigationTest, OverlaysByTypeComeFromTheListThenFromTemplates) {
  MenuController* c = BuildCanvas("Canvas", {"Home", "A"});
  // A recording overlay is already on the canvas.
  EXPECT_EQ(c->GetOverlay<RecordingOverlay>(), Find(c, "Home"));
  // Home and A are both recording overlays, hence two.
  EXPECT_EQ(c->GetOverlays<RecordingOverlay>().size(), 2u);
  EXPECT_TRUE(c->GetOverlays<PromptLike>().empty());

  // The lookup below returns this local by pointer, so the repository must outlive the calls that
  // use it.
  Repositories::UIRepository repository;
  repository.dynamicOverlays.emplace_back("Other", [] {
    auto o = std::make_unique<GameObject>("OtherTemplate", std::make_unique<RectTransform>());
    o->AddComponent<OtherKind>();
    return o;
  });
  repository.dynamicOverlays.emplace_back("Prompt", [] {
    auto o = std::make_unique<GameObject>("PromptTemplate", std::make_unique<RectTransform>());
    // An unusual scale, so that finding 1 on the new overlay shows it was set on adding and not
    // carried over from the template.
    o->GetTransform()->SetLocalScale({2, 2, 2});
    o->AddComponent<PromptLike>();
    // An inactive template gives an inactive copy, and this is why its creation waits until it is
    // first opened.
    o->SetActive(false);
    return o;
  });
  MenuController::uiRepositoryLookup = [&] { return &repository; };

  // The result is the matching entry itself, at index 1. The first entry holds another overlay
  // type and is skipped.
  EXPECT_EQ(repository.GetOverlay<PromptLike>(), &repository.dynamicOverlays[1]);
  EXPECT_EQ(repository.GetOverlay<ProbeWidget>(), nullptr);

  PromptLike* prompt = c->GetOverlay<PromptLike>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetGameObject()->Parent(), c->GetGameObject());
  EXPECT_FLOAT_EQ(prompt->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(c->Overlays().back(), prompt);  // appended, neither stacked nor opened
  EXPECT_EQ(StackNames(c), Names{"Home"});
  EXPECT_TRUE(Calls().empty());
  // Asked again, the one on the canvas is found.
  EXPECT_EQ(c->GetOverlay<PromptLike>(), prompt);
  // Home, A and the one prompt: the second request added no further copy.
  EXPECT_EQ(c->Overlays().size(), 3u);

  // Opened like any other; its creation happens on that first open and finds the controller.
  c->OpenOverlay(prompt, nullptr);
  EXPECT_EQ(prompt->GetMenuController(), c);
  // The overlay goes by the name of its template object, "PromptTemplate", not by the "Prompt" key
  // of the repository entry.
  EXPECT_EQ(StackNames(c), (Names{"Home", "PromptTemplate"}));

  // No template for a type: none.
  EXPECT_EQ(c->AddOverlay<RecordingOverlay>(nullptr), nullptr);
  // Clearing the hook leaves no repository at all, and a request for a type missing from the
  // canvas then yields null.
  MenuController::uiRepositoryLookup = nullptr;
  struct Unknown : MenuOverlay {};
  EXPECT_EQ(c->GetOverlay<Unknown>(), nullptr);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Menu
