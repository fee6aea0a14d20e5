/*
 * Builds the game screen as one tree of objects inside a template and ties its components together
 * with handles. GamePanelTemplate calls the builders in a fixed order: the board area, then the
 * tray, which needs the board's parts, then the viewer, the finished-picture buttons, the top bar
 * and the game road's parts. BindLayout comes after these, because it finds the strips by path for
 * GameScreenLayout to move. Sibling order decides what covers what, so the place of a call matters
 * as much as what it builds.
 */
#include "app/scene/game_templates.h"

#include <algorithm>
#include <utility>

#include "app/scene/game_progress_label.h"
#include "app/scene/game_road_screen.h"
#include "app/scene/game_road_widgets.h"
#include "app/scene/game_screen_layout.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/piece_template.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "content/base_picture_item_view_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/game_hooks.h"
#include "game/game_over_view.h"
#include "game/game_panel.h"
#include "game/picture_save_share.h"
#include "game/puzzle_image_displayer.h"
#include "game/puzzle_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_mask_atlas_board.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/input/puzzle_panel_interaction.h"
#include "ui/tween_scale.h"

namespace TesselonApp::GameTemplates {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;

constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kOutline{1.0f, 1.0f, 1.0f, 0.22f};
constexpr engine::Color kShadowLight{0.55f, 0.85f, 0.90f, 0.10f};

// `component` is dereferenced, so it must not be null. The handle's type follows the pointer's: a
// RawImage* gives a Handle<RawImage>. Where a field holds a base type, as imgPuzzleFrame does, the
// code calls HandleOf<engine::Graphic>() directly.
template <class T>
engine::Handle<T> HandleTo(T* component) {
  return component->template HandleOf<T>();
}

// A round translucent button with a caption; its image is the click target.
engine::Button* AddRoundButton(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                               engine::Vector2 position, float size, const char* caption,
                               int fontSize) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, anchor, position, {size, size});
  engine::Image* disc = Ui::AddImage(object, Sprites::Disc(128), Theme::kButton, true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(disc);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, fontSize, Theme::kTextLight);
  return button;
}

// Ties the tray's own trigger to the tray's three scene-bound handlers.
void BindTrayTrigger(engine::EventTrigger& trigger, engine::Handle<Gameplay::PuzzlePiecesPanel> t) {
  // The lambdas keep a handle and look the tray up at each event, so an event that arrives after
  // the tray is gone does nothing.
  trigger.AddEntry(engine::EventTriggerType::PointerDown, [t](engine::PointerEventData& e) {
    if (auto* tray = t.Get()) tray->EventTrigger_OnPointerDown(e);
  });
  trigger.AddEntry(engine::EventTriggerType::Drag, [t](engine::PointerEventData& e) {
    if (auto* tray = t.Get()) tray->EventTrigger_OnDrag(e);
  });
  trigger.AddEntry(engine::EventTriggerType::PointerUp, [t](engine::PointerEventData& e) {
    if (auto* tray = t.Get()) tray->EventTrigger_OnPointerUp(e);
  });
}

}  // namespace

// The nesting is BoardArea, BoardContent, PuzzlePanel, Board, with the centre point and the piece
// container next to PuzzlePanel under BoardContent. The returned parts are plain pointers into the
// new tree, which the caller passes on while it is still building the screen.
BoardParts BuildBoardArea(engine::GameObject* screen) {
  engine::GameObject* area = Ui::Child("BoardArea", screen);
  Ui::Stretch(area, {0.0f, kTrayHeight, 0.0f, kTopBarHeight});
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  // Only the pan-and-zoom handler moves the board; the scroll view is the visible area.
  scroll->horizontal = false;
  scroll->vertical = false;

  engine::GameObject* content = Ui::Child("BoardContent", area);
  Ui::Stretch(content);
  engine::GameObject* center = Ui::Child("PuzzleCenterPoint", content);
  Ui::Stretch(center);
  engine::GameObject* container = Ui::Child("PieceContainer", content);
  Ui::Stretch(container);

  engine::GameObject* viewportObject = Ui::Child("PuzzlePanel", content);
  Ui::Pin(viewportObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1080.0f});
  // Clear, but it takes the touches that pan and pinch the board.
  Ui::AddImage(viewportObject, std::nullopt, kClear, true);
  BoardParts parts;
  parts.panAndZoom = viewportObject->AddComponent<Gameplay::PuzzlePanelInteraction>();
  viewportObject->AddComponent<Veltrane::TesselonEngine::Tween::ScaleTween>();
  parts.viewport = viewportObject->AddComponent<Gameplay::PuzzlePanel>();

  engine::GameObject* boardObject = Ui::Child("Board", viewportObject);
  Ui::Pin(boardObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f});
  // The well and its outline frame the cells while the puzzle is played.
  engine::GameObject* well = Ui::Child("Well", boardObject);
  // Negative insets grow a rectangle past its parent: on the 900 board, the well and the outline
  // measure 900 + 2 * 22 = 944, and the frame further down 900 + 2 * 34 = 968, which is 12 more on
  // each side.
  Ui::Stretch(well, {-22.0f, -22.0f, -22.0f, -22.0f});
  Ui::AddImage(well, Sprites::RoundedRect(24), Theme::kBoardWell);
  engine::GameObject* outline = Ui::Child("Outline", boardObject);
  Ui::Stretch(outline, {-22.0f, -22.0f, -22.0f, -22.0f});
  Ui::AddImage(outline, Sprites::Frame(24, 4), kOutline);
  engine::GameObject* final = Ui::Child("Final", boardObject);
  Ui::Stretch(final);
  auto* finalImage = final->AddComponent<engine::RawImage>();
  // The final picture covers the whole board once it is enabled. It is no touch target, so touches
  // on it are left to the viewport's clear image, which pans and pinches.
  finalImage->SetRaycastTarget(false);
  finalImage->SetEnabled(false);
  engine::GameObject* frame = Ui::Child("Frame", boardObject);
  Ui::Stretch(frame, {-34.0f, -34.0f, -34.0f, -34.0f});
  engine::Image* frameImage = Ui::AddImage(frame, Sprites::Frame(30, 16), Theme::kFrame);

  auto* board = boardObject->AddComponent<Gameplay::Puzzle>();
  board->puzzlePiecePrefab = PieceTemplate();
  board->imgPuzzleFrame = frameImage->HandleOf<engine::Graphic>();
  board->imgPuzzleFinal = HandleTo(finalImage);
  board->puzzleCenterPoint = HandleTo(Ui::RectOf(center));
  board->puzzlePieceContainer = HandleTo(Ui::RectOf(container));
  auto atlas = std::make_unique<Gameplay::BoardMaskAtlas>();
  // This piece exists only to be read: the atlas takes the highlight strength and size from the
  // piece class's own defaults, so a change there reaches both.
  const Gameplay::PuzzlePiece pieceValues;
  atlas->highlightEffectStrength = pieceValues.HighlightStrength();
  atlas->highlightEffectSize = pieceValues.HighlightEffectSize();
  // The board owns the atlas from here on and `atlas` is null after the move, so its fields have
  // to be set before this line.
  board->maskAtlas = std::move(atlas);

  parts.viewport->puzzle = HandleTo(board);
  parts.board = board;
  return parts;
}

