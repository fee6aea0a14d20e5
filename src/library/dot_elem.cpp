/*
 * Wraps a copy of the dot template as handles and switches its width and its two looks. Because
 * only handles are kept, SetSelected looks up each object again on every call and skips whatever
 * is missing or gone.
 */
#include "library/dot_elem.h"

#include "engine/ui/rect_transform.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

// Searches direct children only, and the first match wins; without a match the handle is empty,
// which SetSelected tolerates.
engine::Handle<engine::GameObject> ChildNamed(engine::GameObject* root, const char* name) {
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (root->GetChild(i)->Name() == name) return root->GetChild(i)->GetHandle();
  }
  return {};
}

}  // namespace

DotElem DotElem::Of(engine::GameObject* root) {
  DotElem dot;
  if (root == nullptr) return dot;
  dot.mDotElemRoot = root->GetHandle();
  dot.mDotNormal = ChildNamed(root, "DotNormal");
  dot.mDotSelect = ChildNamed(root, "DotSelect");
  return dot;
}

void DotElem::SetSelected(bool selected) const {
  engine::GameObject* root = mDotElemRoot.Get();
  if (root == nullptr) return;
  if (auto* rect = root->GetRectTransform()) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    selected ? kSelectedWidth : kNormalWidth);
  }
  if (engine::GameObject* normal = mDotNormal.Get()) normal->SetActive(!selected);
  if (engine::GameObject* select = mDotSelect.Get()) select->SetActive(selected);
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
