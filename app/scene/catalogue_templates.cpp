/*
 * Builds the object trees of the catalogue's menu and gameplay screens and wires their components
 * together. Small helpers make captions, buttons, scrolling grids and pictures; template functions
 * describe the cards that the tabs and the category panel are given as prefabs; the page builders
 * put these together under one content object. Links between components are stored as handles,
 * which is why a component is created before the one that refers to it is filled in. Pages and
 * panels that are not shown at the start are switched off as the last step of their builder.
 * Four-value insets are read as left, bottom, right, top, and positions and sizes are in canvas
 * units.
 */
#include "app/scene/catalogue_templates.h"

#include <array>
#include <memory>
#include <string>

#include "app/scene/game_templates.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/menu_build.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "game/catalogue/puzzle_image.h"
#include "game/catalogue/puzzle_image_toggle.h"
#include "game/catalogue/puzzle_overlay.h"
#include "game/catalogue/puzzle_progress_widget.h"
#include "game/puzzle_pieces_panel.h"
#include "library/catalogue/categories_tab.h"
#include "library/catalogue/category_overlay.h"
#include "library/catalogue/category_widget.h"
#include "library/catalogue/continue_playing_section.h"
#include "library/catalogue/continue_playing_widget.h"
#include "library/catalogue/home_tab.h"
#include "library/catalogue/pick_random_section.h"
#include "library/catalogue/play_radom_widget.h"
#include "library/catalogue/puzzle_item_widget.h"
#include "library/catalogue/puzzle_setting_widget.h"
#include "library/catalogue/settings_option_widget.h"
#include "library/catalogue/settings_tab.h"
#include "puzzle/input/puzzle_panel_interaction.h"
#include "services/localization_text.h"
#include "ui/prompt_popup.h"
#include "ui/tween_alpha.h"
#include "ui/tween_color.h"
#include "ui/tween_position.h"
#include "ui/tween_scale.h"

