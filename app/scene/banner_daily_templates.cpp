/*
 * Assembles the object trees of a sideways pager of featured pages and of a vertical list of daily
 * pictures. The two public builders make the fixed frame at once and register the repeated items
 * with a list view as templates, each a name with a function that builds one item. Handles to the
 * texts, pictures and marks are stored in the components on each tree, which fill them in later.
 * The order of children matters: later ones draw over earlier ones, and code here relies on that
 * for placeholders, masks and shadows.
 */
#include "app/scene/banner_daily_templates.h"

#include <memory>
#include <string>

#include "app/scene/banner_drag_handover.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "library/daily_panel.h"
#include "library/daily_picture_item_list.h"
#include "library/daily_tree_scroll_view.h"
#include "library/library_page_category_item_view.h"
#include "library/library_page_daily_item_view.h"
#include "library/library_page_view.h"
#include "library/tree_view_item_head.h"
#include "services/localization_text.h"
#include "ui/tween_curve.h"
#include "ui/tween_position.h"

namespace TesselonApp::BannerDailyTemplates {
namespace {

using Tesselon::Scripts::Menu::Component::DailyPictureItemComponent;
using Tesselon::Scripts::Menu::Component::DailyPictureItemList;
using Tesselon::Scripts::Menu::MiscControls::DailyMenu::DailyTreeScrollView;
using Tesselon::Scripts::Menu::MiscControls::DailyMenu::TreeViewItemHead;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::LibraryPageCategoryItemView;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::LibraryPageDailyItemView;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::LibraryPageView;
using Tesselon::Scripts::Menu::Panel::DailyPanel;

// Layout, in canvas units of the 1080 x 1920 reference.
constexpr float kSideMargin = 40.0f;
// Gap between a card's edge and its picture, through which the panel shows as a border.
constexpr float kCardInset = 12.0f;
// Kept free below the pages. The dots are 24 high and sit 18 above the bottom, so they take 18 to
// 42 of these 70.
constexpr float kDotsBand = 70.0f;
constexpr float kDotSize = 24.0f;
constexpr float kDotSpacing = 14.0f;
constexpr float kHeaderHeight = 170.0f;
constexpr float kTodayRowHeight = 820.0f;
constexpr float kMonthHeadHeight = 150.0f;
constexpr float kDefaultRowHeight = 480.0f;
constexpr float kBadgeSize = 190.0f;

constexpr engine::Color kCardShade{0.0f, 0.0f, 0.0f, 0.22f};
// Also backs the caption bar of a collection page and the progress plate of a daily cell.
constexpr engine::Color kBadge{0.10f, 0.19f, 0.25f, 0.82f};
constexpr engine::Color kEmptyWell{0.80f, 0.86f, 0.88f, 1.0f};
constexpr engine::Color kDotNormal{1.0f, 1.0f, 1.0f, 0.45f};
// Text colour of the ribbon; the caption bar of a collection page does not use it.
constexpr engine::Color kCaption{0.08f, 0.14f, 0.19f, 0.78f};
constexpr engine::Color kHeadText{1.0f, 1.0f, 1.0f, 0.92f};

engine::RectTransform* Rect(engine::GameObject* object) {
  return Ui::RectOf(object);
}

// A view root that the recycling list places: the full cross extent, `length` along the axis.
std::unique_ptr<engine::GameObject> ListItemRoot(const std::string& name, bool horizontal,
                                                 float length) {
  std::unique_ptr<engine::GameObject> root = Ui::Root(name);
  if (horizontal) {
    // Anchored to the left edge over the full height. The size is relative on a stretched axis, so
    // 0 there means exactly the parent's height, while length is the width.
    Rect(root.get())->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {length, 0});
  } else {
    // The same arrangement turned: stretched along the top edge, with length as the height.
    Rect(root.get())->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, length});
  }
  return root;
}

