#pragma once
// BackgroundBlurController: feeds the blur radius, opacity and tint to its image's
// "Custom/BackgroundBlur" material every frame. Any other material is refused once, at start.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

class BackgroundBlurController : public engine::Component {
 public:
  static constexpr const char* kShaderName = "Custom/BackgroundBlur";
  static constexpr const char* kMissingMaterialError =
      "Please assign a material with the BackgroundBlur shader!";

  // Editor values.
  float blurSize = 3.0f;
  float opacity = 0.8f;
  engine::Color tintColor = engine::Color::White();

  // Registers "Custom/BackgroundBlur" (GLSL ES 3.0): a box blur of "_MainTex" over a radius of
  // "_BlurSize" texels, tinted by "_TintColor" and the vertex colour, alpha times "_Opacity".
  static void RegisterShader();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  // Shared with the image, which draws with it.
  std::shared_ptr<engine::Material> blurMaterial;
};
