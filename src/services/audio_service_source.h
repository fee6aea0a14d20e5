#pragma once
// AudioSource: the component that plays clips on an audio device, at its own volume times the
// volume of each play. The device is shared: the app opens one and hands it to every source.

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace Veltrane::TesselonEngine::Services {

class AudioSource : public engine::Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<engine::AudioDevice> device) : device(std::move(device)) {}

  std::shared_ptr<engine::AudioDevice> device;
  float volume = 1.0f;

  // Starts the clip once, overlapping whatever plays. False without a device or a playable clip.
  bool PlayOneShot(const engine::AudioClip& clip, float volumeScale = 1.0f) const;
};

}  // namespace Veltrane::TesselonEngine::Services
