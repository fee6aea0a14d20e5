/*
 * Builds the object trees for the Collections and My Puzzles tab pages, the collection detail and
 * settings screens, and the star rating popup. Each builder creates the visuals, adds the
 * controller or view component, and then stores handles to the parts in that component's fields,
 * so the component never has to search for them. The finished tree is left inactive for other code
 * to show. List rows are not built with their page: the list is given templates whose factories
 * make a row on demand. Button listeners reach their panel through a captured handle.
 * BuildSubViewScreens also installs the static hooks through which the library classes reach the
 * app's data and widgets, and the My Puzzles page uses one of them too.
 */
#include "app/scene/collection_templates.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/game_road_widgets.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/render/cpu_image.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "library/collection_detail_grid_view.h"
#include "library/collection_detail_open_data.h"
#include "library/collection_detail_panel.h"
#include "library/collections_panel.h"
#include "library/collections_picture_item_component.h"
#include "library/collections_scroll_list_view.h"
#include "library/favorable_popup.h"
#include "library/favorable_star_item.h"
#include "library/gem_group_item.h"
#include "library/library_picture_item_component.h"
#include "library/library_picture_item_list.h"
#include "library/main_menu_bar.h"
#include "library/my_puzzles_panel.h"
#include "library/my_puzzles_scroll_view.h"
#include "library/picture_cell_hooks.h"
#include "library/settings_panel.h"
#include "services/localization_language_selector.h"
#include "ui/common_version_code.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/tween_position.h"
#include "ui/tween_scale.h"

namespace TesselonApp::CollectionTemplates {
namespace {

namespace View = Tesselon::Scripts::Menu::Panel::View;
namespace Tab = Tesselon::Scripts::Menu::Panel::Tab;
namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
namespace Cells = Tesselon::Scripts::Menu::Component;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::CollectionsScrollListView;
using Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu::MyPuzzlesScrollView;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

// The band the tab pages keep free above their lists for the page title (the main canvas places
// the pages above its tab bar).
constexpr float kPageTop = 250.0f;
constexpr float kPageBottom = 0.0f;
// The detail header, the picture list's top inset and the settings card are all placed from this
// height as well as the bar itself, so they move together when it changes.
constexpr float kScreenBarHeight = 200.0f;

constexpr engine::Color kCellCard{1.0f, 1.0f, 1.0f, 0.96f};
constexpr engine::Color kCellWaiting{0.86f, 0.90f, 0.92f, 1.0f};
constexpr engine::Color kInk{0.13f, 0.22f, 0.29f, 1.0f};
constexpr engine::Color kInkDim{0.13f, 0.22f, 0.29f, 0.62f};
constexpr engine::Color kNewTag{0.93f, 0.36f, 0.36f, 1.0f};
// Used both as a see-through shade over pictures and as the backing of captions such as the
// progress strip and the "Locked" badge, so its alpha has to keep light text readable while the
// picture still shows.
constexpr engine::Color kLockShade{0.05f, 0.10f, 0.14f, 0.55f};
constexpr engine::Color kTrackOff{1.0f, 1.0f, 1.0f, 0.22f};
constexpr engine::Color kStarOff{1.0f, 1.0f, 1.0f, 0.22f};
constexpr engine::Color kStarOn{1.0f, 0.83f, 0.30f, 1.0f};
constexpr engine::Color kSegment{1.0f, 1.0f, 1.0f, 0.12f};

// ---- small controls ----

// The same small controls as the game road's screens.
namespace W = GameRoad::Widgets;

// A white five-pointed star, point up, anti-aliased by 4 x 4 samples per pixel; drawn once.
engine::Sprite StarSprite(int size) {
  // The cache holds a single size. Asking for another size redraws the star and replaces the
  // texture, so callers that alternate between sizes would pay for the drawing on each call. The
  // null test also covers the first call and a texture that no longer exists.
  static engine::Handle<engine::Texture> texture;
  if (texture.Get() == nullptr || texture.Get()->Width() != size) {
    constexpr int kCorners = 10;
    constexpr int kSamples = 4;
    constexpr float kPi = 3.14159265f;
    // With size 128 the tips lie about 61.4 pixels from the centre and the notches about 25.8.
    // Both radii scale with the size, so the shape stays the same and the tips keep a small margin
    // inside the image.
    const float outer = size * 0.48f;
    const float inner = outer * 0.42f;
    float px[kCorners];
    float py[kCorners];
    for (int i = 0; i < kCorners; ++i) {
      // Ten corners, 36 degrees apart, starting straight up at 90 degrees. Even corners are tips
      // and odd ones notches: corner 0 is the top tip, corner 1 a notch at 126 degrees, corner 2
      // the next tip at 162 degrees.
      const float angle = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
      const float radius = i % 2 == 0 ? outer : inner;
      px[i] = size * 0.5f + radius * std::cos(angle);
      // The centre sits a little below the middle, since a star reaches further up than down from
      // its centre. With size 128 it is at 60.2, so the star runs from about 10.5 to 121.6 and no
      // tip is cut off.
      py[i] = size * 0.47f + radius * std::sin(angle);
    }
    // Even-odd test: each outline edge crossed to the right of the point flips the answer, so an
    // odd count means inside. Starting j at the last corner closes the outline. An edge is looked
    // at only when its ends lie on different sides of y, which also keeps level edges, and with
    // them a division by zero, out of the formula.
    const auto inside = [&](float x, float y) {
      bool in = false;
      for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        if ((py[i] > y) != (py[j] > y) &&
            x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
          in = !in;
      }
      return in;
    };
    engine::CpuImage image(size, size, 4);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Counts how many of the 16 sample points, at offsets 0.125, 0.375, 0.625 and 0.875 in
        // both directions, fall inside the star. The count becomes the alpha: 16 hits give 255, 8
        // give 127 and none gives 0. The colour stays white, so an image's tint decides how the
        // star looks.
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx)
            hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
        }
        // Image rows run top first; the star was laid out with y up.
        image.SetPixel(x, size - 1 - y,
                       engine::Color32{255, 255, 255,
                                       static_cast<uint8_t>(hits * 255 / (kSamples * kSamples))});
      }
    }
    texture = engine::Texture::Create(size, size, engine::TextureFormat::RGBA8, "App/Star");
    // If no texture could be created the upload is skipped. The handle then stays empty, so the
    // next call tries again.
    if (engine::Texture* t = texture.Get()) t->SetPixels(image);
  }
  // Each call makes a new sprite over the whole of the shared texture.
  return engine::Sprite::Create(texture,
                                {0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)});
}

