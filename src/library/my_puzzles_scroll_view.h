#pragma once
// MyPuzzlesScrollView: the My Puzzles list. Three toggles (one on at a time) choose what it shows:
// the played pictures in progress, the finished ones (rows of "HomeItemPrefab" picture cells), or
// the unlocked collections (one "ItemPrefab" collection cell per row); the most recently saved or
// unlocked first. Each list has its empty hint. The three lists are re-read from the app save at
// every activation, so a game played in between shows up at once. A toggle switched off does
// nothing; the one switched on shows its list. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/list_view.h"
#include "engine/ui/toggle.h"
#include "library/home_category_item_view_data.h"
#include "library/my_puzzle_history_item_data.h"
#include "services/save_app_service.h"

namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu {

class MyPuzzlesScrollView : public engine::Component {
 public:
  using SavedList = Veltrane::TesselonEngine::Services::SaveAppService::SavedList;

  static constexpr const char* kRowTemplate = "HomeItemPrefab";
  static constexpr const char* kCollectionTemplate = "ItemPrefab";

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<engine::Toggle> progressImageToggle;
  engine::Handle<engine::Toggle> finishImageToggle;
  engine::Handle<engine::Toggle> collectionToggle;
  engine::Handle<engine::GameObject> objPuzzleEmptyTip;
  engine::Handle<engine::GameObject> objFinishEmptyTip;
  engine::Handle<engine::GameObject> objCollectionEmptyTip;

  std::shared_ptr<SavedList> progressDataList;
  std::shared_ptr<SavedList> finishedDataList;
  std::shared_ptr<SavedList> collectionsDataList;
  std::vector<std::shared_ptr<MyPuzzleHistoryItemData>> pictureItems;
  std::vector<std::shared_ptr<MainMenu::DataSource::HomeCategoryItemViewData>> collectionItems;
  float mLoopListViewWidth = 0.0f;
  int mTotalDataCount = 10000;  // not used

  void InitView();
  void RefreshListView(const std::shared_ptr<SavedList>& list);

  void OnProgressButtonClicked(bool isOn);
  void OnFinishedButtonClicked(bool isOn);
  void OnCollectionsButtonClicked(bool isOn);

 protected:
  void OnCreated() override;
  void OnActivated() override;

 private:
  static bool IsOn(const engine::Handle<engine::Toggle>& toggle);
  engine::ListItemView* Factory(engine::ListView& list, int index);

  bool viewInitialized_ = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu
