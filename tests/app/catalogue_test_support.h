#pragma once
// The built-in catalogue headless from "tesselon --catalogue": the fixture of its end-to-end tests,
// with taps on its tabs and widgets, a difficulty started, and a board solved by hand.

#include <filesystem>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/ui/text.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "game/catalogue/puzzle_overlay.h"
#include "library/catalogue/category_overlay.h"
#include "library/catalogue/category_widget.h"
#include "library/catalogue/puzzle_item_widget.h"
#include "library/catalogue/puzzle_setting_widget.h"
#include "piece_drag_support.h"
#include "puzzle/board/puzzle.h"
#include "services/save_game_service.h"
#include "services/settings_service.h"

namespace TesselonApp::testing {

namespace Menu = Veltrane::TesselonEngine::Menu;
namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceState;
using Veltrane::TesselonEngine::Services::SaveGameService;
using Veltrane::TesselonEngine::Services::SettingsOptions;
using Veltrane::TesselonEngine::Services::SettingsService;

inline constexpr const char* kFirstKey = "nature-garden-catalogue_9";

inline std::string TextOf(const engine::Handle<engine::Text>& text) {
  return text.Get() != nullptr ? text.Get()->GetText() : std::string("<none>");
}

class CatalogueTest : public AppTest {
 protected:
  void Start() {
    ASSERT_TRUE(StartApp({"--catalogue"}));
    Step(10);
    ASSERT_NE(Controller(), nullptr);
  }

  Menu::GameplayMenuController* Controller() const {
    return Find<Menu::GameplayMenuController>(true);
  }
  Gameplay::PuzzleOverlay* Overlay() const { return Find<Gameplay::PuzzleOverlay>(true); }
  Gameplay::Puzzle* Board() const { return Controller()->puzzle.Get(); }

  void Settle(int frames = 40) { Step(frames); }
  void Tap(const std::string& name) {
    ASSERT_TRUE(Click(FindObject(name))) << name;
    Settle();
  }
  void TapComponent(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(Click(component->GetGameObject()));
    Settle();
  }

  // Categories tab, the first category, then the difficulty button `option` of its first puzzle.
  void OpenFirstCategory() {
    Tap("Tab1");
    Menu::CategoryWidget* first = FindAll<Menu::CategoryWidget>().at(0);
    TapComponent(first);
    ASSERT_TRUE(Find<Menu::CategoryOverlay>()->IsCurrent());
  }
  Menu::PuzzleSettingWidget* Difficulty(size_t option) const {
    auto* item = Find<Menu::CategoryOverlay>()->puzzleWidgets.at(0).Get();
    return item->puzzleSettingsWidgets.at(option).Get();
  }
  void WaitForBoard() {
    ASSERT_TRUE(StepUntil([this] {
      return Board()->initialized && !Board()->IsBuilding() &&
             Menu::MenuController::ActiveMenuController() == Controller();
    }));
    Settle();
  }

  // In the tray: shown in its row or waiting beyond the row's end.
  std::vector<PuzzlePiece*> TrayPieces() const {
    std::vector<PuzzlePiece*> out;
    for (PuzzlePiece* piece : Board()->PuzzlePieces) {
      if (piece->State == PuzzlePieceState::None) out.push_back(piece);
    }
    return out;
  }
  engine::Vector2 CellOf(const PuzzlePiece* piece) const {
    return ScreenPoint(Board()->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY));
  }
  void Carry(PuzzlePiece* piece, engine::Vector2 target) {
    CarryPiece(
        *inject, [this](int frames) { Step(frames); }, piece, target);
  }
  // The tray's front piece, wherever it sits in the row, brought into view first.
  PuzzlePiece* FrontTrayPiece() const {
    PuzzlePiece* best = nullptr;
    for (PuzzlePiece* piece : TrayPieces()) {
      if (!piece->GetGameObject()->ActiveInHierarchy()) continue;
      const float x = piece->WorldPosition().x;
      if (x > 10.0f && x < 530.0f && (best == nullptr || x < best->WorldPosition().x)) best = piece;
    }
    return best;
  }
  // Every piece to its cell: from the tray first, then whatever was left loose.
  void SolveByHand() {
    for (int guard = 0; guard < 60 && !TrayPieces().empty(); ++guard) {
      PuzzlePiece* piece = FrontTrayPiece();
      ASSERT_NE(piece, nullptr);
      Carry(piece, CellOf(piece));
    }
    for (int guard = 0; guard < 60; ++guard) {
      PuzzlePiece* loose = nullptr;
      for (PuzzlePiece* piece : Board()->PuzzlePieces) {
        if (piece->State == PuzzlePieceState::Overlay) loose = piece;
      }
      if (loose == nullptr) break;
      Carry(loose, CellOf(loose));
    }
  }
  std::filesystem::path SaveFile(const std::string& key) const {
    return data.Path() / "SavedGames" / key;
  }
};

}  // namespace TesselonApp::testing
