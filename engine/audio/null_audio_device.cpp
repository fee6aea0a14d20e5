#include "engine/audio/null_audio_device.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace engine {

AudioClipPtr NullAudioDevice::LoadClip(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.empty()) {
    Log::Error("Audio clip {0} cannot be decoded: no data", name);
    return nullptr;
  }
  float length = 0.0f;
  if (auto seconds = MeasureWavSeconds(bytes)) {
    length = *seconds;
  } else {
    Log::Warning("Audio clip {0}: length unknown on the silent device", name);
  }
  return std::make_shared<AudioClip>(std::move(name), length);
}

bool NullAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
  plays_.push_back(
      {clip.Name(), ClampVolume(volume), MasterVolume(), IsMuted(), now_, clip.Length()});
  return true;
}

void NullAudioDevice::StopAll() {
  firstLive_ = plays_.size();
}

int NullAudioDevice::PlayingCount() const {
  int count = 0;
  for (size_t i = firstLive_; i < plays_.size(); ++i) {
    if (plays_[i].startTime + plays_[i].length > now_) ++count;
  }
  return count;
}

void NullAudioDevice::Advance(float seconds) {
  if (seconds > 0.0f) now_ += seconds;
}

}  // namespace engine