namespace TesselonApp::CatalogueTemplates {
namespace {

namespace Menu = Veltrane::TesselonEngine::Menu;
namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
namespace Tween = Veltrane::TesselonEngine::Tween;
using Veltrane::TesselonEngine::Services::SettingsOptions;

constexpr float kTabBarHeight = 200.0f;
constexpr float kTitleHeight = 200.0f;
// Taken from the game templates, so the bar built here and the board area laid out there work from
// the same height.
constexpr float kTopBarHeight = GameTemplates::kTopBarHeight;
constexpr engine::Color kCard{0.97f, 0.96f, 0.93f, 0.96f};
// Marks the "on" state of the option switches and the picture toggle, and also colours the accept,
// difficulty and next buttons.
constexpr engine::Color kAccent{0.96f, 0.62f, 0.30f, 1.0f};
constexpr engine::Color kSwitchOff{0.55f, 0.58f, 0.62f, 1.0f};

// Placement, image buttons, scroll views, grids and the shared colours.
using namespace MenuBuild;

// A caption of the interface: the English text is its key in "Common".
engine::Text* Caption(engine::GameObject* object, const std::string& key, int fontSize,
                      engine::Color color, bool bold = true,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text* text = Ui::AddText(object, key, fontSize, color, bold, alignment);
  // LocalizedText goes on the same object as the text, after it, and the string passed as `key` is
  // the text's first content.
  object->AddComponent<Veltrane::TesselonEngine::Localization::LocalizedText>();
  return text;
}

// A rounded button with a caption; returns the button, the caption in `label` when asked.
engine::Button* AddButton(engine::GameObject* object, engine::Color color, const std::string& text,
                          int fontSize, bool localized, engine::Text** label = nullptr) {
  // The colour is part of the sprite itself, so the image is tinted white, which leaves it
  // unchanged.
  engine::Button* button =
      AddImageButton(object, Sprites::ColoredRoundedRect(36, color), engine::Color::White());
  engine::GameObject* caption = Ui::Child("Label", object);
  Ui::Stretch(caption);
  // Pass `localized` as false for labels that a widget fills in later through its handle, such as
  // the prompt's answers; these get no LocalizedText.
  engine::Text* t = localized ? Caption(caption, text, fontSize, Theme::kTextLight)
                              : Ui::AddText(caption, text, fontSize, Theme::kTextLight);
  if (label != nullptr) *label = t;
  return button;
}

// A vertical scroll view filling `object`; its content is laid out as a grid of `cell`.
engine::GameObject* AddGridScroll(engine::GameObject* object, engine::Vector2 cell, int columns,
                                  engine::Vector2 spacing) {
  engine::GameObject* content = nullptr;
  MenuBuild::AddScrollView(object, true, &content);
  // Anchored along the top edge with its pivot there and no height of its own, so the content
  // grows downwards as the size fitter follows the grid. Five category cards in two columns make
  // three rows: 3 * 560 + 2 * 40 = 1760 units, plus the padding.
  Place(content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* grid = AddFixedColumnGrid(content, cell, spacing, columns);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  grid->SetPadding({20, 20, 20, 40});
  content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  // This is the object that cards must be parented to, not the scroll view passed in.
  return content;
}

// A picture that keeps its aspect inside its parent; its fitter is on the same object.
engine::RawImage* AddPicture(engine::GameObject* parent, engine::Vector4 insets,
                             engine::AspectRatioFitter::AspectMode mode) {
  // The holder carries the insets and clips, while the picture inside is resized by its fitter; on
  // a single object the fitter would work against the stretched rect.
  engine::GameObject* holder = Ui::Child("PictureArea", parent);
  Ui::Stretch(holder, insets);
  holder->AddComponent<engine::RectMask>();
  engine::GameObject* picture = Ui::Child("Picture", holder);
  Ui::Pin(picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
  Ui::RectOf(picture)->SetPivot({0.5f, 0.5f});
  auto* image = picture->AddComponent<engine::RawImage>();
  // The picture takes no touches itself, leaving them to the button it lies on.
  image->SetRaycastTarget(false);
  picture->AddComponent<engine::AspectRatioFitter>()->SetAspectMode(mode);
  return image;
}

// Makes a detached root, anchored and pivoted at the top left. The size each template passes
// repeats the cell size of the grid its cards go into, for example 470 by 560 for categories, so
// change both together.
std::unique_ptr<engine::GameObject> CellRoot(const char* name, engine::Vector2 size) {
  std::unique_ptr<engine::GameObject> root = Ui::Root(name);
  Place(root.get(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, size);
  return root;
}

engine::Template CategoryWidgetTemplate() {
  return engine::Template("CategoryWidget", [] {
    auto root = CellRoot("CategoryWidget", {470.0f, 560.0f});
    engine::Button* button = AddImageButton(root.get(), Sprites::RoundedRect(36), kCard);
    // The bottom inset of 110 clears the name strip, which begins 15 units up and is 80 tall, so
    // it ends at 95 and leaves a gap of 15.
    engine::RawImage* picture = AddPicture(root.get(), {20.0f, 110.0f, 20.0f, 20.0f},
                                           engine::AspectRatioFitter::AspectMode::FitInParent);
    engine::GameObject* name = Ui::Child("Name", root.get());
    Place(name, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 15.0f}, {-40.0f, 80.0f});
    engine::Text* nameText = Ui::AddText(name, "", 48, kDarkText);
    auto* widget = root->AddComponent<Menu::CategoryWidget>();
    widget->nameLabel = HandleTo(nameText);
    widget->icon = HandleTo(picture);
    widget->button = HandleTo(button);
    return root;
  });
}

engine::Template PuzzleSettingTemplate() {
  return engine::Template("PuzzleSettingWidget", [] {
    auto root = CellRoot("PuzzleSettingWidget", {250.0f, 120.0f});
    engine::Text* label = nullptr;
    // The label starts empty and the widget gets a handle to it, so the caption can be set for the
    // difficulty it stands for.
    engine::Button* button = AddButton(root.get(), kAccent, "", 48, false, &label);
    auto* widget = root->AddComponent<Menu::PuzzleSettingWidget>();
    widget->label = HandleTo(label);
    widget->button = HandleTo(button);
    return root;
  });
}

engine::Template PuzzleItemTemplate() {
  return engine::Template("PuzzleItemWidget", [] {
    auto root = CellRoot("PuzzleItemWidget", {1000.0f, 440.0f});
    Ui::AddImage(root.get(), Sprites::RoundedRect(36), kCard, true);
    engine::GameObject* pictureButton = Ui::Child("PictureButton", root.get());
    Place(pictureButton, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {400.0f, 400.0f});
    // The button's own image is clear: it is there to take touches over the 400 by 400 area, and
    // the picture on top is what is seen.
    engine::Button* button = AddImageButton(pictureButton, std::nullopt, kClear);
    engine::RawImage* picture = AddPicture(pictureButton, {0.0f, 0.0f, 0.0f, 0.0f},
                                           engine::AspectRatioFitter::AspectMode::FitInParent);
    engine::GameObject* options = Ui::Child("Difficulties", root.get());
    // The insets leave 1000 - 450 - 20 = 530 units, exactly two columns of 250 with a gap of 30.
    // Widening a cell or the gap needs a smaller left inset or a wider card.
    Ui::Stretch(options, {450.0f, 30.0f, 20.0f, 30.0f});
    auto* grid = AddFixedColumnGrid(options, {250.0f, 120.0f}, {30.0f, 30.0f}, 2);
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto* widget = root->AddComponent<Menu::PuzzleItemWidget>();
    widget->icon = HandleTo(picture);
    widget->button = HandleTo(button);
    widget->settingsParent = HandleTo(Ui::RectOf(options));
    // A template inside a template: the item card carries the difficulty button's prefab, and the
    // grid above is the parent handed over for those buttons.
    widget->puzzleSettingsPrefab = PuzzleSettingTemplate();
    return root;
  });
}

// A random or continue widget: the picture covering the card, the preset below, the progress on
// top for a continue widget.
template <class Widget>
engine::Template PlayWidgetTemplate(const char* name) {
  // The lambda keeps the `name` pointer, not a copy of the characters, so it must outlive the
  // template. Both callers pass string literals.
  return engine::Template(name, [name] {
    auto root = CellRoot(name, {310.0f, 310.0f});
    engine::Button* button = AddImageButton(root.get(), Sprites::RoundedRect(30), kCard);
    // Clips the picture to the card, so a picture made larger than 310 by 310 to cover it does not
    // spill over its neighbours.
    root->AddComponent<engine::RectMask>();
    engine::GameObject* picture = Ui::Child("Picture", root.get());
    Ui::Pin(picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {310.0f, 310.0f});
    Ui::RectOf(picture)->SetPivot({0.5f, 0.5f});
    auto* image = picture->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    engine::GameObject* preset = Ui::Child("Preset", root.get());
    Place(preset, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 70.0f});
    Ui::AddImage(preset, std::nullopt, {0.0f, 0.0f, 0.0f, 0.45f});
    engine::GameObject* presetLabel = Ui::Child("Label", preset);
    Ui::Stretch(presetLabel);
    engine::Text* presetText = Ui::AddText(presetLabel, "", 40, Theme::kTextLight);
    auto* widget = root->template AddComponent<Widget>();
    widget->icon = HandleTo(image);
    widget->puzzleSettingLabel = HandleTo(presetText);
    widget->button = HandleTo(button);
    // Decided at compile time, so a widget type without a `progressLabel` member still compiles;
    // PlayRadomWidget takes this path and gets no progress strip.
    if constexpr (std::is_same_v<Widget, Menu::ContinuePlayingWidget>) {
      engine::GameObject* progress = Ui::Child("Progress", root.get());
      Place(progress, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 70.0f});
      Ui::AddImage(progress, std::nullopt, {0.0f, 0.0f, 0.0f, 0.45f});
      engine::GameObject* progressLabel = Ui::Child("Label", progress);
      Ui::Stretch(progressLabel);
      widget->progressLabel = HandleTo(Ui::AddText(progressLabel, "", 40, Theme::kTextLight));
    }
    return root;
  });
}

engine::GameObject* Title(engine::GameObject* page, const char* key, bool localized = true) {
  engine::GameObject* title = Ui::Child("Title", page);
  Place(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTitleHeight});
  Ui::AddImage(title, std::nullopt, Theme::kTopBar);
  engine::GameObject* label = Ui::Child("Label", title);
  Ui::Stretch(label);
  // The home tab passes false, which keeps its title as written instead of using it as a
  // localization key.
  if (localized) {
    Caption(label, key, 72, Theme::kTextLight);
  } else {
    Ui::AddText(label, key, 72, Theme::kTextLight);
  }
  return title;
}

// A tab page hung from the top with the tab bar's height left free below, sliding by its width.
template <class Page>
Page* TabPage(engine::GameObject* content, const char* name) {
  engine::GameObject* page = Ui::Child(name, content);
  // With the pivot at the top and a height 200 less than the parent's, the space left over falls
  // at the bottom, where the tab bar goes. A parent 1920 tall gives a page of 1720.
  Place(page, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, -kTabBarHeight});
  page->AddComponent<engine::CanvasGroup>();
  auto* slide = page->AddComponent<Tween::PositionTween>();
  slide->local = true;
  slide->playbackTime = 0.25f;
  // The page component is added last, after the CanvasGroup and the slide, so both are already on
  // the object when it is created.
  return page->AddComponent<Page>();
}

