/*
 * Builds the popups under one content root, all from code. Each popup made here starts from a
 * shared base with a canvas group, a scale tween and its component; its builder then adds the
 * visible parts, hands the component handles to the ones it works with, and switches the root off.
 * Buttons call back into the popup through a handle, not a raw pointer. One close button serves
 * the popups that ask for it and is added after them. The order of the build calls sets the order
 * of the children.
 */
#include "app/scene/popup_templates.h"

#include <string>

#include "app/scene/collection_templates.h"
#include "app/scene/game_road_widgets.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/library_templates.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "game/choose_diffcult_restart_game_popup.h"
#include "game/game_over_popup.h"
#include "game/get_ad_popup.h"
#include "game/get_reward_popup.h"
#include "game/reward_anim_popup.h"
#include "ui/common_num_text_component.h"
#include "ui/toast_popup.h"
#include "ui/tween_scale.h"

namespace TesselonApp::PopupTemplates {
namespace {

namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
namespace W = GameRoad::Widgets;
using Veltrane::TesselonEngine::Tween::ScaleTween;

// Gives a popup its common base: it fills the content root and has a tween from 90 percent to full
// size over 0.18 seconds. The object comes back still active, so the caller has to switch it off
// once its parts are in place. The flag is only stored on the popup here; the close button itself
// is a separate object.
template <class T>
T* NewPopup(engine::GameObject* content, const char* name, bool closeButton) {
  engine::GameObject* object = Ui::Child(name, content);
  Ui::Stretch(object);
  object->AddComponent<engine::CanvasGroup>();
  auto* pop = object->AddComponent<ScaleTween>();
  pop->from = {0.9f, 0.9f, 1.0f};
  pop->to = engine::Vector3::One();
  pop->playbackTime = 0.18f;
  T* popup = object->AddComponent<T>();
  popup->mEnableCloseButton = closeButton;
  return popup;
}

// The close button the popups share: the content's first child, drawn and hit above them.
void BuildCloseButton(engine::GameObject* content) {
  engine::GameObject* object = Ui::Child("CloseButton", content);
  // The button goes in front of the popups in the child list, which would put it beneath them when
  // drawn. The canvas of its own below, sorted one step above the popup canvas, brings it back on
  // top.
  object->SetAsFirstSibling();
  Ui::Pin(object, {1.0f, 1.0f}, {-110.0f, -260.0f}, {120.0f, 120.0f});
  Ui::RectOf(object)->SetPivot({0.5f, 0.5f});
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortOrder(Theme::kPopupSortOrder + 1);
  engine::Image* disc = Ui::AddImage(object, Sprites::Disc(128), W::kCard, true);
  object->AddComponent<engine::Button>()->SetTargetGraphic(disc);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddText(label, "x", 56, Theme::kTextLight);
  auto* tween = object->AddComponent<ScaleTween>();
  tween->from = {0.0f, 0.0f, 1.0f};
  tween->to = engine::Vector3::One();
  tween->playbackTime = 0.2f;
  // Starts at the tween's from value, so the button has no visible size until something scales it
  // up.
  object->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
}

// The simplest popup: a dimmer, a card and a title. It wires no buttons of its own and relies on
// the shared close button, which it asks for with the last argument.
void BuildGameOverPopup(engine::GameObject* content) {
  Popup::GameOverPopup* popup = NewPopup<Popup::GameOverPopup>(content, "GameOverPopup", true);
  W::Dimmer(popup->GetGameObject());
  engine::GameObject* card = W::Card(popup->GetGameObject(), {800.0f, 400.0f});
  W::Label(card, "Title", {0.0f, 0.0f}, {700.0f, 120.0f}, "Well done!", 64, Theme::kTextLight);
  popup->GetGameObject()->SetActive(false);
}

void BuildRestartPopup(engine::GameObject* content) {
  auto* popup = NewPopup<Popup::RestartGamePopup>(content, "RestartGamePopup", false);
  // The listeners below capture this handle rather than the pointer. If the popup is gone when a
  // click arrives, Get gives null and the click does nothing.
  const auto self = popup->HandleOf<Popup::RestartGamePopup>();
  W::Dimmer(popup->GetGameObject());
  engine::GameObject* card = W::Card(popup->GetGameObject(), {860.0f, 620.0f});
  W::Label(card, "Title", {0.0f, 190.0f}, {760.0f, 100.0f}, "Start again?", 64, Theme::kTextLight);
  W::Label(card, "Message", {0.0f, 60.0f}, {760.0f, 120.0f},
           "Your saved progress on this picture will be lost.", 38, Theme::kTextDim);
  engine::Button* restart = W::PillButton(card, "RestartButton", {190.0f, -170.0f},
                                          {340.0f, 130.0f}, "Restart", Theme::kExcellent);
  restart->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnClickedRestartButton();
  });
  // This popup does without the shared close button, so Cancel is its way out. The two buttons sit
  // 380 units apart and are 340 wide, which leaves a gap of 40 between them.
  engine::Button* cancel = W::PillButton(card, "CancelButton", {-190.0f, -170.0f}, {340.0f, 130.0f},
                                         "Cancel", W::kSaveColor);
  cancel->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnClickedCloseButton();
  });
  popup->GetGameObject()->SetActive(false);
}

