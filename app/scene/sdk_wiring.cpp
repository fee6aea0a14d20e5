/*
 * Connects the game's ad and analytics hooks to the SDKs and opens desktop versions of the SDKs
 * that are not there yet. Install puts in ads, consent, analytics and attribution in turn and
 * notes in one shared record what it opened; Uninstall reads that record to know what to close.
 * The adapter classes hold no state and pass each call on to the ad wrapper or the analytics
 * handler. The three functions at the end hand out new adapters to the game screen and the tray.
 */
#include "app/scene/sdk_wiring.h"

#include <exception>
#include <string>

#include "app/scene/ad_placeholder_consent_dialog.h"
#include "app/scene/ad_placeholder_view.h"
#include "engine/app/launch_options.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/sdk/ad_attribution.h"
#include "engine/sdk/ad_mediation_desktop.h"
#include "engine/sdk/analytics_desktop.h"
#include "engine/sdk/consent_desktop.h"
#include "startup/analytics_records.h"
#include "startup/app_analytic_handler.h"
#include "startup/app_lovin_max_sdk.h"
#include "startup/consent_manager_ad_consent.h"

namespace TesselonApp::SdkWiring {

namespace Hooks = Veltrane::TesselonEngine::Gameplay::Hooks;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Analytics::JigsawADLogData;
using Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK;

namespace {

// What Install opened, so that Uninstall closes only that.
struct Opened {
  // A flag is true only if Install put that SDK in itself. An SDK that was there before leaves its
  // flag false and so survives Uninstall.
  bool ads = false, consent = false, analytics = false, attribution = false;
  engine::DesktopAdMediationSdk* viewOn = nullptr;  // the SDK the placeholder view was set on
};
// Shared by Install and Uninstall, with no lock around it, so both belong on one thread.
Opened opened;

// Keeps an installed SDK, else installs `open()`; true when it installed one.
template <class Sdk, class Set, class Open>
bool KeepOrOpen(Set set, Open open) {
  // The setter gives back the SDK it replaces, so setting null is how the current one is taken out
  // for a look. If there was one, it goes straight back and open is never called. For a moment no
  // SDK is installed, so nothing else may use it meanwhile.
  std::unique_ptr<Sdk> installed = set(nullptr);
  if (installed) {
    set(std::move(installed));
    return false;
  }
  set(open());
  return true;
}

// Looks the wrapper up again on every call and never stores it. An adapter may therefore be made
// before the wrapper exists, and begins to work once it does.
class MaxGameAds : public Hooks::IGameAds {
 public:
  void AddOpenPuzzleTimes() override {
    if (AppLovinMaxSDK* ads = Wrapper("AddOpenPuzzleTimes")) ads->AddOpenPuzzleTimes();
  }
  void ShowBannerAdmob() override {
    if (AppLovinMaxSDK* ads = Wrapper("ShowBannerAdmob")) ads->ShowBannerAdmob();
  }
  void HideBanner() override {
    if (AppLovinMaxSDK* ads = Wrapper("HideBanner")) ads->HideBanner();
  }
  void ShowInterstitialAdmob(Hooks::TimingType timing, bool needNewbieProtection) override {
    if (AppLovinMaxSDK* ads = Wrapper("ShowInterstitialAdmob")) {
      // The cast carries the number across, not the name, so the hook's TimingType and the
      // wrapper's must list their values in the same order.
      ads->ShowInterstitialAdmob("", nullptr, static_cast<AppLovinMaxSDK::TimingType>(timing),
                                 needNewbieProtection);
    }
  }

