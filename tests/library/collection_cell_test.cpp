// Collection cells and the two-state toggle look in a headless scene.

#include <memory>
#include <string>

#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "library/collections_picture_item_component.h"
#include "library/custom_toggle_component.h"
#include "library/home_category_item_view_data.h"
#include "library_fixture.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using Component::CollectionsPictureItemComponent;
using Component::CustomToggleComponent;
using MiscControls::MainMenu::DataSource::HomeCategoryItemViewData;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenData;

// Drives a collection cell and a toggle look through hand-built scene objects and checks what ends
// up on them. The fixture wires the cell's handles to plain objects it keeps pointers to; a test
// then fills the cell with SetItemData, runs frames so that the cover request reaches the scripted
// loader, and reads texts, active flags and texture back. The tap test swaps in a hook that builds
// this open data, so the item can be followed from the cell to the opened overlay. The toggle test
// needs no cell and builds its own object.
struct CollectionOpenData : MenuOverlayOpenData {
  PictureCellHooks::Collection itemData;
};

// The cover address is built from the id, so id 3 gives ".../cover3.jpg" and a test can tell from
// a loader call which collection it was for. The count is fixed at 12, which is where the "12" in
// the fill test comes from.
std::shared_ptr<HomeCategoryItemViewData> Collection(int id, const std::string& name) {
  Net::Data::CategoryItemData record;
  record.CategoryId = id;
  record.Name = name;
  record.Count = 12;
  record.PicUrl = "https://cdn.example/cover" + std::to_string(id) + ".jpg";
  auto item = std::make_shared<HomeCategoryItemViewData>();
  item->Init(0, record);
  return item;
}

class CollectionCellTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    GameObject* root = UiObject("Collection", nullptr);
    cell = root->AddComponent<CollectionsPictureItemComponent>();
    // Made before the other children so that it is child 0 of the root: the tap test looks for the
    // click listener on GetChild(0).
    GameObject* button = UiObject("Button", root);
    picture = UiObject("Cover", button)->AddComponent<engine::RawImage>();
    lock = UiObject("Lock", root);
    count = UiObject("Count", root)->AddComponent<engine::Text>();
    name = UiObject("Name", root)->AddComponent<engine::Text>();
    mask = UiObject("Mask", root);
    // Starts hidden, so a mask found active after SetItemData was switched on by the fill itself.
    mask->SetActive(false);
    cell->mPicture = picture->HandleOf<engine::RawImage>();
    cell->mLockIcon = lock->GetHandle();
    cell->mTxtImageCount = count->HandleOf<engine::Text>();
    cell->mTxtDesc = name->HandleOf<engine::Text>();
    cell->mMaskEmpty = mask->GetHandle();
  }

  CollectionsPictureItemComponent* cell = nullptr;
  engine::RawImage* picture = nullptr;
  GameObject* lock = nullptr;
  GameObject* mask = nullptr;
  engine::Text* count = nullptr;
  engine::Text* name = nullptr;
};

TEST_F(CollectionCellTest, FillShowsNameCountLockAndTheUnsizedKeptCover) {
  // Category 4 is unlocked in the save before any fill, so the same cell must show the lock for
  // collection 3 and hide it for collection 4.
  Veltrane::TesselonEngine::Data::UnlockedCategoryData unlocked;
  unlocked.CategoryId = 4;
  SaveAppService::AddUnlockCategory(unlocked);

  cell->SetItemData(Collection(3, "Oceans"), 0);
  EXPECT_EQ(name->GetText(), "Oceans");
  EXPECT_EQ(count->GetText(), "12");
  EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_TRUE(mask->ActiveSelf());
  runner->RunFrames(10);
  ASSERT_EQ(loader->calls.size(), 1u);
  EXPECT_EQ(loader->calls[0].url, "https://cdn.example/cover3.jpg");
  // Size 0 is the request without a size limit.
  EXPECT_EQ(loader->calls[0].size, 0);
  EXPECT_TRUE(picture->GetTexture());
  EXPECT_FALSE(mask->ActiveSelf());
  // The cover has to stay in the texture cache once it has been shown.
  EXPECT_TRUE(textures->IsCacheTexture("https://cdn.example/cover3.jpg"));

  cell->SetItemData(Collection(4, "Forests"), 1);
  EXPECT_FALSE(lock->ActiveSelf());
}