// A rounded card with a soft shadow, as the first child (the one taps go to) of `parent`.
engine::GameObject* Card(engine::GameObject* parent, engine::Vector4 insets) {
  engine::GameObject* card = Ui::Child("Card", parent);
  // Put in front of any children the parent already has, because taps go to the first child.
  card->GetTransform()->SetSiblingIndex(0);
  Ui::Stretch(card, insets);
  // Fully transparent but a touch target, so the whole card answers taps while the images laid on
  // it let them through.
  Ui::AddImage(card, std::nullopt, {1.0f, 1.0f, 1.0f, 0.0f}, true);
  engine::GameObject* shade = Ui::Child("Shade", card);
  // Insets run left, bottom, right, top, and a negative one reaches outside. The shade therefore
  // starts 4 inside the left edge and 6 below the top, and ends 4 past the right edge and 12 below
  // the bottom. The panel is drawn over it at the card's full size, so only the part sticking out
  // at the right and the bottom is seen.
  Ui::Stretch(shade, {4.0f, -12.0f, -4.0f, 6.0f});
  Ui::AddImage(shade, Sprites::RoundedRect(36), kCardShade);
  engine::GameObject* panel = Ui::Child("Panel", card);
  Ui::Stretch(panel);
  Ui::AddImage(panel, Sprites::RoundedRect(36), Theme::kPanel);
  return card;
}

// The picture area of a card: hidden until a picture arrives, over a calm placeholder.
engine::RawImage* CardPicture(engine::GameObject* card, const char* name) {
  engine::GameObject* well = Ui::Child("Placeholder", card);
  // Has the same insets as the picture, which is added later and so covers this placeholder once
  // it is switched on.
  Ui::Stretch(well, {kCardInset, kCardInset, kCardInset, kCardInset});
  Ui::AddImage(well, Sprites::RoundedRect(28), kEmptyWell);
  engine::GameObject* glow = Ui::Child("Glow", well);
  Ui::Stretch(glow, {60, 60, 60, 60});
  Ui::AddImage(glow, Sprites::Glow(256), {1.0f, 1.0f, 1.0f, 0.6f});

  engine::GameObject* picture = Ui::Child(name, card);
  Ui::Stretch(picture, {kCardInset, kCardInset, kCardInset, kCardInset});
  auto* image = picture->AddComponent<engine::RawImage>();
  // Touches on the picture have to reach the card's transparent image behind it.
  image->SetRaycastTarget(false);
  picture->SetActive(false);
  return image;
}

// The day and month over the top-left corner of a daily card.
void DateBadge(engine::GameObject* card, LibraryPageDailyItemView* view, float size) {
  // All measures follow from the size. At 190 the day fills the badge from 57 upward in text size
  // 87, and the month takes the strip from 14 to about 61 in text size 32; at 220 the text sizes
  // are 101 and 37. Both texts start empty, and the view reaches them through the handles stored
  // here.
  engine::GameObject* badge = Ui::Child("DateBadge", card);
  Ui::Pin(badge, {0, 1}, {kCardInset + 24.0f, -kCardInset - 24.0f}, {size, size});
  Ui::AddImage(badge, Sprites::RoundedRect(30), kBadge);

  engine::GameObject* day = Ui::Child("Day", badge);
  Ui::Stretch(day, {0, size * 0.30f, 0, 0});
  view->mDayText = Ui::AddText(day, "", static_cast<int>(size * 0.46f), Theme::kTextLight)
                       ->HandleOf<engine::Text>();
  engine::GameObject* month = Ui::Child("Month", badge);
  Ui::Stretch(month, {0, 14.0f, 0, size * 0.68f});
  view->mMonthText = Ui::AddText(month, "", static_cast<int>(size * 0.17f), Theme::kFrame)
                         ->HandleOf<engine::Text>();
}

// A ribbon with a localized word at the lower-left of a card.
void Ribbon(engine::GameObject* card, const std::string& key, float width) {
  engine::GameObject* ribbon = Ui::Child("Ribbon", card);
  // 36 in from the card's lower left corner, which is 24 inside the picture's own corner.
  Ui::Pin(ribbon, {0, 0}, {kCardInset + 24.0f, kCardInset + 24.0f}, {width, 84.0f});
  Ui::AddImage(ribbon, Sprites::RoundedRect(30), Theme::kFrame);
  engine::GameObject* label = Ui::Child("Text", ribbon);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, key, 44, kCaption, true);
}

