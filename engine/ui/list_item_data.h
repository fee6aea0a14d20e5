#pragma once
// The item record of the recycling list and grid views, and the ordered data-source list that holds
// such records. Game records derive from ListItemData; the list tells each record its position
// through the four index notifications (a record may override them to keep more or less).

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ListItemData {
 public:
  ListItemData() = default;
  ListItemData(const ListItemData&) = default;
  ListItemData& operator=(const ListItemData&) = default;
  virtual ~ListItemData() = default;

  // First placement in a list (flat, or under a group of a tree-like list).
  virtual void Init(int newIndex) { index = newIndex; }
  virtual void Init(int newIndex, int newParentIndex) {
    index = newIndex;
    parentIndex = newParentIndex;
  }
  // The record moved within its list.
  virtual void OnIndexChanged(int newIndex) { index = newIndex; }
  virtual void OnIndexChanged(int newIndex, int newParentIndex) {
    index = newIndex;
    parentIndex = newParentIndex;
  }

  int itemId = 0;
  int index = -1;        // position in the list's data source; -1 until listed
  int parentIndex = -1;  // the group of a tree-like list; -1 at the top level
  std::string name;
};

// An ordered list of shared records. Lookups give null instead of failing: out of range by
// position, or no record with that item id (the first match wins when ids repeat).
template <class T = ListItemData>
class ItemDataList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  void Add(std::shared_ptr<T> item) {
    if (item == nullptr) return;
    item->Init(Count());
    items_.push_back(std::move(item));
  }
  void Insert(int position, std::shared_ptr<T> item) {
    if (item == nullptr) return;
    if (position < 0) position = 0;
    if (position > Count()) position = Count();
    item->Init(position);
    items_.insert(items_.begin() + position, std::move(item));
    Renumber(position + 1);
  }
  void RemoveAt(int position) {
    if (position < 0 || position >= Count()) return;
    items_.erase(items_.begin() + position);
    Renumber(position);
  }
  void Clear() { items_.clear(); }

  T* GetByIndex(int position) const {
    return position >= 0 && position < Count() ? items_[position].get() : nullptr;
  }
  std::shared_ptr<T> SharedByIndex(int position) const {
    return position >= 0 && position < Count() ? items_[position] : nullptr;
  }
  T* GetByItemId(int itemId) const {
    for (const auto& item : items_) {
      if (item->itemId == itemId) return item.get();
    }
    return nullptr;
  }
  // Position of the first record with that item id, or -1.
  int IndexOfItemId(int itemId) const {
    for (int i = 0; i < Count(); ++i) {
      if (items_[i]->itemId == itemId) return i;
    }
    return -1;
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  void Renumber(int from) {
    for (int i = from; i < Count(); ++i)
      items_[i]->OnIndexChanged(i);
  }
  std::vector<std::shared_ptr<T>> items_;
};

}  // namespace engine
