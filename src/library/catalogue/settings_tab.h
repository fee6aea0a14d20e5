#pragma once
// SettingsTab: the catalogue's gameplay options.

#include "library/catalogue/refreshing_tab_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class SettingsTab : public RefreshingTabOverlay {};

}  // namespace Veltrane::TesselonEngine::Menu
