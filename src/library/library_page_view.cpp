/*
 * Runs the banner pager as a ring: the distinct pages are repeated several times so that turning
 * can go on in both directions. Init shows a placeholder and requests the data; a reply either
 * fills the ring through ShowPages or schedules a retry, and after the last one OnActivated may
 * start a new round. Each index modulo mPageDotCount gives the place within one period, which
 * decides the template and the lit dot. Timer turns and finished drags both go through SnapToPage,
 * which jumps back to the middle period at the ends.
 */
#include "library/library_page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/base_picture_item_view_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "library/library_page_category_item_view.h"
#include "library/library_page_daily_item_view.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Reply = Net::NetResult<Net::Data::HomeBannerDataResponse>;

}  // namespace

int LibraryPageView::EndDragTarget(int nearest, float velocity, float cornerX) {
  // A slow release settles on the nearest page; a speed of exactly kFlingSpeed already counts as a
  // fling.
  if (std::fabs(velocity) < kFlingSpeed) return nearest;
  // With page 5 nearest and a fast positive velocity, a corner at 30 gives page 4. At -30 the page
  // is still moving towards its place, so 5 stays the target.
  if (velocity > 0.0f) return cornerX < 0.0f ? nearest : nearest - 1;
  // The mirror case: with page 5 nearest, a corner at -30 gives page 6 and one at 30 keeps page 5.
  return cornerX > 0.0f ? nearest : nearest + 1;
}

std::vector<LibraryPageView::Page> LibraryPageView::DistinctPages(
    const Net::Data::HomeBannerData& data) {
  const bool hasCollections = data.CategoryList && !data.CategoryList->empty();
  if (!data.DailyBanner && !hasCollections) return {};
  std::vector<Page> distinct;
  auto daily = std::make_shared<DataSource::HomeBannerCategoryItemViewData>();
  if (data.DailyBanner)
    daily->Init(std::make_shared<Net::Data::HomeDailyBannerItem>(*data.DailyBanner));
  // The daily page goes in even without daily data, because OnGetItemByIndex treats the first
  // place of each period as daily. Three collections and no daily banner thus give four pages.
  distinct.push_back(std::move(daily));
  if (hasCollections) {
    for (const Net::Data::HomeBannerCategoryListItem& item : *data.CategoryList) {
      auto page = std::make_shared<DataSource::HomeBannerCategoryItemViewData>();
      page->Init(std::make_shared<Net::Data::HomeBannerCategoryListItem>(item));
      distinct.push_back(std::move(page));
    }
  }
  return distinct;
}

void LibraryPageView::Init() {
  // A second call would set up the list and connect its events again.
  if (isInit) return;
  isInit = true;
  SetDefaultView();
  GetHomeBannerData(BasePictureItemViewData::LocalDateToday());
}

void LibraryPageView::SetDefaultView() {
  auto placeholder = std::make_shared<DataSource::HomeBannerCategoryItemViewData>();
  placeholder->Init(std::make_shared<Net::Data::HomeBannerCategoryListItem>());
  pages = {std::move(placeholder)};
  // One page keeps AutoScroll idle until ShowPages installs the real ring.
  mPageCount = 1;
  mPageDotCount = 4;
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) {
    engine::Log::Error("LibraryPageView has no page list");
    return;
  }
  // Starts from the list's own parameters, so only the snap settings differ.
  engine::ListViewParams params = list->Params();
  params.snapEnabled = true;
  params.snapSpeedThreshold = kSnapSpeedThreshold;
  const auto self = HandleOf<LibraryPageView>();
  list->InitListView(
      1,
      [self](engine::ListView& l, int index) -> engine::ListItemView* {
        LibraryPageView* view = self.Get();
        return view != nullptr ? view->OnGetItemByIndex(l, index) : nullptr;
      },
      params);
  Subscriptions() += list->onEndDrag.Connect([this] { OnEndDrag(); });
  Subscriptions() += list->onSnapNearestChanged.Connect(
      [this](engine::ListView& l, engine::ListItemView* item) { OnSnapNearestChanged(l, item); });
  list->RefreshAllShownItem();
}

void LibraryPageView::GetHomeBannerData(std::string formattedDate) {
  // Stays set until the reply, which keeps OnActivated from starting a second request alongside
  // this one.
  requesting = true;
  Net::NetDataManager::Instance()
      .GetHomeBannerDataList(formattedDate)
      .Then([self = HandleOf<LibraryPageView>(),
             date = std::move(formattedDate)](const engine::Task<Reply>& task) {
        LibraryPageView* view = self.Get();
        if (view == nullptr || view->IsDestroyed()) return;
        Reply reply = ResultOf(task);
        view->OnHomeBannerReply(reply, date);
      });
}

