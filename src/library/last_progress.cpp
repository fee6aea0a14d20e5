/*
 * Shows a saved puzzle's progress and cover on a card that slides in and out. TryShow picks the
 * record, writes the percentage and obtains the cover, and ShowWithCover passes on to Show only
 * once a texture exists. Show starts a timed close, while the pointer handlers either close the
 * card early or open the chooser. The slide tween is shared by opening and closing, so each kills
 * the running one before starting its own.
 */
#include "library/last_progress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/category_picture_local_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "library/my_puzzle_history_item_data.h"
#include "services/localization_text.h"
#include "services/save_app_service.h"
#include "services/texture_service.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Component {

namespace {
namespace Data = Veltrane::TesselonEngine::Data;
using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
}  // namespace

std::string LastProgress::ProgressText(float progress) {
  // Subtracting 1e-4 absorbs float noise: a product of 7.00001 gives 7 rather than 8. A progress
  // of 0 would round up to 0, so max lifts it to 1.
  const int percent = std::max(1, static_cast<int>(std::ceil(progress * 100.0f - 1e-4f)));
  return std::to_string(percent) + "%";
}

void LastProgress::TryShow() {
  std::shared_ptr<Data::PlayedPuzzleData> last;
  // The loop runs to the end, so the last entry of the played type wins; entries of other types
  // are skipped.
  for (const auto& entry : SaveAppService::GetProgressGameDataList()) {
    if (auto played = std::dynamic_pointer_cast<Data::PlayedPuzzleData>(entry)) last = played;
  }
  if (last == nullptr) return;
  data = last;
  // The guard avoids dividing by zero; a record with a TotalCount of 0 is shown as "1%".
  SetProgress(data->TotalCount > 0
                  ? static_cast<float>(data->PlacedCount) / static_cast<float>(data->TotalCount)
                  : 0.0f);
  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;
  if (Data::CategoryPictureLocalData::HasPreSetPic(data->PuzzleId)) {
    ShowWithCover(textures->GetTextureByPicId(data->PuzzleId));
    return;
  }
  // The reply may come after the card is gone, so the callback holds a handle and resolves it on
  // arrival instead of keeping a raw pointer.
  textures->RequestTexture(data->PictureURL, kCoverSize, false,
                           [self = HandleOf<LastProgress>()](engine::Handle<engine::Texture> t) {
                             if (LastProgress* card = self.Get()) card->ShowWithCover(t);
                           });
}

void LastProgress::ShowWithCover(engine::Handle<engine::Texture> texture) {
  if (texture.Get() == nullptr) return;
  if (engine::RawImage* image = cover.Get()) image->SetTexture(texture);
  Show();
}

// The localized pattern brings its own percent sign, so the last character is cut off first: "42%"
// is passed as "42".
void LastProgress::SetProgress(float progress) {
  const std::string percent = ProgressText(progress);
  Veltrane::TesselonEngine::Localization::LocalizedText::Show(
      progressText.Get(), "{0}%", {percent.substr(0, percent.size() - 1)});
}

void LastProgress::Show() {
  auto* rect = GetRectTransform();
  GetGameObject()->SetActive(true);
  if (rect != nullptr) {
    // The resting x is read only on the first Show. A later read could catch the card in mid-slide
    // or at its closed position and make that the new target.
    if (!shownXTaken) {
      shownXTaken = true;
      shownX = rect->AnchoredPosition().x;
    }
    slide.Kill();
    // The card starts at the mirrored x, so a resting x of 300 slides in from -300.
    rect->SetAnchoredPosition({-shownX, rect->AnchoredPosition().y});
    slide = engine::tween::DOAnchorPosX(*rect, shownX, kSlideSeconds);
  }
  // A timer left from an earlier Show would close the newly shown card too soon, so it is stopped
  // first.
  StopAllRoutines();
  StartRoutine(CloseAfterShowing());
}

// The wait starts together with the slide-in, so the 5 s include its 0.6 s.
engine::Routine LastProgress::CloseAfterShowing() {
  co_await engine::WaitSeconds(kShowSeconds);
  co_await CloseSelf();
}

engine::Routine LastProgress::CloseSelf() {
  if (!GetGameObject()->ActiveInHierarchy()) co_return;
  if (auto* rect = GetRectTransform()) {
    slide.Kill();
    slide = engine::tween::DOAnchorPosX(*rect, -shownX, kSlideSeconds);
    // Deactivating has to wait for the tween's full length, or the card would vanish without
    // sliding out.
    co_await engine::WaitSeconds(kSlideSeconds);
  }
  GetGameObject()->SetActive(false);
}

void LastProgress::Hide() {
  slide.Kill();
  GetGameObject()->SetActive(false);
}

void LastProgress::OnPointerDown(engine::PointerEventData& eventData) {
  pointerDownPos = eventData.position;
}

void LastProgress::OnPointerUp(engine::PointerEventData& eventData) {
  const float dx = eventData.position.x - pointerDownPos.x;
  const float dy = eventData.position.y - pointerDownPos.y;
  // With the default threshold of 40, a move of dx 50 and dy 20 closes the card, while dx 50 and
  // dy 60 counts as a tap, as does a drag to the left.
  if (dx > swipeThreshold && dx > std::fabs(dy)) {
    StopAllRoutines();
    StartRoutine(CloseSelf());
    return;
  }
  OnPictureClicked();
}

void LastProgress::OnPictureClicked() {
  if (data == nullptr || data->PuzzleId.empty()) return;
  auto item = std::make_shared<MiscControls::MyPuzzlesMenu::MyPuzzleHistoryItemData>();
  item->Init(data);
  std::shared_ptr<Data::BasePictureItemViewData> picture = item;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, picture, 0,
                                             0.0f);
  AppAnalyticHandler::LogEventClickPicture(picture);
  if (auto* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName))
    popups->GoBack(true);
  auto open =
      std::make_shared<Veltrane::TesselonEngine::Gameplay::ChooseDiffcultMenuOverlayOpenData>();
  open->itemData = picture;
  MenuController::SwitchFromToCanvas(AppSettings::SubViewControllerName,
                                     AppSettings::GameplayMenuControllerName,
                                     AppSettings::ChooseDiffcultPanelGameOverlayName, open);
  Hide();
}

}  // namespace Tesselon::Scripts::Menu::Component
