/*
 * Shows a daily picture with its month and day, and opens the piece-count chooser on a tap.
 * SetItemData runs its body once: it reads the date from the record's name, then SetPicture
 * downloads and decodes the image and ShowPicture puts it on screen. The texture created on that
 * path is owned by the view, which destroys it on replacement or disposal. The static helpers for
 * dates and UV cropping hold no state, and the collection page also uses the cropping.
 */
#include "library/library_page_daily_item_view.h"

#include <array>
#include <charconv>
#include <span>
#include <utility>

#include "content/net_data_manager.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/ui/item_view_click_listener.h"
#include "engine/ui/rect_transform.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "library/picture_cell_hooks.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

using Component::PictureCellHooks;
using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

// The whole text has to be a number: "05" gives 5, while "5a" fails because parsing stops before
// the end.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsLeapYear(int year) {
  // By this rule 2024 and 2000 are leap years, but 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int LibraryPageDailyItemView::DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The range check also protects the array index. ParseDate relies on the 0, since no day can
  // then pass its upper limit.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The length test comes first, so the fixed positions read after it exist.
std::optional<CalendarDate> LibraryPageDailyItemView::ParseDate(const std::string& text) {
  // "yyyy-MM-dd", optionally followed by a blank or "T" and a time.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (text.size() > 10 && text[10] != ' ' && text[10] != 'T') return std::nullopt;
  CalendarDate date;
  const std::string_view view(text);
  if (!ParseNumber(view.substr(0, 4), date.year) || !ParseNumber(view.substr(5, 2), date.month) ||
      !ParseNumber(view.substr(8, 2), date.day)) {
    return std::nullopt;
  }
  // "2024-02-29" passes, "2023-02-29" fails because 29 is above 28, and month 13 fails for every
  // day because its limit is 0.
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::string LibraryPageDailyItemView::MonthName(int month) {
  static constexpr std::array<const char*, 12> kNames{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

engine::Rect LibraryPageDailyItemView::FillUvRect(float aspect, int textureWidth,
                                                  int textureHeight) {
  // Without a usable aspect or size the whole texture is shown, which also keeps the divisions
  // below away from zero.
  if (aspect <= 0.0f || textureWidth <= 0 || textureHeight <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(textureWidth);
  const float h = static_cast<float>(textureHeight);
  // A 200 x 100 texture in a square image has ratio 2 against 1, so 100 of its 200 columns are
  // shown: x is 0.25 and width 0.5.
  if (w / h > aspect) {
    const float shown = aspect * h;
    return {(w - shown) / 2.0f / w, 0.0f, shown / w, 1.0f};
  }
  // A 100 x 200 texture in a square image shows 100 of its 200 rows: y is 0.25 and height 0.5.
  // Equal aspects also come here and give the full texture.
  const float shown = w / aspect;
  return {0.0f, (h - shown) / 2.0f / h, 1.0f, shown / h};
}

void LibraryPageDailyItemView::Init() {
  engine::GameObject* object = GetGameObject();
  engine::GameObject* target = object->ChildCount() > 0 ? object->GetChild(0) : object;
  engine::ItemClickListener::Get(target)->SetClickEventHandler(
      [self = HandleOf<LibraryPageDailyItemView>()](engine::GameObject* clicked) {
        if (LibraryPageDailyItemView* view = self.Get()) view->OnPictureClicked(clicked);
      });
}

void LibraryPageDailyItemView::SetItemData(Picture record, bool fromBanner) {
  if (hasSet) return;
  // The flag is raised before the cast, so a record of another type also uses up the one fill, and
  // taps on the view then do nothing.
  hasSet = true;
  mItemData = std::dynamic_pointer_cast<DataSource::HomeBannerCategoryItemViewData>(record);
  if (mItemData == nullptr) return;
  // The record's name carries the date. If it does not parse, both labels keep the text they had,
  // and the picture is still requested.
  if (const std::optional<CalendarDate> date = ParseDate(mItemData->GetName())) {
    Veltrane::TesselonEngine::Localization::LocalizedText::Show(mMonthText.Get(),
                                                                MonthName(date->month));
    if (engine::Text* day = mDayText.Get()) day->SetText(std::to_string(date->day));
  }
  isFromBanner = fromBanner;
  if (isFromBanner) AppAnalyticHandler::LogEventBannerShow(mItemData, "", "Daily");
  SetPicture();
}

void LibraryPageDailyItemView::SetPicture() {
  const std::string url = mItemData != nullptr ? mItemData->PictureURL() : std::string();
  if (url.empty()) return;  // no picture published for this day
  Net::NetDataManager::Instance()
      .DownLoadPicture(url, kPictureSize)
      .Then([self = HandleOf<LibraryPageDailyItemView>(),
             url](const engine::Task<Net::PictureDownloadResult>& task) {
        LibraryPageDailyItemView* view = self.Get();
        // Completion is tested before the result is read below; a view that has been destroyed
        // drops the reply.
        if (view == nullptr || view->IsDestroyed() || !task.IsCompleted()) return;
        const Net::PictureDownloadResult& result = task.Result();
        if (!result.success || result.bytes.empty()) return;  // the downloader logged why
        std::optional<engine::CpuImage> image = engine::DecodeImage(std::span(result.bytes));
        if (!image) {
          engine::Log::Error("Daily picture could not be decoded: " + url);
          return;
        }
        view->ShowPicture(engine::CreateTextureFromImage(*image, url, false));
      });
}

// Takes ownership of the texture: it ends up in ownTexture or, when it cannot be shown, is
// destroyed here.
void LibraryPageDailyItemView::ShowPicture(engine::Handle<engine::Texture> texture) {
  engine::RawImage* image = mImageSelect.Get();
  const engine::Texture* pixels = texture.Get();
  if (image == nullptr || pixels == nullptr) {
    engine::Texture::Destroy(texture);
    return;
  }
  engine::Texture::Destroy(std::exchange(ownTexture, texture));
  image->GetGameObject()->SetActive(true);
  image->SetTexture(texture);
  // A square is assumed when the image has no height yet, so the crop is still computed from the
  // texture's own size.
  float aspect = 1.0f;
  if (auto* rect = image->GetRectTransform()) {
    const engine::Rect r = rect->GetRect();
    if (r.height > 0.0f) aspect = r.width / r.height;
  }
  image->SetUvRect(FillUvRect(aspect, pixels->Width(), pixels->Height()));
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, mItemData, 0,
                                             0.0f);
}

void LibraryPageDailyItemView::OnPictureClicked(engine::GameObject* /*clicked*/) {
  if (mItemData == nullptr) return;
  const Page record = mItemData;
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, record, 0,
                                             0.0f);
  AppAnalyticHandler::LogEventClickPicture(record);
  Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data;
  if (PictureCellHooks::chooseDiffcultOpenData) {
    data = PictureCellHooks::chooseDiffcultOpenData(record);
    // The hook returns the base type, and only the chooser's own data has a field for the banner
    // page. A null result or another type fails the cast and is passed on as it is.
    if (auto* choose =
            dynamic_cast<Veltrane::TesselonEngine::Gameplay::ChooseDiffcultMenuOverlayOpenData*>(
                data.get())) {
      choose->mHomeBannerItemData = record;
    }
  } else {
    engine::Log::Error("Daily page tapped but no piece-count chooser hook is installed");
  }
  MenuController::SwitchFromToCanvas(
      AppSettings::MainMenuControllerName, AppSettings::GameplayMenuControllerName,
      AppSettings::ChooseDiffcultPanelGameOverlayName, std::move(data));
  // Uses the flag kept by SetItemData, so a page in the Daily list logs no banner click.
  if (isFromBanner) AppAnalyticHandler::LogEventBannerClick(record, "", "Daily");
}

void LibraryPageDailyItemView::OnDisposed() {
  // The image lets go of the texture before it is destroyed. The image may already be gone, but
  // the texture is destroyed either way.
  if (engine::RawImage* image = mImageSelect.Get()) image->SetTexture({});
  engine::Texture::Destroy(std::exchange(ownTexture, {}));
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