// Needs the parts from BuildBoardArea, with viewport and board set. The returned tray is not
// complete yet: movingPiecesParent stays unset until GamePanelTemplate has made the MovingPieces
// object.
Gameplay::PuzzlePiecesPanel* BuildTray(engine::GameObject* screen, const BoardParts& parts) {
  engine::GameObject* trayObject = Ui::Child("PiecesTray", screen);
  engine::RectTransform* trayRect = Ui::RectOf(trayObject);
  trayRect->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                         {0.0f, kTrayHeight});
  trayObject->AddComponent<engine::CanvasGroup>();
  // Keep this the tray's first child and keep its name. GamePanelTemplate fetches it with
  // GetChild(0) to read its Image, and BindLayout looks it up as "PiecesTray/Background".
  engine::GameObject* back = Ui::Child("Background", trayObject);
  Ui::Stretch(back, {-40.0f, -40.0f, -40.0f, 0.0f});
  Ui::AddImage(back, Sprites::RoundedRect(48), Theme::kTray);
  engine::GameObject* edge = Ui::Child("Edge", trayObject);
  // As wide as the tray less 120, so the line stops 60 short of each end: 960 long in a tray of
  // 1080.
  Ui::RectOf(edge)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                 {-120.0f, 4.0f});
  Ui::AddImage(edge, Sprites::RoundedRect(2), kOutline);

  engine::GameObject* scrollObject = Ui::Child("Scroll", trayObject);
  Ui::Stretch(scrollObject);
  // Invisible but a touch target, so a touch between two pieces still lands on this object, which
  // carries the scroll view and the trigger.
  Ui::AddImage(scrollObject, std::nullopt, kClear, true);
  // The row's clip reaches a piece's height above the tray, so a piece pulled up out of its slot
  // stays whole until it is handed to the board.
  scrollObject->AddComponent<engine::RectMask>()->SetPadding({0.0f, 0.0f, 0.0f, -kTrayHeight});
  auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  auto* trigger = scrollObject->AddComponent<engine::EventTrigger>();

  engine::GameObject* rowObject = Ui::Child("Row", scrollObject);
  engine::RectTransform* row = Ui::RectOf(rowObject);
  // Anchored and pivoted at the left edge, so when the row's width changes from the starting 1080
  // it grows to the right and its first slot stays put. Its height follows the tray's.
  row->SetPlacement({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 0.0f});
  scroll->SetContent(row);

  auto* tray = trayObject->AddComponent<Gameplay::PuzzlePiecesPanel>();
  tray->piecesParent = HandleTo(row);
  tray->puzzlePanel = HandleTo(parts.viewport);
  tray->entryTigger = HandleTo(trigger);
  tray->scorllRect = HandleTo(scroll);
  tray->puzzle = HandleTo(parts.board);
  tray->pieceGap = kTrayPieceGap;
  tray->leftPadding = kTrayLeftPadding;
  tray->topPadding = kTrayTopPadding;
  // Comes last because the handlers need a handle to the tray component, which is added only after
  // the trigger.
  BindTrayTrigger(*trigger, HandleTo(tray));
  return tray;
}

namespace {

// `panel` must already be on the screen and `viewer` already built, since the two buttons and the
// progress label take handles to them. The panel's own fields may still be empty, as they are read
// on a click or later and not here.
engine::GameObject* BuildTopBar(engine::GameObject* screen, GamePanel* panel,
                                engine::Handle<Gameplay::PuzzleImageDisplayer> viewer) {
  engine::GameObject* top = Ui::Child("TopGroup", screen);
  Ui::RectOf(top)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                {0.0f, kTopBarHeight});
  top->AddComponent<engine::CanvasGroup>();
  engine::GameObject* back = Ui::Child("Background", top);
  Ui::Stretch(back, {-40.0f, 0.0f, -40.0f, -40.0f});
  Ui::AddImage(back, Sprites::RoundedRect(48), Theme::kTopBar);

  const auto self = panel->HandleOf<GamePanel>();
  engine::Button* backButton =
      AddRoundButton(top, "BackButton", {0.0f, 0.5f}, {100.0f, 0.0f}, 124.0f, "<", 64);
  backButton->onClick.AddListener([self] {
    if (GamePanel* p = self.Get()) p->OnBackButtonClick();
  });
  engine::Button* viewButton =
      AddRoundButton(top, "ViewButton", {1.0f, 0.5f}, {-100.0f, 0.0f}, 124.0f, "?", 60);
  viewButton->onClick.AddListener([viewer] {
    Gameplay::PuzzleImageDisplayer* displayer = viewer.Get();
    if (displayer == nullptr) return;
    // One button both opens and closes the viewer. The object's own active flag decides, so no
    // separate open state has to be kept in step with it.
    if (displayer->GetGameObject()->ActiveSelf()) {
      displayer->Hide();
    } else {
      displayer->Show();
    }
  });

  engine::GameObject* progress = Ui::Child("ProgressText", top);
  Ui::Pin(progress, {0.5f, 0.5f}, {0.0f, 18.0f}, {420.0f, 90.0f});
  engine::Text* progressText = Ui::AddText(progress, "0%", 66, Theme::kTextLight);
  engine::GameObject* count = Ui::Child("PieceCountText", top);
  Ui::Pin(count, {0.5f, 0.5f}, {0.0f, -50.0f}, {420.0f, 50.0f});
  engine::Text* countText = Ui::AddText(count, "", 34, Theme::kTextDim, false);

