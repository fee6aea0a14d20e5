/*
 * Drives the home feed: row 0 is the banner pager, row 1 the category strip, and the rows from 2
 * on show the chosen category's pictures. A reply is wrapped into picture models, stored in
 * CategoryPictureCache, copied from there into curPictureItemViewDataDic, and the row count is
 * then worked out from that map; MakeRow builds rows from the same state. Sequence numbers and the
 * current category id decide whether a late reply still counts. Scrolling asks for the next page,
 * moves the strip in and out of the list and stops the first-time guide.
 */
#include "library/home_tree_scroll_view.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "content/category_picture_cache.h"
#include "content/category_picture_local_data.h"
#include "content/net_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "library/category_grid_menu_overlay_open_data.h"
#include "library/library_picture_item_list.h"
#include "services/texture_service.h"
#include "startup/app_domain.h"
#include "ui/common_fit_utils.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/newbee_manager.h"
#include "ui/popup_type.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

using Component::LibraryPictureItemList;
using Veltrane::TesselonEngine::AppDomain;
using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Data::CategoryPictureLocalData;
using Veltrane::TesselonEngine::Data::PictureList;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
using PageReply = Net::NetResult<Net::Data::CategoryPictureItemListResponse>;

// The cache takes the total as an int, so a negative total becomes 0 and one beyond the int range
// becomes the largest int.
int ClampTotal(int64_t total) {
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

// "2024-03-05 10:00:00" gives "2024-03-05". Without a space, find returns npos and substr keeps
// the whole text.
std::string DatePart(const std::string& onlineTime) {
  return onlineTime.substr(0, onlineTime.find(' '));
}

}  // namespace

// ---- lifecycle ----

void HomeTreeScrollView::OnStarted() {
  FitUtils::ChackPhoneType();
  UpdateStickyHead();
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) {
    engine::Log::Error("HomeTreeScrollView has no list view");
    return;
  }
  // The list's own spacing and paddings are editor values: keep them.
  const engine::ListViewParams params = list->Params();
  // Three rows to begin with: the pager, the strip and one loading or end row, the same number
  // RowCountFor gives for no pictures.
  list->InitListView(
      3,
      [self = HandleOf<HomeTreeScrollView>()](engine::ListView& view, int index) {
        HomeTreeScrollView* feed = self.Get();
        return feed != nullptr ? feed->MakeRow(view, index) : nullptr;
      },
      params);
  list->RefreshAllShownItem();
  if (engine::ScrollRect* scroll = list->GetScrollRect()) {
    Subscriptions() +=
        scroll->onValueChanged.Connect([this](engine::Vector2 p) { OnScrollValueChanged(p); });
  }
  // Kept for UpdateStickyHead, which changes the mask's padding when the strip leaves or rejoins
  // the list. Without a mask the handle stays empty and only the strip moves.
  if (engine::RectTransform* viewport = list->Viewport()) {
    if (auto* mask = viewport->GetComponent<engine::RectMask>())
      mScrollRectMask = mask->HandleOf<engine::RectMask>();
  }
  StartRoutine(FirstFill());
}

void HomeTreeScrollView::OnActivated() {
  engine::ListView* list = mLoopListView.Get();
  // Does nothing to the rows until OnStarted has initialised the list.
  if (list != nullptr && list->IsInitialized()) list->RefreshAllShownItem();
  RetryStalledLoads();
}

void HomeTreeScrollView::OnDeactivated() {
  StopNewbie();
}

void HomeTreeScrollView::OnFrame() {
  checkTimer += engine::Time::DeltaTime();
  // The guide is tried once per interval, not on every frame. The timer restarts before the checks
  // below, so a refused try waits a whole interval again.
  if (checkTimer < kGuideCheckSeconds) return;
  checkTimer = 0.0f;
  engine::ListView* list = mLoopListView.Get();
  engine::ScrollRect* scroll = list != nullptr ? list->GetScrollRect() : nullptr;
  // Compares the squared speed, so 0.01 stands for a speed of 0.1; a list that is still gliding
  // gets no guide.
  if (scroll != nullptr && scroll->Velocity().SqrMagnitude() > 0.01f) return;
  TryPlayNewbie();
}

