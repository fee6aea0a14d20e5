#pragma once
// GameOverViewHook: the game screen's end-of-puzzle hook (IGameOverView) backed by the panel
// component; a panel that is gone does nothing.

#include "engine/core/handle.h"
#include "game/game_hooks.h"
#include "game/game_over_view.h"

namespace Veltrane::TesselonEngine::Gameplay {

class GameOverViewHook : public Hooks::IGameOverView {
 public:
  explicit GameOverViewHook(engine::Handle<GameOverView> view) : view_(view) {}

  void Hide() override {
    if (GameOverView* v = view_.Get()) v->Hide();
  }
  void GetRecommendDatas(const Hooks::PicturePtr& current) override {
    if (GameOverView* v = view_.Get()) v->GetRecommendDatas(current);
  }
  void Show() override {
    if (GameOverView* v = view_.Get()) v->Show();
  }
  void SetMaskShow(bool isShow) override {
    if (GameOverView* v = view_.Get()) v->SetMaskShow(isShow);
  }

 private:
  engine::Handle<GameOverView> view_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