// A daily page: the picture on a card with its date. Both the pager and the Daily list use it.
engine::Template DailyPageTemplate(const std::string& name, bool horizontal, float length,
                                   engine::Vector4 insets, float badge) {
  // The values are captured by copy, so the builder does not depend on parameters that end when
  // this function returns.
  return engine::Template(name, [=] {
    std::unique_ptr<engine::GameObject> root = ListItemRoot(name, horizontal, length);
    auto* view = root->AddComponent<LibraryPageDailyItemView>();
    engine::GameObject* card = Card(root.get(), insets);
    view->mImageSelect = CardPicture(card, "Picture")->HandleOf<engine::RawImage>();
    DateBadge(card, view, badge);
    // The axis also picks the word: the sideways pager says Daily, the vertical list says Today.
    Ribbon(card, horizontal ? "Daily" : "Today", 230.0f);
    return root;
  });
}

// A featured collection of the pager: its cover and, along the bottom, its name.
engine::Template CollectionPageTemplate() {
  return engine::Template(LibraryPageView::kCollectionTemplate, [] {
    std::unique_ptr<engine::GameObject> root =
        ListItemRoot(LibraryPageView::kCollectionTemplate, true, 1080.0f);
    auto* view = root->AddComponent<LibraryPageCategoryItemView>();
    engine::GameObject* card = Card(root.get(), {kSideMargin, 12.0f, kSideMargin, 12.0f});
    engine::RawImage* cover = CardPicture(card, "Cover");
    // CardPicture hands the picture back hidden. Here it is switched on at once, because
    // MaskEmpty, drawn above it, does the hiding instead.
    cover->GetGameObject()->SetActive(true);
    view->mImageSelect = cover->HandleOf<engine::RawImage>();
    // The placeholder stays over the cover until it arrives.
    engine::GameObject* mask = Ui::Child("MaskEmpty", card);
    Ui::Stretch(mask, {kCardInset, kCardInset, kCardInset, kCardInset});
    Ui::AddImage(mask, Sprites::RoundedRect(28), kEmptyWell);
    // Nothing in this builder takes the mask away; the view gets the handle so that the cover can
    // be revealed.
    view->maskEmpty = mask->GetHandle();

    // Added after the mask, so the name can be read while the cover is still missing.
    engine::GameObject* bar = Ui::Child("Caption", card);
    // The width is relative to the card: on a card 1000 wide, 24 less gives 976, flush with the
    // sides of the picture.
    Rect(bar)->SetPlacement({0, 0}, {1, 0}, {0.5f, 0}, {0, kCardInset}, {-2 * kCardInset, 170.0f});
    Ui::AddImage(bar, Sprites::RoundedRect(28), kBadge);
    engine::GameObject* name = Ui::Child("Name", bar);
    // Inside the 170 high bar the name takes 70 to 156 and the type line below it takes 18 to 70,
    // so the two do not overlap.
    Ui::Stretch(name, {44.0f, 70.0f, 44.0f, 14.0f});
    view->mNameText =
        Ui::AddText(name, "", 58, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft)
            ->HandleOf<engine::Text>();
    engine::GameObject* type = Ui::Child("Type", bar);
    Ui::Stretch(type, {44.0f, 18.0f, 44.0f, 100.0f});
    view->mTypeText =
        Ui::AddText(type, "", 38, Theme::kFrame, false, engine::TextAnchor::MiddleLeft)
            ->HandleOf<engine::Text>();
    return root;
  });
}

// One page dot: a narrow light dot, or a wide golden one for the page shown.
engine::GameObject* DotTemplate(engine::GameObject* parent) {
  // Both looks are stretched over the dot, so its size is set in one place. DotSelect is the later
  // child and covers DotNormal when it is switched on; it starts switched off.
  engine::GameObject* dot = Ui::Child("DotTemplate", parent);
  Rect(dot)->SetSizeDelta({kDotSize, kDotSize});
  engine::GameObject* normal = Ui::Child("DotNormal", dot);
  Ui::Stretch(normal);
  Ui::AddImage(normal, Sprites::RoundedRect(12), kDotNormal);
  engine::GameObject* select = Ui::Child("DotSelect", dot);
  Ui::Stretch(select);
  Ui::AddImage(select, Sprites::RoundedRect(12), Theme::kFrame);
  select->SetActive(false);
  return dot;
}