// Accepts null and gives an empty handle for it, so builders can wire a part without testing it
// first. The extra "template" keyword is needed because HandleOf is a member template of a
// dependent type.
template <class T>
engine::Handle<T> HandleTo(T* component) {
  return component != nullptr ? component->template HandleOf<T>() : engine::Handle<T>();
}

// Both anchors are the same point, so the object keeps exactly the given size however large its
// parent is. The position runs from that anchor to the object's pivot with y pointing up: {0,
// -140} from a top centre anchor is 140 units below the parent's top edge.
engine::GameObject* Anchored(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                             engine::Vector2 pivot, engine::Vector2 position,
                             engine::Vector2 size) {
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::RectOf(object)->SetPlacement(anchor, anchor, pivot, position, size);
  return object;
}

// A small rounded tag with a caption ("NEW", "FREE", "Locked").
engine::GameObject* Tag(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                        engine::Color color, int fontSize = 34) {
  // The anchor doubles as the pivot, so a tag placed at a corner grows inwards from it. With
  // anchor {1, 1} and position {-28, -28} its top right corner lies 28 units inside the parent's.
  engine::GameObject* tag = Anchored(parent, name, anchor, anchor, position, size);
  Ui::AddImage(tag, Sprites::RoundedRect(24), color);
  engine::GameObject* label = Ui::Child("Label", tag);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, fontSize, Theme::kTextLight);
  return tag;
}

// A vertical recycling list filling `parent` less `insets`, clipped to its own rectangle.
engine::ListView* ScrollList(engine::GameObject* parent, const char* name, engine::Vector4 insets) {
  engine::GameObject* view = Ui::Child(name, parent);
  // Insets are in the order left, bottom, right, top, so a page that keeps room for its title
  // passes kPageTop as the last value.
  Ui::Stretch(view, insets);
  // Clear, but it takes the drags that scroll the list.
  Ui::AddImage(view, std::nullopt, W::kClear, true);
  view->AddComponent<engine::RectMask>();
  engine::GameObject* content = Ui::Child("Content", view);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->SetContent(Ui::RectOf(content));
  // The list is returned without item templates. The caller has to add one for each kind of row
  // the list will show, under the name its view asks for.
  auto* list = view->AddComponent<engine::ListView>();
  list->Params().itemSpacing = 40.0f;
  list->Params().paddingStart = 20.0f;
  list->Params().paddingEnd = 40.0f;
  list->Params().recycleMargin = 300.0f;
  return list;
}

engine::GameObject* PageTitle(engine::GameObject* page, const std::string& title) {
  // Centred 140 units below the page's top and 120 high, the title takes the band from 80 to 200,
  // which fits in the 250 units that kPageTop keeps free above the lists.
  engine::GameObject* object =
      Anchored(page, "Title", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {900.0f, 120.0f});
  Ui::AddLocalizedText(object, title, 76, Theme::kTextLight);
  return object;
}

// A tab page of the main canvas: it slides by its own width through its position tween.
template <class Page>
Page* NewTabPage(engine::GameObject* parent, const char* name) {
  // The tween is set up before the page component is added, and the page is still active on
  // return. Builders finish their wiring first and deactivate the page as their last step.
  engine::GameObject* object = Ui::Child(name, parent);
  Ui::Stretch(object);
  auto* slide = object->AddComponent<Veltrane::TesselonEngine::Tween::PositionTween>();
  slide->local = true;
  slide->playbackTime = Theme::kSlideSeconds;
  return object->AddComponent<Page>();
}

// ---- cells ----

