/*
 * Measures the text and writes the width on every call, without comparing strings, so a change in
 * preferred width is followed even when the string stays the same.
 */
#include "ui/common_text_width_size_fitter.h"

#include <cmath>

#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Menu {

void UITextWidthSizeFitter::OnCreated() {
  // Must come before UpdateWidth, which returns early while this handle is empty.
  rectTransform = GetTransform()->HandleOf<engine::RectTransform>();
  UpdateWidth();
}

void UITextWidthSizeFitter::UpdateWidth() {
  engine::RectTransform* rect = rectTransform.Get();
  engine::Text* text = textComponent.Get();
  if (rect == nullptr || text == nullptr) return;
  lastText = text->GetText();
  float width = text->preferredWidth() + gap;
  // A non-finite measurement keeps the previous width.
  if (!std::isfinite(width)) return;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void UITextWidthSizeFitter::RemapReferences(const engine::HandleRemap& remap) {
  textComponent = remap.Remap(textComponent);
}

}  // namespace Veltrane::TesselonEngine::Menu