// A scroll view over `area` with its content; the list view goes on the same object.
engine::ListView* ScrollList(engine::GameObject* area, bool horizontal) {
  Ui::AddImage(area, std::nullopt, {1.0f, 1.0f, 1.0f, 0.0f}, true);  // catches drags on gaps
  area->AddComponent<engine::RectMask>();
  engine::GameObject* content = Ui::Child("Content", area);
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  // Scrolling is held to one axis, and it must be the same one the list view is given below.
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  scroll->SetContent(Rect(content));
  auto* list = area->AddComponent<engine::ListView>();
  list->orientation = horizontal ? engine::ListView::Orientation::Horizontal
                                 : engine::ListView::Orientation::Vertical;
  return list;
}

// The month head: name on the left, played / days and the arrow on the right.
engine::Template MonthHeadTemplate() {
  return engine::Template(DailyTreeScrollView::kHeadTemplate, [] {
    std::unique_ptr<engine::GameObject> root =
        ListItemRoot(DailyTreeScrollView::kHeadTemplate, false, kMonthHeadHeight);
    // An invisible touch area over the whole head, so that a tap between the texts still reaches
    // the button.
    Ui::AddImage(root.get(), std::nullopt, {1.0f, 1.0f, 1.0f, 0.0f}, true);
    auto* button = root->AddComponent<engine::Button>();
    auto* head = root->AddComponent<TreeViewItemHead>();
    head->mButton = button->HandleOf<engine::Button>();

    engine::GameObject* line = Ui::Child("Line", root.get());
    // The width is the row's less 120, so the line stops 60 short of either side, level with the
    // left edge of the month's name.
    Rect(line)->SetPlacement({0, 0}, {1, 0}, {0.5f, 0}, {0, 18.0f}, {-2 * 60.0f, 3.0f});
    Ui::AddImage(line, std::nullopt, {1.0f, 1.0f, 1.0f, 0.25f});

    engine::GameObject* name = Ui::Child("Month", root.get());
    Ui::Stretch(name, {60.0f, 24.0f, 420.0f, 10.0f});
    head->mText = Ui::AddText(name, "", 60, kHeadText, true, engine::TextAnchor::MiddleLeft)
                      ->HandleOf<engine::Text>();
    engine::GameObject* desc = Ui::Child("Played", root.get());
    Ui::Stretch(desc, {560.0f, 24.0f, 150.0f, 10.0f});
    head->mTextDesc =
        Ui::AddText(desc, "", 44, Theme::kTextDim, false, engine::TextAnchor::MiddleRight)
            ->HandleOf<engine::Text>();

    // A chevron of two bars pointing down; it turns to point up while the month is open.
    engine::GameObject* arrow = Ui::Child("Arrow", root.get());
    Ui::Pin(arrow, {1, 0.5f}, {-70.0f, 4.0f}, {60.0f, 60.0f});
    // Rotation goes about the pivot, so it is moved to the centre to let the arrow turn over in
    // place.
    Rect(arrow)->SetPivot({0.5f, 0.5f});
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject* bar = Ui::Child(side < 0 ? "Left" : "Right", arrow);
      Ui::Pin(bar, {0.5f, 0.5f}, {side * 11.0f, 0.0f}, {36.0f, 9.0f});
      Rect(bar)->SetPivot({0.5f, 0.5f});
      // The left bar falls towards the right and the right bar falls towards the left. A bar 36
      // long covers about 25 across when turned by 45 degrees, and the centres are 22 apart, so
      // the lower ends meet in the middle and form the tip.
      bar->GetTransform()->SetLocalZAngle(side * 45.0f);
      Ui::AddImage(bar, Sprites::RoundedRect(4), Theme::kFrame);
    }
    head->mArrow = arrow->GetHandle();
    return root;
  });
}

