/*
 * Shows a long list through a few item views, creating or reusing views just for the indices near
 * the viewport. Scrolling, count changes and the late frame step all lead to UpdateShown, which
 * picks the index range, has the factory supply views, and lets PlaceShown measure and position
 * them. Item sizes start as a default and are corrected once an item is shown; start positions are
 * a cache rebuilt from those sizes when startsDirty_ is set. Snapping works on top of this by
 * moving the scroll offset a little each frame. InitListView has to run before the list shows
 * anything.
 */
#include "engine/ui/list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Measuring can move later items, which can bring others into view; a few passes settle it.
constexpr int kMaxLayoutPasses = 4;

}  // namespace

// Drops the connections to the previous scroll view. The new one is connected by InitListView, not
// here.
void ListView::SetScrollRect(ScrollRect* scrollRect) {
  Unhook();
  scrollRect_ = scrollRect != nullptr ? scrollRect->HandleOf<ScrollRect>() : Handle<ScrollRect>{};
}

// Falls back to a ScrollRect on the list's own object when none was set or the stored handle no
// longer resolves.
ScrollRect* ListView::GetScrollRect() const {
  ScrollRect* s = scrollRect_.Get();
  return s != nullptr ? s : GetComponent<ScrollRect>();
}

RectTransform* ListView::Viewport() const {
  ScrollRect* s = GetScrollRect();
  return s != nullptr ? s->Viewport() : nullptr;
}

RectTransform* ListView::Content() const {
  ScrollRect* s = GetScrollRect();
  return s != nullptr ? s->Content() : nullptr;
}

void ListView::Unhook() {
  scrollHooks_.DisconnectAll();
}

void ListView::InitListView(int itemCount, ItemFactory factory, const ListViewParams& params) {
  ScrollRect* scroll = GetScrollRect();
  RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
  if (content == nullptr) {
    Log::Error("ListView {0} has no scroll view with a content", Name());
    return;
  }
  // Old connections go first, so initializing again does not leave each scroll event handled
  // twice.
  Unhook();
  if (scrollRect_.Get() == nullptr) scrollRect_ = scroll->HandleOf<ScrollRect>();
  shown_.RecycleAll(false);
  factory_ = std::move(factory);
  params_ = params;
  initialized_ = true;
  nearestIndex_ = -1;
  snapTarget_ = -1;
  scroll->vertical = Vertical();
  scroll->horizontal = !Vertical();
  // The content is pinned to the start edge of the scroll axis and stretched across the other, so
  // it grows away from the start when its length changes.
  if (Vertical()) {
    content->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, content->SizeDelta().y});
  } else {
    content->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {content->SizeDelta().x, 0});
  }
  scrollHooks_ += scroll->onValueChanged.Connect([this](Vector2) { UpdateShown(); });
  // A drag takes over from a running snap, so the target is dropped before listeners hear about
  // it.
  scrollHooks_ += scroll->onBeginDrag.Connect([this](PointerEventData&) {
    snapTarget_ = -1;
    onBeginDrag.Invoke();
  });
  scrollHooks_ += scroll->onEndDrag.Connect([this](PointerEventData&) { onEndDrag.Invoke(); });
  // No item has been measured yet, so each one counts as the default size until PlaceShown sees
  // its view.
  sizes_.assign(std::max(0, itemCount), params_.defaultItemSize);
  startsDirty_ = true;
  scroll->StopMovement();
  SetOffset(0.0f);
  UpdateShown();
}

ListItemView* ListView::NewListViewItem(const std::string& name) {
  RectTransform* content = Content();
  if (content == nullptr) return nullptr;
  return shown_.Pool().Take(name, content->GetGameObject());
}

void ListView::SetListItemCount(int itemCount, bool resetPos) {
  if (!initialized_) return;
  itemCount = std::max(0, itemCount);
  // Views past the new end must go before sizes_ shrinks, because PlaceShown uses the index of
  // each shown item to access sizes_ without a bounds check.
  shown_.RecycleFrom(itemCount);
  // Surviving items keep their measured sizes; added ones start at the default.
  sizes_.resize(itemCount, params_.defaultItemSize);
  startsDirty_ = true;
  if (nearestIndex_ >= itemCount) nearestIndex_ = -1;
  if (snapTarget_ >= itemCount) snapTarget_ = -1;
  if (resetPos) {
    if (ScrollRect* s = GetScrollRect()) s->StopMovement();
    snapTarget_ = -1;
    SetOffset(0.0f);
  }
  UpdateShown();
}

void ListView::RefreshAllShownItem() {
  if (!initialized_) return;
  // With no view left on show, UpdateShown has to obtain one for each visible index again, which
  // is how changed data reaches the screen.
  shown_.RecycleAll(true);
  UpdateShown();
}

void ListView::UpdateLayout() {
  UpdateShown();
}

int ListView::ShownItemCount() const {
  return shown_.Count();
}

ListItemView* ListView::GetShownItemByIndex(int k) const {
  return shown_.ByOrder(k);
}

