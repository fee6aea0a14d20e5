#pragma once
// LibraryPageDailyItemView: a daily page, in the banner pager ("DailyPrefab") and as the first row
// of the Daily list ("DaliyHead"). It shows the picture's month and day and the 512-pixel picture,
// downloaded through the picture file cache (not the texture service), and a tap opens the
// piece-count chooser from the main menu canvas.
//
// A view fills itself once in its life: a recycled view keeps the first picture it was given.
// The picture's texture belongs to the view and goes with it. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "library/home_banner_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  bool operator==(const CalendarDate&) const = default;
};

class LibraryPageDailyItemView : public engine::Component {
 public:
  using Page = std::shared_ptr<DataSource::HomeBannerCategoryItemViewData>;
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;

  static constexpr int kPictureSize = 512;

  // Editor values.
  engine::Handle<engine::Text> mMonthText;
  engine::Handle<engine::Text> mDayText;
  engine::Handle<engine::RawImage> mImageSelect;

  // Hooks the tap of the first child object.
  void Init();
  // Only the first call does anything. A record that is not a banner page is not kept.
  void SetItemData(Picture record, bool isFromBanner);
  void OnPictureClicked(engine::GameObject* clicked);

  const Page& ItemData() const { return mItemData; }
  bool HasSet() const { return hasSet; }
  bool IsFromBanner() const { return isFromBanner; }

  // "yyyy-MM-dd" (anything after the day, such as a time, is ignored); none when it is not a
  // real calendar day.
  static std::optional<CalendarDate> ParseDate(const std::string& text);
  // "January" to "December"; "" outside 1 to 12.
  static std::string MonthName(int month);
  // 28 to 31; 0 outside 1 to 12.
  static int DaysInMonth(int year, int month);
  // The part of a w x h texture that fills an image of aspect (width / height) without
  // distortion: cut left and right when the texture is wider, else top and bottom.
  static engine::Rect FillUvRect(float aspect, int textureWidth, int textureHeight);

 protected:
  void OnDisposed() override;

 private:
  void SetPicture();
  void ShowPicture(engine::Handle<engine::Texture> texture);

  Page mItemData;
  bool hasSet = false;
  bool isFromBanner = false;
  engine::Handle<engine::Texture> ownTexture;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
