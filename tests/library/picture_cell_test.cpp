// Picture cells in a headless scene: progress from the saves, tags, the thumbnail through the
// texture service (keyed on the item object, late textures dropped, fade only when asked), and
// the tap rule with the canvases it drives.

#include <memory>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "content/category_picture_local_data.h"
#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "library/daily_item_view_data.h"
#include "library/daily_picture_item_component.h"
#include "library/daily_picture_item_list.h"
#include "library/library_picture_item_component.h"
#include "library/library_picture_item_list.h"
#include "library_fixture.h"
#include "ui/toast_popup.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using Component::BasePictureItemViewComponent;
using Component::DailyPictureItemComponent;
using Component::DailyPictureItemList;
using Component::LibraryPictureItemComponent;
using Component::LibraryPictureItemList;
using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenData;
namespace Wire = Tesselon::Scripts::Net::Data;

// An open-data record standing in for the chooser's, so the test can see what was handed over.
struct PictureOpenData : MenuOverlayOpenData {
  // The hook installed in SetUp stores here the item the cell passes it, so a test can compare the
  // pointer with the item it tapped.
  std::shared_ptr<BasePictureItemViewData> itemData;
};

// Each call builds a new item object, so two calls with the same code still count as two pictures
// for a cell. A test that wants to refill with the same picture must keep the pointer. Code and
// Url are set before Init receives the record.
std::shared_ptr<BasePictureItemViewData> Picture(const std::string& code) {
  auto record = std::make_shared<Wire::CategoryPictureItemData>();
  record->Code = code;
  record->Url = "https://cdn.example/" + code + ".jpg";
  auto item = std::make_shared<BasePictureItemViewData>();
  item->Init(record);
  return item;
}

// A cell with every editor member, its objects named after them.
template <class Cell>
struct CellView {
  // These are plain pointers to objects the scene owns. They stop being valid once the cell's root
  // or its parent is destroyed, so a view must not be used after that.
  Cell* cell = nullptr;
  engine::RawImage* picture = nullptr;
  GameObject* tagNew = nullptr;
  GameObject* tagFree = nullptr;
  GameObject* stateGroup = nullptr;
  GameObject* progressGroup = nullptr;
  GameObject* completeIcon = nullptr;
  GameObject* emptyIcon = nullptr;
  GameObject* lockIcon = nullptr;
  engine::Text* progress = nullptr;

  // Builds the objects first and wires the handles last. The complete icon and the progress text
  // sit under the progress group, so hiding the group hides both. Init is not called here, and no
  // click listener is added, so a test that taps through the listener has to call Init itself.
  explicit CellView(GameObject* parent, const std::string& name = "Cell") {
    GameObject* root = UiObject(name, parent);
    cell = root->AddComponent<Cell>();
    picture = UiObject("Picture", root)->AddComponent<engine::RawImage>();
    tagNew = UiObject("TagNew", root);
    tagFree = UiObject("TagFree", root);
    stateGroup = UiObject("State", root);
    progressGroup = UiObject("ProgressGroup", root);
    completeIcon = UiObject("Complete", progressGroup);
    progress = UiObject("Progress", progressGroup)->AddComponent<engine::Text>();
    emptyIcon = UiObject("Empty", root);
    // The lock is built as an Image because mLockIcon takes an Image handle, while the view keeps
    // its GameObject for the ActiveSelf checks.
    engine::Image* lock = UiObject("Lock", root)->AddComponent<engine::Image>();
    lockIcon = lock->GetGameObject();
    cell->mPicture = picture->HandleOf<engine::RawImage>();
    cell->mTagNew = tagNew->GetHandle();
    cell->mTagFree = tagFree->GetHandle();
    cell->stateGroup = stateGroup->GetHandle();
    cell->mObjProgressGroup = progressGroup->GetHandle();
    cell->mObjCompleteIcon = completeIcon->GetHandle();
    cell->mEmptyIcon = emptyIcon->GetHandle();
    cell->mLockIcon = lock->HandleOf<engine::Image>();
    cell->mProgress = progress->HandleOf<engine::Text>();
  }
};

class PictureCellTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    // Supplies the open data for the chooser. Without a record of this type, the tap test could
    // not cast the overlay's data and see which item was handed over.
    PictureCellHooks::chooseDiffcultOpenData = [](const PictureCellHooks::Picture& item) {
      auto data = std::make_shared<PictureOpenData>();
      data->itemData = item;
      return data;
    };
  }
  void Fill(BasePictureItemViewComponent& cell, std::shared_ptr<BasePictureItemViewData> item,
            float showDelay = 0.0f) {
    // The task has to be complete when SetItemData returns, without a frame being run. The fill
    // therefore does not wait for the thumbnail, which arrives in later frames.
    engine::Task<void> task = cell.SetItemData(std::move(item), 0.0f, showDelay);
    EXPECT_TRUE(task.IsCompleted());
  }
  // Runs a fixed 30 frames rather than stopping at the first request, so surplus requests are
  // caught too. The count is the total since the test began: passing 1 a second time proves that
  // nothing new was requested.
  void RunUntilLoaded(size_t calls) {
    for (int i = 0; i < 30; ++i)
      runner->RunFrames(1);
    EXPECT_EQ(loader->calls.size(), calls);
  }
};

TEST_F(PictureCellTest, ProgressFollowsThePlayedRecordAndItsSave) {
  // The percentage is rounded up: 1 of 400 is 0.25% and reads "1%", and 399 of 400 is 99.75% and
  // reads "100%". The second is still not complete, because the complete icon needs all 400 pieces
  // placed and not just a text of 100%.
  const struct {
    const char* id;
    int placed;
    int total;
    bool withSave;
    bool group;
    bool complete;
    const char* text;
  } cases[] = {
      {"P1", 1, 400, true, true, false, "1%"},
      {"P2", 399, 400, true, true, false, "100%"},
      {"P3", 400, 400, true, true, true, nullptr},
      {"P4", 200, 400, false, false, false, nullptr},  // a record without a save shows nothing
      {"P5", 0, 0, false, false, false, nullptr},      // never played
  };
  for (const auto& c : cases) {
    // A total of 0 marks the picture that was never played, so P5 gets no record at all, whereas
    // P4 gets a record without a save. Both must end with the group hidden.
    if (c.total > 0) Played(c.id, c.placed, c.total, c.withSave);
  }
  GameObject* grid = UiObject("Grid", nullptr);
  for (const auto& c : cases) {
    CellView<LibraryPictureItemComponent> view(grid, c.id);
    Fill(*view.cell, Picture(c.id));
    EXPECT_EQ(view.progressGroup->ActiveSelf(), c.group) << c.id;
    EXPECT_FALSE(view.lockIcon->ActiveSelf()) << c.id;
    // With the group hidden its children cannot be seen, so their own flags are left unchecked.
    if (!c.group) continue;
    EXPECT_EQ(view.completeIcon->ActiveSelf(), c.complete) << c.id;
    // The text and the complete icon exclude each other: a finished picture shows the icon in
    // place of a percentage.
    EXPECT_EQ(view.progress->GetGameObject()->ActiveSelf(), !c.complete) << c.id;
    if (c.text != nullptr) {
      EXPECT_EQ(view.progress->GetText(), c.text) << c.id;
    }
  }
}

TEST_F(PictureCellTest, TagsAndStateGroupFollowTheItem) {
  CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
  auto item = Picture("T1");
  item->IsFree = true;
  Fill(*view.cell, item);
  EXPECT_FALSE(view.stateGroup->ActiveSelf());
  EXPECT_TRUE(view.tagFree->ActiveSelf());
  // Compared with the item's own answer instead of a constant, because the record built by Picture
  // sets no date or other field that would fix the result here.
  EXPECT_EQ(view.tagNew->ActiveSelf(), item->IsNew());
  // Changes the flag on the object the cell already holds. The shortcut that spares the thumbnail
  // for a repeated item must not skip the tags as well.
  item->IsFree = false;
  Fill(*view.cell, item);  // the same item again refreshes the tags
  EXPECT_FALSE(view.tagFree->ActiveSelf());
}