// One square picture cell: the thumbnail on a white card, the "NEW" and "FREE" tags and the
// progress strip. Anchored at its row's lower left with its pivot at its top left, so that the
// row's layout (x, side) puts it inside the row.
Cells::LibraryPictureItemComponent* PictureCell(engine::GameObject* row, int index) {
  engine::GameObject* cell = Ui::Child("Cell" + std::to_string(index), row);
  // The 400 x 400 size is only a starting value that the row's layout replaces. The children use
  // insets or edge offsets, so they follow whatever side the cell is given.
  Ui::RectOf(cell)->SetPlacement({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                                 {400.0f, 400.0f});
  Ui::AddImage(cell, Sprites::RoundedRect(36), kCellCard, true);
  auto* component = cell->AddComponent<Cells::LibraryPictureItemComponent>();

  // The waiting plate has the same 12 unit insets as the picture and is created before it, so the
  // picture covers it exactly once there is one to show.
  engine::GameObject* empty = Ui::Child("EmptyIcon", cell);
  Ui::Stretch(empty, {12.0f, 12.0f, 12.0f, 12.0f});
  Ui::AddImage(empty, Sprites::RoundedRect(28), kCellWaiting);
  engine::GameObject* picture = Ui::Child("Picture", cell);
  Ui::Stretch(picture, {12.0f, 12.0f, 12.0f, 12.0f});
  auto* raw = picture->AddComponent<engine::RawImage>();
  // The card behind is the cell's touch target, so the thumbnail stays out of hit testing.
  raw->SetRaycastTarget(false);

  engine::GameObject* state = Ui::Child("StateGroup", cell);
  Ui::Stretch(state);
  state->SetActive(false);
  engine::GameObject* lock = Ui::Child("LockIcon", cell);
  Ui::Pin(lock, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  Ui::RectOf(lock)->SetPivot({0.5f, 0.5f});
  engine::Image* lockImage = Ui::AddImage(lock, Sprites::Disc(128), kLockShade);
  lock->SetActive(false);

  engine::GameObject* tagNew =
      Tag(cell, "TagNew", {0.0f, 1.0f}, {28.0f, -28.0f}, {120.0f, 56.0f}, "NEW", kNewTag);
  Ui::RectOf(tagNew)->SetPivot({0.0f, 1.0f});
  engine::GameObject* tagFree =
      Tag(cell, "TagFree", {1.0f, 1.0f}, {-28.0f, -28.0f}, {130.0f, 56.0f}, "FREE", Theme::kGood);
  Ui::RectOf(tagFree)->SetPivot({1.0f, 1.0f});

  engine::GameObject* progress = Ui::Child("ProgressGroup", cell);
  // Anchored to both lower corners, so the width is relative: -24 leaves 12 units on either side,
  // in line with the picture's insets. A 400 unit cell gets a strip 376 wide.
  Ui::RectOf(progress)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 12.0f},
                                     {-24.0f, 76.0f});
  Ui::AddImage(progress, Sprites::RoundedRect(28), kLockShade);
  engine::GameObject* percent = Ui::Child("Progress", progress);
  Ui::Stretch(percent);
  engine::Text* percentText = Ui::AddText(percent, "", 40, Theme::kTextLight);
  // Fills the same area as the percentage text, so the two would overlap if both were showing a
  // caption at once.
  engine::GameObject* complete = Ui::Child("CompleteIcon", progress);
  Ui::Stretch(complete);
  Ui::AddLocalizedText(complete, "Completed", 38, Theme::kSnap);

  // From here on the component knows its parts only by these handles. A part added to the cell
  // without a field here would keep its initial state whatever picture the cell shows.
  component->mPicture = HandleTo(raw);
  component->mTagNew = tagNew->GetHandle();
  component->mTagFree = tagFree->GetHandle();
  component->stateGroup = state->GetHandle();
  component->mObjCompleteIcon = complete->GetHandle();
  component->mObjProgressGroup = progress->GetHandle();
  component->mEmptyIcon = empty->GetHandle();
  component->mLockIcon = HandleTo(lockImage);
  component->mProgress = HandleTo(percentText);
  // Tags and strip start hidden, like the lock and the state group above, so a new row shows plain
  // waiting cells until the component turns something on. Hiding comes after the handles are taken
  // and does not affect them.
  tagNew->SetActive(false);
  tagFree->SetActive(false);
  progress->SetActive(false);
  return component;
}

// "HomeItemPrefab": a row of three picture cells across the list's width.
engine::Template PictureRowTemplate() {
  // The factory captures nothing, so it can run at any time after this function has returned. Each
  // run builds a separate row and hands its ownership to the caller. The template's name and the
  // root object's name come from the same constant.
  return engine::Template(View::CollectionDetailGridView::kRowTemplate, [] {
    std::unique_ptr<engine::GameObject> row =
        Ui::Root(View::CollectionDetailGridView::kRowTemplate);
    Ui::RectOf(row.get())->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                        {0.0f, 460.0f});
    auto* cells = row->AddComponent<Cells::LibraryPictureItemList>();
    // The same 60 units that the collection cards keep at their sides, so both kinds of row start
    // at the same left edge in the My Puzzles list.
    cells->paddingLeft = 60;
    cells->spacing = 40;
    for (int k = 0; k < 3; ++k)
      cells->mItemList.push_back(HandleTo(PictureCell(row.get(), k)));
    return row;
  });
}

// "ItemPrefab": one collection as a wide card, its first child the tap target.
engine::Template CollectionCellTemplate() {
  return engine::Template(CollectionsScrollListView::kItemTemplate, [] {
    std::unique_ptr<engine::GameObject> item = Ui::Root(CollectionsScrollListView::kItemTemplate);
    Ui::RectOf(item.get())
        ->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 600.0f});
    auto* cell = item->AddComponent<Cells::CollectionsPictureItemComponent>();

    // The other parts hang below this card and not below the item itself, which keeps the card the
    // item's first child when something is added later.
    engine::GameObject* card = Ui::Child("Card", item.get());
    Ui::Stretch(card, {60.0f, 0.0f, 60.0f, 0.0f});
    Ui::AddImage(card, Sprites::RoundedRect(44), kCellCard, true);

    engine::GameObject* coverArea = Ui::Child("CoverArea", card);
    // The 130 units left free at the bottom hold the caption line. The name is centred at 66 and
    // is 90 high, so it runs from 21 to 111 and stays clear of the cover.
    Ui::Stretch(coverArea, {16.0f, 130.0f, 16.0f, 16.0f});
    coverArea->AddComponent<engine::RectMask>();
    Ui::AddImage(coverArea, Sprites::RoundedRect(32), kCellWaiting);
    engine::GameObject* cover = Ui::Child("Cover", coverArea);
    Ui::Stretch(cover);
    auto* raw = cover->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    engine::GameObject* mask = Ui::Child("MaskEmpty", coverArea);
    Ui::Stretch(mask);
    Ui::AddText(mask, "...", 60, kInkDim);

    // Created last in the cover area so that it shades both the cover and the waiting dots. Unlike
    // the picture cell's lock, it and the dots start visible, so a new card looks locked and
    // waiting until its component says otherwise.
    engine::GameObject* lock = Ui::Child("Lock", coverArea);
    Ui::Stretch(lock);
    Ui::AddImage(lock, std::nullopt, kLockShade);
    Tag(lock, "Badge", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 96.0f}, "Locked", kLockShade, 46);

    engine::GameObject* name =
        Anchored(card, "Name", {0.0f, 0.0f}, {0.0f, 0.5f}, {48.0f, 66.0f}, {640.0f, 90.0f});
    engine::Text* nameText = Ui::AddText(name, "", 52, kInk, true, engine::TextAnchor::MiddleLeft);
    engine::GameObject* count =
        Anchored(card, "Count", {1.0f, 0.0f}, {1.0f, 0.5f}, {-48.0f, 66.0f}, {220.0f, 76.0f});
    Ui::AddImage(count, Sprites::RoundedRect(30), Theme::kGreat);
    // A small stack of two pictures before the number.
    engine::GameObject* back =
        Anchored(count, "IconBack", {0.0f, 0.5f}, {0.5f, 0.5f}, {62.0f, 6.0f}, {40.0f, 40.0f});
    Ui::AddImage(back, Sprites::RoundedRect(8), Theme::kTextDim);
    engine::GameObject* front =
        Anchored(count, "IconFront", {0.0f, 0.5f}, {0.5f, 0.5f}, {54.0f, -4.0f}, {40.0f, 40.0f});
    Ui::AddImage(front, Sprites::RoundedRect(8), Theme::kTextLight);
    // Measured from the badge's left edge, the two icons take 34 to 82 and this label 80 to 190.
    // The text is right aligned, so a short number stays well away from the icons.
    engine::GameObject* countLabel =
        Anchored(count, "Label", {1.0f, 0.5f}, {1.0f, 0.5f}, {-30.0f, 0.0f}, {110.0f, 70.0f});
    engine::Text* countText =
        Ui::AddText(countLabel, "", 40, Theme::kTextLight, true, engine::TextAnchor::MiddleRight);

    cell->mPicture = HandleTo(raw);
    cell->mLockIcon = lock->GetHandle();
    cell->mTxtImageCount = HandleTo(countText);
    cell->mTxtDesc = HandleTo(nameText);
    cell->mMaskEmpty = mask->GetHandle();
    return item;
  });
}

// ---- star counter ----

// The star balance with its star; a tap offers stars for an ad when one is ready.
Cells::GemGroupItem* StarCounter(engine::GameObject* parent) {
  // Anchor and pivot are both at the right middle, so the counter ends 40 units before the bar's
  // right edge and any change of width grows to the left.
  engine::GameObject* counter = Anchored(parent, "GemGroupItem", {1.0f, 0.5f}, {1.0f, 0.5f},
                                         {-40.0f, 0.0f}, {260.0f, 100.0f});
  engine::Image* back = Ui::AddImage(counter, Sprites::RoundedRect(50), W::kCard, true);
  counter->AddComponent<engine::Button>()->SetTargetGraphic(back);
  engine::GameObject* star =
      Anchored(counter, "Star", {0.0f, 0.5f}, {0.5f, 0.5f}, {52.0f, 0.0f}, {92.0f, 92.0f});
  Ui::AddImage(star, Sprites::StarBurst(128), engine::Color::White());
  engine::GameObject* amount =
      Anchored(counter, "Amount", {0.0f, 0.5f}, {0.0f, 0.5f}, {104.0f, 0.0f}, {140.0f, 90.0f});
  engine::Text* text =
      Ui::AddText(amount, "0", 46, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft);
  // The amount reads "0" until the balance is written to it through txtDiamand. No click listener
  // is added here; the button above only provides the target.
  auto* gems = counter->AddComponent<Cells::GemGroupItem>();
  gems->txtDiamand = HandleTo(text);
  return gems;
}

// The hooks are static members, not fields of one panel, so a single call serves every cell and
// panel. Calling again just overwrites them with equal functions. They must be set before a
// collection is opened or a tab is switched through them.
void InstallHooks() {
  Cells::PictureCellHooks::collectionDetailOpenData =
      [](const Cells::PictureCellHooks::Collection& collection)
      -> Cells::PictureCellHooks::OpenDataPtr {
    auto data = std::make_shared<View::CollectionDetailOpenData>();
    data->itemData = collection;
    // The null test comes first, so the id is never read from a missing collection. An id of 0 or
    // below counts as no category: 0 gives a warning and a null result, 7 gives filled data.
    // Callers have to be ready for the null.
    if (collection == nullptr || collection->GetCategotyID() <= 0) {
      engine::Log::Warning("Collection without a category id: no detail to open");
      return nullptr;
    }
    return data;
  };
  Cells::PictureCellHooks::bannerCollectionDetailOpenData =
      [](const Cells::PictureCellHooks::BannerPage& page) -> Cells::PictureCellHooks::OpenDataPtr {
    // Here the data has to be made first, because the check is asked of the data itself:
    // HasCollection looks at the banner page just stored in it. Without a collection the data is
    // dropped and null returned, as in the hook above.
    auto data = std::make_shared<View::CollectionDetailOpenData>();
    data->bannerItemData = page;
    if (!data->HasCollection()) {
      engine::Log::Warning("Banner collection without a category id: no detail to open");
      return nullptr;
    }
    return data;
  };
  View::CollectionDetailPanel::refreshStarCounter = [](engine::Component& counter) {
    // The panel holds its counter as a plain engine component, so the concrete type is recovered
    // here. A component of another type is silently ignored.
    if (auto* gems = dynamic_cast<Cells::GemGroupItem*>(&counter)) gems->RefrashGemCount();
  };
  Tab::MyPuzzlesPanel::setTabIndexValue = [](Veltrane::TesselonEngine::Menu::MenuController& canvas,
                                             int tabIndex) {
    // The bar is looked up on each call rather than remembered, so no pointer to it can go stale.
    // Without a bar the error is logged and the tab stays as it was.
    auto* bar = canvas.GetGameObject()->GetComponentInChildren<Cells::MainMenuBar>(true);
    if (bar == nullptr) {
      engine::Log::Error("MyPuzzlesPanel: the canvas has no tab bar");
      return;
    }
    bar->SetTabIndexValue(tabIndex);
  };
}

// ---- screens ----

engine::GameObject* ScreenBar(engine::GameObject* screen, const std::string& title,
                              std::function<void()> onBack, engine::Text** titleText) {
  // The last parameter both selects the kind of title and returns it. Null means a fixed caption
  // that is localized, as for "Settings"; a non-null pointer means plain text and receives the
  // label so that the caller can change it.
  engine::GameObject* bar = Ui::Child("TopBar", screen);
  Ui::RectOf(bar)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                {0.0f, kScreenBarHeight});
  Ui::AddImage(bar, std::nullopt, Theme::kTopBar, true);
  engine::Button* back =
      W::RoundButton(bar, "BackButton", {0.0f, 0.5f}, {100.0f, 0.0f}, 130.0f, "<", 64);
  back->onClick.AddListener(std::move(onBack));
  engine::GameObject* label =
      Anchored(bar, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 110.0f});
  // A title the caller sets from data stays as it is given.
  engine::Text* text = titleText != nullptr
                           ? Ui::AddText(label, title, 60, Theme::kTextLight)
                           : Ui::AddLocalizedText(label, title, 60, Theme::kTextLight);
  if (titleText != nullptr) *titleText = text;
  return bar;
}

void BuildCollectionDetail(engine::GameObject* content) {
  engine::GameObject* screen =
      Ui::Child(AppSettings::CollectionDetailPanelGameOverlayName, content);
  Ui::Stretch(screen);
  screen->AddComponent<engine::CanvasGroup>();
  Ui::AddImage(screen, std::nullopt, Theme::kBackgroundBottom, true);
  auto* panel = screen->AddComponent<View::CollectionDetailPanel>();
  // Listeners capture this handle and not the raw panel pointer, and ask it again at each click.
  // Should the panel be gone by then, Get gives null and the click does nothing.
  const auto self = HandleTo(panel);

  engine::GameObject* header = Ui::Child("Header", screen);
  Ui::RectOf(header)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                   {0.0f, -kScreenBarHeight}, {0.0f, 560.0f});
  header->AddComponent<engine::RectMask>();
  Ui::AddImage(header, std::nullopt, Theme::kBoardWell);
  engine::GameObject* listBg = Ui::Child("ListBG", header);
  // The header picture keeps a fixed 1080 x 560, centred, while the header spans the screen. On a
  // wider canvas the header's own colour shows at the sides; on a narrower one the mask cuts the
  // picture.
  Ui::RectOf(listBg)->SetPlacement({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                   {1080.0f, 560.0f});
  auto* headerImage = listBg->AddComponent<engine::RawImage>();
  headerImage->SetRaycastTarget(false);
  // Darkens the lowest 150 units of the header picture. The collection's name is centred in that
  // band at 75, so light text stays readable on a bright picture.
  engine::GameObject* shade = Ui::Child("Shade", header);
  Ui::RectOf(shade)->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                  {0.0f, 150.0f});
  Ui::AddImage(shade, std::nullopt, kLockShade);

  engine::Text* title = nullptr;
  // The bar's own title is left blank, since this screen shows the collection's name in the header
  // below instead.
  engine::GameObject* bar = ScreenBar(
      screen, "",
      [self] {
        if (auto* p = self.Get()) p->OnClickBack();
      },
      &title);
  Cells::GemGroupItem* counter = StarCounter(bar);

  engine::GameObject* name = Anchored(header, "CollectionName", {0.0f, 0.0f}, {0.0f, 0.5f},
                                      {60.0f, 75.0f}, {960.0f, 110.0f});
  engine::Text* nameText =
      Ui::AddText(name, "", 64, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft);

  // The list starts below everything above it: 200 for the bar, 560 for the header and a gap of
  // 30, so 790 in all. At the reference height of 1920 that leaves 1130 for the pictures.
  engine::ListView* list =
      ScrollList(screen, "PictureList", {0.0f, 0.0f, 0.0f, kScreenBarHeight + 560.0f + 30.0f});
  list->AddItemTemplate(PictureRowTemplate());

  // The unlock bar floats over the grid's lower end (the grid leaves half its width free there).
  engine::GameObject* buyBar = Ui::Child("BuyBar", screen);
  Ui::RectOf(buyBar)->SetPlacement({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f},
                                   {760.0f, 170.0f});
  // The pill's own caption is empty because the text is put together from three children: label,
  // star and price.
  engine::Button* buy =
      W::PillButton(buyBar, "BuyButton", {0.0f, 0.0f}, {760.0f, 170.0f}, "", Theme::kExcellent);
  buy->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnBuyCollectionClicked();
  });
  // Offsets are from the button's centre: the label ends at 40, the star covers 55 to 165 and the
  // price starts at 170. The label is right aligned and the price left aligned, so both stay close
  // to the star whatever their length.
  engine::GameObject* buyLabel = Anchored(buy->GetGameObject(), "Unlock", {0.5f, 0.5f},
                                          {1.0f, 0.5f}, {40.0f, 0.0f}, {400.0f, 110.0f});
  Ui::AddLocalizedText(buyLabel, "Unlock for", 54, Theme::kTextLight, true,
                       engine::TextAnchor::MiddleRight);
  engine::GameObject* buyStar = Anchored(buy->GetGameObject(), "Star", {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {110.0f, 0.0f}, {110.0f, 110.0f});
  Ui::AddImage(buyStar, Sprites::StarBurst(128), engine::Color::White());
  engine::GameObject* price = Anchored(buy->GetGameObject(), "Price", {0.5f, 0.5f}, {0.0f, 0.5f},
                                       {170.0f, 0.0f}, {200.0f, 110.0f});
  engine::Text* priceText =
      Ui::AddText(price, "", 60, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft);

  auto* grid = screen->AddComponent<View::CollectionDetailGridView>();
  grid->mTxtTitle = HandleTo(nameText);
  // Despite its name this field receives the price label on the unlock button, not a number of
  // pictures.
  grid->mTxtCount = HandleTo(priceText);
  grid->mLoopListView = HandleTo(list);
  (void)title;

  panel->mGridView = HandleTo(grid);
  panel->btnBuy = HandleTo(buy);
  panel->mListBG = HandleTo(headerImage);
  // Stored under the general component type. The panel cannot call the counter's own methods
  // through it and updates it with the refreshStarCounter hook instead.
  panel->gemGroupItem = counter->HandleOf<engine::Component>();
  screen->SetActive(false);
}

