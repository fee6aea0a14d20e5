#pragma once
// PuzzlePiecesPanelPlaceholder: marks the sibling place in the tray's row that a lifted piece left.
// It is created inactive, never shown, and takes no slot.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePiecesPanelPlaceholder : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rectTransform;

  // A square of `size`.
  void SetSize(float size);
  void SetActive(bool active);

 protected:
  void OnCreated() override;

 private:
  engine::RectTransform* Rect() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