// A section of the home tab: a heading and a grid of cards.
template <class Section>
Section* HomeSection(engine::GameObject* parent, const char* name, const char* heading,
                     engine::Vector4 insets) {
  engine::GameObject* section = Ui::Child(name, parent);
  Ui::Stretch(section, insets);
  engine::GameObject* head = Ui::Child("Heading", section);
  Place(head, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 100.0f});
  Caption(head, heading, 54, Theme::kTextLight);
  engine::GameObject* list = Ui::Child("List", section);
  // The top inset of 100 equals the heading's height, so the cards scroll below the heading.
  Ui::Stretch(list, {0.0f, 0.0f, 0.0f, 100.0f});
  // Three cards of 310 and two gaps of 30 take 990 units of width.
  engine::GameObject* cards = AddGridScroll(list, {310.0f, 310.0f}, 3, {30.0f, 30.0f});
  auto* widget = section->AddComponent<Section>();
  widget->widgetsParent = HandleTo(Ui::RectOf(cards));
  return widget;
}

void BuildHomeTab(engine::GameObject* content) {
  auto* tab = TabPage<Menu::HomeTab>(content, kHomeTabName);
  // Home is the tab marked as default, and unlike the other two its page is not switched off after
  // building.
  tab->isDefault = true;
  engine::GameObject* page = tab->GetGameObject();
  Title(page, "Tesselon", false);
  const float below = kTitleHeight + 20.0f;
  // The two sections are placed by insets that depend on each other. On a page 1720 tall, this one
  // runs from 220 to 690 below the top and the random one from 720 to 1700, a gap of 30. Both
  // stretch with the page, so a taller page narrows that gap and from 1750 on they meet.
  auto* continued = HomeSection<Menu::ContinuePlayingSection>(
      page, "ContinueSection", "Continue Playing", {0.0f, 1030.0f, 0.0f, below});
  continued->continueWidgetPrefab =
      PlayWidgetTemplate<Menu::ContinuePlayingWidget>("ContinuePlayingWidget");
  auto* random = HomeSection<Menu::PickRandomSection>(page, "RandomSection", "Pick a Puzzle",
                                                      {0.0f, 20.0f, 0.0f, 720.0f});
  random->playRandomPrefab = PlayWidgetTemplate<Menu::PlayRadomWidget>("PlayRadomWidget");
}

