#pragma once
// The look of the app in one place: colours and the sizes the scenes and templates share. Sizes
// are canvas units of the 1080 x 1920 reference resolution.

#include "engine/core/math.h"

namespace TesselonApp::Theme {

constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
// Between width and height, so that a taller or wider phone keeps the layout's proportions.
constexpr float kMatchWidthOrHeight = 0.5f;

// A calm evening sky: deep teal below, a softer blue-green above.
constexpr engine::Color kBackgroundTop{0.42f, 0.62f, 0.70f, 1.0f};
constexpr engine::Color kBackgroundBottom{0.16f, 0.29f, 0.38f, 1.0f};
constexpr engine::Color kBackgroundGlow{1.0f, 1.0f, 1.0f, 0.07f};

constexpr engine::Color kPanel{0.97f, 0.96f, 0.93f, 1.0f};
constexpr engine::Color kPanelShade{0.0f, 0.0f, 0.0f, 0.25f};
constexpr engine::Color kTopBar{0.11f, 0.21f, 0.28f, 0.92f};
constexpr engine::Color kTray{0.10f, 0.19f, 0.25f, 0.88f};
constexpr engine::Color kBoardWell{0.08f, 0.14f, 0.19f, 0.55f};
constexpr engine::Color kFrame{0.93f, 0.84f, 0.62f, 1.0f};
constexpr engine::Color kButton{1.0f, 1.0f, 1.0f, 0.14f};
constexpr engine::Color kTextLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTextDim{1.0f, 1.0f, 1.0f, 0.72f};
constexpr engine::Color kTextShadow{0.0f, 0.0f, 0.0f, 0.35f};

// The praise badges and the snap burst.
constexpr engine::Color kGood{0.27f, 0.74f, 0.55f, 1.0f};
constexpr engine::Color kExcellent{0.98f, 0.58f, 0.24f, 1.0f};
constexpr engine::Color kGreat{0.47f, 0.50f, 0.95f, 1.0f};
constexpr engine::Color kSnap{1.0f, 0.93f, 0.62f, 1.0f};

// Canvas sort orders: the background under everything, popups over everything.
constexpr int kBackgroundSortOrder = -100;
constexpr int kMainMenuSortOrder = 0;
constexpr int kSubViewSortOrder = 10;
constexpr int kGameplaySortOrder = 20;
constexpr int kPopupSortOrder = 30;

// The canvas slide.
constexpr float kSlideSeconds = 0.35f;

}  // namespace TesselonApp::Theme
