// Effects: built under the parent at the given place, grown linearly from the template's scale
// to 1 over the entry's duration, then gone; ids and indices that name nothing show nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/tween/tweens.h"
#include "services/data_handler.h"
#include "services/effect_repository.h"
#include "services/effect_service.h"
#include "services/save_app_service.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using engine::GameObject;
using engine::Vector3;

// Plays effects from a small repository under a board object and follows them frame by frame until
// they remove themselves. The service finds its repository through the data hub, so the fixture
// builds the hub with its repository first, then the service and the board. Growth is a tween on
// the shared tween list, which moves only because the fixture hooks it into the frame loop; the
// runner's frames therefore set the pace. Handles are used to watch effects, since they stay
// usable after their object is gone.
engine::Template Effect(const std::string& name, float scale) {
  return engine::Template(name, [name, scale] {
    auto root = std::make_unique<GameObject>(name);
    root->GetTransform()->SetLocalScale({scale, scale, scale});
    return root;
  });
}

class EffectServiceTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    SaveAppService::ResetForTests();
    // Nothing else in this fixture steps the tweens; without the hook an effect would keep its
    // starting scale and never end.
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });

    auto repository = std::make_shared<Repositories::EffectRepository>();
    repository->Register("snap", Effect("snap", 0.5f), 0.5f);
    // No duration is given, so this entry gets the default, and the next call adds a second
    // template to the same id.
    repository->Register("great", Effect("great A", 0.0f));
    repository->Register("great", Effect("great B", 0.0f), 9.0f);  // keeps the first duration
    // A known id with an empty template list, which is a different case from an unknown id.
    repository->Add({"empty", 1.0f, {}});
    GameObject* hub = GameObject::Create("DataHandler");
    hub->AddComponent<DataHandler>()->effectRepository = repository;
    service = GameObject::Create("EffectService")->AddComponent<EffectService>();
    board = GameObject::Create("Board");
  }
  void TearDown() override {
    // The tween list is shared by the whole process, so tweens left over are ended before their
    // objects go with the scene.
    engine::tween::Tweens::Main().KillAll();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    SaveAppService::ResetForTests();
    TempDataFolderTest::TearDown();
  }

  engine::ScopedMemoryPreferences prefs;
  engine::FixedStepRunner runner;
  EffectService* service = nullptr;
  GameObject* board = nullptr;
};

TEST_F(EffectServiceTest, EffectGrowsFromItsTemplateScaleToOneAndRemovesItself) {
  // The last argument picks the template by index; -1 asks for a random one.
  auto effect = service->PlayEffect("snap", board->GetTransform(), {3, -2, 0}, 0);
  ASSERT_TRUE(effect.IsAlive());
  EXPECT_EQ(effect->Parent(), board);
  EXPECT_EQ(effect->Name(), "snap");
  EXPECT_EQ(effect->GetTransform()->LocalPosition(), (Vector3{3, -2, 0}));
  // No frame has run yet, so the scale is still the template's own.
  EXPECT_EQ(effect->GetTransform()->LocalScale().x, 0.5f);

  runner.RunFrames(16);  // 0.25 s of 0.5 s
  ASSERT_TRUE(effect.IsAlive());
  const Vector3 halfway = effect->GetTransform()->LocalScale();
  // Half of the time covers half of the way from 0.5 to 1: 0.5 + 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(halfway.x, 0.75f);
  EXPECT_EQ(halfway.y, halfway.x);
  EXPECT_EQ(halfway.z, halfway.x);

  // The second 16 frames complete the 0.5 s, and the effect is removed within them.
  runner.RunFrames(16);
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_EQ(board->ChildCount(), 0);
}

TEST_F(EffectServiceTest, EntryDurationDefaultsToOneSecondAndRandomPicksATemplate) {
  auto effect = service->PlayEffect("great", board->GetTransform(), {}, -1);
  ASSERT_TRUE(effect.IsAlive());
  EXPECT_TRUE(effect->Name() == "great A" || effect->Name() == "great B");
  // A frame lasts 1/64 s, so 63 frames stop just short of the default second and two more pass it.
  // With the 9 s of the second registration the effect would still be alive at the end.
  runner.RunFrames(63);
  EXPECT_TRUE(effect.IsAlive());
  runner.RunFrames(2);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(EffectServiceTest, UnknownIdsAndMissingTemplatesShowNothing) {
  struct Case {
    const char* id;
    int index;
  };
  // "snap" has one template and "great" two, so indices 1 and 2 are just past their ends. -2 is
  // not taken as random, and -1 on "empty" has nothing to choose from.
  const Case cases[] = {{"nope", 0},  {"snap", 1},   {"snap", -2},
                        {"great", 2}, {"empty", -1}, {"empty", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.index));
    EXPECT_FALSE(service->PlayEffect(c.id, board->GetTransform(), {}, c.index).IsAlive());
  }
  EXPECT_FALSE(service->PlayEffect("snap", nullptr, {}, 0).IsAlive());
  // Refused calls must not leave a half-built child under the board either.
  EXPECT_EQ(board->ChildCount(), 0);
}

TEST_F(EffectServiceTest, ParentDestroyedMidwayEndsTheEffectQuietly) {
  auto effect = service->PlayEffect("snap", board->GetTransform(), {}, 0);
  runner.RunFrames(4);
  engine::Destroy(board);
  // Longer than the 28 frames the effect had left, so a tween still holding the destroyed object
  // would have run to its end here.
  runner.RunFrames(40);
  EXPECT_FALSE(effect.IsAlive());
  // KillAll returns how many tweens it ended; zero shows that none was left behind.
  EXPECT_EQ(engine::tween::Tweens::Main().KillAll(), 0);
}

TEST_F(EffectServiceTest, ASecondServiceDestroysItsOwnObject) {
  auto second = GameObject::Create("Second");
  const auto handle = second->GetHandle();
  second->AddComponent<EffectService>();
  runner.RunFrames(1);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(EffectService::Instance(), service);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