ListItemView* ListView::GetShownItemByItemIndex(int itemIndex) const {
  return shown_.ByItemIndex(itemIndex);
}

Vector2 ListView::GetItemCornerPosInViewport(const ListItemView* view, ItemCorner corner) const {
  return view != nullptr ? recycling::CornerInViewport(Viewport(), view->GetRectTransform(), corner)
                         : Vector2{};
}

float ListView::ViewportLength() const {
  RectTransform* v = Viewport();
  if (v == nullptr) return 0.0f;
  Rect r = v->GetRect();
  return Vertical() ? r.height : r.width;
}

void ListView::RecomputeStarts() const {
  if (!startsDirty_) return;
  int n = static_cast<int>(sizes_.size());
  // The extra last entry holds the end of the last item. With start padding 10, two items of 100
  // and spacing 5, the entries are 10, 115 and 215; no spacing follows the last item.
  starts_.assign(n + 1, 0.0f);
  float at = params_.paddingStart;
  for (int i = 0; i < n; ++i) {
    starts_[i] = at;
    at += sizes_[i] + (i + 1 < n ? params_.itemSpacing : 0.0f);
  }
  starts_[n] = at;
  startsDirty_ = false;
}

float ListView::ContentLength() const {
  RecomputeStarts();
  return starts_.back() + params_.paddingEnd;
}

float ListView::MaxOffset() const {
  // Content shorter than the viewport gives 0, so it cannot be scrolled.
  return std::max(0.0f, ContentLength() - ViewportLength());
}

float ListView::ItemStart(int itemIndex) const {
  RecomputeStarts();
  if (itemIndex < 0 || itemIndex >= ItemTotalCount()) return 0.0f;
  return starts_[itemIndex];
}

float ListView::ItemSize(int itemIndex) const {
  return itemIndex >= 0 && itemIndex < ItemTotalCount() ? sizes_[itemIndex] : 0.0f;
}

float ListView::Offset() const {
  return recycling::ScrollOffset(Content(), Vertical());
}

void ListView::SetOffset(float offset) {
  recycling::SetScrollOffset(Content(), Vertical(), offset);
}

// Binary search for the first item whose end lies beyond the distance, which relies on item ends
// not decreasing. With starts 0, 110, 220 and sizes of 100, distance 150 gives index 1, since item
// 0 ends at 100 and item 1 at 210. Returns the item count when no item reaches that far.
int ListView::FirstIndexEndingAfter(float distance) const {
  RecomputeStarts();
  int lo = 0;
  int hi = ItemTotalCount();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (starts_[mid] + sizes_[mid] > distance) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Returns true if a shown item's real size differed from the recorded one, which tells UpdateShown
// that its index range may be out of date.
bool ListView::PlaceShown() {
  bool resized = false;
  for (const auto& [index, handle] : shown_.Items()) {
    ListItemView* view = handle.Get();
    RectTransform* rt = view != nullptr ? view->GetRectTransform() : nullptr;
    if (rt == nullptr) continue;
    Rect r = rt->GetRect();
    float size = Vertical() ? r.height : r.width;
    if (size != sizes_[index]) {
      sizes_[index] = size;
      startsDirty_ = true;
      resized = true;
    }
  }
  // Positions are computed only after all shown items are measured, since one changed size shifts
  // each item after it.
  RecomputeStarts();
  for (const auto& [index, handle] : shown_.Items()) {
    ListItemView* view = handle.Get();
    RectTransform* rt = view != nullptr ? view->GetRectTransform() : nullptr;
    if (rt == nullptr) continue;
    Vector2 aMin = rt->AnchorMin();
    Vector2 aMax = rt->AnchorMax();
    Vector2 pivot = rt->Pivot();
    Vector2 pos = rt->AnchoredPosition();
    // Only the scroll axis is overridden; anchors, pivot and position across it stay as the item
    // had them. Y points up, so items further down a vertical list get negative positions.
    if (Vertical()) {
      aMin.y = aMax.y = 1.0f;
      pivot.y = 1.0f;
      pos.y = -starts_[index];
    } else {
      aMin.x = aMax.x = 0.0f;
      pivot.x = 0.0f;
      pos.x = starts_[index];
    }
    rt->SetPlacement(aMin, aMax, pivot, pos, rt->SizeDelta());
  }
  RectTransform* content = Content();
  if (content != nullptr) {
    float length = ContentLength();
    if (Vertical()) {
      content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, length);
    } else {
      content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, length);
    }
  }
  return resized;
}

void ListView::UpdateShown() {
  // A nested call returns at once, so the loop below never runs inside itself.
  if (!initialized_ || updating_ || Content() == nullptr) return;
  updating_ = true;  // the factory or a content move may call back in
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    // The margin widens the range on both sides: offset 500, viewport 300 and margin 100 cover 400
    // to 900.
    float from = Offset() - params_.recycleMargin;
    float to = Offset() + ViewportLength() + params_.recycleMargin;
    int first = FirstIndexEndingAfter(from);
    int last = first;
    RecomputeStarts();
    while (last < ItemTotalCount() && starts_[last] < to)
      ++last;  // one past the last shown
    shown_.Show(first, last, [this](int i) { return factory_ ? factory_(*this, i) : nullptr; });
    // Once no size has changed, the chosen range matches the positions and further passes would
    // repeat the same work.
    if (!PlaceShown()) break;
  }
  // Runs while updating_ is still set, so a listener that asks for another update gets no nested
  // pass.
  UpdateNearest();
  updating_ = false;
}

