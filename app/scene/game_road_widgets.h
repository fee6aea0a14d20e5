#pragma once
// Small controls shared by the game road's templates (chooser, tool bar, end-of-puzzle panel,
// popups): round and pill buttons whose colour lives in their sprite, so that a white tint (the
// completion's fade-in of the save and share buttons) keeps them readable.

#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::GameRoad::Widgets {

constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kSaveColor{0.20f, 0.55f, 0.85f, 1.0f};
constexpr engine::Color kShareColor{0.93f, 0.50f, 0.22f, 1.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kCard{0.15f, 0.25f, 0.32f, 0.97f};

// A round translucent button with a caption, anchored at `anchor` of its parent.
engine::Button* RoundButton(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                            engine::Vector2 position, float size, const std::string& caption,
                            int fontSize);
// A rounded button of `color` with a white caption, centred at `position` of its parent's centre.
engine::Button* PillButton(engine::GameObject* parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size, const std::string& caption, engine::Color color,
                           int fontSize = 50);
// A 0..1 bar without a handle, hidden, at `position` above its parent's bottom centre.
engine::Slider* LoadingBar(engine::GameObject* parent, const char* name, engine::Vector2 position);
// A full-screen dimmer that swallows touches, as the first child of a popup.
engine::GameObject* Dimmer(engine::GameObject* popup);
// A centred card of `size`, returned for its contents; shrunk to fit a low window's height.
engine::GameObject* Card(engine::GameObject* popup, engine::Vector2 size, float y = 0.0f);
// A line of text centred at `position` of its parent's centre.
engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize,
                    engine::Color color);

}  // namespace TesselonApp::GameRoad::Widgets
