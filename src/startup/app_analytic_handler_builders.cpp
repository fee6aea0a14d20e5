/*
 * Builds the game's analytics events from pictures, counts and times and hands each record to
 * LogEventWithObject. Each public builder runs its work inside Guarded, directly or through a
 * shared helper, so an exception ends as a log line and never reaches gameplay code. Small helpers
 * check the picture and fill the fields that several records share. Flags and counters in the
 * preference store decide whether the limited events are sent and how they are numbered. Those
 * writes come before the send, so an event that fails or is dropped still uses up its turn.
 */
#include <exception>
#include <stdexcept>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/preference_store.h"
#include "services/data_handler.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace Veltrane::TesselonEngine::Analytics {

namespace {

using Picture = AppAnalyticHandler::Picture;
using H = AppAnalyticHandler;

// Runs a builder's body; a failure becomes its error line and goes no further.
template <class Body>
void Guarded(std::string_view builder, Body&& body) {
  // A return inside the body leaves only the lambda, which is how builders skip an event without
  // logging. The second handler catches thrown values that are not std::exception and so have no
  // message to print.
  try {
    body();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(builder) + " error:" + e.what());
  } catch (...) {
    engine::Log::Error(std::string(builder) + " error:unknown exception");
  }
}

// The returned reference is borrowed from the caller's shared pointer, so it must not be kept
// beyond the builder call.
const Data::BasePictureItemViewData& Require(const Picture& picture) {
  if (!picture) throw std::invalid_argument("the picture is null");
  return *picture;
}

// The model answers "" where a picture has no id.
bool HasId(const Data::BasePictureItemViewData& picture) {
  return !picture.PictureID().empty();
}

// For builders that treat a missing id as an error. Those that skip such a picture quietly call
// Require and then test HasId themselves.
const Data::BasePictureItemViewData& RequireId(const Picture& picture) {
  const Data::BasePictureItemViewData& p = Require(picture);
  if (!HasId(p)) throw std::invalid_argument("the picture has no PictureID");
  return p;
}

// A template because unlock_method is declared separately in each record family and not in
// AnalyticPictureData; any record passed in must have that member. The numeric category is sent as
// text.
template <class Record>
void FillPicture(Record& record, const Data::BasePictureItemViewData& picture) {
  record.image_id = picture.PictureID();
  record.image_source = picture.PictureSource();
  record.image_type = picture.PictureType();
  record.image_category = std::to_string(picture.CategoryID());
  record.image_collection = picture.PictureCollection();
  record.unlock_method = picture.UnlockMethod();
}

// 1500 ms becomes 1.5. The value is narrowed to float before the division, so beyond 16,777,216
// ms, about 4.7 hours, single milliseconds can no longer be told apart.
float Seconds(double milliseconds) {
  return static_cast<float>(milliseconds) / 1000.f;
}

engine::PreferenceStore& Prefs() {
  return engine::Preferences();
}

// The hint and tool records: counters, picture, progress, time and piece count.
template <class Record>
void FillProgress(Record& record, const Data::BasePictureItemViewData& picture, int count,
                  int progress, int64_t totalMs, int hintsUsed) {
  // Holds the number of hints used even when the event is about another tool, because LogToolUse
  // passes the same argument for all of them.
  record.hint_usage_count = hintsUsed;
  FillPicture(record, picture);
  // Progress is passed on in the caller's own scale; only the type changes.
  record.jigsaw_progress = static_cast<float>(progress);
  record.complete_duration = Seconds(static_cast<double>(totalMs));
  record.jigsaw_piece = std::to_string(count);
}

// RequireId runs inside the guarded body, so a null picture is logged under the name of the
// calling builder instead of throwing out of it.
void LogToolUse(std::string_view builder, std::string_view eventName, const Picture& picture,
                int count, int progress, int64_t totalMs, int hintsUsed) {
  Guarded(builder, [&] {
    HintUseData data;
    FillProgress(data, RequireId(picture), count, progress, totalMs, hintsUsed);
    H::LogEventWithObject(eventName, data);
  });
}

