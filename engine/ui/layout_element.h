#pragma once
// LayoutElement: sizes a layout group should give this object, over what its other elements
// (text, nested groups) report. A value below 0 is unset and leaves the answer to the others;
// its priority (1) is above theirs (0). ignoreLayout takes the object out of its parent's layout.

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
 public:
  LayoutElement() = default;

  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }
  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  void SetLayoutPriority(int p) { Set(layoutPriority_, p); }

  float MinWidth() const override { return minWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return layoutPriority_; }

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { SetDirty(); }
  void OnDeactivated() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  int layoutPriority_ = 1;
};

}  // namespace engine
