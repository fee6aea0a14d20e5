#pragma once
// LibraryPageView: the banner pager, row 0 of the home feed. A horizontal, snapping page list
// whose pages are today's daily picture followed by the featured collections of "banner/home";
// that sequence (one period) is repeated 100 times so the pager can keep turning one way, and it
// advances one page every 5 s. A row of dots marks the page shown within the period.
//
// Until the reply arrives the pager shows one placeholder page, with no dots and no advance. A
// failed or empty reply is asked for again 2 s later, up to 3 times; after that the placeholder
// stays, and the next activation of the pager starts a fresh round of requests.
//
// Page indices are always kept inside the ring: a step past either end first moves the list, at
// once and without a visible change, to the same page of the middle period. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "content/net_data_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_transform.h"
#include "library/dot_elem.h"
#include "library/home_banner_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class LibraryPageView : public engine::Component {
 public:
  using Page = std::shared_ptr<DataSource::HomeBannerCategoryItemViewData>;

  static constexpr int maxBannerRetry = 3;
  static constexpr float retryDelaySeconds = 2.0f;
  static constexpr int mMaxPageCount = 10;  // not used
  static constexpr int kRingRepeats = 100;
  static constexpr float kAutoScrollSeconds = 5.0f;
  // Below this release speed a page snaps back; above it the release turns the page.
  static constexpr float kFlingSpeed = 50.0f;
  static constexpr float kSnapSpeedThreshold = 99999.0f;
  static constexpr const char* kAutoScrollName = "AutoScroll";
  static constexpr const char* kRetryName = "RetryHomeBanner";
  static constexpr const char* kDailyTemplate = "DailyPrefab";
  static constexpr const char* kCollectionTemplate = "ItemPrefab";

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<engine::RectTransform> mDotsRoot;
  engine::Handle<engine::RectTransform> mDotTemplate;
  engine::Handle<engine::RectTransform> mParentView;  // not used

  int bannerRetryCount = 0;
  int mPageCount = 10;
  int mPageDotCount = 4;
  std::vector<DotElem> mDotElemList;
  bool isInit = false;

  // Once: the placeholder page, then the request for today's banner. The home feed calls it when
  // it first creates its row 0.
  void Init();
  void SetDefaultView();
  // date: "yyyy-MM-dd".
  void GetHomeBannerData(std::string formattedDate);
  // To the page after the nearest one.
  void AutoScroll();
  void OnEndDrag();
  void OnSnapNearestChanged(engine::ListView& list, engine::ListItemView* item);
  engine::ListItemView* OnGetItemByIndex(engine::ListView& list, int index);
  void InitAllDots();
  void UpdateAllDots();
  void RefreshAllDots(int selectedIndex);
  DotElem CreateOneDot(engine::RectTransform* parent, engine::RectTransform* dotTemplate);

  const std::vector<Page>& Pages() const { return pages; }
  int CurrentPage() const;

  // The page a release at speed `velocity` (horizontal, units per second) goes to, from the
  // nearest page whose left edge is `cornerX` units right of the viewport's left edge.
  static int EndDragTarget(int nearest, float velocity, float cornerX);
  // The distinct pages of a reply: the daily page, then one per featured collection. Empty when
  // the reply holds neither.
  static std::vector<Page> DistinctPages(const Net::Data::HomeBannerData& data);

 protected:
  void OnActivated() override;

 private:
  void OnHomeBannerReply(const Net::NetResult<Net::Data::HomeBannerDataResponse>& reply,
                         const std::string& date);
  void ShowPages(std::vector<Page> distinct);
  void RestartAutoScroll();
  // Snaps to `target`, moving the list to an equivalent page first when target is outside.
  void SnapToPage(int target);
  // Pages shown at once: the list's own width per page.
  float PageWidth() const;

  std::vector<Page> pages;
  std::string requestedDate;
  bool requesting = false;
  bool gaveUp = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