void LibraryPageView::OnHomeBannerReply(const Reply& reply, const std::string& date) {
  requesting = false;
  std::string message = reply.message;
  std::vector<Page> distinct;
  if (reply.success) {
    if (reply.data != nullptr && reply.data->Data) distinct = DistinctPages(*reply.data->Data);
    // A successful reply without pages is handled as a failure and takes the same retry path.
    if (distinct.empty()) message = "the reply holds no daily banner and no collections";
  }
  if (!distinct.empty()) {
    ShowPages(std::move(distinct));
    return;
  }
  ++bannerRetryCount;
  // With a limit of 2, the first two failures each schedule a retry and the third gives up, so
  // three requests are made in all.
  if (bannerRetryCount <= maxBannerRetry) {
    engine::Log::Warning(
        engine::Format("Home banner request failed ({0}); retry {1} of {2} in {3} s", message,
                       bannerRetryCount, maxBannerRetry, retryDelaySeconds));
    // The date is captured, so every retry of a round asks for the same day, even past midnight.
    Invoke(kRetryName, retryDelaySeconds, [self = HandleOf<LibraryPageView>(), date] {
      if (LibraryPageView* view = self.Get()) view->GetHomeBannerData(date);
    });
    return;
  }
  engine::Log::Error("failed to get home banner data: " + message);
  gaveUp = true;
}

void LibraryPageView::OnActivated() {
  // Back on the home feed after the service gave up: one more round of requests.
  if (!gaveUp || requesting) return;
  // The counter is reset with the flag, giving the new round its full number of retries, and the
  // date is read afresh.
  gaveUp = false;
  bannerRetryCount = 0;
  GetHomeBannerData(BasePictureItemViewData::LocalDateToday());
}

void LibraryPageView::ShowPages(std::vector<Page> distinct) {
  const int n = static_cast<int>(distinct.size());
  // The ring and both counts are replaced before the list is touched, because OnGetItemByIndex
  // reads them when the list asks for views. The repeats share their records, since only pointers
  // are copied.
  pages.clear();
  pages.reserve(static_cast<size_t>(kRingRepeats) * distinct.size());
  for (int r = 0; r < kRingRepeats; ++r)
    pages.insert(pages.end(), distinct.begin(), distinct.end());
  mPageCount = kRingRepeats * n;
  mPageDotCount = n;
  if (engine::ListView* list = mLoopListView.Get()) {
    list->SetListItemCount(mPageCount, false);
    list->RefreshAllShownItem();
    // Starts on the daily page of the second period, so there are pages to the left to drag to.
    // The item count must be set first for this index to exist.
    list->MovePanelToItemIndex(n, 0.0f);
  }
  RestartAutoScroll();
  // The dots are rebuilt for the new page count before one of them is lit.
  InitAllDots();
  UpdateAllDots();
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::library_page_show, "", "");
}

void LibraryPageView::RestartAutoScroll() {
  // The old timer is cancelled so that two never run together; after a drag the page stays for a
  // full interval.
  CancelInvoke(kAutoScrollName);
  InvokeRepeating(kAutoScrollName, kAutoScrollSeconds, kAutoScrollSeconds,
                  [self = HandleOf<LibraryPageView>()] {
                    if (LibraryPageView* view = self.Get()) view->AutoScroll();
                  });
}

int LibraryPageView::CurrentPage() const {
  const engine::ListView* list = mLoopListView.Get();
  return list != nullptr ? list->CurSnapNearItemIndex() : -1;
}

void LibraryPageView::AutoScroll() {
  // One distinct page has nothing to turn to.
  if (mPageDotCount <= 1 || mPageCount <= 1) return;
  const int nearest = CurrentPage();
  if (nearest < 0) return;
  // On the last page this target lies past the end, and SnapToPage wraps it.
  SnapToPage(nearest + 1);
}

void LibraryPageView::SnapToPage(int target) {
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) return;
  // The smaller count is used so that the target fits both the ring and what the list currently
  // holds.
  const int count = std::min(mPageCount, list->ItemTotalCount());
  if (count <= 0) return;
  if (target >= 0 && target < count) {
    list->SnapToItemIndex(target);
    return;
  }
  const int period = mPageDotCount;
  const int current = list->CurSnapNearItemIndex();
  // Wrapping needs a period on each side of the middle one. A shorter ring, or no known current
  // page, stops at the first or last page instead.
  if (period <= 0 || count < 3 * period || current < 0) {
    list->SnapToItemIndex(std::clamp(target, 0, count - 1));
    return;
  }
  // The same page in the middle period: the ring holds identical pages every period.
  const int middle = (count / period / 2) * period;
  // Take 4 pages repeated 5 times, 20 in all: the middle period starts at 8. Target 20 becomes 8,
  // and target -1 becomes 11. The second modulo is needed because % keeps the sign, so -1 % 4 is
  // -1.
  const int wrapped = middle + ((target % period) + period) % period;
  const int shift = wrapped - target;
  float cornerX = 0.0f;
  if (const engine::ListItemView* shown = list->GetShownItemByItemIndex(current))
    cornerX = list->GetItemCornerPosInViewport(shown).x;
  // In that example, going from 19 to 20 has a shift of -12: the list jumps to 7, which holds the
  // same page as 19, at the same offset, and then snaps to 8. The jump must come before the snap,
  // or the list would scroll back across the ring.
  list->MovePanelToItemIndex(std::clamp(current + shift, 0, count - 1), cornerX);
  list->SnapToItemIndex(wrapped);
}

