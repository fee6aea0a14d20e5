/*
 * Builds the chooser's object tree and connects it to one PuzzleChooseDiffcultPanel. That
 * component is added near the start, and the parts made after it store their handles in its fields
 * as they are built. Both carousels come from one builder with a flag: the small one scrolls and
 * uses a layout group, the big one has both scroll axes off and places its entries by hand. The
 * finished tree is left inactive.
 */
#include "app/scene/game_road_chooser.h"

#include <string>

#include "app/scene/game_road_widgets.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "services/localization_text.h"
#include "ui/common_center_item_scroll_rect.h"

namespace TesselonApp::GameRoad {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Gameplay::PuzzleChooseDiffcultPanel;

constexpr float kSmallEntry = 200.0f;
// As wide as the whole reference canvas, so the big carousel shows one count at a time.
constexpr float kBigEntry = 1080.0f;
constexpr float kBottomHeight = 760.0f;

// A horizontal carousel of the six counts; entries are `entry` wide and the first and last can
// be centred (normalised position i x 0.2 centres entry i).
engine::ScrollRect* BuildCarousel(engine::GameObject* parent, const char* name, float y,
                                  float height, float entry, bool small,
                                  PuzzleChooseDiffcultPanel* chooser) {
  engine::GameObject* view = Ui::Child(name, parent);
  Ui::RectOf(view)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, y},
                                 {0.0f, height});
  // The clear image gives the small carousel a surface to be dragged by; on the big one it takes
  // no touches.
  Ui::AddImage(view, std::nullopt, Widgets::kClear, small);
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  scroll->horizontal = small;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;

  engine::GameObject* content = Ui::Child("Entries", view);
  // The side space lets an end entry reach the middle of a 1080-wide view. Small: side 440, width
  // 880 + 1200 = 2080, so the scroll range is 1000, five steps of 200. Big: side 0, width 6480,
  // range 5400, five steps of 1080. The 6 below has to equal the size of kTotalCounts, which the
  // entry loop walks.
  const float side = (1080.0f - entry) * 0.5f;
  const float width = side * 2.0f + entry * 6.0f;
  Ui::RectOf(content)->SetPlacement({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                    {width, 0.0f});
  scroll->SetContent(Ui::RectOf(content));
  engine::HorizontalLayoutGroup* group = nullptr;
  // The group lines the small cells up behind a left padding of 440. Control and expansion are off
  // so that the cells keep the 200 x 200 size they set themselves.
  if (small) {
    group = content->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetPadding({static_cast<int>(side), static_cast<int>(side), 0, 0});
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    view->AddComponent<Veltrane::TesselonEngine::Menu::CenterItemScrollRect>();
    chooser->smallLayoutGroup = group->HandleOf<engine::HorizontalLayoutGroup>();
    chooser->smallScrollView = scroll->HandleOf<engine::ScrollRect>();
  } else {
    chooser->bigScrollView = scroll->HandleOf<engine::ScrollRect>();
  }
  for (size_t i = 0; i < PuzzleChooseDiffcultPanel::kTotalCounts.size(); ++i) {
    const std::string count = std::to_string(PuzzleChooseDiffcultPanel::kTotalCounts[i]);
    engine::GameObject* cell =
        Ui::Child((small ? "Entry" : "BigEntry") + std::to_string(i), content);
    engine::RectTransform* rect = Ui::RectOf(cell);
    if (small) {
      rect->SetSizeDelta({kSmallEntry, kSmallEntry});
      // The centred count's mask: a bright disc behind its number.
      engine::GameObject* mask = Ui::Child("Mask", cell);
      Ui::Pin(mask, {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 170.0f});
      Ui::AddImage(mask, Sprites::Disc(128), Theme::kFrame);
      // Starts hidden. Masks are pushed in the order of kTotalCounts, so an index into maskGroup
      // is also the index of its count.
      mask->SetActive(false);
      chooser->maskGroup.push_back(mask->GetHandle());
      // Added after the mask and so drawn over it: a 150 disc on a 170 mask leaves a rim 10 units
      // wide when the mask is on.
      engine::GameObject* disc = Ui::Child("Disc", cell);
      Ui::Pin(disc, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
      Ui::AddImage(disc, Sprites::Disc(128), Theme::kButton, true);
      engine::GameObject* label = Ui::Child("Count", cell);
      Ui::Stretch(label);
      Ui::AddText(label, count, 54, Theme::kTextLight);
    } else {
      // No layout group here, so the left edge is worked out by hand: with side 0, entry 2 starts
      // at 2160.
      rect->SetPlacement({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f},
                         {side + entry * static_cast<float>(i), 0.0f}, {entry, 0.0f});
      engine::GameObject* label = Ui::Child("Count", cell);
      Ui::Stretch(label);
      // The text is created empty and then filled through the localized phrase, with the count as
      // its argument.
      Veltrane::TesselonEngine::Localization::LocalizedText::Show(
          Ui::AddText(label, "", 84, Theme::kTextLight), "{0} pieces", {count});
    }
  }
  return scroll;
}

}  // namespace

