#pragma once
// ListView: a recycling list on the ScrollRect of its object. The game gives an item count and a
// factory; the list asks the factory for a view of item i only while that item lies within the
// viewport (plus `recycleMargin`), and hands views that scroll out back to their template's pool.
// The factory picks a template by name (NewListViewItem) and fills the view. An item's length
// along the axis is whatever its view's rect says after the factory ran, so items may differ in
// size; items not measured yet count as `defaultItemSize`.
//
// Vertical lists run top to bottom, horizontal ones left to right. The list owns the layout of
// its content (anchors, pivot, length) and the placement of its item views along the axis; the
// cross axis of an item is left as its template has it.
//
// Snapping (with `snapEnabled`): once the list is released and its speed along the axis is below
// `snapSpeedThreshold`, it glides so that the nearest item's pivot point (`snapItemPivot` along
// the item) meets the viewport's (`snapViewportPivot` along the viewport). onSnapItemStart and
// onSnapItemFinished bracket every glide; onSnapNearestChanged follows the nearest item.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/item_view.h"
#include "engine/ui/recycling_view.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

struct ListViewParams {
  float itemSpacing = 0.0f;   // between neighbouring items
  float paddingStart = 0.0f;  // before the first item (top or left)
  float paddingEnd = 0.0f;    // after the last item
  float recycleMargin = 0.0f;
  float defaultItemSize = 100.0f;
  bool snapEnabled = false;
  float snapSpeedThreshold = 145.0f;  // units per second
  float snapSpeed = 10.0f;            // share of the remaining way covered per second, times dt
  float snapFinishThreshold = 0.1f;   // units
  float snapViewportPivot = 0.5f;
  float snapItemPivot = 0.5f;

  static ListViewParams Default() { return {}; }
};

class ListView : public Component {
 public:
  enum class Orientation { Vertical, Horizontal };
  using ItemFactory = std::function<ListItemView*(ListView& list, int index)>;

  ListView() = default;

  Orientation orientation = Orientation::Vertical;  // set before InitListView

  void AddItemTemplate(Template itemTemplate) {
    shown_.Pool().AddTemplate(std::move(itemTemplate));
  }
  const ItemViewPool& Pool() const { return shown_.Pool(); }

  // Takes the ScrollRect of this object (or the one set), lays out its content and shows the first
  // items. A second call starts over with the new count and factory.
  void InitListView(int itemCount, ItemFactory factory,
                    const ListViewParams& params = ListViewParams::Default());
  bool IsInitialized() const { return initialized_; }
  void SetScrollRect(ScrollRect* scrollRect);
  ScrollRect* GetScrollRect() const;
  RectTransform* Viewport() const;
  RectTransform* Content() const;
  ListViewParams& Params() { return params_; }

  // For the factory: a view of the template `name`, from its pool when one waits there.
  ListItemView* NewListViewItem(const std::string& name);

  // Shown views stay as they are (call RefreshAllShownItem to refill them); views past the new
  // count are recycled. With resetPos the list goes back to its start; otherwise it keeps its
  // offset (an offset past the new end springs back as the scroll view's movement type says).
  void SetListItemCount(int itemCount, bool resetPos = true);
  int ItemTotalCount() const { return static_cast<int>(sizes_.size()); }
  // Asks the factory again for every shown item.
  void RefreshAllShownItem();
  // Re-measures the shown views and places them (after the game resized one outside the factory).
  void UpdateLayout();

  int ShownItemCount() const;
  // The k-th shown view in item order, or null.
  ListItemView* GetShownItemByIndex(int k) const;
  // The shown view of item `itemIndex`, or null when that item is not shown.
  ListItemView* GetShownItemByItemIndex(int itemIndex) const;

  Vector2 GetItemCornerPosInViewport(const ListItemView* view,
                                     ItemCorner corner = ItemCorner::LeftTop) const;
  // Scrolls (at once, ending any fling or glide) so that the start of item `itemIndex` sits
  // `offset` units past the viewport's start, as far as the content's length allows.
  void MovePanelToItemIndex(int itemIndex, float offset);
  // Where item `itemIndex` starts, from the content's start.
  float ItemStart(int itemIndex) const;
  float ItemSize(int itemIndex) const;

  // Snapping.
  int CurSnapNearItemIndex() const { return nearestIndex_; }
  // Glides to item `itemIndex` (clamped to the items) at the default speed.
  void SnapToItemIndex(int itemIndex);
  bool IsSnapping() const { return snapTarget_ >= 0; }
  // Ends a glide in progress without its finish callback.
  void ClearSnapData() { snapTarget_ = -1; }

  // The nearest item's view (always shown); start and finish of a glide give the target item.
  ScrollEvent<ListView&, ListItemView*> onSnapNearestChanged;
  ScrollEvent<ListView&, int> onSnapItemStart;
  ScrollEvent<ListView&, int> onSnapItemFinished;
  ScrollEvent<> onBeginDrag;
  ScrollEvent<> onEndDrag;

 protected:
  void OnLateFrame() override;

 private:
  bool Vertical() const { return orientation == Orientation::Vertical; }
  float ViewportLength() const;
  float ContentLength() const;
  float MaxOffset() const;
  float Offset() const;
  void SetOffset(float offset);
  void RecomputeStarts() const;
  int FirstIndexEndingAfter(float distance) const;
  // Shows exactly the items in range: recycles, asks the factory, measures, places.
  void UpdateShown();
  bool PlaceShown();
  float SnapOffsetFor(int itemIndex) const;
  void UpdateNearest();
  void StepSnap(float dt);
  void Unhook();

  ItemFactory factory_;
  ListViewParams params_;
  Handle<ScrollRect> scrollRect_;
  bool initialized_ = false;
  bool updating_ = false;
  std::vector<float> sizes_;
  mutable std::vector<float> starts_;  // starts_[i] = start of item i; one more for the end
  mutable bool startsDirty_ = true;
  ShownItems shown_;
  int nearestIndex_ = -1;
  int snapTarget_ = -1;
  Connections scrollHooks_;  // to the scroll view this list fills
};

}  // namespace engine