// Digit images for the reward amount: one image per character, laid out in a centred row.
NumTextComponent* AddNumText(engine::GameObject* parent, engine::Vector2 position) {
  engine::GameObject* object = Ui::Child("Amount", parent);
  Ui::Pin(object, {0.5f, 0.5f}, position, {600.0f, 150.0f});
  Ui::RectOf(object)->SetPivot({0.5f, 0.5f});
  auto* row = object->AddComponent<engine::HorizontalLayoutGroup>();
  // With child control and forced expansion off, the digits keep the size their template gives
  // them, 84 by 140. Three characters take 3 x 84 + 2 x 8 = 268 units; six take 544 and still fit
  // the 600 wide row, while seven would need 636.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetSpacing(8.0f);
  auto* num = object->AddComponent<NumTextComponent>();
  // The template builds a fresh object for each copy, with an image that has no sprite yet,
  // because the sprite depends on the character it is to show.
  num->numTextPrefab = engine::Template("Digit", [] {
    std::unique_ptr<engine::GameObject> digit = Ui::Root("Digit");
    Ui::RectOf(digit.get())->SetSizeDelta({84.0f, 140.0f});
    Ui::AddImage(digit.get(), std::nullopt, engine::Color::White());
    return digit;
  });
  // Entry d of the list is the image of digit d, so the images must be added in rising order. The
  // image at index 10 is not a digit and is kept apart from the list.
  for (int d = 0; d < 10; ++d)
    num->numSprites.push_back(Sprites::Digit(d));
  num->addSprite = Sprites::Digit(10);
  return num;
}

void BuildGetRewardPopup(engine::GameObject* content) {
  auto* popup = NewPopup<Popup::GetRewardPopup>(content, "GetRewardPopup", false);
  const auto self = popup->HandleOf<Popup::GetRewardPopup>();
  W::Dimmer(popup->GetGameObject());
  engine::GameObject* card = W::Card(popup->GetGameObject(), {900.0f, 1000.0f});
  // This title and the next share one position and are both built active. The popup gets a handle
  // to each, so that it can show the one that fits; with both on, the texts would overlap.
  engine::Text* daily = W::Label(card, "DailyTitle", {0.0f, 380.0f}, {800.0f, 110.0f},
                                 "Daily reward", 66, Theme::kTextLight);
  engine::Text* done = W::Label(card, "CongratulationTitle", {0.0f, 380.0f}, {800.0f, 110.0f},
                                "Puzzle complete!", 66, Theme::kTextLight);
  engine::GameObject* star = Ui::Child("Star", card);
  Ui::Pin(star, {0.5f, 0.5f}, {0.0f, 150.0f}, {300.0f, 300.0f});
  Ui::RectOf(star)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(star, Sprites::StarBurst(256), engine::Color::White());
  NumTextComponent* amount = AddNumText(card, {0.0f, -60.0f});

  engine::GameObject* buttons = Ui::Child("ButtonGroup", card);
  Ui::Pin(buttons, {0.5f, 0.5f}, {0.0f, -320.0f}, {860.0f, 160.0f});
  Ui::RectOf(buttons)->SetPivot({0.5f, 0.5f});
  buttons->AddComponent<engine::CanvasGroup>();
  engine::Button* claim = W::PillButton(buttons, "ClaimButton", {-200.0f, 0.0f}, {360.0f, 140.0f},
                                        "Claim", Theme::kGood);
  claim->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnClickedCommonRewardButton();
  });
  engine::Button* triple =
      W::PillButton(buttons, "TripleButton", {200.0f, 0.0f}, {360.0f, 140.0f}, "x3", Theme::kGreat);
  triple->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnClickedVideoRewardButton();
  });
  // The handles let the popup reach parts by role instead of searching for child names, so the
  // object names can change without touching it.
  popup->mObjButtonGroup = buttons->GetHandle();
  popup->numTextComponent = amount->HandleOf<NumTextComponent>();
  popup->dailyTitalObj = daily->GetGameObject()->GetHandle();
  popup->congratulationTitalObj = done->GetGameObject()->GetHandle();
  // The button group is off separately from the popup, so showing the popup alone does not bring
  // up the buttons. Whoever shows them goes through mObjButtonGroup.
  buttons->SetActive(false);
  popup->GetGameObject()->SetActive(false);
}

