#pragma once
// What the recycling list and grid views share: the pool of item views per template, and the
// geometry helpers that read and move a scroll view's content along its scrolling axis.
//
// A pool builds views from named templates (each as a child of the list's content) and keeps the
// views a list no longer shows, inactive, per template; a new view of that template is taken from
// there first. So scrolling a list of 1,000 items creates only the views that fit at once.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/ui/item_view.h"

namespace engine {

class RectTransform;

class ItemViewPool {
 public:
  void AddTemplate(Template itemTemplate);
  bool HasTemplate(const std::string& name) const;

  // A view of the template `name` under `parent`, active: a pooled one, else a fresh one (with a
  // ListItemView added when its template has none). Null, with a log line, for an unknown name.
  ListItemView* Take(const std::string& name, GameObject* parent);
  // Back into its template's pool, inactive. A view already pooled is left alone.
  void Recycle(ListItemView* view);

  // Views built so far per template and in all, and the ones waiting in the pools (tests).
  int CreatedCount(const std::string& name) const;
  int CreatedCount() const;
  int PooledCount(const std::string& name) const;

 private:
  struct Entry {
    Template itemTemplate;
    std::vector<Handle<ListItemView>> pooled;
    int created = 0;
  };
  std::map<std::string, Entry> entries_;
};

// The views a recycling view shows, by item index, over its pool: the one show-and-recycle loop
// of the list and the grid.
class ShownItems {
 public:
  using Make = std::function<ListItemView*(int itemIndex)>;

  ItemViewPool& Pool() { return pool_; }
  const ItemViewPool& Pool() const { return pool_; }

  // Forgets the views the game destroyed, recycles those outside [first, last) and makes the
  // missing ones with `make` (which may give null: that item shows nothing for now).
  void Show(int first, int last, const Make& make);
  // Recycles the views of the items from `count` on (the list got shorter).
  void RecycleFrom(int count);
  // Recycles every view, first to last, or last to first so that each item tends to get its old
  // view back from the pool.
  void RecycleAll(bool lastFirst);

  int Count() const { return static_cast<int>(shown_.size()); }
  bool Empty() const { return shown_.empty(); }
  // The k-th shown view in item order; null out of range.
  ListItemView* ByOrder(int k) const;
  ListItemView* ByItemIndex(int itemIndex) const;
  // Item index and view handle, in item order.
  const std::map<int, Handle<ListItemView>>& Items() const { return shown_; }

 private:
  ItemViewPool pool_;
  std::map<int, Handle<ListItemView>> shown_;
};

enum class ItemCorner { LeftBottom, LeftTop, RightTop, RightBottom };

namespace recycling {

// How far the content is scrolled from its start along the axis (down for a vertical list whose
// content hangs from the top, right for a horizontal one starting at the left).
float ScrollOffset(const RectTransform* content, bool vertical);
void SetScrollOffset(RectTransform* content, bool vertical, float offset);
// A corner of `item`, relative to the viewport's top-left corner, in viewport units (x right,
// y up: y >= 0 means that corner is at or above the viewport's top edge).
Vector2 CornerInViewport(const RectTransform* viewport, const RectTransform* item,
                         ItemCorner corner);

}  // namespace recycling
}  // namespace engine
