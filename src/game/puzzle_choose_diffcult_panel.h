#pragma once
// PuzzleChooseDiffcultPanel: the "ChooseDiffcultPanel" overlay of the gameplay canvas, where the
// player picks one of the six piece counts for a picture and starts (or continues) its game.
//
// Open shows the 512-pixel thumbnail at once and fetches the full picture (a built-in picture
// takes both from its shipped resources), centres the carousel on the saved count (36 without a
// saved game) and labels the button "Continue" for an unfinished saved game. Play starts at once
// when nothing would be lost, otherwise it asks through RestartGamePopup; a confirmed restart
// waits 500 ms (real time) and deletes the saved game first. A start shows a 5 s loading bar,
// waits for the full picture, asks for the level-enter interstitial and opens "GamePanel" above
// the chooser, which closes when the game screen reports its board ready.
//
// The full picture belongs to the chooser until the next picture opens (built-in ones are shared
// and never destroyed). Every picture load carries the number of the Open it belongs to, so a
// late thumbnail or download of an earlier Open is dropped, also when the same picture was
// opened again. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "game/game_hooks.h"
#include "ui/common_center_item_scroll_rect.h"
#include "ui/menu_overlay.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleChooseDiffcultPanel : public Menu::MenuOverlay {
 public:
  static constexpr std::array<int, 6> kTotalCounts{36, 64, 100, 144, 225, 400};
  static constexpr float kCenterTweenSeconds = 0.3f;
  static constexpr float kLoadingBarSeconds = 5.0f;
  static constexpr float kRestartDelaySeconds = 0.5f;

  PuzzleChooseDiffcultPanel() = default;

  // Editor values.
  engine::Handle<engine::Text> txtButtonContent;
  engine::Handle<engine::Text> txtRewardCount;
  engine::Handle<engine::RectTransform> pictureGroupRect;
  engine::Handle<engine::RectTransform> bottomGroupRect;
  engine::Handle<engine::RawImage> imgPuzzlePicture;
  engine::Handle<engine::Button> btnPlay;
  engine::Handle<engine::Slider> sliderProgress;
  engine::Handle<engine::GameObject> objGemContent;
  engine::Handle<engine::ScrollRect> bigScrollView;
  engine::Handle<engine::ScrollRect> smallScrollView;
  engine::Handle<engine::HorizontalLayoutGroup> smallLayoutGroup;
  std::vector<engine::Handle<engine::GameObject>> maskGroup;
  engine::Handle<engine::GameObject> saveShareGroup;
  engine::Handle<engine::Button> savePicBtn;
  engine::Handle<engine::Button> sharePicBtn;

  // The level-enter interstitial goes through the game's ad hook; the app installs the real one.
  std::shared_ptr<Hooks::IGameAds> ads = Hooks::MissingAds("ChooseDiffcultPanel");
  // The engine's "unload unused assets" step before a game starts; nothing without one.
  static inline std::function<void()> unloadUnusedAssets;

  // State.
  std::vector<int> totalCountList{kTotalCounts.begin(), kTotalCounts.end()};
  engine::Handle<Menu::CenterItemScrollRect> centerItemScrollRect;
  int lastShowIndex = -1;
  engine::Vector2 pictrueDefSize;
  engine::Vector2 pictrueDefPos;
  std::shared_ptr<ChooseDiffcultMenuOverlayOpenData> currentOpenData;
  std::function<void(engine::Handle<engine::Texture>)> startByLoadSuccess;
  engine::Handle<engine::Texture> cacheTexture;

  void Open(Menu::MenuOverlayOpenDataPtr openData) override;

  void OnClickStartGame();
  void OnClickRestartGame();
  void StartGame();
  void ReadyAndStartGame(engine::Handle<engine::Texture> texture);
  void OnStartGameComplete();
  void BackToMainCanvas();

  void SetCenterItem(int index);
  void SetViewByIndex(int index);
  void UpdateViewByPosition(float horizontalNormalizedPosition);
  // 0 below 0.1, 1 below 0.3, ... 5 from 0.9 on.
  static int IndexByPosition(float horizontalNormalizedPosition);

  void SetPuzzleImage();
  void GetBigTexture(const std::string& pictureID, const std::string& pictrueURL);
  void BigTextureLoadCallBack(engine::Handle<engine::Texture> texture);
  void SetPictureContentAdjust();
  void PlayNewbieAnim();

  void OnPicSaveClick();
  void OnPicShareClick();

  // "" without open data.
  std::string PictureID() const;
  std::string PictureURL() const;
  // Whether the full picture is a shared built-in resource (never destroyed here).
  bool IsBuiltInCacheTexture() const { return cacheTextureBuiltIn_; }
  // Built-in full pictures are loaded once per process and shared, like engine resources.
  static engine::Handle<engine::Texture> LoadBuiltInBigTexture(const std::string& pictureID);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDisposed() override;

 private:
  engine::Routine DownloadBigTexture(std::string pictureID, std::string url, uint64_t openSerial);
  engine::Routine RestartAfterDelay();
  void ReleaseCacheTexture();
  void SetLabel(const std::string& key);
  bool IsShowing(const std::string& pictureID, uint64_t openSerial) const;
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
  static void SetShown(const engine::Component* component, bool shown);

  bool cacheTextureBuiltIn_ = false;
  uint64_t openSerial_ = 0;
  engine::RoutineId restartRoutine_;  // a confirmed restart waiting for its delay  // counts Opens;
                                      // picture loads of an earlier one are dropped
};

}  // namespace Veltrane::TesselonEngine::Gameplay
