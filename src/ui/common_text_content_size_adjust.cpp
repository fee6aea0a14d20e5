/*
 * Funnels three triggers into Resize: the start, a changed string seen in OnFrame, and a size
 * change reported by the listener. OnStarted must first fill the rectangle handle; until then
 * Resize returns without effect.
 */
#include "ui/common_text_content_size_adjust.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/template.h"

namespace {

// The first text strictly below `object`, depth first in sibling order.
engine::Text* FirstDescendantText(engine::GameObject* object) {
  for (int i = 0; i < object->ChildCount(); ++i) {
    engine::GameObject* child = object->GetChild(i);
    if (child == nullptr || child->IsDestroyed()) continue;
    if (auto* text = child->GetComponentInChildren<engine::Text>()) return text;
  }
  return nullptr;
}

}  // namespace

void TextContentSizeAdjust::OnStarted() {
  rectTransform = GetTransform()->HandleOf<engine::RectTransform>();
  // The search runs only when the editor assigned no text.
  if (!associatedText) {
    if (engine::Text* found = FirstDescendantText(GetGameObject()))
      associatedText = found->HandleOf<engine::Text>();
  }
  engine::Text* text = associatedText.Get();
  if (text == nullptr) {
    engine::Log::Warning(kNoTextWarning);
    return;
  }
  // Stored before resizing, so the first OnFrame does not take the initial string for a change.
  previousText = text->GetText();
  Resize();
}

void TextContentSizeAdjust::OnFrame() {
  engine::Text* text = associatedText.Get();
  if (text == nullptr || text->GetText() == previousText) return;
  previousText = text->GetText();
  Resize();
}

void TextContentSizeAdjust::OnRectTransformDimensionsChange() {
  Resize();
}

void TextContentSizeAdjust::Resize() {
  engine::RectTransform* rect = rectTransform.Get();
  engine::Text* text = associatedText.Get();
  if (rect == nullptr || text == nullptr || resizing) return;
  float width = text->preferredWidth() + padding;
  // A NaN or infinite width would spoil the layout, so the present width stays.
  if (!std::isfinite(width)) return;
  // Raised before the write because the write can re-enter Resize through the listener; the check
  // above then returns instead of recursing.
  resizing = true;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  resizing = false;
}

void TextContentSizeAdjust::RemapReferences(const engine::HandleRemap& remap) {
  associatedText = remap.Remap(associatedText);
}
