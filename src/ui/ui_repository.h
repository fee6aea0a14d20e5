#pragma once
// The overlay templates that controllers make on demand (a prompt, for example): an overlay asked
// for by type that is not on a canvas yet is built from the first template carrying that type.

#include <vector>

#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Repositories {

class UIRepository {
 public:
  std::vector<engine::Template> dynamicOverlays;

  // The first template, in list order, whose root object carries a T; null when none does.
  // Templates are factories, so each is built once, detached, to see what it carries; a detached
  // tree never runs a lifecycle callback, so the probe has no effect beyond its own memory.
  template <class T>
  const engine::Template* GetOverlay() const {
    for (const engine::Template& candidate : dynamicOverlays) {
      std::unique_ptr<engine::GameObject> probe = candidate.Build();
      if (probe != nullptr && probe->GetComponent<T>() != nullptr) return &candidate;
    }
    return nullptr;
  }
};

}  // namespace Veltrane::TesselonEngine::Repositories
