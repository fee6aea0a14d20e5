// The audio service on the silent device, stepped at 1/64 s: the repeat guard, mute switches,
// the warnings, clip choice, the master volume and the single instance.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "services/audio_repository.h"
#include "services/audio_service.h"
#include "services/data_handler.h"
#include "services/save_app_service.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using Repositories::AudioRepository;
using Repositories::SerializedAudioData;

// A name and a length are all these tests need of a clip, since nothing here listens to samples.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
  return std::make_shared<engine::AudioClip>(name, seconds);
}

class AudioServiceTest : public engine::testing_io::TempDataFolderTest {
 protected:
  // The base runs first here and last in TearDown, so the temporary data folder is in place
  // whenever the save service is reset.
  void SetUp() override {
    TempDataFolderTest::SetUp();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    SaveAppService::ResetForTests();
  }
  void TearDown() override {
    // The scene goes while prefs and device still exist; as members they outlive TearDown.
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    SaveAppService::ResetForTests();
    TempDataFolderTest::TearDown();
  }

  // The hub with the sound list, then the service with its own source.
  AudioService* Start() {
    auto repository = std::make_shared<AudioRepository>();
    repository->Add({"link", 0.2f, {Clip("link", 1.0f)}});
    // Three clips make 0 to 2 the valid indices.
    repository->Add(
        {"click", 0.2f, {Clip("click_1", 0.25f), Clip("click_2", 0.25f), Clip("click_3", 0.25f)}});
    // A known id with nothing to play, which is a different case from an unknown id.
    repository->Add({"empty", 0.2f, {}});
    repository->Add({"link", 0.9f, {Clip("second link", 1.0f)}});  // shadowed by the first
    engine::GameObject* hub = engine::GameObject::Create("DataHandler");
    hub->AddComponent<DataHandler>()->audioRepository = repository;

    engine::GameObject* audio = engine::GameObject::Create("AudioService");
    audio->AddComponent<AudioSource>(device);
    // The service does its start-up work inside this call: the mute test finds the missing switch
    // written without running a frame.
    return audio->AddComponent<AudioService>();
  }

  // Lists clip names rather than sound ids, in play order: the third clip of "click" appears as
  // "click_3".
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& play : device->Plays())
      names.push_back(play.clip);
    return names;
  }

  engine::ScopedMemoryPreferences prefs;
  // Shared by the sources and the mixer, so a test sees everything they send in one place.
  std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
  engine::FixedStepRunner runner;
};

// Frames are counted from the previous request, whether it was accepted or not. The requests fall
// 0, 6, 12 and 13 frames after the first play; the one at 13 is accepted, so the next two are
// measured from it, at 12 and 13. Three plays are accepted in all.
TEST_F(AudioServiceTest, RepeatIsBlockedForTheFirstFifthOfTheClipAfterEachAcceptedPlay) {
  AudioService* audio = Start();
  runner.RunFrames(1);
  struct Case {
    int framesBefore;  // frames since the previous request
    bool plays;
  };
  // 1 s clip, threshold 0.2: 12/64 s = 0.1875 is too early, 13/64 s = 0.203 is not; each
  // accepted repeat restarts the countdown.
  const Case cases[] = {{0, true}, {6, false}, {6, false}, {1, true}, {12, false}, {1, true}};
  size_t expected = 0;
  for (const Case& c : cases) {
    runner.RunFrames(c.framesBefore);
    audio->PlaySfx("link");
    if (c.plays) ++expected;
    EXPECT_EQ(device->Plays().size(), expected) << "after " << c.framesBefore << " frames";
  }
  ASSERT_EQ(audio->CurrentlyPlayed().count("link"), 1u);
  // No frame has run since the last accepted play, so the record still holds the full length of
  // the clip.
  EXPECT_EQ(audio->CurrentlyPlayed().at("link").durationLeft, 1.0f);

  // The record runs out 64 frames after the last accepted play; then a play is fresh again.
  runner.RunFrames(63);
  EXPECT_EQ(audio->CurrentlyPlayed().count("link"), 1u);
  // 1/64 is exact in binary, so 64 steps take exactly 1 s off the record and no rounding can shift
  // its end by a frame.
  runner.RunFrames(1);
  EXPECT_TRUE(audio->CurrentlyPlayed().empty());
  audio->PlaySfx("link");
  EXPECT_EQ(device->Plays().size(), expected + 1);
}

// The guard works per id, so two sounds may start in the same instant. The volume played is the
// source's times the request's: 0.5 x 1 = 0.5 and 0.5 x 0.5 = 0.25.
TEST_F(AudioServiceTest, DifferentSoundsOverlapAndCarryTheirVolume) {
  AudioService* audio = Start();
  audio->audioSource()->volume = 0.5f;
  audio->PlaySfx("link", 1.0f, 0);
  audio->PlaySfx("click", 0.5f, 2);
  ASSERT_EQ(Played(), (std::vector<std::string>{"link", "click_3"}));
  EXPECT_EQ(device->Plays()[0].volume, 0.5f);
  EXPECT_EQ(device->Plays()[1].volume, 0.25f);
  EXPECT_EQ(device->PlayingCount(), 2);
  EXPECT_EQ(audio->CurrentlyPlayed().size(), 2u);
}

