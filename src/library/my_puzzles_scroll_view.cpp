/*
 * Shows one of three saved lists, in progress, finished or unlocked collections, in a single
 * recycled list view chosen by three toggles. OnActivated reloads the saved lists; InitView, an
 * activation after it, or a toggle switching on passes one of them to RefreshListView. That method
 * turns the records into view models, sets the empty tips and updates the row count, after which
 * Factory builds rows from the models. The toggles are read again at each stage, so the list
 * passed in has to match the toggle that is on.
 */
#include "library/my_puzzles_scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "library/collections_picture_item_component.h"
#include "library/library_picture_item_list.h"
#include "library/recycled_cell.h"
#include "ui/common_fit_utils.h"

namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu {

namespace {

using Component::CollectionsPictureItemComponent;
using Component::LibraryPictureItemList;
using Component::SetUpCell;
using MainMenu::DataSource::HomeCategoryItemViewData;
using Veltrane::TesselonEngine::Data::PlayedPuzzleData;
using Veltrane::TesselonEngine::Data::UnlockedCategoryData;
using Veltrane::TesselonEngine::Services::SaveAppService;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// A toggle that is not assigned counts as off.
bool MyPuzzlesScrollView::IsOn(const engine::Handle<engine::Toggle>& toggle) {
  const engine::Toggle* t = toggle.Get();
  return t != nullptr && t->IsOn();
}

void MyPuzzlesScrollView::OnCreated() {
  const auto hook = [this](const engine::Handle<engine::Toggle>& toggle,
                           void (MyPuzzlesScrollView::*handler)(bool)) {
    engine::Toggle* t = toggle.Get();
    if (t == nullptr) return;
    // The listener holds a handle rather than this, so a toggle that outlives the view calls
    // nothing.
    t->onValueChanged.AddListener([self = HandleOf<MyPuzzlesScrollView>(), handler](bool isOn) {
      if (MyPuzzlesScrollView* view = self.Get()) (view->*handler)(isOn);
    });
  };
  hook(progressImageToggle, &MyPuzzlesScrollView::OnProgressButtonClicked);
  hook(finishImageToggle, &MyPuzzlesScrollView::OnFinishedButtonClicked);
  hook(collectionToggle, &MyPuzzlesScrollView::OnCollectionsButtonClicked);
  if (engine::ListView* list = mLoopListView.Get()) {
    if (auto* rect = list->GetRectTransform()) mLoopListViewWidth = rect->GetRect().width;
  }
}

void MyPuzzlesScrollView::OnActivated() {
  finishedDataList = std::make_shared<SavedList>(SaveAppService::GetFinishedGameDataList());
  progressDataList = std::make_shared<SavedList>(SaveAppService::GetProgressGameDataList());
  collectionsDataList = std::make_shared<SavedList>(SaveAppService::GetUnlockCollectionsDataList());
  // Before the first InitView an activation only loads the data; the later InitView then finds the
  // lists ready.
  if (!viewInitialized_) return;
  if (IsOn(progressImageToggle)) {
    RefreshListView(progressDataList);
  } else if (IsOn(finishImageToggle)) {
    RefreshListView(finishedDataList);
  } else if (IsOn(collectionToggle)) {
    RefreshListView(collectionsDataList);
  }
}

void MyPuzzlesScrollView::InitView() {
  pictureItems.clear();
  collectionItems.clear();
  viewInitialized_ = true;
  if (IsOn(collectionToggle)) {
    RefreshListView(collectionsDataList);
  } else if (IsOn(progressImageToggle)) {
    RefreshListView(progressDataList);
  } else {
    // Finished is the fallback when neither of the other toggles is on, whereas OnActivated
    // refreshes nothing if no toggle is on.
    RefreshListView(finishedDataList);
  }
}

void MyPuzzlesScrollView::OnProgressButtonClicked(bool isOn) {
  // A toggle also reports being switched off; only the one switched on rebuilds the list, so the
  // outgoing tab does no work.
  if (isOn) RefreshListView(progressDataList);
}

void MyPuzzlesScrollView::OnFinishedButtonClicked(bool isOn) {
  if (isOn) RefreshListView(finishedDataList);
}

void MyPuzzlesScrollView::OnCollectionsButtonClicked(bool isOn) {
  if (isOn) RefreshListView(collectionsDataList);
}

void MyPuzzlesScrollView::RefreshListView(const std::shared_ptr<SavedList>& list) {
  // The lists are null until the first activation, so an earlier toggle change or InitView ends
  // here.
  if (list == nullptr) return;
  // The three cases exclude each other, with collections first and finished second, so at most one
  // empty tip is shown.
  const bool collections = IsOn(collectionToggle);
  const bool finished = !collections && IsOn(finishImageToggle);
  Show(objCollectionEmptyTip, collections && list->empty());
  Show(objFinishEmptyTip, finished && list->empty());
  Show(objPuzzleEmptyTip, !collections && !finished && list->empty());

  pictureItems.clear();
  collectionItems.clear();
  // Walks backwards, so the last saved record comes first: three records are shown in the order 2,
  // 1, 0.
  for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
    const auto& record = (*list)[i];
    // The record's real type decides which model it becomes. A null record or one of another type
    // fails both casts and is left out.
    if (auto played = std::dynamic_pointer_cast<PlayedPuzzleData>(record)) {
      auto item = std::make_shared<MyPuzzleHistoryItemData>();
      item->Init(std::move(played));
      pictureItems.push_back(std::move(item));
    } else if (auto unlocked = std::dynamic_pointer_cast<UnlockedCategoryData>(record)) {
      auto item = std::make_shared<HomeCategoryItemViewData>();
      // Here i is the position in the saved list, not on screen: with three records the first
      // collection shown gets 2.
      item->Init(i, Veltrane::TesselonEngine::Services::GetCategoryItem(*unlocked));
      collectionItems.push_back(std::move(item));
    }
  }

  // Keeps the divisor at 1 or more if picCount is 0 or negative.
  const int perRow = std::max(1, FitUtils::picCount);
  // Collections take one row each; pictures are divided by the row size, rounding up. Seven
  // pictures at three per row give (7 + 2) / 3 = 3 rows.
  const int count = collections ? static_cast<int>(collectionItems.size())
                                : (static_cast<int>(pictureItems.size()) + perRow - 1) / perRow;
  engine::ListView* view = mLoopListView.Get();
  if (view == nullptr) return;
  // The list is initialized once. Later changes only set the count and redraw, which works because
  // the factory reads the current vectors through the owner.
  if (view->IsInitialized()) {
    view->SetListItemCount(count, false);
    view->RefreshAllShownItem();
    return;
  }
  view->InitListView(
      count,
      [self = HandleOf<MyPuzzlesScrollView>()](engine::ListView& l,
                                               int index) -> engine::ListItemView* {
        MyPuzzlesScrollView* owner = self.Get();
        return owner != nullptr ? owner->Factory(l, index) : nullptr;
      },
      view->Params());
}

engine::ListItemView* MyPuzzlesScrollView::Factory(engine::ListView& list, int index) {
  if (index < 0) return nullptr;
  if (IsOn(collectionToggle)) {
    if (index >= static_cast<int>(collectionItems.size())) return nullptr;
    engine::ListItemView* view = list.NewListViewItem(kCollectionTemplate);
    if (view == nullptr) return nullptr;
    if (auto* cell = SetUpCell<CollectionsPictureItemComponent>(*view))
      cell->SetItemData(collectionItems[index], index);
    return view;
  }
  const int perRow = std::max(1, FitUtils::picCount);
  // Stops at the first row that would start past the end: with seven pictures and three per row,
  // row 2 starts at 6 and is built, while row 3 would start at 9 and is refused.
  if (index * perRow >= static_cast<int>(pictureItems.size())) return nullptr;
  engine::ListItemView* view = list.NewListViewItem(kRowTemplate);
  if (view == nullptr) return nullptr;
  auto* cells = SetUpCell<LibraryPictureItemList>(*view);
  if (cells == nullptr) return view;
  const size_t cellsPerRow = static_cast<size_t>(perRow);
  // The row gets the whole vector with its start and width, so row 2 at three per row passes 6 and
  // 3.
  cells->ShowPictures(pictureItems, static_cast<size_t>(index) * cellsPerRow, cellsPerRow, index);
  return view;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu
