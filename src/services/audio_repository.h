#pragma once
// The sound list: named entries, each with its repeat threshold and one or more clips. Built by
// the app (usually from the shipped manifest, see audio_repository_loader.h) and read by the
// audio service.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Veltrane::TesselonEngine::Repositories {

struct SerializedAudioData {
  std::string id;
  // Share of a play's length during which the same id is not started again.
  float repeatThreshold = 0.2f;
  std::vector<engine::AudioClipPtr> clips;

  // clipIndex -1: a uniformly random clip (null when there is none). Any other index outside the
  // list gives null, never a clip past its end.
  engine::AudioClipPtr GetClip(int clipIndex) const;
};

class AudioRepository {
 public:
  std::vector<SerializedAudioData> data;

  // The first entry with exactly this id, else null.
  const SerializedAudioData* GetByName(std::string_view id) const;
  // Appends an entry; a later entry with an id already listed is never found by GetByName.
  SerializedAudioData& Add(SerializedAudioData entry);
};

}  // namespace Veltrane::TesselonEngine::Repositories
