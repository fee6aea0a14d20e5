#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Tween {

void ValueTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  float t = Factor(value, true);
  Apply(a + (b - a) * t);
}

void ValueTween::Apply(float value) {
  _value = value;
  onValue.Invoke(value);
  _onValue.Invoke(value);
}

}  // namespace Veltrane::TesselonEngine::Tween
