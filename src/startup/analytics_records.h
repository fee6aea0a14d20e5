#pragma once
// The analytics event records. Every field becomes one event parameter of the same name, in
// field order (a derived record's own fields come after its base's, except the counters of the
// picture-progress records, which come first). A text field that was never set is left out of the
// event; int fields are sent as 64-bit integers and float fields as doubles widened from single
// precision (see AnalyticsParameters). Fields start unset or 0.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/json_helpers.h"

namespace Veltrane::TesselonEngine::Analytics {

using AnalyticText = std::optional<std::string>;

// What every record can do: write its fields, in order, as the members of a JSON object.
class AnalyticRecord {
 public:
  virtual ~AnalyticRecord() = default;
  // Unset text is written as null, a float as a floating-point number, an int as an integer.
  virtual void WriteFields(engine::OrderedJson& json) const = 0;
  engine::OrderedJson ToJson() const;
};

// The picture an event is about, for the records that name one.
class AnalyticPictureData : public AnalyticRecord {
 public:
  AnalyticText image_id, image_source, image_type, image_category, image_collection;

 protected:
  void WritePicture(engine::OrderedJson& json) const;
};

class AnalyticJigsawData : public AnalyticPictureData {
 public:
  AnalyticText unlock_method, jigsaw_piece;
  float complete_duration = 0.f;
  void WriteFields(engine::OrderedJson& json) const override;
};

class JigsawCompleteData : public AnalyticJigsawData {
 public:
  int32_t complete_num = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class AnalyticClickPictureData : public AnalyticPictureData {
 public:
  float jigsaw_progress = 0.f;
  AnalyticText unlock_method;
  void WriteFields(engine::OrderedJson& json) const override;
};

class PieceDragData : public AnalyticRecord {
 public:
  AnalyticText image_id, jigsaw_piece;
  int32_t piece_index = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class PieceSnapData : public AnalyticRecord {
 public:
  AnalyticText image_id, snap_position;
  int32_t piece_index = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

// The picture and progress the level, hint and tool records share. Each of them writes its own
// counters first, then these fields.
class AnalyticPictureProgressData : public AnalyticPictureData {
 public:
  float jigsaw_progress = 0.f;
  AnalyticText unlock_method;
  float complete_duration = 0.f;
  AnalyticText jigsaw_piece;

 protected:
  void WritePictureProgress(engine::OrderedJson& json) const;
};

class LevelCompleteData : public AnalyticPictureProgressData {
 public:
  int32_t hint_usage_count = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class HintReciveData : public AnalyticPictureProgressData {
 public:
  int32_t hint_receive_count = 0;
  int32_t hint_usage_count = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class HintUseData : public AnalyticPictureProgressData {
 public:
  int32_t hint_usage_count = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class BackgroundUseData : public HintUseData {
 public:
  AnalyticText background_id;
  void WriteFields(engine::OrderedJson& json) const override;
};

class JigsawSessionEndData : public AnalyticPictureData {
 public:
  AnalyticText unlock_method, jigsaw_piece;
  int32_t jigsaw_session_duration = 0;
  int32_t jigsaw_session_hint_count = 0;
  float jigsaw_session_end_progress = 0.f;
  float jigsaw_progress_diff_last = 0.f;
  void WriteFields(engine::OrderedJson& json) const override;
};

class BannerShowData : public AnalyticRecord {
 public:
  AnalyticText image_category, image_collection, jump_position;
  void WriteFields(engine::OrderedJson& json) const override;
};

class JigsawBannerADLogData : public AnalyticRecord {
 public:
  int32_t max_ad_request_count = 0;
  int32_t max_ad_show_success_count = 0;
  int32_t max_ad_load_fail_count = 0;
  int32_t max_ad_show_fail_count = 0;
  void WriteFields(engine::OrderedJson& json) const override;
};

class JigsawADLogData : public AnalyticRecord {
 public:
  // Where an ad was asked for; trigger_timing carries the member's name.
  enum class TimingType : int32_t {
    hint_1 = 0,
    hint_2 = 1,
    remove_watermark = 2,
    triple_diamonds = 3,
    home_free_diamonds = 4,
    daily_reward_triple_diamonds = 5,
    jigsaw_level_enter = 6,
    jigsaw_level_exit = 7,
    app_resume_from_background = 8,
  };
  // "hint_1" ... "app_resume_from_background"; the number in decimal for any other value.
  static std::string TimingTypeName(TimingType timing);

  AnalyticText trigger_timing, load_status;
  void WriteFields(engine::OrderedJson& json) const override;
};

// Defined for completeness; nothing sends it.
class ImagePuzzleData : public AnalyticPictureData {
 public:
  AnalyticText unlock_method;
  void WriteFields(engine::OrderedJson& json) const override;
};

}  // namespace Veltrane::TesselonEngine::Analytics
