#pragma once
// ToolBarGameHook: the game screen's tool-bar hook (IGameToolBar) backed by the PuzzleToolBar, so
// the screen resets and reads the per-game hint counts without knowing the tool bar. A tool bar
// that is gone counts 0 hints.

#include "engine/core/handle.h"
#include "game/game_hooks.h"
#include "game/puzzle_tool_bar.h"

namespace Veltrane::TesselonEngine::Gameplay {

class ToolBarGameHook : public Hooks::IGameToolBar {
 public:
  explicit ToolBarGameHook(engine::Handle<PuzzleToolBar> toolBar) : toolBar_(toolBar) {}

  void RefrashGameData() override {
    if (PuzzleToolBar* t = toolBar_.Get()) t->RefrashGameData();
  }
  int curUseHintCount() const override {
    const PuzzleToolBar* t = toolBar_.Get();
    return t != nullptr ? t->curUseHintCount : 0;
  }

 private:
  engine::Handle<PuzzleToolBar> toolBar_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
