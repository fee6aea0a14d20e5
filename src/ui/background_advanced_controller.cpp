/*
 * Sizes a background picture from its design size, the screen size and a fit mode. OnStarted
 * caches handles to the image, rectangle and canvas, and AdjustBackgroundSize does nothing until
 * they resolve. OnFrame compares the current size with lastScreenSize and adjusts again on a
 * change, while the setters adjust at once. The fit mode yields a target size, which is reduced to
 * one clamped scale for both axes, and that is what keeps the aspect.
 */
#include "ui/background_advanced_controller.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/screen.h"

namespace {

std::string Fixed2(float v) {
  // The largest float has 39 digits before the point; with sign, point, two decimals and
  // terminator that is 44 bytes, so 64 is enough.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

std::string Point(engine::Vector2 v) {
  return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")";
}

}  // namespace

const char* FitModeName(FitMode mode) {
  switch (mode) {
    case FitMode::KeepAspectCrop:
      return "KeepAspectCrop";
    case FitMode::KeepAspectFit:
      return "KeepAspectFit";
    case FitMode::Stretch:
      return "Stretch";
    case FitMode::Center:
      return "Center";
  }
  return "";
}

void AdvancedBackgroundController::OnStarted() {
  engine::Image* image = GetComponent<engine::Image>();
  backgroundImage =
      image != nullptr ? image->HandleOf<engine::Image>() : engine::Handle<engine::Image>{};
  auto* rect = GetRectTransform();
  rectTransform = rect != nullptr ? rect->HandleOf<engine::RectTransform>()
                                  : engine::Handle<engine::RectTransform>{};
  engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
  parentCanvas =
      canvas != nullptr ? canvas->HandleOf<engine::Canvas>() : engine::Handle<engine::Canvas>{};
  if (image == nullptr) {
    engine::Log::Error(kMissingImageError);
  } else {
    image->SetType(engine::ImageType::Simple);
    image->SetPreserveAspect(true);
  }
  if (autoAdjustOnStart) AdjustBackgroundSize();
  // Recorded here so that the first OnFrame does not take the starting size for a change.
  lastScreenSize = GetScreenSize();
}

void AdvancedBackgroundController::OnFrame() {
  // lastScreenSize is not updated while this is off, so switching it on later picks up a change
  // made in between.
  if (!autoAdjustOnScreenChange) return;
  engine::Vector2 size = GetScreenSize();
  if (size == lastScreenSize) return;
  lastScreenSize = size;
  AdjustBackgroundSize();
}

engine::Vector2 AdvancedBackgroundController::GetScreenSize() const {
  engine::Vector2 pixels(static_cast<float>(engine::Screen::Width()),
                         static_cast<float>(engine::Screen::Height()));
  engine::Canvas* canvas = parentCanvas.Get();
  if (canvas != nullptr &&
      canvas->GetRenderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay) {
    return pixels;
  }
  if (canvas != nullptr) {
    // The reference resolution stands in for the screen here, so OnFrame then follows changes of
    // that value, not of the pixel size.
    if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
      return scaler->ReferenceResolution();
    }
  }
  return pixels;
}

void AdvancedBackgroundController::AdjustBackgroundSize() {
  engine::RectTransform* rect = rectTransform.Get();
  if (backgroundImage.Get() == nullptr || rect == nullptr) return;
  const engine::Vector2 s = GetScreenSize();
  const engine::Vector2 o = originalSize;
  // A degenerate design size or screen would make every ratio below infinite or NaN.
  if (o.x <= 0.0f || o.y <= 0.0f || s.x <= 0.0f || s.y <= 0.0f) return;

  // A wider screen means the width ratio is the larger one. For a 1920x1080 picture on 2400x1080
  // the ratios are 1.25 and 1.0, so KeepAspectCrop takes 1.0 (1920x1080) and KeepAspectFit takes
  // 1.25 (2400x1350).
  const bool screenWider = s.x / s.y > o.x / o.y;
  engine::Vector2 target;
  switch (fitMode) {
    case FitMode::KeepAspectCrop:
      target = o * (screenWider ? s.y / o.y : s.x / o.x);
      break;
    case FitMode::KeepAspectFit:
      target = o * (screenWider ? s.x / o.x : s.y / o.y);
      break;
    case FitMode::Stretch:
      target = s;
      break;
    // Center and any value outside the enum land here and give a scale of 1 before clamping.
    default:
      target = o;
      break;
  }
  // Crop and Fit have equal ratios on both axes, so max changes nothing for them. Stretch can
  // differ: 2400x1080 over 1920x1080 gives max(1.25, 1.0) = 1.25, hence 2400x1350 and not the bare
  // screen size.
  float scale = std::max(target.x / o.x, target.y / o.y);
  // minScale is applied last, so it wins if it is set above maxScale. With the defaults, a ratio
  // of 4 is cut to 3 and one of 0.2 is raised to 0.5.
  scale = std::max(std::min(scale, maxScale), minScale);
  const engine::Vector2 size = o * scale;
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0.0f, 0.0f});

  if (showDebugInfo) {
    engine::Log::Info(
        engine::Format("背景图调整: 模式={0}, 屏幕({1}x{2}), ", FitModeName(fitMode), s.x, s.y) +
        engine::Format("背景({0}x{1}), 缩放={2}, 位置={3}", size.x, size.y, Fixed2(scale),
                       Point(rect->AnchoredPosition())));
  }
}

void AdvancedBackgroundController::SetFitMode(FitMode mode) {
  fitMode = mode;
  AdjustBackgroundSize();
}

void AdvancedBackgroundController::SetOriginalSize(engine::Vector2 size) {
  originalSize = size;
  AdjustBackgroundSize();
}

void AdvancedBackgroundController::ResetSettings() {
  engine::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  // Writes the design size directly, without fit mode or clamping, and leaves the editor values
  // alone; the next AdjustBackgroundSize overwrites it.
  rect->SetSizeDelta(originalSize);
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

void AdvancedBackgroundController::ToggleDebugInfo() {
  showDebugInfo = !showDebugInfo;
  engine::Log::Info(std::string("调试信息: ") + (showDebugInfo ? "开启" : "关闭"));
}

std::string AdvancedBackgroundController::GetDisplayInfo() const {
  const engine::Vector2 s = GetScreenSize();
  engine::RectTransform* rect = rectTransform.Get();
  const engine::Vector2 size = rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
  // The scale is worked back from the rectangle's current size, so it also reflects ResetSettings:
  // 2400x1350 over 1920x1080 shows 1.25. It stays 0 when the design size is not positive, which
  // avoids a division by zero.
  float scale = 0.0f;
  if (originalSize.x > 0.0f && originalSize.y > 0.0f) {
    scale = std::max(size.x / originalSize.x, size.y / originalSize.y);
  }
  return engine::Format("模式: {0}\n", FitModeName(fitMode)) +
         engine::Format("屏幕: {0}x{1}\n", s.x, s.y) +
         engine::Format("背景: {0}x{1}\n", size.x, size.y) +
         engine::Format("缩放: {0}", Fixed2(scale));
}
