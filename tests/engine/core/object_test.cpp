/*
 * Drives objects through creation, activation, frames and deferred destruction, and compares the
 * callbacks they receive with exact expected sequences. Recorder components append each event to
 * the log of the fixture, the runner advances whole frames, and Take hands over the log and
 * empties it, so a check sees just what happened since the previous Take. Within a frame the
 * expected order is starts, OnFrame calls, OnLateFrame calls, then disposal of whatever was marked
 * as destroyed. Further tests cover sibling order, lookups, reparenting, templates and cloning.
 * Scene, loop and time are global state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Writes "tag:Event" for every callback, then runs `on` (if set) with the event name.
class Recorder : public Component {
 public:
  // Keeps a pointer to the log, so the log must outlive the component. Clones write to the same
  // log under the same tag.
  Recorder(std::string tag, Log_& log) : tag_(std::move(tag)), log_(&log) {}
  // Clone copies this hook too. Locals it captures by reference must not be touched by callbacks
  // that arrive after the test body has ended, which is why hooks here check the event name first.
  std::function<void(Recorder&, const std::string&)> on;
  int value = 0;
  Handle<GameObject> target;

  // The copy constructor carries over value, target, hook, tag and log pointer. At this point
  // target still names the object the source pointed at; RemapReferences corrects it afterwards.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }
  // A handle to an object inside the copied tree turns into a handle to its copy; a handle to
  // anything else comes back unchanged.
  void RemapReferences(const HandleRemap& remap) override { target = remap.Remap(target); }

 protected:
  void OnCreated() override { Note("Created"); }
  void OnActivated() override { Note("Activated"); }
  void OnDeactivated() override { Note("Deactivated"); }
  void OnStarted() override { Note("Started"); }
  void OnFrame() override { Note("Frame"); }
  void OnLateFrame() override { Note("LateFrame"); }
  void OnDisposed() override { Note("Disposed"); }
  void OnAppPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
  void OnAppQuitting() override { Note("Quitting"); }

 private:
  // The event is logged before the hook runs, so callbacks the hook triggers appear after it, and
  // the entry is kept even if the hook throws.
  void Note(const std::string& event) {
    log_->push_back(tag_ + ":" + event);
    if (on) on(*this, event);
  }
  std::string tag_;
  Log_* log_;
};

// Has no Clone override, which the clone test relies on. Elsewhere it serves as a component that
// leaves no trace in the log.
class Plain : public Component {};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
  }
  // Runs before the members of the fixture are destroyed, so a recorder that is called back during
  // the reset still has a log to write to.
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
  }
  // The log since the last call.
  Log_ Take() { return std::exchange(log, {}); }

  Log_ log;
  FixedStepRunner runner;
};

TEST_F(ObjectTest, LifecycleOrderTable) {
  GameObject* object = nullptr;
  Recorder* a = nullptr;
  struct Step {
    const char* what;
    std::function<void()> act;
    Log_ expected;
  };
  // The rows share one object and each starts from the state the previous row left, so a row
  // cannot be moved or dropped alone. Captures are by reference because the first row fills in
  // object and a for the later ones.
  const std::vector<Step> steps = {
      {"add to an active object",
       [&] {
         object = GameObject::Create("A");
         a = object->AddComponent<Recorder>("a", log);
       },
       {"a:Created", "a:Activated"}},
      {"first frame", [&] { runner.RunFrames(1); }, {"a:Started", "a:Frame", "a:LateFrame"}},
      {"second frame", [&] { runner.RunFrames(1); }, {"a:Frame", "a:LateFrame"}},
      {"disable", [&] { a->SetEnabled(false); }, {"a:Deactivated"}},
      {"frame while disabled", [&] { runner.RunFrames(1); }, {}},
      {"enable", [&] { a->SetEnabled(true); }, {"a:Activated"}},
      {"frame, no second start", [&] { runner.RunFrames(1); }, {"a:Frame", "a:LateFrame"}},
      {"deactivate object", [&] { object->SetActive(false); }, {"a:Deactivated"}},
      {"enable while inactive", [&] { a->SetEnabled(false), a->SetEnabled(true); }, {}},
      {"frame while inactive", [&] { runner.RunFrames(1); }, {}},
      {"pause reaches inactive", [&] { FrameLoop::BroadcastAppPaused(true); }, {"a:Paused"}},
      {"quit", [&] { FrameLoop::BroadcastAppQuitting(); }, {"a:Quitting"}},
      {"destroy is deferred", [&] { Destroy(object); }, {}},
      {"end of frame disposes", [&] { runner.RunFrames(1); }, {"a:Disposed"}},
  };
  for (const Step& step : steps) {
    // The log is taken after each step, also where nothing is expected, so a stray callback is
    // blamed on the step that caused it.
    step.act();
    EXPECT_EQ(Take(), step.expected) << step.what;
  }
}

TEST_F(ObjectTest, ActivationGating) {
  // Nothing runs on an inactive object; OnCreated runs disabled or not; a disabled component gets
  // no OnActivated; never-created components get no OnDisposed.
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  GameObject* sleeper = GameObject::Create("S", parent);
  // Switched off in its own right, not just through the parent, so activating the parent later
  // does not wake it and "s" never shows up in the log, not even at disposal.
  sleeper->SetActive(false);
  parent->SetActive(false);
  auto* p = parent->AddComponent<Recorder>("p", log);
  auto* c = child->AddComponent<Recorder>("c", log);
  auto* off = child->AddComponent<Recorder>("off", log);
  off->SetEnabled(false);
  sleeper->AddComponent<Recorder>("s", log);
  EXPECT_EQ(Take(), Log_{});
  EXPECT_FALSE(c->IsActiveAndEnabled());

  parent->SetActive(true);
  // Each component gets Created and Activated together before the next one is touched; there is no
  // separate pass for creation. The disabled one gets Created alone.
  EXPECT_EQ(Take(), (Log_{"p:Created", "p:Activated", "c:Created", "c:Activated", "off:Created"}));
  EXPECT_TRUE(c->IsActiveAndEnabled());
  EXPECT_FALSE(off->IsActiveAndEnabled());

  runner.RunFrames(1);
  EXPECT_EQ(Take(),
            (Log_{"p:Started", "c:Started", "p:Frame", "c:Frame", "p:LateFrame", "c:LateFrame"}));

  // Parents before children.
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Log_{"p:Deactivated", "c:Deactivated"}));
  // The child is inactive only through its parent and keeps its own flag, which is what lets it
  // come back when the parent does.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  (void)p;

  Destroy(parent);
  runner.RunFrames(1);
  // No second Deactivated, as the tree was already inactive. "off" is disposed because it was
  // created, although it was never enabled while active.
  EXPECT_EQ(Take(), (Log_{"p:Disposed", "c:Disposed", "off:Disposed"}));
}

TEST_F(ObjectTest, ComponentsAddedDuringFrameRunFromNextFrame) {
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<Recorder>("a", log);
  runner.RunFrames(1);
  Take();
  int frames = 0;
  ra->on = [&](Recorder&, const std::string& e) {
    // The counter moves only on Frame events, because the first test short-circuits. Without it,
    // every later frame would add another pair of components.
    if (e != "Frame" || frames++ != 0) return;
    // OnCreated inside another component's OnFrame, synchronously.
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("b", log);
    a->AddComponent<Recorder>("a2", log);
  };
  runner.RunFrames(1);
  // Both new components exist before the late pass begins, yet get neither Started nor LateFrame
  // in this frame.
  EXPECT_EQ(Take(), (Log_{"a:Frame", "b:Created", "b:Activated", "a2:Created", "a2:Activated",
                          "a:LateFrame"}));
  runner.RunFrames(1);
  // Order follows the hierarchy, not creation: b was added before a2, but a2 sits on the first
  // root object and so runs ahead of it.
  EXPECT_EQ(Take(), (Log_{"a2:Started", "b:Started", "a:Frame", "a2:Frame", "b:Frame",
                          "a:LateFrame", "a2:LateFrame", "b:LateFrame"}));
}

TEST_F(ObjectTest, StartedChainsWithinTheFrame) {
  // An object made in OnStarted is ready in the same frame: all starts run before any OnFrame.
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<Recorder>("a", log);
  ra->on = [&](Recorder&, const std::string& e) {
    if (e == "Started") GameObject::Create("B")->AddComponent<Recorder>("b", log);
  };
  // Drops a's Created and Activated, which came from AddComponent.
  Take();
  runner.RunFrames(1);
  // The start pass picks up components added while it runs, unlike those added in OnFrame, which
  // wait for the next frame.
  EXPECT_EQ(Take(), (Log_{"a:Started", "b:Created", "b:Activated", "b:Started", "a:Frame",
                          "b:Frame", "a:LateFrame", "b:LateFrame"}));
}

TEST_F(ObjectTest, DeferredDestroyKeepsHandlesUntilEndOfFrame) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  auto* rp = parent->AddComponent<Recorder>("p", log);
  auto* rc = child->AddComponent<Recorder>("c", log);
  auto* extra = parent->AddComponent<Plain>();
  Handle<GameObject> hp = parent->GetHandle();
  Handle<GameObject> hc = child->GetHandle();
  Handle<Recorder> hrc = rc->HandleOf<Recorder>();
  Handle<Plain> hextra = extra->HandleOf<Plain>();
  EXPECT_FALSE(rc->HandleOf<Plain>());  // typed handle of the wrong type is null
  runner.RunFrames(1);
  Take();

  // Destroying the parent inside the parent's own OnFrame: the child's OnFrame is skipped.
  rp->on = [&](Recorder&, const std::string& e) {
    if (e == "Frame") Destroy(parent);
  };
  Destroy(extra);
  EXPECT_EQ(parent->GetComponent<Plain>(), nullptr);  // lookups skip what is marked
  EXPECT_TRUE(hextra.IsAlive());
  runner.RunFrames(1);
  // Marking the parent marks its subtree, so c gets no Frame and neither gets LateFrame. At the
  // end of the frame one Destroy call deactivates the whole tree, parent first, and only then
  // disposes it.
  EXPECT_EQ(Take(),
            (Log_{"p:Frame", "p:Deactivated", "c:Deactivated", "p:Disposed", "c:Disposed"}));
  EXPECT_FALSE(hp.IsAlive());
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_FALSE(hrc.IsAlive());
  EXPECT_FALSE(hextra.IsAlive());
  EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0);

  // Marked now, still resolvable, freed at the end of the frame.
  GameObject* other = GameObject::Create("O");
  GameObject* inner = GameObject::Create("I", other);
  Handle<GameObject> ho = other->GetHandle();
  Destroy(other);
  EXPECT_TRUE(ho.IsAlive());
  EXPECT_TRUE(other->IsDestroyed());
  EXPECT_TRUE(inner->IsDestroyed());
  // Objects have a Transform from creation, so null here means that both marked objects are hidden
  // from scene-wide searches while their handles still resolve.
  EXPECT_EQ(FindObjectOfType<Transform>(), nullptr);
  runner.RunFrames(1);
  EXPECT_FALSE(ho.IsAlive());
}

TEST_F(ObjectTest, CallbacksRemovingSelfAndNeighbour) {
  std::vector<GameObject*> objects;
  std::vector<Recorder*> recs;
  for (const char* name : {"a", "b", "c", "d"}) {
    objects.push_back(GameObject::Create(name));
    recs.push_back(objects.back()->AddComponent<Recorder>(name, log));
  }
  runner.RunFrames(1);
  Take();
  // a removes itself and b; c moves d to the front (d must still run once) and disables itself.
  recs[0]->on = [&](Recorder&, const std::string& e) {
    if (e != "Frame") return;
    Destroy(objects[0]);
    Destroy(objects[1]);
  };
  recs[2]->on = [&](Recorder& self, const std::string& e) {
    if (e != "Frame") return;
    objects[3]->SetAsFirstSibling();
    self.SetEnabled(false);
  };
  runner.RunFrames(1);
  // Disabling takes effect at once, so c:Deactivated follows directly; destruction waits for the
  // end of the frame. The late pass skips a, which is marked, and c, which is disabled. Two
  // Destroy calls give two complete Deactivated and Disposed pairs, one object after the other.
  EXPECT_EQ(Take(), (Log_{"a:Frame", "c:Frame", "c:Deactivated", "d:Frame", "d:LateFrame",
                          "a:Deactivated", "a:Disposed", "b:Deactivated", "b:Disposed"}));

  // Components of one object: one removes itself and its neighbour.
  GameObject* o = GameObject::Create("o");
  auto* x = o->AddComponent<Recorder>("x", log);
  auto* y = o->AddComponent<Recorder>("y", log);
  auto* z = o->AddComponent<Recorder>("z", log);
  runner.RunFrames(1);
  Take();
  x->on = [&](Recorder& self, const std::string& e) {
    if (e != "Frame") return;
    Destroy(&self);
    Destroy(y);
  };
  runner.RunFrames(1);
  // d leads because it is now the first root, and c is still disabled. y was marked by x before
  // its turn came, so it gets no Frame, while z behind it is not skipped.
  EXPECT_EQ(Take(), (Log_{"d:Frame", "x:Frame", "z:Frame", "d:LateFrame", "z:LateFrame",
                          "x:Deactivated", "x:Disposed", "y:Deactivated", "y:Disposed"}));
  EXPECT_EQ(o->GetComponents<Recorder>(), (std::vector<Recorder*>{z}));
}

TEST_F(ObjectTest, SiblingOrderAndLookups) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", root);
  GameObject* c = GameObject::Create("c", root);
  GameObject* deep = GameObject::Create("deep", b);
  // Joins the one-letter child names in sibling order, so the whole order can be compared as one
  // string.
  auto names = [&] {
    std::string s;
    for (int i = 0; i < root->ChildCount(); ++i)
      s += root->GetChild(i)->Name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  c->SetSiblingIndex(0);
  EXPECT_EQ(names(), "cab");
  // Moving c to the end restores "abc"; index 99 then lands a in the last slot, which gives "bca".
  c->SetAsLastSibling();
  a->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), "bca");
  a->SetAsFirstSibling();
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetChild(3), nullptr);

  EXPECT_EQ(root->FindChild("b"), b);
  EXPECT_EQ(root->FindChild("b/deep"), deep);
  EXPECT_EQ(root->FindChild("deep"), nullptr);  // direct children only
  EXPECT_EQ(root->GetTransform()->Find("b/deep"), deep->GetTransform());

  // Depth first, sibling order, self included; inactive subtrees only when asked.
  auto* r0 = root->AddComponent<Plain>();
  auto* ra = a->AddComponent<Plain>();
  auto* rdeep = deep->AddComponent<Plain>();
  auto* rc = c->AddComponent<Plain>();
  b->SetActive(false);
  // rdeep is left out because b, the parent of its object, is inactive, even though deep's own
  // flag is still on.
  EXPECT_EQ(root->GetComponentsInChildren<Plain>(), (std::vector<Plain*>{r0, ra, rc}));
  EXPECT_EQ(root->GetComponentsInChildren<Plain>(true), (std::vector<Plain*>{r0, ra, rdeep, rc}));
  // The starting object is filtered like the rest: b is inactive, so the default search finds
  // nothing below it either.
  EXPECT_EQ(b->GetComponentInChildren<Plain>(), nullptr);
  EXPECT_EQ(b->GetComponentInChildren<Plain>(true), rdeep);
  EXPECT_EQ(deep->GetComponentInParent<Plain>(), r0);  // inactive levels are passed over
  EXPECT_EQ(deep->GetComponentInParent<Plain>(true), rdeep);
  EXPECT_EQ(rc->GetComponentInParent<Plain>(), rc);
  EXPECT_EQ(FindObjectsOfType<Plain>(), (std::vector<Plain*>{r0, ra, rc}));
  EXPECT_EQ(FindObjectsOfType<Plain>(true).size(), 4u);
  EXPECT_EQ(ra->GetComponent<Transform>(), a->GetTransform());

  // No frame runs after this, so the checks below show that lookups skip the object as soon as it
  // is marked.
  Destroy(a);
  EXPECT_EQ(root->FindChild("a"), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Plain>(), (std::vector<Plain*>{r0, rc}));
}

TEST_F(ObjectTest, ReparentingActivatesAndRefusesCycles) {
  GameObject* holder = GameObject::Create("holder");
  holder->SetActive(false);
  GameObject* item = GameObject::Create("item", holder);
  item->AddComponent<Recorder>("i", log);
  EXPECT_EQ(Take(), Log_{});
  GameObject* live = GameObject::Create("live");
  // Moving under an active parent delivers the creation that was held back. Moving back below
  // gives Deactivated alone, as creation happens once.
  item->SetParent(live);
  EXPECT_EQ(Take(), (Log_{"i:Created", "i:Activated"}));
  item->SetParent(holder);
  EXPECT_EQ(Take(), (Log_{"i:Deactivated"}));

  LogCapture capture;
  // item is a child of holder at this point, so the move would close a loop. It is refused with an
  // error and holder stays a root.
  holder->SetParent(item);
  EXPECT_EQ(holder->Parent(), nullptr);
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error,
      "SetParent: \"holder\" cannot become a child of itself or of its own descendant"));
  // A Transform cannot go without its object: the call logs an error and marks nothing.
  Destroy(item->GetTransform());
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error,
      "Destroy: the Transform of \"item\" cannot be destroyed; destroy the object"));
  EXPECT_FALSE(item->IsDestroyed());
}

TEST_F(ObjectTest, ThrowingCallbackIsLoggedAndOthersRun) {
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<Recorder>("a", log);
  a->AddComponent<Recorder>("b", log);
  ra->on = [](Recorder&, const std::string& e) {
    if (e == "Frame") throw std::runtime_error("boom");
  };
  // This frame throws as well. The capture starts only after it, so that exactly one error is
  // expected from the second frame.
  runner.RunFrames(1);
  Take();
  LogCapture capture;
  runner.RunFrames(1);
  // A throw ends just that one callback: b still runs, and a itself still gets LateFrame in the
  // same frame.
  EXPECT_EQ(Take(), (Log_{"a:Frame", "b:Frame", "a:LateFrame", "b:LateFrame"}));
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"OnFrame of a component on \"A\" threw: boom"}));
}

// A component that reads its configuration and a sibling in OnCreated.
class Reader : public Component {
 public:
  int configured = 0;
  // -1 means OnCreated has not run, which differs from having run with configured still at 0.
  int seenAtCreate = -1;
  bool sawSibling = false;

 protected:
  void OnCreated() override {
    seenAtCreate = configured;
    sawSibling = GetComponentInChildren<Plain>(true) != nullptr;
  }
};

TEST_F(ObjectTest, TemplateIsConfiguredBeforeOnCreated) {
  // The builder makes a detached tree, so OnCreated is held back while configured is set. It runs
  // once Instantiate has put the finished tree under an active parent, when the Icon child exists
  // too.
  Template cell("Cell", [] {
    auto root = std::make_unique<GameObject>("Cell");
    root->AddComponent<Reader>()->configured = 7;
    GameObject::Create("Icon", root.get())->AddComponent<Plain>();
    return root;
  });
  GameObject* parent = GameObject::Create("List");
  GameObject* first = Instantiate(cell, parent);
  GameObject* second = Instantiate(cell, parent);
  ASSERT_NE(first, second);
  EXPECT_EQ(first->Parent(), parent);
  EXPECT_EQ(second->GetSiblingIndex(), 1);
  auto* reader = first->GetComponent<Reader>();
  EXPECT_EQ(reader->seenAtCreate, 7);
  EXPECT_TRUE(reader->sawSibling);
  EXPECT_NE(first->FindChild("Icon"), nullptr);

  // Under an inactive parent nothing is created until the parent activates.
  parent->SetActive(false);
  GameObject* third = Instantiate(cell, parent);
  EXPECT_EQ(third->GetComponent<Reader>()->seenAtCreate, -1);
  parent->SetActive(true);
  EXPECT_EQ(third->GetComponent<Reader>()->seenAtCreate, 7);

  LogCapture capture;
  EXPECT_EQ(Instantiate(Template{}, parent), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Instantiate: template \"\" built nothing"));
}

TEST_F(ObjectTest, CloneCopiesTreeAndRemapsInnerHandles) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* original = GameObject::Create("piece");
  original->GetTransform()->SetLocalPosition({1, 2, 3});
  GameObject* shadow = GameObject::Create("shadow", original);
  shadow->SetActive(false);
  auto* rec = original->AddComponent<Recorder>("orig", log);
  rec->value = 42;
  rec->SetEnabled(false);
  // One handle points into the tree being copied and the other, below, points outside it, so both
  // outcomes of the remap are covered.
  rec->target = shadow->GetHandle();
  auto* outer = shadow->AddComponent<Recorder>("inner", log);
  outer->target = outside->GetHandle();
  original->AddComponent<Plain>();  // not cloneable
  Take();

  LogCapture capture;
  GameObject* copy = Instantiate(*original, outside);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), outside);
  EXPECT_EQ(copy->Name(), "piece");
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
  GameObject* copyShadow = copy->FindChild("shadow");
  ASSERT_NE(copyShadow, nullptr);
  EXPECT_FALSE(copyShadow->ActiveSelf());
  auto* copyRec = copy->GetComponent<Recorder>();
  ASSERT_NE(copyRec, nullptr);
  EXPECT_NE(copyRec, rec);
  EXPECT_EQ(copyRec->value, 42);
  EXPECT_FALSE(copyRec->IsEnabled());
  EXPECT_EQ(copyRec->target.Get(), copyShadow);                                     // into the copy
  EXPECT_EQ(copyShadow->GetComponents<Recorder>().front()->target.Get(), outside);  // outside kept
  EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
  // The single error comes from Plain: a component that cannot be cloned is reported and left out,
  // and the rest of the copy goes on.
  EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  // The copy is live: its enabled-off recorder was created; the inactive child's was not.
  EXPECT_EQ(Take(), (Log_{"orig:Created"}));

  // Instantiate of a component returns the matching component of the copy.
  Recorder* again = Instantiate(*rec, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, rec);
  EXPECT_EQ(again->value, 42);
  // A null parent makes the copy a root.
  EXPECT_EQ(again->GetGameObject()->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
