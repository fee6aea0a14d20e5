/*
 * Turns the daily reply into month sections and serves them as rows of one flat list. Request asks
 * for the months, OnReply has BuildSections sort them out and InitView loads the result; from then
 * on the list pulls its rows through OnGetItemByIndex. `counter` translates a row into a section
 * and a child row, and a tap on a month head toggles that section in it. `sections` and `counter`
 * share one index, so they must be filled together and in the same order.
 */
#include "library/daily_tree_scroll_view.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "content/base_picture_item_view_data.h"
#include "engine/core/log.h"
#include "library/daily_picture_item_list.h"
#include "library/recycled_cell.h"
#include "services/localization_manager.h"
#include "services/save_app_service.h"
#include "ui/common_fit_utils.h"

namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu {

namespace {

using Component::SetUpCell;
using MainMenu::CalendarDate;
using MainMenu::LibraryPageDailyItemView;
using MainMenu::DataSource::DailyItemViewData;
using MainMenu::DataSource::HomeBannerCategoryItemViewData;
using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Reply = Net::NetResult<Net::Data::DailyItemListResponse>;

// 2024, 3 and 5 give "2024-03-05".
std::string DateText(int64_t year, int64_t month, int64_t day) {
  char text[32];
  std::snprintf(text, sizeof(text), "%04lld-%02lld-%02lld", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day));
  return text;
}

int PlayedCount(const DailySection& section) {
  int played = 0;
  for (const auto& child : section.children) {
    if (Veltrane::TesselonEngine::Services::SaveAppService::GetPlayedGameByID(child->PictureID()))
      ++played;
  }
  return played;
}

}  // namespace

// Returns the first match as a pointer into `months`, valid only while that vector is unchanged.
// BuildSections compares the address to spot repeated months.
const Net::Data::DailyMonthListData* DailyTreeScrollView::GetMonthDaysItemDataList(
    const std::vector<Net::Data::DailyMonthListData>& months, int64_t year, int64_t month) {
  for (const Net::Data::DailyMonthListData& entry : months) {
    if (entry.UnitYear == year && entry.UnitMonth == month) return &entry;
  }
  return nullptr;
}

// Rounds up: 7 pictures at 3 per row give (7 + 2) / 3 = 3 rows, and no pictures give 0. Raising
// perRow to at least 1 rules out a division by zero.
int DailyTreeScrollView::ChildRows(size_t pictures, int perRow) {
  if (perRow < 1) perRow = 1;
  return static_cast<int>((pictures + static_cast<size_t>(perRow) - 1) /
                          static_cast<size_t>(perRow));
}

// The date and the played test come in as arguments. With today at 2024-03-15, February keeps all
// its pictures, March keeps days 1 to 14, day 15 becomes the today item, later days are dropped
// and April is left out whole.
DailyListData DailyTreeScrollView::BuildSections(const Net::Data::DailyItemListResponse& reply,
                                                 CalendarDate today, const IsPlayed& isPlayed) {
  DailyListData result;
  if (!reply.Data) return result;
  const auto key = [](int64_t year, int64_t month) { return std::make_tuple(year, month); };
  const auto now = key(today.year, today.month);

  // Every month that has pictures, once (the first entry of a month wins), none from the future.
  std::vector<const Net::Data::DailyMonthListData*> months;
  for (const Net::Data::DailyMonthListData& entry : *reply.Data) {
    if (!entry.DailyImages || entry.DailyImages->empty()) continue;
    if (entry.UnitMonth < 1 || entry.UnitMonth > 12) continue;
    if (key(entry.UnitYear, entry.UnitMonth) > now) continue;
    // The lookup gives the month's first entry, so another address means this one is a repeat.
    if (GetMonthDaysItemDataList(*reply.Data, entry.UnitYear, entry.UnitMonth) != &entry) continue;
    months.push_back(&entry);
  }
  // Newest first; the key compares the year before the month, so January 2024 comes ahead of
  // December 2023.
  std::stable_sort(months.begin(), months.end(), [&](const auto* a, const auto* b) {
    return key(a->UnitYear, a->UnitMonth) > key(b->UnitYear, b->UnitMonth);
  });

  for (const Net::Data::DailyMonthListData* entry : months) {
    const int year = static_cast<int>(entry->UnitYear);
    const int month = static_cast<int>(entry->UnitMonth);
    const bool current = key(year, month) == now;
    DailySection section;
    section.year = year;
    section.month = month;
    section.name = LibraryPageDailyItemView::MonthName(month);
    if (year != today.year) section.name += " " + std::to_string(year);
    // Depends on the year and month alone, not on the pictures received, so a head can read "3/31"
    // above only 14 pictures.
    section.total = std::to_string(LibraryPageDailyItemView::DaysInMonth(year, month));
    for (const Net::Data::DailyItemData& picture : *entry->DailyImages) {
      // Each record is a copy, so it outlives the reply and can be given its own date.
      auto record = std::make_shared<Net::Data::DailyItemData>(picture);
      record->date = DateText(year, month, picture.UnitDay);
      if (current) {
        // Only the first picture of today becomes the today item. A second one fails this test and
        // is dropped by the next, as its day is not before today.
        if (picture.UnitDay == today.day && result.today == nullptr) {
          result.today = std::make_shared<HomeBannerCategoryItemViewData>();
          result.today->Init(record);
          continue;
        }
        if (picture.UnitDay >= today.day) continue;  // not published yet for the player
      }
      auto child = std::make_shared<DailyItemViewData>();
      child->Init(record);
      section.children.push_back(std::move(child));
    }
    // Tested after the loop, because the current month may hold nothing before today. The section
    // is then left out, but a today item found in it stays in the result.
    if (section.children.empty()) continue;
    int played = 0;
    if (isPlayed) {
      for (const auto& child : section.children)
        played += isPlayed(child->PictureID()) ? 1 : 0;
    }
    section.description = std::to_string(played);
    result.sections.push_back(std::move(section));
  }
  return result;
}

// Follows the same rule as section.name, but with the localized month: the year is added only when
// it is not the current one.
std::string DailyTreeScrollView::DisplayName(const DailySection& section, int currentYear) {
  std::string name =
      Veltrane::TesselonEngine::Localization::LocalizationManager::Instance()->GetLocalizedText(
          LibraryPageDailyItemView::MonthName(section.month), "Common");
  if (section.year != currentYear) name += " " + std::to_string(section.year);
  return name;
}

void DailyTreeScrollView::OnStarted() {
  Request();
}

// Both flags are set before the call, because OnReply writes them again when the reply arrives.
void DailyTreeScrollView::Request() {
  requesting = true;
  failed = false;
  Net::NetDataManager::Instance()
      .GetDailyItemsList(kStartDate, BasePictureItemViewData::LocalDateToday())
      .Then([self = HandleOf<DailyTreeScrollView>()](const engine::Task<Reply>& task) {
        DailyTreeScrollView* view = self.Get();
        if (view == nullptr || view->IsDestroyed()) return;
        Reply reply = ResultOf(task);
        view->OnReply(reply);
      });
}

void DailyTreeScrollView::OnReply(const Reply& reply) {
  requesting = false;
  if (!reply.success || reply.data == nullptr) {
    engine::Log::Error("获取分类列表失败: " + reply.message);
    // This is what makes the next RefreshShownItems ask again.
    failed = true;
    return;
  }
  const std::optional<CalendarDate> today =
      LibraryPageDailyItemView::ParseDate(BasePictureItemViewData::LocalDateToday());
  if (!today) return;
  // Kept for DisplayName, so heads drawn later use the year the sections were built with.
  currentYear = today->year;
  DailyListData data = BuildSections(*reply.data, *today, [](const std::string& pictureId) {
    return Veltrane::TesselonEngine::Services::SaveAppService::GetPlayedGameByID(pictureId) !=
           nullptr;
  });
  if (data.today != nullptr) {
    data.today->mSDailyPicItemData->date = BasePictureItemViewData::LocalDateToday();
    todayDailyItemviewData = std::move(data.today);
  }
  InitView(std::move(data.sections));
}

void DailyTreeScrollView::InitView(std::vector<DailySection> newSections) {
  sections = std::move(newSections);
  // Without the clear, a second load would append its groups after the old ones and break the
  // index shared with `sections`.
  counter.Clear();
  // Counts rows, not pictures. It divides by FitUtils::picCount while OnGetItemByIndex steps by
  // the row's own cell count, so the two must agree for each picture to appear exactly once.
  for (const DailySection& section : sections)
    counter.AddTreeItem(ChildRows(section.children.size(), FitUtils::picCount), true);
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) {
    engine::Log::Error("DailyTreeScrollView has no list");
    return;
  }
  list->InitListView(
      TotalRows(),
      [self = HandleOf<DailyTreeScrollView>()](engine::ListView& l,
                                               int row) -> engine::ListItemView* {
        DailyTreeScrollView* view = self.Get();
        return view != nullptr ? view->OnGetItemByIndex(l, row) : nullptr;
      },
      list->Params());
  if (TreeViewItemHead* sticky = mStickeyHeadItem.Get()) {
    if (engine::RectTransform* rect = mStickeyHeadItemRf.Get()) {
      mStickeyHeadItemHeight = rect->GetRect().height;
      mStickeyHeadItemWidth = rect->GetRect().width;
    }
    sticky->Init();
    // The sticky head's tap goes to the same handler as the heads inside the list.
    sticky->SetClickCallBack([self = HandleOf<DailyTreeScrollView>()](int section) {
      if (DailyTreeScrollView* view = self.Get()) view->OnExpandClicked(section);
    });
  }
}

