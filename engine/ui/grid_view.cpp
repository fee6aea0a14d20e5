/*
 * Keeps views for just the grid items near the viewport and places them by arithmetic on their
 * index. InitGridView must run first; it stores the factory and parameters, sets up the scroll
 * content and hooks scroll changes. Scrolling, count changes, refreshes and each late frame all
 * lead to UpdateShown, which turns the scroll offset into a range of lines, has the shown set
 * request views for those items, positions them and resizes the content.
 */
#include "engine/ui/grid_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridView::InitGridView(int itemCount, ItemFactory factory, const GridViewParams& params) {
  ScrollRect* scroll = GetScrollRect();
  RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
  if (content == nullptr) {
    Log::Error("GridView {0} has no scroll view with a content", Name());
    return;
  }
  // A repeated call starts over: the old scroll hook goes first, so that UpdateShown is not
  // connected twice, and the old views are recycled before the new factory takes over.
  scrollHooks_.DisconnectAll();
  shown_.RecycleAll(false);
  factory_ = std::move(factory);
  params_ = params;
  // LineCount, RowColumnOf and MovePanelToItemIndex divide by fixedCount, so it must be at least
  // 1.
  params_.fixedCount = std::max(1, params_.fixedCount);
  count_ = std::max(0, itemCount);
  initialized_ = true;
  scroll->vertical = Vertical();
  scroll->horizontal = !Vertical();
  if (Vertical()) {
    // The content stretches across the viewport and hangs from its start edge (top, or left
    // below), so it grows in the scrolling direction. Its length is kept for now; UpdateShown sets
    // it.
    content->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, content->SizeDelta().y});
  } else {
    content->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {content->SizeDelta().x, 0});
  }
  scrollHooks_ += scroll->onValueChanged.Connect([this](Vector2) { UpdateShown(); });
  scroll->StopMovement();
  recycling::SetScrollOffset(content, Vertical(), 0.0f);
  UpdateShown();
}

ListItemView* GridView::NewListViewItem(const std::string& name) {
  ScrollRect* scroll = GetScrollRect();
  RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
  return content != nullptr ? shown_.Pool().Take(name, content->GetGameObject()) : nullptr;
}

void GridView::SetListItemCount(int itemCount, bool resetPos) {
  if (!initialized_) return;
  count_ = std::max(0, itemCount);
  // Views at or past the new count go back before the range is worked out again, so none is left
  // showing an item that no longer exists.
  shown_.RecycleFrom(count_);
  if (resetPos) {
    if (ScrollRect* s = GetScrollRect()) {
      s->StopMovement();
      recycling::SetScrollOffset(s->Content(), Vertical(), 0.0f);
    }
  }
  UpdateShown();
}

void GridView::RefreshAllShownItem() {
  if (!initialized_) return;
  shown_.RecycleAll(true);
  UpdateShown();
}

int GridView::LineCount() const {
  // Rounds up so that a partly filled last line counts: 10 items at 3 per line make 4 lines.
  return (count_ + params_.fixedCount - 1) / params_.fixedCount;
}

int GridView::RowCount() const {
  return Vertical() ? LineCount() : std::min(count_, params_.fixedCount);
}

int GridView::ColumnCount() const {
  return Vertical() ? std::min(count_, params_.fixedCount) : LineCount();
}

Vector2Int GridView::RowColumnOf(int index) const {
  int line = index / params_.fixedCount;
  int cell = index % params_.fixedCount;
  return Vertical() ? Vector2Int{line, cell} : Vector2Int{cell, line};
}

float GridView::LineLength() const {
  return Vertical() ? params_.itemSize.y + params_.spacing.y
                    : params_.itemSize.x + params_.spacing.x;
}

float GridView::ContentLength() const {
  int lines = LineCount();
  float along = Vertical() ? params_.itemSize.y : params_.itemSize.x;
  float gap = Vertical() ? params_.spacing.y : params_.spacing.x;
  float body = lines > 0 ? lines * along + (lines - 1) * gap : 0.0f;
  return params_.paddingStart + body + params_.paddingEnd;
}

