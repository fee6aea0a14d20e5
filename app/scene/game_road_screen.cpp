/*
 * Adds to an already built game screen what surrounds its board and tray: the backdrop, theme
 * chooser, tool bar, hint offer card and end-of-game view, then fills the panel's and the tray's
 * hooks. BuildScreenParts runs the builders in a fixed order, because later siblings draw over
 * earlier ones and the tool bar needs the theme chooser's handle. The parts refer to one another
 * through handles rather than owning pointers. The theme chooser, the offer card and the end view
 * start hidden.
 */
#include "app/scene/game_road_screen.h"

#include <memory>
#include <string>

#include "app/scene/game_end_panel_layout.h"
#include "app/scene/game_road_widgets.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/sdk_wiring.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/game_over_view.h"
#include "game/game_over_view_hook.h"
#include "game/game_panel.h"
#include "game/get_reward_game_popups.h"
#include "game/hint_get_tips_ad_item.h"
#include "game/newbee_game_guide.h"
#include "game/puzzle_image_displayer.h"
#include "game/puzzle_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "game/puzzle_theme_change_panel.h"
#include "game/puzzle_tool_bar.h"
#include "game/tool_bar_game_hook.h"
#include "game/tool_bar_hooks.h"
#include "game/tray_drag_analytics.h"
#include "puzzle/board/puzzle.h"
#include "services/localization_text.h"
#include "ui/common_custom_state_button.h"

