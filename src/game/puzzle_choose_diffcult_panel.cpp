/*
 * Drives the piece-count chooser from opening a picture to handing it to the game screen. Open
 * resets the view, shows a preview, requests the full texture and centers the carousel on the
 * saved count. OnFrame turns the scroll position into lastShowIndex, which the play methods use to
 * pick the count. StartGame launches at once if cacheTexture is ready, otherwise it parks the
 * launch in startByLoadSuccess for BigTextureLoadCallBack to run. openSerial_ ties each
 * asynchronous reply to the opening that asked for it.
 */
#include "game/puzzle_choose_diffcult_panel.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "content/base_picture_item_view_data.h"
#include "content/built_in_pictures.h"
#include "content/category_picture_local_data.h"
#include "content/net_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/render/cpu_image.h"
#include "engine/render/image_codec.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/choose_diffcult_restart_game_popup.h"
#include "game/game_overlay_open_data.h"
#include "game/picture_save_share.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/gameplay_menu_controller.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/newbee_manager.h"
#include "ui/popup_type.h"
#include "ui/toast_popup.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

using Analytics::AppAnalyticEventName;
using Analytics::AppAnalyticHandler;
using AppSettings = Tools::Settings::InternalAppSettings;
using BoardSettings = Tools::Settings::PuzzleSettings;
using Menu::MenuController;
using Services::SaveAppService;
using Services::SaveGameService;
using Services::TextureService;

constexpr const char* kRestartPopupName = "RestartGamePopup";

std::string Localized(const std::string& key) {
  return Localization::LocalizationManager::Instance()->GetLocalizedText(key, "Common");
}

}  // namespace

// --- Lifecycle ---

void PuzzleChooseDiffcultPanel::OnCreated() {
  MenuOverlay::OnCreated();
  // The centering component is optional; when it is absent, SetCenterItem scrolls the list with
  // its own tween.
  if (engine::ScrollRect* small = smallScrollView.Get()) {
    if (auto* center = small->GetComponent<Menu::CenterItemScrollRect>())
      centerItemScrollRect = center->HandleOf<Menu::CenterItemScrollRect>();
  }
  // Remembers the layout's own size and position, which SetPictureContentAdjust puts back at every
  // opening.
  if (engine::RectTransform* picture = pictureGroupRect.Get()) {
    pictrueDefSize = picture->SizeDelta();
    pictrueDefPos = picture->AnchoredPosition();
  }
  if (engine::HorizontalLayoutGroup* group = smallLayoutGroup.Get()) {
    engine::GameObject* entries = group->GetGameObject();
    // The child's position is its index in totalCountList, the reward list and the masks, so the
    // entries must stay in the same order as those lists. An entry without a button gets one here.
    for (int i = 0; i < entries->ChildCount(); ++i) {
      engine::GameObject* child = entries->GetChild(i);
      engine::Button* button = child->GetComponent<engine::Button>();
      if (button == nullptr) button = child->AddComponent<engine::Button>();
      Subscriptions() += button->onClick.Connect([this, i] { SetCenterItem(i); });
    }
  }
  if (engine::Button* save = savePicBtn.Get()) {
    Subscriptions() += save->onClick.Connect([this] { OnPicSaveClick(); });
  }
  if (engine::Button* share = sharePicBtn.Get()) {
    Subscriptions() += share->onClick.Connect([this] { OnPicShareClick(); });
  }
}

void PuzzleChooseDiffcultPanel::OnStarted() {
  MenuOverlay::OnStarted();
}

// The small list leads and the big one copies its position. Polling each frame means drags, taps
// and tweens all update the chosen index by this one path.
void PuzzleChooseDiffcultPanel::OnFrame() {
  engine::ScrollRect* small = smallScrollView.Get();
  if (small == nullptr) return;
  const float position = small->HorizontalNormalizedPosition();
  if (engine::ScrollRect* big = bigScrollView.Get()) big->SetHorizontalNormalizedPosition(position);
  UpdateViewByPosition(position);
}

