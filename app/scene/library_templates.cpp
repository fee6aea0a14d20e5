/*
 * Builds the main menu and the category popup in code, as trees of game objects whose components
 * get handles to the parts they drive. Rows and tabs that repeat are wrapped in templates: a name
 * plus a function that builds one instance, registered with a list view or handed to the popup.
 * BuildMainMenu puts the home page first, then the other three pages, then the tab bar, and that
 * order is the tab order. Within each builder the children come first and the handles are filled
 * in once the parts exist. Sizes are in canvas units, and insets run left, bottom, right, top.
 */
#include "app/scene/library_templates.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/banner_daily_templates.h"
#include "app/scene/collection_templates.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/menu_build.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "library/gem_group_item.h"
#include "library/home_category_item.h"
#include "library/home_tree_scroll_view.h"
#include "library/last_progress.h"
#include "library/library_category_grid_popup.h"
#include "library/library_panel.h"
#include "library/library_picture_item_list.h"
#include "library/main_menu_bar.h"
#include "library/main_sticky_head_category_list.h"
#include "ui/internal_app_settings.h"
#include "ui/tab_overlay.h"
#include "ui/tween_scale.h"

namespace TesselonApp::LibraryTemplates {
namespace {

namespace MainMenu = Tesselon::Scripts::Menu::MiscControls::MainMenu;
namespace Cells = Tesselon::Scripts::Menu::Component;
using Tesselon::Scripts::Menu::Panel::Popup::LibraryCategoryGridPopup;
using Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel;

// The heights of the top bar and the tab bar are used twice: as the size of the bar and as the
// inset that keeps its neighbour clear of it. Changing the constant moves both together; a literal
// in one place would leave a gap or an overlap.
constexpr float kTopBarHeight = 170.0f;
constexpr float kTabBarHeight = 200.0f;
constexpr float kBannerRowHeight = 640.0f;
constexpr float kStripHeight = 150.0f;
constexpr float kTabHeight = 96.0f;
constexpr float kStatusRowHeight = 240.0f;
constexpr float kRowSpacing = 40.0f;

constexpr engine::Color kCream{1.0f, 0.95f, 0.86f, 1.0f};
constexpr engine::Color kAccent{0.98f, 0.58f, 0.24f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.30f, 1.0f};
constexpr engine::Color kCellFrame{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color kStrip{0.13f, 0.25f, 0.33f, 0.96f};

// Placement, image buttons, scroll views, grids and the shared colours.
using namespace MenuBuild;

// A full-width row of the feed, `height` tall, hanging from the top.
std::unique_ptr<engine::GameObject> RowRoot(const char* name, float height) {
  std::unique_ptr<engine::GameObject> row = Ui::Root(name);
  // Anchored to both sides with a width of 0 added, so the row takes its parent's width and only
  // the height is fixed.
  Place(row.get(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, height});
  return row;
}

// A caption pill of 150 by 60. The position counts from the parent's top left corner with y
// upward, so (20, -20) means 20 in and 20 down. The image is returned so that the caller can reach
// the badge object through it.
engine::Image* Badge(engine::GameObject* parent, const char* name, engine::Vector2 position,
                     const char* caption, engine::Color color) {
  engine::GameObject* badge = Ui::Child(name, parent);
  Place(badge, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, position, {150.0f, 60.0f});
  engine::Image* image = Ui::AddImage(badge, Sprites::RoundedRect(24), color);
  engine::GameObject* label = Ui::Child("Label", badge);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, 32, Theme::kTextLight);
  return image;
}

// One square picture cell; the row lays it out.
void BuildPictureCell(engine::GameObject* row, const std::string& name,
                      Cells::LibraryPictureItemList& list) {
  // Creation order is drawing order here: the picture lies over the empty placeholder, and the
  // badges, progress pill and lock lie over the picture.
  engine::GameObject* root = Ui::Child(name, row);
  Place(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {440.0f, 440.0f});
  // The frame takes the tap.
  Ui::AddImage(root, Sprites::RoundedRect(36), kCellFrame, true);
  auto* cell = root->AddComponent<Cells::LibraryPictureItemComponent>();

  engine::GameObject* empty = Ui::Child("Empty", root);
  Ui::Stretch(empty, {10.0f, 10.0f, 10.0f, 10.0f});
  Ui::AddImage(empty, Sprites::RoundedRect(28), {0.86f, 0.89f, 0.90f, 1.0f});
  engine::GameObject* emptyGlow = Ui::Child("Glow", empty);
  Ui::Pin(emptyGlow, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
  Ui::RectOf(emptyGlow)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(emptyGlow, Sprites::Glow(128), {1.0f, 1.0f, 1.0f, 0.8f});

  engine::GameObject* picture = Ui::Child("Picture", root);
  Ui::Stretch(picture, {10.0f, 10.0f, 10.0f, 10.0f});
  auto* image = picture->AddComponent<engine::RawImage>();
  // A picture that took raycasts would cover the frame below it and keep taps from reaching it.
  image->SetRaycastTarget(false);

  // Both badges sit at the same spot and would overlap if shown together. They start active, while
  // the state, progress and lock objects start switched off.
  engine::Image* tagNew = Badge(root, "TagNew", {20.0f, -20.0f}, "NEW", kAccent);
  engine::Image* tagFree = Badge(root, "TagFree", {20.0f, -20.0f}, "FREE", Theme::kGood);

  engine::GameObject* state = Ui::Child("State", root);
  Ui::Stretch(state);
  state->SetActive(false);

  // The check disc and the progress text share the middle of one pill in the bottom right corner.
  // Switching the group off hides both, whatever their own active state is.
  engine::GameObject* progressGroup = Ui::Child("ProgressGroup", root);
  Place(progressGroup, {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, 20.0f}, {150.0f, 64.0f});
  Ui::AddImage(progressGroup, Sprites::RoundedRect(28), {0.08f, 0.14f, 0.19f, 0.8f});
  engine::GameObject* complete = Ui::Child("Complete", progressGroup);
  Ui::Pin(complete, {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f});
  Ui::RectOf(complete)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(complete, Sprites::Disc(64), Theme::kGood);
  engine::GameObject* progress = Ui::Child("Progress", progressGroup);
  Ui::Stretch(progress);
  engine::Text* progressText = Ui::AddText(progress, "", 34, Theme::kTextLight);
  progressGroup->SetActive(false);

  engine::GameObject* lock = Ui::Child("Lock", root);
  Ui::Pin(lock, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
  Ui::RectOf(lock)->SetPivot({0.5f, 0.5f});
  engine::Image* lockImage = Ui::AddImage(lock, Sprites::Disc(128), {0.08f, 0.14f, 0.19f, 0.8f});
  lock->SetActive(false);

  // The component knows its parts only through these handles. A part that is added or renamed
  // above needs no lookup by name, but a handle left out here stays empty.
  cell->mPicture = HandleTo(image);
  cell->mTagNew = tagNew->GetGameObject()->GetHandle();
  cell->mTagFree = tagFree->GetGameObject()->GetHandle();
  cell->stateGroup = state->GetHandle();
  cell->mObjProgressGroup = progressGroup->GetHandle();
  cell->mObjCompleteIcon = complete->GetHandle();
  cell->mEmptyIcon = empty->GetHandle();
  cell->mLockIcon = HandleTo(lockImage);
  cell->mProgress = HandleTo(progressText);
  // Cells are appended in call order, so entry 0 of the list is Item1.
  list.mItemList.push_back(HandleTo(cell));
}

// The row root carries the same name as the template. The builder function captures nothing, so it
// can run at any later time, and each run makes a new row with its own three cells.
engine::Template PictureRowTemplate() {
  return engine::Template(MainMenu::HomeTreeScrollView::kPictureRow, [] {
    std::unique_ptr<engine::GameObject> row =
        RowRoot(MainMenu::HomeTreeScrollView::kPictureRow, 440);
    // The list component has to exist before the cells, since BuildPictureCell adds each one to
    // it. The row height of 440 equals the cell height.
    auto* list = row->AddComponent<Cells::LibraryPictureItemList>();
    // "Item1" is the leftmost cell: the first-time guide points at it.
    for (int k = 1; k <= 3; ++k)
      BuildPictureCell(row.get(), "Item" + std::to_string(k), *list);
    return row;
  });
}

// The builder keeps name and caption as plain pointers and runs later, so both strings must
// outlive the template. Literals and named constants do; the text of a temporary string would not.
engine::Template StatusRowTemplate(const char* name, const char* caption, bool glow) {
  return engine::Template(name, [name, caption, glow] {
    std::unique_ptr<engine::GameObject> row = RowRoot(name, kStatusRowHeight);
    if (glow) {
      engine::GameObject* light = Ui::Child("Glow", row.get());
      // The glow is 260 high in a row of 240 and centred, so it reaches 10 past the row at the top
      // and at the bottom.
      Ui::Pin(light, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f});
      Ui::RectOf(light)->SetPivot({0.5f, 0.5f});
      Ui::AddImage(light, Sprites::Glow(128), {1.0f, 1.0f, 1.0f, 0.25f});
    }
    engine::GameObject* label = Ui::Child("Label", row.get());
    Ui::Stretch(label);
    Ui::AddLocalizedText(label, caption, 44, Theme::kTextDim);
    return row;
  });
}

engine::Template EndLogoTemplate() {
  return engine::Template(MainMenu::HomeTreeScrollView::kEndLogoRow, [] {
    std::unique_ptr<engine::GameObject> row =
        RowRoot(MainMenu::HomeTreeScrollView::kEndLogoRow, kStatusRowHeight);
    // Offsets count from the row's centre, and the row reaches 120 either way. The star spans -20
    // to 100 and the label -95 to -25, which leaves 5 between them.
    engine::GameObject* star = Ui::Child("Logo", row.get());
    Ui::Pin(star, {0.5f, 0.5f}, {0.0f, 40.0f}, {120.0f, 120.0f});
    Ui::RectOf(star)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(star, Sprites::StarBurst(128), engine::Color::White());
    engine::GameObject* label = Ui::Child("Label", row.get());
    Ui::Pin(label, {0.5f, 0.5f}, {0.0f, -60.0f}, {900.0f, 70.0f});
    Ui::RectOf(label)->SetPivot({0.5f, 0.5f});
    Ui::AddText(label, "Tesselon", 44, Theme::kTextDim);
    return row;
  });
}

engine::Template HomePageTemplate() {
  return engine::Template(MainMenu::HomeTreeScrollView::kHomePageRow, [] {
    std::unique_ptr<engine::GameObject> row =
        RowRoot(MainMenu::HomeTreeScrollView::kHomePageRow, kBannerRowHeight);
    // The row only supplies the height of 640 and the name the feed asks for; the pager is built
    // into it by the banner templates.
    BannerDailyTemplates::BuildBannerPager(row.get());
    return row;
  });
}

// A category tab: a cream pill, an orange one while selected, the name on top.
std::unique_ptr<engine::GameObject> CategoryTile(engine::Vector2 size, int fontSize) {
  // Used both for the strip's tabs and for the popup's grid cells, which differ only in size and
  // font size. The root takes the template's name.
  std::unique_ptr<engine::GameObject> tile =
      Ui::Root(MainMenu::MainStickyHeadCategoryList::kTabTemplate);
  Place(tile.get(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, size);
  AddImageButton(tile.get(), Sprites::RoundedRect(40), kCream);
  engine::GameObject* select = Ui::Child("Select", tile.get());
  Ui::Stretch(select);
  engine::Image* mark = Ui::AddImage(select, Sprites::RoundedRect(40), kAccent);
  // A new tile starts unselected. Select is created before Name, so the highlight covers the cream
  // pill but not the text.
  select->SetActive(false);
  engine::GameObject* name = Ui::Child("Name", tile.get());
  Ui::Stretch(name);
  engine::Text* text =
      Ui::AddText(name, "", fontSize, MainMenu::HomeCategoryItem::kNameColor, false);
  auto* item = tile->AddComponent<MainMenu::HomeCategoryItem>();
  item->mNameText = HandleTo(text);
  item->mImageSelect = HandleTo(mark);
  item->mIsSelectChangeColor = true;
  return tile;
}

// A small two-by-two grid of squares: the "all categories" icon.
void GridIcon(engine::GameObject* parent, float cell, engine::Color color) {
  // Squares 0 and 1 form the upper row, 2 and 3 the lower one, with even numbers on the left. The
  // centres lie half of cell + 8 from the middle, which leaves a gap of 8. For a cell of 22 that
  // is 15: square 0 sits at (-15, 15), square 3 at (15, -15), and the icon is 52 across.
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* square = Ui::Child("Square" + std::to_string(k), parent);
    const float dx = (k % 2 == 0 ? -0.5f : 0.5f) * (cell + 8.0f);
    const float dy = (k < 2 ? 0.5f : -0.5f) * (cell + 8.0f);
    Ui::Pin(square, {0.5f, 0.5f}, {dx, dy}, {cell, cell});
    Ui::RectOf(square)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(square, Sprites::RoundedRect(8), color);
  }
}

engine::Template StickyHeadTemplate() {
  return engine::Template(MainMenu::HomeTreeScrollView::kStickyHeadRow, [] {
    std::unique_ptr<engine::GameObject> row =
        RowRoot(MainMenu::HomeTreeScrollView::kStickyHeadRow, kStripHeight);
    auto* strip = row->AddComponent<MainMenu::MainStickyHeadCategoryList>();

    // All that is visible hangs under this child and not directly on the row. The strip component
    // gets its rect below, so the visible part can be moved while the row keeps its place in the
    // feed.
    engine::GameObject* content = Ui::Child("StripContent", row.get());
    Ui::Stretch(content);
    Ui::AddImage(content, Sprites::RoundedRect(30), kStrip);

    engine::GameObject* tabs = Ui::Child("Tabs", content);
    // The right inset of 150 keeps the tabs off the expand button, which takes 106 plus a margin
    // of 24, that is 130, and leaves 20 between them.
    Ui::Stretch(tabs, {20.0f, 0.0f, 150.0f, 0.0f});
    // The flag picks the scroll direction: false here for the sideways strip, true for the
    // vertical feed and the popup grid. The last argument hands back the scroll content when a
    // caller wants it.
    AddScrollView(tabs, false, nullptr);
    auto* list = tabs->AddComponent<engine::ListView>();
    list->orientation = engine::ListView::Orientation::Horizontal;
    list->AddItemTemplate(engine::Template(MainMenu::MainStickyHeadCategoryList::kTabTemplate, [] {
      return CategoryTile({200.0f, kTabHeight}, 40);
    }));
    // With a lead of 10, tabs of 200 and gaps of 20, the tabs start at 10, 230 and 450. The
    // default item size repeats the width given to CategoryTile above, so the two should change
    // together.
    list->Params().itemSpacing = 20.0f;
    list->Params().paddingStart = 10.0f;
    list->Params().paddingEnd = 20.0f;
    list->Params().defaultItemSize = 200.0f;

    engine::GameObject* expand = Ui::Child("ExpandButton", content);
    Place(expand, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {106.0f, 106.0f});
    engine::Button* button = AddImageButton(expand, Sprites::Disc(128), kAccent);
    GridIcon(expand, 22.0f, Theme::kTextLight);

    strip->mLoopListView = HandleTo(list);
    strip->content = HandleTo(Ui::RectOf(content));
    strip->expendButton = HandleTo(button);
    return row;
  });
}

// The star counter: a dark pill with a gold star, the balance and a plus.
Cells::GemGroupItem* BuildStarCounter(engine::GameObject* parent) {
  engine::GameObject* root = Ui::Child("GemGroupItem", parent);
  // Hung from the right end of the bar, 36 in from its edge.
  Place(root, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-36.0f, 0.0f}, {300.0f, 100.0f});
  AddImageButton(root, Sprites::RoundedRect(50), {0.08f, 0.14f, 0.19f, 0.75f});
  engine::GameObject* star = Ui::Child("Star", root);
  // The star's pivot is its centre, 50 from the pill's left edge. At 110 wide in a pill 100 high
  // it sticks out by 5 at the left, top and bottom.
  Place(star, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {50.0f, 0.0f}, {110.0f, 110.0f});
  Ui::AddImage(star, Sprites::StarBurst(128), kGold);
  engine::GameObject* count = Ui::Child("Count", root);
  // The text box runs from 100 to 210 of the pill's 300. The plus takes the last 82, its 68 and a
  // margin of 14, so a centred balance has 8 clear before it.
  Ui::Stretch(count, {100.0f, 0.0f, 90.0f, 0.0f});
  engine::Text* text = Ui::AddText(count, "0", 48, Theme::kTextLight);
  engine::GameObject* plus = Ui::Child("Plus", root);
  Place(plus, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-14.0f, 0.0f}, {68.0f, 68.0f});
  Ui::AddImage(plus, Sprites::Disc(64), Theme::kGood);
  engine::GameObject* plusLabel = Ui::Child("Label", plus);
  Ui::Stretch(plusLabel);
  Ui::AddText(plusLabel, "+", 48, Theme::kTextLight);
  auto* counter = root->AddComponent<Cells::GemGroupItem>();
  counter->txtDiamand = HandleTo(text);
  return counter;
}

Cells::LastProgress* BuildContinueCard(engine::GameObject* parent) {
  // With the right side as pivot, x = 640 puts the 600 wide card at 40 to 640. At x = -640 its
  // right edge lies 640 to the left of the parent, so no part of it shows.
  engine::GameObject* card = Ui::Child("LastProgress", parent);
  // Anchored on the left edge with its right side as pivot: at the mirrored x it is off screen.
  Place(card, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {640.0f, 40.0f}, {600.0f, 210.0f});
  Ui::AddImage(card, Sprites::RoundedRect(40), {0.08f, 0.14f, 0.19f, 0.92f}, true);
  engine::GameObject* frame = Ui::Child("CoverFrame", card);
  Place(frame, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {170.0f, 170.0f});
  Ui::AddImage(frame, Sprites::RoundedRect(24), kCellFrame);
  engine::GameObject* cover = Ui::Child("Cover", frame);
  Ui::Stretch(cover, {6.0f, 6.0f, 6.0f, 6.0f});
  auto* image = cover->AddComponent<engine::RawImage>();
  // Keeps the cover from taking the taps meant for the card.
  image->SetRaycastTarget(false);
  engine::GameObject* title = Ui::Child("Title", card);
  // The width is the card's minus 235: 600 - 235 = 365, so the text runs from 215 to 580. That is
  // 25 after the cover frame, which ends at 190, and 20 short of the card's right edge. The
  // progress line uses the same span.
  Place(title, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {215.0f, 40.0f}, {-235.0f, 70.0f});
  Ui::AddLocalizedText(title, "Continue", 46, Theme::kTextLight, true,
                       engine::TextAnchor::MiddleLeft);
  engine::GameObject* progress = Ui::Child("Progress", card);
  Place(progress, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {215.0f, -40.0f}, {-235.0f, 60.0f});
  engine::Text* text = Ui::AddText(progress, "1%", 40, kGold, true, engine::TextAnchor::MiddleLeft);
  auto* last = card->AddComponent<Cells::LastProgress>();
  last->progressText = HandleTo(text);
  last->cover = HandleTo(image);
  // The card stays hidden until it is switched on.
  card->SetActive(false);
  return last;
}

// Lays out the home page from the bar at the top down to the feed, then connects the panel. The
// panel comes last because it needs handles to the feed and to the continue card.
void BuildHomePage(engine::GameObject* content) {
  engine::GameObject* page = Ui::Child(
      Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::HomePanelMainOverlayName,
      content);
  // Ends the page above the tab bar, which lies over the bottom of the same content root.
  Ui::Stretch(page, {0.0f, kTabBarHeight, 0.0f, 0.0f});

  engine::GameObject* topBar = Ui::Child("TopBar", page);
  Place(topBar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTopBarHeight});
  engine::GameObject* title = Ui::Child("Title", topBar);
  Ui::Stretch(title, {50.0f, 0.0f, 400.0f, 0.0f});
  Ui::AddText(title, "Tesselon", 72, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft);
  BuildStarCounter(topBar);