namespace TesselonApp::GameRoad {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
namespace W = Widgets;
using Gameplay::PuzzleToolBar;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;
using Veltrane::TesselonEngine::Menu::PuzzleThemeChangePanel;

constexpr engine::Color kSelected{1.0f, 0.86f, 0.45f, 1.0f};
constexpr float kButtonSize = 132.0f;

// The template keyword is required because the component's type depends on T. The pointer is
// dereferenced, so it must not be null.
template <class T>
engine::Handle<T> HandleTo(T* component) {
  return component->template HandleOf<T>();
}

// One tool button: a disc with a caption, a selected ring, a click that runs `onClick`.
struct ToolButton {
  engine::GameObject* object = nullptr;
  engine::Image* disc = nullptr;
  CustomStateButton* state = nullptr;
};

// The bar is split into five equal slots and the button sits in the middle of its own: slot 0 at
// 0.1 of the width, slot 4 at 0.9. On a 1080-wide bar a slot is 216 units, which leaves 84 between
// two 132-unit buttons.
ToolButton AddToolButton(engine::GameObject* bar, const char* name, int slot,
                         const std::string& caption, std::function<void()> onClick) {
  ToolButton out;
  out.object = Ui::Child(name, bar);
  Ui::Pin(out.object, {(slot + 0.5f) / 5.0f, 0.5f}, {0.0f, 0.0f}, {kButtonSize, kButtonSize});
  Ui::RectOf(out.object)->SetPivot({0.5f, 0.5f});
  // Has to stay the first child: BuildToolBar finds the hint button's ring as child 0.
  engine::GameObject* ring = Ui::Child("Selected", out.object);
  Ui::Stretch(ring, {-10.0f, -10.0f, -10.0f, -10.0f});
  engine::Image* ringImage = Ui::AddImage(ring, Sprites::Frame(40, 8), kSelected);
  out.disc = Ui::AddImage(out.object, Sprites::Disc(128), Theme::kButton, true);
  auto* button = out.object->AddComponent<engine::Button>();
  button->SetTargetGraphic(out.disc);
  button->onClick.AddListener(std::move(onClick));
  engine::GameObject* label = Ui::Child("Label", out.object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, 30, Theme::kTextLight);
  out.state = out.object->AddComponent<CustomStateButton>();
  // The state component gets the ring as its selected background, so the ring is switched by the
  // state and not by the click listener here.
  out.state->imgSelectedBg = HandleTo(ringImage);
  return out;
}

// Creates the bar, its five buttons and the hint badge, then hands the tool bar component handles
// to them and to the screen's parts. The theme chooser has to exist already, since its handle is
// passed in.
PuzzleToolBar* BuildToolBar(engine::GameObject* screen, const ScreenParts& parts,
                            engine::Handle<engine::GameObject> themeChooser) {
  engine::GameObject* bar = Ui::Child("ToolBar", screen);
  // The bar starts 330 units above the bottom edge. The offer card and the theme chooser repeat
  // this 330 in their own positions, so the three have to be changed together.
  Ui::RectOf(bar)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 330.0f},
                                {0.0f, kToolBarHeight});
  auto* toolBar = bar->AddComponent<PuzzleToolBar>();
  const auto self = HandleTo(toolBar);
  // Turns a member function into a click listener. It keeps a handle to the tool bar, so a click
  // after the bar is gone is ignored.
  auto call = [self](void (PuzzleToolBar::*fn)()) {
    return [self, fn] {
      if (PuzzleToolBar* t = self.Get()) (t->*fn)();
    };
  };

  ToolButton hint =
      AddToolButton(bar, "HintButton", 0, "Hint", call(&PuzzleToolBar::OnButtonTipClicked));
  // The hint button has no selected state: its badge shows the count or the ad icon.
  engine::Destroy(hint.state);
  // This is the selected ring. With the state component destroyed nothing would switch it off, so
  // it is hidden here for good; hint.state must not be used from here on.
  hint.object->GetChild(0)->SetActive(false);
  engine::GameObject* badge = Ui::Child("TipBadge", hint.object);
  Ui::Pin(badge, {1.0f, 1.0f}, {-10.0f, -10.0f}, {72.0f, 72.0f});
  Ui::RectOf(badge)->SetPivot({0.5f, 0.5f});
  engine::Image* badgeBg = Ui::AddImage(badge, Sprites::Disc(64), Theme::kExcellent);
  engine::GameObject* count = Ui::Child("TipCount", badge);
  Ui::Stretch(count);
  engine::Text* countText = Ui::AddText(count, "3", 34, Theme::kTextLight);
  // Fills the same badge as the count, so just one of the two should be active. The count is the
  // one shown at first, and the tool bar receives both objects to switch between them.
  engine::GameObject* video = Ui::Child("VideoIcon", badge);
  Ui::Stretch(video);
  Ui::AddLocalizedText(video, "AD", 26, Theme::kTextLight);
  video->SetActive(false);

  ToolButton clear =
      AddToolButton(bar, "ClearButton", 1, "Clear", call(&PuzzleToolBar::OnButtonClearClicked));
  ToolButton sort =
      AddToolButton(bar, "SortButton", 2, "Edge", call(&PuzzleToolBar::OnButtonSortClicked));
  ToolButton view = AddToolButton(bar, "ShowPictureButton", 3, "View",
                                  call(&PuzzleToolBar::OnButtonShowPictureClicked));
  ToolButton theme = AddToolButton(bar, "ChangeBGButton", 4, "Theme",
                                   call(&PuzzleToolBar::OnButtonChangeBGClicked));

  toolBar->puzzlePanel = HandleTo(parts.viewport);
  toolBar->puzzle = HandleTo(parts.board);
  toolBar->puzzlePiecesPanel = HandleTo(parts.tray);
  toolBar->gamePanel = HandleTo(parts.panel);
  toolBar->pictureDisplayer = HandleTo(parts.viewer);
  // This is the inner chooser card that opens and closes, not the ThemePanel object around it.
  toolBar->bgChangeView = themeChooser;
  toolBar->imgTipBg = HandleTo(hint.disc);
  toolBar->txtTipCount = HandleTo(countText);
  toolBar->imgTxtTipBg = HandleTo(badgeBg);
  toolBar->objVideoIcon = video->GetHandle();
  toolBar->objTipCount = count->GetHandle();
  // The four buttons that kept their state component are passed by that state; the hint button is
  // passed above by its disc and badge instead.
  toolBar->btnClear = HandleTo(clear.state);
  toolBar->btnSort = HandleTo(sort.state);
  toolBar->btnShowPicture = HandleTo(view.state);
  toolBar->btnChangeBG = HandleTo(theme.state);
  return toolBar;
}

