#pragma once
// PuzzleThemeChangePanel: the background theme chooser inside the game screen. Toggle i (in
// hierarchy order under toggleGroupObj, inactive ones included) is named "i" and picks theme i:
// the frames "UI/bg/Frame{i+1}" and "UI/barbg/Frame{i+1}" for the screen and bar backgrounds, and
// shadow colour i behind the board. A frame missing from the built-in resources falls back to
// colour i+1 of bgColors (white past its end). The first toggle's theme is applied at start.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "game/game_panel.h"

namespace Veltrane::TesselonEngine::Menu {

class PuzzleThemeChangePanel : public engine::Component {
 public:
  // Finds a sprite among the built-in resources by path; none is installed until the theme
  // frames ship, so every theme shows its colours.
  static inline std::function<std::optional<engine::Sprite>(const std::string& path)> loadSprite;

  PuzzleThemeChangePanel() = default;

  // Editor values.
  engine::Handle<engine::Image> imgBG;
  engine::Handle<engine::Image> imgShadowBG;
  engine::Handle<engine::Image> imgBarBG;
  engine::Handle<engine::GameObject> toggleGroupObj;
  engine::Handle<Tesselon::Scripts::Menu::Panel::View::GamePanel> gamePanel;

  // Filled in OnStarted.
  std::vector<engine::Color> bgColors;
  std::vector<engine::Color> shadowColors;  // one per theme

  void HandleToggleValueChanged(engine::Toggle* toggle, bool isOn);
  void SetGameBGPicture(int index);
  void SetBarBGPicture(int index);
  void SetShdowBGColor(int index);
  void SetPicture(int index, const std::string& type, engine::Image* image);
  // Hides the panel's first child.
  void ClosePanel();
  void SetBGColor(int /*index*/) {}
  void SetBottomColor(int /*index*/) {}
  void SetButtonIconColor(int /*index*/) {}
  static bool IsBlack(int index) { return index == 8; }
  // From 0xAARRGGBB.
  static engine::Color HexToColor(uint32_t argb);

 protected:
  void OnStarted() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