  engine::GameObject* feedObject = Ui::Child("LibraryTreeScrollView", page);
  // Starts the feed right below the top bar, so rows do not scroll behind the title and the
  // counter.
  Ui::Stretch(feedObject, {0.0f, 0.0f, 0.0f, kTopBarHeight});
  AddScrollView(feedObject, true, nullptr);
  auto* list = feedObject->AddComponent<engine::ListView>();
  // The feed uses rows of six kinds, each picked by template name. All are registered before the
  // feed component is added, and a new kind of row needs its template here too.
  list->AddItemTemplate(HomePageTemplate());
  list->AddItemTemplate(StickyHeadTemplate());
  list->AddItemTemplate(StatusRowTemplate(MainMenu::HomeTreeScrollView::kListLoadingRow,
                                          "Loading pictures...", true));
  list->AddItemTemplate(
      StatusRowTemplate(MainMenu::HomeTreeScrollView::kPageLoadingRow, "Loading more...", false));
  list->AddItemTemplate(EndLogoTemplate());
  list->AddItemTemplate(PictureRowTemplate());
  list->Params().itemSpacing = kRowSpacing;
  list->Params().paddingEnd = 60.0f;
  // 440 is the height of a picture row. The other rows differ from it (640, 150 and 240), so this
  // default is not their real size.
  list->Params().defaultItemSize = 440.0f;
  list->Params().recycleMargin = 200.0f;
  auto* feed = feedObject->AddComponent<MainMenu::HomeTreeScrollView>();
  feed->mLoopListView = HandleTo(list);