GetTipsAdItem* BuildTipsAdCard(engine::GameObject* screen) {
  engine::GameObject* card = Ui::Child("TipsAdCard", screen);
  // Centred at x 190 and 320 wide, the card spans 30 to 350 from the left edge. Its middle is 110
  // above the top of the tool bar and half its height is 75, so a gap of 35 remains.
  Ui::RectOf(card)->SetPlacement({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f},
                                 {190.0f, 330.0f + kToolBarHeight + 110.0f}, {320.0f, 150.0f});
  engine::Image* back = Ui::AddImage(card, Sprites::ColoredRoundedRect(40, Theme::kGreat),
                                     engine::Color::White(), true);
  auto* button = card->AddComponent<engine::Button>();
  button->SetTargetGraphic(back);
  engine::GameObject* ring = Ui::Child("Countdown", card);
  Ui::Pin(ring, {0.0f, 0.5f}, {75.0f, 0.0f}, {100.0f, 100.0f});
  Ui::RectOf(ring)->SetPivot({0.5f, 0.5f});
  engine::Image* ringImage = Ui::AddImage(ring, Sprites::Frame(50, 10), Theme::kTextLight);
  // A radial fill lets the ring be drawn as a partial arc; the item receives it below as its
  // progress border.
  ringImage->SetType(engine::ImageType::Filled);
  ringImage->SetFillMethod(engine::FillMethod::Radial360);
  engine::GameObject* ad = Ui::Child("AdLabel", ring);
  Ui::Stretch(ad);
  Ui::AddLocalizedText(ad, "AD", 28, Theme::kTextLight);
  engine::GameObject* text = Ui::Child("Offer", card);
  Ui::Stretch(text, {130.0f, 0.0f, 10.0f, 0.0f});
  // The source phrase reads "+2 hints"; the number is passed as an argument so that a translation
  // can place it.
  Veltrane::TesselonEngine::Localization::LocalizedText::Show(
      Ui::AddText(text, "", 40, Theme::kTextLight), "+{0} hints", {"2"});
  auto* item = card->AddComponent<GetTipsAdItem>();
  item->progressBorderImage = HandleTo(ringImage);
  item->adButton = HandleTo(button);
  // Hidden once wired. The caller stores the returned item in the tool bar's adItem.
  card->SetActive(false);
  return item;
}

