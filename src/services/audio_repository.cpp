/*
 * Looks up sounds by a linear, exact search on their id and picks one of an entry's clips by index
 * or at random.
 */
#include "services/audio_repository.h"

#include <utility>

#include "engine/core/random.h"

namespace Veltrane::TesselonEngine::Repositories {

engine::AudioClipPtr SerializedAudioData::GetClip(int clipIndex) const {
  const int count = static_cast<int>(clips.size());
  if (clipIndex == -1) {
    if (count == 0) return nullptr;
    return clips[static_cast<size_t>(engine::Random::Range(0, count))];
  }
  if (clipIndex < 0 || clipIndex >= count) return nullptr;
  return clips[static_cast<size_t>(clipIndex)];
}

const SerializedAudioData* AudioRepository::GetByName(std::string_view id) const {
  for (const SerializedAudioData& entry : data) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

SerializedAudioData& AudioRepository::Add(SerializedAudioData entry) {
  data.push_back(std::move(entry));
  // The reference, like pointers from GetByName, may dangle after the next Add, because the vector
  // can move its entries when it grows.
  return data.back();
}

}  // namespace Veltrane::TesselonEngine::Repositories