TEST_F(PictureCellTest, ThumbnailLoadsOncePerItemAndFadesOnlyWithAShowDelay) {
  CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
  Fill(*view.cell, Picture("A"), 0.0f);
  // Checked before any frame runs: the fill itself puts the cell into its waiting look, with the
  // empty icon on, the waiting tint and no texture.
  EXPECT_TRUE(view.emptyIcon->ActiveSelf());
  EXPECT_EQ(view.picture->GetColor(), BasePictureItemViewComponent::kWaitingTint);
  EXPECT_FALSE(view.picture->GetTexture());
  RunUntilLoaded(1);
  EXPECT_EQ(loader->calls[0].url, "https://cdn.example/A.jpg");
  EXPECT_EQ(loader->calls[0].size, 512);
  EXPECT_TRUE(view.picture->GetTexture());
  EXPECT_FALSE(view.emptyIcon->ActiveSelf());
  EXPECT_EQ(view.picture->GetColor(), engine::Color::White());
  EXPECT_FALSE(view.cell->FadeTween().IsActive());
  // The cover event is sent once for the loaded picture, and the list would show a second one.
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"image_cover_show"});

  // Refilling with the same object touches neither the texture nor the service.
  const auto shown = view.cell->ItemData();
  // The delay of 1 is passed on purpose: even then a repeated item keeps its texture and sends no
  // request, so the total stays at 1.
  Fill(*view.cell, shown, 1.0f);
  RunUntilLoaded(1);
  EXPECT_TRUE(view.picture->GetTexture());

  // A new item with a show delay fades in over 0.5 s.
  Fill(*view.cell, Picture("B"), 1.0f);
  // The old texture goes at once, so picture A is never shown while B is loading.
  EXPECT_FALSE(view.picture->GetTexture());
  // Steps frame by frame, first until the second request is out and then until the tween starts.
  // Running a fixed number of frames could pass the start of the fade, and the low alpha checked
  // below would be missed.
  for (int i = 0; i < 40 && loader->calls.size() < 2; ++i)
    runner->RunFrames(1);
  for (int i = 0; i < 10 && !view.cell->FadeTween().IsActive(); ++i)
    runner->RunFrames(1);
  ASSERT_TRUE(view.cell->FadeTween().IsActive());
  EXPECT_LT(view.picture->GetColor().a, 0.5f);
  // 0.6 s is longer than the 0.5 s fade, so the tween has reached its end and alpha is 1.
  runner->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(view.picture->GetColor().a, 1.0f);
}

TEST_F(PictureCellTest, ALateThumbnailForAnotherPictureIsDropped) {
  // With automatic completion off, a request stays pending until the test sets its result, which
  // lets the test choose the order of the replies.
  loader->autoComplete = false;
  CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
  Fill(*view.cell, Picture("Old"));
  runner->RunFrames(2);
  ASSERT_EQ(loader->calls.size(), 1u);
  Fill(*view.cell, Picture("New"));
  runner->RunFrames(2);
  ASSERT_EQ(loader->calls.size(), 2u);
  // Answers the first request while the cell already holds the second item. The 20 frames give the
  // late texture every chance to appear, yet the cell must keep its waiting look until its own
  // reply comes.
  loader->calls[0].source.SetResult(ScriptedLoader::Picture());
  runner->RunFrames(20);
  EXPECT_FALSE(view.picture->GetTexture());
  EXPECT_TRUE(view.emptyIcon->ActiveSelf());
  loader->calls[1].source.SetResult(ScriptedLoader::Picture());
  runner->RunFrames(20);
  EXPECT_TRUE(view.picture->GetTexture());
  EXPECT_FALSE(view.emptyIcon->ActiveSelf());
}