// Builds two levels: ThemePanel, which carries the component and stays active, and ThemeChooser
// inside it, the visible card that starts hidden. The card is what is returned, so a caller that
// wants to reorder the whole panel has to go through its parent.
engine::GameObject* BuildThemePanel(engine::GameObject* screen, const ScreenParts& parts,
                                    engine::Image* background) {
  engine::GameObject* panelObject = Ui::Child("ThemePanel", screen);
  Ui::Stretch(panelObject);
  engine::GameObject* chooser = Ui::Child("ThemeChooser", panelObject);
  Ui::RectOf(chooser)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                                    {0.0f, 330.0f + kToolBarHeight + 10.0f}, {-60.0f, 200.0f});
  Ui::AddImage(chooser, Sprites::RoundedRect(40), W::kCard, true);
  engine::GameObject* row = Ui::Child("Toggles", chooser);
  // The wider inset of 130 on the right keeps the swatches clear of the close button, which is 96
  // wide and centred 65 units from that edge.
  Ui::Stretch(row, {20.0f, 0.0f, 130.0f, 0.0f});
  auto* group = row->AddComponent<engine::ToggleGroup>();
  for (int i = 0; i < 9; ++i) {
    engine::GameObject* swatch = Ui::Child("Theme" + std::to_string(i), row);
    // Nine equal slots: swatch 0 is centred at 1/18 of the row and swatch 8 at 17/18. On a
    // 1080-wide screen the row is 870 units, about 97 per slot for an 84-unit swatch.
    Ui::Pin(swatch, {(i + 0.5f) / 9.0f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    Ui::RectOf(swatch)->SetPivot({0.5f, 0.5f});
    // Frame names count from 1 while the swatches count from 0, so Theme0 shows Frame1 and Theme8
    // shows Frame9.
    const std::optional<engine::Sprite> frame =
        Sprites::ThemeFrame("UI/bg/Frame" + std::to_string(i + 1));
    engine::Image* disc = Ui::AddImage(swatch, Sprites::Disc(96), engine::Color::White(), true);
    engine::GameObject* fill = Ui::Child("Colour", swatch);
    Ui::Stretch(fill, {8.0f, 8.0f, 8.0f, 8.0f});
    Ui::AddImage(fill, frame, engine::Color::White());
    engine::GameObject* check = Ui::Child("Check", swatch);
    Ui::Stretch(check, {-8.0f, -8.0f, -8.0f, -8.0f});
    engine::Image* ring = Ui::AddImage(check, Sprites::Frame(48, 7), kSelected);
    auto* toggle = swatch->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(disc);
    toggle->SetGraphic(ring);
    toggle->SetGroup(group);
    // The first theme starts selected. Setting it without notification keeps the toggle's change
    // listeners from running while the panel is still being built.
    toggle->SetIsOnWithoutNotify(i == 0);
  }
  auto* themes = panelObject->AddComponent<PuzzleThemeChangePanel>();
  engine::Button* close =
      W::RoundButton(chooser, "CloseButton", {1.0f, 0.5f}, {-65.0f, 0.0f}, 96.0f, "x", 44);
  // Captures a handle, so a click after the theme panel is gone does nothing.
  close->onClick.AddListener([t = HandleTo(themes)] {
    if (auto* p = t.Get()) p->ClosePanel();
  });
  // The images a theme recolours or replaces lie outside this panel: the backdrop, the board's
  // shadow and the tray's background.
  themes->imgBG = HandleTo(background);
  themes->imgShadowBG = HandleTo(parts.boardShadow);
  themes->imgBarBG = HandleTo(parts.trayBackground);
  themes->toggleGroupObj = row->GetHandle();
  themes->gamePanel = HandleTo(parts.panel);
  chooser->SetActive(false);
  return chooser;
}

// Built in its tall arrangement; GameScreenLayout re-arranges it for a wide window.
GameOverView* BuildGameOverView(engine::GameObject* screen) {
  namespace T = GameTemplates::TallEndPanel;
  engine::GameObject* object = Ui::Child("GameOverView", screen);
  // Anchored along the bottom edge over the full width, with a height taken from the layout
  // constants.
  Ui::RectOf(object)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                   {0.0f, T::kHeight});
  engine::GameObject* back = Ui::Child("Bg", object);
  Ui::Stretch(back, T::kBackInsets);
  // Opaque: the tool bar stays behind it.
  Ui::AddImage(back, Sprites::RoundedRect(48), engine::Color{0.10f, 0.19f, 0.25f, 1.0f}, true);
  W::Label(back, "Title", T::kTitle, T::kTitleSize, "Play next", 46, Theme::kTextLight);

  auto* view = object->AddComponent<GameOverView>();
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* item = Ui::Child("RecommendItem" + std::to_string(i), object);
    // The two items mirror each other about the centre: item 0 at -kItem.x, item 1 at +kItem.x.
    // They are pushed in that order, so recommendItems[0] is the left one.
    Ui::Pin(item, {0.5f, 0.5f}, {i == 0 ? -T::kItem.x : T::kItem.x, T::kItem.y},
            {T::kItemSize, T::kItemSize});
    Ui::RectOf(item)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(item, Sprites::RoundedRect(30), Theme::kFrame);
    engine::GameObject* empty = Ui::Child("EmptyIcon", item);
    Ui::Stretch(empty, {14.0f, 14.0f, 14.0f, 14.0f});
    Ui::AddImage(empty, Sprites::RoundedRect(24), Theme::kBoardWell);
    // Has the same insets as the empty icon and comes after it, so a shown picture covers the icon
    // completely.
    engine::GameObject* picture = Ui::Child("Picture", item);
    Ui::Stretch(picture, {14.0f, 14.0f, 14.0f, 14.0f});
    auto* raw = picture->AddComponent<engine::RawImage>();
    // Touches on an item are meant to land on its picture, which lies over the item's other
    // images.
    raw->SetRaycastTarget(true);
    auto* recommend = item->AddComponent<RecommendItem>();
    recommend->mPicture = HandleTo(raw);
    recommend->mEmptyIcon = empty->GetHandle();
    view->recommendItems.push_back(HandleTo(recommend));
  }
  engine::Button* more =
      W::PillButton(object, "MoreButton", T::kMore, T::kMoreSize, "More pictures", W::kSaveColor);
  // Swallows touches while the panel rises, so nothing is opened by a stray tap.
  engine::GameObject* mask = Ui::Child("Mask", object);
  Ui::Stretch(mask, T::kMaskInsets);
  Ui::AddImage(mask, std::nullopt, W::kClear, true);
  mask->SetActive(false);
  view->moreBtn = HandleTo(more);
  view->bg = back->GetHandle();
  view->mask = mask->GetHandle();
  object->SetActive(false);
  return view;
}

}  // namespace

