/*
 * Decides how a puzzle starts at this widget's preset. OpenPuzzle looks for a save and either
 * starts at once or opens a prompt whose two answers call LoadPuzzle, with true to load the save
 * and false to start fresh. The puzzle comes from the parent item, the preset from
 * SetPuzzleSettings.
 */
#include "library/catalogue/puzzle_setting_widget.h"

#include "library/catalogue/catalogue_play.h"
#include "library/catalogue/puzzle_item_widget.h"
#include "puzzle/geometry/puzzle_tools.h"
#include "services/save_game_service.h"
#include "ui/menu_controller.h"
#include "ui/prompt_popup.h"

namespace Veltrane::TesselonEngine::Menu {

void PuzzleSettingWidget::OnCreated() {
  if (!button.IsAlive()) {
    if (auto* own = GetComponent<engine::Button>()) button = own->HandleOf<engine::Button>();
  }
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { OpenPuzzle(); });
  }
  // Both lookups run once, so the widget has to sit under its item and the menu controller by the
  // time it is created.
  if (auto* item = GetGameObject()->GetComponentInParent<PuzzleItemWidget>(true))
    puzzleItemWidget = item->GetHandle();
  if (auto* controller = GetGameObject()->GetComponentInParent<MenuController>(true))
    menuController = controller->GetHandle();
}

// The header only forward-declares the item's class and stores a plain Component handle; the cast
// gives null when the item is gone or of another type.
PuzzleItemWidget* PuzzleSettingWidget::ItemWidget() const {
  return dynamic_cast<PuzzleItemWidget*>(puzzleItemWidget.Get());
}

void PuzzleSettingWidget::SetPuzzleSettings(
    std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> entry) {
  puzzleSettingsObject = std::move(entry);
  if (engine::Text* text = label.Get(); text != nullptr && puzzleSettingsObject != nullptr)
    text->SetText(PresetLabel(*puzzleSettingsObject));
}

void PuzzleSettingWidget::OpenPuzzle() {
  PuzzleItemWidget* item = ItemWidget();
  if (item == nullptr || item->PuzzleInfo() == nullptr || puzzleSettingsObject == nullptr) return;
  // The key joins preset id and puzzle id, so each preset of a puzzle has its own save.
  const std::string key = Tools::PuzzleTools::CombineSettingsWithId(
      puzzleSettingsObject->PuzzleSettings().id, item->PuzzleId());
  auto* controller = dynamic_cast<MenuController*>(menuController.Get());
  if (!Services::SaveGameService::HaveSaveFile(key) || controller == nullptr) {
    LoadPuzzle(false);
    return;
  }
  PromptOverlay* prompt = controller->GetOverlay<PromptOverlay>();
  if (prompt == nullptr) {
    LoadPuzzle(false);
    return;
  }
  // The item may destroy this widget while the prompt is open, so the answers hold a handle, not
  // this.
  const auto self = HandleOf<PuzzleSettingWidget>();
  prompt->SetPromptData(
      Localized("Load Game?"), "", Localized("Yes"), Localized("No"),
      [self] {
        if (PuzzleSettingWidget* w = self.Get()) w->LoadPuzzle(true);
      },
      [self] {
        if (PuzzleSettingWidget* w = self.Get()) w->LoadPuzzle(false);
      });
  prompt->CloseOnAccept();
  prompt->CloseOnReject();
  controller->OpenOverlay(prompt);
}

void PuzzleSettingWidget::LoadPuzzle(bool tryLoad) {
  PuzzleItemWidget* item = ItemWidget();
  // Checked again because an answer can come long after OpenPuzzle made the same test.
  if (item == nullptr || item->PuzzleInfo() == nullptr || puzzleSettingsObject == nullptr) return;
  StartBuiltInPuzzle(*item->PuzzleInfo(), *puzzleSettingsObject, tryLoad);
}

}  // namespace Veltrane::TesselonEngine::Menu
