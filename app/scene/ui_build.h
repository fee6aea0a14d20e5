#pragma once
// Small helpers for building interface trees in code, the way an editor would lay them out.
// Objects made here always carry a RectTransform.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace TesselonApp::Ui {

// A detached root for a template.
std::unique_ptr<engine::GameObject> Root(std::string name);
// A child of `parent` (null: a root of the current scene).
engine::GameObject* Child(std::string name, engine::GameObject* parent);

using engine::RectOf;

// Fills the parent, less `insets` (left, bottom, right, top).
void Stretch(engine::GameObject* object, engine::Vector4 insets = {});
// Anchored at one point of the parent (anchor = pivot), `position` from it, of `size`.
void Pin(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 position,
         engine::Vector2 size);

// An image that does not catch the pointer unless asked to.
engine::Image* AddImage(engine::GameObject* object, std::optional<engine::Sprite> sprite,
                        engine::Color color, bool raycastTarget = false);
// A line of text centred in its rect, with a soft drop shadow.
engine::Text* AddText(engine::GameObject* object, std::string text, int fontSize,
                      engine::Color color, bool bold = true,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// The same for a caption of the interface: the English text is its key in the "Common" table
// and it follows the interface language, shrinking (to 3/5 of its size at most) where a
// translation is wider than its box. Texts without letters ("<", "+10") and one-letter signs (the
// close "x") stay as given.
engine::Text* AddLocalizedText(engine::GameObject* object, std::string key, int fontSize,
                               engine::Color color, bool bold = true,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

}  // namespace TesselonApp::Ui
