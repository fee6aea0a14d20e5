#pragma once
// GridView: a recycling grid on the ScrollRect of its object, with cells of one size. A vertical
// grid fills rows of `fixedCount` cells left to right and scrolls down; a horizontal one fills
// columns of `fixedCount` cells top to bottom and scrolls right. As with ListView, only the cells
// of the lines within the viewport (plus `recycleMargin`) have views, taken from per-template
// pools through the factory, which is given the index, the row and the column.

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/item_view.h"
#include "engine/ui/recycling_view.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

struct GridViewParams {
  Vector2 itemSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};  // between columns (x) and rows (y)
  float paddingStart = 0.0f;    // before the first line, along the scrolling axis
  float paddingEnd = 0.0f;
  float paddingCross = 0.0f;  // before the first cell of each line (left or top)
  int fixedCount = 1;         // cells per line
  float recycleMargin = 0.0f;

  static GridViewParams Default() { return {}; }
};

class GridView : public Component {
 public:
  enum class Orientation { Vertical, Horizontal };
  using ItemFactory = std::function<ListItemView*(GridView& grid, int index, int row, int column)>;

  GridView() = default;

  Orientation orientation = Orientation::Vertical;  // set before InitGridView

  void AddItemTemplate(Template itemTemplate) {
    shown_.Pool().AddTemplate(std::move(itemTemplate));
  }
  const ItemViewPool& Pool() const { return shown_.Pool(); }

  void InitGridView(int itemCount, ItemFactory factory,
                    const GridViewParams& params = GridViewParams::Default());
  bool IsInitialized() const { return initialized_; }
  ScrollRect* GetScrollRect() const { return GetComponent<ScrollRect>(); }

  ListItemView* NewListViewItem(const std::string& name);
  void SetListItemCount(int itemCount, bool resetPos = true);
  int ItemTotalCount() const { return count_; }
  void RefreshAllShownItem();

  int RowCount() const;
  int ColumnCount() const;
  // (row, column) of an item.
  Vector2Int RowColumnOf(int index) const;

  int ShownItemCount() const { return shown_.Count(); }
  ListItemView* GetShownItemByIndex(int k) const { return shown_.ByOrder(k); }
  ListItemView* GetShownItemByItemIndex(int itemIndex) const {
    return shown_.ByItemIndex(itemIndex);
  }
  Vector2 GetItemCornerPosInViewport(const ListItemView* view,
                                     ItemCorner corner = ItemCorner::LeftTop) const;
  // Scrolls so that the line holding item `itemIndex` starts `offset` past the viewport's start.
  void MovePanelToItemIndex(int itemIndex, float offset);

 protected:
  void OnLateFrame() override;

 private:
  bool Vertical() const { return orientation == Orientation::Vertical; }
  int LineCount() const;
  float LineLength() const;  // one line's extent along the scrolling axis, plus spacing
  float ContentLength() const;
  float ViewportLength() const;
  float Offset() const;
  void UpdateShown();

  ItemFactory factory_;
  GridViewParams params_;
  bool initialized_ = false;
  bool updating_ = false;
  int count_ = 0;
  ShownItems shown_;
  Connections scrollHooks_;  // to the scroll view this grid fills
};

}  // namespace engine
