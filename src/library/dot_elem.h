#pragma once
// DotElem: one page dot of the banner pager, a copy of the dot template with its two looks.

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

struct DotElem {
  static constexpr float kSelectedWidth = 48.0f;
  static constexpr float kNormalWidth = 24.0f;

  engine::Handle<engine::GameObject> mDotElemRoot;
  engine::Handle<engine::GameObject> mDotNormal;  // child "DotNormal"
  engine::Handle<engine::GameObject> mDotSelect;  // child "DotSelect"

  // Records `root` with its "DotNormal" and "DotSelect" children (either may be missing).
  static DotElem Of(engine::GameObject* root);
  // The wide selected look, or the narrow normal one; the height is kept.
  void SetSelected(bool selected) const;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
