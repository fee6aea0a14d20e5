#pragma once
// What the catalogue's widgets share: starting a built-in puzzle on the built-in gameplay canvas,
// a picture's width over height, and a text in the interface language.

#include <string>

#include "services/categories_repository.h"

namespace engine {
class AspectRatioFitter;
class RawImage;
}  // namespace engine

namespace Veltrane::TesselonEngine::Menu {

// Switches the gameplay canvas on and starts the puzzle at the preset; false (with an error
// line) when no built-in gameplay canvas holds the gameplay canvas name.
bool StartBuiltInPuzzle(const ScriptableObjects::PuzzleInfoObject& puzzle,
                        const ScriptableObjects::PuzzleSettingsObject& settings, bool tryLoad);
// Width / height of the puzzle's picture; 1 without one.
float PictureAspect(const ScriptableObjects::PuzzleInfoObject& puzzle);
// Shows the puzzle's picture on `icon`, its aspect on `fitter` (either may be null).
void ShowPicture(const ScriptableObjects::PuzzleInfoObject& puzzle, engine::RawImage* icon,
                 engine::AspectRatioFitter* fitter);
// "{0}*{1}" with the preset's columns and rows.
std::string PresetLabel(const ScriptableObjects::PuzzleSettingsObject& settings);
// The key's text in "Common", or the key itself.
std::string Localized(const std::string& key);

}  // namespace Veltrane::TesselonEngine::Menu