  // The label component gets handles to both texts and to the panel. Until it writes to them, they
  // show "0%" and nothing.
  auto* label = top->AddComponent<GameProgressLabel>();
  label->gamePanel = self;
  label->progressText = HandleTo(progressText);
  label->pieceCountText = HandleTo(countText);
  return top;
}

// Returns the viewer and also sets `image` to the picture inside it, which GamePanelTemplate later
// gives the panel as displayerImage.
Gameplay::PuzzleImageDisplayer* BuildViewer(engine::GameObject* display, engine::RawImage*& image) {
  engine::GameObject* viewerObject = Ui::Child("ImageDisplayer", display);
  Ui::Pin(viewerObject, {1.0f, 1.0f}, {-kViewerInset, -kTopBarHeight - kViewerInset},
          {360.0f, 360.0f});
  // With a centred pivot the position names the middle of the viewer. It is 360 wide and its
  // centre is 210 in, so 210 - 180 = 30 units stay free at the right edge and below the top bar.
  // This is also the home place GameScreenLayout sets for a tall window.
  Ui::RectOf(viewerObject)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(viewerObject, Sprites::RoundedRect(28), Theme::kPanel, true);
  engine::GameObject* picture = Ui::Child("Picture", viewerObject);
  Ui::Stretch(picture, {14.0f, 14.0f, 14.0f, 14.0f});
  image = picture->AddComponent<engine::RawImage>();
  image->SetRaycastTarget(false);
  auto* viewer = viewerObject->AddComponent<Gameplay::PuzzleImageDisplayer>();
  const auto handle = viewer->HandleOf<Gameplay::PuzzleImageDisplayer>();
  engine::Button* close =
      AddRoundButton(viewerObject, "CloseButton", {1.0f, 1.0f}, {-8.0f, -8.0f}, 72.0f, "x", 40);
  close->onClick.AddListener([handle] {
    if (auto* v = handle.Get()) v->OnButtonCloseClicked();
  });
  // Hidden from the start; the top bar's view button shows it.
  viewerObject->SetActive(false);
  return viewer;
}

// The colour is the sprite's own: the completion fades these images in to white, which keeps the
// white caption readable.
engine::Image* AddFinishedButton(engine::GameObject* parent, const char* name, float x,
                                 const char* caption, engine::Color color) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Pin(object, {0.5f, 0.5f}, {x, 0.0f}, {360.0f, 130.0f});
  engine::Image* image =
      Ui::AddImage(object, Sprites::ColoredRoundedRect(40, color), engine::Color::White(), true);
  object->AddComponent<engine::Button>()->SetTargetGraphic(image);
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, 46, Theme::kTextLight);
  // Starts hidden. The returned image is what the panel receives as savePicBtn or sharePicBtn, and
  // the Button on the same object is what BindSaveShare looks for.
  object->SetActive(false);
  return image;
}

// The board's finished-picture buttons export the board's own full picture.
void BindSaveShare(engine::Image* save, engine::Image* share,
                   engine::Handle<Gameplay::Puzzle> board) {
  // The id is read at the click and not while the screen is built, when no picture need be loaded.
  // Without picture data it is an empty string.
  auto pictureId = [](const Gameplay::Puzzle& p) {
    return p.curPictureItemViewData != nullptr ? p.curPictureItemViewData->PictureID()
                                               : std::string();
  };
  save->GetComponent<engine::Button>()->onClick.AddListener([board, pictureId] {
    if (const Gameplay::Puzzle* p = board.Get())
      Gameplay::PictureSaveShare::OnPicSaveClick(p->PuzzleTexture, pictureId(*p));
  });
  share->GetComponent<engine::Button>()->onClick.AddListener([board, pictureId] {
    if (const Gameplay::Puzzle* p = board.Get())
      Gameplay::PictureSaveShare::OnPicShareClick(p->PuzzleTexture, pictureId(*p));
  });
}

// A path that is not found gives an empty handle and no error. GameScreenLayout tests its own
// strips for null and skips them, so a renamed object simply stays where its builder put it.
engine::Handle<engine::RectTransform> RectAt(engine::GameObject* screen, const char* path) {
  engine::GameObject* found = screen->FindChild(path);
  return found != nullptr ? HandleTo(Ui::RectOf(found)) : engine::Handle<engine::RectTransform>();
}

