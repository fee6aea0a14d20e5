/*
 * Play appends to two parallel vectors, a record fixed at the start and a volume that can change,
 * and the queries reach both through a play id. No event ends a play: whether it still sounds is
 * worked out on demand from its start, its length and the clock.
 */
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

AudioPlayId NullAudioDevice::Play(const AudioClip& clip, float volume) {
  plays_.push_back(
      {clip.Name(), ClampVolume(volume), MasterVolume(), IsMuted(), now_, clip.Length()});
  volumes_.push_back(ClampVolume(volume));
  // Counted after the push, so ids start at 1; with 3 plays forgotten, the next gets 3 + 1 = 4.
  return forgotten_ + plays_.size();
}

bool NullAudioDevice::IndexOf(AudioPlayId play, size_t& index) const {
  if (play <= forgotten_ || play > forgotten_ + plays_.size()) return false;
  // With 3 forgotten and 2 held, id 5 gives index 1.
  index = static_cast<size_t>(play - forgotten_ - 1);
  return true;
}

bool NullAudioDevice::IsPlaying(AudioPlayId play) const {
  size_t i = 0;
  if (!IndexOf(play, i) || i < firstLive_) return false;
  // The strict comparison means a clip of length 0 never counts as playing.
  return plays_[i].startTime + plays_[i].length > now_;
}

void NullAudioDevice::SetPlayVolume(AudioPlayId play, float volume) {
  size_t i = 0;
  if (IsPlaying(play) && IndexOf(play, i)) volumes_[i] = ClampVolume(volume);
}

float NullAudioDevice::PlayVolume(AudioPlayId play) const {
  size_t i = 0;
  return IndexOf(play, i) ? volumes_[i] : 0.0f;
}

void NullAudioDevice::StopAll() {
  // Moves the boundary only, so the records stay readable.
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