TEST_F(AudioServiceTest, ClipIndicesOutsideTheListPlayNothing) {
  AudioService* audio = Start();
  // 3 is the first index past the end. -2 shows that only -1 asks for a random clip, not every
  // negative number.
  for (int index : {3, 99, -2})
    audio->PlaySfx("click", 1.0f, index);
  audio->PlaySfx("empty", 1.0f, -1);
  audio->PlaySfx("empty", 1.0f, 0);
  EXPECT_TRUE(device->Plays().empty());
  EXPECT_TRUE(audio->CurrentlyPlayed().empty());  // nothing blocks a later good request

  audio->PlaySfx("click", 1.0f, -1);
  ASSERT_EQ(device->Plays().size(), 1u);
  // A prefix test: the clip is chosen at random, so any of the three may have been played.
  EXPECT_EQ(device->Plays()[0].clip.rfind("click_", 0), 0u);
}

TEST_F(AudioServiceTest, MusicMuteSilencesEverySoundAndMissingSwitchesAreWrittenAtStart) {
  EXPECT_FALSE(prefs.Store().HasKey("MusicMute"));
  // One switch is set and the other left out before the service starts, to tell keeping a value
  // from writing a default.
  prefs.Store().SetInt("VibrationMute", 1);
  AudioService* audio = Start();
  EXPECT_EQ(prefs.Store().GetInt("MusicMute", -1), 0);
  EXPECT_EQ(prefs.Store().GetInt("VibrationMute", -1), 1);  // an existing value is kept
  EXPECT_TRUE(AudioService::IsVibrationMute());

  engine::LogCapture log;
  AudioService::SetMusicMute(true);
  EXPECT_EQ(prefs.Store().GetInt("MusicMute", -1), 1);
  EXPECT_TRUE(AudioService::IsMusicMute());
  for (const char* id : {"click", "link", "unknown"})
    audio->PlaySfx(id);
  // With no source this call would warn if the sound were on, as "unknown" above would.
  audio->PlaySfx("click", nullptr, 1.0f, -1);
  EXPECT_TRUE(device->Plays().empty());
  EXPECT_TRUE(log.Entries().empty());  // muted comes first: not even a warning

  AudioService::SetMusicMute(false);
  AudioService::SetVibrationMute(false);
  EXPECT_EQ(prefs.Store().GetInt("VibrationMute", -1), 0);
  // Plays at once, because the muted requests for "click" left no record behind to block it.
  audio->PlaySfx("click");
  EXPECT_EQ(device->Plays().size(), 1u);
}

TEST_F(AudioServiceTest, MissingSourceAndUnknownIdWarnAndPlayNothing) {
  AudioService* audio = Start();
  engine::LogCapture log;
  audio->PlaySfx("link", nullptr, 1.0f, -1);
  audio->PlaySfx("wheel");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"AudioService have no audio source attached.",
                                      "No audio data with name: wheel"}));
  EXPECT_TRUE(device->Plays().empty());

  // Another object's source plays through the same guard.
  engine::GameObject* other = engine::GameObject::Create("Other");
  AudioSource* source = other->AddComponent<AudioSource>(device);
  // The earlier request for "link" without a source left no record, so this one is fresh. The next
  // comes through the service's own source and is still blocked: the guard goes by sound id, not
  // by source.
  audio->PlaySfx("link", source, 1.0f, -1);
  audio->PlaySfx("link");
  EXPECT_EQ(Played(), std::vector<std::string>{"link"});  // the first entry of that id
}

TEST_F(AudioServiceTest, MasterVolumeGoesToTheMixerInDecibels) {
  AudioService::SetMasterVolume(0.0f);  // no instance yet: nothing
  AudioService* audio = Start();
  AudioService::SetMasterVolume(0.0f);  // no mixer: nothing
  EXPECT_EQ(device->MasterVolume(), 1.0f);

  audio->mixer = std::make_shared<AudioMixer>(device);
  struct Case {
    float v;
    float decibels;
    float level;
  };
  // The value is clamped to 0..1 and laid evenly over 80 dB, (v - 1) x 80, so 0.75 gives -20. The
  // device level is 10^(dB / 20): -20 gives 0.1 and -40 gives 0.01. At -80 the formula would give
  // 0.0001, but the device must get 0, and the tolerance is tight enough to tell them apart.
  const Case cases[] = {{1.0f, 0.0f, 1.0f}, {0.5f, -40.0f, 0.01f}, {0.0f, -80.0f, 0.0f},
                        {1.5f, 0.0f, 1.0f}, {-1.0f, -80.0f, 0.0f}, {0.75f, -20.0f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    AudioService::SetMasterVolume(c.v);
    // Starts at a value that no case expects, so a read that leaves it untouched shows up.
    float decibels = 1.0f;
    ASSERT_TRUE(audio->mixer->GetFloat("MasterVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, c.decibels);
    EXPECT_NEAR(device->MasterVolume(), c.level, 1e-6f);
  }
  // A parameter name the mixer does not know is refused with false.
  EXPECT_FALSE(audio->mixer->SetFloat("MusicVolume", 0.0f));
}

TEST_F(AudioServiceTest, ASecondServiceDestroysItsOwnObject) {
  AudioService* first = Start();
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->AddComponent<AudioSource>(device);
  // Taken while the object is alive. After the frame below the raw pointer may dangle, and only
  // the handle can be asked.
  const auto secondHandle = second->GetHandle();
  second->AddComponent<AudioService>();
  EXPECT_EQ(AudioService::Instance(), first);
  runner.RunFrames(1);
  EXPECT_FALSE(secondHandle.IsAlive());
  EXPECT_EQ(AudioService::Instance(), first);

  // Once the first service is gone the instance is null again, not left pointing at a destroyed
  // object.
  engine::Destroy(first->GetGameObject());
  runner.RunFrames(1);
  EXPECT_EQ(AudioService::Instance(), nullptr);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
