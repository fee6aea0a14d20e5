#pragma once
// ListItemView: the component on the root of every item view a recycling list or grid creates.
// The list sets the template name and the item index; the game's factory uses the rest: the
// "set up once" flag (false on a view fresh from its template, so one-time wiring runs once per
// view, not once per use), the item id and two free integers.

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class ListItemView : public Component {
 public:
  ListItemView() = default;

  // The template this view was built from; it goes back to that template's pool.
  const std::string& TemplateName() const { return templateName_; }
  // The item this view shows now; -1 while pooled.
  int ItemIndex() const { return itemIndex_; }
  // For a grid: the row and column of that item (-1 in a list or while pooled).
  int Row() const { return row_; }
  int Column() const { return column_; }

  bool isSetUp = false;  // the factory's one-time wiring has run
  int itemId = 0;
  int userIntData1 = 0;
  int userIntData2 = 0;

 private:
  friend class ItemViewPool;
  friend class ShownItems;
  friend class ListView;
  friend class GridView;

  std::string templateName_;
  int itemIndex_ = -1;
  int row_ = -1;
  int column_ = -1;
};

}  // namespace engine
