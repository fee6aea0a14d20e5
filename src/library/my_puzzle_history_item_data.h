#pragma once
// One played puzzle in My Puzzles and on the continue card: the picture model over a played
// record, with nothing of its own; the type tells the lists what they hold.

#include "content/base_picture_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu {

class MyPuzzleHistoryItemData : public Veltrane::TesselonEngine::Data::BasePictureItemViewData {};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu
