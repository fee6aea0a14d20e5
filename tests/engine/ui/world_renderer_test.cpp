// World renderers on the null device: what is drawn, in which order, culled by the camera's layers;
// and the camera's view of the world.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/ui/camera.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/sprite_renderer.h"

namespace engine {
namespace {

class WorldRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDevice(nullptr);
    SceneManager::Reset();
    Screen::SetSize(200, 100);
  }
  void TearDown() override {
    SceneManager::Reset();
    Screen::Reset();
    SetDevice(nullptr);
  }
  static NullDevice& Null() { return static_cast<NullDevice&>(Device()); }

  static SpriteRenderer* Sprite(const char* name, int order = 0, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sortingOrder = order;
    return sprite;
  }
};

TEST_F(WorldRendererTest, DrawsByOrderThenHierarchyAndSkipsWhatShowsNothing) {
  SpriteRenderer* late = Sprite("late", 1);
  SpriteRenderer* first = Sprite("first", 0);
  first->SetSize({2, 2});
  late->SetSize({3, 3});
  Sprite("clear")->SetColor(Color::Clear());
  Sprite("off")->SetEnabled(false);
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->sortingOrder = -1;
  line->SetPositions({{0, 0}, {10, 0}, {10, 10}});
  GameObject::Create("dot")->AddComponent<LineRenderer>()->SetPositions({{1, 1}});

  EXPECT_EQ(WorldRender::RenderAll(), 3);
  const auto& draws = Null().Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].vertexCount, 8);  // the line first: two segments of a quad each
  EXPECT_EQ(draws[1].vertexCount, 4);
  EXPECT_EQ(draws[2].vertexCount, 4);
  EXPECT_EQ(draws[0].shader, "UI/Default");
  // Without a camera a world unit is a screen pixel, origin bottom-left; the object's transform
  // places the quad.
  late->GetTransform()->SetPosition({100, 50, 0});
  Null().ClearDraws();
  WorldRender::RenderAll();
  const Vector3 centre = Null().DrawMatrices()[2].MultiplyPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 0.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
}

TEST_F(WorldRendererTest, MainCameraSetsTheViewAndCullsByLayer) {
  Sprite("default layer", 0, 0);
  Sprite("layer five", 0, 5);
  EXPECT_EQ(WorldRender::RenderAll(), 2);  // no camera: every layer

  GameObject* eye = GameObject::Create("camera");
  eye->GetTransform()->SetPosition({10, 0, 0});
  auto* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 2.0f;
  camera->cullingMask = 1u << 5;
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_FLOAT_EQ(camera->WorldHeight(), 4.0f);
  EXPECT_FLOAT_EQ(camera->WorldWidth(), 8.0f);  // 200 x 100 screen

  Null().ClearDraws();
  EXPECT_EQ(WorldRender::RenderAll(), 1);
  // The camera's left edge, x = 10 - 4, is the left of clip space.
  EXPECT_FLOAT_EQ(Camera::MainViewProjection().MultiplyPoint({6, 0, 0}).x, -1.0f);

  eye->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_FLOAT_EQ(Camera::MainViewProjection().MultiplyPoint({200, 100, 0}).y, 1.0f);
}

TEST_F(WorldRendererTest, ChangingAColourRebuildsTheMeshOnlyThen) {
  SpriteRenderer* sprite = Sprite("s");
  WorldRender::RenderAll();
  sprite->SetColor(Color::Clear());
  Null().ClearDraws();
  EXPECT_EQ(WorldRender::RenderAll(), 0);  // fully transparent: nothing to draw
  sprite->SetColor({1, 0, 0, 0.5f});
  EXPECT_EQ(WorldRender::RenderAll(), 1);
}

}  // namespace
}  // namespace engine