void LogFirstDrag(std::string_view builder, const char* key, std::string_view puzzleId, int count,
                  int pieceIndex) {
  Guarded(builder, [&] {
    // Any non-zero value counts as already sent. The flag belongs to the preference store, not to
    // a puzzle, so a drag in a second puzzle sends nothing.
    if (Prefs().GetInt(key, 0) != 0) return;
    Prefs().SetInt(key, 1);
    PieceDragData data;
    data.image_id = std::string(puzzleId);
    data.jigsaw_piece = std::to_string(count);
    data.piece_index = pieceIndex;
    // The preference key doubles as the event name, so renaming a key renames the event and also
    // makes the flag read as unset again.
    H::LogEventWithObject(key, data);
  });
}

void LogBanner(std::string_view builder, std::string_view eventName, const Picture& picture,
               std::string_view collection, std::string_view jumpPosition) {
  // The category comes from the picture but the collection comes from the caller, so the picture's
  // own PictureCollection is not used here.
  Guarded(builder, [&] {
    const Data::BasePictureItemViewData& p = Require(picture);
    if (!HasId(p)) return;
    BannerShowData data;
    data.image_category = std::to_string(p.CategoryID());
    data.image_collection = std::string(collection);
    data.jump_position = std::string(jumpPosition);
    H::LogEventWithObject(eventName, data);
  });
}

}  // namespace

void AppAnalyticHandler::LogEventAnalyticJigsaw(std::string_view eventName, const Picture& picture,
                                                int count, float durationMs) {
  Guarded("LogEventAnalyticJigsaw", [&] {
    const Data::BasePictureItemViewData& p = Require(picture);
    // A picture without an id ends the builder quietly, while a null picture has already thrown in
    // Require and is logged.
    if (!HasId(p)) return;
    AnalyticJigsawData data;
    FillPicture(data, p);
    data.jigsaw_piece = std::to_string(count);
    data.complete_duration = Seconds(durationMs);
    LogEventWithObject(eventName, data);
  });
}

void AppAnalyticHandler::LogEventJigsawComplete(const Picture& picture, int count,
                                                float durationMs) {
  Guarded("LogEventJigsawComplete", [&] {
    const Data::BasePictureItemViewData& p = Require(picture);
    if (!HasId(p)) return;
    JigsawCompleteData data;
    FillPicture(data, p);
    data.jigsaw_piece = std::to_string(count);
    data.complete_duration = Seconds(durationMs);
    // Incremented after the id check, so pictures without an id are not counted. With 2 stored,
    // this completion stores and sends 3. Unlike the level counters it has no upper limit.
    const int completed = Prefs().GetInt(kJigsawCompleteNumKey, 0) + 1;
    Prefs().SetInt(kJigsawCompleteNumKey, completed);
    data.complete_num = completed;
    LogEventWithObject(AppAnalyticEventName::jigsaw_complete, data);
  });
}

void AppAnalyticHandler::LogEventClickPicture(const Picture& picture) {
  Guarded("LogEventClickPicture", [&] {
    // Holds the number of earlier taps: 0 sends level_1_click, 3 sends level_4_click, and from 4
    // on the builder returns without touching the store.
    const int taps = Prefs().GetInt(kClickPictureTimesKey, 0);
    if (taps > 3) return;
    Prefs().SetInt(kClickPictureTimesKey, taps + 1);
    // Checked after the counter has moved, so a first call with a null picture logs an error and
    // the next valid tap sends level_2_click.
    const Data::BasePictureItemViewData& p = RequireId(picture);
    AnalyticClickPictureData data;
    FillPicture(data, p);
    // Progress is looked up in DataHandler by picture id, as the caller passes only the picture.
    data.jigsaw_progress =
        static_cast<float>(Services::DataHandler::GetPuzzleProgress(p.PictureID()));
    LogEventWithObject(engine::Format("level_{0}_click", taps + 1), data);
  });
}

