/*
 * Shows one featured collection and opens its detail on a tap. SetItemData writes the labels and
 * requests the cover, whose reply goes to ShowCover only if the view still holds the same record.
 * The shared record is therefore both the data and the token that tells a late reply from a
 * current one. A tap converts the record to the collection type that the detail hook takes, then
 * switches canvas.
 */
#include "library/library_page_category_item_view.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/rect_transform.h"
#include "library/home_category_item_view_data.h"
#include "library/library_page_daily_item_view.h"
#include "library/picture_cell_hooks.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"
#include "services/texture_service.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

using Component::PictureCellHooks;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

// The collection detail reads a collection tile; a featured collection carries the same fields.
std::shared_ptr<DataSource::HomeCategoryItemViewData> AsCollection(
    const DataSource::HomeBannerCategoryItemViewData& page) {
  Net::Data::CategoryItemData record;
  record.CategoryId = page.CategoryID();
  record.Diamand = page.GetDiamandCount();
  record.Name = page.GetName();
  record.Desc = page.GetDesc();
  record.PicUrl = page.PictureURL();
  // The count is optional at both levels, so it is copied only when the page record and its count
  // exist; otherwise the new record keeps its default.
  if (page.sCategoryItemData && page.sCategoryItemData->Count)
    record.Count = static_cast<int32_t>(*page.sCategoryItemData->Count);
  auto collection = std::make_shared<DataSource::HomeCategoryItemViewData>();
  collection->Init(0, std::move(record));
  return collection;
}

}  // namespace

// The tap is hooked on the first child, or on the view's own object when it has no children.
void LibraryPageCategoryItemView::Init() {
  engine::GameObject* object = GetGameObject();
  engine::GameObject* target = object->ChildCount() > 0 ? object->GetChild(0) : object;
  engine::ItemClickListener::Get(target)->SetClickEventHandler(
      [self = HandleOf<LibraryPageCategoryItemView>()](engine::GameObject* clicked) {
        if (LibraryPageCategoryItemView* view = self.Get()) view->OnPictureClicked(clicked);
      });
}

void LibraryPageCategoryItemView::SetItemData(Page record) {
  // This must be compared before the move, which replaces mItemData. The test is on the pointer,
  // so a new record with equal contents counts as another page and loads its cover again.
  const bool samePage = record == mItemData;
  mItemData = std::move(record);
  if (mItemData == nullptr) return;
  if (engine::Text* name = mNameText.Get()) name->SetText(mItemData->GetName());
  Veltrane::TesselonEngine::Localization::LocalizedText::Show(mTypeText.Get(), "Collections");
  if (samePage) return;  // the cover shown is this page's
  // A recycled view still holds the previous collection's cover, so it is cleared and masked until
  // ShowCover runs.
  if (engine::RawImage* cover = mImageSelect.Get()) cover->SetTexture({});
  if (engine::GameObject* mask = maskEmpty.Get()) mask->SetActive(true);
  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;
  textures->RequestTexture(mItemData->PictureURL(), 0, true,
                           [self = HandleOf<LibraryPageCategoryItemView>(),
                            page = mItemData](engine::Handle<engine::Texture> texture) {
                             LibraryPageCategoryItemView* view = self.Get();
                             if (view == nullptr || view->IsDestroyed()) return;
                             // If the view went from page A to page B while A's cover was loading,
                             // mItemData is now B and A's texture is dropped. An empty texture
                             // leaves the mask up.
                             if (view->mItemData != page || !texture) return;
                             view->ShowCover(texture);
                           });
}

void LibraryPageCategoryItemView::ShowCover(engine::Handle<engine::Texture> texture) {
  if (engine::RawImage* cover = mImageSelect.Get()) {
    cover->SetTexture(texture);
    const engine::Texture* pixels = texture.Get();
    auto* rect = cover->GetRectTransform();
    // The height check avoids a division by zero when the image has no size yet; the UV rectangle
    // then stays as it was.
    if (pixels != nullptr && rect != nullptr && rect->GetRect().height > 0.0f) {
      cover->SetUvRect(LibraryPageDailyItemView::FillUvRect(
          rect->GetRect().width / rect->GetRect().height, pixels->Width(), pixels->Height()));
    }
  }
  if (engine::GameObject* mask = maskEmpty.Get()) mask->SetActive(false);
}

void LibraryPageCategoryItemView::LogShow() {
  // The flag is raised only after these checks pass, so a call made while the view is hidden or
  // empty does not use up its single log. SetItemData does not reset it.
  if (hasLogShowEvent || mItemData == nullptr || !GetGameObject()->ActiveInHierarchy()) return;
  hasLogShowEvent = true;
  AppAnalyticHandler::LogEventBannerShow(mItemData, mItemData->GetCode(), "Collection");
}

void LibraryPageCategoryItemView::OnPictureClicked(engine::GameObject* /*clicked*/) {
  if (mItemData == nullptr) return;
  // The local copy keeps the record alive and unchanged for the click log below, even if the
  // canvas switch gives this view another page.
  const Page record = mItemData;
  Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data;
  if (PictureCellHooks::collectionDetailOpenData) {
    data = PictureCellHooks::collectionDetailOpenData(AsCollection(*record));
  } else {
    engine::Log::Error("Collection page tapped but no collection detail hook is installed");
  }
  MenuController::SwitchFromToCanvas(
      AppSettings::MainMenuControllerName, AppSettings::SubViewControllerName,
      AppSettings::CollectionDetailPanelGameOverlayName, std::move(data));
  AppAnalyticHandler::LogEventBannerClick(record, record->GetCode(), "Collection");
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
