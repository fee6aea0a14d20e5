// The My Puzzles page's settings button: the sub-view canvas slides in, and one log line per
// render texture in memory.

#include "library/my_puzzles_panel.h"
#include "engine/render/render_texture.h"
#include "library_fixture.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

TEST_F(LibrarySceneTest, TheSettingsButtonSwitchesToTheSubViewAndListsTheRenderTextures) {
  BuildCanvases();
  GameObject* page = UiObject("MyPuzzlesPanel", mainCanvas->GetGameObject()->GetChild(0));
  auto* panel = page->AddComponent<Panel::Tab::MyPuzzlesPanel>();
  const engine::Handle<engine::RenderTexture> kept =
      engine::RenderTexture::Create(64, 32, engine::TextureFormat::R8, "MaskAtlas");
  ASSERT_TRUE(kept);
  runner->RunFrames(1);

  panel->OnClickedSettingsButton();
  EXPECT_TRUE(logs.Contains("RT: MaskAtlas, size: 64x32, isDontDestroy: False"));
  EXPECT_EQ(MenuController::ActiveMenuController(), subView);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
