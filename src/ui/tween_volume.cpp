#include "ui/tween_volume.h"

#include <string>

#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Tween {

void VolumeTween::OnInitialized() {
  audioSource_ = PartRef<AudioSourcePart>::Find(GetGameObject());
}

void VolumeTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  float t = Factor(value, true);
  Apply(a + (b - a) * t);
}

void VolumeTween::Apply(float volume) {
  AudioSourcePart* source = audioSource_.Get();
  if (source == nullptr) {
    StopPlaying();
    engine::Log::Warning(std::string("AudioSource is missing ") + Name());
    return;
  }
  _value = volume;
  source->SetVolume(volume);
}

}  // namespace Veltrane::TesselonEngine::Tween
