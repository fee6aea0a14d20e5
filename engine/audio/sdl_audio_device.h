#pragma once
// SdlAudioDevice: sounds through SDL2_mixer. Each one-shot play takes a free mixer channel; when
// every channel is busy the device doubles its channels up to `maxChannels`, and past that the
// oldest play gives its channel to the new one, so a burst of sounds never goes unheard.
// SDL_mixer is process-wide, so only one SDL device is open at a time.

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

struct AudioDeviceSettings {
  int frequency = 44100;
  int outputChannels = 2;
  int bufferFrames = 1024;
  int initialChannels = 8;  // mixer channels, i.e. plays that can overlap before growing
  int maxChannels = 64;
};

class SdlAudioDevice final : public AudioDevice {
  struct Key {};

 public:
  // The SDL device, or, when no audio device can be opened (or one is open already), the
  // silent device after a warning that names the reason.
  static std::unique_ptr<AudioDevice> Open(const AudioDeviceSettings& settings = {});

  SdlAudioDevice(Key, const AudioDeviceSettings& settings, int frequency, int frameBytes);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, std::string name) override;
  AudioPlayId Play(const AudioClip& clip, float volume) override;
  void SetPlayVolume(AudioPlayId play, float volume) override;
  bool IsPlaying(AudioPlayId play) const override;
  void StopAll() override;
  int PlayingCount() const override;
  bool IsSilent() const override { return false; }

  int ChannelCount() const { return channels_; }

 private:
  void OnMasterChanged() override;
  int FreeChannel() const;
  // The channel still sounding the play, or -1.
  int ChannelOf(AudioPlayId play) const;

  int maxChannels_;
  int channels_;
  int frequency_;
  int frameBytes_;                        // bytes per sample frame of the opened device
  std::vector<AudioPlayId> channelPlay_;  // the play each channel last started
  AudioPlayId lastPlay_ = 0;
};

}  // namespace engine