TEST_F(PictureCellTest, BuiltInPictureComesFromItsResourceWithoutARequest) {
  const std::string code =
      Veltrane::TesselonEngine::Data::CategoryPictureLocalData::categoryPictureItemDatas()[0]->Code;
  CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
  Fill(*view.cell, Picture(code), 1.0f);
  // No frame has run since the fill, so the picture, its white tint and the cover event all come
  // from within the call. The show delay of 1 starts no fade for a built-in picture.
  EXPECT_TRUE(loader->calls.empty());
  EXPECT_EQ(view.picture->GetColor(), engine::Color::White());
  EXPECT_FALSE(view.cell->FadeTween().IsActive());
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"image_cover_show"});
}

TEST_F(PictureCellTest, TapOpensTheChooserOrTheToastForALockedCollection) {
  BuildCanvases();
  Veltrane::TesselonEngine::Data::UnlockedCategoryData unlocked;
  // Only category 8 is unlocked. Category 9 stays locked for the last two cases, and category 3
  // needs no unlocking because its picture is not part of a collection.
  unlocked.CategoryId = 8;
  SaveAppService::AddUnlockCategory(unlocked);

  const struct {
    const char* name;
    bool collection;
    int category;
    bool free;
    bool chooser;
  } cases[] = {
      {"plain picture", false, 3, false, true},
      {"unlocked collection", true, 8, false, true},
      {"free picture of a locked collection", true, 9, true, true},
      {"locked collection", true, 9, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    popups->OpenOverlay(0);  // a popup on top, closed by a tap that plays
    CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
    // CellView adds no click listener, so the one fetched below is attached by the cell.
    view.cell->Init();
    auto item = Picture("C1");
    item->IsCollection = c.collection;
    item->IsFree = c.free;
    item->mSCategoryPicItemData->CategoryId = c.category;
    Fill(*view.cell, item);
    // Drops whatever the fill reported, so the events compared below come from the tap alone.
    analytics.Sdk().ClearCalls();
    preferences.Store().DeleteAll();  // the click counter starts again

    engine::ItemClickListener* listener =
        view.cell->GetGameObject()->GetComponent<engine::ItemClickListener>();
    ASSERT_NE(listener, nullptr);
    engine::PointerEventData click;
    listener->OnPointerClick(click);
    runner->RunFrames(1);

    // Both events are expected in every case: a tap on a locked collection is reported like one
    // that opens the chooser.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"image_cover_click", "level_1_click"}));
    // Read after the tap, so its meaning depends on the case. When the chooser opens, it is the
    // popup from the start of the loop, still current but no longer open; for the locked
    // collection it is the toast.
    MenuOverlay* top = popups->CurrentOverlay();
    if (c.chooser) {
      EXPECT_EQ(MenuController::ActiveMenuController(), gameplay);
      ASSERT_NE(gameplay->CurrentOverlay(), nullptr);
      EXPECT_EQ(gameplay->CurrentOverlay()->Name(), "ChooseDiffcultPanel");
      auto data =
          std::dynamic_pointer_cast<PictureOpenData>(gameplay->CurrentOverlay()->OpenData());
      ASSERT_NE(data, nullptr);
      // Compares pointers: the chooser must get the very item the cell holds, not an equal copy.
      EXPECT_EQ(data->itemData, item);
      ASSERT_NE(top, nullptr);
      EXPECT_FALSE(top->IsOpened());
    } else {
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top->Name(), "Popup7");
      auto toast = std::dynamic_pointer_cast<Panel::Popup::ToastPopupOpenData>(top->OpenData());
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->content, "Please unlock this collection first");
    }
    // Back to the sub-view canvas with no popup for the next case.
    MenuController::SetActive(AppSettings::SubViewControllerName, true);
    while (!popups->OverlaysStack().empty())
      popups->CloseCurrent(false);
    // Destroying the grid takes the cell with it, and the frame lets that happen before the next
    // case builds its own.
    engine::Destroy(view.cell->GetGameObject()->Parent());
    runner->RunFrames(1);
  }
}