// ---- first fill ----

engine::Routine HomeTreeScrollView::FirstFill() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (!AppDomain::IsFirstOpenApp()) {
    GetCategoryPictureList(CategoryPictureCache::NewCategoryId, kNewName, kFirstFillRetries);
    co_return;
  }
  // On a first start the built-in pictures fill the map before anything is requested, under keys
  // 0, 1, 2 and so on, the same numbering ShowCachedList uses.
  curPictureItemViewDataDic.clear();
  int key = 0;
  for (const auto& record : CategoryPictureLocalData::GetPreset8()) {
    record->CategoryId = CategoryPictureCache::ForYouCategoryId;
    record->Name = kForYouName;
    record->OnlineTime = DatePart(record->OnlineTime);
    auto picture = std::make_shared<BasePictureItemViewData>();
    picture->Init(record);
    curPictureItemViewDataDic[key++] = std::move(picture);
  }
  if (engine::ListView* list = mLoopListView.Get()) {
    const int c = std::max(1, FitUtils::picCount);
    // Rounds the picture rows up and adds the pager and the strip: eight pictures at three a row
    // give (8 + 2) / 3 + 2 = 5 rows.
    list->SetListItemCount((key + c - 1) / c + 2, true);
    list->RefreshAllShownItem();
  }
  // Saved before the request goes out, so the flag is kept whatever the reply turns out to be.
  engine::Preferences().SetInt(AppDomain::kFirstOpenKey, 1);
  engine::Preferences().Save();
  // This call does not clear the map, so the built-in pictures stay on screen until a list of the
  // category replaces them, and also when every try fails.
  GetCategoryPictureList(CategoryPictureCache::ForYouCategoryId, kForYouName, kFirstFillRetries);
  if (engine::ListView* list = mLoopListView.Get()) list->MovePanelToItemIndex(1, 0.0f);
}

// ---- categories ----

void HomeTreeScrollView::OnCatagoryItemClicked(int /*index*/, int categoryId,
                                               const std::string& categoryName) {
  if (categoryId == mCurrentSelectCategoryID) {
    // The shown category with nothing loaded and nothing on the way: ask again.
    RetryStalledLoads();
    return;
  }
  // Emptied before the request, so the old category's pictures are not shown under the new one
  // while it loads.
  curPictureItemViewDataDic.clear();
  mCurrentSelectCategoryID = categoryId;
  mCurrentSelectCategoryName = categoryName;
  // Cleared before the list is refreshed, because MakeRow reads it and would otherwise show a
  // page-loading row for the category just left.
  isPageLoading = false;
  RefrashListAndSetPos(3);
  GetCategoryPictureList(categoryId, categoryName, 0);
}

void HomeTreeScrollView::OnExpendPanelSelectCatagory(int index, int categoryId,
                                                     const std::string& categoryName) {
  // Nothing moves and nothing is asked for again when the popup returns the category already
  // shown. Otherwise the strip is brought to the new tab first, and the change then takes the same
  // path as a tap on the strip.
  if (categoryId == mCurrentSelectCategoryID) return;
  if (MainStickyHeadCategoryList* strip = mCategoryList.Get()) {
    strip->SetSelectItem(index);
    strip->MoveToSelectItemPos(index);
  }
  OnCatagoryItemClicked(index, categoryId, categoryName);
}

void HomeTreeScrollView::OnExpandClicked() {
  MenuController* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName);
  if (popups == nullptr) {
    engine::Log::Error("HomeTreeScrollView: no popup canvas for the category grid");
    return;
  }
  auto data = std::make_shared<Panel::Popup::CategoryGridMenuOverlayOpenData>();
  data->selectedCategoryID = mCurrentSelectCategoryID;
  popups->OpenOverlay(static_cast<int>(PopupType::LibraryCategoryGridPopup), std::move(data));
}