void BuildCategoriesTab(engine::GameObject* content) {
  auto* tab = TabPage<Menu::CategoriesTab>(content, kCategoriesTabName);
  engine::GameObject* page = tab->GetGameObject();
  Title(page, "Categories");
  engine::GameObject* list = Ui::Child("List", page);
  Ui::Stretch(list, {0.0f, 0.0f, 0.0f, kTitleHeight});
  engine::GameObject* cards = AddGridScroll(list, {470.0f, 560.0f}, 2, {40.0f, 40.0f});
  tab->categoriesParent = HandleTo(Ui::RectOf(cards));
  tab->categoryPrefab = CategoryWidgetTemplate();
  // Switched off once the whole page is built and its handles are set.
  page->SetActive(false);
}

// One option: caption, switch (knob at the right when on) and, when it has one, an info button.
void OptionRow(engine::GameObject* page, const char* name, const char* caption,
               SettingsOptions option, float y, bool info) {
  engine::GameObject* row = Ui::Child(name, page);
  Place(row, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {-80.0f, 180.0f});
  Ui::AddImage(row, Sprites::RoundedRect(36), kCard);
  engine::GameObject* label = Ui::Child("Caption", row);
  // The caption begins at 50 and ends 370 units before the row's right edge, which is exactly
  // where the info button begins. That button ends at 270 and the switch begins at 240, leaving 30
  // between them. The caption keeps this width on rows without an info button.
  Place(label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {-420.0f, 0.0f});
  Caption(label, caption, 54, kDarkText, true, engine::TextAnchor::MiddleLeft);

  engine::GameObject* toggle = Ui::Child("Switch", row);
  Place(toggle, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {200.0f, 100.0f});
  engine::Button* button = AddImageButton(toggle, Sprites::RoundedRect(50), engine::Color::White());
  engine::GameObject* knob = Ui::Child("Knob", toggle);
  // A knob 84 wide, centred 50 units off the middle of a switch 200 wide, reaches 92 and so keeps
  // 8 units from the end. The slide below uses the same 50 on both sides.
  Place(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 0.0f}, {84.0f, 84.0f});
  Ui::AddImage(knob, Sprites::Disc(128), Theme::kTextLight);
  // Progress 0 is "on": the knob at the right on an orange track.
  auto* slide = knob->AddComponent<Tween::PositionTween>();
  slide->from = {50.0f, 0.0f, 0.0f};
  slide->to = {-50.0f, 0.0f, 0.0f};
  slide->playbackTime = 0.18f;
  auto* colour = toggle->AddComponent<Tween::ColorTween>();
  colour->from = kAccent;
  colour->to = kSwitchOff;
  colour->playbackTime = 0.18f;
  // The knob's slide drives the track's colour, so one tween shows the state.
  slide->_onProgress.AddListener([c = HandleTo(colour)](float progress) {
    if (Tween::ColorTween* tween = c.Get()) tween->AtProgress(progress);
  });

  auto* widget = row->AddComponent<Menu::SettingsOptionWidget>();
  widget->setting = option;
  // The widget gets the knob's slide alone; the track follows through the listener above, so
  // nothing else needs to drive the colour tween.
  widget->toggleTween = slide->HandleOf<Tween::TweenBase>();
  widget->button = HandleTo(button);
  if (info) {
    engine::GameObject* infoObject = Ui::Child("InfoButton", row);
    Place(infoObject, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-270.0f, 0.0f}, {100.0f, 100.0f});
    engine::Button* infoButton = AddImageButton(infoObject, Sprites::Disc(128), kDarkText);
    engine::GameObject* mark = Ui::Child("Label", infoObject);
    Ui::Stretch(mark);
    Ui::AddText(mark, "i", 56, Theme::kTextLight);
    // Rows built with `info` false leave this handle unset, as the "Shuffle Pieces" row does.
    widget->infoButton = HandleTo(infoButton);
  }
}

