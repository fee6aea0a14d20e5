// Sprites and lines drawn through the main camera into a render texture, read back by pixel.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/camera.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/world_renderer.h"
#include "gl_scene_fixture.h"

namespace engine {
namespace {

constexpr int kSize = 64;

class WorldRendererGl : public testing_gl::GlSceneTest<kSize, kSize> {
 protected:
  CpuImage Draw() { return GlSceneTest::Draw(WorldRender::RenderAll); }
};

// A camera of 4 x 4 world units centred on the origin: one unit is 16 pixels.
TEST_F(WorldRendererGl, SpriteAndLineShowTheirColoursWhereTheCameraSeesThem) {
  GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 2.0f;
  GameObject* s = GameObject::Create("sprite");
  s->GetTransform()->SetPosition({-1, -1, 0});
  auto* sprite = s->AddComponent<SpriteRenderer>();
  sprite->SetColor({1, 0, 0, 1});
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 1}, {2, 1}});
  line->SetWidth(0.5f, 0.5f);
  line->SetStartColor({0, 1, 0, 1});
  line->SetEndColor({0, 0, 1, 1});

  CpuImage img = Draw();
  EXPECT_EQ(At(img, 16, 16), (Color32{255, 0, 0, 255}));  // the sprite's centre, world (-1, -1)
  EXPECT_EQ(At(img, 40, 40), (Color32{0, 0, 0, 255}));    // between them: nothing
  const Color32 start = At(img, 33, 48);
  const Color32 end = At(img, 62, 48);
  EXPECT_GT(start.g, 200);  // green at the start of the line, blue at its end
  EXPECT_GT(end.b, 200);
  EXPECT_LT(end.g, 40);

  sprite->SetColor({0, 0, 1, 1});
  EXPECT_EQ(At(Draw(), 16, 16), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