  // Where the strip sits while stuck: over the list's top edge.
  engine::GameObject* anchor = Ui::Child("StickyHeadTop", page);
  Place(anchor, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kTopBarHeight},
        {0.0f, kStripHeight});
  feed->mStickeyHeadItemTopPosition = anchor->GetTransform()->HandleOf<engine::Transform>();

  // Created after the feed, so the card is drawn over the rows.
  Cells::LastProgress* card = BuildContinueCard(page);

  auto* panel = page->AddComponent<LibraryPanel>();
  // The one page built here that is marked as default. It also stays active, while AdoptTabPage
  // switches the others off.
  panel->isDefault = true;
  panel->libraryTreeScrollView = HandleTo(feed);
  panel->lastProgress = HandleTo(card);
}

// A tab page not built yet still takes its place in the tab order.
class PlaceholderTabPage : public Veltrane::TesselonEngine::Menu::TabOverlay {};

// Makes a built page fit the tab bar's needs: placement, a tab component and a hidden start. A
// null page is passed over and gets no substitute.
void AdoptTabPage(engine::GameObject* page) {
  if (page == nullptr) return;
  // Hung from the top with the tab bar's height left free below: the tab slide rests pages at
  // anchored position zero, which an inset stretch would not be.
  Ui::RectOf(page)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                 {0.0f, -kTabBarHeight});
  // A page that brings its own tab component keeps it; a second one would count the page twice
  // among the tabs.
  if (page->GetComponent<Veltrane::TesselonEngine::Menu::TabOverlay>() == nullptr)
    page->AddComponent<PlaceholderTabPage>();
  page->SetActive(false);
}

