// The Daily list: months from "item/daily/list" as sections (every month of the reply, newest
// first, today's picture by its day), the rows they make, collapsing, the played counts, and a
// failed reply.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/base_picture_item_view_data.h"
#include "library/banner_test_support.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using MiscControls::DailyMenu::DailyListData;
using MiscControls::DailyMenu::DailySection;
using MiscControls::MainMenu::CalendarDate;
using Net::Data::DailyItemData;
using Net::Data::DailyItemListResponse;
using Net::Data::DailyMonthListData;

// Checks the Daily list on two levels. The plain tests call BuildSections, ChildRows, ParseDate
// and FillUvRect with fixed dates and made-up replies, so they need no scene. The scene tests
// serve a reply built around the device's own date, wait for the list to be initialised and read
// the rows it shows. Both rely on this code for a day's picture, such as D20261229 for 29 December
// 2026: it ties together the reply, the set of played pictures and the expected result.
std::string Code(int year, int month, int day) {
  return "D" + std::to_string(year * 10000 + month * 100 + day);
}

// Keeps the days in the order given, so a test also controls the order within a month.
DailyMonthListData Month(int year, int month, const std::vector<int>& days) {
  DailyMonthListData entry;
  entry.UnitYear = year;
  entry.UnitMonth = month;
  // Makes the picture list present even when `days` is empty; such a month has an empty list, not
  // a missing one.
  entry.DailyImages.emplace();
  for (int day : days) {
    DailyItemData item;
    item.UnitDay = day;
    item.Code = Code(year, month, day);
    item.Url = "https://cdn.example/" + item.Code + ".jpg";
    entry.DailyImages->push_back(item);
  }
  return entry;
}

// Counts from `from` to `to` with both ends included, in either direction: Days(30, 1) gives 30,
// 29 and so on down to 1, and equal ends give a single day.
std::vector<int> Days(int from, int to) {
  std::vector<int> days;
  for (int d = from; from <= to ? d <= to : d >= to; d += from <= to ? 1 : -1)
    days.push_back(d);
  return days;
}

std::vector<std::string> Names(const DailyListData& data) {
  std::vector<std::string> names;
  for (const DailySection& section : data.sections)
    names.push_back(section.name);
  return names;
}

std::vector<int> ChildDays(const DailySection& section) {
  std::vector<int> days;
  for (const auto& child : section.children)
    days.push_back(child->Day());
  return days;
}

TEST(DailySectionsTest, EveryMonthOfTheReplyNewestFirstWithTodayPickedByItsDay) {
  DailyItemListResponse reply;
  reply.Data.emplace();
  // The current month with today (29) neither first nor last, and a day after today.
  reply.Data->push_back(Month(2026, 12, {28, 27, 29, 30, 3, 2, 1}));
  reply.Data->push_back(Month(2026, 8, {}));            // no pictures: no section
  reply.Data->push_back(Month(2025, 9, Days(30, 1)));   // a month of another year
  reply.Data->push_back(Month(2026, 10, Days(31, 1)));  // November missing: a gap
  reply.Data->push_back(Month(2027, 1, {1, 2}));        // the future: never shown
  reply.Data->push_back(Month(2026, 12, {5}));          // a second entry: the first wins
  // Two played days in October, one in December and none in September, which become the
  // descriptions "2", "1" and "0" below.
  const std::set<std::string> played = {Code(2026, 10, 4), Code(2026, 10, 9), Code(2026, 12, 2)};

  const DailyListData data = DailyTreeScrollView::BuildSections(
      reply, CalendarDate{2026, 12, 29},
      [&](const std::string& id) { return played.count(id) > 0; });

  // Months of the current year go by their name alone, others carry the year. August has no
  // pictures, January 2027 lies ahead and the second December entry is ignored, so three of the
  // six entries remain.
  EXPECT_EQ(Names(data), (std::vector<std::string>{"December", "October", "September 2025"}));
  ASSERT_NE(data.today, nullptr);
  EXPECT_EQ(data.today->PictureID(), Code(2026, 12, 29));
  EXPECT_EQ(data.today->GetName(), "2026-12-29");

  const DailySection& december = data.sections[0];
  // The 29th is taken out as today's picture and the 30th is still to come. Day 5 belongs to the
  // second December entry, so its absence shows that the two entries were not merged.
  EXPECT_EQ(ChildDays(december), (std::vector<int>{28, 27, 3, 2, 1}));
  EXPECT_EQ(december.children[0]->Date(), "2026-12-28");
  // Neither the 5 children nor the 7 pictures sent, but the 31 days of December; September has 30
  // in the same way.
  EXPECT_EQ(december.total, "31");
  EXPECT_EQ(december.description, "1");
  EXPECT_EQ(data.sections[1].children.size(), 31u);
  EXPECT_EQ(data.sections[1].description, "2");
  EXPECT_EQ(data.sections[2].total, "30");
  EXPECT_EQ(data.sections[2].description, "0");
}

