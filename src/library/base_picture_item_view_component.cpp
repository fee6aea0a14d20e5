/*
 * Fills one picture cell in a list and handles clicks on it. SetItemData hides the badges, lets
 * FillProgress show saved progress, and calls SetPicture only when it is given a different data
 * object. Because a cell can be refilled while a thumbnail is loading, the texture callback checks
 * the picture id before it touches the cell. Init has to run once for clicks to arrive; a click
 * then opens the piece-count chooser or, for a locked collection, shows a toast.
 */
#include "library/base_picture_item_view_component.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "content/category_picture_local_data.h"
#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/tween_shortcuts.h"
#include "library/picture_cell_hooks.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"
#include "ui/toast_popup.h"

namespace Tesselon::Scripts::Menu::Component {

namespace {

using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Data::CategoryPictureLocalData;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

// An unset or dead handle is skipped, so a cell may lack any of its optional parts.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the game object the component sits on, not the component alone.
template <class T>
void ShowOwner(const engine::Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

}  // namespace

// An empty result means "complete", and FillProgress relies on that to choose between the icon and
// the text.
std::string BasePictureItemViewComponent::ProgressText(int placedCount, int totalCount) {
  if (totalCount > 0 && placedCount >= totalCount) return "";
  // Whole-number arithmetic: 7 of 100 is 7%, where a floating-point ratio would round up to 8%.
  int64_t percent = 0;
  if (totalCount > 0 && placedCount > 0) {
    // Rounds up: 7 of 48 is (700 + 47) / 48 = 15, where the exact ratio is 14.58. The 64-bit
    // product keeps a large count from overflowing.
    percent = (int64_t{placedCount} * 100 + totalCount - 1) / totalCount;
  }
  // Lifts 0 to 1, so a puzzle with nothing placed, or with no known total, shows "1%".
  return std::to_string(std::max<int64_t>(percent, 1)) + "%";
}

void BasePictureItemViewComponent::Init() {
  engine::ItemClickListener::Get(GetGameObject())
      ->SetClickEventHandler(
          [self = HandleOf<BasePictureItemViewComponent>()](engine::GameObject* clicked) {
            if (BasePictureItemViewComponent* cell = self.Get()) cell->OnPictureClicked(clicked);
          });
}

engine::Task<void> BasePictureItemViewComponent::SetItemData(Picture itemData, float /*loadDelay*/,
                                                             float showDelay) {
  // All the work is done before the return, so the task is already finished when the caller gets
  // it. An exception ends up in the task as its fault instead of being thrown at the caller.
  engine::TaskCompletionSource<void> done;
  try {
    const Picture previous = std::exchange(mItemData, std::move(itemData));
    // Hidden first because FillProgress has early returns and only ever switches the group on;
    // otherwise a refilled cell would keep the last picture's progress.
    Show(mObjProgressGroup, false);
    ShowOwner(mLockIcon, false);
    FillProgress();
    ShowView();
    Show(stateGroup, false);
    Show(mTagNew, mItemData != nullptr && mItemData->IsNew());
    Show(mTagFree, mItemData != nullptr && mItemData->IsFree);
    // Compares pointers, not ids. The same object again refreshes progress and tags but keeps the
    // loaded thumbnail, while a new object for the same picture loads it anew.
    if (mItemData != previous) {
      // Stops a fade of the previous picture, which would go on changing the alpha of the waiting
      // tint.
      ResetTween();
      Show(mEmptyIcon, true);
      if (engine::RawImage* picture = mPicture.Get()) {
        picture->SetTexture({});
        picture->SetColor(kWaitingTint);
      }
      SetPicture(showDelay);
    }
    done.SetResult();
  } catch (...) {
    done.SetFault(std::current_exception());
  }
  return done.GetTask();
}

void BasePictureItemViewComponent::FillProgress() {
  if (mItemData == nullptr) return;
  const auto record = SaveAppService::GetPlayedGameByID(mItemData->PictureID());
  if (record == nullptr) return;
  // Progress needs both the played record and a saved game that loads; a record alone shows
  // nothing.
  if (SaveGameService::LoadSavedGameData(record->PuzzleId) == nullptr) return;
  Show(mObjProgressGroup, true);
  const std::string text = ProgressText(record->PlacedCount, record->TotalCount);
  const bool complete = text.empty();
  Show(mObjCompleteIcon, complete);
  ShowOwner(mProgress, !complete);
  if (!complete) {
    // The localized format adds its own percent sign, so the one from ProgressText is cut off:
    // "15%" is passed as "15".
    Veltrane::TesselonEngine::Localization::LocalizedText::Show(mProgress.Get(), "{0}%",
                                                                {text.substr(0, text.size() - 1)});
  }
}

void BasePictureItemViewComponent::SetPicture(float showDelay) {
  if (mItemData == nullptr) return;
  const std::string pictureId = mItemData->PictureID();
  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;  // no service in this scene: the cell keeps its placeholder

  // Preset pictures get their texture at once and need neither the id check nor the fade.
  if (CategoryPictureLocalData::HasPreSetPic(pictureId)) {
    const engine::Handle<engine::Texture> texture = textures->GetTextureByPicId(pictureId);
    if (engine::RawImage* picture = mPicture.Get()) picture->SetTexture(texture);
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, mItemData, 0,
                                               0.0f);
    if (texture) Show(mEmptyIcon, false);
    if (engine::RawImage* picture = mPicture.Get()) picture->SetColor(engine::Color::White());
    return;
  }

