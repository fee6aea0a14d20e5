#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_batcher.h"

namespace engine {
namespace {

class BatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDevice(std::make_unique<NullDevice>());
    SceneManager::Reset();
    FrameLoop::Reset();
    UiRender::Reset();
    Screen::SetSize(400, 300);
    a_ = Texture::Create(8, 8, TextureFormat::RGBA8, "a");
    b_ = Texture::Create(8, 8, TextureFormat::RGBA8, "b");
    canvas_ = MakeCanvas("canvas");
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    UiRender::Reset();
    Texture::DestroyAll();
    Screen::Reset();
    SetDevice(nullptr);
  }

  static NullDevice& Null() { return static_cast<NullDevice&>(Device()); }

  static Canvas* MakeCanvas(const char* name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<Canvas>();
  }
  // A child rect at (x, y) of size (w, h) in screen pixels of a root canvas.
  template <class T = Image>
  static T* Make(GameObject* parent, float x, float y, float w = 10, float h = 10) {
    GameObject* go = GameObject::CreateWith<RectTransform>("g", parent);
    auto* rt = go->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go->AddComponent<T>();
  }
  Image* MakeImage(GameObject* parent, Handle<Texture> texture, float x = 0, float y = 0) {
    Image* image = Make(parent, x, y);
    if (texture.IsAlive()) image->SetSprite(Sprite::Create(texture, {0, 0, 8, 8}));
    return image;
  }
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> out;
    for (const DrawRecord& d : Null().Draws())
      out.push_back(d.textures.empty() ? "white" : d.textures.front());
    return out;
  }

  Handle<Texture> a_, b_;
  Canvas* canvas_ = nullptr;
};

TEST_F(BatcherTest, ThousandImagesOnOneTextureAreOneDrawCall) {
  for (int i = 0; i < 1000; ++i)
    MakeImage(canvas_->GetGameObject(), a_, static_cast<float>(i % 40) * 10,
              static_cast<float>(i / 40) * 10);
  UiRender::RenderAll();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 1);
  ASSERT_EQ(Null().Draws().size(), 1u);
  const DrawRecord& draw = Null().Draws().front();
  EXPECT_EQ(draw.vertexCount, 4000);
  EXPECT_EQ(draw.indexCount, 6000);
  EXPECT_EQ(draw.shader, "UI/Default");
  EXPECT_EQ(draw.textures, std::vector<std::string>{"a"});
  // Drawn with the screen as an orthographic pixel space: (0, 0) .. (400, 300) -> -1 .. 1.
  const Matrix4x4& mvp = Null().DrawMatrices().front();
  Vector3 corner = mvp.MultiplyPoint({400, 300, 0});
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
}

TEST_F(BatcherTest, AFullyTransparentDefaultGraphicIsLeftOutButACustomMaterialIsNot) {
  GameObject* root = canvas_->GetGameObject();
  MakeImage(root, a_);
  MakeImage(root, {})->SetColor({1, 1, 1, 0});  // an invisible raycast target between two runs
  MakeImage(root, a_);
  Image* custom = MakeImage(root, {});
  custom->SetColor({1, 1, 1, 0});
  custom->SetMaterial(std::make_shared<Material>("Hidden/Color"));  // may ignore vertex alpha
  UiRender::RenderAll();
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"a", "white"}));
  ASSERT_EQ(Null().Draws().size(), 2u);
  EXPECT_EQ(Null().Draws()[0].vertexCount, 8);
  EXPECT_EQ(Null().Draws()[1].shader, "Hidden/Color");
}

TEST_F(BatcherTest, RunsSplitWhereTextureOrMaterialChanges) {
  GameObject* root = canvas_->GetGameObject();
  auto custom = std::make_shared<Material>("Hidden/Color");
  struct Item {
    Handle<Texture> texture;
    std::shared_ptr<Material> material;
  };
  // a a | b | a | white | a(custom) a(custom) | a
  const std::vector<Item> items = {{a_, nullptr}, {a_, nullptr}, {b_, nullptr}, {a_, nullptr},
                                   {{}, nullptr}, {a_, custom},  {a_, custom},  {a_, nullptr}};
  for (const Item& item : items)
    MakeImage(root, item.texture)->SetMaterial(item.material);
  UiRender::RenderAll();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 6);
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"a", "b", "a", "white", "a", "a"}));
  ASSERT_EQ(Null().Draws().size(), 6u);
  EXPECT_EQ(Null().Draws()[4].shader, "Hidden/Color");
  EXPECT_EQ(Null().Draws()[4].vertexCount, 8);

  // A destroyed texture draws white and merges with the white quad next to it.
  Null().ClearDraws();
  Texture::Destroy(b_);
  UiRender::RenderAll();
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"a", "white", "a", "white", "a", "a"}));
}