// Returns null when there is no content to build under; otherwise the caller gets the inactive
// root and can still set further fields on its panel.
engine::GameObject* BuildChooser(engine::GameObject* gameplayContent) {
  if (gameplayContent == nullptr) return nullptr;
  engine::GameObject* root = Ui::Child(kChooserName, gameplayContent);
  root->SetAsFirstSibling();
  Ui::Stretch(root);
  root->AddComponent<engine::CanvasGroup>();
  engine::GameObject* backdrop = Ui::Child("Backdrop", root);
  Ui::Stretch(backdrop);
  // Catches the touches that land between the controls.
  Ui::AddImage(backdrop, std::nullopt, Widgets::kClear, true);

  auto* chooser = root->AddComponent<PuzzleChooseDiffcultPanel>();
  // The click listeners capture this handle instead of the raw pointer, so a click that comes
  // after the panel is gone does nothing.
  const auto self = chooser->HandleOf<PuzzleChooseDiffcultPanel>();

  engine::Button* back =
      Widgets::RoundButton(root, "BackButton", {0.0f, 1.0f}, {100.0f, -120.0f}, 124.0f, "<", 64);
  back->onClick.AddListener([self] {
    if (auto* c = self.Get()) c->BackToMainCanvas();
  });

  engine::GameObject* picture = Ui::Child("PictureGroup", root);
  Ui::Pin(picture, {0.5f, 1.0f}, {0.0f, -240.0f}, {900.0f, 900.0f});
  // With the pivot at the top centre the picture hangs from 240 to 1140 units below the top edge;
  // the frame adds 24, to 1164, and the save and share row starts at 1170.
  Ui::RectOf(picture)->SetPivot({0.5f, 1.0f});
  engine::GameObject* frame = Ui::Child("Frame", picture);
  // Negative insets make the frame stick out 24 units around the picture, which is added later and
  // therefore drawn over it.
  Ui::Stretch(frame, {-24.0f, -24.0f, -24.0f, -24.0f});
  Ui::AddImage(frame, Sprites::RoundedRect(36), Theme::kFrame);
  engine::GameObject* image = Ui::Child("Picture", picture);
  Ui::Stretch(image);
  auto* raw = image->AddComponent<engine::RawImage>();
  raw->SetRaycastTarget(false);
  chooser->pictureGroupRect = Ui::RectOf(picture)->HandleOf<engine::RectTransform>();
  chooser->imgPuzzlePicture = raw->HandleOf<engine::RawImage>();

  engine::GameObject* saveShare = Ui::Child("SaveShareGroup", root);
  Ui::Pin(saveShare, {0.5f, 1.0f}, {0.0f, -1230.0f}, {900.0f, 120.0f});
  Ui::RectOf(saveShare)->SetPivot({0.5f, 0.5f});
  // The two buttons are centred 230 units left and right of the middle and are 400 wide, which
  // leaves a gap of 60 between them.
  chooser->savePicBtn = Widgets::PillButton(saveShare, "SavePicBtn", {-230.0f, 0.0f},
                                            {400.0f, 110.0f}, "Save", Widgets::kSaveColor)
                            ->HandleOf<engine::Button>();
  chooser->sharePicBtn = Widgets::PillButton(saveShare, "SharePicBtn", {230.0f, 0.0f},
                                             {400.0f, 110.0f}, "Share", Widgets::kShareColor)
                             ->HandleOf<engine::Button>();
  chooser->saveShareGroup = saveShare->GetHandle();
  saveShare->SetActive(false);

  engine::GameObject* bottom = Ui::Child("BottomGroup", root);
  Ui::RectOf(bottom)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                   {0.0f, kBottomHeight});
  chooser->bottomGroupRect = Ui::RectOf(bottom)->HandleOf<engine::RectTransform>();
  engine::GameObject* shade = Ui::Child("Background", bottom);
  Ui::Stretch(shade, {-40.0f, -40.0f, -40.0f, 0.0f});
  Ui::AddImage(shade, Sprites::RoundedRect(48), Theme::kTray);

  // The rows of the bottom group stack up within its 760 units: Play from 55 to 205, the star
  // reward from 230 to 310, the small carousel from 340 to 560 and the big one from 560 to 710.
  BuildCarousel(bottom, "BigScroll", 560.0f, 150.0f, kBigEntry, false, chooser);
  BuildCarousel(bottom, "SmallScroll", 340.0f, 220.0f, kSmallEntry, true, chooser);

  engine::GameObject* gems = Ui::Child("GemContent", bottom);
  Ui::Pin(gems, {0.5f, 0.0f}, {0.0f, 270.0f}, {400.0f, 80.0f});
  Ui::RectOf(gems)->SetPivot({0.5f, 0.5f});
  engine::GameObject* star = Ui::Child("Star", gems);
  Ui::Pin(star, {0.0f, 0.5f}, {90.0f, 0.0f}, {90.0f, 90.0f});
  Ui::RectOf(star)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(star, Sprites::StarBurst(128), engine::Color::White());
  engine::GameObject* reward = Ui::Child("RewardCount", gems);
  Ui::Pin(reward, {0.0f, 0.5f}, {260.0f, 0.0f}, {220.0f, 80.0f});
  Ui::RectOf(reward)->SetPivot({0.5f, 0.5f});
  chooser->txtRewardCount = Ui::AddText(reward, "5", 56, Theme::kFrame)->HandleOf<engine::Text>();
  chooser->objGemContent = gems->GetHandle();

  engine::Button* play = Widgets::PillButton(bottom, "PlayButton", {0.0f, 0.0f}, {620.0f, 150.0f},
                                             "Play", Theme::kGood);
  // Replaces the placement PillButton gave: the button is now anchored to the bottom centre, its
  // middle 130 units up.
  Ui::RectOf(play->GetGameObject())
      ->SetPlacement({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 130.0f}, {620.0f, 150.0f});
  play->onClick.AddListener([self] {
    if (auto* c = self.Get()) c->OnClickStartGame();
  });
  chooser->btnPlay = play->HandleOf<engine::Button>();
  // Relies on PillButton putting a text below the button; the argument true lets the search
  // include inactive objects.
  chooser->txtButtonContent =
      play->GetGameObject()->GetComponentInChildren<engine::Text>(true)->HandleOf<engine::Text>();

  // Given the same offset of 130 as the Play button, so the bar takes that button's place.
  chooser->sliderProgress =
      Widgets::LoadingBar(bottom, "LoadingBar", {0.0f, 130.0f})->HandleOf<engine::Slider>();
  root->SetActive(false);
  return root;
}

}  // namespace TesselonApp::GameRoad