// Releases the panel's own full texture before the base class tears down.
void PuzzleChooseDiffcultPanel::OnDisposed() {
  ReleaseCacheTexture();
  MenuOverlay::OnDisposed();
}

// --- Opening a picture ---

std::string PuzzleChooseDiffcultPanel::PictureID() const {
  return currentOpenData != nullptr ? currentOpenData->PictureID() : std::string();
}

std::string PuzzleChooseDiffcultPanel::PictureURL() const {
  return currentOpenData != nullptr ? currentOpenData->PictureURL() : std::string();
}

// The open data and the serial must be set before any picture is requested, because PictureID,
// PictureURL and the reply checks read them. A null or wrongly typed argument leaves for the main
// canvas before changing either.
void PuzzleChooseDiffcultPanel::Open(Menu::MenuOverlayOpenDataPtr openData) {
  MenuOverlay::Open(openData);
  auto data = std::dynamic_pointer_cast<ChooseDiffcultMenuOverlayOpenData>(openData);
  if (data == nullptr) {
    engine::Log::Error("PuzzleChooseDiffcultPanel Open openData is null");
    BackToMainCanvas();
    return;
  }
  currentOpenData = data;
  // Tells two openings of the same picture apart: if A is opened as 4 and again as 5, a reply to 4
  // is dropped although its id matches.
  ++openSerial_;
  // A restart still waiting from the previous picture would delete and start the new one. The id
  // is cleared too, since OnClickRestartGame refuses while it is set.
  StopRoutine(restartRoutine_);
  restartRoutine_ = {};

  if (NewbeeManager* guide = NewbeeManager::Instance()) {
    guide->FinishNewbeeStep(::NewbeeStep::Newbee_FirstOpenPictrue);
    guide->StopNewbeeStep(::NewbeeStep::Newbee_FirstOpenPictrue);
    PlayNewbieAnim();
  }

  // Drops a launch parked for the previous picture. This has to precede GetBigTexture, which for a
  // built-in picture runs BigTextureLoadCallBack before returning and would fire it.
  startByLoadSuccess = nullptr;
  if (engine::RawImage* picture = imgPuzzlePicture.Get()) picture->SetTexture({});
  // Hidden before the texture request for the same reason: a built-in picture shows both buttons
  // again within that call.
  SetShown(savePicBtn.Get(), false);
  SetShown(sharePicBtn.Get(), false);
  // The preview goes first, so a built-in full texture, set during the next call, replaces it and
  // not the reverse.
  SetPuzzleImage();
  GetBigTexture(PictureID(), PictureURL());
  if (engine::RectTransform* bottom = bottomGroupRect.Get()) bottom->SetAnchoredPosition({0, 0});
  if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetAlpha(1.0f);
  SetShown(btnPlay.Get(), true);
  if (engine::Slider* bar = sliderProgress.Get()) {
    // A start of the previous picture may still be running its bar.
    engine::tween::Kill(bar);
    bar->SetValue(0.0f);
    SetShown(bar, false);
  }
  SetShown(smallScrollView.Get(), true);
  SetShown(saveShareGroup, false);
  SetShown(objGemContent, true);
  SetLabel("Play");
  SetPictureContentAdjust();

  // The first entry stays chosen when there is no record, no saved board, or a count that
  // totalCountList does not contain.
  int index = 0;
  const std::shared_ptr<Data::PlayedPuzzleData> played =
      SaveAppService::GetPlayedGameByID(PictureID());
  if (played != nullptr && SaveGameService::LoadSavedGameData(played->PuzzleId) != nullptr) {
    const auto found = std::find(totalCountList.begin(), totalCountList.end(), played->TotalCount);
    if (found != totalCountList.end()) {
      index = static_cast<int>(found - totalCountList.begin());
      // Equal counts divide to exactly 1.0, so the comparison is reliable: 35 of 36 shows
      // "Continue", while 36 of 36 keeps "Play" and reveals the save and share group.
      const double ratio = static_cast<double>(played->PlacedCount) / played->TotalCount;
      if (ratio != 1.0) {
        SetLabel("Continue");
      } else {
        SetShown(saveShareGroup, true);
      }
    }
  }
  // Only moves the carousel; the reward text and the masks follow through OnFrame as the position
  // changes.
  SetCenterItem(index);

  // A picture opened from the home banner is logged with the banner's data, other pictures with
  // their item data.
  const std::shared_ptr<Data::BasePictureItemViewData> logged =
      data->mHomeBannerItemData != nullptr ? data->mHomeBannerItemData : data->itemData;
  if (logged != nullptr) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_page_show, logged,
                                               0, 0.0f);
  }
}

