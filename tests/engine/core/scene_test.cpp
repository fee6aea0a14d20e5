/*
 * Drives scene loading through SceneManager and checks the exact order in which component
 * callbacks arrive. Two registered builders create Probe components that append to one log owned
 * by the fixture. A test asks for a load, runs frames, then takes the log and compares it with the
 * expected sequence. A load takes effect at the end of a frame, so what a check sees depends on
 * how many frames ran before it. The managers hold global state, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Logs its callbacks as "tag:Event"; in OnCreated also notes how many Probes it can find, which
// shows whether the whole scene was built before the first OnCreated.
class Probe : public Component {
 public:
  // The log is borrowed, not owned, so it must outlive the probe; even OnDisposed writes to it.
  Probe(std::string tag, Log_& log) : tag_(std::move(tag)), log_(&log) {}
  int configured = 0;
  // Stays -1 until OnCreated has run, which differs from any value the builders set.
  int configuredAtCreate = -1;
  size_t probesAtCreate = 0;

 protected:
  void OnCreated() override {
    configuredAtCreate = configured;
    // Passing true counts inactive objects too. It matters here because m1 gets its Created call
    // before m2 is activated.
    probesAtCreate = FindObjectsOfType<Probe>(true).size();
    Note("Created");
  }
  void OnActivated() override { Note("Activated"); }
  void OnDeactivated() override { Note("Deactivated"); }
  void OnStarted() override { Note("Started"); }
  void OnFrame() override { Note("Frame"); }
  void OnDisposed() override { Note("Disposed"); }

 private:
  void Note(const char* event) { log_->push_back(tag_ + ":" + event); }
  std::string tag_;
  Log_* log_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    // `configured` is set only after AddComponent returns, so OnCreated can see 1 and 2 only if it
    // is held back until the builder has finished.
    SceneManager::RegisterScene("menu", [this](Scene& scene) {
      GameObject* root = GameObject::Create("Menu");
      EXPECT_EQ(root->GetScene(), &scene);
      EXPECT_FALSE(root->ActiveInHierarchy());  // loading: nothing is live yet
      root->AddComponent<Probe>("m1", log)->configured = 1;
      GameObject::Create("Button", root)->AddComponent<Probe>("m2", log)->configured = 2;
    });
    // Builds its root detached and hands ownership to the scene, the other way to add a root;
    // `board` is null after the move.
    SceneManager::RegisterScene("game", [this](Scene& scene) {
      auto board = std::make_unique<GameObject>("Board");
      board->AddComponent<Probe>("g1", log);
      scene.AddRoot(std::move(board));
    });
  }
  void TearDown() override {
    // Resets the scenes while the log member still exists, since probes being torn down may write
    // to it.
    SceneManager::Reset();
    FrameLoop::Reset();
  }
  // Leaves the log empty, so the next comparison covers only what happened since this call.
  Log_ Take() { return std::exchange(log, {}); }

  Log_ log;
  FixedStepRunner runner;
};

TEST_F(SceneTest, LoadedSceneIsBuiltWholeBeforeCreatedAndCreatedBeforeStarted) {
  SceneManager::LoadScene("menu");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "");  // only at the end of the frame
  runner.RunFrames(1);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "menu");
  EXPECT_EQ(Take(), (Log_{"m1:Created", "m1:Activated", "m2:Created", "m2:Activated"}));
  auto probes = FindObjectsOfType<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  for (Probe* p : probes) {
    EXPECT_EQ(p->probesAtCreate, 2u);
    EXPECT_EQ(p->configuredAtCreate, p->configured);
  }
  runner.RunFrames(1);
  // The load came at the end of the previous frame, so Started waits for this one, and both probes
  // start before either gets Frame.
  EXPECT_EQ(Take(), (Log_{"m1:Started", "m2:Started", "m1:Frame", "m2:Frame"}));
}

TEST_F(SceneTest, LoadReplacesSceneAndKeepsDontDestroyOnLoad) {
  SceneManager::LoadScene("menu");
  runner.RunFrames(1);
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* keptChild = GameObject::Create("KeptChild", keeper);
  keptChild->AddComponent<Probe>("k", log);
  DontDestroyOnLoad(keptChild);  // keeps its root
  EXPECT_EQ(keeper->GetScene(), &SceneManager::KeptScene());
  // Handles can still be asked about an object after it is destroyed, which the raw pointers
  // cannot.
  Handle<GameObject> keeperHandle = keeper->GetHandle();
  Handle<GameObject> menuHandle = SceneManager::ActiveScene().GetRoot(0)->GetHandle();
  runner.RunFrames(1);
  // Drops the start-up notes so that the next Take holds the load frame alone.
  Take();

  SceneManager::LoadScene("game");
  runner.RunFrames(1);
  // The old scene still runs its full frame, then both probes are deactivated before either is
  // disposed, and only then is the new scene created. The kept probe sees nothing but its Frame.
  EXPECT_EQ(Take(), (Log_{"m1:Frame", "m2:Frame", "k:Frame", "m1:Deactivated", "m2:Deactivated",
                          "m1:Disposed", "m2:Disposed", "g1:Created", "g1:Activated"}));
  EXPECT_FALSE(menuHandle.IsAlive());
  EXPECT_TRUE(keeperHandle.IsAlive());
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "game");
  EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 1);

  // Current scene first, then the kept objects.
  auto probes = FindObjectsOfType<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->Name(), "Board");
  EXPECT_EQ(probes[1]->Name(), "KeptChild");
  EXPECT_EQ(FindObjectOfType<Probe>(), probes[0]);
  runner.RunFrames(1);
  EXPECT_EQ(Take(), (Log_{"g1:Started", "g1:Frame", "k:Frame"}));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  LogCapture capture;
  SceneManager::LoadScene("nowhere");
  EXPECT_FALSE(SceneManager::IsLoadPending());
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"LoadScene: no scene named \"nowhere\""}));
}

TEST_F(SceneTest, InactiveObjectsAreFoundOnlyWhenAsked) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Probe>("a", log);
  GameObject* b = GameObject::Create("b");
  b->SetActive(false);
  Probe* hidden = b->AddComponent<Probe>("b", log);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  // b was created last, so its probe comes last in the result.
  EXPECT_EQ(FindObjectsOfType<Probe>(true).back(), hidden);
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
  EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}

}  // namespace
}  // namespace engine
