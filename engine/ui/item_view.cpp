/*
 * Yields null when the view's transform is not a RectTransform.
 */
#include "engine/ui/item_view.h"

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* ListItemView::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

}  // namespace engine
