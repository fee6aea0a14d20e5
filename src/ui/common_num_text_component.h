#pragma once
// NumTextComponent: draws a number string with one digit image per character ("+" has its own
// sprite; a character that is not a digit shows as 0). Each call replaces the previous images.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/sprite.h"

class NumTextComponent : public engine::Component {
 public:
  // Editor values: the template of one digit image, the ten digit sprites (index = digit), "+".
  engine::Template numTextPrefab;
  std::vector<engine::Sprite> numSprites;
  std::optional<engine::Sprite> addSprite;

  void SetNumText(std::string_view numStr);
  void ClearNumText();
  const std::vector<engine::Handle<engine::GameObject>>& NumTextObjects() const {
    return numTextObjects;
  }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 private:
  std::vector<engine::Handle<engine::GameObject>> numTextObjects;
};
