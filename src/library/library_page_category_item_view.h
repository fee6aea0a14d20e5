#pragma once
// LibraryPageCategoryItemView: a featured-collection page of the banner pager ("ItemPrefab"): the
// collection's name and cover (full size from the texture service, never evicted), and a tap that
// opens the collection detail on the sub-view canvas. Views are recycled across pages, so a cover
// that arrives for a page the view no longer shows is dropped. Main thread only.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "library/home_banner_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class LibraryPageCategoryItemView : public engine::Component {
 public:
  using Page = std::shared_ptr<DataSource::HomeBannerCategoryItemViewData>;

  // Editor values.
  engine::Handle<engine::Text> mNameText;
  engine::Handle<engine::Text> mTypeText;
  engine::Handle<engine::RawImage> mImageSelect;
  engine::Handle<engine::GameObject> maskEmpty;  // may be absent
  engine::Handle<engine::Text> mDescText;        // not used

  // Hooks the tap of the first child object.
  void Init();
  void SetItemData(Page record);
  // Logs the banner show once per view, and only while the view is shown.
  void LogShow();
  void OnPictureClicked(engine::GameObject* clicked);

  const Page& ItemData() const { return mItemData; }

 private:
  void ShowCover(engine::Handle<engine::Texture> texture);

  Page mItemData;
  bool hasLogShowEvent = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
