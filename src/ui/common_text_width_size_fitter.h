#pragma once
// UITextWidthSizeFitter: keeps its rectangle's width at its text's preferred width plus `gap`,
// height kept; recomputed at creation, on activation and every frame.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Veltrane::TesselonEngine::Menu {

class UITextWidthSizeFitter : public engine::Component {
 public:
  // Editor values.
  float gap = 0.0f;
  engine::Handle<engine::Text> textComponent;

  // Sets the width now; nothing without a text or a rectangle.
  void UpdateWidth();
  const std::string& LastText() const { return lastText; }

  std::unique_ptr<engine::Component> Clone() const override {
    auto copy = std::make_unique<UITextWidthSizeFitter>(*this);
    copy->rectTransform = {};
    copy->lastText.clear();
    return copy;
  }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnCreated() override;
  void OnActivated() override { UpdateWidth(); }
  void OnFrame() override { UpdateWidth(); }

 private:
  engine::Handle<engine::RectTransform> rectTransform;
  std::string lastText = "";
};

}  // namespace Veltrane::TesselonEngine::Menu
