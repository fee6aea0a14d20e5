/*
 * Assembles the parts that menu screens are made of from plain objects and engine components. The
 * helpers add to the object they are given or hang new children under it, then hand back the
 * component or object the caller goes on to fill. The largest of them lays out a tab bar, where
 * the caller's callback fills a tab halfway through its construction. Nothing is kept between
 * calls; the object tree holds the result.
 */
#include "app/scene/menu_build.h"

#include <string>
#include <utility>
#include <vector>

#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/toggle_group.h"
#include "ui/tabs_toggle_component.h"

namespace TesselonApp::MenuBuild {
namespace {

constexpr engine::Color kTabMark{1.0f, 1.0f, 1.0f, 0.16f};

}  // namespace

void Place(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
  Ui::RectOf(object)->SetPlacement(anchorMin, anchorMax, pivot, position, size);
}

engine::Button* AddImageButton(engine::GameObject* object, std::optional<engine::Sprite> sprite,
                               engine::Color color) {
  engine::Image* image = Ui::AddImage(object, std::move(sprite), color, true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return button;
}

engine::ScrollRect* AddScrollView(engine::GameObject* object, bool vertical,
                                  engine::GameObject** contentOut) {
  auto* scroll = object->AddComponent<engine::ScrollRect>();
  // The one flag sets both axes, so a view built here scrolls along one of them and never both.
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  engine::GameObject* viewport = Ui::Child("Viewport", object);
  Ui::Stretch(viewport);
  // Clear, but it takes the drags that scroll the list.
  Ui::AddImage(viewport, std::nullopt, kClear, true);
  viewport->AddComponent<engine::RectMask>();
  engine::GameObject* content = Ui::Child("Content", viewport);
  Ui::Stretch(content);
  scroll->SetViewport(Ui::RectOf(viewport));
  scroll->SetContent(Ui::RectOf(content));
  if (contentOut != nullptr) *contentOut = content;
  return scroll;
}

engine::GridLayoutGroup* AddFixedColumnGrid(engine::GameObject* object, engine::Vector2 cell,
                                            engine::Vector2 spacing, int columns) {
  auto* grid = object->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing(spacing);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(columns);
  return grid;
}

engine::GameObject* BuildTabBar(
    engine::GameObject* content, const TabBarStyle& style, std::size_t count,
    const std::function<void(engine::GameObject*, std::size_t)>& fillTab,
    std::vector<engine::Toggle*>* toggles) {
  engine::GameObject* bar = Ui::Child(style.name, content);
  Place(bar, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, style.height});
  Ui::AddImage(bar, std::nullopt, Theme::kTopBar, true);
  auto* group = bar->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(false);
  // With a 1080 wide reference and five tabs, a tab is 216 units wide and tab 2 starts at 432. For
  // a count of zero the loop never runs, so the width goes unused.
  const float width = Theme::kReferenceResolution.x / static_cast<float>(count);
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject* tab = Ui::Child(std::string("Tab") + std::to_string(i), bar);
    Place(tab, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {width * static_cast<float>(i), 0.0f},
          {width, 0.0f});
    engine::Image* hit = Ui::AddImage(tab, std::nullopt, kClear, true);
    engine::GameObject* select = Ui::Child("Select", tab);
    Ui::Pin(select, {0.5f, 0.5f}, style.markPosition, style.markSize);
    Ui::RectOf(select)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(select, Sprites::RoundedRect(40), kTabMark);
    select->SetActive(i == 0);
    // Runs after the mark is made, so what the callback adds comes later among the tab's children
    // and is drawn over the mark. An empty callback is skipped, leaving a bare tab.
    if (fillTab) fillTab(tab, i);
    auto* toggle = tab->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(hit);
    // The same test on the index switched the mark on above, so toggle and mark agree from the
    // start without a change event.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    tab->AddComponent<::TabToggleComponent>()->selectObj = select->GetHandle();
    if (toggles != nullptr) toggles->push_back(toggle);
  }
  return bar;
}

}  // namespace TesselonApp::MenuBuild
