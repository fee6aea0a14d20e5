/*
 * Starts plays on the shared device and remembers their ids, so that a later volume change reaches
 * only this source's sounds. Ended plays are pruned on the next play or volume change.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::DropEnded() const {
  if (device == nullptr) {
    plays_.clear();
    return;
  }
  std::erase_if(plays_, [this](const LivePlay& p) { return !device->IsPlaying(p.id); });
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  DropEnded();
  for (const LivePlay& p : plays_)
    device->SetPlayVolume(p.id, AudioDevice::ClampVolume(volume) * p.scale);
}

bool AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) const {
  if (device == nullptr) return false;
  DropEnded();
  const float scale = AudioDevice::ClampVolume(volumeScale);
  const AudioPlayId id = device->Play(clip, AudioDevice::ClampVolume(volume) * scale);
  if (id == 0) return false;
  // Keeps the scale, not the product, so SetVolume can recompute: scale 0.5 sounds at 0.25 under
  // volume 0.5, and at 0.5 under 1.
  plays_.push_back({id, scale});
  return true;
}

int AudioSource::PlayingCount() const {
  if (device == nullptr) return 0;
  return static_cast<int>(std::count_if(
      plays_.begin(), plays_.end(), [this](const LivePlay& p) { return device->IsPlaying(p.id); }));
}

}  // namespace engine