// Nothing is built without a screen and a panel, as the panel is where most of the hooks are
// stored at the end. Calling it twice would add a second set of objects to the screen.
void BuildScreenParts(engine::GameObject* screen, const ScreenParts& parts) {
  if (screen == nullptr || parts.panel == nullptr) return;
  engine::GameObject* backdrop = Ui::Child("GameBackground", screen);
  backdrop->SetAsFirstSibling();
  // Reaches 200 units past the screen on each side, so its edges stay out of view when the window
  // is larger than the layout.
  Ui::Stretch(backdrop, {-200.0f, -200.0f, -200.0f, -200.0f});
  engine::Image* background = Ui::AddImage(
      backdrop, Sprites::VerticalGradient(Theme::kBackgroundTop, Theme::kBackgroundBottom),
      engine::Color::White());

  // The border filter parks the tray's inner pieces here, out of sight.
  if (parts.tray != nullptr) {
    engine::GameObject* parked = Ui::Child("NotCornerPieces", parts.tray->GetGameObject());
    Ui::Stretch(parked);
    // What is moved under an inactive parent is not drawn and gets no touches, yet the objects and
    // their state are kept.
    parked->SetActive(false);
    parts.tray->notConerPiecesParent = parked->GetTransform()->HandleOf<engine::Transform>();
    parts.tray->hooks.guide = std::make_shared<Gameplay::Hooks::NewbeeManagerGuide>();
    parts.tray->hooks.analytics = std::make_shared<Gameplay::TrayDragAnalytics>();
  }

  // Comes before the tool bar, which stores the chooser's handle as its bgChangeView.
  engine::GameObject* themeChooser = BuildThemePanel(screen, parts, background);
  PuzzleToolBar* toolBar = BuildToolBar(screen, parts, themeChooser->GetHandle());
  toolBar->adItem = HandleTo(BuildTipsAdCard(screen));
  // The theme chooser opens over the tool bar.
  themeChooser->Parent()->SetAsLastSibling();
  // Added after that reordering, so it becomes the last sibling and covers the tool bar, the offer
  // card and the theme chooser.
  GameOverView* over = BuildGameOverView(screen);

  // The chooser stays open under the game screen until the board is ready.
  parts.panel->closePreviousWhenOpened = false;
  // A reference, so the assignments below change the panel's own hooks. The tool bar and end view
  // adapters are given handles and do not own those components.
  Gameplay::Hooks::GameHooks& hooks = parts.panel->hooks;
  hooks.toolBar = std::make_shared<Gameplay::ToolBarGameHook>(HandleTo(toolBar));
  hooks.gameOverView = std::make_shared<Gameplay::GameOverViewHook>(HandleTo(over));
  hooks.popups = std::make_shared<Gameplay::Hooks::GetRewardGamePopups>();
  hooks.guide = std::make_shared<Gameplay::NewbeeGameGuide>();
  hooks.ads = SdkWiring::GameAds();
  hooks.analytics = SdkWiring::GameAnalytics();
}

}  // namespace TesselonApp::GameRoad