void PuzzleChooseDiffcultPanel::PlayNewbieAnim() {
  NewbeeManager* guide = NewbeeManager::Instance();
  // Starts the step only while the guide still reports it as needed. StartGame and
  // BackToMainCanvas stop it again.
  if (guide == nullptr || !guide->CheckNeedNewbeeStep(::NewbeeStep::Newbee_FirstChoose)) return;
  NewbeeStepData step;
  step.step = ::NewbeeStep::Newbee_FirstChoose;
  if (engine::Button* play = btnPlay.Get())
    step.stepTrans = play->GetTransform()->HandleOf<engine::Transform>();
  guide->StartNewbeeStep(step);
}

void PuzzleChooseDiffcultPanel::SetPictureContentAdjust() {
  if (engine::RectTransform* picture = pictureGroupRect.Get()) {
    picture->SetSizeDelta(pictrueDefSize);
    picture->SetAnchoredPosition(pictrueDefPos);
  }
}

// --- Pictures ---

bool PuzzleChooseDiffcultPanel::IsShowing(const std::string& pictureID, uint64_t openSerial) const {
  // The gate for late replies: the serial rejects an earlier opening, the id another picture, and
  // the activity check a chooser that is no longer visible.
  return openSerial == openSerial_ && currentOpenData != nullptr && pictureID == PictureID() &&
         GetGameObject()->ActiveInHierarchy();
}

void PuzzleChooseDiffcultPanel::SetPuzzleImage() {
  const std::string id = PictureID();
  TextureService* textures = TextureService::Instance();
  if (textures == nullptr) return;
  // Built-in pictures have their preview set within this call; others ask for a 512 preview that
  // arrives later.
  if (Data::CategoryPictureLocalData::HasPreSetPic(id)) {
    if (engine::RawImage* picture = imgPuzzlePicture.Get())
      picture->SetTexture(textures->GetTextureByPicId(id));
    return;
  }
  // The reply can outlive the panel, so it carries a handle and its own copies of the id and
  // serial instead of reading the current ones.
  const auto self = HandleOf<PuzzleChooseDiffcultPanel>();
  const uint64_t serial = openSerial_;
  textures->RequestTexture(PictureURL(), 512, false,
                           [self, id, serial](engine::Handle<engine::Texture> texture) {
                             PuzzleChooseDiffcultPanel* panel = self.Get();
                             if (panel == nullptr || !texture || !panel->IsShowing(id, serial))
                               return;
                             if (engine::RawImage* picture = panel->imgPuzzlePicture.Get())
                               picture->SetTexture(texture);
                           });
}

engine::Handle<engine::Texture> PuzzleChooseDiffcultPanel::LoadBuiltInBigTexture(
    const std::string& pictureID) {
  // Only the shipped codes, so an id from a reply never names another file.
  if (!Data::CategoryPictureLocalData::HasPreSetPic(pictureID)) return {};
  // Shared by all panels for the life of the process. The map, not the panel, keeps these
  // textures, which is why ReleaseCacheTexture must not destroy them.
  static std::map<std::string, engine::Handle<engine::Texture>> loaded;
  // An entry whose texture has been destroyed elsewhere counts as a miss and is decoded again.
  if (auto found = loaded.find(pictureID); found != loaded.end() && found->second.IsAlive())
    return found->second;
  const std::vector<std::uint8_t> bytes = Data::LoadBuiltInPicture(pictureID, true);
  if (bytes.empty()) return {};
  std::optional<engine::CpuImage> image = engine::DecodeImage(std::span(bytes));
  engine::Handle<engine::Texture> texture;
  if (image)
    texture = engine::CreateTextureFromImage(*image, Data::BuiltInPictureName(pictureID, true));
  // Catches both a failed decode and a failed texture creation. Nothing is stored in the map, so
  // the next call tries again.
  if (!texture) {
    engine::Log::Error("Cannot decode the built-in picture " +
                       Data::BuiltInPictureName(pictureID, true));
    return {};
  }
  texture->SetWrap(engine::TextureWrap::Clamp);
  loaded[pictureID] = texture;
  return texture;
}

