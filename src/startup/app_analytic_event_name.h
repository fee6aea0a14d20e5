/*
 * Holds event names as compile-time string views, so a misspelt constant fails to compile where a
 * misspelt literal would go unnoticed. The builders pass some of these constants straight to the
 * handler, while the numbered level events and the first-drag and first-snap events get their text
 * from a format string or a preference key. Those texts must be kept equal to the constants by
 * hand. All() exposes the whole set as one array.
 */
#pragma once
// The analytics event names. Each name is its own value, so a name in a dashboard is the name
// in the code. Ten are defined and never sent (drag_from_bottom, drag_in_board, piece_snap,
// puzzle_save_click, puzzle_share_click, remove_watermark_click, rating_popup_show,
// rating_submit, settings_page_show, settings_toggle_change); the numbered level events are sent
// by formatting "level_{0}_click" and "level_{0}_complete".

#include <array>
#include <string_view>

namespace Veltrane::TesselonEngine::Analytics {

// Used purely as a scope for constants. The builders also send clean_item_used, edge_item_used,
// view_item_used and background_item_used as plain literals, so All() does not cover those four.
class AppAnalyticEventName {
 public:
  // Static constexpr members are implicitly inline, so they need no definition in a source file,
  // and the views point at literals that live as long as the program.
  static constexpr std::string_view app_launch_screen_show = "app_launch_screen_show";
  static constexpr std::string_view sdk_init_complete = "sdk_init_complete";
  static constexpr std::string_view home_screen_show = "home_screen_show";
  // LogEventClickPicture formats the number from a stored counter that stops after four, which
  // yields exactly level_1_click to level_4_click. Editing one of these constants does not change
  // what is sent.
  static constexpr std::string_view level_1_click = "level_1_click";
  static constexpr std::string_view level_2_click = "level_2_click";
  static constexpr std::string_view level_3_click = "level_3_click";
  static constexpr std::string_view level_4_click = "level_4_click";
  // The name sent is the handler's kFirstDragFromBottomKey, which is also the preference key; both
  // hold this same text and have to change together.
  static constexpr std::string_view first_drag_from_bottom = "first_drag_from_bottom";
  static constexpr std::string_view drag_from_bottom = "drag_from_bottom";
  static constexpr std::string_view first_drag_in_board = "first_drag_in_board";
  static constexpr std::string_view drag_in_board = "drag_in_board";
  static constexpr std::string_view first_piece_snap = "first_piece_snap";
  static constexpr std::string_view piece_snap = "piece_snap";
  // Sent through kSecondPieceSnapKey on the second snap recorded in the preference store,
  // whichever puzzle it belongs to.
  static constexpr std::string_view second_piece_snap = "second_piece_snap";
  // Numbered by a counter separate from the click events, so level_2_complete means the second
  // completion reported, not the completion of the picture behind level_2_click.
  static constexpr std::string_view level_1_complete = "level_1_complete";
  static constexpr std::string_view level_2_complete = "level_2_complete";
  static constexpr std::string_view level_3_complete = "level_3_complete";
  static constexpr std::string_view level_4_complete = "level_4_complete";
  static constexpr std::string_view banner_show_once = "banner_show_once";
  static constexpr std::string_view banner_click = "banner_click";
  static constexpr std::string_view library_page_show = "library_page_show";
  static constexpr std::string_view daily_page_show = "daily_page_show";
  static constexpr std::string_view collections_page_show = "collections_page_show";
  static constexpr std::string_view my_puzzles_page_show = "my_puzzles_page_show";
  static constexpr std::string_view hint_item_received = "hint_item_received";
  static constexpr std::string_view hint_item_used = "hint_item_used";
  static constexpr std::string_view puzzle_save_click = "puzzle_save_click";
  static constexpr std::string_view puzzle_share_click = "puzzle_share_click";
  static constexpr std::string_view remove_watermark_click = "remove_watermark_click";
  static constexpr std::string_view rating_popup_show = "rating_popup_show";
  static constexpr std::string_view rating_submit = "rating_submit";
  static constexpr std::string_view settings_page_show = "settings_page_show";
  static constexpr std::string_view settings_toggle_change = "settings_toggle_change";
  static constexpr std::string_view jigsaw_session_end = "jigsaw_session_end";
  static constexpr std::string_view image_cover_show = "image_cover_show";
  static constexpr std::string_view image_cover_click = "image_cover_click";
  static constexpr std::string_view piece_count_page_show = "piece_count_page_show";
  static constexpr std::string_view piece_count_confirm_click = "piece_count_confirm_click";
  static constexpr std::string_view jigsaw_page_enter = "jigsaw_page_enter";
  static constexpr std::string_view jigsaw_complete = "jigsaw_complete";
  static constexpr std::string_view reward_ad_entry_show = "reward_ad_entry_show";
  static constexpr std::string_view reward_ad_preload = "reward_ad_preload";
  static constexpr std::string_view reward_ad_trigger = "reward_ad_trigger";
  static constexpr std::string_view reward_ad_show = "reward_ad_show";
  static constexpr std::string_view reward_ad_click = "reward_ad_click";
  static constexpr std::string_view reward_ad_rewarded = "reward_ad_rewarded";
  static constexpr std::string_view interstitial_ad_preload = "interstitial_ad_preload";
  static constexpr std::string_view interstitial_ad_trigger = "interstitial_ad_trigger";
  static constexpr std::string_view interstitial_ad_show = "interstitial_ad_show";
  static constexpr std::string_view interstitial_ad_click = "interstitial_ad_click";
  static constexpr std::string_view interstitial_ad_close = "interstitial_ad_close";
  // Carries running totals read from the preference store rather than the details of a single ad.
  static constexpr std::string_view banner_ad_batch_report = "banner_ad_batch_report";

  // Every name above, in the order above.
  static const std::array<std::string_view, 52>& All();
};

}  // namespace Veltrane::TesselonEngine::Analytics
