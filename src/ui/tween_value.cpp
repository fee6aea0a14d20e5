/*
 * Interpolates a number, stores it and then notifies listeners, who therefore already see it in
 * AppliedValue.
 */
#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Tween {

void ValueTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void ValueTween::Apply(float value) {
  _value = value;
  onValue.Invoke(value);
  _onValue.Invoke(value);
}

}  // namespace Veltrane::TesselonEngine::Tween