void PuzzleChooseDiffcultPanel::ReleaseCacheTexture() {
  // Only a downloaded texture belongs to the panel; destroying a built-in one would pull it from
  // the shared map. Clearing the flag afterwards makes the next texture count as owned until
  // GetBigTexture says otherwise.
  if (!cacheTextureBuiltIn_) engine::Texture::Destroy(cacheTexture);
  cacheTexture = {};
  cacheTextureBuiltIn_ = false;
}

void PuzzleChooseDiffcultPanel::GetBigTexture(const std::string& pictureID,
                                              const std::string& pictrueURL) {
  // The previous picture's full texture lives until here.
  ReleaseCacheTexture();
  // Built-in pictures finish inside this call, downloaded ones in a routine. The flag is set
  // before the callback, so a release triggered from there already knows the owner.
  if (Data::CategoryPictureLocalData::HasPreSetPic(pictureID)) {
    cacheTexture = LoadBuiltInBigTexture(pictureID);
    cacheTextureBuiltIn_ = true;
    BigTextureLoadCallBack(cacheTexture);
    return;
  }
  StartRoutine(DownloadBigTexture(pictureID, pictrueURL, openSerial_));
}

// The strings are taken by value because the routine outlives its caller: Open passes temporaries,
// and references to them would dangle after the first suspension.
engine::Routine PuzzleChooseDiffcultPanel::DownloadBigTexture(std::string pictureID,
                                                              std::string url,
                                                              uint64_t openSerial) {
  engine::Task<Tesselon::Scripts::Net::PictureDownloadResult> task = co_await engine::Settled(
      Tesselon::Scripts::Net::NetDataManager::Instance().DownLoadPicture(url, 0, ""));
  if (!IsShowing(pictureID, openSerial)) co_return;  // a picture no longer shown
  // A task that did not complete, an unsuccessful reply or an empty body ends here quietly,
  // leaving the preview on screen.
  if (!task.IsCompleted()) co_return;
  const Tesselon::Scripts::Net::PictureDownloadResult& result = task.Result();
  if (!result.success || result.bytes.empty()) co_return;
  std::optional<engine::CpuImage> image = engine::DecodeImage(std::span(result.bytes));
  if (!image) {
    // Bytes that are no picture must not reach the board as a placeholder.
    engine::Log::Error("PuzzleChooseDiffcultPanel cannot decode the picture " + url);
    co_return;
  }
  engine::Handle<engine::Texture> texture =
      engine::Texture::Create(image->width, image->height, engine::TextureFormat::RGB8, "", false);
  // The texture is not in cacheTexture yet, so a failed upload has to destroy it here or nothing
  // would.
  if (!texture || !texture->SetPixels(*image)) {
    engine::Texture::Destroy(texture);
    co_return;
  }
  // Frees whatever was cached and leaves cacheTextureBuiltIn_ false, which marks the downloaded
  // texture as the panel's to destroy.
  ReleaseCacheTexture();
  cacheTexture = texture;
  texture->SetWrap(engine::TextureWrap::Clamp);
  BigTextureLoadCallBack(texture);
}

// Common end of both loading paths. An empty handle changes nothing, so save and share stay hidden
// and a parked launch stays parked.
void PuzzleChooseDiffcultPanel::BigTextureLoadCallBack(engine::Handle<engine::Texture> texture) {
  if (!texture) return;
  if (engine::RawImage* picture = imgPuzzlePicture.Get()) picture->SetTexture(texture);
  if (startByLoadSuccess) {
    // Taken out and cleared before the call, so it runs once and anything the launch parks anew is
    // not wiped. The explicit null is needed because a moved-from std::function has an unspecified
    // value.
    const auto start = std::move(startByLoadSuccess);
    startByLoadSuccess = nullptr;
    start(texture);
  }
  SetShown(savePicBtn.Get(), true);
  SetShown(sharePicBtn.Get(), true);
}

