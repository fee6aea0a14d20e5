#pragma once
// RecommendItem: one recommended picture on the end-of-puzzle panel. It shows a placeholder until
// its picture has loaded; a click opens the piece-count chooser on it. Without a picture it keeps
// the placeholder and ignores clicks.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}  // namespace Veltrane::TesselonEngine::Data

class RecommendItem : public engine::Component {
 public:
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;

  RecommendItem() = default;

  // Editor values.
  engine::Handle<engine::RawImage> mPicture;
  engine::Handle<engine::GameObject> mEmptyIcon;  // may be absent

  // A copy of the recommended picture with IsRecommend set; null without one.
  Picture mItemData;

  void SetItemData(const Picture& picture);
  void SetPicture();
  void SetTexture(engine::Handle<engine::Texture> texture);
  void LogShowEvent();
  void OnPictureClicked(engine::GameObject* clicked);

 protected:
  void OnCreated() override;

 private:
  uint64_t serial_ = 0;  // counts SetItemData; a late thumbnail of an earlier picture is dropped
};
