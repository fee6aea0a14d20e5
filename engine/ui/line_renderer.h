#pragma once
// LineRenderer: a polyline in world space (or in its object's space with useWorldSpace off), a
// band of startWidth at the first point narrowing or widening to endWidth at the last, its colour
// blended from startColor to endColor along the line's length. Corners are not joined: each
// segment is its own quad.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/world_renderer.h"

namespace engine {

class LineRenderer : public WorldRenderer {
 public:
  LineRenderer() = default;

  const std::vector<Vector3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions);
  Color GetStartColor() const { return startColor_; }
  void SetStartColor(Color color);
  Color GetEndColor() const { return endColor_; }
  void SetEndColor(Color color);
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }
  void SetWidth(float start, float end);
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world);

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  bool BuildMesh(Mesh& mesh) override;
  Matrix4x4 ModelMatrix() const override;
  void SetUpMaterial(Material&) const override {}

 private:
  std::vector<Vector3> positions_;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  bool useWorldSpace_ = true;
};

}  // namespace engine