// Call this once every builder has run: the tool bar, the offer card and the end-of-puzzle panel
// come from BuildScreenParts. The paths repeat the object names given there and in the builders
// above, so a rename has to be made in both places.
void BindLayout(GameScreenLayout& layout, engine::GameObject* screen) {
  layout.screen = HandleTo(Ui::RectOf(screen));
  layout.topBar = RectAt(screen, "TopGroup");
  layout.backButton = RectAt(screen, "TopGroup/BackButton");
  layout.viewButton = RectAt(screen, "TopGroup/ViewButton");
  layout.progressText = RectAt(screen, "TopGroup/ProgressText");
  layout.pieceCountText = RectAt(screen, "TopGroup/PieceCountText");
  layout.boardArea = RectAt(screen, "BoardArea");
  layout.themeContent = RectAt(screen, "ThemeContent");
  layout.tray = RectAt(screen, "PiecesTray");
  layout.trayBackground = RectAt(screen, "PiecesTray/Background");
  layout.toolBar = RectAt(screen, "ToolBar");
  // The order here is the order of the slots: left to right in a tall window, top to bottom in a
  // wide one. The list needs at least as many entries as toolButtons has.
  const char* buttons[] = {"ToolBar/HintButton", "ToolBar/ClearButton", "ToolBar/SortButton",
                           "ToolBar/ShowPictureButton", "ToolBar/ChangeBGButton"};
  for (size_t i = 0; i < layout.toolButtons.size(); ++i)
    layout.toolButtons[i] = RectAt(screen, buttons[i]);
  layout.tipsAdCard = RectAt(screen, "TipsAdCard");
  EndPanelLayout& end = layout.endPanel;
  if (engine::GameObject* over = screen->FindChild("GameOverView")) {
    if (auto* view = over->GetComponent<GameOverView>()) end.view = HandleTo(view);
  }
  end.panel = RectAt(screen, "GameOverView");
  end.back = RectAt(screen, "GameOverView/Bg");
  end.title = RectAt(screen, "GameOverView/Bg/Title");
  end.items = {RectAt(screen, "GameOverView/RecommendItem0"),
               RectAt(screen, "GameOverView/RecommendItem1")};
  end.more = RectAt(screen, "GameOverView/MoreButton");
  end.mask = RectAt(screen, "GameOverView/Mask");
  end.finishedButtons = RectAt(screen, "FinishedButtons");
}

}  // namespace