// A switch: a grey track with its knob on the left, and over it the toggle's graphic, the
// coloured track with the knob on the right, shown while on.
engine::Toggle* Switch(engine::GameObject* parent, const char* name, engine::Vector2 position) {
  engine::GameObject* object =
      Anchored(parent, name, {1.0f, 0.5f}, {1.0f, 0.5f}, position, {190.0f, 100.0f});
  engine::Image* track = Ui::AddImage(object, Sprites::RoundedRect(50), kTrackOff, true);
  // The knob is 80 wide in a track 100 high, centred 50 from the track's end, so it keeps a 10
  // unit rim all round. It covers 10 to 90 when off and 100 to 180 when on.
  engine::GameObject* knobOff =
      Anchored(object, "KnobOff", {0.0f, 0.5f}, {0.5f, 0.5f}, {50.0f, 0.0f}, {80.0f, 80.0f});
  Ui::AddImage(knobOff, Sprites::Disc(96), engine::Color::White());
  engine::GameObject* on = Ui::Child("On", object);
  Ui::Stretch(on);
  engine::Image* onTrack = Ui::AddImage(on, Sprites::RoundedRect(50), Theme::kGood);
  engine::GameObject* knobOn =
      Anchored(on, "KnobOn", {1.0f, 0.5f}, {0.5f, 0.5f}, {-50.0f, 0.0f}, {80.0f, 80.0f});
  Ui::AddImage(knobOn, Sprites::Disc(96), engine::Color::White());
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(track);
  // This one graphic is what the toggle shows and hides. The "off" knob is not hidden along with
  // it; the coloured track simply lies on top.
  toggle->SetGraphic(onTrack);
  // The knob on the right belongs to the "on" look.
  knobOn->SetActive(true);
  return toggle;
}

engine::GameObject* SettingsRow(engine::GameObject* card, const char* name, float y,
                                const std::string& caption) {
  // The y value runs from the card's top edge to the middle of the row. The callers step by 160
  // for rows 150 high, which leaves 10 between them; a fourth row would follow at -590, where the
  // page buttons would have to make room.
  engine::GameObject* row =
      Anchored(card, name, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, y}, {860.0f, 150.0f});
  engine::GameObject* label =
      Anchored(row, "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {520.0f, 110.0f});
  Ui::AddLocalizedText(label, caption, 52, Theme::kTextLight, true, engine::TextAnchor::MiddleLeft);
  return row;
}

void BuildSettings(engine::GameObject* content) {
  engine::GameObject* screen = Ui::Child(AppSettings::SettingsPanelOverlayName, content);
  Ui::Stretch(screen);
  // The page takes any touch on it (its pointer-up handler), and hides what lies behind.
  Ui::AddImage(screen, std::nullopt, Theme::kBackgroundBottom, true);
  auto* panel = screen->AddComponent<View::SettingsPanel>();
  const auto self = HandleTo(panel);
  ScreenBar(
      screen, "Settings",
      [self] {
        if (auto* p = self.Get()) p->OnClickBack();
      },
      nullptr);

  // The card starts 260 units below the top of the screen, 60 under the bar, and ends at 1240.
  engine::GameObject* card = Anchored(screen, "Card", {0.5f, 1.0f}, {0.5f, 1.0f},
                                      {0.0f, -kScreenBarHeight - 60.0f}, {960.0f, 980.0f});
  Ui::AddImage(card, Sprites::RoundedRect(48), W::kCard, true);

  engine::GameObject* music = SettingsRow(card, "MusicRow", -110.0f, "Music & sounds");
  engine::Toggle* musicToggle = Switch(music, "MusicToggle", {-20.0f, 0.0f});
  engine::GameObject* vibration = SettingsRow(card, "VibrationRow", -270.0f, "Vibration");
  engine::Toggle* vibrationToggle = Switch(vibration, "VibrationToggle", {-20.0f, 0.0f});

  engine::GameObject* language = SettingsRow(card, "LanguageRow", -430.0f, "Language");
  engine::Button* previous =
      W::RoundButton(language, "PreviousLanguage", {1.0f, 0.5f}, {-330.0f, 0.0f}, 96.0f, "<", 48);
  engine::Button* next =
      W::RoundButton(language, "NextLanguage", {1.0f, 0.5f}, {-50.0f, 0.0f}, 96.0f, ">", 48);
  // The name box is centred midway between the two arrows: they sit at -330 and -50 from the row's
  // right edge, so the middle is -190.
  engine::GameObject* current = Anchored(language, "CurrentLanguage", {1.0f, 0.5f}, {0.5f, 0.5f},
                                         {-190.0f, 0.0f}, {190.0f, 90.0f});
  engine::Text* currentText = Ui::AddText(current, "English", 38, Theme::kTextLight);
  // Native names run from "Dansk" to "Português (Portugal)": wrapped and shrunk to the box.
  currentText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  currentText->SetResizeTextForBestFit(true);
  // The upper limit equals the label's normal font size of 38, so short names look like plain text
  // and long ones shrink, but never below 18.
  currentText->SetResizeTextMinSize(18);
  currentText->SetResizeTextMaxSize(38);
  auto* selector =
      language->AddComponent<Veltrane::TesselonEngine::Localization::LanguageSelector>();
  // The selector needs all three parts: the two arrows and the label that names the current
  // language. "English" above is just the text before it is first written.
  selector->previousButton = HandleTo(previous);
  selector->nextButton = HandleTo(next);
  selector->currentLanguageText = HandleTo(currentText);

  // The offset passed here is replaced further down, where this button goes to -110 and the terms
  // button to -290. To move either of them, change those later calls.
  engine::Button* privacy = W::PillButton(card, "PrivacyButton", {0.0f, -80.0f}, {800.0f, 140.0f},
                                          "Privacy Policy", W::kSaveColor);
  privacy->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnPrivacyClicked();
  });
  engine::Button* terms = W::PillButton(card, "TermsButton", {0.0f, -260.0f}, {800.0f, 140.0f},
                                        "Terms of Use", W::kSaveColor);
  terms->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnUserTermsCLicked();
  });
  // The two page buttons in the card's lower half, under the rows.
  Ui::RectOf(privacy->GetGameObject())->SetAnchoredPosition({0.0f, -110.0f});
  Ui::RectOf(terms->GetGameObject())->SetAnchoredPosition({0.0f, -290.0f});

  engine::GameObject* version =
      Anchored(screen, "Version", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {600.0f, 70.0f});
  Ui::AddText(version, "", 36, Theme::kTextDim);
  version->AddComponent<VersionCode>();

  // The switches get no listener of their own here. The panel receives just their handles, so
  // their starting state and the effect of a flip are its business.
  panel->toggleMusic = HandleTo(musicToggle);
  panel->toggleVibration = HandleTo(vibrationToggle);
  screen->SetActive(false);
}

