#include "engine/ui/layout_element.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetDirty() {
  // Climbs to the group this object sits in.
  LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(GetTransform()));
}

}  // namespace engine