float GridView::ViewportLength() const {
  ScrollRect* s = GetScrollRect();
  RectTransform* v = s != nullptr ? s->Viewport() : nullptr;
  if (v == nullptr) return 0.0f;
  return Vertical() ? v->GetRect().height : v->GetRect().width;
}

float GridView::Offset() const {
  ScrollRect* s = GetScrollRect();
  return s != nullptr ? recycling::ScrollOffset(s->Content(), Vertical()) : 0.0f;
}

Vector2 GridView::GetItemCornerPosInViewport(const ListItemView* view, ItemCorner corner) const {
  ScrollRect* s = GetScrollRect();
  if (view == nullptr || s == nullptr) return {};
  return recycling::CornerInViewport(s->Viewport(), view->GetRectTransform(), corner);
}

void GridView::MovePanelToItemIndex(int itemIndex, float offset) {
  ScrollRect* s = GetScrollRect();
  if (!initialized_ || s == nullptr || count_ == 0) return;
  itemIndex = mathf::Clamp(itemIndex, 0, count_ - 1);
  float start = params_.paddingStart + (itemIndex / params_.fixedCount) * LineLength();
  // Content shorter than the viewport gives a limit of 0, so the grid then stays at its start;
  // otherwise the limit stops the last line from being scrolled past the end.
  float maxOffset = std::max(0.0f, ContentLength() - ViewportLength());
  s->StopMovement();
  recycling::SetScrollOffset(s->Content(), Vertical(),
                             mathf::Clamp(start - offset, 0.0f, maxOffset));
  UpdateShown();
}

void GridView::UpdateShown() {
  ScrollRect* scroll = GetScrollRect();
  RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
  // updating_ stops re-entry: the factory or the resize of the content below may move the scroll
  // view, whose change event calls this method again.
  if (!initialized_ || updating_ || content == nullptr) return;
  updating_ = true;
  float line = LineLength();
  float along = Vertical() ? params_.itemSize.y : params_.itemSize.x;
  float from = Offset() - params_.recycleMargin - params_.paddingStart;
  float to = Offset() + ViewportLength() + params_.recycleMargin - params_.paddingStart;
  // Line k spans [k * line, k * line + along) past the start padding.
  int firstLine =
      line > 0.0f ? std::max(0, static_cast<int>(std::floor((from - along) / line)) + 1) : 0;
  int lastLine = line > 0.0f ? static_cast<int>(std::ceil(to / line)) : LineCount();
  int first = std::min(count_, firstLine * params_.fixedCount);
  // The max keeps the range from running backwards when the viewport ends before the first line.
  int last = std::min(count_, std::max(first, lastLine * params_.fixedCount));
  shown_.Show(first, last, [this](int i) -> ListItemView* {
    if (!factory_) return nullptr;
    Vector2Int rc = RowColumnOf(i);
    ListItemView* view = factory_(*this, i, rc.x, rc.y);
    if (view != nullptr) {
      view->row_ = rc.x;
      view->column_ = rc.y;
    }
    return view;
  });
  // Every shown view is placed again, not just new ones, so reused views get the position of their
  // current index.
  for (const auto& [index, handle] : shown_.Items()) {
    RectTransform* rt = handle.Get() != nullptr ? handle.Get()->GetRectTransform() : nullptr;
    if (rt == nullptr) continue;
    Vector2Int rc = RowColumnOf(index);
    float x = params_.paddingCross + rc.y * (params_.itemSize.x + params_.spacing.x);
    float y = params_.paddingCross + rc.x * (params_.itemSize.y + params_.spacing.y);
    if (Vertical()) {
      y = params_.paddingStart + rc.x * line;
    } else {
      x = params_.paddingStart + rc.y * line;
    }
    // Anchors and pivot are all top-left with y pointing up, so distances down the content are
    // negated.
    rt->SetPlacement({0, 1}, {0, 1}, {0, 1}, {x, -y}, params_.itemSize);
  }
  content->SetSizeWithCurrentAnchors(
      Vertical() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
      ContentLength());
  updating_ = false;
}

// Runs each late frame so that a change which raised no scroll event, such as a resized viewport,
// still updates the shown range.
void GridView::OnLateFrame() {
  UpdateShown();
}

}  // namespace engine