// Draws a tab's icon from plain shapes around the parent's centre, later pieces over earlier ones.
// The number is the tab's index, with 3 and anything higher falling to the default case.
void TabIcon(engine::GameObject* parent, int tab) {
  const engine::Color c = Theme::kTextLight;
  auto piece = [&](const char* name, engine::Vector2 position, engine::Vector2 size,
                   engine::Sprite sprite, engine::Color color) {
    engine::GameObject* part = Ui::Child(name, parent);
    Ui::Pin(part, {0.5f, 0.5f}, position, size);
    Ui::RectOf(part)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(part, sprite, color);
  };
  switch (tab) {
    case 0:
      GridIcon(parent, 26.0f, c);
      break;
    case 1:
      // The page spans -34 to 26 in height and the coloured bar 16 to 32, so the bar covers the
      // page's top edge and rises 6 above it.
      piece("Page", {0.0f, -4.0f}, {66.0f, 60.0f}, Sprites::RoundedRect(10), c);
      piece("Top", {0.0f, 24.0f}, {66.0f, 16.0f}, Sprites::RoundedRect(6), kAccent);
      break;
    case 2:
      // Two equal squares shifted by 16 both ways. The half transparent one comes first so that
      // the solid one covers it.
      piece("Back", {10.0f, 10.0f}, {52.0f, 52.0f}, Sprites::RoundedRect(10),
            {1.0f, 1.0f, 1.0f, 0.5f});
      piece("Front", {-6.0f, -6.0f}, {52.0f, 52.0f}, Sprites::RoundedRect(10), c);
      break;
    default:
      // The head reaches down to -1 and the body starts at -5, which leaves a gap of 4 between
      // them.
      piece("Head", {0.0f, 16.0f}, {34.0f, 34.0f}, Sprites::Disc(64), c);
      piece("Body", {0.0f, -20.0f}, {62.0f, 30.0f}, Sprites::RoundedRect(14), c);
      break;
  }
}

