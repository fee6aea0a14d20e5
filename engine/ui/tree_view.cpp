/*
 * Stores only a child count and an expanded flag per group, and works out row positions by walking
 * the groups on each query, so no cached index can go stale.
 */
#include "engine/ui/tree_view.h"

#include <algorithm>

namespace engine {

int TreeViewCounter::AddTreeItem(int childCount, bool expanded) {
  // Negative counts become 0, so every group takes up at least its head row.
  groups_.push_back({std::max(0, childCount), expanded});
  return TreeItemCount() - 1;
}

void TreeViewCounter::SetItemChildCount(int group, int childCount) {
  if (group >= 0 && group < TreeItemCount()) groups_[group].childCount = std::max(0, childCount);
}

int TreeViewCounter::ChildCount(int group) const {
  return group >= 0 && group < TreeItemCount() ? groups_[group].childCount : 0;
}

void TreeViewCounter::SetItemExpand(int group, bool expanded) {
  if (group >= 0 && group < TreeItemCount()) groups_[group].expanded = expanded;
}

void TreeViewCounter::ToggleItemExpand(int group) {
  if (group >= 0 && group < TreeItemCount()) groups_[group].expanded = !groups_[group].expanded;
}

bool TreeViewCounter::IsExpanded(int group) const {
  return group >= 0 && group < TreeItemCount() && groups_[group].expanded;
}

int TreeViewCounter::GetTotalItemAndChildCount() const {
  int total = 0;
  for (const Group& g : groups_)
    total += RowsOf(g);
  return total;
}

TreeViewCounter::Row TreeViewCounter::QueryTreeItem(int flatIndex) const {
  if (flatIndex < 0) return {};
  int at = 0;
  for (int i = 0; i < TreeItemCount(); ++i) {
    int rows = RowsOf(groups_[i]);
    // With 2 children expanded, 3 collapsed and 1 expanded, the groups take 3, 1 and 2 rows. Index
    // 5 falls in the last, which begins at 4: child 5 - 4 - 1 = 0. Index 4 gives -1, the head.
    if (flatIndex < at + rows) return {i, flatIndex - at - 1};
    at += rows;
  }
  return {};
}

int TreeViewCounter::FlatIndexOf(int group, int child) const {
  if (group < 0 || group >= TreeItemCount()) return -1;
  const Group& g = groups_[group];
  if (child >= 0 && (!g.expanded || child >= g.childCount)) return -1;
  int at = 0;
  for (int i = 0; i < group; ++i)
    at += RowsOf(groups_[i]);
  return at + (child < 0 ? 0 : 1 + child);
}

}  // namespace engine