 private:
  // The start-up scene makes the wrapper; a run without one has lost its ads, which must show.
  static AppLovinMaxSDK* Wrapper(const char* call) {
    // With no wrapper the result is null, the caller skips its call, and the warning names the
    // call that was lost.
    AppLovinMaxSDK* ads = AppLovinMaxSDK::instance();
    if (ads == nullptr) engine::Log::Warning("Ads: no ad wrapper is running; {0} is dropped", call);
    return ads;
  }
};

// One class serves both interfaces, since the events go to static functions of the same handler.
// The game and the tray can each have an instance of their own without getting out of step.
class HandlerAnalytics : public Hooks::IGameAnalytics, public Hooks::ITrayAnalytics {
 public:
  void LogEventAnalyticJigsaw(std::string_view eventName, const Hooks::PicturePtr& picture,
                              int count, float durationMs) override {
    AppAnalyticHandler::LogEventAnalyticJigsaw(eventName, picture, count, durationMs);
  }
  void LogEventWithObject(std::string_view eventName, Hooks::TimingType triggerTiming) override {
    // The handler passes failures on; the game screen goes on whatever analytics does.
    try {
      JigsawADLogData data;
      // Another cast by number between two enums; a value added to one in the middle would log the
      // wrong timing name without an error.
      data.trigger_timing =
          JigsawADLogData::TimingTypeName(static_cast<JigsawADLogData::TimingType>(triggerTiming));
      AppAnalyticHandler::LogEventWithObject(eventName, data);
    } catch (const std::exception& e) {
      // The exception ends here: the event is lost, the log records why, and play continues.
      engine::Log::Error(std::string("LogEventWithObject error:") + e.what());
    }
  }
  void LogEventPieceSnap(std::string_view puzzleId, std::string_view snapPosition,
                         int pieceIndex) override {
    AppAnalyticHandler::LogEventPieceSnap(puzzleId, snapPosition, pieceIndex);
  }
  void LogEventJigsawSessionEnd(const Hooks::PicturePtr& picture, int count, int sessionMs,
                                int hintCount, float progress, float progressDiff) override {
    AppAnalyticHandler::LogEventJigsawSessionEnd(picture, count, sessionMs, hintCount, progress,
                                                 progressDiff);
  }
  void LogEventLevelComplete(const Hooks::PicturePtr& picture, int count, int progress,
                             int64_t totalMs, int hintCount) override {
    AppAnalyticHandler::LogEventLevelComplete(picture, count, progress, totalMs, hintCount);
  }
  void LogEventJigsawComplete(const Hooks::PicturePtr& picture, int count,
                              float durationMs) override {
    AppAnalyticHandler::LogEventJigsawComplete(picture, count, durationMs);
  }
  void LogEventHintRecived(const Hooks::PicturePtr& picture, int count, int progress,
                           int64_t totalMs, int hintUseCount, int hintGetCount) override {
    AppAnalyticHandler::LogEventHintRecived(picture, count, progress, totalMs, hintUseCount,
                                            hintGetCount);
  }
  void LogEventToolUse(std::string_view tool, const Hooks::PicturePtr& picture, int count,
                       int progress, int64_t totalMs, int hintUseCount) override {
    // The tool is matched by its exact text, so "Hint" would not count as "hint". All four events
    // take the same arguments and differ only in the function called. A new tool needs a branch
    // here, or it ends in the warning below and no event is sent.
    if (tool == "hint") {
      AppAnalyticHandler::LogEventHintUse(picture, count, progress, totalMs, hintUseCount);
    } else if (tool == "clean") {
      AppAnalyticHandler::LogEventCleanUse(picture, count, progress, totalMs, hintUseCount);
    } else if (tool == "edge") {
      AppAnalyticHandler::LogEventEdgeUse(picture, count, progress, totalMs, hintUseCount);
    } else if (tool == "view") {
      AppAnalyticHandler::LogEventViewUse(picture, count, progress, totalMs, hintUseCount);
    } else {
      engine::Log::Warning("Analytics: unknown tool \"{0}\"; nothing logged", tool);
    }
  }
  void LogEventBackgroundUse(const Hooks::PicturePtr& picture, int count, int progress,
                             int64_t totalMs, int hintUseCount, int index) override {
    AppAnalyticHandler::LogEventBackgroundUse(picture, count, progress, totalMs, hintUseCount,
                                              index);
  }
  void LogEventPieceDragFromBottom(const std::string& puzzleId, int pieceCount,
                                   int pieceIndex) override {
    AppAnalyticHandler::LogEventPieceDragFromBottom(puzzleId, pieceCount, pieceIndex);
  }
  void LogEventPieceDragFromBoard(const std::string& puzzleId, int pieceCount,
                                  int pieceIndex) override {
    AppAnalyticHandler::LogEventPieceDragFromBoard(puzzleId, pieceCount, pieceIndex);
  }
};

}  // namespace

void Install(const engine::LaunchOptions& options) {
  // Clears the result of an earlier Install first, so that calling it twice does not leave flags
  // or a view from the first run behind.
  Uninstall();
  // Only the consent form depends on this; the ad placeholders do not.
  const bool window = !options.headless && !options.offscreen;

  // Ads: the placeholders are drawn in every run (headless ones too, where tests click them).
  if (engine::AdMediationIfOpen() == nullptr) {
    engine::SetAdMediation(std::make_unique<engine::DesktopAdMediationSdk>());
    opened.ads = true;
  }
  // Also reaches a desktop SDK that was installed before this call: it gets the view, while
  // opened.ads stays false. Any other kind of SDK fails the cast and is left as it is.
  if (auto* desktop = dynamic_cast<engine::DesktopAdMediationSdk*>(engine::AdMediationIfOpen())) {
    desktop->SetPlaceholderView(std::make_shared<AdPlaceholder::AdPlaceholderView>());
    opened.viewOn = desktop;
  }

  opened.consent = KeepOrOpen<engine::ConsentSdk>(
      [](std::unique_ptr<engine::ConsentSdk> sdk) { return engine::SetConsent(std::move(sdk)); },
      [window] {
        // Stays null in a headless or offscreen run, where no dialog could be shown, and the SDK
        // is opened without a form.
        std::shared_ptr<engine::ConsentFormView> form;
        if (window) form = std::make_shared<AdPlaceholder::ConsentDialog>();
        return engine::DesktopConsentSdk::Open("", std::move(form));
      });
  opened.analytics = KeepOrOpen<engine::AnalyticsSdk>(
      [](std::unique_ptr<engine::AnalyticsSdk> sdk) {
        return engine::SetAnalytics(std::move(sdk));
      },
      [] { return engine::DesktopAnalyticsSdk::OpenDefault(); });
  opened.attribution = KeepOrOpen<engine::AdAttributionSdk>(
      [](std::unique_ptr<engine::AdAttributionSdk> sdk) {
        return engine::SetAttribution(std::move(sdk));
      },
      [] {
        // The path is worked out only when this lambda runs, so the data folder is not asked for
        // if an attribution SDK is already installed.
        return std::make_unique<engine::DesktopAdAttribution>(
            engine::DataFolder::Root() / engine::DesktopAdAttribution::kFileName);
      });

  // The consent manager behind the ad wrapper, and the first-start flag of the start-up object.
  Veltrane::TesselonEngine::InstallStartupAdHooks();
}

// The hooks are reset whatever the record says, and before the SDKs go. On a second call in a row
// the record is empty, so only that reset happens.
void Uninstall() {
  Veltrane::TesselonEngine::SDK::AppLovin::AdHooks::Reset();
  // The stored pointer does not own the SDK, which may have been replaced since. Comparing it with
  // the installed one first avoids a call through a dead pointer. This has to come before the ad
  // SDK is removed below.
  if (opened.viewOn != nullptr && engine::AdMediationIfOpen() == opened.viewOn)
    opened.viewOn->SetPlaceholderView(nullptr);
  if (opened.ads) engine::SetAdMediation(nullptr);
  if (opened.consent) engine::SetConsent(nullptr);
  if (opened.analytics) engine::SetAnalytics(nullptr);
  if (opened.attribution) engine::SetAttribution(nullptr);
  opened = {};
}

// Each call makes a new adapter, which the caller shares in owning; it costs little, as it has no
// data.
std::shared_ptr<Hooks::IGameAds> GameAds() {
  return std::make_shared<MaxGameAds>();
}

std::shared_ptr<Hooks::IGameAnalytics> GameAnalytics() {
  return std::make_shared<HandlerAnalytics>();
}

std::shared_ptr<Hooks::ITrayAnalytics> TrayAnalytics() {
  return std::make_shared<HandlerAnalytics>();
}

}  // namespace TesselonApp::SdkWiring
