/*
 * Plays a clip at the source's volume times the call's scale, each clamped first: 0.5 and 0.5 give
 * 0.25.
 */
#include "services/audio_service_source.h"

namespace Veltrane::TesselonEngine::Services {

bool AudioSource::PlayOneShot(const engine::AudioClip& clip, float volumeScale) const {
  if (device == nullptr) return false;
  return device->PlayOneShot(clip, engine::AudioDevice::ClampVolume(volume) *
                                       engine::AudioDevice::ClampVolume(volumeScale));
}

}  // namespace Veltrane::TesselonEngine::Services