HomeTreeScrollView::Picture HomeTreeScrollView::Wrap(const Net::Data::CategoryPictureItemData& row,
                                                     int categoryId,
                                                     const std::string& categoryName) const {
  // Works on a copy, so setting the category and cutting the time off the date leaves the reply's
  // own row as it was.
  auto record = std::make_shared<Net::Data::CategoryPictureItemData>(row);
  record->CategoryId = categoryId;
  record->Name = categoryName;
  record->OnlineTime = DatePart(record->OnlineTime);
  auto picture = std::make_shared<BasePictureItemViewData>();
  picture->Init(std::move(record));
  return picture;
}

void HomeTreeScrollView::ShowCachedList(int categoryId) {
  std::shared_ptr<PictureList> list;
  // Without a cached list the map is left untouched; otherwise it is rebuilt from scratch with
  // keys equal to list positions, which FillPictureRow relies on to find its pictures.
  if (!CategoryPictureCache::Instance().TryGet(categoryId, list) || list == nullptr) return;
  curPictureItemViewDataDic.clear();
  for (size_t k = 0; k < list->size(); ++k)
    curPictureItemViewDataDic[static_cast<int>(k)] = (*list)[k];
}

void HomeTreeScrollView::GetCategoryPictureList(int categoryId, const std::string& categoryName,
                                                int retryCount) {
  isPageLoading = false;
  ++nextPageSeq;  // a page still on its way belongs to the category shown before
  mCurrentSelectCategoryID = categoryId;
  mCurrentSelectCategoryName = categoryName;

  std::shared_ptr<PictureList> cached;
  // A cached category is shown at once, with no request. The loading flag is cleared because a
  // first page of another category may still be on its way; the category check in its reply drops
  // it.
  if (CategoryPictureCache::Instance().TryGet(categoryId, cached)) {
    firstPageLoading = false;
    ShowCachedList(categoryId);
    SetRowCountFromMap();
    return;
  }

  // The category id alone is not enough: after switching from A to B and back to A, the first
  // reply for A matches the category again, but its older number shows that a newer request has
  // replaced it.
  const int seq = ++firstPageSeq;
  firstPageLoading = true;
  Net::NetDataManager::Instance()
      .GetCategoryPictureList(categoryId, 1, pageSize)
      .Then([self = HandleOf<HomeTreeScrollView>(), categoryId, categoryName, retryCount,
             seq](const engine::Task<PageReply>& task) {
        HomeTreeScrollView* feed = self.Get();
        if (feed == nullptr || feed->IsDestroyed()) return;
        const PageReply reply = Net::ResultOf(task);
        // The player has moved on: neither the reply nor a retry may bring this category back.
        if (categoryId != feed->mCurrentSelectCategoryID || seq != feed->firstPageSeq) return;
        if (!reply.success || reply.data == nullptr) {
          // Each retry passes on one less, so a count of 2 allows three requests in all.
          // firstPageLoading stays true during the wait, which keeps RetryStalledLoads from
          // sending a request of its own in between.
          if (retryCount > 0) {
            feed->StartRoutine(feed->RetryFirstPage(categoryId, categoryName, retryCount - 1, seq));
            return;
          }
          feed->firstPageLoading = false;
          engine::Log::Error("Fail: " + reply.message);
          return;
        }
        feed->firstPageLoading = false;
        auto list = std::make_shared<PictureList>();
        if (reply.data->Rows) {
          for (const Net::Data::CategoryPictureItemData& row : *reply.data->Rows)
            list->push_back(feed->Wrap(row, categoryId, categoryName));
        }
        // An empty page or a total of 0 or less marks the category as finished. IsCategoryComplete
        // then holds whatever the cache says about its total, and scrolling asks for no more
        // pages.
        if (list->empty() || reply.data->Total <= 0) feed->exhaustedCategories.insert(categoryId);
        CategoryPictureCache::Instance().Set(categoryId, list, 1, pageSize,
                                             ClampTotal(reply.data->Total));
        feed->ShowCachedList(categoryId);
        feed->SetRowCountFromMap();
      });
}

engine::Routine HomeTreeScrollView::RetryFirstPage(int categoryId, std::string categoryName,
                                                   int retryCount, int requestSeq) {
  co_await engine::WaitSeconds(kRetrySeconds);
  // Checked again after the wait, since the player may have changed category or another request
  // may have started meanwhile.
  if (categoryId != mCurrentSelectCategoryID || requestSeq != firstPageSeq) co_return;
  GetCategoryPictureList(categoryId, categoryName, retryCount);
}

void HomeTreeScrollView::RetryStalledLoads() {
  if (MainStickyHeadCategoryList* strip = mCategoryList.Get();
      strip != nullptr && !strip->IsFilled())
    strip->Init();
  // Id 0 is taken as no category chosen yet. A first page that is loading, or waiting for its
  // retry, is left to finish.
  if (mCurrentSelectCategoryID == 0 || firstPageLoading) return;
  std::shared_ptr<PictureList> cached;
  if (CategoryPictureCache::Instance().TryGet(mCurrentSelectCategoryID, cached)) return;
  // Nothing of the shown category has arrived (the built-in pictures of a first start are not
  // the category's own list).
  GetCategoryPictureList(mCurrentSelectCategoryID, mCurrentSelectCategoryName, 0);
}

void HomeTreeScrollView::GetCategoryNewPagePictureList(int categoryId,
                                                       const std::string& categoryName,
                                                       int /*retryCount*/) {
  // One page at a time, and only once there are pictures to add to.
  if (isPageLoading || curPictureItemViewDataDic.empty()) return;
  isPageLoading = true;
  const int seq = ++nextPageSeq;
  // Adds one row for the loading mark. isPageLoading is already set, so MakeRow uses it for the
  // last row: 20 pictures at three a row make 7 + 2 = 9 rows, and the tenth, index 9, shows the
  // loading row.
  RefrashListAndSetPos(RowCountFor(static_cast<int>(curPictureItemViewDataDic.size())) + 1);
  const int page = CategoryPictureCache::Instance().GetCurPage(categoryId, pageSize) + 1;
  Net::NetDataManager::Instance()
      .GetCategoryPictureList(categoryId, page, pageSize)
      .Then([self = HandleOf<HomeTreeScrollView>(), categoryId, categoryName, page,
             seq](const engine::Task<PageReply>& task) {
        HomeTreeScrollView* feed = self.Get();
        // The number is checked before isPageLoading is touched, so an outdated reply cannot clear
        // the flag of a newer request.
        if (feed == nullptr || feed->IsDestroyed() || seq != feed->nextPageSeq) return;
        const PageReply reply = Net::ResultOf(task);
        feed->isPageLoading = false;
        if (!reply.success || reply.data == nullptr) {
          // Recounting removes the loading row. The flag is already false and the page was not
          // stored, so further scrolling asks for the same page again.
          feed->SetRowCountFromMap();
          engine::Log::Error("Fail: " + reply.message);
          return;
        }
        if (categoryId != feed->mCurrentSelectCategoryID) return;
        CategoryPictureCache& cache = CategoryPictureCache::Instance();
        const bool rows = reply.data->Rows && !reply.data->Rows->empty();
        // A successful reply without rows means there are no further pages, so the category counts
        // as finished from here on.
        if (!rows) feed->exhaustedCategories.insert(categoryId);
        // Stored once: a page the cache already holds is not shown twice.
        if (rows && page == cache.GetCurPage(categoryId, pageSize) + 1) {
          auto list = std::make_shared<PictureList>();
          for (const Net::Data::CategoryPictureItemData& row : *reply.data->Rows)
            list->push_back(feed->Wrap(row, categoryId, categoryName));
          cache.Set(categoryId, list, page, pageSize, ClampTotal(reply.data->Total));
          if (reply.data->Total <= 0) feed->exhaustedCategories.insert(categoryId);
          feed->ShowCachedList(categoryId);
        }
        feed->SetRowCountFromMap();
      });
}

// Either source is enough: the cache has the whole total, or a reply showed that nothing more will
// come.
bool HomeTreeScrollView::IsCategoryComplete(int categoryId) const {
  return CategoryPictureCache::Instance().IsTotalData(categoryId) ||
         exhaustedCategories.count(categoryId) > 0;
}

