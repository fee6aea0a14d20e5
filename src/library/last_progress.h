#pragma once
// LastProgress: the continue card of the home tab. It slides in with the most recent unfinished
// puzzle, closes itself after 5 s or on a swipe to the right, and a tap opens the piece-count
// chooser for that puzzle. A card whose picture cannot be loaded is not shown.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "services/records/save_records.h"

namespace Tesselon::Scripts::Menu::Component {

class LastProgress : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
 public:
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr float kShowSeconds = 5.0f;
  static constexpr int kCoverSize = 512;

  // Editor values.
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::RawImage> cover;
  float swipeThreshold = 40.0f;

  void TryShow();
  void Show();
  void Hide();
  void SetProgress(float progress);
  void OnPictureClicked();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  const std::shared_ptr<Veltrane::TesselonEngine::Data::PlayedPuzzleData>& Data() const {
    return data;
  }
  // "1%" for a puzzle just begun up to "100%": the ceiling of the percentage, at least 1.
  static std::string ProgressText(float progress);

 private:
  engine::Routine CloseAfterShowing();
  engine::Routine CloseSelf();
  void ShowWithCover(engine::Handle<engine::Texture> texture);

  std::shared_ptr<Veltrane::TesselonEngine::Data::PlayedPuzzleData> data;
  engine::Vector2 pointerDownPos;
  float shownX = 0.0f;
  bool shownXTaken = false;
  engine::tween::Tween slide;
};

}  // namespace Tesselon::Scripts::Menu::Component
