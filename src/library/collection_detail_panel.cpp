/*
 * Runs the screen that shows and sells one collection. Open checks the data, hands it to the grid
 * and calls UpdateView, which sets the buy button and requests the header picture. Buying takes
 * the stars, records the unlock and runs UpdateView again. mOpenData is the shared state: null
 * means no collection, and the other steps then do nothing or only log.
 */
#include "library/collection_detail_panel.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "library/collection_detail_toast.h"
#include "services/localization_manager.h"
#include "services/records/save_records.h"
#include "services/save_app_service.h"
#include "services/texture_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::View {

namespace {

using Veltrane::TesselonEngine::Data::UnlockedCategoryData;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

// Waits a frame so the switch back happens after Open has returned, not in the middle of it. The
// handle covers a panel destroyed during the wait.
engine::Routine BackNextFrame(engine::Handle<CollectionDetailPanel> self) {
  co_await engine::NextFrame();
  if (CollectionDetailPanel* panel = self.Get()) panel->OnClickBack();
}

}  // namespace

void CollectionDetailPanel::Open(MenuOverlayOpenDataPtr openData) {
  MenuOverlay::Open(openData);
  // Gives null for open data of another type, which is then handled like missing data.
  mOpenData = std::dynamic_pointer_cast<CollectionDetailOpenData>(openData);
  if (mOpenData == nullptr || !mOpenData->HasCollection()) {
    // Nothing to show or sell: an empty grid, no buy button, and straight back.
    engine::Log::Warning("CollectionDetailPanel: opened without a collection");
    // Dropped so that a later OnActivated, through UpdateView, can't bring the buy button back.
    mOpenData = nullptr;
    // The -1 empties the grid and also outdates any reply still due for an earlier collection.
    if (CollectionDetailGridView* grid = mGridView.Get())
      grid->ShowView(false, -1, 1, kPageSize, nullptr);
    if (engine::Button* buy = btnBuy.Get()) buy->GetGameObject()->SetActive(false);
    StartRoutine(BackNextFrame(HandleOf<CollectionDetailPanel>()));
    return;
  }
  const int categoryId = mOpenData->CategoryID();
  const bool unlocked = SaveAppService::IsCategoryUnlocked(categoryId);
  if (CollectionDetailGridView* grid = mGridView.Get())
    grid->ShowView(unlocked, categoryId, 1, kPageSize, mOpenData);
  UpdateView();
}

// The unlock state and the star price are read anew whenever the panel becomes active.
void CollectionDetailPanel::OnActivated() {
  MenuOverlay::OnActivated();
  UpdateView();
}

void CollectionDetailPanel::UpdateView() {
  if (mOpenData == nullptr) return;
  const bool locked =
      mOpenData->HasCollection() && !SaveAppService::IsCategoryUnlocked(mOpenData->CategoryID());
  if (engine::Button* buy = btnBuy.Get())
    buy->GetGameObject()->SetActive(locked && mOpenData->GetDiamandCount() > 0);

  TextureService* textures = TextureService::Instance();
  const std::string url = mOpenData->GetPictureURL();
  if (textures == nullptr || url.empty()) return;
  // The callback keeps the open data it was asked for, and OnHeader compares that pointer with the
  // current one to spot an outdated picture.
  textures->RequestTexture(url, 0, false,
                           [self = HandleOf<CollectionDetailPanel>(),
                            shown = mOpenData](engine::Handle<engine::Texture> texture) {
                             CollectionDetailPanel* panel = self.Get();
                             if (panel != nullptr && !panel->IsDestroyed())
                               panel->OnHeader(shown, texture);
                           });
}

void CollectionDetailPanel::OnHeader(const std::shared_ptr<CollectionDetailOpenData>& shown,
                                     engine::Handle<engine::Texture> texture) {
  // A header that arrives after the player opened another collection belongs to that one no more.
  if (shown != mOpenData) return;
  engine::RawImage* header = mListBG.Get();
  const engine::Texture* picture = texture.Get();
  if (header == nullptr || picture == nullptr) return;
  header->SetTexture(texture);
  auto* rect = header->GetRectTransform();
  auto* parent = rect != nullptr ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
  // A width of 0 would divide by zero below; the texture is already set by then and the rect keeps
  // its size.
  if (parent == nullptr || picture->Width() <= 0) return;
  const float width = parent->GetRect().width;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  // Fills the parent's width and keeps the picture's aspect ratio: a parent 1080 wide and a
  // picture of 800 by 400 give a height of 540.
  rect->SetSizeWithCurrentAnchors(
      engine::RectTransform::Axis::Vertical,
      width * static_cast<float>(picture->Height()) / static_cast<float>(picture->Width()));
}

int32_t CollectionDetailPanel::ImageCount() const {
  if (mOpenData == nullptr) return 0;
  // A banner record reports 0, so the count then comes from the grid, which itself knows 0 until
  // its list has arrived.
  if (mOpenData->GetImageCount() > 0) return mOpenData->GetImageCount();
  const CollectionDetailGridView* grid = mGridView.Get();
  return grid != nullptr ? grid->PictureTotal() : 0;
}

void CollectionDetailPanel::OnBuyCollectionClicked() {
  if (mOpenData == nullptr || !mOpenData->HasCollection()) {
    engine::Log::Warning("CollectionDetailPanel: nothing to buy");
    return;
  }
  const int32_t categoryId = mOpenData->CategoryID();
  const int32_t price = mOpenData->GetDiamandCount();
  // A second tap before the button has gone, or a free collection: nothing to take.
  if (price <= 0 || SaveAppService::IsCategoryUnlocked(categoryId)) return;
  // A balance equal to the price is enough: 50 stars buy a collection that costs 50.
  if (SaveAppService::GetDiamand() < price) {
    ShowToast("Not enough stars, Complete puzzles to earn more");
    return;
  }
  // All checks come before this line, and nothing returns between taking the stars and adding the
  // unlock record, so one isn't done without the other.
  SaveAppService::AddDiamand(-price);
  // The record copies name, picture and price, so it holds them without needing the open data
  // later.
  UnlockedCategoryData record;
  record.CategoryId = categoryId;
  record.PictureURL = mOpenData->GetPictureURL();
  record.Count = ImageCount();
  record.Diamond = price;
  record.Name = mOpenData->GetName();
  SaveAppService::AddUnlockCategory(record);
  // Runs after the unlock is stored, since it reads that state to hide the buy button.
  UpdateView();
  RefreshStarCounter();
}

// The counter is held as a plain Component and refreshed through an installed function. Having no
// counter is accepted silently; a counter without the function is logged as an error.
void CollectionDetailPanel::RefreshStarCounter() {
  engine::Component* counter = gemGroupItem.Get();
  if (counter == nullptr) return;
  if (!refreshStarCounter) {
    engine::Log::Error("CollectionDetailPanel: no star counter refresh installed");
    return;
  }
  refreshStarCounter(*counter);
}

void CollectionDetailPanel::OnClickBack() {
  MenuController::SwitchBackToCanvas(AppSettings::SubViewControllerName,
                                     AppSettings::MainMenuControllerName, "", nullptr);
}

// The English sentence passed in is itself the lookup key in the "Common" group, so changing its
// wording at the call also changes which entry is looked up.
void CollectionDetailPanel::ShowToast(const std::string& key) {
  Popup::ShowToastKeepingPopups(
      Veltrane::TesselonEngine::Localization::LocalizationManager::Instance()->GetLocalizedText(
          key, "Common"));
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
