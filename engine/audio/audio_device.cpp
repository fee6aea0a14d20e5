/*
 * Holds what every audio device shares: reading clip files, which are then decoded by the device's
 * own LoadClip, and the master level and mute switch, whose setters store the value before calling
 * OnMasterChanged.
 */
#include "engine/audio/audio_device.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"

namespace engine {

AudioClipPtr AudioDevice::LoadClipFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Audio clip file cannot be read: {0}", path.string());
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return LoadClip(bytes, path.stem().string());
}

float AudioDevice::ClampVolume(float volume) {
  // Every comparison with NaN is false, so the negated test catches it where "volume <= 0" would
  // not.
  if (!(volume > 0.0f)) return 0.0f;  // also NaN
  return volume < 1.0f ? volume : 1.0f;
}

void AudioDevice::SetMasterVolume(float volume) {
  master_ = ClampVolume(volume);
  OnMasterChanged();
}

void AudioDevice::SetMuted(bool muted) {
  muted_ = muted;
  OnMasterChanged();
}

}  // namespace engine
