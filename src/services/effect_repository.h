#pragma once
// The visual effect list: named entries, each with a grow-in duration and one or more templates.
// The app registers the effect templates; the effect service reads them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Repositories {

struct SerializedEffectData {
  std::string id;
  float duration = 1.0f;  // seconds from the template's scale to 1
  std::vector<engine::Template> clips;

  // clipIndex -1: a uniformly random template (null when there is none). Any other index outside
  // the list gives null.
  const engine::Template* GetClip(int clipIndex) const;
};

class EffectRepository {
 public:
  std::vector<SerializedEffectData> data;

  // The first entry with exactly this id, else null.
  const SerializedEffectData* GetByName(std::string_view id) const;
  SerializedEffectData& Add(SerializedEffectData entry);
  // Adds `effect` as one more template of `id`, creating the entry (with `duration`) when the id
  // is new; the duration of an existing entry is kept.
  SerializedEffectData& Register(std::string_view id, engine::Template effect,
                                 float duration = 1.0f);
};

}  // namespace Veltrane::TesselonEngine::Repositories
