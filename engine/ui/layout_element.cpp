#include "engine/ui/layout_element.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetDirty() {
  // Climbs to the group this object sits in.
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
