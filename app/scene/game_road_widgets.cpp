/*
 * Builds small UI controls out of plain objects. Each function creates a named child, places its
 * rectangle, adds the graphics and components, and returns the part its caller goes on to use.
 * Click listeners are left to the caller, and no state is kept between calls.
 */
#include "app/scene/game_road_widgets.h"

#include "app/scene/game_fit_height.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"

namespace TesselonApp::GameRoad::Widgets {

engine::Button* RoundButton(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                            engine::Vector2 position, float size, const std::string& caption,
                            int fontSize) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, anchor, position, {size, size});
  // With the pivot in the middle, `position` runs from the anchor to the button's centre, even
  // when the anchor is a corner.
  Ui::RectOf(object)->SetPivot({0.5f, 0.5f});
  engine::Image* disc = Ui::AddImage(object, Sprites::Disc(128), Theme::kButton, true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(disc);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, fontSize, Theme::kTextLight);
  return button;
}

engine::Button* PillButton(engine::GameObject* parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size, const std::string& caption, engine::Color color,
                           int fontSize) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, {0.5f, 0.5f}, position, size);
  Ui::RectOf(object)->SetPivot({0.5f, 0.5f});
  engine::Image* image =
      Ui::AddImage(object, Sprites::ColoredRoundedRect(40, color), engine::Color::White(), true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, fontSize, Theme::kTextLight);
  return button;
}

engine::Slider* LoadingBar(engine::GameObject* parent, const char* name, engine::Vector2 position) {
  engine::GameObject* object = Ui::Child(name, parent);
  // The track is 44 high and its sprite takes 22, half of that. The fill area loses 6 on each
  // side, so the fill is 44 - 12 = 32 high and its sprite takes 16, again half.
  Ui::RectOf(object)->SetPlacement({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, position,
                                   {720.0f, 44.0f});
  Ui::AddImage(object, Sprites::RoundedRect(22), engine::Color{0.0f, 0.0f, 0.0f, 0.35f});
  engine::GameObject* area = Ui::Child("FillArea", object);
  Ui::Stretch(area, {6.0f, 6.0f, 6.0f, 6.0f});
  engine::GameObject* fill = Ui::Child("Fill", area);
  Ui::Stretch(fill);
  Ui::AddImage(fill, Sprites::RoundedRect(16), Theme::kGood);
  auto* slider = object->AddComponent<engine::Slider>();
  slider->SetFillRect(Ui::RectOf(fill));
  // Touches cannot drag the bar; its value comes from code.
  slider->SetInteractable(false);
  object->SetActive(false);
  return slider;
}

// Call this before adding the popup's other contents. Later siblings are drawn above earlier ones,
// so a dimmer added last would cover the card and take its touches.
engine::GameObject* Dimmer(engine::GameObject* popup) {
  engine::GameObject* dim = Ui::Child("Dim", popup);
  // Negative insets carry the dimmer 200 units past each edge of the popup.
  Ui::Stretch(dim, {-200.0f, -200.0f, -200.0f, -200.0f});
  Ui::AddImage(dim, std::nullopt, kDim, true);
  return dim;
}

engine::GameObject* Card(engine::GameObject* popup, engine::Vector2 size, float y) {
  engine::GameObject* card = Ui::Child("Card", popup);
  Ui::Pin(card, {0.5f, 0.5f}, {0.0f, y}, size);
  Ui::RectOf(card)->SetPivot({0.5f, 0.5f});
  // The card is a touch target itself, so a tap on its empty parts stops here and doesn't reach
  // the dimmer behind it.
  Ui::AddImage(card, Sprites::RoundedRect(48), kCard, true);
  card->AddComponent<FitToParentHeight>();
  return card;
}

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize,
                    engine::Color color) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, {0.5f, 0.5f}, position, size);
  Ui::RectOf(object)->SetPivot({0.5f, 0.5f});
  return Ui::AddLocalizedText(object, text, fontSize, color);
}

}  // namespace TesselonApp::GameRoad::Widgets
