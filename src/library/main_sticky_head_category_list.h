#pragma once
// MainStickyHeadCategoryList: the strip of category tabs in row 1 of the home feed. It offers the
// free categories of the category list (the splash's cached reply, else its own request), keeps
// the selected tab, and lends its visible content to the feed, which moves it to a fixed anchor
// above the list while the strip is stuck to the top.
//
// A failed category-list request leaves the strip empty; Init may be called again to retry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/wire_records.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_transform.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class MainStickyHeadCategoryList : public engine::Component {
 public:
  using ClickCallback = std::function<void(int itemId, int categoryId, const std::string& name)>;
  using CategoryReply = std::shared_ptr<Net::Data::CategoryItemListResponse>;
  using TabList = std::vector<std::shared_ptr<DataSource::HomeCategoryItemViewData>>;

  static constexpr const char* kTabTemplate = "ItemPrefab";

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;  // horizontal
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::Button> expendButton;

  ClickCallback mOnClickItemCallBack;
  std::function<void()> onExpendButtonCallBack;

  // Paid collections and hidden categories are never offered.
  static bool IsFreeCategory(const Net::Data::CategoryItemData& category);
  // The free categories of a reply, in order; a reply without data offers none.
  static std::vector<Net::Data::CategoryItemData> FreeCategories(
      const Net::Data::CategoryItemListResponse& reply);
  // Requests the category list; a failure is logged and `onLoaded` is not called.
  static void RequestCategoryList(std::function<void(CategoryReply)> onLoaded);

  // Once the strip row is created; again to retry an empty strip (nothing while a request runs
  // or once the strip is filled).
  void Init();
  void SetData(const Net::Data::CategoryItemListResponse& reply);

  void OnItemClicked(int itemId, int categoryId, const std::string& name);
  void SetSelectItem(int itemId);
  void MoveToSelectItemPos(int itemId);

  bool IsContentInList() const;
  void MoveContentToPos(engine::Transform* target);
  void MoveContentBack();

  void SetClickItemCallback(ClickCallback callback) { mOnClickItemCallBack = std::move(callback); }
  void SetExpendButtonCallBack(std::function<void()> callback) {
    onExpendButtonCallBack = std::move(callback);
  }

  bool IsFilled() const { return filled; }
  int CurrentSelectItemId() const { return mCurrentSelectItemId; }
  const TabList& Tabs() const { return tabs; }

 private:
  engine::ListItemView* MakeTab(engine::ListView& list, int index);

  TabList tabs;
  int mCurrentSelectItemId = 1;
  bool filled = false;
  bool requesting = false;
  bool expandHooked = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
