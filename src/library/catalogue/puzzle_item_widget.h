/*
 * Keeps the puzzle's record and handles to the difficulty widgets made from it. Those widgets find
 * this one through the scene hierarchy and ask it for PuzzleInfo and PuzzleId when they start a
 * puzzle, so a start uses the record held at that moment.
 */
#pragma once
// PuzzleItemWidget: one puzzle of a category page: its picture, which starts it at its first
// difficulty, and one PuzzleSettingWidget per difficulty preset.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "services/categories_repository.h"

namespace Veltrane::TesselonEngine::Menu {

// A forward declaration is enough, as only handles to this type appear here.
class PuzzleSettingWidget;

class PuzzleItemWidget : public engine::Component {
 public:
  engine::Handle<engine::RawImage> icon;
  engine::Template puzzleSettingsPrefab;  // a PuzzleSettingWidget
  engine::Handle<engine::RectTransform> settingsParent;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::AspectRatioFitter> iconAspectRatioFitter;
  std::vector<engine::Handle<PuzzleSettingWidget>> puzzleSettingsWidgets;

  // Null until SetPuzzleInfo has stored a record, so callers check it before use.
  const std::shared_ptr<ScriptableObjects::PuzzleInfoObject>& PuzzleInfo() const {
    return puzzleInfo_;
  }
  int PuzzleSeed() const { return puzzleInfo_ != nullptr ? puzzleInfo_->Seed : 0; }
  std::string PuzzleId() const { return puzzleInfo_ != nullptr ? puzzleInfo_->Id : std::string(); }

  void SetPuzzleInfo(std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle);
  // Leaves the stored record alone; SetPuzzleInfo is what changes both together.
  void LoadPuzzleSettings(const ScriptableObjects::PuzzleInfoObject& puzzle);
  void OnButtonClick();

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzleInfo_;
};

}  // namespace Veltrane::TesselonEngine::Menu
