#pragma once
// EffectService: shows the data hub's named visual effects. An effect is built from one of its
// entry's templates under a parent, grows linearly from the template's own scale to 1 over the
// entry's duration, and then destroys itself. One per scene: the first instance created wins, and
// a later one destroys its own object at once.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Services {

class EffectService : public engine::Component {
 public:
  // The live instance, or null.
  static EffectService* Instance();

  // clipIndex -1: a random template of the entry. An unknown id, a missing template (an index
  // outside the list, or no templates at all) or a missing parent shows nothing and gives a null
  // handle; otherwise the handle of the effect's object, valid until the effect ends.
  engine::Handle<engine::GameObject> PlayEffect(std::string_view id, engine::Transform* parent,
                                                engine::Vector3 localPosition, int clipIndex = -1);

 protected:
  void OnCreated() override;
  void OnDisposed() override;

 private:
  static engine::Handle<EffectService>& InstanceHandle();
};

}  // namespace Veltrane::TesselonEngine::Services