void AppAnalyticHandler::LogEventLevelComplete(const Picture& picture, int count, int progress,
                                               int64_t totalMs, int hintsUsed) {
  Guarded("LogEventLevelComplete", [&] {
    // Same scheme as the click counter under its own key: stored values 0 to 3 send
    // level_1_complete to level_4_complete, then nothing more is sent.
    const int completions = Prefs().GetInt(kLevelCompleteTimesKey, 0);
    if (completions > 3) return;
    Prefs().SetInt(kLevelCompleteTimesKey, completions + 1);
    LevelCompleteData data;
    FillProgress(data, RequireId(picture), count, progress, totalMs, hintsUsed);
    LogEventWithObject(engine::Format("level_{0}_complete", completions + 1), data);
  });
}

void AppAnalyticHandler::LogEventPieceDragFromBottom(std::string_view puzzleId, int count,
                                                     int pieceIndex) {
  LogFirstDrag("LogEventPieceDragFromBottom", kFirstDragFromBottomKey, puzzleId, count, pieceIndex);
}

void AppAnalyticHandler::LogEventPieceDragFromBoard(std::string_view puzzleId, int count,
                                                    int pieceIndex) {
  LogFirstDrag("LogEventPieceDragFromBoard", kFirstDragInBoardKey, puzzleId, count, pieceIndex);
}

void AppAnalyticHandler::LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                                           int pieceIndex) {
  Guarded("LogEventPieceSnap", [&] {
    // Picks the first unused flag: the first snap takes first_piece_snap, the next takes
    // second_piece_snap, and later ones return. The piece index is not compared, so the same piece
    // snapping twice uses both.
    const char* key = nullptr;
    if (Prefs().GetInt(kFirstPieceSnapKey, 0) == 0) {
      key = kFirstPieceSnapKey;
    } else if (Prefs().GetInt(kSecondPieceSnapKey, 0) == 0) {
      key = kSecondPieceSnapKey;
    } else {
      return;
    }
    Prefs().SetInt(key, 1);
    PieceSnapData data;
    data.image_id = std::string(puzzleId);
    data.snap_position = std::string(snapPosition);
    data.piece_index = pieceIndex;
    LogEventWithObject(key, data);
  });
}

void AppAnalyticHandler::LogEventHintRecived(const Picture& picture, int count, int progress,
                                             int64_t totalMs, int hintsUsed, int hintsReceived) {
  Guarded("LogEventHintRecived", [&] {
    HintReciveData data;
    FillProgress(data, RequireId(picture), count, progress, totalMs, hintsUsed);
    // FillProgress sets only the used count, so the received count has to be set separately.
    data.hint_receive_count = hintsReceived;
    LogEventWithObject(AppAnalyticEventName::hint_item_received, data);
  });
}

void AppAnalyticHandler::LogEventHintUse(const Picture& picture, int count, int progress,
                                         int64_t totalMs, int hintsUsed) {
  // The tool builders differ only in their log name and event name; LogToolUse does the rest.
  LogToolUse("LogEventHintUse", AppAnalyticEventName::hint_item_used, picture, count, progress,
             totalMs, hintsUsed);
}

void AppAnalyticHandler::LogEventCleanUse(const Picture& picture, int count, int progress,
                                          int64_t totalMs, int hintsUsed) {
  LogToolUse("LogEventCleanUse", "clean_item_used", picture, count, progress, totalMs, hintsUsed);
}

void AppAnalyticHandler::LogEventEdgeUse(const Picture& picture, int count, int progress,
                                         int64_t totalMs, int hintsUsed) {
  LogToolUse("LogEventEdgeUse", "edge_item_used", picture, count, progress, totalMs, hintsUsed);
}