// The presets are taken by value, because the sort reorders them. None may be null, as the
// comparison dereferences both sides.
engine::Template GamePanelTemplate(PresetList presets) {
  // Sorts by piece count, fewest first: 10 by 10 comes before 12 by 12, as 100 < 144. Presets with
  // equal counts keep the order they came in.
  std::stable_sort(presets.begin(), presets.end(), [](const auto& a, const auto& b) {
    const auto& sa = a->PuzzleSettings();
    const auto& sb = b->PuzzleSettings();
    return sa.rows * sa.columns < sb.rows * sb.columns;
  });
  // The builder copies the list, so it doesn't depend on this function's parameter still existing
  // when it runs.
  return engine::Template(kGamePanelName, [presets] {
    std::unique_ptr<engine::GameObject> root = Ui::Root(kGamePanelName);
    engine::GameObject* screen = root.get();
    Ui::Stretch(screen);
    screen->AddComponent<engine::CanvasGroup>();
    // First on the screen, so its strips are placed before the board and the tray read them.
    auto* layout = screen->AddComponent<GameScreenLayout>();

    // Made before the board area, so the light is drawn behind the board. It has the same insets
    // as the board area, which puts the light's centre behind the board's.
    engine::GameObject* theme = Ui::Child("ThemeContent", screen);
    Ui::Stretch(theme, {0.0f, kTrayHeight, 0.0f, kTopBarHeight});
    engine::GameObject* light = Ui::Child("BoardLight", theme);
    Ui::Pin(light, {0.5f, 0.5f}, {0.0f, 0.0f}, {1500.0f, 1500.0f});
    engine::Image* boardShadow = Ui::AddImage(light, Sprites::Glow(256), kShadowLight);

    const BoardParts parts = BuildBoardArea(screen);
    Gameplay::PuzzlePiecesPanel* tray = BuildTray(screen, parts);

    engine::GameObject* display = Ui::Child("DisplayContent", screen);
    Ui::Stretch(display);
    engine::RawImage* viewerImage = nullptr;
    Gameplay::PuzzleImageDisplayer* viewer = BuildViewer(display, viewerImage);
    parts.viewport->imageDisplayerRectTrans = HandleTo(Ui::RectOf(viewer->GetGameObject()));

    // Between the finished picture and the end-of-puzzle panel below it.
    engine::GameObject* finished = Ui::Child("FinishedButtons", screen);
    Ui::RectOf(finished)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f},
                                       {0.0f, kFinishedButtonsY}, {0.0f, 130.0f});
    // The centres lie 400 apart and each button is 360 wide, which leaves a gap of 40 between Save
    // and Share.
    engine::Image* save =
        AddFinishedButton(finished, "SavePicBtn", -200.0f, "Save", GameRoad::Widgets::kSaveColor);
    engine::Image* share =
        AddFinishedButton(finished, "SharePicBtn", 200.0f, "Share", GameRoad::Widgets::kShareColor);

    // The tray could not get this parent in BuildTray, because the object is made only now.
    engine::GameObject* moving = Ui::Child("MovingPieces", screen);
    Ui::Stretch(moving);
    tray->movingPiecesParent = HandleTo(Ui::RectOf(moving));
    parts.panAndZoom->puzzlePiecesPanel = tray->GetHandle();

    // Added before the top bar and the game road's parts, since both take the panel; its fields
    // are filled in further down.
    auto* panel = screen->AddComponent<GamePanel>();
    engine::GameObject* top =
        BuildTopBar(screen, panel, viewer->HandleOf<Gameplay::PuzzleImageDisplayer>());
    engine::GameObject* trayBack = tray->GetGameObject()->GetChild(0);
    GameRoad::BuildScreenParts(screen, {.panel = panel,
                                        .board = parts.board,
                                        .viewport = parts.viewport,
                                        .tray = tray,
                                        .viewer = viewer,
                                        .boardShadow = boardShadow,
                                        .trayBackground = trayBack->GetComponent<engine::Image>()});
    BindSaveShare(save, share, HandleTo(parts.board));
    // Has to follow BuildScreenParts, or the lookups for the tool bar, the offer card and the end
    // panel would come back empty.
    BindLayout(*layout, screen);
    layout->game = panel->HandleOf<GamePanel>();
    layout->viewer = viewer->HandleOf<Gameplay::PuzzleImageDisplayer>();
    // The finished picture's buttons stay above the end-of-puzzle panel.
    finished->SetAsLastSibling();
    // The viewer and the carried pieces stay above the top bar.
    display->SetAsLastSibling();
    // Each SetAsLastSibling call puts its object above the one before. From the bottom up the
    // result is finished buttons, viewer, carried pieces, so a piece in the hand is never hidden
    // by the other two.
    moving->SetAsLastSibling();

    panel->puzzle = HandleTo(parts.board);
    panel->puzzlePiecesPanel = tray->GetHandle();
    panel->puzzlePanel = HandleTo(parts.viewport);
    // Already sorted by piece count, so an index into this list rises with the number of pieces.
    panel->settingsList = presets;
    panel->displayerImage = HandleTo(viewerImage);
    panel->mObjTopGroup = top->GetHandle();
    panel->mObjDisplayContent = display->GetHandle();
    panel->mObjThemeContent = theme->GetHandle();
    panel->savePicBtn = save->HandleOf<engine::Graphic>();
    panel->sharePicBtn = share->HandleOf<engine::Graphic>();
    // The panel reaches the tray through this hook object, which is built on a handle and doesn't
    // own the tray.
    panel->hooks.piecesTray =
        std::make_shared<Gameplay::Hooks::PuzzlePiecesPanelTray>(tray->GetHandle());
    // The finished screen is handed over inactive and appears once something activates it.
    screen->SetActive(false);
    return root;
  });
}

}  // namespace TesselonApp::GameTemplates
