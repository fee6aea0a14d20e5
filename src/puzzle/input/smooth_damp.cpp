/*
 * Advances a damped spring by one time step, updating the caller's velocity, which must be kept
 * between calls for the motion to stay smooth.
 */
#include "puzzle/input/smooth_damp.h"

#include <algorithm>

namespace Veltrane::TesselonEngine::Gameplay {

engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                           engine::Vector3& velocity, float smoothTime, float deltaTime) {
  // No time passed: velocity is left as it was.
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(smoothTime, 0.0001f);
  // The spring's exact decay e^-x, by its usual rational approximation.
  const float omega = 2.0f / smoothTime;
  // With smoothTime 0.028 and deltaTime 0.014, x is 1 and decay is 1 / 2.715, about 0.368.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector3 change = current - target;
  const engine::Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  engine::Vector3 output = target + (change + temp) * decay;
  // Past the target: stop on it.
  if (engine::Vector3::Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = engine::Vector3::Zero();
  }
  return output;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
