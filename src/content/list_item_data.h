#pragma once
// The item record of the recycling list and grid views: what a list keeps per item so that it can
// hand the record back to the view that shows it. Records derive from it, so a list holds them
// directly. Lives here until the recycling views exist in engine/ui.

#include <string>

namespace engine {

class ListItemData {
 public:
  ListItemData() = default;
  ListItemData(const ListItemData&) = default;
  ListItemData& operator=(const ListItemData&) = default;
  virtual ~ListItemData() = default;

  int itemId = 0;
  int index = -1;        // position in the list's data source; -1 until listed
  int parentIndex = -1;  // the group of a tree-like list; -1 at the top level
  std::string name;
};

}  // namespace engine
