/*
 * Places the end panel, its contents and the finished picture's buttons through handles, one
 * method per screen shape. Each part whose handle is empty is skipped. The wide arrangement
 * derives one scale from the screen's height and applies it to the panel's width and its contents;
 * the picture's centre is computed from that same scale, so picture, buttons and panel agree on
 * where the free space ends.
 */
#include "app/scene/game_end_panel_layout.h"

#include <algorithm>

#include "app/scene/game_templates.h"
#include "engine/core/object.h"

namespace TesselonApp::GameTemplates {
namespace {

// The wide sheet: its width and the stacked contents (offsets from its centre) at full size.
constexpr float kWideWidth = 560.0f;
constexpr engine::Vector2 kWideTitle{0.0f, 440.0f};
constexpr engine::Vector2 kWideTitleSize{520.0f, 70.0f};
// The second item's centre lands at 215 - 370 = -155; with items 340 high, 30 units remain between
// them.
constexpr float kWideItemY = 215.0f;  // the second item is mirrored down by kWideItemGap
constexpr float kWideItemGap = 370.0f;
constexpr float kWideItemSize = 340.0f;
constexpr engine::Vector2 kWideMore{0.0f, -430.0f};
constexpr engine::Vector2 kWideMoreSize{460.0f, 130.0f};
// The height the stacked contents need with their margins; a lower window shrinks them.
constexpr float kWideContentHeight = 1070.0f;
constexpr float kOverhang = 40.0f;
// The finished picture's buttons: their centre above the screen's bottom edge, and their height.
constexpr float kWideFinishedButtonsY = 120.0f;
constexpr float kFinishedButtonsHeight = 130.0f;

// The scale shrinks the rect about its own centre and leaves `position` alone, so callers pass
// full sizes but positions already multiplied by the scale.
void Pin(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size, float scale) {
  if (rect == nullptr) return;
  rect->SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  rect->SetLocalScale({scale, scale, 1.0f});
}

// Insets run left, bottom, right, top; negative ones push the edge out past the parent. The
// anchors are set first because the offsets are measured from them.
void Stretch(engine::RectTransform* rect, engine::Vector4 insets) {
  if (rect == nullptr) return;
  rect->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetOffsetMin({insets.x, insets.y});
  rect->SetOffsetMax({-insets.z, -insets.w});
}

// A screen 856 high gives 0.8, and from 1070 up the contents keep full size. The lower bound keeps
// the scale above zero on a tiny or empty screen.
float WideScale(engine::Vector2 screen) {
  return std::clamp(screen.y / kWideContentHeight, 0.1f, 1.0f);
}

}  // namespace

bool EndPanelLayout::Shown() const {
  const GameOverView* over = view.Get();
  return over != nullptr && over->GetGameObject()->ActiveSelf();
}

void EndPanelLayout::PlaceTall(bool reshaped) {
  namespace T = TallEndPanel;
  engine::RectTransform* rect = panel.Get();
  // Without a reshape the panel's position and resting place stay untouched, so a slide under way
  // goes on undisturbed.
  if (rect != nullptr && reshaped) {
    rect->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, T::kHeight});
    if (GameOverView* over = view.Get()) over->SetRestingPlace({0.0f, 0.0f});
  }
  Stretch(back.Get(), T::kBackInsets);
  Pin(title.Get(), T::kTitle, T::kTitleSize, 1.0f);
  Pin(items[0].Get(), {-T::kItem.x, T::kItem.y}, {T::kItemSize, T::kItemSize}, 1.0f);
  Pin(items[1].Get(), T::kItem, {T::kItemSize, T::kItemSize}, 1.0f);
  Pin(more.Get(), T::kMore, T::kMoreSize, 1.0f);
  Stretch(mask.Get(), T::kMaskInsets);
  if (engine::RectTransform* buttons = finishedButtons.Get())
    buttons->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, kFinishedButtonsY},
                          {0.0f, kFinishedButtonsHeight});
}

void EndPanelLayout::PlaceWide(engine::Vector2 screen, float inset, bool reshaped) {
  const float scale = WideScale(screen);
  const float width = kWideWidth * scale;
  if (engine::RectTransform* rect = panel.Get()) {
    if (reshaped) {
      rect->SetPlacement({1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {width, 0.0f});
    } else {
      // The width follows the screen's height even when the shape is unchanged. Only the size is
      // written here, which leaves a sliding panel where it is.
      rect->SetSizeDelta({width, 0.0f});
    }
  }
  if (GameOverView* over = view.Get(); over != nullptr && reshaped)
    over->SetRestingPlace({0.0f, 0.0f}, {1.0f, 0.0f});
  // The left edge stays flush with the panel, facing the picture; the other three reach outward,
  // the bottom one by the strip's height as well.
  const engine::Vector4 backInsets{0.0f, -kOverhang - inset, -kOverhang, -kOverhang};
  Stretch(back.Get(), backInsets);
  // The title lives in the background, whose centre is off the panel's by the overhangs.
  const engine::Vector2 toPanelCentre{(backInsets.z - backInsets.x) / 2.0f,
                                      (backInsets.w - backInsets.y) / 2.0f};
  // The correction works out to (-20, inset / 2), so an inset of 100 gives (-20, 50). It is added
  // after scaling because the overhangs themselves are not scaled.
  Pin(title.Get(), kWideTitle * scale + toPanelCentre, kWideTitleSize, scale);
  Pin(items[0].Get(), {0.0f, kWideItemY * scale}, {kWideItemSize, kWideItemSize}, scale);
  Pin(items[1].Get(), {0.0f, (kWideItemY - kWideItemGap) * scale}, {kWideItemSize, kWideItemSize},
      scale);
  Pin(more.Get(), kWideMore * scale, kWideMoreSize, scale);
  // Over the whole screen while the panel slides in.
  Stretch(mask.Get(), {-2000.0f, -2000.0f, -2000.0f, -2000.0f});
  if (engine::RectTransform* buttons = finishedButtons.Get()) {
    // The buttons get all the width the panel leaves: on a 1920 by 1080 screen 1920 - 560 = 1360,
    // centred at 680.
    const float left = screen.x - width;
    buttons->SetPlacement({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f},
                          {left / 2.0f, kWideFinishedButtonsY}, {left, kFinishedButtonsHeight});
  }
}

engine::Vector2 EndPanelLayout::WidePictureCentre(engine::Vector2 screen) {
  const float left = screen.x - kWideWidth * WideScale(screen);
  // The picture is centred between the buttons' top edge, 120 + 65 = 185, and the screen's top: at
  // a height of 1080, y is 632.5.
  const float buttonsTop = kWideFinishedButtonsY + kFinishedButtonsHeight / 2.0f;
  return {left / 2.0f, (buttonsTop + screen.y) / 2.0f};
}

}  // namespace TesselonApp::GameTemplates