void BuildSettingsTab(engine::GameObject* content) {
  auto* tab = TabPage<Menu::SettingsTab>(content, kSettingsTabName);
  engine::GameObject* page = tab->GetGameObject();
  Title(page, "Settings");
  // Rows are 180 tall and placed 220 apart, which leaves gaps of 40. The first starts at 260, 60
  // below the title; a fourth row would go at -920.
  OptionRow(page, "FreeSnapOption", "Sticky Puzzle", SettingsOptions::FreeSnap, -260.0f, true);
  OptionRow(page, "RotationOption", "Rotate Puzzle", SettingsOptions::Rotation, -480.0f, true);
  OptionRow(page, "ShufflePiecesOption", "Shuffle Pieces", SettingsOptions::ShufflePieces, -700.0f,
            false);
  page->SetActive(false);
}

void BuildTabBar(engine::GameObject* content) {
  // The captions stand in the same order as the pages built in BuildMenu, and the array's size
  // sets the number of tabs, so a new page needs its caption at the matching place.
  const std::array<const char*, 3> captions{"Home", "Categories", "Settings"};
  MenuBuild::BuildTabBar(content, {kTabBarName, kTabBarHeight, {0.0f, 0.0f}, {300.0f, 150.0f}},
                         captions.size(), [&captions](engine::GameObject* tab, size_t i) {
                           engine::GameObject* label = Ui::Child("Label", tab);
                           Ui::Stretch(label);
                           Caption(label, captions[i], 46, Theme::kTextLight);
                         });
}

