#pragma once
// BasePictureItemViewComponent: one square picture cell of the library's grids. It shows the
// 512-pixel thumbnail, the "New" and "Free" tags and the player's progress on the picture, and a
// tap opens the piece-count chooser (or, for a picture of a locked collection, a toast).
//
// Cells are recycled by their lists: SetItemData runs again whenever the row is shown. Progress
// and tags are refreshed every time; the thumbnail is reloaded only when the item object
// changes, and a texture that arrives for a picture the cell no longer shows is dropped. Every
// editor-set member may be missing; a missing one is skipped. Main thread only.

#include <memory>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Tesselon::Scripts::Menu::Component {

class BasePictureItemViewComponent : public engine::Component {
 public:
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kThumbnailSize = 512;
  // The tint of a cell waiting for its thumbnail.
  static constexpr engine::Color kWaitingTint{1.0f, 0.88f, 0.88f, 1.0f};

  BasePictureItemViewComponent() = default;

  // Editor values.
  engine::Handle<engine::RawImage> mPicture;
  engine::Handle<engine::GameObject> mTagNew;
  engine::Handle<engine::GameObject> mTagFree;
  engine::Handle<engine::GameObject> stateGroup;
  engine::Handle<engine::GameObject> mObjCompleteIcon;
  engine::Handle<engine::GameObject> mObjProgressGroup;
  engine::Handle<engine::GameObject> mEmptyIcon;
  engine::Handle<engine::Image> mLockIcon;
  engine::Handle<engine::Text> mProgress;

  // Hooks the tap of the cell's own object. The row calls it once, when the row view is created.
  void Init();
  // Completes before it returns; a failure ends the fill and is kept in the task. loadDelay is
  // not used; a showDelay other than 0 fades the thumbnail in.
  engine::Task<void> SetItemData(Picture itemData, float loadDelay, float showDelay);
  virtual void ShowView() {}
  void OnPictureClicked(engine::GameObject* clicked);
  void ResetTween();

  const Picture& ItemData() const { return mItemData; }
  // The running thumbnail fade (inert when none).
  const engine::tween::Tween& FadeTween() const { return fadeTween; }

  // The progress text for placed of total pieces, or "" when the puzzle is complete: the ceiling
  // of the percentage, at least 1 once started. A record without pieces counts as not started;
  // more placed than total counts as complete.
  static std::string ProgressText(int placedCount, int totalCount);

 protected:
  void SetPicture(float showDelay);

  Picture mItemData;

 private:
  void FillProgress();
  void ShowThumbnail(engine::Handle<engine::Texture> texture);

  engine::tween::Tween fadeTween;
};

}  // namespace Tesselon::Scripts::Menu::Component
