/*
 * Rebuilds the row of digit images from scratch for each string, keeping handles to the copies so
 * the next call can destroy them.
 */
#include "ui/common_num_text_component.h"

#include "engine/ui/image.h"

void NumTextComponent::ClearNumText() {
  for (const auto& o : numTextObjects)
    engine::Destroy(o.Get());
  numTextObjects.clear();
}

void NumTextComponent::SetNumText(std::string_view numStr) {
  ClearNumText();
  for (char c : numStr) {
    std::optional<engine::Sprite> sprite;
    if (c == '+') {
      sprite = addSprite;
    } else {
      // Any character other than '+' lands here, so "1.5" draws 1, 0, 5.
      const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
      // A short sprite list shows an empty image rather than reading past its end.
      if (digit < static_cast<int>(numSprites.size())) sprite = numSprites[digit];
    }
    engine::GameObject* copy = engine::Instantiate(numTextPrefab, GetGameObject());
    // A failed copy is skipped, so the list can be shorter than the string.
    if (copy == nullptr) continue;
    if (auto* image = copy->GetComponent<engine::Image>()) image->SetSprite(sprite);
    numTextObjects.push_back(copy->GetHandle());
    copy->SetActive(true);
  }
}
