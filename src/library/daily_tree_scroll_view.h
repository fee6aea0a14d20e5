#pragma once
// DailyTreeScrollView: the Daily list. Row 0 is today's picture (a daily page view); then one
// collapsible section per month that has pictures, newest first: a head row (month name, pictures
// played / days of the month) and rows of daily picture cells for the days before today.
//
// The months come from "item/daily/list", asked for once when the list first starts. Every month
// the reply holds is shown, whatever gaps lie between them; today's picture is the current
// month's picture of today's day. A failed reply leaves the list empty and is asked for again the
// next time the Daily tab is shown. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/net_data_manager.h"
#include "content/wire_records.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tree_view.h"
#include "library/daily_item_view_data.h"
#include "library/home_banner_category_item_view_data.h"
#include "library/library_page_daily_item_view.h"
#include "library/tree_view_item_head.h"

namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu {

struct DailySection {
  std::string name;  // "March", or "March 2025" for a month of another year
  int year = 0;
  int month = 0;
  std::string description;  // how many of the children were played
  std::string total;        // the month's number of days
  std::vector<std::shared_ptr<MainMenu::DataSource::DailyItemViewData>> children;
};

struct DailyListData {
  std::vector<DailySection> sections;
  // Today's picture; null when the reply has none.
  std::shared_ptr<MainMenu::DataSource::HomeBannerCategoryItemViewData> today;
};

class DailyTreeScrollView : public engine::Component {
 public:
  using IsPlayed = std::function<bool(const std::string& pictureId)>;

  static constexpr const char* kStartDate = "2020-01-01";
  static constexpr const char* kTodayTemplate = "DaliyHead";
  static constexpr const char* kHeadTemplate = "StickyHead";
  static constexpr const char* kRowTemplate = "DailyItemPrefab";

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<TreeViewItemHead> mStickeyHeadItem;  // may be absent
  engine::Handle<engine::RectTransform> mStickeyHeadItemRf;
  float mStickeyHeadItemHeight = -1.0f;
  float mStickeyHeadItemWidth = -1.0f;

  void InitView(std::vector<DailySection> sections);
  void OnExpandClicked(int section);
  // After a game: the played counts and the shown rows again; a failed request is sent again.
  void RefreshShownItems();
  engine::ListItemView* OnGetItemByIndex(engine::ListView& list, int row);

  const std::vector<DailySection>& Sections() const { return sections; }
  const engine::TreeViewCounter& Counter() const { return counter; }
  const std::shared_ptr<MainMenu::DataSource::HomeBannerCategoryItemViewData>& Today() const {
    return todayDailyItemviewData;
  }

  // The months of a reply as sections, and today's picture. `today` is the local date.
  static DailyListData BuildSections(const Net::Data::DailyItemListResponse& reply,
                                     MainMenu::CalendarDate today, const IsPlayed& isPlayed);
  // The first entry of that month, or null.
  static const Net::Data::DailyMonthListData* GetMonthDaysItemDataList(
      const std::vector<Net::Data::DailyMonthListData>& months, int64_t year, int64_t month);
  // Rows of cells for m pictures at `perRow` a row.
  static int ChildRows(size_t pictures, int perRow);
  // The head's name in the interface language: the month, and the year when the section has one.
  static std::string DisplayName(const DailySection& section, int currentYear);

 protected:
  void OnStarted() override;

 private:
  void Request();
  void OnReply(const Net::NetResult<Net::Data::DailyItemListResponse>& reply);
  int TotalRows() const { return counter.GetTotalItemAndChildCount() + 1; }

  std::vector<DailySection> sections;
  engine::TreeViewCounter counter;
  std::shared_ptr<MainMenu::DataSource::HomeBannerCategoryItemViewData> todayDailyItemviewData =
      std::make_shared<MainMenu::DataSource::HomeBannerCategoryItemViewData>();
  int currentYear = 0;
  bool requesting = false;
  bool failed = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu
