/*
 * Checks how the theme chooser colours the background, its shadow and the bar, and when it reports
 * a choice. The chooser lives in its own object tree beside the game screen and refers to that
 * screen's panel. The first frame applies the start theme; after that the tests switch toggles and
 * compare image colours, log lines and recorded events. Sprites are looked up through the static
 * loadSprite hook, so one test can decide which frames exist.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "game/game_panel_test_fixture.h"
#include "game/puzzle_theme_change_panel.h"

namespace Tesselon::Scripts::Menu::Panel::View::testing {
namespace {

using Veltrane::TesselonEngine::Menu::PuzzleThemeChangePanel;

class ThemePanelTest : public GamePanelFixture {
 protected:
  void SetUp() override {
    GamePanelFixture::SetUp();
    // A new root, unrelated to the inherited `theme` object under the screen.
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Theme");
    engine::GameObject* body = engine::GameObject::CreateWith<engine::RectTransform>("Body", root);
    bg = engine::GameObject::CreateWith<engine::RectTransform>("Bg", body)
             ->AddComponent<engine::Image>();
    shadow = engine::GameObject::CreateWith<engine::RectTransform>("Shadow", body)
                 ->AddComponent<engine::Image>();
    bar = engine::GameObject::CreateWith<engine::RectTransform>("Bar", body)
              ->AddComponent<engine::Image>();
    engine::GameObject* group =
        engine::GameObject::CreateWith<engine::RectTransform>("Toggles", body);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* t = engine::GameObject::CreateWith<engine::RectTransform>("T", group);
      toggles.push_back(t->AddComponent<engine::Toggle>());
    }
    // Switched off before the chooser is added, so the test can show that numbering does not skip
    // inactive toggles.
    toggles[2]->GetGameObject()->SetActive(false);
    chooser = root->AddComponent<PuzzleThemeChangePanel>();
    // The chooser sits on an active object and gets its handles only after being added, so it must
    // not need them before the first frame runs.
    chooser->imgBG = bg->HandleOf<engine::Image>();
    chooser->imgShadowBG = shadow->HandleOf<engine::Image>();
    chooser->imgBarBG = bar->HandleOf<engine::Image>();
    chooser->toggleGroupObj = group->GetHandle();
    chooser->gamePanel = panel->HandleOf<GamePanel>();
  }
  void TearDown() override {
    // The hook is static and would otherwise carry over into the next test.
    PuzzleThemeChangePanel::loadSprite = nullptr;
    GamePanelFixture::TearDown();
  }

  // Puts full alpha above the six colour digits: 0xCAE3D2 becomes 0xFFCAE3D2, opaque.
  static engine::Color Hex(uint32_t rgb) {
    return PuzzleThemeChangePanel::HexToColor(0xFF000000u | rgb);
  }

  engine::Image* bg = nullptr;
  engine::Image* shadow = nullptr;
  engine::Image* bar = nullptr;
  std::vector<engine::Toggle*> toggles;
  PuzzleThemeChangePanel* chooser = nullptr;
};

TEST_F(ThemePanelTest, MissingFramesFallBackToTheNextColour) {
  engine::LogCapture log;
  runner->RunFrames(1);
  EXPECT_EQ(toggles[0]->GetGameObject()->Name(), "0");
  EXPECT_EQ(toggles[2]->GetGameObject()->Name(), "2");  // inactive toggles count too
  EXPECT_TRUE(log.Contains("UI/bg/Frame1"));
  EXPECT_TRUE(log.Contains("UI/barbg/Frame1"));
  // With no sprite for either, background and bar take the same theme colour, while the shadow has
  // a colour of its own.
  EXPECT_EQ(bg->GetColor(), Hex(0xCAE3D2));
  EXPECT_EQ(bar->GetColor(), Hex(0xCAE3D2));
  EXPECT_EQ(shadow->GetColor(), Hex(0xFFE8CE));
  EXPECT_TRUE(rec->With("ev background").empty());  // the start theme is not a choice

  // Toggles are named from 0 but themes count from 1, so toggle 1 selects theme 2 and the event
  // carries 2.
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(bg->GetColor(), Hex(0xD6CDE7));
  EXPECT_EQ(shadow->GetColor(), Hex(0x7B0B00));
  EXPECT_EQ(rec->With("ev background"), (std::vector<std::string>{"ev background 2"}));
  // Calls the handler directly, since this toggle is inactive; the third theme still applies its
  // own colours.
  chooser->HandleToggleValueChanged(toggles[2], true);
  EXPECT_EQ(bg->GetColor(), engine::Color::White());
  EXPECT_EQ(shadow->GetColor(), Hex(0x600900));
}

TEST_F(ThemePanelTest, FoundFrameIsShownInWhite) {
  PuzzleThemeChangePanel::loadSprite =
      [](const std::string& path) -> std::optional<engine::Sprite> {
    // Even an empty Sprite counts as found, because the optional holds a value. Only the
    // background path is answered, which shows that the bar falls back to its colour independently
    // of the background.
    if (path == "UI/bg/Frame1") return engine::Sprite();
    return std::nullopt;
  };
  runner->RunFrames(1);
  EXPECT_TRUE(bg->GetSprite().has_value());
  // White is the neutral tint, so the theme colour must not remain on top of a found sprite.
  EXPECT_EQ(bg->GetColor(), engine::Color::White());
  EXPECT_FALSE(bar->GetSprite().has_value());
  EXPECT_EQ(bar->GetColor(), Hex(0xCAE3D2));
  EXPECT_TRUE(PuzzleThemeChangePanel::IsBlack(8));
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel::View::testing
