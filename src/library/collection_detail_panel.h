#pragma once
// CollectionDetailPanel: the collection detail on the sub-view canvas ("CollectionDetailPanel"):
// the header picture, the title and price, the grid of the collection's pictures and, while the
// collection is locked and costs something, the buy button. Buying takes the price from the star
// balance and records the unlock in the app save, each written once; without enough stars a
// toast says so and nothing changes.
//
// Opened with a CollectionDetailOpenData. Open data that names no collection (a banner page
// without a category id) shows an empty screen that cannot buy anything. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "library/collection_detail_grid_view.h"
#include "library/collection_detail_open_data.h"
#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class CollectionDetailPanel : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  static constexpr int kPageSize = 100;

  // Editor values.
  engine::Handle<CollectionDetailGridView> mGridView;
  engine::Handle<engine::Component> gemGroupItem;  // the star counter (a GemGroupItem)
  engine::Handle<engine::Button> btnBuy;
  engine::Handle<engine::RawImage> mListBG;

  std::shared_ptr<CollectionDetailOpenData> mOpenData;

  // Re-reads the balance into the star counter (GemGroupItem::RefrashGemCount); the scene
  // installs it, since the counter lives with the home tab's widgets.
  static inline std::function<void(engine::Component& starCounter)> refreshStarCounter;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  void UpdateView();
  void OnBuyCollectionClicked();
  void OnClickBack();

  // The picture count the detail stands for: the collection's own count, else (a banner page
  // does not send one) the total the grid learnt from the service.
  int32_t ImageCount() const;

 protected:
  void OnActivated() override;

 private:
  void OnHeader(const std::shared_ptr<CollectionDetailOpenData>& shown,
                engine::Handle<engine::Texture> texture);
  void RefreshStarCounter();
  static void ShowToast(const std::string& key);
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