// Gives the offset at which the item's pivot point meets the viewport's. An item at 220 of size
// 100 with pivot 0.5 has its point at 270; a viewport of 300 with pivot 0.5 gives offset 120.
// Clamping means items near either end may stop short of lining up.
float ListView::SnapOffsetFor(int itemIndex) const {
  float point = ItemStart(itemIndex) + ItemSize(itemIndex) * params_.snapItemPivot;
  float target = point - ViewportLength() * params_.snapViewportPivot;
  return mathf::Clamp(target, 0.0f, MaxOffset());
}

void ListView::UpdateNearest() {
  if (shown_.Empty()) return;
  float anchor = Offset() + ViewportLength() * params_.snapViewportPivot;
  int best = -1;
  float bestDistance = 0.0f;
  for (const auto& [index, handle] : shown_.Items()) {
    float point = ItemStart(index) + ItemSize(index) * params_.snapItemPivot;
    float d = std::fabs(point - anchor);
    // On equal distance the item visited first stays the nearest.
    if (best < 0 || d < bestDistance) {
      best = index;
      bestDistance = d;
    }
  }
  if (best != nearestIndex_) {
    nearestIndex_ = best;
    onSnapNearestChanged.Invoke(*this, GetShownItemByItemIndex(best));
  }
}

void ListView::SnapToItemIndex(int itemIndex) {
  if (!initialized_ || ItemTotalCount() == 0) return;
  // Only records the target; StepSnap does the moving over the following frames.
  snapTarget_ = mathf::Clamp(itemIndex, 0, ItemTotalCount() - 1);
  if (ScrollRect* s = GetScrollRect()) s->StopMovement();
  onSnapItemStart.Invoke(*this, snapTarget_);
}

void ListView::MovePanelToItemIndex(int itemIndex, float offset) {
  if (!initialized_ || ItemTotalCount() == 0) return;
  itemIndex = mathf::Clamp(itemIndex, 0, ItemTotalCount() - 1);
  if (ScrollRect* s = GetScrollRect()) s->StopMovement();
  snapTarget_ = -1;
  // Showing items measures them, which can move the item asked for; repeat until it holds.
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    // The item's start lands the given offset past the viewport's start: start 500 with offset 50
    // scrolls to 450, within the scrollable range.
    float target = mathf::Clamp(ItemStart(itemIndex) - offset, 0.0f, MaxOffset());
    if (pass > 0 && target == Offset()) break;
    SetOffset(target);
    UpdateShown();
  }
}

void ListView::StepSnap(float dt) {
  ScrollRect* scroll = GetScrollRect();
  if (scroll == nullptr || ItemTotalCount() == 0) return;
  bool dragging = scroll->IsDragging();
  if (dragging) {
    snapTarget_ = -1;
    return;
  }
  // Starts a snap by itself once scrolling has slowed down. The distance check keeps a list that
  // already rests on its item from starting again each frame.
  if (snapTarget_ < 0 && params_.snapEnabled && nearestIndex_ >= 0) {
    Vector2 v = scroll->Velocity();
    float speed = std::fabs(Vertical() ? v.y : v.x);
    if (speed < params_.snapSpeedThreshold &&
        std::fabs(SnapOffsetFor(nearestIndex_) - Offset()) > params_.snapFinishThreshold) {
      SnapToItemIndex(nearestIndex_);
    }
  }
  // Checked again because a listener of the snap start may have cancelled the target.
  if (snapTarget_ < 0) return;
  scroll->StopMovement();
  // Worked out anew each step, so the snap follows an item whose position shifts as others are
  // measured.
  float target = SnapOffsetFor(snapTarget_);
  float now = Offset();
  // Covers a share of the remaining distance: from 100 to 200 with dt 0.02 and speed 10 the next
  // offset is 120. Limiting the share to 1 prevents overshooting after a long frame.
  float next = now + (target - now) * mathf::Clamp01(dt * params_.snapSpeed);
  int finished = -1;
  if (std::fabs(target - next) < params_.snapFinishThreshold) {
    next = target;
    finished = snapTarget_;
    // Cleared before the finish event, so a listener can start a new snap without it being wiped
    // afterwards.
    snapTarget_ = -1;
  }
  SetOffset(next);
  UpdateShown();
  if (finished >= 0) onSnapItemFinished.Invoke(*this, finished);
}

void ListView::OnLateFrame() {
  if (!initialized_) return;
  // Catch up with moves made since the last notification, so the snap sees the nearest item.
  UpdateShown();
  // Unscaled time lets a snap go on while the game's time scale is zero.
  float dt = Time::UnscaledDeltaTime();
  if (dt > 0.0f) StepSnap(dt);
}

}  // namespace engine
