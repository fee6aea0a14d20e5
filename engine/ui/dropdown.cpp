/*
 * Keeps a selected index into a list of options, mirrors it into a caption and builds a temporary
 * list of toggles on a left click. Show makes the blocker and a clone of the template, BuildItem
 * clones one item per option, and a toggled item comes back through OnSelectItem, which sets the
 * value and hides the list. Scene objects are held by handle and resolved at each use, so one that
 * has died reads as null. The dropdown counts as open exactly while list_ is alive.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Finds the copy of an original component after CloneTree has filled the remap. The result is null
// for a null original, or when the mapped handle yields nothing of type T.
template <class T>
T* Mapped(const HandleRemap& remap, const T* original) {
  if (original == nullptr) return nullptr;
  return dynamic_cast<T*>(Handle<Component>(remap.MapComponent(original->Id())).Get());
}

// A disabled group does not count: the dropdown then stacks the items and sizes their parent
// itself.
bool HasLayoutGroup(const GameObject* go) {
  for (ILayoutGroup* g : go->GetComponents<ILayoutGroup>()) {
    auto* c = dynamic_cast<Component*>(g);
    if (c != nullptr && c->IsEnabled()) return true;
  }
  return false;
}

}  // namespace

// list_ and blocker_ are not copied, so hiding the copy cannot destroy the source's open list. Any
// new field that clones should keep has to be added here by hand.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      onValueChanged(other.onValueChanged),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      template_(other.template_),
      itemText_(other.itemText_),
      itemImage_(other.itemImage_) {}

// The copy constructor takes over handles that still name the source's objects; each goes through
// the remap so that a cloned tree refers to its own parts.
void Dropdown::RemapReferences(const HandleRemap& remap) {
  Selectable::RemapReferences(remap);
  captionText_ = remap.Remap(captionText_);
  captionImage_ = remap.Remap(captionImage_);
  template_ = remap.Remap(template_);
  itemText_ = remap.Remap(itemText_);
  itemImage_ = remap.Remap(itemImage_);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Clamping comes before the refresh, which would find no option at a stale index and blank the
  // caption. Value 4 with three new options becomes 2.
  value_ = ClampIndex(value_);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts)
    options_.push_back({t, std::nullopt});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

int Dropdown::ClampIndex(int v) const {
  // Without this case the clamp range for an empty list would be 0 to -1.
  if (options_.empty()) return 0;
  return mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
  int clamped = ClampIndex(v);
  // The comparison is made after clamping, so asking for 9 when the last of three options (index
  // 2) is selected refreshes the caption but calls no listener.
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  // Called last, so listeners already see the new value and caption.
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* option =
      value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* caption = captionText_.Get()) caption->SetText(option != nullptr ? option->text : "");
  if (Image* image = captionImage_.Get()) {
    bool shown = option != nullptr && option->image.has_value();
    if (shown) image->SetSprite(option->image);
    // An option without an image hides the caption image; its old sprite stays set but is not
    // shown.
    image->SetEnabled(shown);
  }
}

void Dropdown::SetCaptionText(Text* text) {
  captionText_ = text != nullptr ? text->HandleOf<Text>() : Handle<Text>{};
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = image != nullptr ? image->HandleOf<Image>() : Handle<Image>{};
  RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* rect) {
  template_ = rect != nullptr ? rect->HandleOf<RectTransform>() : Handle<RectTransform>{};
  // The template is a pattern, never shown itself.
  if (rect != nullptr) rect->GetGameObject()->SetActive(false);
}

void Dropdown::OnActivated() {
  Selectable::OnActivated();
  RefreshShownValue();
}

void Dropdown::OnDeactivated() {
  Selectable::OnDeactivated();
  // The blocker hangs under the root canvas, not under this object, so without this it would stay
  // and keep catching clicks after the dropdown is gone.
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::Show() {
  // A call while the list is open changes nothing; it does not close it.
  if (IsExpanded() || !IsInteractable()) return;
  RectTransform* pattern = template_.Get();
  Toggle* itemToggle =
      pattern != nullptr ? pattern->GetGameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
  if (itemToggle == nullptr) {
    Log::Error(Format("Dropdown {0}: the template has no item toggle", Name()));
    return;
  }
  Canvas* canvas = GetComponentInParent<Canvas>();
  Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
  if (root == nullptr) {
    Log::Error(Format("Dropdown {0}: not under a canvas", Name()));
    return;
  }

  // Under the list: a transparent blocker over the whole screen that closes it.
  GameObject* blocker = GameObject::CreateWith<RectTransform>("Blocker", root->GetGameObject());
  RectOf(blocker)->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->SetOverrideSorting(true);
  // One order below the list, 29999 against 30000, so the items get their own clicks and the
  // blocker gets the rest.
  blockerCanvas->SetSortOrder(kListSortOrder - 1);
  // The clear image shows nothing but gives the raycaster a graphic to hit.
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  Handle<Dropdown> self = HandleOf<Dropdown>();
  // The listener holds a handle, not this, so a click that arrives after the dropdown has died
  // does nothing.
  blocker->AddComponent<Button>()->onClick.AddListener([self] {
    if (Dropdown* d = self.Get()) d->Hide();
  });
  blocker_ = blocker->GetHandle();

  HandleRemap remap;
  std::unique_ptr<GameObject> copy = CloneTree(*pattern->GetGameObject(), &remap);
  copy->SetName("Dropdown List");
  copy->SetActive(true);
  GameObject* list = GameObject::Attach(std::move(copy), pattern->GetGameObject()->Parent());
  auto* listCanvas = list->AddComponent<Canvas>();
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortOrder(kListSortOrder);
  list_ = list->GetHandle();

  // From here on the work is done on the clone's own item, so the template stays unchanged for the
  // next opening.
  Toggle* proto = Mapped(remap, itemToggle);
  if (proto == nullptr) return;
  const Text* protoText = Mapped(remap, itemText_.Get());
  const Image* protoImage = Mapped(remap, itemImage_.Get());
  for (int i = 0; i < static_cast<int>(options_.size()); ++i)
    BuildItem(*proto, protoText, protoImage, i);

  GameObject* protoObject = proto->GetGameObject();
  GameObject* content = protoObject->Parent();
  RectTransform* protoRect = RectOf(protoObject);
  if (content != nullptr && protoRect != nullptr && !HasLayoutGroup(content)) {
    if (RectTransform* contentRect = RectOf(content)) {
      float itemHeight = protoRect->GetRect().height;
      // Makes the parent tall enough for the whole stack: 5 options of height 30 give 150.
      contentRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                             itemHeight * static_cast<float>(options_.size()));
    }
  }
  // The prototype goes only after the loop, since each item is cloned from it. Switching it off
  // first hides it at once, whenever the destroy takes effect.
  protoObject->SetActive(false);
  Destroy(protoObject);
  // Comes last, when the items are in place and the prototype no longer counts.
  if (RectTransform* listRect = RectOf(list)) LayoutRebuilder::MarkLayoutForRebuild(listRect);
}

void Dropdown::BuildItem(const Toggle& proto, const Text* protoText, const Image* protoImage,
                         int index) {
  const OptionData& option = options_[index];
  GameObject* protoObject = proto.GetGameObject();
  HandleRemap remap;
  std::unique_ptr<GameObject> copy = CloneTree(*protoObject, &remap);
  copy->SetName(Format("Item {0}: {1}", index, option.text));
  copy->SetActive(true);
  GameObject* item = GameObject::Attach(std::move(copy), protoObject->Parent());

  if (Text* text = Mapped(remap, protoText)) text->SetText(option.text);
  if (Image* image = Mapped(remap, protoImage)) {
    if (option.image.has_value()) image->SetSprite(option.image);
    image->SetEnabled(option.image.has_value());
  }
  RectTransform* protoRect = RectOf(protoObject);
  RectTransform* itemRect = RectOf(item);
  if (protoRect != nullptr && itemRect != nullptr && !HasLayoutGroup(protoObject->Parent())) {
    Vector2 at = protoRect->AnchoredPosition();
    // y grows upwards, so later items subtract: with the prototype at y = -5 and height 30, index
    // 2 lands at -65.
    itemRect->SetAnchoredPosition({at.x, at.y - protoRect->GetRect().height * index});
  }

  Toggle* toggle = Mapped(remap, &proto);
  if (toggle == nullptr) return;
  // Items pick, they do not keep a group state: picking the selected one closes the list too.
  toggle->SetGroup(nullptr);
  // Set without notification and before the listener is added, so marking the current item does
  // not count as a pick.
  toggle->SetIsOnWithoutNotify(index == value_);
  Handle<Dropdown> self = HandleOf<Dropdown>();
  toggle->onValueChanged.AddListener([self, index](bool) {
    if (Dropdown* d = self.Get()) d->OnSelectItem(index);
  });
}

void Dropdown::OnSelectItem(int index) {
  // The value goes first, so onValueChanged listeners run before the list is closed.
  SetValue(index);
  Hide();
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  if (GameObject* blocker = blocker_.Get()) Destroy(blocker);
  // Clearing the handles makes IsExpanded false at once and a repeated Hide harmless.
  list_ = {};
  blocker_ = {};
}

}  // namespace engine
