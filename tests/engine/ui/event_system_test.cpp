/*
 * Feeds hand-made pointer samples to an EventSystem and compares the exact order of the events
 * that objects hear. Down, Move, Up and Cancel go through Send to EventSystem::Process, which
 * finds the hit box and calls its handlers; these append "name:Event" lines to the fixture's log_.
 * Most checks read that log through Presses(), which drops the enter and exit lines. The last test
 * takes the longer way instead, from Input through the frame loop to the current system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// A Graphic with nothing added: it gives an object an area the raycaster can hit, without any
// handler.
class Box : public Graphic {};

// Writes "name:Event" for each pointer event; `on` runs after, with the event name.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  explicit Recorder(Events* log) : log_(log) {}
  std::function<void(const std::string&, PointerEventData&)> on;

  void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

 private:
  // Logs first and runs the callback second, so lines caused by the callback come after this one.
  // The data goes on by reference, which lets a callback hand the pointer over or keep the object.
  void Note(const std::string& event, PointerEventData& e) {
    log_->push_back(Name() + ":" + event);
    if (on) on(event, e);
  }
  // Not owned. It points at the fixture's log_, which outlives the components because TearDown
  // resets the scene before the fixture is destroyed.
  Events* log_;
};

// Press, release and click only (a button).
class Pressable : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
 public:
  explicit Pressable(Events* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { log_->push_back(Name() + ":Down"); }
  void OnPointerUp(PointerEventData&) override { log_->push_back(Name() + ":Up"); }
  void OnPointerClick(PointerEventData&) override { log_->push_back(Name() + ":Click"); }

 private:
  Events* log_;
};

// Drags only (a scrolling list).
class Dragger : public Component,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  explicit Dragger(Events* log) : log_(log) {}
  void OnBeginDrag(PointerEventData&) override { log_->push_back(Name() + ":BeginDrag"); }
  void OnDrag(PointerEventData&) override { log_->push_back(Name() + ":Drag"); }
  void OnEndDrag(PointerEventData&) override { log_->push_back(Name() + ":EndDrag"); }

 private:
  Events* log_;
};

class EventSystemTest : public ::testing::Test {
 protected:
  // The scene, frame loop, time and screen are static state shared by the tests in this process,
  // so they are reset before anything is built.
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Screen::Reset();
    GameObject* root = GameObject::CreateWith<RectTransform>("canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    canvas_ = root;
    system_ = GameObject::Create("events")->AddComponent<EventSystem>();
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
  }

  // A box at (x, y) .. (x + w, y + h) screen pixels; with a Recorder unless `record` is false.
  GameObject* MakeBox(const char* name, GameObject* parent, float x, float y, float w = 100,
                      float h = 100, bool record = true) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas_);
    auto* rt = go->GetRectTransform();
    rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {w, h});
    // Puts the lower-left corner, where the pivot is, at (x, y) on the screen. Children are given
    // in the same screen pixels as their parents.
    rt->SetPosition({x, y, 0});
    go->AddComponent<Box>();
    // Without a Recorder the box is still hit, but its events pass up to a parent.
    if (record) go->AddComponent<Recorder>(&log_);
    return go;
  }

  // Takes the delta from the pointer's last known position: Down at (100, 100) and then Move to
  // (100, 130) gives (0, 30). A pointer the system doesn't know yet gets a delta of zero.
  void Send(int id, PointerPhase phase, Vector2 p) {
    PointerEventData* live = system_->GetPointerEventData(id);
    Vector2 last = live != nullptr ? live->position : p;
    system_->Process({PointerSample{id, p, p - last, phase}});
  }
  void Down(Vector2 p, int id = 0) { Send(id, PointerPhase::Down, p); }
  void Move(Vector2 p, int id = 0) { Send(id, PointerPhase::Move, p); }
  void Up(Vector2 p, int id = 0) { Send(id, PointerPhase::Up, p); }
  void Cancel(Vector2 p, int id = 0) { Send(id, PointerPhase::Cancel, p); }
  // The log without enter and exit lines.
  Events Presses() const {
    Events out;
    for (const std::string& e : log_) {
      if (e.find(":Enter") == std::string::npos && e.find(":Exit") == std::string::npos)
        out.push_back(e);
    }
    return out;
  }

  GameObject* canvas_ = nullptr;
  EventSystem* system_ = nullptr;
  Events log_;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheTopMost) {
  MakeBox("under", nullptr, 0, 0);
  MakeBox("over", nullptr, 50, 50);
  // The point (60, 60) lies in both boxes; the later sibling is on top. The release is about 2
  // pixels away, well under the drag threshold of 10, so it still clicks.
  Down({60, 60});
  Up({62, 61});
  EXPECT_EQ(Presses(), (Events{"over:Down", "over:Up", "over:Click"}));

  // Released over something else: up to the pressed object, no click.
  log_.clear();
  Down({60, 60});
  // The release is about 70 pixels from the press, yet no drag is expected: no Move was sent, and
  // drags begin on moves.
  Up({10, 10});
  EXPECT_EQ(Presses(), (Events{"over:Down", "over:Up"}));

  // Released over nothing at all, and a press on nothing.
  log_.clear();
  Down({60, 60});
  Up({900, 900});
  Down({900, 900});
  Up({900, 900});
  EXPECT_EQ(Presses(), (Events{"over:Down", "over:Up"}));
}

TEST_F(EventSystemTest, EventsGoUpToTheFirstEnabledHandler) {
  GameObject* parent = MakeBox("parent", nullptr, 0, 0);
  // Made without a Recorder, so the child is what gets hit and the parent is what answers.
  GameObject* child = MakeBox("child", parent, 0, 0, 100, 100, false);
  Down({10, 10});
  Up({10, 10});
  EXPECT_EQ(Presses(), (Events{"parent:Down", "parent:Up", "parent:Click"}));

  // Two handlers on one object both hear it; a disabled one is skipped and so passes it on.
  log_.clear();
  auto* childRecorder = child->AddComponent<Recorder>(&log_);
  child->AddComponent<Recorder>(&log_);
  Down({10, 10});
  EXPECT_EQ(Presses(), (Events{"child:Down", "child:Down"}));
  // Ends the press while its handlers are still enabled, so the next Down starts a new one rather
  // than cancelling this.
  Up({10, 10});
  log_.clear();
  childRecorder->SetEnabled(false);
  // Index 1 is the second Recorder. Both must be off before the event goes on to the parent.
  child->GetComponents<Recorder>()[1]->SetEnabled(false);
  Down({10, 10});
  EXPECT_EQ(Presses(), (Events{"parent:Down"}));
}

TEST_F(EventSystemTest, DragThreshold) {
  struct Case {
    int threshold;
    float travel;
    Events events;
  };
  // Travel equal to the threshold already drags, as 10 / 10 shows against 10 / 9. The move that
  // starts a drag sends BeginDrag and Drag together, and a drag ends with Up, then EndDrag, with
  // no click.
  const Case cases[] = {
      {10, 9, {"box:Down", "box:Up", "box:Click"}},
      {10, 10, {"box:Down", "box:BeginDrag", "box:Drag", "box:Up", "box:EndDrag"}},
      {10, 30, {"box:Down", "box:BeginDrag", "box:Drag", "box:Up", "box:EndDrag"}},
      {40, 30, {"box:Down", "box:Up", "box:Click"}},
      {0, 1, {"box:Down", "box:BeginDrag", "box:Drag", "box:Up", "box:EndDrag"}},
  };
  MakeBox("box", nullptr, 0, 0, 500, 500);
  EXPECT_EQ(system_->PixelDragThreshold(), 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.threshold) + " / " + std::to_string(c.travel));
    log_.clear();
    system_->SetPixelDragThreshold(c.threshold);
    Down({100, 100});
    // The factors 0.6 and 0.8 form a 3-4-5 triangle, so the distance is exactly `travel`: 10 moves
    // the pointer to (106, 108).
    Move({100 + c.travel * 0.6f, 100 + c.travel * 0.8f});  // `travel` from the press
    Up({100 + c.travel * 0.6f, 100 + c.travel * 0.8f});
    EXPECT_EQ(Presses(), c.events);
  }

  // Once dragging, every move is a drag, even back inside the threshold.
  log_.clear();
  system_->SetPixelDragThreshold(10);
  Down({100, 100});
  Move({100, 130});
  // Only 1 pixel from the press, but the drag started at 30 pixels and stays on, so the release
  // doesn't click either.
  Move({100, 101});
  Up({100, 101});
  EXPECT_EQ(Presses(),
            (Events{"box:Down", "box:BeginDrag", "box:Drag", "box:Drag", "box:Up", "box:EndDrag"}));
}

TEST_F(EventSystemTest, DragStartTakesThePointerFromAPressOnlyTarget) {
  // A button (press and click only) on a list that drags.
  GameObject* list = MakeBox("list", nullptr, 0, 0, 500, 500, false);
  list->AddComponent<Dragger>(&log_);
  // The button is a child of the list, so the search for a drag handler goes from the button up to
  // the list.
  MakeBox("button", list, 0, 0, 100, 100, false)->AddComponent<Pressable>(&log_);
  Down({10, 10});
  Up({10, 10});
  EXPECT_EQ(log_, (Events{"button:Down", "button:Up", "button:Click"}));

  log_.clear();
  Down({10, 10});
  // Forty pixels start the drag. The list gets BeginDrag, then the button gets its Up early and
  // without a click, and then the list gets the first Drag.
  Move({10, 50});
  Move({10, 60});
  // The button has had its Up already, so the release brings only the list's EndDrag.
  Up({10, 60});
  EXPECT_EQ(log_, (Events{"button:Down", "list:BeginDrag", "button:Up", "list:Drag", "list:Drag",
                          "list:EndDrag"}));
}

TEST_F(EventSystemTest, HandOverMidPress) {
  GameObject* tray = MakeBox("tray", nullptr, 0, 0, 500, 100);
  // Lies far from the pointer's whole path, so anything the piece hears comes from the hand-over
  // and not from a hit.
  GameObject* piece = MakeBox("piece", nullptr, 600, 600);
  std::shared_ptr<PointerEventData> kept;
  tray->GetComponent<Recorder>()->on = [&](const std::string& event, PointerEventData& e) {
    // Shares ownership of the event data, so it can still be read after the system drops it at the
    // release.
    if (event == "Down") kept = e.shared_from_this();
    // Stays quiet at y 100 and fires at y 200. The tray still logs that second Drag; the piece
    // starts with the next event.
    if (event == "Drag" && e.position.y > 150) e.HandOver(piece);
  };
  Down({50, 50});
  Move({50, 100});  // begins the drag on the tray
  Move({50, 200});  // the tray hands the pointer to the piece during this drag
  Move({60, 250});
  Up({60, 250});
  // The piece takes over in the middle of the gesture: it gets Drag, Up and EndDrag, but no Down
  // or BeginDrag of its own.
  EXPECT_EQ(Presses(), (Events{"tray:Down", "tray:BeginDrag", "tray:Drag", "tray:Drag",
                               "piece:Drag", "piece:Up", "piece:EndDrag"}));
  // One data object from press to release, and the system let go of it.
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->pointerId, 0);
  // The press position is still the one on the tray; handing over doesn't restart the press.
  EXPECT_EQ(kept->pressPosition, (Vector2{50, 50}));
  EXPECT_EQ(system_->GetPointerEventData(0), nullptr);
}

TEST_F(EventSystemTest, CancelEndsWithUpAndEndDrag) {
  MakeBox("box", nullptr, 0, 0, 500, 500);
  Down({100, 100});
  Move({100, 150});
  // A cancelled drag closes in the same order as a released one, so handlers can clean up in one
  // place.
  Cancel({100, 150});
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:BeginDrag", "box:Drag", "box:Up", "box:EndDrag"}));

  log_.clear();
  Down({100, 100});
  Cancel({100, 100});
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:Up"}));  // no click

  // A second down on a live pointer id ends the first press as cancelled.
  log_.clear();
  Down({100, 100});
  // The same id is still down, so the box first gets an Up with no click, then a new Down. Only
  // the second press ends in a click.
  Down({100, 100});
  Up({100, 100});
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:Up", "box:Down", "box:Up", "box:Click"}));

  log_.clear();
  Down({100, 100});
  system_->SetEnabled(false);  // switching the system off cancels live pointers
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:Up"}));
  // The disabled system was the only one, so there is no current system left.
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, EnterAndExit) {
  GameObject* panel = MakeBox("panel", nullptr, 0, 0, 500, 500);
  MakeBox("a", panel, 0, 0);
  MakeBox("b", panel, 200, 0);
  // Enter runs from the outside in, panel before `a`, and both come before the Down.
  Down({10, 10});
  // Enter and exit are settled before the drag starts: a:Exit and b:Enter are logged ahead of
  // a:BeginDrag.
  Move({210, 10});
  Move({400, 400});
  // The panel's Exit comes last, after Up and EndDrag have gone to `a`.
  Up({400, 400});
  // The pointer stays with `a` (it drags) while enter and exit follow the hits; the shared
  // parent is entered once and left only when the touch lifts.
  EXPECT_EQ(log_, (Events{"panel:Enter", "a:Enter", "a:Down", "a:Exit", "b:Enter", "a:BeginDrag",
                          "a:Drag", "b:Exit", "a:Drag", "a:Up", "a:EndDrag", "panel:Exit"}));

  // Two pointers are independent.
  log_.clear();
  // The presses overlap: pointer 1 goes down before pointer 0 lifts, and each release clicks the
  // box its own pointer pressed.
  Down({10, 10}, 0);
  Down({210, 10}, 1);
  Up({10, 10}, 0);
  Up({210, 10}, 1);
  EXPECT_EQ(Presses(), (Events{"a:Down", "b:Down", "a:Up", "a:Click", "b:Up", "b:Click"}));
}

TEST_F(EventSystemTest, DestroyedTargetsStopGettingEvents) {
  GameObject* box = MakeBox("box", nullptr, 0, 0, 500, 500);
  Down({10, 10});
  Move({10, 60});
  Destroy(box);
  // Destroy takes effect when a frame runs, so from here on `box` is a dangling pointer. The
  // system has to notice this while the pointer is still down and dragging.
  FrameLoop::RunFrame(0.016f);  // frees it
  Move({10, 80});
  Up({10, 80});
  // No Up or EndDrag follows, since the object that would hear them is gone.
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:BeginDrag", "box:Drag"}));

  GameObject* selected = MakeBox("selected", nullptr, 0, 0);
  system_->SetSelectedGameObject(selected);
  EXPECT_EQ(system_->CurrentSelectedGameObject(), selected);
  system_->SetSelectedGameObject(nullptr);
  EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
  system_->SetSelectedGameObject(selected);
  Destroy(selected);
  FrameLoop::RunFrame(0.016f);
  // A destroyed selection reads as null, not as a stale pointer.
  EXPECT_EQ(system_->CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, EventTriggerEntriesAndEnabledSwitch) {
  GameObject* host = MakeBox("host", nullptr, 0, 0, 500, 500);
  GameObject* piece = MakeBox("piece", host, 0, 0, 100, 100, false);
  auto* trigger = piece->AddComponent<EventTrigger>();
  Events got;
  // Makes a callback that writes its label and the pointer's y, as in "drag@40". It holds `got` by
  // reference, so `got` has to outlive the trigger's use of it.
  auto note = [&](const char* what) {
    return [&got, what](PointerEventData& e) {
      got.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(e.position.y)));
    };
  };
  trigger->AddEntry(EventTriggerType::PointerDown, note("down"));
  trigger->AddEntry(EventTriggerType::Drag, note("drag"));
  trigger->AddEntry(EventTriggerType::PointerUp, note("up"));
  // Two entries of one type both run, in the order they were added.
  trigger->AddEntry(EventTriggerType::PointerUp, note("up2"));
  Down({10, 10});
  Move({10, 40});
  Up({10, 40});
  EXPECT_EQ(got, (Events{"down@10", "drag@40", "up@40", "up2@40"}));
  EXPECT_TRUE(Presses().empty());  // the trigger took every event, even those without entries

  // Switched off, the trigger is skipped and the host gets the pointer.
  got.clear();
  trigger->SetEnabled(false);
  Down({10, 10});
  Up({10, 10});
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Presses(), (Events{"host:Down", "host:Up", "host:Click"}));

  // Entries may be replaced from inside a callback; the running event finishes on the old ones.
  got.clear();
  trigger->SetEnabled(true);
  trigger->ClearEntries();
  trigger->AddEntry(EventTriggerType::PointerDown, [&](PointerEventData& e) {
    got.push_back("first");
    // This removes the callback that is running, and the next line still reads its captures. The
    // event in progress must therefore keep the old entries alive, which is also why "old" still
    // runs.
    trigger->ClearEntries();
    trigger->AddEntry(EventTriggerType::PointerDown, note("second"));
    (void)e;
  });
  trigger->AddEntry(EventTriggerType::PointerDown, note("old"));
  Down({10, 10});
  Up({10, 10});
  // The entries are now just "second", so the new press logs neither "first" nor "old".
  Down({10, 20});
  EXPECT_EQ(got, (Events{"first", "old@10", "second@20"}));
}

TEST_F(EventSystemTest, FrameLoopFeedsTheCurrentSystemFromInput) {
  Input::Install(nullptr);
  Input::System().SetScreenSize(1080, 1920);
  // Starts an input frame in the loop's Input phase, so touches queued between RunFrame calls are
  // picked up by the next one.
  FrameLoop::AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
  UiModule::Install();
  MakeBox("box", nullptr, 0, 0, 500, 500);
  Input::System().TouchDown(3, {100, 100});
  FrameLoop::RunFrame(0.016f);
  // Lifted in a later frame than the press, at the same spot, so the two frames together make a
  // click.
  Input::System().TouchUp(3, {100, 100});
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(Presses(), (Events{"box:Down", "box:Up", "box:Click"}));
  // TearDown resets the scene and the frame loop but not these two, so the test undoes them
  // itself.
  UiModule::Uninstall();
  Input::Install(nullptr);
}

}  // namespace
}  // namespace engine
