/*
 * Answers the game screen's calls to its tool bar, end view, popups, ads, guide and analytics by
 * writing one Info line per command. All of these classes write to the same engine log, so the
 * order of the lines is the order of the calls, even across different hooks. They keep no state
 * and show nothing; the one value handed back to the screen is a fixed hint count of zero.
 * InstallRecordingHooks puts a new set into a GameHooks and must run before the calls a test wants
 * to read. The wording and field order of each line are what tests match, so changing either
 * changes their expectations.
 */
#pragma once
// Game screen hooks that only write what the screen asked for into the log, so a test reads the
// screen's own timeline ("Ads: HideBanner", "GameOverView: Show", ...) from the captured lines.

#include <memory>
#include <string>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "engine/core/log.h"
#include "game/game_hooks.h"

namespace TesselonApp::testing {

namespace RecordingHooks {

namespace H = Veltrane::TesselonEngine::Gameplay::Hooks;

// A null picture becomes an empty string, so the line is still written, with nothing where the id
// would stand.
inline std::string IdOf(const H::PicturePtr& picture) {
  return picture != nullptr ? picture->PictureID() : std::string();
}

class ToolBar : public H::IGameToolBar {
 public:
  void RefrashGameData() override { engine::Log::Info("ToolBar: RefrashGameData"); }
  // A question rather than a command, so it leaves no line in the timeline.
  int curUseHintCount() const override { return 0; }
};

// Calls are logged as they come, with no memory of what is shown: two Hide calls in a row give two
// lines.
class GameOverView : public H::IGameOverView {
 public:
  void Hide() override { engine::Log::Info("GameOverView: Hide"); }
  void GetRecommendDatas(const H::PicturePtr& current) override {
    engine::Log::Info("GameOverView: GetRecommendDatas {0}", IdOf(current));
  }
  void Show() override { engine::Log::Info("GameOverView: Show"); }
  void SetMaskShow(bool isShow) override {
    engine::Log::Info("GameOverView: SetMaskShow {0}", isShow);
  }
};

class Popups : public H::IGamePopups {
 public:
  // The line does not carry the method's name, and its last word is fixed. An amount of 5 reads
  // "Popups: GetRewardPopup 5 ComplatePuzzle".
  void OpenCompleteRewardPopup(int amount) override {
    engine::Log::Info("Popups: GetRewardPopup {0} ComplatePuzzle", amount);
  }
};

class Ads : public H::IGameAds {
 public:
  void AddOpenPuzzleTimes() override { engine::Log::Info("Ads: AddOpenPuzzleTimes"); }
  void ShowBannerAdmob() override { engine::Log::Info("Ads: ShowBannerAdmob"); }
  void HideBanner() override { engine::Log::Info("Ads: HideBanner"); }
  void ShowInterstitialAdmob(H::TimingType timing, bool needNewbieProtection) override {
    engine::Log::Info("Ads: ShowInterstitialAdmob {0} {1}", H::TimingTypeName(timing),
                      needNewbieProtection);
  }
};

class Guide : public H::IGameGuide {
 public:
  // The step is written as its number, so reordering the enumerators changes the logged text.
  void StopNewbeeStep(H::NewbeeStep step) override {
    engine::Log::Info("Guide: StopNewbeeStep {0}", static_cast<int>(step));
  }
};

// Event names that the caller passes are logged as given; the other methods write a fixed label,
// so a test can tell them apart by the words after "Analytics:".
class Analytics : public H::IGameAnalytics {
 public:
  void LogEventAnalyticJigsaw(std::string_view eventName, const H::PicturePtr& picture, int count,
                              float durationMs) override {
    engine::Log::Info("Analytics: {0} {1} {2} {3}", eventName, IdOf(picture), count, durationMs);
  }
  // Has the same prefix as the general jigsaw event, but only the trigger's name follows the event
  // name.
  void LogEventWithObject(std::string_view eventName, H::TimingType triggerTiming) override {
    engine::Log::Info("Analytics: {0} {1}", eventName, H::TimingTypeName(triggerTiming));
  }
  // Takes the puzzle id as text, so no picture is needed and IdOf plays no part.
  void LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                         int pieceIndex) override {
    engine::Log::Info("Analytics: piece snap {0} {1} {2}", puzzleId, snapPosition, pieceIndex);
  }
  void LogEventJigsawSessionEnd(const H::PicturePtr& picture, int count, int sessionMs,
                                int hintCount, float progress, float progressDiff) override {
    engine::Log::Info("Analytics: jigsaw_session_end {0} {1} {2} {3} {4} {5}", IdOf(picture), count,
                      sessionMs, hintCount, progress, progressDiff);
  }
  // This label has a space where jigsaw_complete has an underscore, so a search for one does not
  // find the other.
  void LogEventLevelComplete(const H::PicturePtr& picture, int count, int progress, int64_t totalMs,
                             int hintCount) override {
    engine::Log::Info("Analytics: level complete {0} {1} {2} {3} {4}", IdOf(picture), count,
                      progress, totalMs, hintCount);
  }
  void LogEventJigsawComplete(const H::PicturePtr& picture, int count, float durationMs) override {
    engine::Log::Info("Analytics: jigsaw_complete {0} {1} {2}", IdOf(picture), count, durationMs);
  }
  // The two hint counts stand last, used before received.
  void LogEventHintRecived(const H::PicturePtr& picture, int count, int progress, int64_t totalMs,
                           int hintUseCount, int hintGetCount) override {
    engine::Log::Info("Analytics: hint_item_received {0} {1} {2} {3} {4} {5}", IdOf(picture), count,
                      progress, totalMs, hintUseCount, hintGetCount);
  }
  // The event name is built from the tool: "hint" with 36, 50, 90500 and 2 gives "Analytics:
  // hint_item_used", the picture id, then those four numbers. Any tool name is accepted here.
  void LogEventToolUse(std::string_view tool, const H::PicturePtr& picture, int count, int progress,
                       int64_t totalMs, int hintUseCount) override {
    engine::Log::Info("Analytics: {0}_item_used {1} {2} {3} {4} {5}", tool, IdOf(picture), count,
                      progress, totalMs, hintUseCount);
  }
  void LogEventBackgroundUse(const H::PicturePtr& picture, int count, int progress, int64_t totalMs,
                             int hintUseCount, int index) override {
    engine::Log::Info("Analytics: background_item_used {0} {1} {2} {3} {4} {5}", IdOf(picture),
                      count, progress, totalMs, hintUseCount, index);
  }
};

}  // namespace RecordingHooks

// Every hook recording, except the tray and the feedback, which stay the screen's own.
inline void InstallRecordingHooks(RecordingHooks::H::GameHooks& hooks) {
  using namespace RecordingHooks;
  // Each assignment replaces what the slot held. The hooks own the new objects through shared
  // pointers, so the caller has nothing to keep alive.
  hooks.toolBar = std::make_shared<ToolBar>();
  hooks.gameOverView = std::make_shared<GameOverView>();
  hooks.popups = std::make_shared<Popups>();
  hooks.ads = std::make_shared<Ads>();
  hooks.guide = std::make_shared<Guide>();
  hooks.analytics = std::make_shared<Analytics>();
}

}  // namespace TesselonApp::testing