void AppAnalyticHandler::LogEventViewUse(const Picture& picture, int count, int progress,
                                         int64_t totalMs, int hintsUsed) {
  LogToolUse("LogEventViewUse", "view_item_used", picture, count, progress, totalMs, hintsUsed);
}

void AppAnalyticHandler::LogEventBackgroundSelect(const Picture& picture, int count, int progress,
                                                  int64_t totalMs, int hintsUsed) {
  LogToolUse("LogEventBackgroundSelect", "background_item_used", picture, count, progress, totalMs,
             hintsUsed);
}

void AppAnalyticHandler::LogEventBackgroundUse(const Picture& picture, int count, int progress,
                                               int64_t totalMs, int hintsUsed, int background) {
  Guarded("LogEventBackgroundUse", [&] {
    BackgroundUseData data;
    // BackgroundUseData inherits the fields of HintUseData, so the shared filler works on it
    // unchanged and only the background id is added.
    FillProgress(data, RequireId(picture), count, progress, totalMs, hintsUsed);
    data.background_id = std::to_string(background);
    LogEventWithObject("background_item_used", data);
  });
}

void AppAnalyticHandler::LogEventJigsawSessionEnd(const Picture& picture, int count, int sessionMs,
                                                  int sessionHints, float progress,
                                                  float progressGained) {
  Guarded("LogEventJigsawSessionEnd", [&] {
    JigsawSessionEndData data;
    FillPicture(data, RequireId(picture));
    data.jigsaw_piece = std::to_string(count);
    // Integer division turns 59,999 ms into 59 and anything under a second into 0, unlike
    // complete_duration, which keeps the fraction.
    data.jigsaw_session_duration = sessionMs / 1000;  // whole seconds, truncated
    data.jigsaw_session_hint_count = sessionHints;
    // Both progress values are sent exactly as given; the gain is worked out by the caller, and no
    // earlier progress is looked up here.
    data.jigsaw_session_end_progress = progress;
    data.jigsaw_progress_diff_last = progressGained;
    LogEventWithObject(AppAnalyticEventName::jigsaw_session_end, data);
  });
}

void AppAnalyticHandler::LogEventBannerShow(const Picture& picture, std::string_view collection,
                                            std::string_view jumpPosition) {
  // No once-only flag is kept for this event, so each call with a usable picture sends it, just
  // like the click event.
  LogBanner("LogEventBannerShow", AppAnalyticEventName::banner_show_once, picture, collection,
            jumpPosition);
}

void AppAnalyticHandler::LogEventBannerClick(const Picture& picture, std::string_view collection,
                                             std::string_view jumpPosition) {
  LogBanner("LogEventBannerClick", AppAnalyticEventName::banner_click, picture, collection,
            jumpPosition);
}

void AppAnalyticHandler::LogEventJigsawBannerShow() {
  Guarded("LogEventJigsawBannerShow", [&] {
    const int successes = Prefs().GetInt(kMaxAdShowSuccessCountKey, 0);
    // Zero also divides evenly by 20, so it is excluded explicitly. A count of 40 sends a report
    // and 41 does not. The counter is only read here, so calling again while it still stands at 40
    // sends another report.
    if (successes <= 0 || successes % 20 != 0) return;
    JigsawBannerADLogData data;
    // These are running totals: nothing is reset after a report, so the one at 40 includes what
    // the one at 20 already counted.
    data.max_ad_request_count = Prefs().GetInt(kMaxAdRequestCountKey, 0);
    data.max_ad_show_success_count = successes;
    data.max_ad_load_fail_count = Prefs().GetInt(kMaxAdLoadFailCountKey, 0);
    data.max_ad_show_fail_count = Prefs().GetInt(kMaxAdShowFailCountKey, 0);
    LogEventWithObject(AppAnalyticEventName::banner_ad_batch_report, data);
  });
}

}  // namespace Veltrane::TesselonEngine::Analytics