TEST_F(PictureCellTest, TapWithoutAPictureDoesNothing) {
  BuildCanvases();
  CellView<LibraryPictureItemComponent> view(UiObject("Grid", nullptr));
  // The first tap comes before any fill, so the cell has no item. The second has an item whose
  // code is empty. Neither may report an event or leave the main canvas.
  view.cell->OnPictureClicked(view.cell->GetGameObject());
  Fill(*view.cell, Picture(""));
  view.cell->OnPictureClicked(view.cell->GetGameObject());
  EXPECT_TRUE(AnalyticsEvents().empty());
  EXPECT_EQ(MenuController::ActiveMenuController(), mainCanvas);
}

TEST_F(PictureCellTest, PhoneRowsHideTheThirdCellAndLayOutSquares) {
  for (int count : {2, 3}) {
    SCOPED_TRACE(count);
    // The count has to be set before Init, which reads it to decide how many cells stay and how
    // wide they are.
    FitUtils::picCount = count;
    GameObject* rowObject = UiObject("Row", nullptr);
    auto* rowRect = rowObject->GetRectTransform();
    // Only the width matters; Init replaces the height of 100 with the side of a cell.
    rowRect->SetSizeDelta({1080, 100});
    auto* row = rowObject->AddComponent<LibraryPictureItemList>();
    std::vector<CellView<LibraryPictureItemComponent>> views;
    for (int k = 0; k < 3; ++k) {
      views.emplace_back(rowObject, "Cell" + std::to_string(k));
      row->mItemList.push_back(views.back().cell->HandleOf<LibraryPictureItemComponent>());
    }
    row->Init();
    // With two per row, Init drops the third handle from the list as well as hiding its object, so
    // later loops over mItemList do not reach it.
    ASSERT_EQ(row->mItemList.size(), static_cast<size_t>(count));
    EXPECT_EQ(views[2].cell->GetGameObject()->ActiveSelf(), count == 3);
    // The row keeps 47 at each end and 40 between cells. Two cells give (1080 - 94 - 40) / 2 =
    // 473, and three give (1080 - 94 - 80) / 3 = 302.
    const float side = (1080.0f - 94.0f - 40.0f * (count - 1)) / count;
    EXPECT_FLOAT_EQ(rowRect->GetRect().height, side);
    for (int k = 0; k < count; ++k) {
      auto* rect = static_cast<RectTransform*>(views[k].cell->GetTransform());
      EXPECT_FLOAT_EQ(rect->GetRect().width, side) << k;
      EXPECT_FLOAT_EQ(rect->GetRect().height, side) << k;
      // With three cells x is 47, 389 and 731, and the last one ends at 1033, which is 47 short of
      // the row's width. With two cells x is 47 and 560.
      EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(47.0f + k * (side + 40.0f), side)) << k;
      EXPECT_NE(views[k].cell->GetGameObject()->GetComponent<engine::ItemClickListener>(), nullptr);
    }
    engine::Destroy(rowObject);
    runner->RunFrames(1);
  }
}

TEST_F(PictureCellTest, DailyCellWritesTheDayOnTwoDigits) {
  GameObject* rowObject = UiObject("Row", nullptr);
  CellView<DailyPictureItemComponent> view(rowObject);
  // CellView wires only the members it shares with the library cell, so the date text is added
  // here, before the fill that writes to it.
  view.cell->mDate = UiObject("Date", view.cell->GetGameObject())
                         ->AddComponent<engine::Text>()
                         ->HandleOf<engine::Text>();
  auto record = std::make_shared<Wire::DailyItemData>();
  record->Code = "D5";
  record->UnitDay = 5;
  auto item = std::make_shared<MiscControls::MainMenu::DataSource::DailyItemViewData>();
  item->Init(record);
  Fill(*view.cell, item, 1.0f);
  EXPECT_EQ(view.cell->mDate.Get()->GetText(), "05");
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
