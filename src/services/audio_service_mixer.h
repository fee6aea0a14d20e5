#pragma once
// AudioMixer: the mix above the audio device, with named parameters in decibels. The one exposed
// parameter, "MasterVolume", drives the device's master level: 0 dB is full level, and -80 dB
// or less is silence.

#include <memory>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace Veltrane::TesselonEngine::Services {

class AudioMixer {
 public:
  static constexpr const char* kMasterVolume = "MasterVolume";
  static constexpr float kSilenceDecibels = -80.0f;

  AudioMixer() = default;
  explicit AudioMixer(std::shared_ptr<engine::AudioDevice> device) : device_(std::move(device)) {}

  // False for a parameter the mixer does not expose (nothing changes then). NaN counts as
  // silence.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;

  // 10^(dB/20), 0 at or below kSilenceDecibels, at most 1.
  static float DecibelsToLevel(float decibels);

  const std::shared_ptr<engine::AudioDevice>& Device() const { return device_; }

 private:
  std::shared_ptr<engine::AudioDevice> device_;
  float masterDecibels_ = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Services
