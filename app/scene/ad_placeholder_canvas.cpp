#include "app/scene/ad_placeholder_canvas.h"

#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"

namespace TesselonApp::AdPlaceholder {

namespace {
engine::Handle<engine::GameObject> canvas;
}  // namespace

engine::GameObject* OverlayCanvasIfBuilt() {
  engine::GameObject* live = canvas.Get();
  // A destroyed canvas counts as none, even while the handle still resolves to it.
  return live != nullptr && !live->IsDestroyed() ? live : nullptr;
}

engine::GameObject* OverlayCanvas() {
  if (engine::GameObject* live = OverlayCanvasIfBuilt()) return live;
  engine::GameObject* object = Ui::Child(kCanvasName, nullptr);
  object->AddComponent<engine::Canvas>()->SetSortOrder(kSortOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Theme::kReferenceResolution);
  scaler->SetMatchWidthOrHeight(Theme::kMatchWidthOrHeight);
  object->AddComponent<engine::GraphicRaycaster>();
  // The event system sits on the canvas object, so it is kept across scenes together with it.
  if (engine::EventSystem::Current() == nullptr) object->AddComponent<engine::EventSystem>();
  engine::DontDestroyOnLoad(object);
  canvas = object->GetHandle();
  return object;
}

engine::GameObject* AddLabelButton(engine::GameObject* parent, const char* name, const char* label,
                                   engine::Color color) {
  engine::GameObject* object = Ui::Child(name, parent);
  // The image has to take touches for the button to be clickable. Place and size are left to the
  // caller.
  engine::Image* image = Ui::AddImage(object, Sprites::RoundedRect(40), color, true);
  object->AddComponent<engine::Button>()->SetTargetGraphic(image);
  engine::GameObject* text = Ui::Child("Label", object);
  Ui::Stretch(text);
  Ui::AddText(text, label, 52, Theme::kTextLight);
  return object;
}

}  // namespace TesselonApp::AdPlaceholder
