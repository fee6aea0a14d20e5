/*
 * Fills one recommendation cell and turns a click on it into analytics events and a screen switch.
 * SetItemData resets the cell to its placeholder and hands over to SetPicture, which gets a
 * texture at once for a preset picture or by an asynchronous request otherwise; both ways end in
 * SetTexture. The placeholder's active state also serves as the "not loaded yet" flag that
 * LogShowEvent reads, so code that toggles it changes what is logged.
 */
#include "game/recommend_item.h"

#include <utility>

#include "content/base_picture_item_view_data.h"
#include "content/category_picture_local_data.h"
#include "engine/ui/item_view_click_listener.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "services/texture_service.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace {

using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Data::CategoryPictureLocalData;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

}  // namespace

void RecommendItem::OnCreated() {
  engine::RawImage* picture = mPicture.Get();
  if (picture == nullptr) return;
  // The handler holds a handle instead of `this`, so a click that arrives after the component is
  // gone does nothing.
  engine::ItemClickListener::Get(picture->GetGameObject())
      ->SetClickEventHandler([self = HandleOf<RecommendItem>()](engine::GameObject* clicked) {
        if (RecommendItem* item = self.Get()) item->OnPictureClicked(clicked);
      });
}

void RecommendItem::SetItemData(const Picture& picture) {
  // Raised before the early return below, so clearing the cell with null also invalidates a
  // request still in flight.
  ++serial_;
  mItemData = nullptr;
  if (engine::GameObject* empty = mEmptyIcon.Get()) empty->SetActive(true);
  if (engine::RawImage* image = mPicture.Get()) image->SetTexture({});
  if (picture == nullptr || picture->PictureID().empty()) return;
  // IsRecommend goes on the copy, so the caller's object keeps its own flag.
  mItemData = picture->Copy();
  mItemData->IsRecommend = true;
  SetPicture();
}

void RecommendItem::SetPicture() {
  if (mItemData == nullptr) return;
  if (CategoryPictureLocalData::HasPreSetPic(mItemData->PictureID())) {
    TextureService* textures = TextureService::Instance();
    // Without a texture service an empty handle is passed, which SetTexture ignores.
    SetTexture(textures != nullptr ? textures->GetTextureByPicId(mItemData->PictureID())
                                   : engine::Handle<engine::Texture>());
    return;
  }
  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;
  textures->RequestTexture(mItemData->PictureURL(), 512, false,
                           [self = HandleOf<RecommendItem>(),
                            serial = serial_](engine::Handle<engine::Texture> texture) {
                             RecommendItem* item = self.Get();
                             // A request sent at serial 4 is dropped if SetItemData has run since
                             // and made it 5, even when both calls were for the same picture.
                             if (item != nullptr && item->serial_ == serial)
                               item->SetTexture(texture);
                           });
}

void RecommendItem::SetTexture(engine::Handle<engine::Texture> texture) {
  // An empty texture leaves the placeholder up, so LogShowEvent stays silent for it.
  if (texture.Get() == nullptr) return;
  if (engine::GameObject* empty = mEmptyIcon.Get()) empty->SetActive(false);
  if (engine::RawImage* image = mPicture.Get()) image->SetTexture(texture);
}

void RecommendItem::LogShowEvent() {
  const engine::GameObject* empty = mEmptyIcon.Get();
  if ((empty != nullptr && empty->ActiveSelf()) || mItemData == nullptr) return;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, mItemData, 0,
                                             0.0f);
}

void RecommendItem::OnPictureClicked(engine::GameObject* /*clicked*/) {
  if (mItemData == nullptr) return;
  // Keeps the data alive and unchanged for this click, even if a call below refills the cell.
  const Picture item = mItemData;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, item, 0,
                                             0.0f);
  AppAnalyticHandler::LogEventClickPicture(item);
  auto data =
      std::make_shared<Veltrane::TesselonEngine::Gameplay::ChooseDiffcultMenuOverlayOpenData>();
  data->itemData = item;
  MenuController::SwitchFromToCanvas(
      AppSettings::SubViewControllerName, AppSettings::GameplayMenuControllerName,
      AppSettings::ChooseDiffcultPanelGameOverlayName, std::move(data));
}