int HomeTreeScrollView::RowCountFor(int pictureCount) const {
  if (pictureCount <= 0) return 3;  // one "ListLoading" or "EndLogo" row
  // Rounds up to whole rows, adds the pager and the strip, and one end row once the category is
  // complete. With 20 pictures at three a row that is 7 + 2 = 9 rows, or 10 when complete. The max
  // guards the division against a picCount of 0.
  const int c = std::max(1, FitUtils::picCount);
  return (pictureCount + c - 1) / c + (IsCategoryComplete(mCurrentSelectCategoryID) ? 1 : 0) + 2;
}

void HomeTreeScrollView::SetRowCountFromMap() {
  RefrashListAndSetPos(RowCountFor(static_cast<int>(curPictureItemViewDataDic.size())));
}

void HomeTreeScrollView::RefrashListAndSetPos(int count) {
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr || !list->IsInitialized()) return;
  MainStickyHeadCategoryList* strip = mCategoryList.Get();
  // While the strip's content is held outside the list, the list goes to row 1 instead of back to
  // a remembered position.
  if (mCategoryListLoopItem.Get() != nullptr && strip != nullptr && !strip->IsContentInList()) {
    list->SetListItemCount(count, false);
    list->RefreshAllShownItem();
    list->MovePanelToItemIndex(1, 0.0f);
    return;
  }
  // With no row shown there is no position to remember, so only the count changes.
  if (list->ShownItemCount() == 0) {
    list->SetListItemCount(count, false);
    list->RefreshAllShownItem();
    return;
  }
  // The first shown row and its offset must be read before the count changes, as the refresh may
  // move rows. If row 4 has its corner at y = 30, the list is put back at item 4 with offset -30,
  // and the view does not jump.
  engine::ListItemView* first = list->GetShownItemByIndex(0);
  const int firstIndex = first != nullptr ? first->ItemIndex() : 0;
  const float y = first != nullptr ? list->GetItemCornerPosInViewport(first).y : 0.0f;
  list->SetListItemCount(count, false);
  list->RefreshAllShownItem();
  list->MovePanelToItemIndex(firstIndex, -y);
}

// ---- rows ----

engine::ListItemView* HomeTreeScrollView::MakeRow(engine::ListView& list, int index) {
  if (index < 0) return nullptr;
  if (index == 0) {
    engine::ListItemView* view = list.NewListViewItem(kHomePageRow);
    // The list can hand out a view that was used before; isSetUp keeps its pager from being
    // initialised a second time.
    if (view != nullptr && !view->isSetUp) {
      view->isSetUp = true;
      if (auto* pager = view->GetGameObject()->GetComponentInChildren<LibraryPageView>(true)) {
        homePageViewList = pager->HandleOf<LibraryPageView>();
        pager->Init();
      }
    }
    return view;
  }
  if (index == 1) {
    engine::ListItemView* view = list.NewListViewItem(kStickyHeadRow);
    if (view == nullptr) return nullptr;
    view->userIntData1 = mStickeyHeadItemUserData;
    // Recorded each time the row is made, because UpdateStickyHead compares the shown row with
    // this very view to find where the strip is.
    mCategoryListLoopItem = view->HandleOf<engine::ListItemView>();
    auto* strip = view->GetComponent<MainStickyHeadCategoryList>();
    if (strip != nullptr) {
      mCategoryList = strip->HandleOf<MainStickyHeadCategoryList>();
      // Measured once, from the first strip row made, and cut to a whole number: a height of 120.7
      // gives a padding of 120. UpdateStickyHead applies it while the strip is out of the list.
      if (!headerPaddingTaken) {
        headerPaddingTaken = true;
        engine::RectTransform* rect = view->GetRectTransform();
        const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
        headerPadding = {0.0f, 0.0f, 0.0f, static_cast<float>(static_cast<int>(height))};
      }
    }
    if (!view->isSetUp) {
      view->isSetUp = true;
      if (strip != nullptr) {
        auto self = HandleOf<HomeTreeScrollView>();
        // Both callbacks are set before Init, so anything the strip reports while it initialises
        // already reaches the feed. They hold handles and do nothing once the feed is gone.
        strip->mOnClickItemCallBack = [self](int itemId, int categoryId, const std::string& name) {
          if (HomeTreeScrollView* feed = self.Get())
            feed->OnCatagoryItemClicked(itemId, categoryId, name);
        };
        strip->onExpendButtonCallBack = [self] {
          if (HomeTreeScrollView* feed = self.Get()) feed->OnExpandClicked();
        };
        strip->Init();
      }
    }
    return view;
  }

  const bool last = index == list.ItemTotalCount() - 1;
  const bool empty = curPictureItemViewDataDic.empty();
  // The order of these tests matters. A page on its way claims the last row first. The end logo
  // comes next, but not while an empty category still waits for its first page. An empty map then
  // gives the loading row, and every other row shows pictures.
  if (last && isPageLoading) return list.NewListViewItem(kPageLoadingRow);
  if (last && IsCategoryComplete(mCurrentSelectCategoryID) && (!empty || !firstPageLoading))
    return list.NewListViewItem(kEndLogoRow);
  if (empty) return list.NewListViewItem(kListLoadingRow);
  engine::ListItemView* view = list.NewListViewItem(kPictureRow);
  if (view != nullptr) FillPictureRow(*view, index);
  return view;
}

