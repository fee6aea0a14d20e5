/*
 * Gathers the event name constants into one fixed array for code that needs to walk them all. The
 * array holds views of the header's constants, so text changed there shows up here, but a newly
 * added constant must also be listed by hand.
 */
#include "startup/app_analytic_event_name.h"

namespace Veltrane::TesselonEngine::Analytics {

// Returns the same static array on each call, so the reference stays valid for the whole program.
const std::array<std::string_view, 52>& AppAnalyticEventName::All() {
  using N = AppAnalyticEventName;
  // The size 52 is repeated in the header. Too many entries fail to compile, but too few compile
  // and leave empty names at the end.
  static constexpr std::array<std::string_view, 52> names = {
      N::app_launch_screen_show,
      N::sdk_init_complete,
      N::home_screen_show,
      N::level_1_click,
      N::level_2_click,
      N::level_3_click,
      N::level_4_click,
      N::first_drag_from_bottom,
      N::drag_from_bottom,
      N::first_drag_in_board,
      N::drag_in_board,
      N::first_piece_snap,
      N::piece_snap,
      N::second_piece_snap,
      N::level_1_complete,
      N::level_2_complete,
      N::level_3_complete,
      N::level_4_complete,
      N::banner_show_once,
      N::banner_click,
      N::library_page_show,
      N::daily_page_show,
      N::collections_page_show,
      N::my_puzzles_page_show,
      N::hint_item_received,
      N::hint_item_used,
      N::puzzle_save_click,
      N::puzzle_share_click,
      N::remove_watermark_click,
      N::rating_popup_show,
      N::rating_submit,
      N::settings_page_show,
      N::settings_toggle_change,
      N::jigsaw_session_end,
      N::image_cover_show,
      N::image_cover_click,
      N::piece_count_page_show,
      N::piece_count_confirm_click,
      N::jigsaw_page_enter,
      N::jigsaw_complete,
      N::reward_ad_entry_show,
      N::reward_ad_preload,
      N::reward_ad_trigger,
      N::reward_ad_show,
      N::reward_ad_click,
      N::reward_ad_rewarded,
      N::interstitial_ad_preload,
      N::interstitial_ad_trigger,
      N::interstitial_ad_show,
      N::interstitial_ad_click,
      N::interstitial_ad_close,
      N::banner_ad_batch_report,
  };
  return names;
}

}  // namespace Veltrane::TesselonEngine::Analytics
