#pragma once
// TreeViewItemHead: the head row of one month of the Daily list ("StickyHead"): the month's name,
// how many of its pictures were played out of its days, and an arrow that turns while the month
// is open. A tap reports the month's index to the list. Main thread only.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/text.h"

namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu {

class TreeViewItemHead : public engine::Component {
 public:
  using ClickHandler = std::function<void(int treeItemIndex)>;

  // Editor values.
  engine::Handle<engine::Text> mText;
  engine::Handle<engine::Text> mTextDesc;
  engine::Handle<engine::GameObject> mArrow;
  engine::Handle<engine::HorizontalLayoutGroup> mHorizontalGroup;  // may be absent
  engine::Handle<engine::ContentSizeFitter> mDateSizeGroup;        // not used
  engine::Handle<engine::Button> mButton;

  // Hooks the button (once, however often it is called).
  void Init();
  void SetItemData(int treeItemIndex, bool expanded);
  void SetExpand(bool expanded);
  void SetClickCallBack(ClickHandler handler) { mClickHandler = std::move(handler); }
  void OnButtonClicked();

  int TreeItemIndex() const { return mTreeItemIndex; }

 protected:
  void OnActivated() override { RefreshLayout(); }

 private:
  void RefreshLayout();

  int mTreeItemIndex = -1;
  ClickHandler mClickHandler;
  bool hooked = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu
