#include "engine/ui/list_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/list_item_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

class HitArea : public Graphic {};

// What a row shows: the game's factory writes the item index here.
class Label : public Component {
 public:
  int shows = -1;
  int fills = 0;
};

Template RowTemplate(const std::string& name, Vector2 size) {
  return Template(name, [name, size] {
    auto go = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    go->GetRectTransform()->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, size.y});
    if (size.x > 0) {
      go->GetRectTransform()->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {size.x, 0});
    }
    go->AddComponent<HitArea>();
    go->AddComponent<Label>();
    return go;
  });
}

// A 200 x 400 viewport at the screen's lower-left; rows are 50 tall, every tenth item is an 80-tall
// "Head" (with `heads`).
class ListViewTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetSize(400, 800);
    GameObject* canvas = MakeCanvas(true);
    GameObject* view = GameObject::CreateWith<RectTransform>("list", canvas);
    view_ = view->GetRectTransform();
    view_->SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 400});
    view->AddComponent<HitArea>();
    GameObject* content = GameObject::CreateWith<RectTransform>("content", view);
    scroll_ = view->AddComponent<ScrollRect>();
    scroll_->SetContent(content->GetRectTransform());
    list_ = view->AddComponent<ListView>();
    list_->AddItemTemplate(RowTemplate("Row", {0, 50}));
    list_->AddItemTemplate(RowTemplate("Head", {0, 80}));
    MakeEventSystem();
  }

  ListView::ItemFactory Factory(bool heads) {
    return [this, heads](ListView& list, int index) -> ListItemView* {
      ++factoryCalls_;
      ListItemView* view = list.NewListViewItem(heads && index % 10 == 0 ? "Head" : "Row");
      auto* label = view->GetComponent<Label>();
      label->shows = index;
      ++label->fills;
      if (!view->isSetUp) {
        view->isSetUp = true;
        ++setUps_;
      }
      return view;
    };
  }

  // Every shown view shows its own item, in order, without gaps, at its place.
  void ExpectConsistent() {
    int previous = -1;
    for (int k = 0; k < list_->ShownItemCount(); ++k) {
      ListItemView* view = list_->GetShownItemByIndex(k);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->GetComponent<Label>()->shows, view->ItemIndex());
      if (previous >= 0) {
        EXPECT_EQ(view->ItemIndex(), previous + 1);
      }
      previous = view->ItemIndex();
      Vector2 corner = list_->GetItemCornerPosInViewport(view);
      EXPECT_NEAR(corner.y, -(list_->ItemStart(view->ItemIndex()) - Offset()), 1e-3);
    }
  }
  float Offset() const { return scroll_->Content()->AnchoredPosition().y; }
  int FirstShown() const { return list_->GetShownItemByIndex(0)->ItemIndex(); }

  RectTransform* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  ListView* list_ = nullptr;
  int factoryCalls_ = 0;
  int setUps_ = 0;
};

TEST_F(ListViewTest, KeepsOnlyTheVisibleItemsWhileScrolling) {
  ListViewParams params;
  params.defaultItemSize = 50;
  list_->InitListView(1000, Factory(false), params);
  EXPECT_EQ(list_->ShownItemCount(), 8);
  EXPECT_EQ(FirstShown(), 0);
  EXPECT_FLOAT_EQ(scroll_->Content()->GetRect().height, 50000);
  ExpectConsistent();

  // A long fling: at every frame at most the 9 rows that can touch the viewport, and never more
  // than 10 views made in all.
  FixedStepRunner runner;
  runner.RunFrames(1);
  scroll_->SetVelocity({0, 6000});
  for (int i = 0; i < 120; ++i) {
    runner.RunFrames(1);
    EXPECT_LE(list_->ShownItemCount(), 9);
    ExpectConsistent();
  }
  EXPECT_GT(FirstShown(), 50);
  EXPECT_LE(list_->Pool().CreatedCount(), 10);
  EXPECT_EQ(setUps_, list_->Pool().CreatedCount());  // set up once per view, not per use

  // Jump far: the same few views show the new items.
  list_->MovePanelToItemIndex(500, 0);
  EXPECT_EQ(FirstShown(), 500);
  EXPECT_EQ(list_->GetShownItemByItemIndex(507)->GetComponent<Label>()->shows, 507);
  EXPECT_EQ(list_->GetShownItemByItemIndex(508), nullptr);
  EXPECT_LE(list_->Pool().CreatedCount(), 10);
  ExpectConsistent();
}

TEST_F(ListViewTest, VariableSizesPoolPerTemplateAndMoveToItem) {
  ListViewParams params;
  params.defaultItemSize = 50;
  params.itemSpacing = 10;
  list_->InitListView(200, Factory(true), params);
  // Head 0 is 80 tall: rows 1.. start at 90, 150, ...
  EXPECT_FLOAT_EQ(list_->ItemStart(1), 90);
  EXPECT_FLOAT_EQ(list_->ItemStart(3), 210);
  ExpectConsistent();

  struct Case {
    int item;
    float offset;
  };
  const Case cases[] = {{25, 0}, {25, 40}, {30, 0}, {47, -20}, {0, 0}, {120, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    list_->MovePanelToItemIndex(c.item, c.offset);
    ListItemView* view = list_->GetShownItemByItemIndex(c.item);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(list_->GetItemCornerPosInViewport(view).y, -c.offset, 1e-3);
    EXPECT_EQ(view->TemplateName(), c.item % 10 == 0 ? "Head" : "Row");
    ExpectConsistent();
  }
  // Two heads can be in view at once at most; rows fill the rest.
  EXPECT_LE(list_->Pool().CreatedCount("Head"), 2);
  EXPECT_LE(list_->Pool().CreatedCount("Row"), 9);

  // Near the end the offset is limited by the content's length: the last item ends at the bottom.
  list_->MovePanelToItemIndex(199, 0);
  ListItemView* last = list_->GetShownItemByItemIndex(199);
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(list_->GetItemCornerPosInViewport(last, ItemCorner::LeftBottom).y, -400, 1e-3);

  // An unknown template gives no view and a log line; the list carries on without the item.
  LogCapture capture;
  list_->InitListView(
      3,
      [](ListView& list, int index) { return list.NewListViewItem(index == 1 ? "Nope" : "Row"); },
      params);
  EXPECT_EQ(list_->ShownItemCount(), 2);
  EXPECT_TRUE(capture.Contains("No item template named Nope"));
}

TEST_F(ListViewTest, CountChangesKeepOrResetThePosition) {
  ListViewParams params;
  params.defaultItemSize = 50;
  list_->InitListView(1000, Factory(false), params);
  list_->MovePanelToItemIndex(500, 0);
  float offset = Offset();

  // Growing, position kept: the same items stay, and a refresh fills each shown view again.
  list_->SetListItemCount(2000, false);
  EXPECT_EQ(Offset(), offset);
  EXPECT_EQ(FirstShown(), 500);
  int before = factoryCalls_;
  list_->RefreshAllShownItem();
  EXPECT_EQ(factoryCalls_ - before, list_->ShownItemCount());
  ExpectConsistent();

  // Shrinking under the view, position kept: the missing items go, the list springs back to end.
  list_->SetListItemCount(505, false);
  EXPECT_EQ(list_->ShownItemCount(), 5);
  FixedStepRunner runner;
  runner.RunSeconds(1);
  EXPECT_NEAR(Offset(), 505 * 50 - 400, 1e-3);
  EXPECT_EQ(FirstShown(), 497);
  ExpectConsistent();

  // Reset: back to the start.
  list_->SetListItemCount(30, true);
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(FirstShown(), 0);
  EXPECT_EQ(list_->ItemTotalCount(), 30);
  ExpectConsistent();
  list_->SetListItemCount(0, true);
  EXPECT_EQ(list_->ShownItemCount(), 0);
}

TEST_F(ListViewTest, SnapsToTheNearestItemWithCallbacks) {
  // Pages as wide as the viewport, side by side.
  view_->SetSizeDelta({200, 300});
  list_->orientation = ListView::Orientation::Horizontal;
  list_->AddItemTemplate(RowTemplate("Page", {200, 0}));
  std::vector<std::string> log;
  list_->onSnapItemStart.AddListener(
      [&](ListView&, int i) { log.push_back("start " + std::to_string(i)); });
  list_->onSnapItemFinished.AddListener(
      [&](ListView&, int i) { log.push_back("end " + std::to_string(i)); });
  list_->onSnapNearestChanged.AddListener([&](ListView& l, ListItemView* v) {
    EXPECT_EQ(v->ItemIndex(), l.CurSnapNearItemIndex());
    log.push_back("near " + std::to_string(l.CurSnapNearItemIndex()));
  });
  ListViewParams params;
  params.defaultItemSize = 200;
  params.snapEnabled = true;
  params.snapSpeedThreshold = 99999;
  list_->InitListView(
      10, [](ListView& list, int) { return list.NewListViewItem("Page"); }, params);
  auto x = [&] { return -scroll_->Content()->AnchoredPosition().x; };
  EXPECT_EQ(log, (std::vector<std::string>{"near 0"}));

  // Left a little past page 1: it glides back onto page 1.
  log.clear();
  FixedStepRunner runner;
  scroll_->Content()->SetAnchoredPositionX(-260);
  runner.RunSeconds(2);
  EXPECT_EQ(x(), 200);
  EXPECT_EQ(log, (std::vector<std::string>{"near 1", "start 1", "end 1"}));

  // Asked for page 3: one glide, passing page 2 on the way.
  log.clear();
  list_->SnapToItemIndex(3);
  runner.RunSeconds(2);
  EXPECT_EQ(x(), 600);
  EXPECT_EQ(log, (std::vector<std::string>{"start 3", "near 2", "near 3", "end 3"}));

  // Cleared mid-glide: no finish for it (the list then settles on the nearest page by itself).
  log.clear();
  list_->SnapToItemIndex(6);
  runner.RunFrames(3);
  list_->ClearSnapData();
  EXPECT_FALSE(list_->IsSnapping());
  EXPECT_EQ(std::count(log.begin(), log.end(), "end 6"), 0);
}

TEST_F(ListViewTest, ClickListenerReportsTapsNotDrags) {
  ListViewParams params;
  params.defaultItemSize = 50;
  std::vector<int> taps;
  list_->InitListView(
      100,
      [&](ListView& list, int index) {
        ListItemView* view = list.NewListViewItem("Row");
        view->itemId = 1000 + index;
        if (!view->isSetUp) {
          view->isSetUp = true;
          ItemClickListener::Get(view->GetGameObject())->SetClickEventHandler([&](GameObject* go) {
            taps.push_back(go->GetComponent<ListItemView>()->itemId);
          });
        }
        return view;
      },
      params);
  // Row 1 spans 300..350 on screen (the list's top is at 400).
  Send(PointerPhase::Down, {100, 320});
  Send(PointerPhase::Up, {100, 322});
  EXPECT_EQ(taps, (std::vector<int>{1001}));
  Send(PointerPhase::Down, {100, 320});
  Send(PointerPhase::Move, {100, 340});
  Send(PointerPhase::Move, {100, 380});
  Send(PointerPhase::Up, {100, 380});
  EXPECT_EQ(taps, (std::vector<int>{1001}));
  EXPECT_EQ(Offset(), 40);  // that press scrolled the list instead
}

class Category : public ListItemData {
 public:
  explicit Category(int id) { itemId = id; }
  int notified = 0;
  void OnIndexChanged(int newIndex) override {
    ListItemData::OnIndexChanged(newIndex);
    ++notified;
  }
};

TEST(ItemDataListTest, OrderedRecordsWithLookups) {
  ItemDataList<Category> list;
  list.Add(std::make_shared<Category>(31));
  list.Add(std::make_shared<Category>(32));
  list.Add(std::make_shared<Category>(31));  // a repeated id: the first match wins
  list.Insert(0, std::make_shared<Category>(7));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetByIndex(0)->itemId, 7);
  EXPECT_EQ(list.GetByItemId(31), list.GetByIndex(1));
  EXPECT_EQ(list.GetByItemId(99), nullptr);
  EXPECT_EQ(list.GetByIndex(4), nullptr);
  EXPECT_EQ(list.GetByIndex(-1), nullptr);
  // Positions follow inserts and removals, through the records' own notification.
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(list.GetByIndex(i)->index, i);
  EXPECT_EQ(list.GetByIndex(1)->notified, 1);
  list.RemoveAt(0);
  EXPECT_EQ(list.GetByIndex(0)->index, 0);
  EXPECT_EQ(list.IndexOfItemId(32), 1);
  EXPECT_EQ(list.GetByIndex(0)->parentIndex, -1);
}

}  // namespace
}  // namespace engine
