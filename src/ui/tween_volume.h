#pragma once
// VolumeTween: fades the volume of the audio source on its own object (looked up at
// initialisation). Without one it stops and logs "AudioSource is missing <object name>".

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Tween {

class VolumeTween : public TweenBase {
 public:
  VolumeTween() = default;

  // Editor values.
  float from = 0.0f;
  float to = 1.0f;

  engine::AudioSource* audioSource() const { return audioSource_.Get(); }
  float AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(float volume);

  engine::Handle<engine::AudioSource> audioSource_;
  float _value = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Tween
