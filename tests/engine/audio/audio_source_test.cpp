// An audio source's volume over its plays: new ones start at it, sounding ones follow SetVolume,
// and a play that ended (or lost its channel) is no longer reached.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/log.h"
#include "wav_fixture.h"

namespace engine {
namespace {

TEST(AudioSourceTest, VolumeReachesTheSourcesSoundingPlaysOnly) {
  auto device = std::make_shared<NullAudioDevice>();
  AudioSource source(device);
  AudioSource other(device);
  auto longClip = std::make_shared<AudioClip>("music", 2.0f);
  auto shortClip = std::make_shared<AudioClip>("click", 0.5f);

  source.volume = 0.5f;
  ASSERT_TRUE(source.PlayOneShot(*longClip, 0.5f));   // play 1
  ASSERT_TRUE(source.PlayOneShot(*shortClip, 1.0f));  // play 2
  ASSERT_TRUE(other.PlayOneShot(*longClip));          // play 3
  EXPECT_EQ(device->Plays()[0].volume, 0.25f);
  EXPECT_EQ(source.PlayingCount(), 2);

  device->Advance(1.0f);  // the click has ended
  source.SetVolume(1.0f);
  EXPECT_EQ(device->PlayVolume(1), 0.5f);  // the source's new volume x the play's own
  EXPECT_EQ(device->PlayVolume(2), 0.5f);  // ended: left as it was
  EXPECT_EQ(device->PlayVolume(3), 1.0f);  // another source's
  EXPECT_EQ(source.PlayingCount(), 1);
  source.SetVolume(-3.0f);
  EXPECT_EQ(device->PlayVolume(1), 0.0f);

  AudioSource silent;
  EXPECT_FALSE(silent.PlayOneShot(*shortClip));
  silent.SetVolume(0.5f);  // no device: nothing to reach, nothing breaks
  EXPECT_EQ(silent.PlayingCount(), 0);
}

TEST(AudioSourceTest, SdlPlayThatLostItsChannelIsNotReached) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  AudioDeviceSettings settings;
  settings.initialChannels = 1;
  settings.maxChannels = 1;
  std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open(settings);
  if (device->IsSilent()) GTEST_SKIP() << "SDL dummy audio driver cannot open";
  auto clip = device->LoadClip(testing::MakeSineWav(2.0f), "tone");
  ASSERT_TRUE(clip);

  const AudioPlayId first = device->Play(*clip, 1.0f);
  ASSERT_NE(first, 0u);
  device->SetPlayVolume(first, 0.5f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  const AudioPlayId second = device->Play(*clip, 0.25f);  // takes the only channel
  EXPECT_FALSE(device->IsPlaying(first));
  EXPECT_TRUE(device->IsPlaying(second));
  device->SetPlayVolume(first, 1.0f);  // must not reach the play now on its channel
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
  device->StopAll();
  EXPECT_FALSE(device->IsPlaying(second));
}

}  // namespace
}  // namespace engine
