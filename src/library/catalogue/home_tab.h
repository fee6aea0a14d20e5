#pragma once
// HomeTab: the catalogue's first page: the saved games to continue and puzzles to try.

#include "library/catalogue/refreshing_tab_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class HomeTab : public RefreshingTabOverlay {};

}  // namespace Veltrane::TesselonEngine::Menu
