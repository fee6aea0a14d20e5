#pragma once
// The one way analytics events reach the SDK (engine::Analytics()), and the builders that turn
// what a screen knows into an event record. Every event is dropped while
// AnalyticsReady::IsFirebaseInitialized() is false; nothing is queued.
//
// The builders keep their once-only flags and first-four counters in the preference store (never
// flushed here) and advance them before the event is built, so they advance while analytics is
// not ready too. A builder never throws: any failure is logged at error level as its own name,
// " error:" and the message (for example "LogEventPieceSnap error:..."). Times arrive in
// milliseconds and are sent in seconds. A picture whose PictureID is empty has no id:
// LogEventAnalyticJigsaw, LogEventJigsawComplete and the banner builders then send nothing, the
// others fail with their error line. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "startup/analytics_records.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}  // namespace Veltrane::TesselonEngine::Data

namespace Veltrane::TesselonEngine::Analytics {

class AppAnalyticHandler {
 public:
  using Picture = std::shared_ptr<Data::BasePictureItemViewData>;

  // Preference keys of the once-only flags and counters.
  static constexpr const char* kFirstDragFromBottomKey = "first_drag_from_bottom";
  static constexpr const char* kFirstDragInBoardKey = "first_drag_in_board";
  static constexpr const char* kFirstPieceSnapKey = "first_piece_snap";
  static constexpr const char* kSecondPieceSnapKey = "second_piece_snap";
  static constexpr const char* kClickPictureTimesKey = "click_picture_times";
  static constexpr const char* kLevelCompleteTimesKey = "level_complete_times";
  static constexpr const char* kJigsawCompleteNumKey = "jigsaw_complete_num";
  static constexpr const char* kMaxAdRequestCountKey = "max_ad_request_count";
  static constexpr const char* kMaxAdShowSuccessCountKey = "max_ad_show_success_count";
  static constexpr const char* kMaxAdLoadFailCountKey = "max_ad_load_fail_count";
  static constexpr const char* kMaxAdShowFailCountKey = "max_ad_show_fail_count";

  // An event with one text parameter (the callers pass an empty name and value).
  static void LogEvent(std::string_view eventName, std::string_view parameterName,
                       std::string_view parameterValue);
  // An event whose parameters are the record's fields. A conversion or SDK failure is thrown.
  static void LogEventWithObject(std::string_view eventName, const AnalyticRecord& data);

  static void LogEventAnalyticJigsaw(std::string_view eventName, const Picture& picture, int count,
                                     float durationMs);
  static void LogEventClickPicture(const Picture& picture);
  static void LogEventPieceDragFromBottom(std::string_view puzzleId, int count, int pieceIndex);
  static void LogEventPieceDragFromBoard(std::string_view puzzleId, int count, int pieceIndex);
  static void LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                                int pieceIndex);
  static void LogEventJigsawComplete(const Picture& picture, int count, float durationMs);
  static void LogEventLevelComplete(const Picture& picture, int count, int progress,
                                    int64_t totalMs, int hintsUsed);
  static void LogEventHintRecived(const Picture& picture, int count, int progress, int64_t totalMs,
                                  int hintsUsed, int hintsReceived);
  static void LogEventHintUse(const Picture& picture, int count, int progress, int64_t totalMs,
                              int hintsUsed);
  static void LogEventCleanUse(const Picture& picture, int count, int progress, int64_t totalMs,
                               int hintsUsed);
  static void LogEventEdgeUse(const Picture& picture, int count, int progress, int64_t totalMs,
                              int hintsUsed);
  static void LogEventViewUse(const Picture& picture, int count, int progress, int64_t totalMs,
                              int hintsUsed);
  // background is 1-based.
  static void LogEventBackgroundUse(const Picture& picture, int count, int progress,
                                    int64_t totalMs, int hintsUsed, int background);
  // Sends "background_item_used" without background_id; nothing calls it.
  static void LogEventBackgroundSelect(const Picture& picture, int count, int progress,
                                       int64_t totalMs, int hintsUsed);
  static void LogEventJigsawSessionEnd(const Picture& picture, int count, int sessionMs,
                                       int sessionHints, float progress, float progressGained);
  static void LogEventBannerShow(const Picture& picture, std::string_view collection,
                                 std::string_view jumpPosition);
  static void LogEventBannerClick(const Picture& picture, std::string_view collection,
                                  std::string_view jumpPosition);
  // "banner_ad_batch_report" at every positive multiple of 20 banner successes.
  static void LogEventJigsawBannerShow();
};

// A lazily created list of text lists that nothing uses yet.
class AppAnalyticCache {
 public:
  static AppAnalyticCache& Instance();
  std::vector<std::vector<std::string>> lists;
};

}  // namespace Veltrane::TesselonEngine::Analytics