// --- Carousel ---

void PuzzleChooseDiffcultPanel::SetCenterItem(int index) {
  if (Menu::CenterItemScrollRect* center = centerItemScrollRect.Get()) {
    center->SetCenterItem(index);
    return;
  }
  engine::ScrollRect* small = smallScrollView.Get();
  if (small == nullptr) return;
  // Stops an earlier scroll on this list, otherwise two tweens would write the position in turn.
  engine::tween::Kill(small);
  const auto scroll = small->HandleOf<engine::ScrollRect>();
  // Six entries sit 0.2 apart from 0 to 1, so index 3 scrolls to 0.6. The lambdas test the handle
  // because the list can disappear while the tween runs.
  engine::tween::To<float>(
      [scroll] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f; },
      [scroll](float v) {
        if (scroll) scroll->SetHorizontalNormalizedPosition(v);
      },
      static_cast<float>(index) * 0.2f, kCenterTweenSeconds,
      engine::tween::TweenTarget(small, [scroll] { return scroll.IsAlive(); }))
      .SetEase(engine::tween::Ease::OutQuad);
}

int PuzzleChooseDiffcultPanel::IndexByPosition(float p) {
  if (p < 0.1f) return 0;
  if (p < 0.3f) return 1;
  if (p < 0.5f) return 2;
  if (p < 0.7f) return 3;
  if (p < 0.9f) return 4;
  return 5;
}

void PuzzleChooseDiffcultPanel::UpdateViewByPosition(float horizontalNormalizedPosition) {
  SetViewByIndex(IndexByPosition(horizontalNormalizedPosition));
}

void PuzzleChooseDiffcultPanel::SetViewByIndex(int index) {
  // This is called every frame, so the early return keeps the sound to one play per change of
  // entry.
  if (index == lastShowIndex) return;
  const std::vector<int>& rewards = BoardSettings::DiamandRewardList;
  // An index without a reward leaves the previous choice and its display in place.
  if (index < 0 || index >= static_cast<int>(rewards.size())) return;
  lastShowIndex = index;
  if (engine::Text* reward = txtRewardCount.Get())
    reward->SetText(std::to_string(rewards[static_cast<size_t>(index)]));
  // The overlays' sound sink, which the app points at the audio service.
  if (playSfx) playSfx("wheel", 1.0f, -1);
  for (size_t j = 0; j < maskGroup.size(); ++j)
    SetShown(maskGroup[j], static_cast<int>(j) == index);
}

// --- Play ---

void PuzzleChooseDiffcultPanel::OnClickStartGame() {
  const int count = static_cast<int>(totalCountList.size());
  // SetViewByIndex checks against the reward list, not this one, so the index is bounded again
  // before it selects a count.
  if (lastShowIndex < 0 || lastShowIndex >= count) lastShowIndex = 0;
  // Open accepts data without item data, so this can happen on a chooser that is already showing.
  if (currentOpenData == nullptr || currentOpenData->itemData == nullptr) {
    BackToMainCanvas();
    if (MenuController* popups =
            MenuController::GetMenuController(AppSettings::PopupMenuControllerName)) {
      popups->OpenOverlay(
          static_cast<int>(Menu::PopupType::ToastPopup),
          std::make_shared<Tesselon::Scripts::Menu::Panel::Popup::ToastPopupOpenData>(
              Localized("An error occurred, Please try again")));
    }
    return;
  }
  const std::shared_ptr<Data::PlayedPuzzleData> played =
      SaveAppService::GetPlayedGameByID(PictureID());
  const int chosen = totalCountList[static_cast<size_t>(lastShowIndex)];
  // Starts directly with no record, or with an unfinished one of the same count. For a record of
  // 20 placed out of 64, choosing 64 resumes, while choosing 100 asks first; a finished 64 of 64
  // asks for any choice.
  if (played == nullptr ||
      (played->PlacedCount != played->TotalCount && played->TotalCount == chosen)) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_confirm_click,
                                               currentOpenData->itemData, chosen, 0.0f);
    StartGame();
    return;
  }
  auto restart =
      std::make_shared<Tesselon::Scripts::Menu::Panel::Popup::ResartGameOverlayOpenData>();
  // The popup keeps this callback, so it holds a handle in case the chooser is gone when the
  // player confirms.
  restart->OnClickRestartGame = [self = HandleOf<PuzzleChooseDiffcultPanel>()] {
    if (PuzzleChooseDiffcultPanel* panel = self.Get()) panel->OnClickRestartGame();
  };
  if (MenuController* popups =
          MenuController::GetMenuController(AppSettings::PopupMenuControllerName)) {
    popups->OpenOverlay(static_cast<int>(Menu::PopupType::RestartGamePopup), restart);
  }
}