void BuildTabBar(engine::GameObject* content) {
  // The order must match the order in which BuildMainMenu makes the pages: the index picks the
  // caption and the icon here, and the page of the same rank belongs to it.
  const std::array<const char*, 4> captions{"Home", "Daily", "Collections", "My Puzzles"};
  std::vector<engine::Toggle*> toggles;
  // The shared builder is named in full because this function has the same name and hides it. It
  // runs the callback once the tab object exists, and fills toggles for the loop below.
  engine::GameObject* bar = MenuBuild::BuildTabBar(
      content, {"MainMenuBar", kTabBarHeight, {0.0f, 8.0f}, {220.0f, 170.0f}}, captions.size(),
      [&captions](engine::GameObject* tab, size_t i) {
        engine::GameObject* icon = Ui::Child("Icon", tab);
        Ui::Pin(icon, {0.5f, 0.5f}, {0.0f, 30.0f}, {80.0f, 80.0f});
        Ui::RectOf(icon)->SetPivot({0.5f, 0.5f});
        TabIcon(icon, static_cast<int>(i));
        engine::GameObject* label = Ui::Child("Label", tab);
        Place(label, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {0.0f, 60.0f});
        Ui::AddLocalizedText(label, captions[i], 36, Theme::kTextLight);
      },
      &toggles);
  auto* menuBar = bar->AddComponent<Cells::MainMenuBar>();
  // Passes the toggles on in the order they were filled in, which keeps toggle and page ranks the
  // same.
  for (engine::Toggle* toggle : toggles)
    menuBar->tabToggleComponents.push_back(HandleTo(toggle));
}

}  // namespace