TEST(DailySectionsTest, TheFirstOfAMonthAndAMissingCurrentMonth) {
  DailyItemListResponse reply;
  reply.Data.emplace();
  // The month's one picture is today's, which leaves no children, and a month without children
  // gets no section.
  reply.Data->push_back(Month(2026, 12, {1}));
  reply.Data->push_back(Month(2026, 11, Days(30, 1)));
  const auto none = [](const std::string&) { return false; };

  // Only today's picture in the current month: it shows in row 0 alone.
  DailyListData first = DailyTreeScrollView::BuildSections(reply, CalendarDate{2026, 12, 1}, none);
  EXPECT_EQ(Names(first), (std::vector<std::string>{"November"}));
  ASSERT_NE(first.today, nullptr);
  EXPECT_EQ(first.today->PictureID(), Code(2026, 12, 1));

  // A new month the service has no entry for yet: no picture today, the rest still listed.
  DailyListData later = DailyTreeScrollView::BuildSections(reply, CalendarDate{2027, 1, 1}, none);
  EXPECT_EQ(later.today, nullptr);
  // Seen from January 2027 both months belong to another year, so both names now carry it.
  EXPECT_EQ(Names(later), (std::vector<std::string>{"December 2026", "November 2026"}));

  // No data at all.
  EXPECT_TRUE(
      DailyTreeScrollView::BuildSections({}, CalendarDate{2027, 1, 1}, none).sections.empty());
  // Rows are rounded up: 30 pictures fill 15 rows of two, and 31 need an eleventh row of three for
  // the last one.
  EXPECT_EQ(DailyTreeScrollView::ChildRows(30, 2), 15);
  EXPECT_EQ(DailyTreeScrollView::ChildRows(31, 3), 11);
}