TEST_F(CollectionCellTest, ACoverForTheCollectionShownBeforeARefillIsDropped) {
  // Holds every load open, so the test decides which cover arrives first.
  loader->autoComplete = false;
  cell->SetItemData(Collection(3, "Oceans"), 0);
  runner->RunFrames(2);
  cell->SetItemData(Collection(5, "Deserts"), 0);
  runner->RunFrames(2);
  ASSERT_EQ(loader->calls.size(), 2u);
  // Answers the older request, for collection 3, while the cell already shows collection 5. The
  // picture must stay empty and the mask up until calls[1] is answered.
  loader->calls[0].source.SetResult(ScriptedLoader::Picture());
  runner->RunFrames(10);
  EXPECT_FALSE(picture->GetTexture());
  EXPECT_TRUE(mask->ActiveSelf());
  loader->calls[1].source.SetResult(ScriptedLoader::Picture());
  runner->RunFrames(10);
  EXPECT_TRUE(picture->GetTexture());
  EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(CollectionCellTest, TapOnTheFirstChildOpensTheCollectionDetail) {
  BuildCanvases();
  PictureCellHooks::collectionDetailOpenData = [](const PictureCellHooks::Collection& item) {
    auto data = std::make_shared<CollectionOpenData>();
    data->itemData = item;
    return data;
  };
  // The fixture adds no click listener, so the one found on child 0 below comes from the cell's
  // own set-up.
  cell->Init();
  auto item = Collection(3, "Oceans");
  cell->SetItemData(item, 0);
  auto* listener = cell->GetGameObject()->GetChild(0)->GetComponent<engine::ItemClickListener>();
  ASSERT_NE(listener, nullptr);
  engine::PointerEventData click;
  listener->OnPointerClick(click);
  EXPECT_EQ(MenuController::ActiveMenuController(), subView);
  ASSERT_NE(subView->CurrentOverlay(), nullptr);
  EXPECT_EQ(subView->CurrentOverlay()->Name(), "CollectionDetailPanel");
  // The cast succeeds just for the type made by the hook above, which proves that the hook's data
  // reached the overlay.
  auto data = std::dynamic_pointer_cast<CollectionOpenData>(subView->CurrentOverlay()->OpenData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->itemData, item);
}

TEST_F(CollectionCellTest, ToggleLookFollowsValueChangesAndSkipsAMissingObject) {
  GameObject* toggleObject = UiObject("Toggle", nullptr);
  // Inactive until both handles are set, so the look first becomes active with its objects in
  // place.
  toggleObject->SetActive(false);
  auto* toggle = toggleObject->AddComponent<engine::Toggle>();
  auto* look = toggleObject->AddComponent<CustomToggleComponent>();
  GameObject* normal = UiObject("Normal", toggleObject);
  GameObject* select = UiObject("Select", toggleObject);
  look->objNormal = normal->GetHandle();
  look->objSelect = select->GetHandle();
  toggleObject->SetActive(true);
  EXPECT_EQ(look->GetToggle(), toggle);

  toggle->SetIsOn(true);
  EXPECT_FALSE(normal->ActiveSelf());
  EXPECT_TRUE(select->ActiveSelf());
  toggle->SetIsOn(false);
  EXPECT_TRUE(normal->ActiveSelf());
  EXPECT_FALSE(select->ActiveSelf());

  // With one handle empty the other object must still follow the toggle: the normal look is hidden
  // although there is nothing to show instead.
  look->objSelect = {};
  toggle->SetIsOn(true);
  EXPECT_FALSE(normal->ActiveSelf());
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