  textures->RequestTexture(
      mItemData->PictureURL(), kThumbnailSize, false,
      [self = HandleOf<BasePictureItemViewComponent>(), pictureId,
       showDelay](engine::Handle<engine::Texture> texture) {
        BasePictureItemViewComponent* cell = self.Get();
        if (cell == nullptr || cell->IsDestroyed()) return;
        // A texture for picture A that arrives after the cell was refilled with B is dropped. The
        // check goes by id, so it still counts if the cell now holds another object for A.
        if (cell->mItemData == nullptr || cell->mItemData->PictureID() != pictureId) return;
        // A failed load leaves the placeholder and the waiting tint in place.
        if (!texture) return;
        cell->ShowThumbnail(texture);
        // Only zero or non-zero matters here: any other value turns the fade on, and its length is
        // kFadeSeconds.
        if (showDelay != 0.0f) {
          if (engine::RawImage* picture = cell->mPicture.Get()) {
            cell->ResetTween();
            engine::Color color = picture->GetColor();
            // Has to come after ShowThumbnail, which sets opaque white; the fade then brings the
            // alpha from 0 back to 1.
            color.a = 0.0f;
            picture->SetColor(color);
            cell->fadeTween = engine::tween::DOFade(*picture, 1.0f, kFadeSeconds);
          }
        }
      });
}

// Expects mItemData to be set, as the event logs it; the texture callback has checked that.
void BasePictureItemViewComponent::ShowThumbnail(engine::Handle<engine::Texture> texture) {
  if (engine::RawImage* picture = mPicture.Get()) picture->SetTexture(texture);
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, mItemData, 0,
                                             0.0f);
  Show(mEmptyIcon, false);
  if (engine::RawImage* picture = mPicture.Get()) picture->SetColor(engine::Color::White());
}

void BasePictureItemViewComponent::ResetTween() {
  // Also runs before any fade has started, on the empty tween handle.
  fadeTween.Kill();
  fadeTween = {};
}

void BasePictureItemViewComponent::OnPictureClicked(engine::GameObject* /*clicked*/) {
  if (mItemData == nullptr || mItemData->PictureID().empty()) return;
  const Picture item = mItemData;  // the handlers below may refill this cell
  // Logged before the lock check, so clicks on locked pictures are counted too.
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, item, 0,
                                             0.0f);
  AppAnalyticHandler::LogEventClickPicture(item);

  // Pictures outside a collection always open; one inside needs its collection unlocked, unless
  // the picture itself is free.
  const bool playable =
      !item->IsCollection || SaveAppService::IsUnlockCollection(item->CategoryID()) || item->IsFree;
  if (playable) {
    if (MenuController* popups =
            MenuController::GetMenuController(AppSettings::PopupMenuControllerName)) {
      popups->GoBack(true);
    }
    // With the hook unset the chooser is still opened, with null data.
    auto data = PictureCellHooks::chooseDiffcultOpenData
                    ? PictureCellHooks::chooseDiffcultOpenData(item)
                    : nullptr;
    MenuController::SwitchFromToCanvas(
        AppSettings::SubViewControllerName, AppSettings::GameplayMenuControllerName,
        AppSettings::ChooseDiffcultPanelGameOverlayName, std::move(data));
    return;
  }
  // The English sentence is the lookup key, so rewording it here also means changing the
  // localization entry.
  const std::string text =
      Veltrane::TesselonEngine::Localization::LocalizationManager::Instance()->GetLocalizedText(
          "Please unlock this collection first", "Common");
  if (MenuController* popups =
          MenuController::GetMenuController(AppSettings::PopupMenuControllerName)) {
    popups->OpenOverlay(static_cast<int>(PopupType::ToastPopup),
                        std::make_shared<Panel::Popup::ToastPopupOpenData>(text));
  }
}

}  // namespace Tesselon::Scripts::Menu::Component
