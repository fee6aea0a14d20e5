#pragma once
// TextContentSizeAdjust: keeps its own rectangle's width at the associated text's preferred width
// plus `padding` (height kept), following changes of the text and of the rectangle's size. The
// text is the editor's `associatedText`, else the first text below its object.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class TextContentSizeAdjust : public engine::Component, public engine::IRectTransformListener {
 public:
  static constexpr const char* kNoTextWarning =
      "No Text component found! Please assign a Text component in inspector.";

  // Editor values.
  engine::Handle<engine::Text> associatedText;
  float padding = 20.0f;

  void OnRectTransformDimensionsChange() override;

  std::unique_ptr<engine::Component> Clone() const override {
    auto copy = std::make_unique<TextContentSizeAdjust>(*this);
    copy->rectTransform = {};
    copy->previousText.clear();
    copy->resizing = false;
    return copy;
  }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void Resize();

  engine::Handle<engine::RectTransform> rectTransform;
  std::string previousText;
  bool resizing = false;  // our own width change reports back through the listener
};
