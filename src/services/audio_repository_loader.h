#pragma once
// Builds the sound list from a manifest and its WAV files (assets/sounds/sounds.json, written by
// tools/sounds/generate_sounds.py):
//   {"version": 1, "sounds": [{"id": "click", "repeatThreshold": 0.2,
//                              "clips": ["click_1.wav", ...]}, ...]}
// Clip files are named relative to the manifest's folder. An entry without an id is refused and a
// clip that cannot be loaded is left out, each with an error line; a manifest that cannot be read
// gives an empty list with an error line.

#include <filesystem>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "services/audio_repository.h"

namespace Veltrane::TesselonEngine::Repositories {

class AudioRepositoryLoader {
 public:
  static AudioRepository LoadFile(engine::AudioDevice& device, const std::filesystem::path& path);
  static AudioRepository LoadText(engine::AudioDevice& device, std::string_view json,
                                  const std::filesystem::path& folder);
  // The shipped sounds, found through AssetPath.
  static AudioRepository LoadShipped(engine::AudioDevice& device);
};

}  // namespace Veltrane::TesselonEngine::Repositories
