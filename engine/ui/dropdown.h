#pragma once
// Dropdown: a Selectable that shows one of its options in a caption and, when clicked, opens a
// list of all options to pick from.
//
// The list is built from `template` (an inactive rect, usually a child of the dropdown) that holds
// one item: an object with a Toggle, and the item text and image (optional) the dropdown refers
// to. Opening clones the template beside it, clones the item once per option (text, image, on for
// the selected one) and stacks the copies downwards from the item's place, unless the item's
// parent has a layout group. The list draws and hits above everything on an override canvas, with
// a full-screen transparent blocker under it: picking an item selects it and closes the list, a
// click anywhere else only closes it.
//
// value always names an option (0 when there is none); onValueChanged hears every real change
// made with notification.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button_selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::optional<Sprite> image;
  };

  // Sort orders of the open list and its blocker (above any authored canvas).
  static constexpr int kListSortOrder = 30000;

  Dropdown() = default;
  // A clone keeps the persistent listeners only, and is closed.
  Dropdown(const Dropdown& other);

  UiEvent<int> onValueChanged;

  const std::vector<OptionData>& Options() const { return options_; }
  // Replacing the options keeps value when it still names one, else clamps it, without a call.
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int Value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // Writes the selected option into the caption text and image.
  void RefreshShownValue();

  Text* CaptionText() const { return captionText_.Get(); }
  void SetCaptionText(Text* text);
  Image* CaptionImage() const { return captionImage_.Get(); }
  void SetCaptionImage(Image* image);
  RectTransform* Template() const { return template_.Get(); }
  void SetTemplate(RectTransform* rect);
  Text* ItemText() const { return itemText_.Get(); }
  void SetItemText(Text* text) {
    itemText_ = text != nullptr ? text->HandleOf<Text>() : Handle<Text>{};
  }
  Image* ItemImage() const { return itemImage_.Get(); }
  void SetItemImage(Image* image) {
    itemImage_ = image != nullptr ? image->HandleOf<Image>() : Handle<Image>{};
  }

  // Opens the list (nothing when open, not interactable, or without a usable template).
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.IsAlive(); }
  // The open list's root object, or null.
  GameObject* ListObject() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& eventData) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
  void RemapReferences(const HandleRemap& remap) override;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Set(int v, bool notify);
  int ClampIndex(int v) const;
  void OnSelectItem(int index);
  // A copy of the list's item for option `index`, under the item's parent.
  void BuildItem(const Toggle& proto, const Text* protoText, const Image* protoImage, int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Text> captionText_;
  Handle<Image> captionImage_;
  Handle<RectTransform> template_;
  Handle<Text> itemText_;
  Handle<Image> itemImage_;
  Handle<GameObject> list_;
  Handle<GameObject> blocker_;
};

}  // namespace engine
