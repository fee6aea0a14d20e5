#pragma once
// CanvasGroup: alpha and input switches for a whole subtree. The effective values of an object
// combine every enabled group on it and its ancestors (alpha multiplies, the flags AND), stopping
// after the first group that ignores its parents.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  CanvasGroup() = default;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on);

  // Effective values for `object` (1 / true without any group).
  static float EffectiveAlpha(const GameObject* object);
  static bool EffectiveInteractable(const GameObject* object);
  static bool EffectiveBlocksRaycasts(const GameObject* object);

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { MarkGraphicsDirty(); }
  void OnDeactivated() override { MarkGraphicsDirty(); }

 private:
  // The graphics below draw with the effective alpha, so their meshes change.
  void MarkGraphicsDirty();

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
