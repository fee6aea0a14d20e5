/*
 * Fills a list cell from a collection record: texts and lock at once, the cover later through a
 * texture callback. The record pointer kept in the cell ties these steps together, since a late
 * cover is matched against it and a tap opens the detail for it. Taps reach the cell only after
 * Init has hooked its first child.
 */
#include "library/collections_picture_item_component.h"

#include <string>
#include <utility>

#include "engine/ui/item_view_click_listener.h"
#include "library/picture_cell_hooks.h"
#include "services/save_app_service.h"
#include "services/texture_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Component {

namespace {

using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

}  // namespace

// The handler captures a handle instead of `this`, so a tap that comes after the cell is gone
// finds null and does nothing.
void CollectionsPictureItemComponent::Init() {
  engine::GameObject* object = GetGameObject();
  if (object == nullptr || object->ChildCount() == 0) return;
  engine::ItemClickListener::Get(object->GetChild(0))
      ->SetClickEventHandler(
          [self = HandleOf<CollectionsPictureItemComponent>()](engine::GameObject* clicked) {
            if (CollectionsPictureItemComponent* cell = self.Get()) cell->OnPictureClicked(clicked);
          });
}

// The record is stored before the null check: a null one leaves the old texts in place, but taps
// then do nothing and a cover still on its way for the previous record is dropped.
void CollectionsPictureItemComponent::SetItemData(Collection itemData, int /*itemIndex*/) {
  mItemData = std::move(itemData);
  if (mItemData == nullptr) return;
  if (engine::Text* name = mTxtDesc.Get()) name->SetText(mItemData->GetName());
  if (engine::Text* count = mTxtImageCount.Get())
    count->SetText(std::to_string(mItemData->GetImageCount()));
  // The unlock is read from the save only here, so a purchase shows once the cell is filled again.
  if (engine::GameObject* lock = mLockIcon.Get())
    lock->SetActive(!SaveAppService::IsCategoryUnlocked(mItemData->GetCategotyID()));
  // Stays up until OnCover accepts a cover for this record.
  if (engine::GameObject* mask = mMaskEmpty.Get()) mask->SetActive(true);

  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;
  textures->RequestTexture(mItemData->PictureURL(), 0, true,
                           [self = HandleOf<CollectionsPictureItemComponent>(),
                            requested = mItemData](engine::Handle<engine::Texture> texture) {
                             CollectionsPictureItemComponent* cell = self.Get();
                             if (cell != nullptr && !cell->IsDestroyed())
                               cell->OnCover(requested, texture);
                           });
}

// Compares record pointers, not category ids, so two records of one collection count as different.
void CollectionsPictureItemComponent::OnCover(const Collection& requested,
                                              engine::Handle<engine::Texture> texture) {
  // A recycled cell shows another collection by now: its own cover is on the way.
  if (requested != mItemData) return;
  if (engine::GameObject* mask = mMaskEmpty.Get()) mask->SetActive(false);
  if (engine::RawImage* picture = mPicture.Get()) picture->SetTexture(texture);
}

void CollectionsPictureItemComponent::OnPictureClicked(engine::GameObject* /*clicked*/) {
  if (mItemData == nullptr) return;
  // With no hook installed the canvas switch is made with null open data.
  auto data = PictureCellHooks::collectionDetailOpenData
                  ? PictureCellHooks::collectionDetailOpenData(mItemData)
                  : nullptr;
  MenuController::SwitchFromToCanvas(
      AppSettings::MainMenuControllerName, AppSettings::SubViewControllerName,
      AppSettings::CollectionDetailPanelGameOverlayName, std::move(data));
}

}  // namespace Tesselon::Scripts::Menu::Component