TEST(DailyDatesTest, ParsesRealDaysOnly) {
  using View = LibraryPageDailyItemView;
  // 29 February exists in 2024 but not in 2025, so the parser has to know leap years.
  EXPECT_EQ(View::ParseDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  // A time after a space is accepted, while the stray letter in "2026-03-05x" below is not. Month
  // and day need two digits.
  EXPECT_EQ(View::ParseDate("2026-03-05 00:00:00"), (CalendarDate{2026, 3, 5}));
  for (const char* bad : {"", "2025-02-29", "2026-13-01", "2026-3-5", "05/03/2026", "2026-03-05x"})
    EXPECT_FALSE(View::ParseDate(bad).has_value()) << bad;
  // A wide texture is cut left and right, a tall one top and bottom.
  const engine::Rect wide = View::FillUvRect(1.0f, 200, 100);
  // A 200 x 100 texture in a square frame shows 100 / 200 = 0.5 of its width; the other half is
  // split evenly, which starts the cut at 0.25.
  EXPECT_FLOAT_EQ(wide.x, 0.25f);
  EXPECT_FLOAT_EQ(wide.width, 0.5f);
  EXPECT_FLOAT_EQ(wide.height, 1.0f);
  const engine::Rect tall = View::FillUvRect(2.0f, 100, 100);
  // The first argument is width over height. A square texture in a frame twice as wide as high
  // keeps its full width and half its height, again starting at 0.25.
  EXPECT_FLOAT_EQ(tall.y, 0.25f);
  EXPECT_FLOAT_EQ(tall.height, 0.5f);
}

class DailyListTest : public BannerSceneTest {
 protected:
  void SetUp() override {
    BannerSceneTest::SetUp();
    today = *LibraryPageDailyItemView::ParseDate(
        Veltrane::TesselonEngine::Data::BasePictureItemViewData::LocalDateToday());
    // In January the previous month is December of the year before: January 2027 gives 12 and
    // 2026.
    previousYear = today.month == 1 ? today.year - 1 : today.year;
    previousMonth = today.month == 1 ? 12 : today.month - 1;
  }

  // This month up to today and the whole previous month, newest day first, served with the
  // test service's picture.
  std::string ReplyJson() const {
    nlohmann::json data = nlohmann::json::array();
    // Appends one month to `data`, so the order of the two calls below is the order of months in
    // the reply.
    const auto month = [&](int year, int m, int lastDay) {
      nlohmann::json images = nlohmann::json::array();
      for (int day = lastDay; day >= 1; --day) {
        images.push_back({{"code", Code(year, m, day)}, {"unitDay", day}, {"url", PictureUrl()}});
      }
      data.push_back({{"unitYear", year}, {"unitMonth", m}, {"dailyImages", images}});
    };
    // Stops at today, so the reply holds no future day.
    month(today.year, today.month, today.day);
    month(previousYear, previousMonth,
          LibraryPageDailyItemView::DaysInMonth(previousYear, previousMonth));
    return nlohmann::json{{"code", 200}, {"data", data}}.dump();
  }

  // Takes the index in the whole list: row 0 is today's picture, row 1 the newest month's head and
  // row 2 its first pictures while that month is open.
  engine::ListItemView* Shown(DailyTreeScrollView* tree, int row) {
    return tree->mLoopListView.Get()->GetShownItemByItemIndex(row);
  }

  // Read once in SetUp and used for both the reply and the expectations, so the two agree on what
  // today is.
  CalendarDate today;
  int previousYear = 0;
  int previousMonth = 0;
};

TEST_F(DailyListTest, ShowsTodayAndTheMonthsAndCollapsesThem) {
  // The reply is in place before the list is built, so the very first request gets it.
  SetDailyReply([this](const engine::ServerRequest&) { return JsonReply(ReplyJson()); });
  DailyTreeScrollView* tree = BuildDailyList();
  runner->RunFrames(1);
  AwaitReplies([tree] { return tree->mLoopListView.Get()->IsInitialized(); });
  ASSERT_TRUE(tree->mLoopListView.Get()->IsInitialized());
  EXPECT_EQ(dailyRequests, 1);

  // On the first of a month its one picture sits in row 0, so the current month makes no section.
  const size_t sections = today.day > 1 ? 2 : 1;
  ASSERT_EQ(tree->Sections().size(), sections);
  const DailySection& previous = tree->Sections().back();
  const int previousDays = LibraryPageDailyItemView::DaysInMonth(previousYear, previousMonth);
  EXPECT_EQ(previous.children.size(), static_cast<size_t>(previousDays));
  // One row for today, then for each section a head and its pictures two to a row. With 14 and 30
  // children that is 1 + (1 + 7) + (1 + 15) = 25.
  int rows = 1;
  for (const DailySection& s : tree->Sections())
    rows += 1 + DailyTreeScrollView::ChildRows(s.children.size(), 2);
  EXPECT_EQ(tree->mLoopListView.Get()->ItemTotalCount(), rows);

  // Row 0: today's picture with its day and month, downloaded.
  auto* page = Shown(tree, 0)->GetComponent<LibraryPageDailyItemView>();
  EXPECT_EQ(page->ItemData()->PictureID(), Code(today.year, today.month, today.day));
  EXPECT_EQ(page->mDayText.Get()->GetText(), std::to_string(today.day));
  EXPECT_EQ(page->mMonthText.Get()->GetText(), LibraryPageDailyItemView::MonthName(today.month));
  AwaitReplies([page] { return static_cast<bool>(page->mImageSelect.Get()->GetTexture()); });
  EXPECT_TRUE(page->mImageSelect.Get()->GetTexture());

  // Row 1 heads the newest month; its first picture row shows two days, newest first.
  auto* head = Shown(tree, 1)->GetComponent<TreeViewItemHead>();
  ASSERT_NE(head, nullptr);
  const DailySection& newest = tree->Sections().front();
  EXPECT_EQ(head->mText.Get()->GetText(), DailyTreeScrollView::DisplayName(newest, today.year));
  EXPECT_EQ(head->mTextDesc.Get()->GetText(), "0/" + newest.total);
  // An open month's arrow is turned by 180 degrees; the collapsed one below stands at 0.
  EXPECT_FLOAT_EQ(head->mArrow.Get()->GetTransform()->LocalEulerAngles().z, 180.0f);
  auto* cells = Shown(tree, 2)->GetComponent<Component::DailyPictureItemList>();
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->mItemList.size(), 2u);
  EXPECT_EQ(cells->mItemList[0].Get()->mDate.Get()->GetText(),
            Component::DailyPictureItemComponent::DayText(newest.children[0]->Day()));

  // Collapsing the newest month leaves its head; opening it brings the rows back.
  head->OnButtonClicked();
  runner->RunFrames(1);
  EXPECT_EQ(tree->mLoopListView.Get()->ItemTotalCount(),
            rows - DailyTreeScrollView::ChildRows(newest.children.size(), 2));
  EXPECT_FLOAT_EQ(Shown(tree, 1)
                      ->GetComponent<TreeViewItemHead>()
                      ->mArrow.Get()
                      ->GetTransform()
                      ->LocalEulerAngles()
                      .z,
                  0.0f);
  // The head is looked up through the list again, so the test does not depend on row 1 keeping the
  // same view after the rows changed.
  Shown(tree, 1)->GetComponent<TreeViewItemHead>()->OnButtonClicked();
  runner->RunFrames(1);
  EXPECT_EQ(tree->mLoopListView.Get()->ItemTotalCount(), rows);

  // A picture played meanwhile counts on the next refresh.
  Played(newest.children[0]->PictureID(), 3, 36, false);
  // The head's count was made before the picture was played; the refresh is what brings it up to
  // date, from "0/" to "1/".
  tree->RefreshShownItems();
  runner->RunFrames(1);
  EXPECT_EQ(Shown(tree, 1)->GetComponent<TreeViewItemHead>()->mTextDesc.Get()->GetText(),
            "1/" + newest.total);
}

TEST_F(DailyListTest, AFailedReplyIsLoggedAndAskedForAgainOnTheNextShow) {
  // The status is 200 but the JSON breaks off, so the failure lies in reading the body and not in
  // the transfer.
  SetDailyReply(
      [](const engine::ServerRequest&) { return JsonReply("{\"code\":200,\"data\":[", 200); });
  DailyTreeScrollView* tree = BuildDailyList();
  runner->RunFrames(1);
  const std::string prefix = "获取分类列表失败: ";
  AwaitReplies([&] { return !LoggedLine(engine::LogLevel::Error, prefix).empty(); });
  // Something has to follow the prefix: a log line without a reason is not enough.
  EXPECT_GT(LoggedLine(engine::LogLevel::Error, prefix).size(), prefix.size());
  EXPECT_FALSE(tree->mLoopListView.Get()->IsInitialized());
  // Five seconds without a second request show that the list does not retry on a timer.
  runner->RunSeconds(5.0);
  EXPECT_EQ(dailyRequests, 1);

  SetDailyReply([this](const engine::ServerRequest&) { return JsonReply(ReplyJson()); });
  // The list is still uninitialised, so this refresh sends request number two, and the sections
  // come from its reply.
  tree->RefreshShownItems();
  AwaitReplies([tree] { return tree->mLoopListView.Get()->IsInitialized(); });
  EXPECT_EQ(dailyRequests, 2);
  EXPECT_FALSE(tree->Sections().empty());
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
