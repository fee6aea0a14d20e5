#pragma once
// AudioSource: the engine's audio source component (engine/audio/audio_source.h), under the name
// the audio service uses.

#include "engine/audio/audio_source.h"

namespace Veltrane::TesselonEngine::Services {

using AudioSource = engine::AudioSource;

}  // namespace Veltrane::TesselonEngine::Services
