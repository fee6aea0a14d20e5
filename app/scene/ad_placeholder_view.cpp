#include "app/scene/ad_placeholder_view.h"

#include <cmath>
#include <memory>
#include <utility>

#include "app/scene/ad_placeholder_canvas.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"

namespace TesselonApp::AdPlaceholder {
namespace {

constexpr engine::Color kShade{0.05f, 0.06f, 0.09f, 0.96f};
constexpr engine::Color kBannerColor{0.93f, 0.93f, 0.90f, 1.0f};
constexpr engine::Color kBannerText{0.25f, 0.27f, 0.30f, 1.0f};
constexpr engine::Color kCloseColor{0.35f, 0.37f, 0.42f, 1.0f};

engine::GameObject* FindChild(const char* name) {
  engine::GameObject* canvas = OverlayCanvasIfBuilt();
  if (canvas == nullptr) return nullptr;
  for (int i = 0; i < canvas->ChildCount(); ++i) {
    engine::GameObject* child = canvas->GetChild(i);
    // Inactive children match too, which lets a hidden banner be found and shown again; destroyed
    // ones do not.
    if (!child->IsDestroyed() && child->Name() == name) return child;
  }
  return nullptr;
}

std::string CountdownText(double remaining) {
  if (remaining <= 0.0) return "Reward earned - close to collect";
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the earned text comes only at zero or
  // below.
  return engine::Format("Reward in {0} s", static_cast<int>(std::ceil(remaining)));
}

}  // namespace

// Works out the time left from the fixed end time on each frame, so slow or skipped frames do not
// stretch the countdown. Once the label is gone it does nothing.
void AdCountdown::OnFrame() {
  if (engine::Text* text = label.Get())
    text->SetText(CountdownText(endRealtime - engine::Time::RealtimeSinceStartup()));
}

engine::GameObject* AdPlaceholderView::FullScreen() {
  return FindChild(kFullScreenName);
}

engine::GameObject* AdPlaceholderView::Banner() {
  return FindChild(kBannerName);
}

void AdPlaceholderView::SetBannerVisible(bool visible) {
  engine::GameObject* banner = Banner();
  if (banner == nullptr) {
    // Hiding a banner that was never built builds nothing, not even the canvas.
    if (!visible) return;
    banner = Ui::Child(kBannerName, OverlayCanvas());
    engine::RectTransform* rect = Ui::RectOf(banner);
    rect->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                       {0.0f, kBannerHeight});
    // Not a touch target: the board and tray under it stay playable.
    Ui::AddImage(banner, std::nullopt, kBannerColor);
    engine::GameObject* text = Ui::Child("Label", banner);
    Ui::Stretch(text);
    Ui::AddText(text, "AD  Banner placeholder", 44, kBannerText, false);
  }
  banner->SetActive(visible);
}

void AdPlaceholderView::ShowFullScreen(const engine::FullScreenPlaceholder& ad,
                                       std::function<void()> closed) {
  // A screen that is still open is replaced, and its callback is dropped uncalled.
  if (engine::GameObject* old = FullScreen()) engine::Destroy(old);
  closed_ = std::move(closed);
  const bool rewarded = ad.format == "REWARDED";

  engine::GameObject* screen = Ui::Child(kFullScreenName, OverlayCanvas());
  Ui::Stretch(screen);
  Ui::AddImage(screen, std::nullopt, kShade, true);  // swallows every touch under it

  engine::GameObject* title = Ui::Child("Title", screen);
  Ui::Pin(title, {0.5f, 0.62f}, {0.0f, 0.0f}, {1000.0f, 120.0f});
  Ui::AddText(title, rewarded ? "Rewarded ad" : "Advertisement", 84, Theme::kTextLight);
  engine::GameObject* body = Ui::Child("Body", screen);
  Ui::Pin(body, {0.5f, 0.54f}, {0.0f, 0.0f}, {1000.0f, 80.0f});
  Ui::AddText(body, "Placeholder: no ad network on this machine", 40, Theme::kTextDim, false);

  if (rewarded) {
    engine::GameObject* countdown = Ui::Child(kCountdownName, screen);
    Ui::Pin(countdown, {0.5f, 0.44f}, {0.0f, 0.0f}, {1000.0f, 100.0f});
    // The first text is set here so that the label is right before the counter's first frame.
    engine::Text* text = Ui::AddText(countdown, CountdownText(ad.rewardSeconds), 60, Theme::kSnap);
    auto* counter = countdown->AddComponent<AdCountdown>();
    counter->endRealtime = engine::Time::RealtimeSinceStartup() + ad.rewardSeconds;
    counter->label = text->HandleOf<engine::Text>();
  }

  engine::GameObject* close = AddLabelButton(screen, kCloseButtonName, "X", kCloseColor);
  Ui::Pin(close, {1.0f, 1.0f}, {-110.0f, -150.0f}, {130.0f, 130.0f});
  // The weak pointer keeps the button from extending the view's life; it is empty unless a
  // shared_ptr owns the view.
  close->GetComponent<engine::Button>()->onClick.AddListener([weak = weak_from_this()] {
    if (auto view = weak.lock()) view->Close();
  });
}

void AdPlaceholderView::Close() {
  if (engine::GameObject* screen = FullScreen()) engine::Destroy(screen);
  // Emptied before the call, so the callback may open the next ad and store a new callback, and
  // this one cannot run twice.
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

void AdPlaceholderView::CloseFullScreen() {
  // Dropped first, because a close asked for from outside is not reported back.
  closed_ = nullptr;
  if (engine::GameObject* screen = FullScreen()) engine::Destroy(screen);
}

}  // namespace TesselonApp::AdPlaceholder