// ---- My Puzzles ----

engine::Toggle* Segment(engine::GameObject* bar, const char* name, float x,
                        const std::string& caption, engine::ToggleGroup* group) {
  // The callers place the three segments at -315, 0 and 315. With a width of 300 that leaves 15
  // between neighbours and 15 at both ends of the 960 wide bar.
  engine::GameObject* object =
      Anchored(bar, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {300.0f, 104.0f});
  engine::Image* back = Ui::AddImage(object, std::nullopt, W::kClear, true);
  engine::GameObject* selected = Ui::Child("Selected", object);
  Ui::Stretch(selected);
  engine::Image* selectedImage =
      Ui::AddImage(selected, Sprites::RoundedRect(52), Theme::kExcellent);
  // Created after the highlight so that the caption stays readable on top of it.
  engine::GameObject* label = Ui::Child("Label", object);
  Ui::Stretch(label);
  Ui::AddLocalizedText(label, caption, 42, Theme::kTextLight);
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  toggle->SetGraphic(selectedImage);
  toggle->SetGroup(group);
  return toggle;
}

engine::GameObject* EmptyTip(engine::GameObject* page, const char* name, const std::string& text,
                             const std::string& action, std::function<void()> onAction) {
  // The page's three tips share this same spot, so showing two together would put one over the
  // other. Each is left hidden for the view to choose.
  engine::GameObject* tip =
      Anchored(page, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {900.0f, 420.0f});
  engine::GameObject* label =
      Anchored(tip, "Text", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 160.0f});
  Ui::AddLocalizedText(label, text, 50, Theme::kTextDim);
  engine::Button* button =
      W::PillButton(tip, "ActionButton", {0.0f, -90.0f}, {560.0f, 140.0f}, action, Theme::kGood);
  button->onClick.AddListener(std::move(onAction));
  tip->SetActive(false);
  return tip;
}

}  // namespace

engine::GameObject* BuildCollectionsPanel(engine::GameObject* parent) {
  auto* page = NewTabPage<Tab::CollectionsPanel>(parent, "CollectionsPanel");
  engine::GameObject* object = page->GetGameObject();
  PageTitle(object, "Collections");
  engine::ListView* list =
      ScrollList(object, "CollectionList", {0.0f, kPageBottom, 0.0f, kPageTop});
  list->AddItemTemplate(CollectionCellTemplate());
  auto* view = object->AddComponent<CollectionsScrollListView>();
  // The view works on the list through this handle; the template added above has to carry the name
  // that the view requests for its items.
  view->mLoopListView = HandleTo(list);
  object->SetActive(false);
  return object;
}

engine::GameObject* BuildMyPuzzlesPanel(engine::GameObject* parent) {
  auto* page = NewTabPage<Tab::MyPuzzlesPanel>(parent, "MyPuzzlesPanel");
  engine::GameObject* object = page->GetGameObject();
  const auto self = HandleTo(page);
  PageTitle(object, "My Puzzles");
  // Level with the page title, whose centre is also 140 units below the top.
  engine::Button* settings =
      W::RoundButton(object, "SettingsButton", {1.0f, 1.0f}, {-110.0f, -140.0f}, 130.0f, "=", 64);
  settings->onClick.AddListener([self] {
    if (auto* p = self.Get()) p->OnClickedSettingsButton();
  });

  engine::GameObject* bar =
      Anchored(object, "Filters", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kPageTop}, {960.0f, 120.0f});
  Ui::AddImage(bar, Sprites::RoundedRect(60), kSegment);
  auto* group = bar->AddComponent<engine::ToggleGroup>();
  // Tapping the selected segment again must not clear it, or the list would be left with no
  // filter.
  group->SetAllowSwitchOff(false);
  engine::Toggle* progress = Segment(bar, "ProgressToggle", -315.0f, "In progress", group);
  engine::Toggle* finished = Segment(bar, "FinishedToggle", 0.0f, "Finished", group);
  engine::Toggle* collections = Segment(bar, "CollectionsToggle", 315.0f, "Collections", group);
  // The starting choice is set without raising change events, because the view that uses these
  // toggles is added further down and has no handles yet. Exactly one segment is on, as the group
  // requires.
  progress->SetIsOnWithoutNotify(true);
  finished->SetIsOnWithoutNotify(false);
  collections->SetIsOnWithoutNotify(false);

  // The filter bar takes 250 to 370 below the page's top and the list starts at 400, so 30 units
  // stay free between them.
  engine::ListView* list =
      ScrollList(object, "PuzzleList", {0.0f, kPageBottom, 0.0f, kPageTop + 150.0f});
  // This list shows two kinds of row: picture rows for the puzzles and wide cards for the
  // collections. Both templates must be present, as the view can switch between them while the
  // same list stays in place.
  list->AddItemTemplate(PictureRowTemplate());
  list->AddItemTemplate(CollectionCellTemplate());

  // Shared by the first two tips. Each gets its own copy, and with it its own handle to the page.
  const auto start = [self] {
    if (auto* p = self.Get()) p->OnClickStartPuzzle();
  };
  engine::GameObject* puzzleTip =
      EmptyTip(object, "PuzzleEmptyTip", "No puzzles in progress yet", "Start a puzzle", start);
  engine::GameObject* finishTip =
      EmptyTip(object, "FinishEmptyTip", "No finished puzzles yet", "Start a puzzle", start);
  engine::GameObject* collectionTip = EmptyTip(
      object, "CollectionEmptyTip", "No collections unlocked yet", "Get collections", [self] {
        if (auto* p = self.Get()) p->OnClickGetCollections();
      });

  auto* view = object->AddComponent<MyPuzzlesScrollView>();
  view->mLoopListView = HandleTo(list);
  view->progressImageToggle = HandleTo(progress);
  view->finishImageToggle = HandleTo(finished);
  view->collectionToggle = HandleTo(collections);
  view->objPuzzleEmptyTip = puzzleTip->GetHandle();
  view->objFinishEmptyTip = finishTip->GetHandle();
  view->objCollectionEmptyTip = collectionTip->GetHandle();
  // The page needs the view as well, so this is set once the view has all its parts.
  page->scrollView = HandleTo(view);
  object->SetActive(false);
  return object;
}