void LibraryPageView::OnEndDrag() {
  if (mPageCount > 1) RestartAutoScroll();
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) return;
  const int nearest = list->CurSnapNearItemIndex();
  const engine::ListItemView* shown = list->GetShownItemByItemIndex(nearest);
  // Without a visible nearest page there is no corner to measure, so the pending snap is dropped.
  if (shown == nullptr) {
    list->ClearSnapData();
    return;
  }
  const engine::ScrollRect* scroll = list->GetScrollRect();
  const float velocity = scroll != nullptr ? scroll->Velocity().x : 0.0f;
  const float cornerX = list->GetItemCornerPosInViewport(shown).x;
  SnapToPage(EndDragTarget(nearest, velocity, cornerX));
}

void LibraryPageView::OnSnapNearestChanged(engine::ListView& /*list*/, engine::ListItemView* item) {
  // The dots follow even when no item is passed. Only collection pages log here, as daily pages
  // log their show when they are filled.
  UpdateAllDots();
  if (item == nullptr) return;
  if (auto* page = item->GetComponent<LibraryPageCategoryItemView>()) page->LogShow();
}

float LibraryPageView::PageWidth() const {
  const engine::ListView* list = mLoopListView.Get();
  const engine::RectTransform* viewport = list != nullptr ? list->Viewport() : nullptr;
  // Zero means the width is unknown, and OnGetItemByIndex then leaves the view's width alone.
  return viewport != nullptr ? viewport->GetRect().width : 0.0f;
}

engine::ListItemView* LibraryPageView::OnGetItemByIndex(engine::ListView& list, int index) {
  if (index < 0 || index >= mPageCount || index >= static_cast<int>(pages.size())) return nullptr;
  const Page& record = pages[static_cast<size_t>(index)];
  if (record == nullptr) return nullptr;
  // With 4 distinct pages, indexes 0, 4 and 8 are daily. The count is tested before the modulo to
  // avoid dividing by zero.
  const bool daily = index == 0 || (mPageDotCount > 0 && index % mPageDotCount == 0);
  engine::ListItemView* view = list.NewListViewItem(daily ? kDailyTemplate : kCollectionTemplate);
  if (view == nullptr) return nullptr;
  if (daily) {
    if (auto* page = view->GetComponent<LibraryPageDailyItemView>()) {
      if (!view->isSetUp) page->Init();
      // A daily view accepts data only once, so a record without a picture is held back and the
      // view stays free for a later one.
      if (!record->PictureURL().empty()) page->SetItemData(record, true);
    }
  } else if (auto* page = view->GetComponent<LibraryPageCategoryItemView>()) {
    if (!view->isSetUp) page->Init();
    page->SetItemData(record);
  }
  // Set for both kinds of page, so a recycled view does not hook its tap again.
  view->isSetUp = true;
  // A page is as wide as the pager.
  const float width = PageWidth();
  if (engine::RectTransform* rect = view->GetRectTransform(); rect != nullptr && width > 0.0f)
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  return view;
}

void LibraryPageView::InitAllDots() {
  // The old dot objects are destroyed before their list is cleared, so the dots can be rebuilt for
  // another page count.
  for (const DotElem& dot : mDotElemList) {
    if (engine::GameObject* root = dot.mDotElemRoot.Get()) engine::Destroy(root);
  }
  mDotElemList.clear();
  engine::RectTransform* dotTemplate = mDotTemplate.Get();
  engine::RectTransform* parent = mDotsRoot.Get();
  if (dotTemplate == nullptr || parent == nullptr) return;
  // The template is only a pattern and stays hidden; CreateOneDot activates each copy.
  dotTemplate->GetGameObject()->SetActive(false);
  for (int k = 0; k < mPageDotCount; ++k)
    mDotElemList.push_back(CreateOneDot(parent, dotTemplate));
}

DotElem LibraryPageView::CreateOneDot(engine::RectTransform* parent,
                                      engine::RectTransform* dotTemplate) {
  engine::GameObject* copy =
      engine::Instantiate(*dotTemplate->GetGameObject(), parent->GetGameObject());
  if (copy == nullptr) return {};
  // The list has not grown yet at this point, so the names run from "dot0" upwards.
  copy->SetName("dot" + std::to_string(mDotElemList.size()));
  copy->SetActive(true);
  if (auto* rect = copy->GetRectTransform()) {
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetAsLastSibling();
  }
  return DotElem::Of(copy);
}

void LibraryPageView::UpdateAllDots() {
  if (mPageDotCount <= 0) return;
  const int nearest = CurrentPage();
  if (nearest < 0) return;
  // With 4 dots, page 9 lights dot 1. The bounds below also cover the time before any dots are
  // built.
  const int selected = nearest % mPageDotCount;
  if (selected < mPageCount && selected < static_cast<int>(mDotElemList.size()))
    RefreshAllDots(selected);
}

void LibraryPageView::RefreshAllDots(int selectedIndex) {
  // Every dot is set, so the one lit before is turned off without being remembered.
  for (size_t k = 0; k < mDotElemList.size(); ++k)
    mDotElemList[k].SetSelected(static_cast<int>(k) == selectedIndex);
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