void PuzzleChooseDiffcultPanel::OnClickRestartGame() {
  // A second confirmation while one waits would delete and start twice.
  if (!restartRoutine_.IsNull()) return;
  restartRoutine_ = StartRoutine(RestartAfterDelay());
}

engine::Routine PuzzleChooseDiffcultPanel::RestartAfterDelay() {
  co_await engine::WaitRealtime(kRestartDelaySeconds);
  // Cleared before the checks below, so an early exit does not block later confirmations.
  restartRoutine_ = {};
  // The routine ends with the object's activity, so reaching here means the chooser still shows.
  if (!GetGameObject()->ActiveInHierarchy() || currentOpenData == nullptr) co_return;
  // The index is read after the wait, so a carousel moved in the meantime decides the count.
  const int count = static_cast<int>(totalCountList.size());
  if (lastShowIndex < 0 || lastShowIndex >= count) lastShowIndex = 0;
  AppAnalyticHandler::LogEventAnalyticJigsaw(
      AppAnalyticEventName::piece_count_confirm_click, currentOpenData->itemData,
      totalCountList[static_cast<size_t>(lastShowIndex)], 0.0f);
  // The record can be gone by now (deleted meanwhile): then there is nothing to discard.
  if (const std::shared_ptr<Data::PlayedPuzzleData> played =
          SaveAppService::GetPlayedGameByID(PictureID())) {
    // Uses the old record's settings id, not the new choice, and must come before StartGame: the
    // game is opened with isLoadSaveData set and would otherwise be pointed at the discarded
    // board.
    SaveGameService::DeleteSavedGameData(played->PuzzleId, played->SettingsId);
  }
  StartGame();
}

void PuzzleChooseDiffcultPanel::StartGame() {
  if (NewbeeManager* guide = NewbeeManager::Instance()) {
    guide->StopNewbeeStep(::NewbeeStep::Newbee_FirstChoose);
    guide->FinishNewbeeStep(::NewbeeStep::Newbee_FirstChoose);
  }
  SetShown(smallScrollView.Get(), false);
  SetShown(btnPlay.Get(), false);
  // The bar runs on a fixed time and does not measure loading; the launch below does not wait for
  // it.
  if (engine::Slider* bar = sliderProgress.Get()) {
    SetShown(bar, true);
    engine::tween::Kill(bar);
    bar->SetValue(0.0f);
    const auto handle = bar->HandleOf<engine::Slider>();
    engine::tween::To<float>([handle] { return handle ? handle->Value() : 0.0f; },
                             [handle](float v) {
                               if (handle) handle->SetValue(v);
                             },
                             1.0f, kLoadingBarSeconds, engine::tween::TweenTarget(bar, [handle] {
                               return handle.IsAlive();
                             }));
  }
  if (unloadUnusedAssets) unloadUnusedAssets();
  // With the full texture present the game opens in this call. Otherwise the launch waits for
  // BigTextureLoadCallBack, and reopening the chooser cancels it.
  if (cacheTexture) {
    ReadyAndStartGame(cacheTexture);
    return;
  }
  startByLoadSuccess =
      [self = HandleOf<PuzzleChooseDiffcultPanel>()](engine::Handle<engine::Texture> texture) {
        if (PuzzleChooseDiffcultPanel* panel = self.Get()) panel->ReadyAndStartGame(texture);
      };
}

