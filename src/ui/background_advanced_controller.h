#pragma once
// AdvancedBackgroundController: scales a full-screen picture of a known design size to the screen
// by a fit mode, within [minScale, maxScale], and follows screen-size changes. The rectangle keeps
// the picture's aspect in every mode; the position is always centred (0, 0).

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/background_fit_mode.h"

class AdvancedBackgroundController : public engine::Component {
 public:
  static constexpr const char* kMissingImageError = "BackgroundImageController: 未找到Image组件！";

  // Editor values.
  engine::Vector2 originalSize{1920.0f, 1080.0f};
  FitMode fitMode = FitMode::KeepAspectCrop;
  bool autoAdjustOnStart = true;
  bool autoAdjustOnScreenChange = true;
  float minScale = 0.5f;
  float maxScale = 3.0f;
  bool showDebugInfo = false;

  // Screen pixels under an overlay canvas; else the canvas scaler's reference resolution when
  // there is one; else screen pixels.
  engine::Vector2 GetScreenSize() const;
  void AdjustBackgroundSize();
  void SetFitMode(FitMode mode);
  void SetOriginalSize(engine::Vector2 size);
  void PreviewInEditor() { AdjustBackgroundSize(); }
  void ResetSettings();
  void ToggleDebugInfo();
  std::string GetDisplayInfo() const;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  engine::Handle<engine::Image> backgroundImage;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::Canvas> parentCanvas;
  engine::Vector2 lastScreenSize;
};