void HomeTreeScrollView::FillPictureRow(engine::ListItemView& view, int row) {
  auto* items = view.GetComponent<LibraryPictureItemList>();
  if (items == nullptr) return;
  // Reused views keep their cells' setup; only the pictures are assigned again below.
  if (!view.isSetUp) {
    view.isSetUp = true;
    items->Init();
  }
  const TextureService* textures = TextureService::Instance();
  const int c = std::max(1, FitUtils::picCount);
  for (int k = 0; k < static_cast<int>(items->mItemList.size()); ++k) {
    auto* cell = items->mItemList[static_cast<size_t>(k)].Get();
    if (cell == nullptr) continue;
    // Picture rows start at row 2. At three a row, row 4 and cell 1 give key 3 * (4 - 2) + 1 = 7.
    auto it = curPictureItemViewDataDic.find(c * (row - 2) + k);
    // Hides the cells beyond the current number per row and those after the last picture: with
    // eight pictures at three a row, the third cell of row 4 asks for key 8 and is hidden.
    if (k >= c || it == curPictureItemViewDataDic.end()) {
      cell->GetGameObject()->SetActive(false);
      continue;
    }
    // Switched on explicitly, because a reused row may have had this cell hidden.
    cell->GetGameObject()->SetActive(true);
    const bool cached = textures != nullptr && textures->IsCacheTexture(it->second->PictureURL());
    (void)cell->SetItemData(it->second, 0.0f, cached ? 0.0f : 1.0f);
  }
}

// ---- scrolling and the sticky strip ----

void HomeTreeScrollView::OnScrollValueChanged(engine::Vector2 position) {
  UpdateStickyHead();
  StopNewbie();
  // Scroll events come in quick succession; the loading flag lets only the first one below the
  // threshold send a request, and a finished category sends none.
  if (position.y <= kNextPagePosition && !isPageLoading &&
      !IsCategoryComplete(mCurrentSelectCategoryID)) {
    GetCategoryNewPagePictureList(mCurrentSelectCategoryID, mCurrentSelectCategoryName, 0);
  }
}

bool HomeTreeScrollView::IsStripStuck() const {
  MainStickyHeadCategoryList* strip = mCategoryList.Get();
  return strip != nullptr && !strip->IsContentInList();
}

