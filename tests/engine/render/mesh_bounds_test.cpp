/*
 * Checks how the bounds of a mesh are fitted and how long they last. RecalculateBounds spans the
 * vertices whose coordinates are all finite, and the stored box then stays as it is until the next
 * recalculation or Clear. One test runs a table of vertex sets, the other follows a single mesh
 * through edits and copies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/mesh.h"

namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vector3;

TEST(MeshBoundsTest, RecalculateFitsEveryFiniteVertex) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::vector<Vector3> vertices;
    Bounds expected;
  };
  // One bad coordinate drops the whole vertex: {nan, 9, 9} does not stretch y or z to 9. With no
  // usable vertex the result equals a default Bounds.
  const Case cases[] = {
      {"none", {}, {}},
      {"one point", {{2, -3, 4}}, {{2, -3, 4}, {2, -3, 4}}},
      {"spread on every axis", {{1, 5, 0}, {-2, 1, 3}, {4, -1, -6}}, {{-2, -1, -6}, {4, 5, 3}}},
      {"unusable ones left out",
       {{nan, 9, 9}, {1, 1, 1}, {inf, 0, 0}, {2, 3, 1}},
       {{1, 1, 1}, {2, 3, 1}}},
      {"nothing usable", {{nan, 0, 0}, {0, -inf, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    mesh.SetVertices(c.vertices);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds(), c.expected);
  }
  // Extents are half the size: x runs from -2 to 4, giving centre 1, extent 3 and size 6.
  const Bounds box{{-2, -1, -6}, {4, 5, 3}};
  EXPECT_EQ(box.Center(), (Vector3{1, 2, -1.5f}));
  EXPECT_EQ(box.Extents(), (Vector3{3, 3, 4.5f}));
  EXPECT_EQ(box.Size(), (Vector3{6, 6, 9}));
}

TEST(MeshBoundsTest, KeptThroughEditsAndCopiesUntilRecalculatedOrCleared) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 2, 0}});
  mesh.RecalculateBounds();
  const Bounds fitted{{0, 0, 0}, {1, 2, 0}};

  mesh.SetVertices({{5, 5, 5}});
  EXPECT_EQ(mesh.GetBounds(), fitted);
  // Both kinds of copy must take over the stored box, ending at {1, 2, 0}, and not fit a new one
  // to the current vertex {5, 5, 5}.
  Mesh copy(mesh);
  Mesh assigned;
  assigned = mesh;
  EXPECT_EQ(copy.GetBounds(), fitted);
  EXPECT_EQ(assigned.GetBounds(), fitted);

  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.GetBounds(), (Bounds{{5, 5, 5}, {5, 5, 5}}));
  mesh.Clear();
  EXPECT_EQ(mesh.GetBounds(), Bounds{});
}

}  // namespace
