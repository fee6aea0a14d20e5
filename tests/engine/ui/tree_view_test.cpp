/*
 * Checks the mapping between flat row numbers and (group, child) pairs of a collapsible list, in
 * both directions. A head takes one row and has child -1, and an expanded group places its
 * children right after it. One counter is changed step by step, so each expected count builds on
 * the steps before it.
 */
#include "engine/ui/tree_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TreeViewCounterTest, FlattensCollapsibleGroups) {
  TreeViewCounter tree;
  tree.AddTreeItem(3, true);
  tree.AddTreeItem(0, true);
  tree.AddTreeItem(2, false);
  tree.AddTreeItem(4, true);
  // 4 heads + 3 + 0 + 4 children = 11; collapsed group 2 adds only its head.
  ASSERT_EQ(tree.GetTotalItemAndChildCount(), 11);

  struct Case {
    int flat, group, child;
  };
  // Group 3 has its head at row 6, so its child 3 is at 6 + 1 + 3 = 10.
  const Case rows[] = {{0, 0, -1}, {1, 0, 0}, {3, 0, 2},  {4, 1, -1},   {5, 2, -1},
                       {6, 3, -1}, {7, 3, 0}, {10, 3, 3}, {11, -1, -1}, {-1, -1, -1}};
  for (const Case& c : rows) {
    SCOPED_TRACE(c.flat);
    TreeViewCounter::Row row = tree.QueryTreeItem(c.flat);
    EXPECT_EQ(row.group, c.group);
    EXPECT_EQ(row.child, c.child);
    if (c.group >= 0) {
      EXPECT_EQ(tree.FlatIndexOf(c.group, c.child), c.flat);
    }
  }
  EXPECT_TRUE(tree.QueryTreeItem(4).IsHead());
  EXPECT_FALSE(tree.QueryTreeItem(11).IsValid());

  // Expanding group 2 inserts its two children after its head; later groups move down.
  tree.ToggleItemExpand(2);
  EXPECT_EQ(tree.GetTotalItemAndChildCount(), 13);
  EXPECT_EQ(tree.QueryTreeItem(6).group, 2);
  EXPECT_EQ(tree.QueryTreeItem(7).child, 1);
  EXPECT_EQ(tree.FlatIndexOf(3), 8);
  // Collapsing hides the children: they have no flat index.
  tree.SetItemExpand(0, false);
  EXPECT_EQ(tree.GetTotalItemAndChildCount(), 10);
  EXPECT_EQ(tree.FlatIndexOf(0, 1), -1);
  EXPECT_EQ(tree.QueryTreeItem(1).group, 1);
  // Unknown groups change nothing.
  tree.ToggleItemExpand(9);
  tree.SetItemChildCount(-1, 5);
  EXPECT_EQ(tree.GetTotalItemAndChildCount(), 10);
  EXPECT_FALSE(tree.IsExpanded(9));
}

}  // namespace
}  // namespace engine
