#pragma once
// What the game screen calls in the parts of the app that sit beside it: the tool bar, the pieces
// tray, the end-of-puzzle panel and popups, the ad wrapper, analytics, the first-time guide, and
// the sounds and effects it plays. Each is a small interface the app fills with its adapters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "startup/analytics_records.h"
#include "ui/newbee_step.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}  // namespace Veltrane::TesselonEngine::Data

namespace Veltrane::TesselonEngine::Gameplay {
class PuzzlePiece;
}  // namespace Veltrane::TesselonEngine::Gameplay

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

using PicturePtr = std::shared_ptr<Data::BasePictureItemViewData>;

// Where an ad is asked for (the analytics record's own type) and the first-time guide's steps.
using TimingType = Analytics::JigsawADLogData::TimingType;
std::string TimingTypeName(TimingType timing);
using NewbeeStep = ::NewbeeStep;

class IGameToolBar {
 public:
  virtual ~IGameToolBar() = default;
  // A new game: the per-game hint counts start at 0.
  virtual void RefrashGameData() = 0;
  virtual int curUseHintCount() const = 0;
};

class IGamePiecesTray {
 public:
  virtual ~IGamePiecesTray() = default;
  virtual void Initialize(const std::vector<PuzzlePiece*>& pieces) = 0;
};

class IGameOverView {
 public:
  virtual ~IGameOverView() = default;
  virtual void Hide() = 0;
  virtual void GetRecommendDatas(const PicturePtr& current) = 0;
  virtual void Show() = 0;
  virtual void SetMaskShow(bool isShow) = 0;
};

class IGamePopups {
 public:
  virtual ~IGamePopups() = default;
  // The reward popup for a completed puzzle, paying `amount` stars.
  virtual void OpenCompleteRewardPopup(int amount) = 0;
};

class IGameAds {
 public:
  virtual ~IGameAds() = default;
  virtual void AddOpenPuzzleTimes() = 0;
  virtual void ShowBannerAdmob() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitialAdmob(TimingType timing, bool needNewbieProtection) = 0;
};

class IGameGuide {
 public:
  virtual ~IGameGuide() = default;
  virtual void StopNewbeeStep(NewbeeStep step) = 0;
};

// The analytics builders the game screen uses, with their arguments in order.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  virtual void LogEventAnalyticJigsaw(std::string_view eventName, const PicturePtr& picture,
                                      int count, float durationMs) = 0;
  // An ad-entry event carrying a JigsawADLogData with this trigger timing.
  virtual void LogEventWithObject(std::string_view eventName, TimingType triggerTiming) = 0;
  virtual void LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                                 int pieceIndex) = 0;
  virtual void LogEventJigsawSessionEnd(const PicturePtr& picture, int count, int sessionMs,
                                        int hintCount, float progress, float progressDiff) = 0;
  virtual void LogEventLevelComplete(const PicturePtr& picture, int count, int progress,
                                     int64_t totalMs, int hintCount) = 0;
  virtual void LogEventJigsawComplete(const PicturePtr& picture, int count, float durationMs) = 0;
  virtual void LogEventHintRecived(const PicturePtr& picture, int count, int progress,
                                   int64_t totalMs, int hintUseCount, int hintGetCount) = 0;
  // "hint", "clean", "edge" or "view": the four tool events of one shape.
  virtual void LogEventToolUse(std::string_view tool, const PicturePtr& picture, int count,
                               int progress, int64_t totalMs, int hintUseCount) = 0;
  virtual void LogEventBackgroundUse(const PicturePtr& picture, int count, int progress,
                                     int64_t totalMs, int hintUseCount, int index) = 0;
};

class IGameFeedback {
 public:
  virtual ~IGameFeedback() = default;
  virtual void PlaySfx(std::string_view id, float volume) = 0;
  virtual void PlayEffect(std::string_view id, engine::Transform* parent,
                          engine::Vector3 localPosition) = 0;
};

// Every outside call of the game screen. The app installs each one; until then each is a stand-in
// that writes an error naming the missing hook ("GamePanel: no tool bar installed") and does
// nothing. The feedback hook defaults to the real audio and effect services.
struct GameHooks {
  std::shared_ptr<IGameToolBar> toolBar;
  std::shared_ptr<IGamePiecesTray> piecesTray;
  std::shared_ptr<IGameOverView> gameOverView;
  std::shared_ptr<IGamePopups> popups;
  std::shared_ptr<IGameAds> ads;
  std::shared_ptr<IGameGuide> guide;
  std::shared_ptr<IGameAnalytics> analytics;
  std::shared_ptr<IGameFeedback> feedback;

  // Stand-ins whose error lines start with `owner` ("GamePanel").
  static GameHooks Missing(std::string_view owner);
};

// An ad hook that only reports "<owner>: no ads installed".
std::shared_ptr<IGameAds> MissingAds(std::string_view owner);

// Fills the scene's PuzzlePiecesPanel (given as the component); nothing once it is gone.
class PuzzlePiecesPanelTray : public IGamePiecesTray {
 public:
  explicit PuzzlePiecesPanelTray(engine::Handle<engine::Component> tray) : tray_(tray) {}
  void Initialize(const std::vector<PuzzlePiece*>& pieces) override;

 private:
  engine::Handle<engine::Component> tray_;
};

// Forwards to AudioService (clip index -1) and EffectService (clip index 0) when they exist.
class ServiceFeedback : public IGameFeedback {
 public:
  void PlaySfx(std::string_view id, float volume) override;
  void PlayEffect(std::string_view id, engine::Transform* parent,
                  engine::Vector3 localPosition) override;
};

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