// One daily picture cell: the thumbnail, its day, and the player's progress on it.
DailyPictureItemComponent* DailyCell(engine::GameObject* row, int k) {
  engine::GameObject* cell = Ui::Child("Cell" + std::to_string(k), row);
  // Anchored at the row's lower left with the pivot at its top left: the row places it.
  Rect(cell)->SetPlacement({0, 0}, {0, 0}, {0, 1}, {0, 0}, {300.0f, 300.0f});
  // This image takes the touches for the whole cell; the images laid over it below do not, so a
  // tap on the thumbnail or on a plate lands here as well.
  Ui::AddImage(cell, Sprites::RoundedRect(24), Theme::kPanel, true);
  auto* component = cell->AddComponent<DailyPictureItemComponent>();

  engine::GameObject* empty = Ui::Child("Empty", cell);
  // The inset of 8 leaves the cell's own image showing as a border around the placeholder and the
  // picture.
  Ui::Stretch(empty, {8, 8, 8, 8});
  Ui::AddImage(empty, Sprites::RoundedRect(18), kEmptyWell);
  component->mEmptyIcon = empty->GetHandle();

  engine::GameObject* picture = Ui::Child("Picture", cell);
  Ui::Stretch(picture, {8, 8, 8, 8});
  auto* image = picture->AddComponent<engine::RawImage>();
  // A raw image added directly needs this said, or it would catch the taps meant for the cell.
  image->SetRaycastTarget(false);
  component->mPicture = image->HandleOf<engine::RawImage>();

  engine::GameObject* date = Ui::Child("Date", cell);
  Ui::Pin(date, {0, 1}, {20.0f, -20.0f}, {96.0f, 72.0f});
  Ui::AddImage(date, Sprites::RoundedRect(20), kBadge);
  engine::GameObject* dateText = Ui::Child("Text", date);
  Ui::Stretch(dateText);
  component->mDate = Ui::AddText(dateText, "", 40, Theme::kTextLight)->HandleOf<engine::Text>();

  // The percentage and the star share this plate. Plate and star are hidden separately, so
  // switching on the plate alone shows the percentage, and the star appears only when both are on.
  engine::GameObject* progress = Ui::Child("Progress", cell);
  Ui::Pin(progress, {1, 0}, {-20.0f, 20.0f}, {130.0f, 64.0f});
  Ui::AddImage(progress, Sprites::RoundedRect(20), kBadge);
  engine::GameObject* percent = Ui::Child("Percent", progress);
  Ui::Stretch(percent);
  component->mProgress = Ui::AddText(percent, "", 36, Theme::kTextLight)->HandleOf<engine::Text>();
  engine::GameObject* done = Ui::Child("Complete", progress);
  Ui::Pin(done, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
  Rect(done)->SetPivot({0.5f, 0.5f});
  Ui::AddImage(done, Sprites::StarBurst(64), engine::Color::White());
  done->SetActive(false);
  component->mObjCompleteIcon = done->GetHandle();
  component->mObjProgressGroup = progress->GetHandle();
  progress->SetActive(false);
  return component;
}

// Builds one row of three cells. Their handles go into mItemList in the order Cell0, Cell1, Cell2,
// so an index in the list matches the number in the name. The row's height of 480 and the cells'
// 300 by 300 are starting sizes from this template.
engine::Template DailyRowTemplate() {
  return engine::Template(DailyTreeScrollView::kRowTemplate, [] {
    std::unique_ptr<engine::GameObject> root =
        ListItemRoot(DailyTreeScrollView::kRowTemplate, false, kDefaultRowHeight);
    auto* row = root->AddComponent<DailyPictureItemList>();
    for (int k = 0; k < 3; ++k)
      row->mItemList.push_back(DailyCell(root.get(), k)->HandleOf<DailyPictureItemComponent>());
    return root;
  });
}

}  // namespace

