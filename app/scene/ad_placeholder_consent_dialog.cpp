/*
 * Asks a yes or no question in a modal form and reports the answer once. Show stores the callback
 * and builds the form on the overlay canvas; a click on either button reaches Answer, which
 * removes the form and then calls back. No pointer to the form is kept: Dialog looks it up by name
 * among the canvas's children.
 */
#include "app/scene/ad_placeholder_consent_dialog.h"

#include <utility>

#include "app/scene/ad_placeholder_canvas.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/button.h"

namespace TesselonApp::AdPlaceholder {
namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kDialog{0.13f, 0.22f, 0.29f, 1.0f};
constexpr engine::Color kAccept{0.27f, 0.64f, 0.49f, 1.0f};
constexpr engine::Color kDecline{0.40f, 0.43f, 0.48f, 1.0f};

}  // namespace

engine::GameObject* ConsentDialog::Dialog() {
  engine::GameObject* canvas = OverlayCanvasIfBuilt();
  if (canvas == nullptr) return nullptr;
  for (int i = 0; i < canvas->ChildCount(); ++i) {
    engine::GameObject* child = canvas->GetChild(i);
    // A form that was just replaced may still be listed under the same name, so destroyed children
    // are passed over.
    if (!child->IsDestroyed() && child->Name() == kConsentDialogName) return child;
  }
  return nullptr;
}

void ConsentDialog::Show(std::function<void(bool accepted)> answered) {
  // An earlier form is replaced, and its callback is dropped without being called.
  if (engine::GameObject* old = Dialog()) engine::Destroy(old);
  answered_ = std::move(answered);

  engine::GameObject* dialog = Ui::Child(kConsentDialogName, OverlayCanvas());
  Ui::Stretch(dialog);
  Ui::AddImage(dialog, std::nullopt, kDim, true);  // nothing under it answers until this does

  engine::GameObject* panel = Ui::Child("Panel", dialog);
  Ui::Pin(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f});
  Ui::AddImage(panel, Sprites::RoundedRect(48), kDialog, true);

  struct Line {
    const char* text;
    float y;
    int size;
    bool bold;
  };
  for (const Line& line : {Line{"Your privacy", 220.0f, 64, true},
                           Line{"Ads in this game may use data", 110.0f, 42, false},
                           Line{"about this device.", 55.0f, 42, false},
                           Line{"Allow personalised ads?", -10.0f, 42, false}}) {
    engine::GameObject* text = Ui::Child("Text", panel);
    Ui::Pin(text, {0.5f, 0.5f}, {0.0f, line.y}, {840.0f, 70.0f});
    Ui::AddText(text, line.text, line.size, Theme::kTextLight, line.bold);
  }

  // The buttons hold a weak pointer, so a click after this object is gone does nothing. A
  // shared_ptr must own the object, or the pointer is empty from the start.
  const auto self = weak_from_this();
  struct Choice {
    const char* name;
    const char* label;
    engine::Color color;
    float x;
    bool accepted;
  };
  for (const Choice& choice : {Choice{kConsentDeclineName, "Decline", kDecline, -210.0f, false},
                               Choice{kConsentAcceptName, "Accept", kAccept, 210.0f, true}}) {
    engine::GameObject* button = AddLabelButton(panel, choice.name, choice.label, choice.color);
    // Measured from the panel's centre, the 360 wide buttons span -390 to -30 and 30 to 390,
    // inside the panel's half width of 450.
    Ui::Pin(button, {0.5f, 0.5f}, {choice.x, -200.0f}, {360.0f, 130.0f});
    button->GetComponent<engine::Button>()->onClick.AddListener([self, accepted = choice.accepted] {
      if (auto dialog = self.lock()) dialog->Answer(accepted);
    });
  }
}

void ConsentDialog::Answer(bool accepted) {
  if (engine::GameObject* dialog = Dialog()) engine::Destroy(dialog);
  // The member is emptied before the call, so a second click reports nothing and the callback may
  // call Show again without losing the new callback.
  if (auto answered = std::exchange(answered_, nullptr)) answered(accepted);
}

}  // namespace TesselonApp::AdPlaceholder
