/*
 * Turns each analytics record into an ordered JSON object whose members carry the event's
 * parameters. ToJson creates the object and calls the virtual WriteFields, which a concrete record
 * implements by calling the shared writers of its bases and the Put overloads. The sequence of
 * those calls is the parameter order, so moving a line reorders the event. Nothing is validated or
 * skipped at this stage: an unset text or a non-finite float still produces a member, holding
 * null.
 */
#include "startup/analytics_records.h"

namespace Veltrane::TesselonEngine::Analytics {

namespace {

using engine::OrderedJson;

// Unset and empty stay distinct: an optional without a value gives null, while one holding ""
// gives an empty JSON string.
void Put(OrderedJson& json, const char* name, const AnalyticText& text) {
  json[name] = text ? OrderedJson(*text) : OrderedJson(nullptr);
}

// The argument type picks the overload, so a new field should be text, float or int32_t; a double
// would be ambiguous between this overload and the integer one.
void Put(OrderedJson& json, const char* name, float value) {
  // Exactly the float's value as a floating-point number; null when it is not finite.
  const engine::Json number = engine::JsonFloat(value);
  json[name] = number.is_null() ? OrderedJson(nullptr) : OrderedJson(number.get<double>());
}

void Put(OrderedJson& json, const char* name, int32_t value) {
  json[name] = value;
}

}  // namespace

// Starting from an explicit object keeps the result an object even if a record writes no members,
// where a default-constructed value would be null.
OrderedJson AnalyticRecord::ToJson() const {
  OrderedJson json = OrderedJson::object();
  WriteFields(json);
  return json;
}

// Not an override, so each derived record decides where in its own sequence the five picture
// members go.
void AnalyticPictureData::WritePicture(OrderedJson& json) const {
  Put(json, "image_id", image_id);
  Put(json, "image_source", image_source);
  Put(json, "image_type", image_type);
  Put(json, "image_category", image_category);
  Put(json, "image_collection", image_collection);
}

void AnalyticJigsawData::WriteFields(OrderedJson& json) const {
  WritePicture(json);
  Put(json, "unlock_method", unlock_method);
  Put(json, "jigsaw_piece", jigsaw_piece);
  Put(json, "complete_duration", complete_duration);
}

// The qualified call runs the base version without virtual dispatch; an unqualified call would
// come back here and recurse without end.
void JigsawCompleteData::WriteFields(OrderedJson& json) const {
  AnalyticJigsawData::WriteFields(json);
  Put(json, "complete_num", complete_num);
}

void AnalyticClickPictureData::WriteFields(OrderedJson& json) const {
  WritePicture(json);
  Put(json, "jigsaw_progress", jigsaw_progress);
  Put(json, "unlock_method", unlock_method);
}

void PieceDragData::WriteFields(OrderedJson& json) const {
  Put(json, "image_id", image_id);
  Put(json, "jigsaw_piece", jigsaw_piece);
  Put(json, "piece_index", piece_index);
}

void PieceSnapData::WriteFields(OrderedJson& json) const {
  Put(json, "image_id", image_id);
  Put(json, "snap_position", snap_position);
  Put(json, "piece_index", piece_index);
}

// Here jigsaw_progress comes first and jigsaw_piece last, unlike AnalyticJigsawData, which writes
// jigsaw_piece before complete_duration.
void AnalyticPictureProgressData::WritePictureProgress(OrderedJson& json) const {
  WritePicture(json);
  Put(json, "jigsaw_progress", jigsaw_progress);
  Put(json, "unlock_method", unlock_method);
  Put(json, "complete_duration", complete_duration);
  Put(json, "jigsaw_piece", jigsaw_piece);
}

void LevelCompleteData::WriteFields(OrderedJson& json) const {
  Put(json, "hint_usage_count", hint_usage_count);
  WritePictureProgress(json);
}

void HintReciveData::WriteFields(OrderedJson& json) const {
  Put(json, "hint_receive_count", hint_receive_count);
  Put(json, "hint_usage_count", hint_usage_count);
  WritePictureProgress(json);
}

void HintUseData::WriteFields(OrderedJson& json) const {
  Put(json, "hint_usage_count", hint_usage_count);
  WritePictureProgress(json);
}

// Extends the finished HintUseData sequence, so hint_usage_count stays first and background_id
// lands after all picture and progress members.
void BackgroundUseData::WriteFields(OrderedJson& json) const {
  HintUseData::WriteFields(json);
  Put(json, "background_id", background_id);
}

void JigsawSessionEndData::WriteFields(OrderedJson& json) const {
  WritePicture(json);
  Put(json, "unlock_method", unlock_method);
  Put(json, "jigsaw_piece", jigsaw_piece);
  Put(json, "jigsaw_session_duration", jigsaw_session_duration);
  Put(json, "jigsaw_session_hint_count", jigsaw_session_hint_count);
  Put(json, "jigsaw_session_end_progress", jigsaw_session_end_progress);
  Put(json, "jigsaw_progress_diff_last", jigsaw_progress_diff_last);
}

// Derives from AnalyticRecord directly, so the event carries a category and collection but no
// image_id.
void BannerShowData::WriteFields(OrderedJson& json) const {
  Put(json, "image_category", image_category);
  Put(json, "image_collection", image_collection);
  Put(json, "jump_position", jump_position);
}

void JigsawBannerADLogData::WriteFields(OrderedJson& json) const {
  Put(json, "max_ad_request_count", max_ad_request_count);
  Put(json, "max_ad_show_success_count", max_ad_show_success_count);
  Put(json, "max_ad_load_fail_count", max_ad_load_fail_count);
  Put(json, "max_ad_show_fail_count", max_ad_show_fail_count);
}

std::string JigsawADLogData::TimingTypeName(TimingType timing) {
  switch (timing) {
    case TimingType::hint_1:
      return "hint_1";
    case TimingType::hint_2:
      return "hint_2";
    case TimingType::remove_watermark:
      return "remove_watermark";
    case TimingType::triple_diamonds:
      return "triple_diamonds";
    case TimingType::home_free_diamonds:
      return "home_free_diamonds";
    case TimingType::daily_reward_triple_diamonds:
      return "daily_reward_triple_diamonds";
    case TimingType::jigsaw_level_enter:
      return "jigsaw_level_enter";
    case TimingType::jigsaw_level_exit:
      return "jigsaw_level_exit";
    case TimingType::app_resume_from_background:
      return "app_resume_from_background";
  }
  // Reached only for a value without an enumerator: static_cast<TimingType>(9) gives "9". A new
  // enumerator needs its own case above, or its number is returned instead of its name.
  return std::to_string(static_cast<int32_t>(timing));
}

void JigsawADLogData::WriteFields(OrderedJson& json) const {
  Put(json, "trigger_timing", trigger_timing);
  Put(json, "load_status", load_status);
}

void ImagePuzzleData::WriteFields(OrderedJson& json) const {
  WritePicture(json);
  Put(json, "unlock_method", unlock_method);
}

}  // namespace Veltrane::TesselonEngine::Analytics
