/*
 * Picks the scaler's match from a comparison of two aspects, once at creation, then lays out at
 * once. The routine started last makes the delayed SetSize call.
 */
#include "ui/canvas_fit_auto_fit.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "ui/menu_controller.h"

void CanvasAutoFit::OnCreated() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  // Without a scaler neither the rebuild nor the delayed SetSize happens.
  if (scaler == nullptr) return;
  const engine::Vector2 reference = scaler->ReferenceResolution();
  const float screenW = static_cast<float>(engine::Screen::Width());
  const float screenH = static_cast<float>(engine::Screen::Height());
  // A zero-sized screen or reference has no aspect to compare; keep the scaler as it is.
  if (reference.y > 0.0f && screenH > 0.0f) {
    // A 1080 x 1920 reference (0.5625) on a 1080 x 2400 screen (0.45) is narrower and gets 0;
    // equal aspects get 1.
    const bool narrower = reference.x / reference.y > screenW / screenH;
    scaler->SetMatchWidthOrHeight(narrower ? 0.0f : 1.0f);
  }
  if (auto* rect = GetRectTransform()) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  StartRoutine(RefreshCanvasSize());
}

engine::Routine CanvasAutoFit::RefreshCanvasSize() {
  co_await engine::WaitFrames(2);
  if (auto* controller = GetComponent<Veltrane::TesselonEngine::Menu::MenuController>()) {
    controller->SetSize();
  }
}