// Toggling changes the number of rows, so the list is given the new total before it redraws. If
// the list is not set up yet, only `counter` changes.
void DailyTreeScrollView::OnExpandClicked(int section) {
  if (section < 0 || section >= counter.TreeItemCount()) return;
  counter.ToggleItemExpand(section);
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr || !list->IsInitialized()) return;
  list->SetListItemCount(TotalRows(), false);
  list->RefreshAllShownItem();
}

// After a failed request this asks again instead of refreshing. Request clears `failed`, so a
// further call while that one is under way goes on to the refresh and starts no second request.
// The played counts are recomputed first, because the heads print the stored description.
void DailyTreeScrollView::RefreshShownItems() {
  if (failed && !requesting) {
    Request();
    return;
  }
  for (DailySection& section : sections)
    section.description = std::to_string(PlayedCount(section));
  engine::ListView* list = mLoopListView.Get();
  if (list != nullptr && list->IsInitialized()) list->RefreshAllShownItem();
}

// Row 0 is the today page, so list row r is tree row r - 1. If the first section is open and has
// 14 pictures at 3 per row, row 1 is its head, rows 2 to 6 its pictures and row 7 the next head.
engine::ListItemView* DailyTreeScrollView::OnGetItemByIndex(engine::ListView& list, int row) {
  if (row < 0) return nullptr;
  if (row == 0) {
    engine::ListItemView* view = list.NewListViewItem(kTodayTemplate);
    if (view == nullptr) return nullptr;
    if (auto* page = view->GetComponent<LibraryPageDailyItemView>()) {
      if (!view->isSetUp) page->Init();
      page->SetItemData(todayDailyItemviewData, false);
    }
    view->isSetUp = true;
    // -1 marks a row outside the sections; head and picture rows store their section index here.
    view->userIntData1 = -1;
    return view;
  }
  const engine::TreeViewCounter::Row entry = counter.QueryTreeItem(row - 1);
  if (!entry.IsValid() || entry.group >= static_cast<int>(sections.size())) return nullptr;
  const DailySection& section = sections[static_cast<size_t>(entry.group)];

  if (entry.IsHead()) {
    engine::ListItemView* view = list.NewListViewItem(kHeadTemplate);
    if (view == nullptr) return nullptr;
    auto* head = view->GetComponent<TreeViewItemHead>();
    if (head == nullptr) return view;
    // Views are reused, so the tap is hooked once per view. The section index arrives as the
    // callback's argument and is not captured, since the same head may later stand for another
    // month.
    if (!view->isSetUp) {
      head->Init();
      head->SetClickCallBack([self = HandleOf<DailyTreeScrollView>()](int index) {
        if (DailyTreeScrollView* tree = self.Get()) tree->OnExpandClicked(index);
      });
      view->isSetUp = true;
    }
    view->userIntData1 = entry.group;
    view->userIntData2 = 0;
    if (engine::Text* text = head->mText.Get()) text->SetText(DisplayName(section, currentYear));
    if (engine::Text* desc = head->mTextDesc.Get())
      desc->SetText(section.description + "/" + section.total);
    head->SetItemData(entry.group, counter.IsExpanded(entry.group));
    return view;
  }

  engine::ListItemView* view = list.NewListViewItem(kRowTemplate);
  if (view == nullptr) return nullptr;
  auto* cells = SetUpCell<Tesselon::Scripts::Menu::Component::DailyPictureItemList>(*view);
  if (cells == nullptr) return view;
  view->userIntData1 = entry.group;
  view->userIntData2 = entry.child;
  const size_t perRow = cells->mItemList.size();
  // The child row times the cell count gives the first picture: child 2 with 3 cells starts at
  // index 6.
  cells->ShowPictures(section.children, static_cast<size_t>(entry.child) * perRow, perRow, 1);
  return view;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::DailyMenu