void HomeTreeScrollView::UpdateStickyHead() {
  MainStickyHeadCategoryList* strip = mCategoryList.Get();
  engine::ListItemView* row = mCategoryListLoopItem.Get();
  engine::ListView* list = mLoopListView.Get();
  if (strip == nullptr || row == nullptr || list == nullptr) return;
  engine::RectMask* mask = mScrollRectMask.Get();
  if (list->ShownItemCount() > 0) {
    // A strip row scrolled out of the list lies above the viewport when later rows are shown.
    float y = 1.0f;
    // A strip row that is shown gives its real position. Otherwise the first shown row decides: an
    // index above 1 means the strip has been scrolled past (1), and row 0 means it has not been
    // reached (-1).
    if (list->GetShownItemByItemIndex(1) == row) {
      y = list->GetItemCornerPosInViewport(row).y;
    } else if (engine::ListItemView* first = list->GetShownItemByIndex(0)) {
      y = first->ItemIndex() > 1 ? 1.0f : -1.0f;
    }
    // Acts only when the side changes. At y of 0 or more, content still in the list moves to the
    // fixed place at the top, and the mask is padded by the strip's height to keep rows from
    // showing behind it. Below 0 the content returns to its row and the default padding comes
    // back, provided the strip is active in the hierarchy.
    if (y >= 0.0f && strip->IsContentInList()) {
      strip->MoveContentToPos(mStickeyHeadItemTopPosition.Get());
      if (mask != nullptr) mask->SetPadding(headerPadding);
    } else if (y < 0.0f && !strip->IsContentInList() &&
               strip->GetGameObject()->ActiveInHierarchy()) {
      strip->MoveContentBack();
      if (mask != nullptr) mask->SetPadding(defaultPadding);
    }
    return;
  }
  // With no rows shown, the strip has nothing to stick above, so its content goes back to its row.
  if (!strip->IsContentInList()) {
    strip->MoveContentBack();
    if (mask != nullptr) mask->SetPadding(defaultPadding);
  }
}

// ---- the first-time guide ----

void HomeTreeScrollView::TryPlayNewbie() {
  NewbeeManager* guide = NewbeeManager::Instance();
  if (guide == nullptr) {
    // OnFrame keeps coming back here, so the warning is logged once per feed instead of at every
    // check.
    if (!guideMissingLogged) {
      guideMissingLogged = true;
      engine::Log::Warning("HomeTreeScrollView: no NewbeeManager in the scene, the guide is off");
    }
    return;
  }
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr || list->ShownItemCount() == 0) return;
  if (!guide->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue)) return;
  NewbeeStepData data;
  data.step = NewbeeStep::Newbee_FirstOpenPictrue;
  // The step's target stays unset when no picture cell lies fully inside the viewport.
  if (engine::Transform* target = FirstVisiblePictureCell())
    data.stepTrans = target->HandleOf<engine::Transform>();
  guide->StartNewbeeStep(data);
  isPlayingNewbie = true;
}

void HomeTreeScrollView::StopNewbie() {
  // Only a guide started by this feed is stopped, so the calls on every scroll event and on
  // deactivation cost nothing otherwise.
  if (!isPlayingNewbie) return;
  if (NewbeeManager* guide = NewbeeManager::Instance())
    guide->StopNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
  isPlayingNewbie = false;
}

engine::Transform* HomeTreeScrollView::FirstVisiblePictureCell() const {
  engine::ListView* list = mLoopListView.Get();
  engine::RectTransform* viewport = list != nullptr ? list->Viewport() : nullptr;
  if (viewport == nullptr) return nullptr;
  const engine::Rect area = viewport->GetRect();
  for (int k = 0; k < list->ShownItemCount(); ++k) {
    engine::ListItemView* row = list->GetShownItemByIndex(k);
    // Each row is represented by its object named "Item1"; rows without one, or with it inactive,
    // are passed over.
    engine::GameObject* cell = row != nullptr ? row->GetGameObject()->FindChild("Item1") : nullptr;
    auto* rect = cell != nullptr ? cell->GetRectTransform() : nullptr;
    if (rect == nullptr || !cell->ActiveInHierarchy()) continue;
    // Every corner, converted to the viewport's own space, has to lie inside. If the viewport
    // spans y from -800 to 800, a cell with a corner at 810 is rejected and the next shown row is
    // tried.
    bool inside = true;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
      const engine::Vector3 p = viewport->InverseTransformPoint(corner);
      inside = inside && p.x >= area.xMin() && p.x < area.xMax() && p.y >= area.yMin() &&
               p.y < area.yMax();
    }
    if (inside) return rect;
  }
  return nullptr;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
