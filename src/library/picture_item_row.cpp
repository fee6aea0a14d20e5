/*
 * Sizes and places the cells of a picture row. Init trims the row to the device's column count,
 * sets up the remaining cells and then lays them out, so a dropped cell is neither initialised nor
 * positioned.
 */
#include "library/picture_item_row.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "library/collection_detail_picture_item_component.h"
#include "library/daily_picture_item_component.h"
#include "library/library_picture_item_component.h"
#include "ui/common_fit_utils.h"

namespace Tesselon::Scripts::Menu::Component {

float PictureItemRowLayout::CellSize(float rowWidth, int count, int paddingLeft, int spacing) {
  if (count < 1) return 0.0f;
  // A width of 1080 with 2 cells, padding 47 and spacing 40 gives (1080 - 94 - 40) / 2 = 473.
  const float side = (rowWidth - 2.0f * static_cast<float>(paddingLeft) -
                      static_cast<float>(spacing) * static_cast<float>(count - 1)) /
                     static_cast<float>(count);
  return std::max(side, 0.0f);
}

template <class Cell>
void PictureItemRow<Cell>::Init() {
  // A second call would drop one more cell here, since the list has already shrunk.
  if (FitUtils::picCount == 2 && !mItemList.empty()) {
    if (Cell* last = mItemList.back().Get()) last->GetGameObject()->SetActive(false);
    mItemList.pop_back();
  }
  for (const engine::Handle<Cell>& entry : mItemList) {
    if (Cell* cell = entry.Get()) InitCell(*cell);
  }
  LayoutItems();
}

template <class Cell>
void PictureItemRow<Cell>::LayoutItems() {
  auto* row = GetRectTransform();
  if (row == nullptr) return;
  const float side = PictureItemRowLayout::CellSize(row->GetRect().width, FitUtils::picCount,
                                                    paddingLeft, spacing);
  row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
  for (size_t k = 0; k < mItemList.size(); ++k) {
    Cell* cell = mItemList[k].Get();
    if (cell == nullptr) continue;
    auto* rect = cell->GetRectTransform();
    if (rect == nullptr) continue;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, side);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
    // With a side of 473 the cells start at 47 and 560; the second ends at 1033, 47 short of 1080.
    rect->SetAnchoredPosition(
        {static_cast<float>(paddingLeft) + static_cast<float>(k) * (side + spacing), side});
  }
}

// The member bodies are in this source file, so a row of another cell type needs its own line here
// to link.
template class PictureItemRow<LibraryPictureItemComponent>;
template class PictureItemRow<DailyPictureItemComponent>;
template class PictureItemRow<CollectionDetailPictureItemComponent>;

}  // namespace Tesselon::Scripts::Menu::Component
