/*
 * Makes interface objects and fits them with rects, images and labels. Callers create an object
 * with Root or Child, place it with Stretch or Pin, then add what it shows; AddLocalizedText
 * builds on AddText. The placing helpers do nothing when RectOf finds no RectTransform, while the
 * Add helpers attach a new component on each call.
 */
#include "app/scene/ui_build.h"

#include <algorithm>
#include <cctype>

#include "app/scene/theme.h"
#include "engine/ui/shadow.h"
#include "services/localization_text.h"

namespace TesselonApp::Ui {

std::unique_ptr<engine::GameObject> Root(std::string name) {
  return std::make_unique<engine::GameObject>(std::move(name),
                                              std::make_unique<engine::RectTransform>());
}

engine::GameObject* Child(std::string name, engine::GameObject* parent) {
  return engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent);
}

void Stretch(engine::GameObject* object, engine::Vector4 insets) {
  engine::RectTransform* rect = RectOf(object);
  if (rect == nullptr) return;
  rect->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // The far corner's offsets count inwards as negatives: insets {10, 20, 30, 40} give a minimum of
  // (10, 20) and a maximum of (-30, -40).
  rect->SetOffsetMin({insets.x, insets.y});
  rect->SetOffsetMax({-insets.z, -insets.w});
}

void Pin(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 position,
         engine::Vector2 size) {
  if (engine::RectTransform* rect = RectOf(object))
    rect->SetPlacement(anchor, anchor, anchor, position, size);
}

engine::Image* AddImage(engine::GameObject* object, std::optional<engine::Sprite> sprite,
                        engine::Color color, bool raycastTarget) {
  auto* image = object->AddComponent<engine::Image>();
  // Asked before the move below gives the sprite away; a bordered sprite is sliced so that its
  // corners keep their shape when the rect stretches.
  const bool sliced = sprite.has_value() && sprite->HasBorder();
  image->SetSprite(std::move(sprite));
  if (sliced) image->SetType(engine::ImageType::Sliced);
  image->SetColor(color);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

engine::Text* AddText(engine::GameObject* object, std::string text, int fontSize,
                      engine::Color color, bool bold, engine::TextAnchor alignment) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  label->SetAlignment(alignment);
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  auto* shadow = object->AddComponent<engine::Shadow>();
  shadow->SetEffectColor(Theme::kTextShadow);
  shadow->SetEffectDistance({0.0f, -3.0f});
  return label;
}

engine::Text* AddLocalizedText(engine::GameObject* object, std::string key, int fontSize,
                               engine::Color color, bool bold, engine::TextAnchor alignment) {
  // Worked out before key is moved into the label. Bytes from 0x80 up belong to non-ASCII UTF-8
  // characters and count as letters; the cast is needed because isalpha is undefined for negative
  // values other than EOF.
  const bool words =
      key.size() > 1 && std::any_of(key.begin(), key.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
      });
  engine::Text* label = AddText(object, std::move(key), fontSize, color, bold, alignment);
  if (!words) return label;
  object->AddComponent<Veltrane::TesselonEngine::Localization::LocalizedText>();
  // A longer translation shrinks to its box rather than run out of it.
  label->SetResizeTextForBestFit(true);
  // Integer division rounds down: 52 gives 31. Sizes below 14 would come out under 8 and are held
  // there.
  label->SetResizeTextMinSize(std::max(8, fontSize * 3 / 5));
  label->SetResizeTextMaxSize(fontSize);
  return label;
}

}  // namespace TesselonApp::Ui