// A null content root builds nothing. The home page does not go through AdoptTabPage, since it has
// its own placement and panel and must start visible. The bar is made last, so it lies in front of
// the pages.
void BuildMainMenu(engine::GameObject* content) {
  if (content == nullptr) return;
  BuildHomePage(content);
  AdoptTabPage(BannerDailyTemplates::BuildDailyPanel(content));
  AdoptTabPage(CollectionTemplates::BuildCollectionsPanel(content));
  AdoptTabPage(CollectionTemplates::BuildMyPuzzlesPanel(content));
  BuildTabBar(content);
}

// Builds the popup as an inactive object and returns it. The object itself is the moving frame;
// the dimmer, the sheet and its controls are children and scale with it.
engine::GameObject* BuildCategoryGridPopup(engine::GameObject* popupContent) {
  engine::GameObject* object = Ui::Child(LibraryCategoryGridPopup::kOverlayName, popupContent);
  // A bottom sheet; the popup sets its height to half the reference height when created.
  Place(object, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
        {0.0f, Theme::kReferenceResolution.y * 0.5f});
  object->AddComponent<engine::CanvasGroup>();
  auto* pop = object->AddComponent<Veltrane::TesselonEngine::Tween::ScaleTween>();
  // Only the height is animated, from 92% to full in 0.18 s. The pivot is at the bottom edge, so
  // the sheet grows upward and stays on the screen's edge.
  pop->from = {1.0f, 0.92f, 1.0f};
  pop->to = engine::Vector3::One();
  pop->playbackTime = 0.18f;
  auto* popup = object->AddComponent<LibraryCategoryGridPopup>();
  // The click listeners hold this handle and not the pointer. Once the popup is gone Get() yields
  // null and a late click does nothing.
  const auto self = HandleTo(popup);

  // The dimmed screen above the sheet closes it.
  engine::GameObject* dimmer = Ui::Child("Dimmer", object);
  // The negative top inset stretches the dimmer upward. The sheet is half a reference height tall,
  // and 1.5 more make it two reference heights, so screens taller than the reference are still
  // covered. It is created before the sheet, which therefore stays in front and takes its own
  // taps.
  Ui::Stretch(dimmer, {0.0f, 0.0f, 0.0f, -Theme::kReferenceResolution.y * 1.5f});
  engine::Button* dimButton = AddImageButton(dimmer, std::nullopt, kDim);
  dimButton->onClick.AddPersistentListener([self] {
    if (auto* p = self.Get()) p->OnClickClose();
  });

  engine::GameObject* sheet = Ui::Child("Sheet", object);
  // Reaches 60 below the bottom edge, so the lower corners, rounded by 60, fall outside and the
  // sheet looks cut off straight.
  Ui::Stretch(sheet, {0.0f, -60.0f, 0.0f, 0.0f});
  Ui::AddImage(sheet, Sprites::RoundedRect(60), Theme::kPanel, true);

  engine::GameObject* title = Ui::Child("Title", sheet);
  // 300 narrower than the sheet and centred, so 150 stays free on each side. The close button
  // needs 140 of it, its 100 and a margin of 40.
  Place(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {-300.0f, 110.0f});
  Ui::AddLocalizedText(title, "All categories", 56, kDarkText, true);

  engine::GameObject* close = Ui::Child("CloseButton", sheet);
  Place(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -34.0f}, {100.0f, 100.0f});
  engine::Button* closeButton =
      AddImageButton(close, Sprites::Disc(128), {0.0f, 0.0f, 0.0f, 0.08f});
  closeButton->onClick.AddPersistentListener([self] {
    if (auto* p = self.Get()) p->OnClickClose();
  });
  engine::GameObject* closeLabel = Ui::Child("Label", close);
  Ui::Stretch(closeLabel);
  Ui::AddText(closeLabel, "x", 52, kDarkText);

  engine::GameObject* grid = Ui::Child("Grid", sheet);
  // The top inset of 160 clears the title, which ends 140 down. The bottom one counts from the
  // sheet's edge, 60 below the popup's, so the grid ends 60 above the popup's bottom.
  Ui::Stretch(grid, {40.0f, 120.0f, 40.0f, 160.0f});
  engine::GameObject* itemRoot = nullptr;
  AddScrollView(grid, true, &itemRoot);
  // Hangs the scroll content from the top with no height of its own, so that the fitter below lets
  // it grow downward.
  Place(itemRoot, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Three columns of 310 with gaps of 25 are 980 wide. Seven tiles make three rows, 3 * 110 + 2 *
  // 30 = 390 high before any padding, and the fitter takes the height from the grid.
  MenuBuild::AddFixedColumnGrid(itemRoot, {310.0f, 110.0f}, {25.0f, 30.0f}, 3);
  itemRoot->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  popup->itemRoot = itemRoot->GetHandle();
  // The tile size repeats the grid's cell size above; keep the two equal.
  popup->itemTemplate = engine::Template(MainMenu::MainStickyHeadCategoryList::kTabTemplate, [] {
    return CategoryTile({310.0f, 110.0f}, 36);
  });
  object->SetActive(false);
  return object;
}

}  // namespace TesselonApp::LibraryTemplates
