/*
 * Tests a silent audio device and an SDL one. The silent device keeps a record of its plays
 * against a clock that moves only when the test advances it, so overlaps and endings can be
 * checked exactly. The SDL tests run on the dummy driver and look at channel counts, since nothing
 * can be heard. Failures show up as an empty clip or a silent device, with the reason in the
 * captured log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/log.h"
#include "wav_fixture.h"

namespace engine {
namespace {

TEST(NullAudioDeviceTest, RecordsOverlappingPlaysWithTheirVolumesUntilTheyEnd) {
  NullAudioDevice device;
  auto clip = std::make_shared<AudioClip>("click", 0.5f);
  device.SetMasterVolume(0.75f);
  EXPECT_TRUE(device.PlayOneShot(*clip, 0.25f));
  // The first play covers 0 to 0.5 s and the second 0.25 to 0.75 s. So two sound at 0.25, one at
  // 0.5 and none at 0.75: a play whose end is reached exactly no longer counts.
  device.Advance(0.25f);
  EXPECT_TRUE(device.PlayOneShot(*clip, 1.0f));
  EXPECT_EQ(device.PlayingCount(), 2);  // the second does not cut the first
  device.Advance(0.25f);
  EXPECT_EQ(device.PlayingCount(), 1);
  device.Advance(0.25f);
  EXPECT_EQ(device.PlayingCount(), 0);

  // The play's own volume and the master volume are kept apart, 0.25 and 0.75 rather than their
  // product. The last two numbers are the start time and the clip's length.
  std::vector<AudioPlayRecord> expected = {{"click", 0.25f, 0.75f, false, 0.0f, 0.5f},
                                           {"click", 1.0f, 0.75f, false, 0.25f, 0.5f}};
  EXPECT_EQ(device.Plays(), expected);
}

TEST(NullAudioDeviceTest, ClampsVolumesAndRecordsMuteAndStop) {
  NullAudioDevice device;
  auto clip = std::make_shared<AudioClip>("hint", 1.0f);
  // NaN compares false with everything, so a plain range check could let it through; the device
  // has to turn it into 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  device.SetMasterVolume(2.0f);
  EXPECT_EQ(device.MasterVolume(), 1.0f);
  device.SetMasterVolume(nan);
  EXPECT_EQ(device.MasterVolume(), 0.0f);
  device.SetMasterVolume(0.5f);

  device.PlayOneShot(*clip, -1.0f);
  device.PlayOneShot(*clip, 3.0f);
  device.PlayOneShot(*clip, nan);
  device.SetMuted(true);
  device.PlayOneShot(*clip, 0.5f);
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(device.Plays().size(), 4u);
  EXPECT_EQ(device.Plays()[0].volume, 0.0f);
  EXPECT_EQ(device.Plays()[1].volume, 1.0f);
  EXPECT_EQ(device.Plays()[2].volume, 0.0f);
  EXPECT_FALSE(device.Plays()[2].muted);
  EXPECT_TRUE(device.Plays()[3].muted);
  EXPECT_EQ(device.MasterVolume(), 0.5f);  // mute keeps the master volume for later

  // Plays at volume 0 and the muted one still count as playing.
  EXPECT_EQ(device.PlayingCount(), 4);
  device.StopAll();
  EXPECT_EQ(device.PlayingCount(), 0);
  device.PlayOneShot(*clip, 1.0f);  // a play right after a stop sounds
  EXPECT_EQ(device.PlayingCount(), 1);
}

TEST(NullAudioDeviceTest, MeasuresWavClipsAndRefusesEmptyData) {
  NullAudioDevice device;
  LogCapture log;
  auto wav = testing::MakeSineWav(0.5f);
  auto clip = device.LoadClip(wav, "tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);

  EXPECT_FALSE(device.LoadClip({}, "nothing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip nothing cannot be decoded: no data"));

  // These bytes are not a WAV, so the length cannot be measured. The silent device still hands out
  // a clip, with length 0, and only warns; empty data above gave no clip.
  std::vector<std::uint8_t> junk = {'O', 'g', 'g', 'S', 0, 1, 2};
  auto unknown = device.LoadClip(junk, "music");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->Length(), 0.0f);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Audio clip music: length unknown on the silent device"));
}

// Opens SDL's dummy driver, which needs no sound card; skips when even that cannot open.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio is opened, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDeviceSettings settings;
    settings.initialChannels = 2;
    settings.maxChannels = 4;
    device_ = SdlAudioDevice::Open(settings);
    if (device_->IsSilent()) {
      auto texts = log_.Texts(LogLevel::Warning);
      ASSERT_FALSE(texts.empty());  // the fallback always says why
      GTEST_SKIP() << "SDL dummy audio driver cannot open: " << texts.back();
    }
  }
  // Declared ahead of device_, so it is destroyed after it and still captures what the device logs
  // while closing.
  LogCapture log_;
  std::unique_ptr<AudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, PlaysGeneratedWavOverlappingAndGrowsChannelsUpToTheCap) {
  auto& sdl = static_cast<SdlAudioDevice&>(*device_);
  auto clip = device_->LoadClip(testing::MakeSineWav(2.0f), "tone");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 2.0f, 0.01f);
  EXPECT_EQ(sdl.ChannelCount(), 2);

  device_->SetMasterVolume(0.5f);
  // The clip lasts 2 s, so nothing ends during the loop. Two plays fill the first channels, two
  // more make the device grow to 4, and the last two take over channels in use, yet every call
  // succeeds.
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(device_->PlayOneShot(*clip, 0.5f)) << i;
  EXPECT_EQ(sdl.ChannelCount(), 4);       // grew from 2, stopped at the cap
  EXPECT_EQ(device_->PlayingCount(), 4);  // the oldest plays gave way to the newest
  EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());

  device_->SetMuted(true);
  device_->StopAll();
  EXPECT_EQ(device_->PlayingCount(), 0);
}

TEST_F(SdlAudioDeviceTest, RefusesUndecodableBytesAndSecondDevice) {
  std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(device_->LoadClip(junk, "junk"));
  auto errors = log_.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // A search fixed at position 0 tests for a prefix; the decoder's own reason follows it and is
  // not compared.
  EXPECT_EQ(errors[0].rfind("Audio clip junk cannot be decoded: ", 0), 0u) << errors[0];

  // The fixture's device is still open here. A refused Open returns a silent device, not null, so
  // callers can go on using it.
  auto second = SdlAudioDevice::Open();
  EXPECT_TRUE(second->IsSilent());
  EXPECT_TRUE(log_.Contains(
      LogLevel::Warning,
      "Audio device could not be opened (another audio device is open); sounds are silent"));
}

}  // namespace
}  // namespace engine
