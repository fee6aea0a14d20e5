#include "game/game_hooks.h"

#include "content/base_picture_item_view_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/puzzle_pieces_panel.h"
#include "services/audio_service.h"
#include "services/effect_service.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

std::string TimingTypeName(TimingType timing) {
  return Analytics::JigsawADLogData::TimingTypeName(timing);
}

namespace {

// One error line per stand-in, on its first call: loud, without flooding the log every frame.
class MissingHook {
 public:
  // The message is built once and owned here, so the owner's view need not outlive the
  // constructor: owner "Board" and "tool bar" give "Board: no tool bar installed".
  MissingHook(std::string_view owner, std::string_view what)
      : line_(engine::Format("{0}: no {1} installed", owner, what)) {}

 protected:
  // Const, with a mutable flag, because const hooks such as curUseHintCount must report too.
  void Report() const {
    if (reported_) return;
    reported_ = true;
    // The line is passed as an argument, not as the format, so braces in an owner's name are not
    // taken for placeholders.
    engine::Log::Error("{0}", line_);
  }

 private:
  std::string line_;
  mutable bool reported_ = false;
};

class MissingToolBar : public IGameToolBar, MissingHook {
 public:
  explicit MissingToolBar(std::string_view owner) : MissingHook(owner, "tool bar") {}
  void RefrashGameData() override { Report(); }
  int curUseHintCount() const override {
    Report();
    // Zero reads as no hint used, a value callers can go on calculating with.
    return 0;
  }
};

class MissingPiecesTray : public IGamePiecesTray, MissingHook {
 public:
  explicit MissingPiecesTray(std::string_view owner) : MissingHook(owner, "pieces tray") {}
  void Initialize(const std::vector<PuzzlePiece*>& /*pieces*/) override { Report(); }
};

class MissingGameOverView : public IGameOverView, MissingHook {
 public:
  explicit MissingGameOverView(std::string_view owner)
      : MissingHook(owner, "end-of-puzzle panel") {}
  void Hide() override { Report(); }
  void GetRecommendDatas(const PicturePtr& /*current*/) override { Report(); }
  void Show() override { Report(); }
  void SetMaskShow(bool /*isShow*/) override { Report(); }
};

class MissingPopups : public IGamePopups, MissingHook {
 public:
  explicit MissingPopups(std::string_view owner) : MissingHook(owner, "popups") {}
  // The amount is dropped: neither a popup nor a reward comes from this call.
  void OpenCompleteRewardPopup(int /*amount*/) override { Report(); }
};

class MissingAdsHook : public IGameAds, MissingHook {
 public:
  explicit MissingAdsHook(std::string_view owner) : MissingHook(owner, "ads") {}
  void AddOpenPuzzleTimes() override { Report(); }
  void ShowBannerAdmob() override { Report(); }
  void HideBanner() override { Report(); }
  // Returns without showing an ad, whatever the timing or the protection flag.
  void ShowInterstitialAdmob(TimingType /*timing*/, bool /*needNewbieProtection*/) override {
    Report();
  }
};

class MissingGuide : public IGameGuide, MissingHook {
 public:
  explicit MissingGuide(std::string_view owner) : MissingHook(owner, "guide") {}
  void StopNewbeeStep(NewbeeStep /*step*/) override { Report(); }
};

// Events sent here are discarded, not queued, so they do not reach an analytics hook installed
// later.
class MissingAnalytics : public IGameAnalytics, MissingHook {
 public:
  explicit MissingAnalytics(std::string_view owner) : MissingHook(owner, "analytics") {}
  void LogEventAnalyticJigsaw(std::string_view, const PicturePtr&, int, float) override {
    Report();
  }
  void LogEventWithObject(std::string_view, TimingType) override { Report(); }
  void LogEventPieceSnap(std::string_view, std::string_view, int) override { Report(); }
  void LogEventJigsawSessionEnd(const PicturePtr&, int, int, int, float, float) override {
    Report();
  }
  void LogEventLevelComplete(const PicturePtr&, int, int, int64_t, int) override { Report(); }
  void LogEventJigsawComplete(const PicturePtr&, int, float) override { Report(); }
  void LogEventHintRecived(const PicturePtr&, int, int, int64_t, int, int) override { Report(); }
  void LogEventToolUse(std::string_view, const PicturePtr&, int, int, int64_t, int) override {
    Report();
  }
  void LogEventBackgroundUse(const PicturePtr&, int, int, int64_t, int, int) override { Report(); }
};

}  // namespace

GameHooks GameHooks::Missing(std::string_view owner) {
  GameHooks hooks;
  hooks.toolBar = std::make_shared<MissingToolBar>(owner);
  hooks.piecesTray = std::make_shared<MissingPiecesTray>(owner);
  hooks.gameOverView = std::make_shared<MissingGameOverView>(owner);
  hooks.popups = std::make_shared<MissingPopups>(owner);
  hooks.ads = std::make_shared<MissingAdsHook>(owner);
  hooks.guide = std::make_shared<MissingGuide>(owner);
  hooks.analytics = std::make_shared<MissingAnalytics>(owner);
  // Feedback gets the real adapter, which is quiet by itself when a service is absent, so it logs
  // no missing hook.
  hooks.feedback = std::make_shared<ServiceFeedback>();
  return hooks;
}

std::shared_ptr<IGameAds> MissingAds(std::string_view owner) {
  return std::make_shared<MissingAdsHook>(owner);
}

void PuzzlePiecesPanelTray::Initialize(const std::vector<PuzzlePiece*>& pieces) {
  // The cast yields null both for an object that is gone and for one that is not a
  // PuzzlePiecesPanel; in either case the pieces are not handed on.
  if (auto* tray = dynamic_cast<PuzzlePiecesPanel*>(tray_.Get())) tray->Initialize(pieces);
}

void ServiceFeedback::PlaySfx(std::string_view id, float volume) {
  // Looked up at each call instead of being stored, so the adapter can be created before the
  // service exists.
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
