#pragma once
// Critically damped smoothing toward a moving target (no speed limit). `velocity` is the state
// carried between calls; a step never overshoots the target.

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Gameplay {

engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                           engine::Vector3& velocity, float smoothTime, float deltaTime);

}  // namespace Veltrane::TesselonEngine::Gameplay