void PuzzleChooseDiffcultPanel::ReadyAndStartGame(engine::Handle<engine::Texture> texture) {
  const int count = static_cast<int>(totalCountList.size());
  if (lastShowIndex < 0 || lastShowIndex >= count) lastShowIndex = 0;
  auto data = std::make_shared<GameOverlayOpenData>();
  // Set for fresh starts as well as resumed ones; a restart differs only in that RestartAfterDelay
  // has deleted the saved board first.
  data->isLoadSaveData = true;
  data->mPictureItemData = currentOpenData != nullptr ? currentOpenData->itemData : nullptr;
  // The game receives the panel's own handle, not a copy. The panel releases that texture only
  // when another picture loads or when it is disposed, so closing the chooser here does not end
  // its life.
  data->texture = texture;
  data->difficultIndex = lastShowIndex;
  data->totalCount = totalCountList[static_cast<size_t>(lastShowIndex)];
  // The chooser stays open until the game screen reports that it has started, and closes itself
  // then.
  data->OnStartGameComplete = [self = HandleOf<PuzzleChooseDiffcultPanel>()] {
    if (PuzzleChooseDiffcultPanel* panel = self.Get()) panel->OnStartGameComplete();
  };
  if (ads) ads->ShowInterstitialAdmob(Hooks::TimingType::jigsaw_level_enter, true);
  if (auto* gameplay = MenuController::GetMenuController<
          Tesselon::Scripts::Menu::MenuControllers::GameMenuController>(
          AppSettings::GameplayMenuControllerName)) {
    gameplay->OpenOverlay(AppSettings::GamePanelGameOverlayName, data);
  }
}

void PuzzleChooseDiffcultPanel::OnStartGameComplete() {
  SetShown(objGemContent, false);
  Close(true);
}

void PuzzleChooseDiffcultPanel::BackToMainCanvas() {
  if (MenuController* popups =
          MenuController::GetMenuController(AppSettings::PopupMenuControllerName)) {
    // The restart popup belongs to another controller, so leaving this canvas has to close it
    // explicitly.
    popups->CloseOverlay(kRestartPopupName, true);
  }
  // Stopped but not finished, unlike in StartGame, because the player leaves without choosing.
  if (NewbeeManager* guide = NewbeeManager::Instance())
    guide->StopNewbeeStep(::NewbeeStep::Newbee_FirstChoose);
  // Collection pictures return to the sub view, others to the main menu; without item data the
  // main menu is used.
  const bool collection = currentOpenData != nullptr && currentOpenData->itemData != nullptr &&
                          currentOpenData->itemData->IsCollection;
  MenuController::SwitchBackToCanvas(
      AppSettings::GameplayMenuControllerName,
      collection ? AppSettings::SubViewControllerName : AppSettings::MainMenuControllerName, "",
      nullptr);
}

// --- Save and share ---

void PuzzleChooseDiffcultPanel::OnPicSaveClick() {
  // Save and share work from the full texture, not the preview, which is why their buttons appear
  // only after it has loaded.
  PictureSaveShare::OnPicSaveClick(cacheTexture, PictureID());
}

void PuzzleChooseDiffcultPanel::OnPicShareClick() {
  PictureSaveShare::OnPicShareClick(cacheTexture, PictureID());
}

// --- Helpers ---

void PuzzleChooseDiffcultPanel::SetLabel(const std::string& key) {
  Veltrane::TesselonEngine::Localization::LocalizedText::Show(txtButtonContent.Get(), key);
}

void PuzzleChooseDiffcultPanel::SetShown(const engine::Handle<engine::GameObject>& object,
                                         bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the component's whole game object, not just the component. Null is ignored here and in
// the handle overload, so callers can pass unset editor values directly.
void PuzzleChooseDiffcultPanel::SetShown(const engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject()->SetActive(shown);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
