#pragma once
// TreeViewCounter: the rows of a tree-like list of collapsible groups, flattened. Each group is a
// head row followed, while expanded, by its child rows; the counter maps a flat row index to
// (group, child) and back, so a list view can show the tree as one list of rows.

#include <vector>

namespace engine {

class TreeViewCounter {
 public:
  struct Row {
    int group = -1;  // -1: outside the tree
    int child = -1;  // -1: the group's head row
    bool IsHead() const { return group >= 0 && child < 0; }
    bool IsValid() const { return group >= 0; }
  };

  // Appends a group; returns its index.
  int AddTreeItem(int childCount, bool expanded);
  void Clear() { groups_.clear(); }
  int TreeItemCount() const { return static_cast<int>(groups_.size()); }

  // Unknown groups are ignored (false / 0 when read).
  void SetItemChildCount(int group, int childCount);
  int ChildCount(int group) const;
  void SetItemExpand(int group, bool expanded);
  void ToggleItemExpand(int group);
  bool IsExpanded(int group) const;

  // Head rows plus the child rows of expanded groups.
  int GetTotalItemAndChildCount() const;
  // The row at a flat index; invalid outside [0, total).
  Row QueryTreeItem(int flatIndex) const;
  // The flat index of a group's head row, or of one of its children (-1 when collapsed or out of
  // range).
  int FlatIndexOf(int group, int child = -1) const;

 private:
  struct Group {
    int childCount = 0;
    bool expanded = true;
  };
  int RowsOf(const Group& g) const { return 1 + (g.expanded ? g.childCount : 0); }
  std::vector<Group> groups_;
};

}  // namespace engine
