#pragma once
// PictureItemRow: what every row of picture cells shares. On a phone (FitUtils::picCount 2) the
// template's last cell is hidden and dropped, so it is never filled; the rest are laid out as n
// equal squares across the row's width, paddingLeft from each side and spacing apart, and the
// row takes the cells' height. Main thread only.

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "services/texture_service.h"
#include "services/utilities.h"

namespace Tesselon::Scripts::Menu::Component {

class PictureItemRowLayout {
 public:
  // The side of one cell: (width - 2 × paddingLeft - spacing × (n - 1)) / n, never below 0 (a row
  // too narrow for its margins gets empty cells rather than mirrored ones).
  static float CellSize(float rowWidth, int count, int paddingLeft, int spacing);
};

template <class Cell>
class PictureItemRow : public engine::Component {
 public:
  // Editor values.
  std::vector<engine::Handle<Cell>> mItemList;  // left to right
  int paddingLeft = 47;
  int spacing = 40;

  // Once, when the row view is first created.
  void Init();
  void LayoutItems();

  // Shows pictures[first + k] in the first `count` cells; the other cells, and those past the
  // list's end, are hidden. A cached picture loads at once, the others with the delay of their
  // column in `delayRow`.
  template <class Pictures>
  void ShowPictures(const Pictures& pictures, size_t first, size_t count, int delayRow) {
    const auto* textures = Veltrane::TesselonEngine::Services::TextureService::Instance();
    for (size_t k = 0; k < mItemList.size(); ++k) {
      Cell* cell = mItemList[k].Get();
      if (cell == nullptr) continue;
      const size_t index = first + k;
      if (k >= count || index >= pictures.size()) {
        cell->GetGameObject()->SetActive(false);
        continue;
      }
      cell->GetGameObject()->SetActive(true);
      const auto& picture = pictures[index];
      const bool cached = textures != nullptr && textures->IsCacheTexture(picture->PictureURL());
      const auto [loadDelay, showDelay] =
          Qalt::Utilities::CalculateDelay(cached, 2, delayRow, static_cast<int>(k));
      cell->SetItemData(picture, loadDelay, showDelay);
    }
  }

 protected:
  // Hooks one cell; the collection detail row overrides nothing else.
  virtual void InitCell(Cell& cell) { cell.Init(); }
};

}  // namespace Tesselon::Scripts::Menu::Component
