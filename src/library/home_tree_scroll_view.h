#pragma once
// HomeTreeScrollView: the home feed. One vertical recycling list: row 0 the banner pager, row 1
// the category strip (stuck to the top once scrolled up to it), then the shown category's
// pictures FitUtils::picCount to a row, 60 a page, the next page requested near the bottom. On a
// first start the eight built-in pictures show at once and the guide points at the first one.
//
// The shown pictures mirror the picture-list cache whenever it holds the category, so a page
// stored once is shown once. A reply for a category that is no longer shown is dropped, a
// pending retry is dropped once the player picked another category, and a category the service
// reports as empty (a total of 0, or a page without rows) is complete. Main thread only.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_mask.h"
#include "library/library_page_view.h"
#include "library/main_sticky_head_category_list.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class HomeTreeScrollView : public engine::Component {
 public:
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;

  static constexpr int pageSize = 60;
  static constexpr int mStickeyHeadItemUserData = -1;
  static constexpr int kFirstFillRetries = 3;
  static constexpr float kRetrySeconds = 1.0f;
  static constexpr float kNextPagePosition = 0.1f;
  static constexpr float kGuideCheckSeconds = 1.0f;
  static constexpr const char* kForYouName = "For You";
  static constexpr const char* kNewName = "New";

  // Row templates.
  static constexpr const char* kHomePageRow = "HomePage";
  static constexpr const char* kStickyHeadRow = "HomeStickyHead";
  static constexpr const char* kListLoadingRow = "ListLoading";
  static constexpr const char* kPageLoadingRow = "PageLoading";
  static constexpr const char* kEndLogoRow = "EndLogo";
  static constexpr const char* kPictureRow = "HomeItemPrefab";

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<engine::Transform> mStickeyHeadItemTopPosition;

  void OnCatagoryItemClicked(int index, int categoryId, const std::string& categoryName);
  void OnExpendPanelSelectCatagory(int index, int categoryId, const std::string& categoryName);
  void OnExpandClicked();
  void GetCategoryPictureList(int categoryId, const std::string& categoryName, int retryCount);
  void GetCategoryNewPagePictureList(int categoryId, const std::string& categoryName,
                                     int retryCount);

  // State, for the home tab and tests.
  int CurrentCategoryId() const { return mCurrentSelectCategoryID; }
  const std::string& CurrentCategoryName() const { return mCurrentSelectCategoryName; }
  const std::map<int, Picture>& Pictures() const { return curPictureItemViewDataDic; }
  bool IsPageLoading() const { return isPageLoading; }
  bool IsPlayingNewbie() const { return isPlayingNewbie; }
  MainStickyHeadCategoryList* CategoryList() const { return mCategoryList.Get(); }
  bool IsStripStuck() const;
  // Whether every picture of the category is held (the last row is "EndLogo").
  bool IsCategoryComplete(int categoryId) const;
  // The row count for n loaded pictures of the shown category.
  int RowCountFor(int pictureCount) const;

 protected:
  void OnStarted() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override;

 private:
  engine::ListItemView* MakeRow(engine::ListView& list, int index);
  void FillPictureRow(engine::ListItemView& view, int row);
  void OnScrollValueChanged(engine::Vector2 position);
  void UpdateStickyHead();
  void RefrashListAndSetPos(int count);
  void SetRowCountFromMap();
  void ShowCachedList(int categoryId);
  Picture Wrap(const Net::Data::CategoryPictureItemData& row, int categoryId,
               const std::string& categoryName) const;
  // A first page for a shown category that stays empty and idle is asked for again.
  void RetryStalledLoads();

  engine::Routine FirstFill();
  engine::Routine RetryFirstPage(int categoryId, std::string categoryName, int retryCount,
                                 int requestSeq);

  void TryPlayNewbie();
  void StopNewbie();
  engine::Transform* FirstVisiblePictureCell() const;

  engine::Handle<LibraryPageView> homePageViewList;
  engine::Handle<MainStickyHeadCategoryList> mCategoryList;
  engine::Handle<engine::ListItemView> mCategoryListLoopItem;
  engine::Handle<engine::RectMask> mScrollRectMask;
  int mCurrentSelectCategoryID = 0;
  std::string mCurrentSelectCategoryName;
  std::map<int, Picture> curPictureItemViewDataDic;
  std::set<int> exhaustedCategories;
  bool isPageLoading = false;
  bool firstPageLoading = false;
  int firstPageSeq = 0;
  int nextPageSeq = 0;
  engine::Vector4 defaultPadding{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector4 headerPadding{0.0f, 0.0f, 0.0f, 0.0f};
  bool headerPaddingTaken = false;
  bool isPlayingNewbie = false;
  bool guideMissingLogged = false;
  float checkTimer = 0.0f;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
