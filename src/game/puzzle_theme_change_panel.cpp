/*
 * Turns a toggle choice into a background theme. At start it fills the colour tables, names the
 * toggles by position and hooks each one up; a change then parses the toggle's name back into an
 * index, which drives both background pictures and the shadow colour. Naming must come before the
 * first change is handled, because the name is the only link between a toggle and its theme.
 */
#include "game/puzzle_theme_change_panel.h"

#include <charconv>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/game_panel.h"

namespace Veltrane::TesselonEngine::Menu {

namespace {

// Adds full alpha, so the tables can be written as plain RRGGBB values.
engine::Color Rgb(uint32_t rgb) {
  return PuzzleThemeChangePanel::HexToColor(0xFF000000u | rgb);
}

}  // namespace

// Each byte is shifted down, masked and divided by 255. 0xFFCAE3D2 gives red 202 / 255, about
// 0.79, and alpha 1.
engine::Color PuzzleThemeChangePanel::HexToColor(uint32_t argb) {
  auto byte = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
  return {byte(16), byte(8), byte(0), byte(24)};
}

void PuzzleThemeChangePanel::OnStarted() {
  bgColors = {Rgb(0xF7F7F7), Rgb(0xCAE3D2), Rgb(0xD6CDE7)};
  shadowColors = {Rgb(0xFFE8CE), Rgb(0x7B0B00), Rgb(0x600900), Rgb(0xA27B52), Rgb(0x714727),
                  Rgb(0xC8EAD5), Rgb(0x5B7CA2), Rgb(0x819D52), Rgb(0x313131)};

  engine::GameObject* group = toggleGroupObj.Get();
  if (group == nullptr) return;
  std::vector<engine::Toggle*> toggles = group->GetComponentsInChildren<engine::Toggle>(true);
  for (size_t i = 0; i < toggles.size(); ++i) {
    engine::Toggle* toggle = toggles[i];
    // Replaces whatever name the toggle had, since HandleToggleValueChanged reads the theme index
    // from it.
    toggle->GetGameObject()->SetName(std::to_string(i));
    const int number = static_cast<int>(i) + 1;
    // The listener holds handles, so it does nothing once the panel is gone. Usage is logged with
    // a number from 1, and only for the toggle switched on, not for the one switched off.
    toggle->onValueChanged.AddListener([self = HandleOf<PuzzleThemeChangePanel>(),
                                        t = toggle->HandleOf<engine::Toggle>(), number](bool isOn) {
      PuzzleThemeChangePanel* panel = self.Get();
      if (panel == nullptr) return;
      panel->HandleToggleValueChanged(t.Get(), isOn);
      if (!isOn) return;
      if (auto* game = panel->gamePanel.Get()) game->LogEventBackGroundUse(number);
    });
  }
  // Called directly and not through the toggle, so the starting theme is not logged as a use.
  if (!toggles.empty()) HandleToggleValueChanged(toggles.front(), true);
}

void PuzzleThemeChangePanel::HandleToggleValueChanged(engine::Toggle* toggle, bool isOn) {
  if (!isOn || toggle == nullptr) return;
  const std::string& name = toggle->GetGameObject()->Name();
  int index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number: "3a" stops before the end and an empty name parses nothing,
  // so both leave the current theme in place.
  if (error != std::errc() || end != name.data() + name.size() || index < 0) {
    engine::Log::Warning("PuzzleThemeChangePanel: toggle \"{0}\" names no theme", name);
    return;
  }
  SetGameBGPicture(index);
  SetBarBGPicture(index);
  SetShdowBGColor(index);
}

void PuzzleThemeChangePanel::SetGameBGPicture(int index) {
  // Frames are numbered from 1 while toggles count from 0, so toggle "0" asks for "UI/bg/Frame1".
  SetPicture(index + 1, "bg", imgBG.Get());
}

void PuzzleThemeChangePanel::SetBarBGPicture(int index) {
  SetPicture(index + 1, "barbg", imgBarBG.Get());
}

void PuzzleThemeChangePanel::SetShdowBGColor(int index) {
  engine::Image* shadow = imgShadowBG.Get();
  // The chooser holds at most one toggle per shadow colour; a further one keeps the colour.
  if (shadow == nullptr || index < 0 || index >= static_cast<int>(shadowColors.size())) return;
  shadow->SetColor(shadowColors[static_cast<size_t>(index)]);
}

void PuzzleThemeChangePanel::SetPicture(int index, const std::string& type, engine::Image* image) {
  const std::string path = engine::Format("UI/{0}/Frame{1}", type, index);
  engine::Log::Info(path);
  if (image == nullptr) return;
  std::optional<engine::Sprite> sprite = loadSprite ? loadSprite(path) : std::nullopt;
  if (sprite.has_value()) {
    image->SetSprite(std::move(sprite));
    // White leaves the sprite untinted, which matters after an earlier theme fell back to a plain
    // colour.
    image->SetColor(engine::Color::White());
    return;
  }
  // Drops the previous theme's sprite so that the flat colour shows alone. The index is already
  // the frame number, so frame 2 takes bgColors[2] and frame 3 is past the end and gives white.
  image->SetSprite(std::nullopt);
  image->SetColor(index >= 0 && index < static_cast<int>(bgColors.size())
                      ? bgColors[static_cast<size_t>(index)]
                      : engine::Color::White());
}

void PuzzleThemeChangePanel::ClosePanel() {
  engine::GameObject* self = GetGameObject();
  // The child is switched off and not the panel's own object, which stays active.
  if (self != nullptr && self->ChildCount() > 0) self->GetChild(0)->SetActive(false);
}

}  // namespace Veltrane::TesselonEngine::Menu