TEST_F(BatcherTest, CustomMaterialGetsTheGraphicTextureAsMainTex) {
  // As the game's piece material: shared by many raw images of one picture, with its own mask.
  Handle<Texture> mask = Texture::Create(4, 4, TextureFormat::R8, "mask");
  auto piece = std::make_shared<Material>("Hidden/Color");
  piece->SetTexture("_MaskTex", mask);
  for (int i = 0; i < 3; ++i) {
    auto* raw = Make<RawImage>(canvas_->GetGameObject(), 10.0f * static_cast<float>(i), 0);
    raw->SetTexture(a_);
    raw->SetMaterial(piece);
  }
  UiRender::RenderAll();
  ASSERT_EQ(Null().Draws().size(), 1u);
  EXPECT_EQ(Null().Draws()[0].textures, (std::vector<std::string>{"a", "mask"}));
  EXPECT_EQ(Null().Draws()[0].vertexCount, 12);
  // The shared material itself is left as it was.
  EXPECT_FALSE(piece->GetTextureHandle(Material::kMainTex).IsAlive());
}

TEST_F(BatcherTest, CanvasesDrawInSortOrderAndNestedOnesWithTheirParent) {
  Canvas* top = MakeCanvas("top");
  top->SetSortOrder(5);
  MakeImage(top->GetGameObject(), b_);
  MakeImage(canvas_->GetGameObject(), a_);
  // A nested canvas without its own sorting draws inline, one that overrides sorts alone.
  Canvas* inline_ = MakeCanvas("inline", canvas_->GetGameObject());
  MakeImage(inline_->GetGameObject(), b_);
  Canvas* late = MakeCanvas("late", canvas_->GetGameObject());
  late->SetOverrideSorting(true);
  late->SetSortOrder(9);
  MakeImage(late->GetGameObject(), a_);
  MakeImage(canvas_->GetGameObject(), a_);
  UiRender::RenderAll();
  // canvas (0): a, b (inline), a; top (5): b; late (9): a.
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"a", "b", "a", "b", "a"}));

  // Off canvases and inactive objects draw nothing.
  Null().ClearDraws();
  top->SetEnabled(false);
  inline_->SetEnabled(false);
  late->GetGameObject()->SetActive(false);
  UiRender::RenderAll();
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"a"}));
}

TEST_F(BatcherTest, VerticesAreScreenPixelsFadedByCanvasGroups) {
  canvas_->SetScaleFactor(2);  // world space stays screen pixels
  GameObject* panel = GameObject::CreateWith<RectTransform>("panel", canvas_->GetGameObject());
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  Image* image = MakeImage(panel, a_, 0, 0);
  auto* rt = image->GetRectTransform();
  rt->SetAnchors({0, 0}, {0, 0});
  // The image's lower-left sits at the panel's lower-left + (10, 20) canvas units.
  rt->SetAnchoredPosition({10, 20});
  image->SetColor({1, 1, 1, 0.5f});
  UiRender::RenderAll();
  const UiBatcher* batches = UiRender::LastBatches();
  ASSERT_NE(batches, nullptr);
  ASSERT_EQ(batches->BatchCount(), 1);
  const auto& v = batches->GetBatch(0).vertices;
  ASSERT_EQ(v.size(), 4u);
  // Canvas 200 x 150 units at scale 2; the panel's default 100 x 100 rect is centred in it.
  EXPECT_NEAR(v[0].position.x, (100 - 50 + 10) * 2.0f, 1e-3f);
  EXPECT_NEAR(v[0].position.y, (75 - 50 + 20) * 2.0f, 1e-3f);
  EXPECT_NEAR(v[2].position.x, (100 - 50 + 10 + 10) * 2.0f, 1e-3f);
  EXPECT_EQ(v[0].color.a, 64);  // 128 * 0.5

  // An alpha-0 group skips the graphic; ignoreParentGroups below it brings it back.
  group->SetAlpha(0);
  UiRender::RenderAll();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 0);
  CanvasGroup* own = image->GetGameObject()->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  UiRender::RenderAll();
  EXPECT_EQ(UiRender::LastDrawCallCount(), 1);
}

// Counts PopulateMesh calls to show the cache.
class CountingGraphic : public Graphic {
 public:
  mutable int builds = 0;

 protected:
  void PopulateMesh(UiMeshBuilder& mesh) const override {
    ++builds;
    Graphic::PopulateMesh(mesh);
  }
};

TEST_F(BatcherTest, MeshesAreCachedUntilDirty) {
  auto* g = Make<CountingGraphic>(canvas_->GetGameObject(), 0, 0);
  UiRender::RenderAll();
  UiRender::RenderAll();
  EXPECT_EQ(g->builds, 1);
  // A colour or size change rebuilds once, however many frames follow.
  g->SetColor({1, 0, 0, 1});
  UiRender::RenderAll();
  UiRender::RenderAll();
  EXPECT_EQ(g->builds, 2);
  EXPECT_EQ(UiRender::LastBatches()->GetBatch(0).vertices[0].color, (Color32{255, 0, 0, 255}));
  g->GetRectTransform()->SetSizeDelta({20, 20});
  UiRender::RenderAll();
  EXPECT_EQ(g->builds, 3);
  EXPECT_NEAR(UiRender::LastBatches()->GetBatch(0).vertices[2].position.x, 20, 1e-4f);
}

TEST_F(BatcherTest, InstalledHookDrawsInTheRenderPhase) {
  MakeImage(canvas_->GetGameObject(), a_);
  UiRender::Install();
  UiRender::Install();  // replaces, does not add a second hook
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(Null().Draws().size(), 1u);
  UiRender::Uninstall();
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(Null().Draws().size(), 1u);
}

}  // namespace
}  // namespace engine
