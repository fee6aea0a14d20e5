#include "game/game_hooks.h"

#include "content/base_picture_item_view_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/puzzle_pieces_panel.h"
#include "services/audio_service.h"
#include "services/effect_service.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

namespace {

std::string PictureIdOf(const PicturePtr& picture) {
  return picture != nullptr ? picture->PictureID() : std::string();
}

}  // namespace

std::string TimingTypeName(TimingType timing) {
  return Analytics::JigsawADLogData::TimingTypeName(timing);
}

GameHooks GameHooks::Logging() {
  GameHooks hooks;
  hooks.toolBar = std::make_shared<LoggingToolBar>();
  hooks.piecesTray = std::make_shared<LoggingPiecesTray>();
  hooks.gameOverView = std::make_shared<LoggingGameOverView>();
  hooks.popups = std::make_shared<LoggingPopups>();
  hooks.ads = std::make_shared<LoggingAds>();
  hooks.guide = std::make_shared<LoggingGuide>();
  hooks.analytics = std::make_shared<LoggingAnalytics>();
  hooks.feedback = std::make_shared<ServiceFeedback>();
  return hooks;
}

void LoggingToolBar::RefrashGameData() {
  engine::Log::Info("ToolBar: RefrashGameData");
}

void LoggingPiecesTray::Initialize(const std::vector<PuzzlePiece*>& pieces) {
  engine::Log::Info("PiecesTray: Initialize {0}", pieces.size());
}

void LoggingGameOverView::Hide() {
  engine::Log::Info("GameOverView: Hide");
}
void LoggingGameOverView::GetRecommendDatas(const PicturePtr& current) {
  engine::Log::Info("GameOverView: GetRecommendDatas {0}", PictureIdOf(current));
}
void LoggingGameOverView::Show() {
  engine::Log::Info("GameOverView: Show");
}
void LoggingGameOverView::SetMaskShow(bool isShow) {
  engine::Log::Info("GameOverView: SetMaskShow {0}", isShow);
}

void LoggingPopups::OpenCompleteRewardPopup(int amount) {
  engine::Log::Info("Popups: GetRewardPopup {0} ComplatePuzzle", amount);
}

void LoggingAds::AddOpenPuzzleTimes() {
  engine::Log::Info("Ads: AddOpenPuzzleTimes");
}
void LoggingAds::ShowBannerAdmob() {
  engine::Log::Info("Ads: ShowBannerAdmob");
}
void LoggingAds::HideBanner() {
  engine::Log::Info("Ads: HideBanner");
}
void LoggingAds::ShowInterstitialAdmob(TimingType timing, bool needNewbieProtection) {
  engine::Log::Info("Ads: ShowInterstitialAdmob {0} {1}", TimingTypeName(timing),
                    needNewbieProtection);
}

void LoggingGuide::StopNewbeeStep(NewbeeStep step) {
  engine::Log::Info("Guide: StopNewbeeStep {0}", static_cast<int>(step));
}

void LoggingAnalytics::LogEventAnalyticJigsaw(std::string_view eventName, const PicturePtr& picture,
                                              int count, float durationMs) {
  engine::Log::Info("Analytics: {0} {1} {2} {3}", eventName, PictureIdOf(picture), count,
                    durationMs);
}
void LoggingAnalytics::LogEventWithObject(std::string_view eventName, TimingType triggerTiming) {
  engine::Log::Info("Analytics: {0} {1}", eventName, TimingTypeName(triggerTiming));
}
void LoggingAnalytics::LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                                         int pieceIndex) {
  engine::Log::Info("Analytics: piece snap {0} {1} {2}", puzzleId, snapPosition, pieceIndex);
}
void LoggingAnalytics::LogEventJigsawSessionEnd(const PicturePtr& picture, int count, int sessionMs,
                                                int hintCount, float progress, float progressDiff) {
  engine::Log::Info("Analytics: jigsaw_session_end {0} {1} {2} {3} {4} {5}", PictureIdOf(picture),
                    count, sessionMs, hintCount, progress, progressDiff);
}
void LoggingAnalytics::LogEventLevelComplete(const PicturePtr& picture, int count, int progress,
                                             int64_t totalMs, int hintCount) {
  engine::Log::Info("Analytics: level complete {0} {1} {2} {3} {4}", PictureIdOf(picture), count,
                    progress, totalMs, hintCount);
}
void LoggingAnalytics::LogEventJigsawComplete(const PicturePtr& picture, int count,
                                              float durationMs) {
  engine::Log::Info("Analytics: jigsaw_complete {0} {1} {2}", PictureIdOf(picture), count,
                    durationMs);
}
void LoggingAnalytics::LogEventHintRecived(const PicturePtr& picture, int count, int progress,
                                           int64_t totalMs, int hintUseCount, int hintGetCount) {
  engine::Log::Info("Analytics: hint_item_received {0} {1} {2} {3} {4} {5}", PictureIdOf(picture),
                    count, progress, totalMs, hintUseCount, hintGetCount);
}
void LoggingAnalytics::LogEventToolUse(std::string_view tool, const PicturePtr& picture, int count,
                                       int progress, int64_t totalMs, int hintUseCount) {
  engine::Log::Info("Analytics: {0}_item_used {1} {2} {3} {4} {5}", tool, PictureIdOf(picture),
                    count, progress, totalMs, hintUseCount);
}
void LoggingAnalytics::LogEventBackgroundUse(const PicturePtr& picture, int count, int progress,
                                             int64_t totalMs, int hintUseCount, int index) {
  engine::Log::Info("Analytics: background_item_used {0} {1} {2} {3} {4} {5}", PictureIdOf(picture),
                    count, progress, totalMs, hintUseCount, index);
}

void PuzzlePiecesPanelTray::Initialize(const std::vector<PuzzlePiece*>& pieces) {
  if (auto* tray = dynamic_cast<PuzzlePiecesPanel*>(tray_.Get())) tray->Initialize(pieces);
}

void ServiceFeedback::PlaySfx(std::string_view id, float volume) {
  if (Services::AudioService* audio = Services::AudioService::Instance()) {
    audio->PlaySfx(id, volume, -1);
  }
}

void ServiceFeedback::PlayEffect(std::string_view id, engine::Transform* parent,
                                 engine::Vector3 localPosition) {
  if (Services::EffectService* effects = Services::EffectService::Instance()) {
    effects->PlayEffect(id, parent, localPosition, 0);
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
