/*
 * Keeps a pool of idle item views per template and a map from item index to the view showing it.
 * Show recycles the views that left the range, then calls the maker for each missing index; Take
 * serves a request from the pool first and builds from the template only when no live view waits
 * there. Recycled views are deactivated, not destroyed, and return to the pool named by their
 * templateName_. Both containers hold handles, so entries of destroyed views are dropped when met.
 */
#include "engine/ui/recycling_view.h"

#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ItemViewPool::AddTemplate(Template itemTemplate) {
  // The name is read first because the next line moves the template away.
  std::string name = itemTemplate.Name();
  entries_[name].itemTemplate = std::move(itemTemplate);
}

bool ItemViewPool::HasTemplate(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second.itemTemplate.IsValid();
}

ListItemView* ItemViewPool::Take(const std::string& name, GameObject* parent) {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second.itemTemplate.IsValid()) {
    Log::Error("No item template named {0}", name);
    return nullptr;
  }
  Entry& entry = it->second;
  while (!entry.pooled.empty()) {
    ListItemView* view = entry.pooled.back().Get();
    entry.pooled.pop_back();
    if (view == nullptr || view->IsDestroyed()) continue;  // destroyed by the game meanwhile
    view->GetGameObject()->SetActive(true);
    return view;
  }
  std::unique_ptr<GameObject> built = entry.itemTemplate.Build();
  if (built == nullptr) return nullptr;
  // The component carries the template name that Recycle looks up, so a template without one gets
  // it here.
  if (built->GetComponent<ListItemView>() == nullptr) built->AddComponent<ListItemView>();
  ListItemView* view = built->GetComponent<ListItemView>();
  view->templateName_ = name;
  built->SetActive(true);
  GameObject::Attach(std::move(built), parent);
  ++entry.created;
  return view;
}

void ItemViewPool::Recycle(ListItemView* view) {
  if (view == nullptr) return;
  auto it = entries_.find(view->templateName_);
  if (it == entries_.end()) return;
  // A view pooled twice would later be handed out for two items at once.
  for (const Handle<ListItemView>& h : it->second.pooled) {
    if (h.Get() == view) return;
  }
  view->itemIndex_ = -1;
  view->row_ = -1;
  view->column_ = -1;
  view->GetGameObject()->SetActive(false);
  it->second.pooled.push_back(view->HandleOf<ListItemView>());
}

int ItemViewPool::CreatedCount(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() ? it->second.created : 0;
}

int ItemViewPool::CreatedCount() const {
  int total = 0;
  for (const auto& [name, entry] : entries_)
    total += entry.created;
  return total;
}

int ItemViewPool::PooledCount(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() ? static_cast<int>(it->second.pooled.size()) : 0;
}

// Shows the half-open range [first, last). Entries of dead views go first, so that their items
// count as missing and are made again.
void ShownItems::Show(int first, int last, const Make& make) {
  for (auto it = shown_.begin(); it != shown_.end();) {
    it = it->second.Get() == nullptr ? shown_.erase(it) : std::next(it);
  }
  // Recycling comes before making, so the maker can reuse these views: going from items 0-4 to
  // Show(2, 7) frees 0 and 1 before 5 and 6 are asked for.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first < first || it->first >= last) {
      pool_.Recycle(it->second.Get());
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i < last; ++i) {
    if (shown_.count(i) != 0 || !make) continue;
    ListItemView* view = make(i);
    // The item stays out of the map, so the next Show that covers it asks again.
    if (view == nullptr) continue;
    view->itemIndex_ = i;
    shown_[i] = view->HandleOf<ListItemView>();
  }
}

void ShownItems::RecycleFrom(int count) {
  for (auto it = shown_.lower_bound(count); it != shown_.end();) {
    pool_.Recycle(it->second.Get());
    it = shown_.erase(it);
  }
}

void ShownItems::RecycleAll(bool lastFirst) {
  // Take pops the most recently pooled view. Recycling 5, 4, 3 in that order leaves 3 on top, so a
  // refill from the front gives items of one template their former views back.
  if (lastFirst) {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
      pool_.Recycle(it->second.Get());
  } else {
    for (auto& [index, view] : shown_)
      pool_.Recycle(view.Get());
  }
  shown_.clear();
}

ListItemView* ShownItems::ByOrder(int k) const {
  if (k < 0 || k >= Count()) return nullptr;
  auto it = shown_.begin();
  std::advance(it, k);
  return it->second.Get();
}

ListItemView* ShownItems::ByItemIndex(int itemIndex) const {
  auto it = shown_.find(itemIndex);
  return it != shown_.end() ? it->second.Get() : nullptr;
}

namespace recycling {

float ScrollOffset(const RectTransform* content, bool vertical) {
  if (content == nullptr) return 0.0f;
  Vector2 p = content->AnchoredPosition();
  // Content moves up as a vertical list scrolls but left in a horizontal one; the sign makes the
  // offset grow in both, so x = -30 reads as 30.
  return vertical ? p.y : -p.x;
}

void SetScrollOffset(RectTransform* content, bool vertical, float offset) {
  if (content == nullptr) return;
  Vector2 p = content->AnchoredPosition();
  if (vertical) {
    p.y = offset;
  } else {
    p.x = -offset;
  }
  // An unchanged offset costs no geometry update.
  if (p != content->AnchoredPosition()) content->SetAnchoredPosition(p);
}

Vector2 CornerInViewport(const RectTransform* viewport, const RectTransform* item,
                         ItemCorner corner) {
  if (viewport == nullptr || item == nullptr) return {};
  Vector3 world = item->GetWorldCorners()[static_cast<int>(corner)];
  Vector3 local = viewport->InverseTransformPoint(world);
  Rect view = viewport->GetRect();
  // Measured from the viewport's top-left corner with y up: a corner 20 units below the top has y
  // = -20.
  return {local.x - view.xMin(), local.y - view.yMax()};
}

}  // namespace recycling
}  // namespace engine