void BuildCategoryPanel(engine::GameObject* content) {
  engine::GameObject* page = Ui::Child(kCategoryPanelName, content);
  // Fills the whole content, tab bar included, unlike the tab pages, which stop above the bar.
  Ui::Stretch(page);
  page->AddComponent<engine::CanvasGroup>();
  // The opaque backdrop takes touches, so the page and tab bar underneath cannot be pressed
  // through gaps between the rows.
  Ui::AddImage(page, Sprites::VerticalGradient(Theme::kBackgroundTop, Theme::kBackgroundBottom),
               engine::Color::White(), true);
  auto* slide = page->AddComponent<Tween::PositionTween>();
  // The panel comes in from the right by one full reference width and ends centred.
  slide->from = {Theme::kReferenceResolution.x, 0.0f, 0.0f};
  slide->to = {0.0f, 0.0f, 0.0f};
  slide->playbackTime = 0.25f;
  auto* overlay = page->AddComponent<Menu::CategoryOverlay>();

  engine::GameObject* title = Ui::Child("Title", page);
  Place(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTitleHeight});
  Ui::AddImage(title, std::nullopt, Theme::kTopBar);
  engine::GameObject* name = Ui::Child("Name", title);
  // The back button ends at 40 + 124 = 164, inside the 200 kept free on the left; the same inset
  // on the right keeps the name centred on the screen.
  Ui::Stretch(name, {200.0f, 0.0f, 200.0f, 0.0f});
  overlay->categoryName = HandleTo(Ui::AddText(name, "", 72, Theme::kTextLight));
  engine::GameObject* back = Ui::Child("BackButton", title);
  Place(back, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {124.0f, 124.0f});
  engine::Button* backButton = AddImageButton(back, Sprites::Disc(128), Theme::kButton);
  engine::GameObject* arrow = Ui::Child("Label", back);
  Ui::Stretch(arrow);
  Ui::AddText(arrow, "<", 64, Theme::kTextLight);
  // The listener holds a handle, not a pointer, so a press after the overlay is gone does nothing.
  backButton->onClick.AddPersistentListener([self = HandleTo(overlay)] {
    if (Menu::CategoryOverlay* o = self.Get()) o->OnBack();
  });

  engine::GameObject* list = Ui::Child("List", page);
  Ui::Stretch(list, {0.0f, 0.0f, 0.0f, kTitleHeight});
  engine::GameObject* rows = AddGridScroll(list, {1000.0f, 440.0f}, 1, {0.0f, 40.0f});
  overlay->puzzlesParent = HandleTo(Ui::RectOf(rows));
  // The row prefab brings the difficulty buttons with it through its own nested prefab.
  overlay->puzzleWidgetPrefab = PuzzleItemTemplate();
  page->SetActive(false);
}

void BuildPrompt(engine::GameObject* content) {
  engine::GameObject* object = Ui::Child(kPromptPanelName, content);
  Ui::Stretch(object);
  object->AddComponent<engine::CanvasGroup>();
  // The dimmed screen behind the question takes every touch.
  Ui::AddImage(object, std::nullopt, kDim, true);
  auto* pop = object->AddComponent<Tween::ScaleTween>();
  // The pop starts at 92 percent of the size and ends at full size; z stays at 1 throughout.
  pop->from = {0.92f, 0.92f, 1.0f};
  pop->to = engine::Vector3::One();
  pop->playbackTime = 0.15f;
  auto* prompt = object->AddComponent<Menu::PromptOverlay>();
  prompt->closePreviousWhenOpened = false;

  engine::GameObject* panel = Ui::Child("Panel", object);
  // The panel's 700 units are shared out by the pieces below: the title takes 40 to 160 from the
  // top, the answers 50 to 180 from the bottom, and the description's insets of 180 and 220 leave
  // it 300 in between. A taller title or answer row needs larger insets there.
  Ui::Pin(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 700.0f});
  Ui::RectOf(panel)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(panel, Sprites::RoundedRect(48), Theme::kPanel, true);
  engine::GameObject* title = Ui::Child("Title", panel);
  Place(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {-80.0f, 120.0f});
  prompt->title = HandleTo(Ui::AddText(title, "", 64, kDarkText));
  engine::GameObject* description = Ui::Child("Description", panel);
  Ui::Stretch(description, {60.0f, 220.0f, 60.0f, 180.0f});
  engine::Text* descriptionText = Ui::AddText(description, "", 42, kDarkText, false);
  // Wrapping keeps a long description inside the panel's width instead of running out at the
  // sides.
  descriptionText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  prompt->description = HandleTo(descriptionText);

  // The answers in a row: a hidden one leaves the other centred.
  engine::GameObject* answers = Ui::Child("Answers", panel);
  Place(answers, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {0.0f, 130.0f});
  auto* row = answers->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(60.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The group neither sizes nor stretches the answers, so the 320 by 130 set on each stays. Both
  // together take 320 + 60 + 320 = 700 of the panel's 900; forced expansion would spread them
  // apart instead of keeping them together in the middle.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  engine::GameObject* reject = Ui::Child("RejectButton", answers);
  Ui::RectOf(reject)->SetSizeDelta({320.0f, 130.0f});
  engine::Text* rejectText = nullptr;
  // The label comes back through `rejectText`, so the prompt holds both the button and its text
  // and can word the answer for each question.
  prompt->rejectButton = HandleTo(AddButton(reject, kSwitchOff, "", 52, false, &rejectText));
  prompt->reject = HandleTo(rejectText);
  engine::GameObject* accept = Ui::Child("AcceptButton", answers);
  Ui::RectOf(accept)->SetSizeDelta({320.0f, 130.0f});
  engine::Text* acceptText = nullptr;
  prompt->acceptButton = HandleTo(AddButton(accept, kAccent, "", 52, false, &acceptText));
  prompt->accept = HandleTo(acceptText);
  object->SetActive(false);
}

}  // namespace

