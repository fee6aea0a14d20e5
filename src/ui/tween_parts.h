#pragma once
// What the tween components need of the drawable and audible parts that are not interface graphics:
// world-space sprites, lines and audio sources. The component that draws or plays one implements
// the matching interface, and the tweens find it on their object by that interface. PartRef holds
// such a part by its component's handle, so a part destroyed later reads as absent.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Tween {

class SpriteRendererPart {
 public:
  virtual ~SpriteRendererPart() = default;
  virtual engine::Color GetColor() const = 0;
  virtual void SetColor(engine::Color color) = 0;
  virtual engine::Vector2 GetSize() const = 0;
  virtual void SetSize(engine::Vector2 size) = 0;
};

class LineRendererPart {
 public:
  virtual ~LineRendererPart() = default;
  virtual engine::Color GetStartColor() const = 0;
  virtual void SetStartColor(engine::Color color) = 0;
  virtual engine::Color GetEndColor() const = 0;
  virtual void SetEndColor(engine::Color color) = 0;
};

class AudioSourcePart {
 public:
  virtual ~AudioSourcePart() = default;
  virtual float GetVolume() const = 0;
  virtual void SetVolume(float volume) = 0;
};

template <class Part>
class PartRef {
 public:
  PartRef() = default;
  // The first live component of `object` that implements Part, or an empty reference.
  static PartRef Find(const engine::GameObject* object) {
    PartRef ref;
    if (object == nullptr) return ref;
    if (auto* c = dynamic_cast<engine::Component*>(object->GetComponent<Part>())) {
      ref.component_ = c->GetHandle();
    }
    return ref;
  }

  Part* Get() const { return dynamic_cast<Part*>(component_.Get()); }
  explicit operator bool() const { return Get() != nullptr; }
  Part* operator->() const { return Get(); }

 private:
  engine::Handle<engine::Component> component_;
};

}  // namespace Veltrane::TesselonEngine::Tween
