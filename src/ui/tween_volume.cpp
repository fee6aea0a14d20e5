/*
 * Drives an audio source's volume through a handle that is resolved again on every Apply.
 */
#include "ui/tween_volume.h"

#include <string>

#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Tween {

void VolumeTween::OnInitialized() {
  // Cleared first so that a repeated initialisation cannot keep an earlier source.
  audioSource_ = {};
  if (auto* source = GetComponent<engine::AudioSource>())
    audioSource_ = source->HandleOf<engine::AudioSource>();
}

void VolumeTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void VolumeTween::Apply(float volume) {
  engine::AudioSource* source = audioSource_.Get();
  if (source == nullptr) {
    // Playback stops here, and _value keeps the last volume that reached a source.
    StopPlaying();
    engine::Log::Warning(std::string("AudioSource is missing ") + Name());
    return;
  }
  _value = volume;
  source->SetVolume(volume);
}

}  // namespace Veltrane::TesselonEngine::Tween