void BuildSubViewScreens(engine::GameObject* subViewContent) {
  // Without a parent nothing happens at all, so the hooks stay unset too. That matters beyond
  // these two screens: the My Puzzles page relies on the tab hook installed here.
  if (subViewContent == nullptr) return;
  InstallHooks();
  BuildCollectionDetail(subViewContent);
  BuildSettings(subViewContent);
}

engine::GameObject* BuildFavorablePopup(engine::GameObject* popupContent) {
  engine::GameObject* object = Ui::Child("FavorablePopup", popupContent);
  Ui::Stretch(object);
  object->AddComponent<engine::CanvasGroup>();
  // The popup grows from 90 to 100 percent of its size in 0.18 seconds. The z scale stays 1, so
  // the change is in the plane of the screen only.
  auto* pop = object->AddComponent<Veltrane::TesselonEngine::Tween::ScaleTween>();
  pop->from = {0.9f, 0.9f, 1.0f};
  pop->to = engine::Vector3::One();
  pop->playbackTime = 0.18f;
  auto* popup = object->AddComponent<Popup::FavorablePopup>();
  popup->mEnableCloseButton = true;

  // Created before the card so that it lies behind it.
  W::Dimmer(object);
  engine::GameObject* card = W::Card(object, {920.0f, 820.0f});
  engine::Text* title =
      W::Label(card, "Title", {0.0f, 290.0f}, {840.0f, 110.0f}, "", 60, Theme::kTextLight);
  W::Label(card, "Subtitle", {0.0f, 190.0f}, {840.0f, 80.0f}, "Tap a star to rate us", 40,
           Theme::kTextDim);

  constexpr int kStars = 5;
  constexpr float kStarSize = 140.0f;
  constexpr float kStarGap = 160.0f;
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on the card: star 0 is at -320, star 2 at 0 and star 4 at 320. Stars 140
    // wide at steps of 160 leave 20 between them. The 2.0 is half of kStars minus one and has to
    // change with that count.
    const float x = (static_cast<float>(i) - 2.0f) * kStarGap;
    engine::GameObject* starObject =
        Anchored(card, ("Star" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 20.0f},
                 {kStarSize, kStarSize});
    // Both layers of a star use the same cached texture and differ only in tint. The dim one stays
    // visible and takes the taps; the bright one above it is switched on for a chosen star.
    engine::Image* off = Ui::AddImage(starObject, StarSprite(128), kStarOff, true);
    engine::GameObject* selected = Ui::Child("Selected", starObject);
    Ui::Stretch(selected);
    Ui::AddImage(selected, StarSprite(128), kStarOn);
    selected->SetActive(false);
    auto* button = starObject->AddComponent<engine::Button>();
    button->SetTargetGraphic(off);
    auto* star = starObject->AddComponent<Popup::FavorableStarItem>();
    star->btn = HandleTo(button);
    star->starSelect = selected->GetHandle();
    // Added from left to right, so entry 0 is the leftmost star and an entry's index gives its
    // place in the row.
    popup->starItems.push_back(HandleTo(star));
  }
  engine::Button* ok =
      W::PillButton(card, "OkButton", {0.0f, -250.0f}, {480.0f, 150.0f}, "OK", Theme::kGood);

  // Pointing hints: under the last star until one is chosen, then at the OK button.
  engine::GameObject* starFinger = Anchored(card, "StarFinger", {0.5f, 0.5f}, {0.5f, 1.0f},
                                            {2.0f * kStarGap, -60.0f}, {90.0f, 90.0f});
  // The hint's top edge is at -60, while the stars are centred at 20 and end at -50, so it points
  // up from 10 units below the last one.
  Ui::AddText(starFinger, "^", 80, kStarOn);
  engine::GameObject* okFinger =
      Anchored(card, "OkFinger", {0.5f, 0.5f}, {0.0f, 0.5f}, {260.0f, -250.0f}, {90.0f, 90.0f});
  // The button ends 240 to the right of the centre and this hint starts at 260, which leaves 20
  // between them.
  Ui::AddText(okFinger, "<", 80, kStarOn);
  okFinger->SetActive(false);

  popup->btnOK = HandleTo(ok);
  popup->starFinger = starFinger->GetHandle();
  popup->okFinger = okFinger->GetHandle();
  popup->tital = HandleTo(title);
  object->SetActive(false);
  return object;
}

}  // namespace TesselonApp::CollectionTemplates
