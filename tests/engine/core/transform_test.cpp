/*
 * Checks transform arithmetic and hierarchy changes on real game objects in the active scene. It
 * starts with values worked out by hand, goes on to round trips between local and world space,
 * then to reparenting, and ends with a Transform subclass that counts its hooks and survives
 * cloning. Each test starts from an empty scene, which the checks on root positions rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace engine {
namespace {

// An absolute tolerance per component, suited to the small coordinates used here.
constexpr float kEps = 1e-4f;

// `what` names the failing case when the check runs inside a loop.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// Same rotation: q and -q are equal rotations, so compare their action on two axes.
void ExpectSameRotation(Quaternion a, Quaternion b, const std::string& what = "") {
  // Two axes are enough: a rotation carries the third along as their cross product.
  ExpectNear(a * Vector3(1, 0, 0), b * Vector3(1, 0, 0), what);
  ExpectNear(a * Vector3(0, 1, 0), b * Vector3(0, 1, 0), what);
}

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override { SceneManager::Reset(); }
  void TearDown() override { SceneManager::Reset(); }
};

TEST_F(TransformTest, KnownWorldValues) {
  // Parent at (10, 0, 0), turned 90 degrees about z, scaled 2: local +x maps to world +y * 2.
  GameObject* parent = GameObject::Create("parent");
  Transform* p = parent->GetTransform();
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalZAngle(90);
  p->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", parent);
  Transform* c = child->GetTransform();
  c->SetLocalPosition({1, 0, 0});
  c->SetLocalScale({3, 1, 1});

  // (1, 0, 0) is scaled by 2 to (2, 0, 0), turned to (0, 2, 0), then moved by 10 in x. The child's
  // own scale plays no part in its position.
  ExpectNear(c->Position(), {10, 2, 0});
  // (0, 1, 0) is scaled to (0, 2, 0), turned to (-2, 0, 0), then moved by 10 to x = 8.
  ExpectNear(p->TransformPoint({0, 1, 0}), {8, 0, 0});
  ExpectNear(p->TransformDirection({1, 0, 0}), {0, 1, 0});  // rotation only
  ExpectNear(p->TransformVector({1, 0, 0}), {0, 2, 0});     // rotation and scale
  // The scales multiply along the chain: 2 * 3 in x, 2 * 1 in y and z.
  ExpectNear(c->LossyScale(), {6, 2, 2});
  EXPECT_NEAR(c->EulerAngles().z, 90, kEps);
  EXPECT_NEAR(p->LocalZAngle(), 90, kEps);
  ExpectNear(c->LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), {10, 2, 0});
}

TEST_F(TransformTest, WorldLocalRoundTrips) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
  };
  // Covers the identity, uneven scale, turns about all three axes and a mirrored axis. No scale is
  // zero, as that would flatten an axis and leave nothing to invert.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{5, -3, 2}, {0, 0, 37}, {2, 0.5f, 1}},
      {{-1, 4, 0}, {30, 45, 60}, {1.5f, 1.5f, 1.5f}},
      {{0.25f, 0, -8}, {0, 180, -90}, {-1, 2, 3}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Destroys the previous case's objects; pointers from an earlier pass must not be used after
    // this.
    SceneManager::Reset();
    const Case& k = cases[i];
    std::string what = "case " + std::to_string(i);
    // A moved and turned grandparent makes each conversion go through more than one level, so even
    // the identity case has real work to do.
    GameObject* grand = GameObject::Create("g");
    grand->GetTransform()->SetLocalPosition({1, 1, 0});
    grand->GetTransform()->SetLocalZAngle(-20);
    GameObject* parent = GameObject::Create("p", grand);
    Transform* t = parent->GetTransform();
    t->SetLocalPosition(k.position);
    t->SetLocalEulerAngles(k.euler);
    t->SetLocalScale(k.scale);
    for (Vector3 v : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-7, 0.5f, 4)}) {
      ExpectNear(t->InverseTransformPoint(t->TransformPoint(v)), v, what);
      ExpectNear(t->InverseTransformDirection(t->TransformDirection(v)), v, what);
      ExpectNear(t->InverseTransformVector(t->TransformVector(v)), v, what);
      ExpectNear(t->WorldToLocalMatrix().MultiplyPoint(t->LocalToWorldMatrix().MultiplyPoint(v)), v,
                 what);
    }
    // World setters land where asked.
    GameObject* child = GameObject::Create("c", parent);
    Transform* c = child->GetTransform();
    c->SetPosition({3, -2, 1});
    ExpectNear(c->Position(), {3, -2, 1}, what);
    Quaternion target = Quaternion::Euler(10, 20, 30);
    c->SetRotation(target);
    ExpectSameRotation(c->Rotation(), target, what);
  }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
  GameObject* from = GameObject::Create("from");
  from->GetTransform()->SetLocalPosition({4, 0, 0});
  GameObject* to = GameObject::Create("to");
  Transform* tt = to->GetTransform();
  tt->SetLocalPosition({-2, 3, 0});
  tt->SetLocalZAngle(45);
  tt->SetLocalScale({2, 4, 1});

  GameObject* item = GameObject::Create("item", from);
  Transform* it = item->GetTransform();
  it->SetLocalPosition({1, 1, 0});
  it->SetLocalZAngle(10);
  // Recorded before the move, since SetParent has to preserve these while it rewrites the local
  // values.
  Vector3 position = it->Position();
  Quaternion rotation = it->Rotation();
  Vector3 scale = it->LossyScale();

  it->SetParent(tt);  // keep world
  EXPECT_EQ(item->Parent(), to);
  EXPECT_EQ(to->GetChild(0), item);
  ExpectNear(it->Position(), position);
  ExpectSameRotation(it->Rotation(), rotation);
  ExpectNear(it->LossyScale(), scale);

  Vector3 local = it->LocalPosition();
  it->SetParent(from->GetTransform(), false);  // keep local
  ExpectNear(it->LocalPosition(), local);
  // `from` has only an offset of (4, 0, 0), with no turn or scale, so world position is local
  // position plus that offset.
  ExpectNear(it->Position(), local + Vector3(4, 0, 0));

  it->SetParent(nullptr);  // to the scene root, world kept
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(item->GetScene(), &SceneManager::ActiveScene());
  // `from` and `to` hold roots 0 and 1, so an object returning to the root level is appended at
  // the end.
  EXPECT_EQ(SceneManager::ActiveScene().GetRoot(2), item);
  ExpectNear(it->LocalPosition(), local + Vector3(4, 0, 0));
}

// A transform subclass that counts its hierarchy hooks and clones as its own type.
class CountingTransform : public Transform {
 public:
  int parentChanged = 0;
  int childrenChanged = 0;
  int localChanged = 0;
  // Copies the derived object, counters included. A subclass without such an override could not
  // rely on Instantiate to keep its type, which the end of the test below checks.
  std::unique_ptr<Transform> CloneTransform() const override {
    return std::make_unique<CountingTransform>(*this);
  }

 protected:
  void OnTransformParentChanged() override { ++parentChanged; }
  void OnTransformChildrenChanged() override { ++childrenChanged; }
  void OnLocalTransformChanged() override { ++localChanged; }
};

TEST_F(TransformTest, SubclassReplacesTransformAndGetsHooks) {
  // The subclass takes the place of the ordinary transform, so both lookups below return the same
  // pointer.
  GameObject* panel = GameObject::CreateWith<CountingTransform>("panel");
  auto* pt = panel->GetComponent<CountingTransform>();
  ASSERT_NE(pt, nullptr);
  EXPECT_EQ(pt, panel->GetTransform());
  EXPECT_EQ(pt->parentChanged, 1);  // attached to the scene

  GameObject* a = GameObject::CreateWith<CountingTransform>("a", panel);
  GameObject::CreateWith<CountingTransform>("b", panel);
  auto* at = a->GetComponent<CountingTransform>();
  EXPECT_EQ(pt->childrenChanged, 2);
  // `a` was first of two, so this really changes the order, and reordering notifies the parent
  // just as adding does.
  a->SetAsLastSibling();
  EXPECT_EQ(pt->childrenChanged, 3);
  // Only the increase matters, so the count left over from creating `a` is kept out of the
  // expectation.
  int before = at->parentChanged;
  panel->SetParent(GameObject::Create("holder"));
  EXPECT_EQ(pt->parentChanged, 2);
  EXPECT_EQ(at->parentChanged, before + 1);  // descendants hear of it too
  at->SetLocalPosition({1, 0, 0});
  // Exactly 1 also shows that creation, reordering and the move of its parent did not raise this
  // hook.
  EXPECT_EQ(at->localChanged, 1);

  // The copy must carry the whole subtree: type, child names and local position.
  GameObject* copy = Instantiate(*panel, nullptr);
  EXPECT_NE(copy->GetComponent<CountingTransform>(), nullptr);
  EXPECT_NE(copy->FindChild("a")->GetComponent<CountingTransform>(), nullptr);
  ExpectNear(copy->FindChild("a")->GetTransform()->LocalPosition(), {1, 0, 0});
}

}  // namespace
}  // namespace engine
