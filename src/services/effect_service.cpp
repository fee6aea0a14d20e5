/*
 * Looks an effect up through the data hub, instantiates it under a parent and leaves the rest of
 * its life to a tween. PlayEffect makes its checks before anything is created, so a failed call
 * leaves no object behind. The service keeps no list of running effects: the returned handle and
 * the tween's callbacks are what refer to them.
 */
#include "services/effect_service.h"

#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "services/data_handler.h"
#include "services/effect_repository.h"

namespace Veltrane::TesselonEngine::Services {

engine::Handle<EffectService>& EffectService::InstanceHandle() {
  static engine::Handle<EffectService> instance;
  return instance;
}

EffectService* EffectService::Instance() {
  return InstanceHandle().Get();
}

void EffectService::OnCreated() {
  if (EffectService* existing = Instance();
      existing != nullptr && existing != this && !existing->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceHandle() = HandleOf<EffectService>();
}

void EffectService::OnDisposed() {
  // A rejected duplicate also passes through here, and the handle must keep pointing to the
  // winner.
  if (Instance() == this) InstanceHandle() = {};
}

engine::Handle<engine::GameObject> EffectService::PlayEffect(std::string_view id,
                                                             engine::Transform* parent,
                                                             engine::Vector3 localPosition,
                                                             int clipIndex) {
  const DataHandler* hub = DataHandler::Instance();
  const Repositories::EffectRepository* repository =
      hub != nullptr ? hub->EffectRepository() : nullptr;
  const Repositories::SerializedEffectData* entry =
      repository != nullptr ? repository->GetByName(id) : nullptr;
  // A missing hub, a missing repository and an unknown id all arrive here as a null entry.
  if (entry == nullptr) return {};
  const engine::Template* effectTemplate = entry->GetClip(clipIndex);
  if (effectTemplate == nullptr || !effectTemplate->IsValid()) return {};
  if (parent == nullptr || parent->GetGameObject() == nullptr) return {};

  engine::GameObject* effect = engine::Instantiate(*effectTemplate, parent->GetGameObject());
  if (effect == nullptr) return {};
  engine::Transform* transform = effect->GetTransform();
  transform->SetLocalPosition(localPosition);

  // The tween outlives this call and the effect may be destroyed before it ends, so the callbacks
  // hold handles and look the object up again each time instead of keeping raw pointers.
  const engine::Handle<engine::GameObject> handle = effect->GetHandle();
  const engine::Handle<engine::Transform> transformHandle =
      transform->HandleOf<engine::Transform>();
  engine::tween::To<float>(
      [transformHandle] {
        // Only x is read but all three axes are written, so the growth is uniform. From 0.2 over 1
        // second, the scale is 0.6 at half time. If the transform is gone, the target value 1 is
        // reported.
        engine::Transform* t = transformHandle.Get();
        return t != nullptr ? t->LocalScale().x : 1.0f;
      },
      [transformHandle](float scale) {
        if (engine::Transform* t = transformHandle.Get()) t->SetLocalScale({scale, scale, scale});
      },
      1.0f, entry->duration,
      engine::tween::TweenTarget(effect, [handle] { return handle.IsAlive(); }))
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([handle] { engine::Destroy(handle.Get()); });
  return handle;
}

}  // namespace Veltrane::TesselonEngine::Services
