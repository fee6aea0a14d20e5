/*
 * Converts between the mixer's decibels and the device's linear level. The decibel value is stored
 * as given, even above 0, and limits apply just to the level sent on.
 */
#include "services/audio_service_mixer.h"

#include <cmath>

namespace Veltrane::TesselonEngine::Services {

float AudioMixer::DecibelsToLevel(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;  // also NaN
  if (decibels >= 0.0f) return 1.0f;
  // For example, -20 dB gives 10^(-1) = 0.1.
  return std::pow(10.0f, decibels / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  if (name != kMasterVolume) return false;
  masterDecibels_ = std::isnan(decibels) ? kSilenceDecibels : decibels;
  if (device_ != nullptr) device_->SetMasterVolume(DecibelsToLevel(masterDecibels_));
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  if (name != kMasterVolume) return false;
  decibels = masterDecibels_;
  return true;
}

}  // namespace Veltrane::TesselonEngine::Services
