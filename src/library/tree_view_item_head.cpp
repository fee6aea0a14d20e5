/*
 * Drives a month's head row: a tap passes the index last given to SetItemData to the list's
 * handler, so a reused row reports its current month.
 */
#include "library/tree_view_item_head.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu {

void TreeViewItemHead::Init() {
  // A second connection would report each tap twice. The mark is set only once a button is found,
  // so a call without one can be repeated.
  if (hooked) return;
  engine::Button* button = mButton.Get();
  if (button == nullptr) return;
  hooked = true;
  Subscriptions() += button->onClick.Connect([this] { OnButtonClicked(); });
}

void TreeViewItemHead::SetItemData(int treeItemIndex, bool expanded) {
  mTreeItemIndex = treeItemIndex;
  SetExpand(expanded);
  RefreshLayout();
}

void TreeViewItemHead::SetExpand(bool expanded) {
  if (engine::GameObject* arrow = mArrow.Get())
    arrow->GetTransform()->SetLocalZAngle(expanded ? 180.0f : 0.0f);
}

void TreeViewItemHead::OnButtonClicked() {
  // The index starts at -1, so a tap before SetItemData is ignored.
  if (mClickHandler && mTreeItemIndex >= 0) mClickHandler(mTreeItemIndex);
}

void TreeViewItemHead::RefreshLayout() {
  engine::HorizontalLayoutGroup* group = mHorizontalGroup.Get();
  if (group == nullptr) return;
  if (auto* rect = group->GetRectTransform())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu
