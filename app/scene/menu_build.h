#pragma once
// Building blocks the menu templates share (the picture library's main menu and the built-in
// catalogue's): placement, buttons on an image, scroll views, fixed-column grids and the bottom
// tab bar.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"

namespace TesselonApp::MenuBuild {

// Colours both menus use: clear (for images that only take the pointer), the text on light cards
// and the dimming behind a popup.
inline constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Color kDarkText{0.20f, 0.24f, 0.28f, 1.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

template <class T>
engine::Handle<T> HandleTo(T* component) {
  return component->template HandleOf<T>();
}

void Place(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);

// An image that takes the pointer and a button that tints it.
engine::Button* AddImageButton(engine::GameObject* object, std::optional<engine::Sprite> sprite,
                               engine::Color color);

// A scroll view filling `object`, along one axis: a clear viewport that takes the drags and clips,
// and a content root stretched over it (in `contentOut` when asked).
engine::ScrollRect* AddScrollView(engine::GameObject* object, bool vertical,
                                  engine::GameObject** contentOut);

// A grid of `columns` columns of `cell`-sized cells.
engine::GridLayoutGroup* AddFixedColumnGrid(engine::GameObject* object, engine::Vector2 cell,
                                            engine::Vector2 spacing, int columns);

struct TabBarStyle {
  const char* name;
  float height;
  // The selection mark, centred on the tab.
  engine::Vector2 markPosition;
  engine::Vector2 markSize;
};

// A bar of `count` equal tabs along the bottom of `content`, one toggle group with tab 0 on. Each
// tab ("Tab0", "Tab1", ...) is a clear hit area with its selection mark; `fillTab(tab, index)`
// adds its icon and caption before its toggle. The tabs' toggles go to `toggles` when asked.
engine::GameObject* BuildTabBar(
    engine::GameObject* content, const TabBarStyle& style, std::size_t count,
    const std::function<void(engine::GameObject*, std::size_t)>& fillTab,
    std::vector<engine::Toggle*>* toggles = nullptr);

}  // namespace TesselonApp::MenuBuild
