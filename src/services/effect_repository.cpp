/*
 * Finds effect entries by id, picks their templates and adds new ones. Register either extends the
 * first entry with the id or builds one and hands it to Add.
 */
#include "services/effect_repository.h"

#include <utility>

#include "engine/core/random.h"

namespace Veltrane::TesselonEngine::Repositories {

const engine::Template* SerializedEffectData::GetClip(int clipIndex) const {
  const int count = static_cast<int>(clips.size());
  if (clipIndex == -1) {
    // The empty list is caught before the draw, which needs at least one index to choose from.
    if (count == 0) return nullptr;
    return &clips[static_cast<size_t>(engine::Random::Range(0, count))];
  }
  if (clipIndex < 0 || clipIndex >= count) return nullptr;
  return &clips[static_cast<size_t>(clipIndex)];
}

const SerializedEffectData* EffectRepository::GetByName(std::string_view id) const {
  for (const SerializedEffectData& entry : data) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

SerializedEffectData& EffectRepository::Add(SerializedEffectData entry) {
  data.push_back(std::move(entry));
  // The reference points into the vector, so a later Add that makes it grow invalidates it, as it
  // does pointers from GetByName.
  return data.back();
}

SerializedEffectData& EffectRepository::Register(std::string_view id, engine::Template effect,
                                                 float duration) {
  for (SerializedEffectData& entry : data) {
    if (entry.id == id) {
      entry.clips.push_back(std::move(effect));
      return entry;
    }
  }
  SerializedEffectData entry;
  entry.id = std::string(id);
  entry.duration = duration;
  entry.clips.push_back(std::move(effect));
  return Add(std::move(entry));
}

}  // namespace Veltrane::TesselonEngine::Repositories