// The calls fix the sibling order, and later siblings are drawn over earlier ones: the category
// panel must follow the tab bar to cover it, and the prompt comes last so that its dimmed screen
// lies over everything else.
void BuildMenu(engine::GameObject* content) {
  if (content == nullptr) return;
  BuildHomeTab(content);
  BuildCategoriesTab(content);
  BuildSettingsTab(content);
  BuildTabBar(content);
  BuildCategoryPanel(content);
  BuildPrompt(content);
}

namespace {

engine::Button* RoundButton(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                            engine::Vector2 position, const char* caption) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, anchor, position, {124.0f, 124.0f});
  engine::Button* button = AddImageButton(object, Sprites::Disc(128), Theme::kButton);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddText(label, caption, 56, Theme::kTextLight);
  return button;
}

}  // namespace

void BuildGameplay(engine::GameObject* content, Menu::GameplayMenuController& controller) {
  // Returning here leaves the controller's `puzzle` and `nextButton` handles untouched.
  if (content == nullptr) return;
  engine::GameObject* screen = Ui::Child(kPuzzleOverlayName, content);
  Ui::Stretch(screen);
  screen->AddComponent<engine::CanvasGroup>();

  const GameTemplates::BoardParts parts = GameTemplates::BuildBoardArea(screen);
  // The tray is built from the board's parts, so the board area has to come first. The link back
  // from the board to the tray is set further down, once the tray exists.
  Gameplay::PuzzlePiecesPanel* tray = GameTemplates::BuildTray(screen, parts);

  // The top bar: back and progress always; piece order and the picture toggle fade with the game.
  engine::GameObject* top = Ui::Child("TopGroup", screen);
  Place(top, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTopBarHeight});
  engine::GameObject* topBack = Ui::Child("Background", top);
  // Negative insets push the background 40 units past the left, right and top edges, which moves
  // most of its rounded upper corners out of view; the bottom stays level with the bar.
  Ui::Stretch(topBack, {-40.0f, 0.0f, -40.0f, -40.0f});
  Ui::AddImage(topBack, Sprites::RoundedRect(48), Theme::kTopBar);
  engine::Button* back = RoundButton(top, "BackButton", {0.0f, 0.5f}, {100.0f, 0.0f}, "<");
  engine::GameObject* progress = Ui::Child("ProgressText", top);
  Ui::Pin(progress, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 100.0f});
  auto* progressWidget = progress->AddComponent<Gameplay::PuzzleProgressWidget>();
  progressWidget->label = HandleTo(Ui::AddText(progress, "0%", 66, Theme::kTextLight));

  // The filter and picture buttons sit in a group of their own so that one alpha fade covers both;
  // the back button and the progress text are outside it and keep their full alpha.
  engine::GameObject* controls = Ui::Child("Controls", top);
  Ui::Stretch(controls);
  controls->AddComponent<engine::CanvasGroup>();
  auto* controlsFade = controls->AddComponent<Tween::AlphaTween>();
  controlsFade->from = 0.0f;
  controlsFade->to = 1.0f;
  controlsFade->playbackTime = 0.3f;
  // The two buttons are 150 apart and 124 wide, which leaves 26 between them.
  engine::Button* filter =
      RoundButton(controls, "FilterButton", {1.0f, 0.5f}, {-250.0f, 0.0f}, "^");
  engine::Button* toggleButton =
      RoundButton(controls, "PictureToggle", {1.0f, 0.5f}, {-100.0f, 0.0f}, "?");
  auto* toggleColour = toggleButton->GetGameObject()->AddComponent<Tween::ColorTween>();
  toggleColour->from = Theme::kButton;
  toggleColour->to = kAccent;
  toggleColour->playbackTime = 0.2f;
  auto* toggle = toggleButton->GetGameObject()->AddComponent<Gameplay::PuzzleImageToggle>();
  // Starts off, in step with the colour tween, whose `from` is the button's plain colour.
  toggle->state = false;

  // The reference picture under the top bar's right end.
  engine::GameObject* reference = Ui::Child("PuzzleImage", screen);
  // Centred 230 in from the right and 230 below the bar, a picture 400 wide keeps 30 units to
  // both. The pivot set next is part of this sum.
  Ui::Pin(reference, {1.0f, 1.0f}, {-230.0f, -kTopBarHeight - 230.0f}, {400.0f, 400.0f});
  Ui::RectOf(reference)->SetPivot({0.5f, 0.5f});
  auto* referenceImage = reference->AddComponent<engine::RawImage>();
  referenceImage->SetRaycastTarget(false);
  auto* referenceFade = reference->AddComponent<Tween::AlphaTween>();
  referenceFade->from = 0.0f;
  referenceFade->to = 1.0f;
  referenceFade->playbackTime = 0.25f;
  auto* puzzleImage = reference->AddComponent<Gameplay::PuzzleImage>();

  // The next button, hidden until a completion's delay has passed.
  engine::GameObject* next = Ui::Child(kNextButtonName, screen);
  Place(next, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, GameTemplates::kTrayHeight + 60.0f},
        {460.0f, 150.0f});
  engine::Button* nextButton = AddButton(next, kAccent, "Next", 60, true);
  auto* nextGroup = next->AddComponent<engine::CanvasGroup>();
  // The object stays active but cannot be seen or pressed, and touches pass through to what lies
  // behind. The fade below covers alpha alone, so showing the button also means turning the other
  // two settings back on.
  nextGroup->SetAlpha(0.0f);
  nextGroup->SetInteractable(false);
  nextGroup->SetBlocksRaycasts(false);
  auto* nextFade = next->AddComponent<Tween::AlphaTween>();
  nextFade->from = 0.0f;
  nextFade->to = 1.0f;
  nextFade->playbackTime = 0.3f;

  // Created after the board, tray, top bar and next button, so pieces parented here while they
  // move are drawn over them.
  engine::GameObject* moving = Ui::Child("MovingPieces", screen);
  Ui::Stretch(moving);
  tray->movingPiecesParent = HandleTo(Ui::RectOf(moving));
  // Closes the loop between the board and the tray: the pan and zoom handler now knows the tray
  // too.
  parts.panAndZoom->puzzlePiecesPanel = tray->GetHandle();

  // Added after the parts it refers to, since the handles below need components that already
  // exist.
  auto* overlay = screen->AddComponent<Gameplay::PuzzleOverlay>();
  overlay->isDefault = true;
  overlay->puzzle = HandleTo(parts.board);
  overlay->puzzlePiecesPanel = HandleTo(tray);
  overlay->puzzlePanel = HandleTo(parts.viewport);
  overlay->puzzleImage = HandleTo(puzzleImage);
  // Just the controls' fade is registered here; the reference picture's and the next button's
  // tweens are not in this list.
  overlay->animations.push_back(controlsFade->HandleOf<Tween::TweenBase>());
  overlay->puzzleProgressWidget = HandleTo(progressWidget);
  overlay->backButton = HandleTo(back);
  overlay->puzzleImageToggle = HandleTo(toggle);
  overlay->filterPuzzlePiecesButton = HandleTo(filter);

  // The controller and the overlay point at the same board, so both work on one puzzle. The next
  // button goes to the controller alone.
  controller.puzzle = HandleTo(parts.board);
  controller.nextButton = HandleTo(nextButton);
}

}  // namespace TesselonApp::CatalogueTemplates