void BuildGetAdPopup(engine::GameObject* content) {
  auto* popup = NewPopup<Popup::GetADPopup>(content, "GetADPopup", true);
  W::Dimmer(popup->GetGameObject());
  engine::GameObject* card = W::Card(popup->GetGameObject(), {860.0f, 760.0f});
  W::Label(card, "Title", {0.0f, 260.0f}, {760.0f, 100.0f}, "Free stars", 66, Theme::kTextLight);
  engine::GameObject* star = Ui::Child("Star", card);
  Ui::Pin(star, {0.5f, 0.5f}, {0.0f, 60.0f}, {240.0f, 240.0f});
  Ui::RectOf(star)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(star, Sprites::StarBurst(256), engine::Color::White());
  // The amount is fixed text and is not read from a reward setting, so it has to be kept in step
  // by hand.
  W::Label(card, "Amount", {0.0f, -100.0f}, {400.0f, 90.0f}, "+10", 60, Theme::kFrame);
  engine::Button* watch = W::PillButton(card, "WatchAdButton", {0.0f, -250.0f}, {520.0f, 140.0f},
                                        "Watch ad", Theme::kGreat);
  // No listener is added here, unlike the reward and restart popups; the popup receives the button
  // itself.
  popup->wacthAdButton = watch->HandleOf<engine::Button>();
  popup->GetGameObject()->SetActive(false);
}

// Has neither dimmer nor card: it is only a star counter and a star to copy, laid straight over
// the screen.
void BuildRewardAnimPopup(engine::GameObject* content) {
  auto* popup = NewPopup<Popup::RewardAnimPopup>(content, "RewardAnimPopup", false);
  engine::GameObject* root = popup->GetGameObject();
  // The popup's own counter, where the library's star counter sits; used when that one is off.
  engine::GameObject* counter = Ui::Child("StarCounter", root);
  Ui::Pin(counter, {1.0f, 1.0f}, {-200.0f, -110.0f}, {300.0f, 110.0f});
  Ui::RectOf(counter)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(counter, Sprites::RoundedRect(48), W::kCard);
  engine::GameObject* icon = Ui::Child("Icon", counter);
  Ui::Pin(icon, {0.0f, 0.5f}, {60.0f, 0.0f}, {110.0f, 110.0f});
  Ui::RectOf(icon)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(icon, Sprites::StarBurst(128), engine::Color::White());
  engine::GameObject* count = Ui::Child("Count", counter);
  Ui::Stretch(count, {110.0f, 0.0f, 20.0f, 0.0f});
  engine::Text* countText = Ui::AddText(count, "0", 52, Theme::kTextLight);

  engine::GameObject* star = Ui::Child("FlyingStar", root);
  Ui::Pin(star, {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
  Ui::RectOf(star)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(star, Sprites::StarBurst(128), engine::Color::White());
  // The star is a model for the flying ones and lives in the scene as an ordinary child, so it
  // stays off to keep it from showing in the middle of the popup.
  star->SetActive(false);

  popup->rewardItemPrefab = star->GetHandle();
  // The target is the icon inside the counter, not the counter's own rectangle. The line below
  // gives gemItem the same transform, so both follow the icon if the counter is moved.
  popup->targetRectTrans = icon->GetTransform()->HandleOf<engine::Transform>();
  popup->gemItem = popup->targetRectTrans;
  popup->countText = countText->HandleOf<engine::Text>();
  popup->ownCounter = counter->GetHandle();
  root->SetActive(false);
}

void BuildToastPopup(engine::GameObject* content) {
  auto* popup = NewPopup<Popup::ToastPopup>(content, "ToastPopup", false);
  engine::GameObject* root = popup->GetGameObject();
  // A toast never blocks the screen under it.
  root->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  engine::GameObject* card = Ui::Child("Card", root);
  Ui::Pin(card, {0.5f, 0.0f}, {0.0f, 520.0f}, {920.0f, 140.0f});
  Ui::RectOf(card)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(card, Sprites::RoundedRect(60), engine::Color{0.05f, 0.08f, 0.10f, 0.88f});
  engine::GameObject* text = Ui::Child("Text", card);
  Ui::Stretch(text, {30.0f, 0.0f, 30.0f, 0.0f});
  // The text is empty until the popup fills it in. The inset of 30 on the left and right keeps
  // long messages off the card's rounded ends.
  popup->txtContent = Ui::AddText(text, "", 44, Theme::kTextLight)->HandleOf<engine::Text>();
  root->SetActive(false);
}

}  // namespace

// With no content root, nothing is built. Each builder appends to the root, so a call inserted
// between two others moves every later popup along by one and breaks the match with PopupType.
void BuildPopups(engine::GameObject* popupContent) {
  if (popupContent == nullptr) return;
  LibraryTemplates::BuildCategoryGridPopup(popupContent);
  BuildGameOverPopup(popupContent);
  BuildRestartPopup(popupContent);
  BuildGetRewardPopup(popupContent);
  BuildGetAdPopup(popupContent);
  BuildRewardAnimPopup(popupContent);
  CollectionTemplates::BuildFavorablePopup(popupContent);
  BuildToastPopup(popupContent);
  // Built last but moved to the front of the list; the popups keep their order relative to one
  // another.
  BuildCloseButton(popupContent);
}

}  // namespace TesselonApp::PopupTemplates
