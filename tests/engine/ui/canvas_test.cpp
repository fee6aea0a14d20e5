/*
 * Checks canvas scaling and sorting, rect placement, mesh building, canvas group inheritance and
 * the layout pass. Each test builds a small object tree with MakeUi and MakeCanvas, changes it,
 * and reads the result straight from the components; only the layout pass test installs UiModule
 * and runs frames. Scene, frame loop, layout queue and screen are static state, so the fixture
 * resets them before each test. Shift and CountingRow log the calls they receive, which lets tests
 * compare order as well as results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace engine {
namespace {

// Tolerance for factors and canvas units. The scaler table uses 0.01 for sizes in the thousands,
// since neighbouring floats near 2400 are already about 0.00024 apart.
constexpr float kEps = 1e-3f;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    LayoutRebuilder::Reset();
    // The screen is 1080 pixels wide after a reset. The nested canvas test relies on that: at
    // scale 2 its rect is 1080 / 2 = 540 units wide.
    Screen::Reset();
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Screen::Reset();
  }

  static GameObject* MakeUi(const char* name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent);
  }
  static RectTransform* Rt(GameObject* go) { return go->GetRectTransform(); }
  // Created without a parent, so the result is a root canvas whose rect follows the screen.
  Canvas* MakeCanvas(const char* name = "canvas") {
    GameObject* go = MakeUi(name);
    return go->AddComponent<Canvas>();
  }
};

// One screen setup and the canvas scale expected for it. A match of 0 follows the width ratio, 1
// the height ratio, and values between blend the two geometrically.
struct ScalerCase {
  int width, height;
  CanvasScaler::ScaleMode mode;
  float match;
  float factor;
};

TEST_F(CanvasTest, ScalerFactorsAndRootRect) {
  using M = CanvasScaler::ScaleMode;
  // The expected factors are ratios to a 1080 x 1920 reference. For 1080 x 2400 the width gives 1
  // and the height 2400 / 1920 = 1.25, so match 0.5 gives sqrt(1 * 1.25), about 1.118. For 2160 x
  // 960 the ratios 2 and 0.5 cancel to 1, where a plain average would give 1.25.
  const ScalerCase cases[] = {
      {1080, 1920, M::ScaleWithScreenSize, 0, 1},
      {540, 960, M::ScaleWithScreenSize, 0, 0.5f},
      {540, 960, M::ScaleWithScreenSize, 1, 0.5f},
      {1080, 2400, M::ScaleWithScreenSize, 0, 1},
      {1080, 2400, M::ScaleWithScreenSize, 1, 1.25f},
      {1080, 2400, M::ScaleWithScreenSize, 0.5f, std::sqrt(1.25f)},
      {2160, 1920, M::ScaleWithScreenSize, 0.5f, std::sqrt(2.0f)},
      {2160, 960, M::ScaleWithScreenSize, 0.5f, 1},  // twice as wide, half as tall
      {1440, 2560, M::ConstantPixelSize, 0.5f, 2},   // the fixed factor below
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  // Has an effect only in the ConstantPixelSize row; the other rows expect factors that ignore it.
  scaler->SetScaleFactor(2);
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match));
    scaler->SetScaleMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    Screen::SetSize(c.width, c.height);
    // Read with no frame run in between, so mode, match and screen size must take effect at once.
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, kEps);
    // The root rect is the screen in canvas units, and its world corners are the screen's pixels.
    Rect r = Rt(canvas->GetGameObject())->GetRect();
    // For 1080 x 2400 at match 1 the rect is 864 x 1920 units, and 864 * 1.25 gives the 1080
    // pixels back.
    EXPECT_NEAR(r.width * c.factor, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(r.height * c.factor, static_cast<float>(c.height), 0.01f);
    // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole
    // rectangle.
    std::array<Vector3, 4> corners = Rt(canvas->GetGameObject())->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.01f);
  }
}

TEST_F(CanvasTest, ScalerEdgeValuesStayFinite) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(3);  // clamped to 1
  EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
  // A zero reference would mean dividing by zero; the factor falls back to 1.
  scaler->SetReferenceResolution({0, 0});
  EXPECT_EQ(scaler->ComputeScaleFactor(1080, 1920), 1);
  // A usable reference is restored first, so the 1 below comes from the empty screen and not from
  // the zero reference.
  scaler->SetReferenceResolution({1080, 1920});
  Screen::SetSize(0, 0);  // a minimised window
  EXPECT_EQ(canvas->ScaleFactor(), 1);
  EXPECT_TRUE(std::isfinite(Rt(canvas->GetGameObject())->GetRect().width));
}

TEST_F(CanvasTest, ScreenChangesReachAnchoredChildrenAndResetTheSafeArea) {
  Canvas* canvas = MakeCanvas();
  canvas->GetGameObject()->AddComponent<CanvasScaler>();
  GameObject* bar = MakeUi("bar", canvas->GetGameObject());
  // Anchored across the full top edge with the pivot on it: a width delta of 0 means the parent's
  // width, and the bar hangs 100 units down.
  Rt(bar)->SetPlacement({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100});  // a top bar
  // Gives the size change a custom area to discard; SetSize then covers the whole new screen
  // again.
  Screen::SetSafeArea({0, 0, 1080, 1800});
  EXPECT_EQ(Screen::SafeArea().height, 1800);

  Screen::SetSize(540, 1200);  // width matched: factor 0.5, canvas 1080 x 2400 units
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 1200}));
  EXPECT_NEAR(Rt(bar)->GetRect().width, 1080, kEps);
  std::array<Vector3, 4> c = Rt(bar)->GetWorldCorners();
  EXPECT_NEAR(c[1].y, 1200, kEps);  // top edge on the screen's top
  EXPECT_NEAR(c[0].y, 1150, kEps);  // 100 units = 50 pixels tall
}

TEST_F(CanvasTest, NestedCanvasesInheritScaleAndSortUnlessOverridden) {
  Canvas* root = MakeCanvas();
  root->SetScaleFactor(2);
  root->SetSortOrder(5);
  GameObject* nestedGo = MakeUi("nested", root->GetGameObject());
  auto* nested = nestedGo->AddComponent<Canvas>();
  Rt(nestedGo)->SetPlacement({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});

  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  EXPECT_EQ(nested->ScaleFactor(), 2);
  // Placed as an ordinary rect: it fills its parent, unscaled.
  EXPECT_NEAR(Rt(nestedGo)->GetRect().width, 540, kEps);
  // The root's scale of 2 already reaches this rect through its parent. A second scale here would
  // draw the content at 4.
  EXPECT_EQ(Rt(nestedGo)->LocalScale(), Vector3::One());
  // The value is stored but has no effect until override is switched on; then 9 applies without
  // being set again.
  nested->SetSortOrder(9);
  EXPECT_EQ(nested->EffectiveSortOrder(), 5);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->EffectiveSortOrder(), 9);
}

// A graphic that records nothing special; counts PopulateMesh calls.
class Box : public Graphic {
 public:
  // Mutable because PopulateMesh is const.
  mutable int populated = 0;

 protected:
  void PopulateMesh(UiMeshBuilder& mesh) const override {
    ++populated;
    Graphic::PopulateMesh(mesh);
  }
};

// Moves every vertex right by `dx` and records the order modifiers ran in.
class Shift : public Component, public UiMeshModifier {
 public:
  // The log is borrowed and must outlive the component. The shift doubles as the modifier's name
  // in it.
  Shift(float dx, std::vector<float>* order) : dx_(dx), order_(order) {}
  void ModifyMesh(UiMeshBuilder& mesh) override {
    order_->push_back(dx_);
    for (UiVertex& v : mesh.Vertices())
      v.position.x += dx_;
  }

 private:
  float dx_;
  std::vector<float>* order_;
};

TEST_F(CanvasTest, GraphicMeshModifiersAndDirtyFlags) {
  Canvas* canvas = MakeCanvas();
  GameObject* go = MakeUi("box", canvas->GetGameObject());
  // Centred on its pivot, the quad spans x from -10 to 10 and y from -5 to 5.
  Rt(go)->SetSizeDelta({20, 10});
  auto* box = go->AddComponent<Box>();
  box->SetColor({1, 0, 0, 0.5f});
  std::vector<float> order;
  go->AddComponent<Shift>(1.0f, &order);
  go->AddComponent<Shift>(100.0f, &order);
  // Were this disabled modifier run, it would show as a third log entry and as a shift of 5000.
  auto* off = go->AddComponent<Shift>(5000.0f, &order);
  off->SetEnabled(false);

  UiMeshBuilder mesh;
  box->BuildMesh(mesh);
  ASSERT_EQ(mesh.VertexCount(), 4);
  ASSERT_EQ(mesh.IndexCount(), 6);
  EXPECT_EQ(order, (std::vector<float>{1.0f, 100.0f}));
  // Both enabled shifts add up: -10 + 1 + 100 = 91. The y check on vertex 2 is unaffected, since
  // only x is moved.
  EXPECT_NEAR(mesh.GetVertex(0).position.x, -10 + 101, kEps);
  EXPECT_NEAR(mesh.GetVertex(2).position.y, 5, kEps);
  // Alpha 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(mesh.GetVertex(0).color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(mesh.GetVertex(2).uv0, (Vector2{1, 1}));

  // Cleared first, because a flag left over from the setup would make the check after the resize
  // pass by itself.
  box->ClearVerticesDirty();
  uint64_t version = box->Version();
  Rt(go)->SetSizeDelta({30, 10});
  EXPECT_TRUE(box->VerticesDirty());
  EXPECT_GT(box->Version(), version);
  box->ClearVerticesDirty();
  box->SetColor({1, 0, 0, 0.5f});  // unchanged
  EXPECT_FALSE(box->VerticesDirty());
  auto material = std::make_shared<Material>("UI");
  box->SetMaterial(material);
  EXPECT_TRUE(box->MaterialDirty());
  EXPECT_EQ(box->GetMaterial().get(), material.get());
  EXPECT_FALSE(box->MainTexture().IsAlive());
  EXPECT_EQ(box->GetCanvas(), canvas);
}

TEST_F(CanvasTest, CollectGraphicsInHierarchyOrderPerCanvas) {
  Canvas* canvas = MakeCanvas();
  GameObject* a = MakeUi("a", canvas->GetGameObject());
  GameObject* a1 = MakeUi("a1", a);
  GameObject* b = MakeUi("b", canvas->GetGameObject());
  GameObject* hidden = MakeUi("hidden", canvas->GetGameObject());
  GameObject* nestedGo = MakeUi("nested", canvas->GetGameObject());
  auto* ga = a->AddComponent<Box>();
  auto* ga1 = a1->AddComponent<Box>();
  auto* gb = b->AddComponent<Box>();
  hidden->AddComponent<Box>();
  hidden->SetActive(false);
  auto* nested = nestedGo->AddComponent<Canvas>();
  auto* gn = MakeUi("n", nestedGo)->AddComponent<Box>();
  // Moved after everything is created, so hierarchy order and creation order differ.
  b->GetTransform()->SetAsFirstSibling();

  // b now leads, and a parent comes before its child. The inactive object is left out, and the
  // graphic under the nested canvas belongs to that canvas's own list. Depth is the position in
  // this list.
  EXPECT_EQ(canvas->CollectGraphics(), (std::vector<Graphic*>{gb, ga, ga1}));
  EXPECT_EQ(gb->Depth(), 0);
  EXPECT_EQ(ga1->Depth(), 2);
  EXPECT_EQ(nested->CollectGraphics(), (std::vector<Graphic*>{gn}));
  EXPECT_EQ(gn->GetCanvas(), nested);
}

TEST_F(CanvasTest, CanvasGroupsCombineDownTheTree) {
  GameObject* outer = MakeUi("outer");
  GameObject* inner = MakeUi("inner", outer);
  GameObject* leaf = MakeUi("leaf", inner);
  auto* g1 = outer->AddComponent<CanvasGroup>();
  auto* g2 = inner->AddComponent<CanvasGroup>();
  g1->SetAlpha(0.5f);
  g2->SetAlpha(0.5f);
  g1->SetInteractable(false);
  // Alphas multiply, 0.5 * 0.5 = 0.25, while one group that is not interactable is enough to
  // switch off everything below it.
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.25f, kEps);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

  g2->SetIgnoreParentGroups(true);
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.5f, kEps);
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
  g2->SetEnabled(false);  // a disabled group counts for nothing, its ignore flag neither
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.5f, kEps);
  // The alpha is 0.5 both before and after the inner group is disabled, first from inner and now
  // from outer. Only this check shows that the source has changed.
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(MakeUi("free")), 1);

  // An alpha change redraws the graphics below.
  auto* box = leaf->AddComponent<Box>();
  box->ClearVerticesDirty();
  // The box sits two levels below the changed group, so the dirty mark has to travel down through
  // inner, whose own group is disabled.
  g1->SetAlpha(0.1f);
  EXPECT_TRUE(box->VerticesDirty());
}

// A layout group that counts its passes and lays its children out in a row of 10-unit cells.
class CountingRow : public Component, public ILayoutGroup, public ILayoutElement {
 public:
  // The log is borrowed; inner and outer rows write to the same one so that their calls can be put
  // in one order.
  explicit CountingRow(std::vector<std::string>* log) : log_(log) {}
  int horizontal = 0;
  int vertical = 0;
  void CalculateLayoutInputHorizontal() override { log_->push_back(Name() + ":inputH"); }
  void SetLayoutHorizontal() override {
    ++horizontal;
    log_->push_back(Name() + ":setH");
    auto* rt = GetRectTransform();
    for (int i = 0; i < rt->ChildCount(); ++i) {
      // The cast is unchecked: each child must have a RectTransform, as objects from MakeUi do.
      auto* child = static_cast<RectTransform*>(rt->GetChild(i));
      // Sets both axes in the horizontal pass and overwrites whatever size the child had; the
      // vertical pass only counts and logs.
      child->SetPlacement({0, 0}, {0, 0}, {0, 0}, {10.0f * i, 0}, {10, 10});
    }
  }
  void SetLayoutVertical() override {
    ++vertical;
    log_->push_back(Name() + ":setV");
  }
  // Fixed and unrelated to the rect's size, so a result of 42 must have come from this element and
  // not from the 300-unit width set in the test.
  float PreferredWidth() const override { return 42; }

 private:
  std::vector<std::string>* log_;
};

TEST_F(CanvasTest, ManyChangesRunOneLayoutPass) {
  UiModule::Install();
  std::vector<std::string> log;
  GameObject* rowGo = MakeUi("row");
  auto* row = rowGo->AddComponent<CountingRow>(&log);
  GameObject* inner = MakeUi("inner", rowGo);
  inner->AddComponent<CountingRow>(&log);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 3; ++i)
    cells.push_back(MakeUi("cell", inner));
  // Flushes whatever building the tree has queued, so the counts below start from a quiet state.
  FrameLoop::RunFrame(0.016f);
  int before = LayoutRebuilder::RebuildCount();
  log.clear();
  row->horizontal = 0;

  // Ten resizes over three cells, plus one of the row itself, must merge into a single rebuild
  // from the outer row, which covers the inner one too.
  for (int i = 0; i < 10; ++i)
    Rt(cells[i % 3])->SetSizeDelta({5.0f + i, 7});
  Rt(rowGo)->SetSizeDelta({300, 50});
  EXPECT_TRUE(LayoutRebuilder::HasPending());
  EXPECT_EQ(row->horizontal, 0);  // nothing runs until the frame's layout pass
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
  EXPECT_EQ(row->horizontal, 1);
  EXPECT_FALSE(LayoutRebuilder::HasPending());
  // Inputs children first, controllers parents first, horizontal before vertical.
  EXPECT_EQ(log, (std::vector<std::string>{"inner:inputH", "row:inputH", "row:setH", "inner:setH",
                                           "row:setV", "inner:setV"}));
  // The third cell has index 2, so x is 2 * 10 = 20.
  EXPECT_NEAR(Rt(cells[2])->AnchoredPosition().x, 20, kEps);
  EXPECT_EQ(LayoutRebuilder::GetPreferredSize(Rt(rowGo), 0), 42);
  // The cell has no layout element, and -1 stands for no value given.
  EXPECT_EQ(LayoutRebuilder::GetFlexibleSize(Rt(cells[0]), 0), -1);

  // Sizes the layout itself set do not queue another pass; an idle frame runs none.
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);

  Rt(cells[0])->SetSizeDelta({1, 1});
  // Runs immediately and also takes the rebuild queued by the line above off the list, so the next
  // frame has nothing left to do.
  LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(rowGo));
  EXPECT_EQ(row->horizontal, 2);
  EXPECT_FALSE(LayoutRebuilder::HasPending());
  UiModule::Uninstall();
}

TEST_F(CanvasTest, RectsWithoutLayoutControllersQueueNothing) {
  GameObject* a = MakeUi("a");
  GameObject* b = MakeUi("b", a);
  Rt(b)->SetSizeDelta({3, 3});
  Rt(a)->SetSizeDelta({9, 9});
  // Neither rect has a layout controller on itself or above it. SetUp emptied the queue, so a
  // pending entry could come only from these two resizes.
  EXPECT_FALSE(LayoutRebuilder::HasPending());
}

}  // namespace
}  // namespace engine
