/*
 * Checks which graphics a screen point hits and in what order, from sort orders and hierarchy down
 * to the switches that take a graphic out of the running. Each test builds a small tree of boxes
 * and asks the event system for all hits at a point, then compares the object names, top-most
 * first. The scene is global and is reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_region.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// Adds nothing to Graphic; it gives the tests a type of their own to attach and look up.
class Box : public Graphic {};

// Accepts only points left of x.
class LeftOf : public Component, public IClipRegion {
 public:
  explicit LeftOf(float x) : x_(x) {}
  // The comparison is strict, so a point exactly at x is rejected.
  bool IsRaycastLocationValid(Vector2 p) const override { return p.x < x_; }

 private:
  float x_;
};

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Screen::Reset();  // 1080 x 1920, canvases at scale 1: canvas units are pixels
    canvas_ = MakeCanvas("canvas", 0);
  }
  void TearDown() override { SceneManager::Reset(); }

  Canvas* MakeCanvas(const char* name, int sortOrder) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortOrder(sortOrder);
    // Hits on a canvas are found through its raycaster, so a root canvas made without one would
    // report nothing.
    go->AddComponent<GraphicRaycaster>();
    return c;
  }
  // A box whose lower-left corner is at (x, y) screen pixels.
  static GameObject* MakeBox(const char* name, GameObject* parent, float x, float y, float w = 100,
                             float h = 100) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = go->GetRectTransform();
    rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {w, h});
    // This sets the world position after the placement, so boxes under other boxes are also given
    // in screen pixels: a child at (150, 150) lands there even when its parent sits at (100, 100).
    rt->SetPosition({x, y, 0});
    go->AddComponent<Box>();
    return go;
  }
  // Keeps the order the event system returns, so the comparisons check stacking as well as
  // membership.
  static std::vector<std::string> Hits(Vector2 p) {
    std::vector<RaycastResult> results;
    EventSystem::RaycastAll(p, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results)
      names.push_back(r.GetGameObject()->Name());
    return names;
  }
  GameObject* Root() const { return canvas_->GetGameObject(); }

  Canvas* canvas_ = nullptr;
};

TEST_F(RaycastTest, TopMostFirst) {
  GameObject* a = MakeBox("a", Root(), 100, 100);
  MakeBox("a-child", a, 150, 150);
  MakeBox("b", Root(), 120, 120);
  // All three boxes cover (160, 160): a spans 100 to 200, a-child 150 to 250 and b 120 to 220. A
  // child lies over its parent, and the later sibling b lies over the whole of a's subtree.
  EXPECT_EQ(Hits({160, 160}), (std::vector<std::string>{"b", "a-child", "a"}));
  EXPECT_EQ(Hits({110, 110}), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Hits({99, 99}).empty());

  // A canvas with a higher sort order is on top whatever the hierarchy says; a nested canvas
  // sorts with its parent until it overrides sorting.
  Canvas* low = MakeCanvas("low", -1);
  MakeBox("under", low->GetGameObject(), 100, 100);
  low->GetGameObject()->GetTransform()->SetAsFirstSibling();
  Canvas* high = MakeCanvas("high", 3);
  // As first sibling this canvas would be at the bottom by hierarchy alone, so finding its box on
  // top shows that the sort order of 3 decides.
  high->GetGameObject()->GetTransform()->SetAsFirstSibling();
  MakeBox("over", high->GetGameObject(), 100, 100);
  EXPECT_EQ(Hits({110, 110}), (std::vector<std::string>{"over", "a", "under"}));

  // The nested canvas is given no raycaster here, yet its box must still be found, both before and
  // after it overrides sorting.
  GameObject* nestedGo = GameObject::CreateWith<RectTransform>("nested", low->GetGameObject());
  auto* nested = nestedGo->AddComponent<Canvas>();
  MakeBox("nested-box", nestedGo, 100, 100);
  EXPECT_EQ(Hits({110, 110}), (std::vector<std::string>{"over", "a", "nested-box", "under"}));
  nested->SetSortOrder(10);
  // From here its own order of 10 counts and beats the 3 of the high canvas.
  nested->SetOverrideSorting(true);
  EXPECT_EQ(Hits({110, 110}), (std::vector<std::string>{"nested-box", "over", "a", "under"}));
}

TEST_F(RaycastTest, WhatCannotBeHit) {
  // The boxes all cover the same square, so a missing name can only be due to the one switch
  // changed on that box.
  GameObject* target = MakeBox("target", Root(), 0, 0);
  GameObject* off = MakeBox("off", Root(), 0, 0);
  off->GetComponent<Box>()->SetRaycastTarget(false);
  GameObject* inactive = MakeBox("inactive", Root(), 0, 0);
  inactive->SetActive(false);
  GameObject* disabled = MakeBox("disabled", Root(), 0, 0);
  disabled->GetComponent<Box>()->SetEnabled(false);
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"target"}));

  // Groups: alpha 0 still blocks; blocksRaycasts off hides the subtree unless a group below
  // ignores its parents.
  auto* group = target->AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  GameObject* child = MakeBox("child", target, 0, 0);
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"child", "target"}));
  group->SetBlocksRaycasts(false);
  EXPECT_TRUE(Hits({50, 50}).empty());
  auto* own = child->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"child"}));
  // Blocking is restored so that the clip checks below start with both child and target hittable.
  group->SetBlocksRaycasts(true);

  // A clip region above cuts the hit area.
  Root()->AddComponent<LeftOf>(40.0f);
  EXPECT_TRUE(Hits({50, 50}).empty());
  EXPECT_EQ(Hits({30, 30}), (std::vector<std::string>{"child", "target"}));

  // A switched-off raycaster finds nothing on its canvas.
  Root()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_TRUE(Hits({30, 30}).empty());
}

TEST_F(RaycastTest, ScaledCanvasUsesScreenPixels) {
  canvas_->SetScaleFactor(2);  // canvas units are 2 pixels
  GameObject* go = GameObject::CreateWith<RectTransform>("box", Root());
  // Placed by anchored position in canvas units, unlike MakeBox, which works in screen pixels. The
  // box spans 10 to 60 units, which is 20 to 120 pixels at scale 2, and the points below lie one
  // pixel either side of those edges.
  go->GetRectTransform()->SetPlacement({0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
  go->AddComponent<Box>();
  EXPECT_EQ(Hits({21, 21}), (std::vector<std::string>{"box"}));
  EXPECT_EQ(Hits({119, 119}), (std::vector<std::string>{"box"}));
  EXPECT_TRUE(Hits({19, 19}).empty());
  EXPECT_TRUE(Hits({121, 50}).empty());
}

}  // namespace
}  // namespace engine