// Builds the pager so that it fills the parent, and returns its root. No page is added here: the
// pager component receives the list, the row of dots and the dot template as handles and works
// from those, so each handle must be set before it is used.
engine::GameObject* BuildBannerPager(engine::GameObject* parent) {
  engine::GameObject* root = Ui::Child("LibraryPageView", parent);
  Ui::Stretch(root);
  auto* pager = root->AddComponent<LibraryPageView>();

  engine::GameObject* pages = Ui::Child("Pages", root);
  Ui::Stretch(pages, {0.0f, kDotsBand, 0.0f, 0.0f});
  engine::ListView* list = ScrollList(pages, true);
  pages->AddComponent<CrossAxisDragHandover>();
  list->Params().snapEnabled = true;
  // Equal to the length given to both page templates and to the reference width, so one page fills
  // the view there and snapping rests on a whole page.
  list->Params().defaultItemSize = 1080.0f;
  // A page of 1080 less 40 on either side leaves a card 1000 wide, and the 12 below it is just
  // what the card's shade needs.
  list->AddItemTemplate(DailyPageTemplate(LibraryPageView::kDailyTemplate, true, 1080.0f,
                                          {kSideMargin, 12.0f, kSideMargin, 12.0f}, kBadgeSize));
  list->AddItemTemplate(CollectionPageTemplate());
  pager->mLoopListView = list->HandleOf<engine::ListView>();

  engine::GameObject* dots = Ui::Child("Dots", root);
  Rect(dots)->SetPlacement({0, 0}, {1, 0}, {0.5f, 0}, {0, 18.0f}, {0, kDotSize});
  auto* layout = dots->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(kDotSpacing);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With size control and expansion off, the layout only spaces and centres the dots. A dot keeps
  // the size it was given, so widening one moves its neighbours aside instead of squeezing them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  pager->mDotsRoot = Rect(dots)->HandleOf<engine::RectTransform>();
  pager->mDotTemplate = Rect(DotTemplate(dots))->HandleOf<engine::RectTransform>();
  pager->mParentView = Rect(root)->HandleOf<engine::RectTransform>();
  return root;
}

// Builds the daily page with a header above and the list below, and returns it switched off, so
// the caller or the tabs have to show it. The panel component reaches the list in two steps,
// through its handle to the tree component and that one's handle to the list view.
engine::GameObject* BuildDailyPanel(engine::GameObject* parent) {
  engine::GameObject* root = Ui::Child("DailyPanel", parent);
  Ui::Stretch(root);
  // The page's slide is its overlay tween; the tabs set where it starts.
  auto* slide = root->AddComponent<Veltrane::TesselonEngine::Tween::PositionTween>();
  slide->local = true;
  slide->playbackTime = Theme::kSlideSeconds;
  // The curve rises from 0 at time 0 to 1 at time 1 with soft ends; the length of the slide comes
  // from playbackTime, not from the curve.
  slide->curve = Veltrane::TesselonEngine::Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  root->AddComponent<engine::CanvasGroup>();
  auto* panel = root->AddComponent<DailyPanel>();

  engine::GameObject* header = Ui::Child("Header", root);
  Rect(header)->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight});
  Ui::AddImage(header, std::nullopt, Theme::kTopBar);
  engine::GameObject* title = Ui::Child("Title", header);
  Ui::Stretch(title, {60.0f, 20.0f, 60.0f, 30.0f});
  Ui::AddLocalizedText(title, "Daily", 76, Theme::kTextLight);

  engine::GameObject* area = Ui::Child("DailyList", root);
  // The top inset equals the header's height, so the list begins where the header ends; change
  // both through the same constant.
  Ui::Stretch(area, {0.0f, 0.0f, 0.0f, kHeaderHeight});
  engine::ListView* list = ScrollList(area, false);
  list->Params().paddingStart = 30.0f;
  list->Params().paddingEnd = 40.0f;
  list->Params().itemSpacing = 24.0f;
  // The templates differ in length, 820 for today, 150 for a month head and 480 for a row of
  // pictures; the row's length serves as the default.
  list->Params().defaultItemSize = kDefaultRowHeight;
  list->Params().recycleMargin = 400.0f;
  // The pager's page builder again, set upright. The card has no bottom inset here: its shade
  // hangs 12 below the item, which fits in the item spacing of 24.
  list->AddItemTemplate(DailyPageTemplate(DailyTreeScrollView::kTodayTemplate, false,
                                          kTodayRowHeight, {kSideMargin, 10.0f, kSideMargin, 0.0f},
                                          220.0f));
  list->AddItemTemplate(MonthHeadTemplate());
  list->AddItemTemplate(DailyRowTemplate());
  // Added to the same object as the list view, after the templates it names are registered.
  auto* tree = area->AddComponent<DailyTreeScrollView>();
  tree->mLoopListView = list->HandleOf<engine::ListView>();
  panel->dailyTreeScrollView = tree->HandleOf<DailyTreeScrollView>();

  root->SetActive(false);
  return root;
}

}  // namespace TesselonApp::BannerDailyTemplates
