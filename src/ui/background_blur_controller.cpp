/*
 * Registers a box-blur shader and drives its uniforms from the component's fields. OnStarted keeps
 * the graphic's material only if it uses that shader, and OnFrame then writes the current values
 * into it, so changes to the fields show without any further call.
 */
#include "ui/background_blur_controller.h"

#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/ui/graphic.h"

namespace {

// A 7 x 7 box over a radius of _BlurSize texels: cheap, and smooth enough behind interface.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _BlurSize;
uniform float _Opacity;
uniform vec4 _TintColor;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() {
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec2 stepUv = texel * max(_BlurSize, 0.0) / 3.0;
  vec4 sum = vec4(0.0);
  for (int y = -3; y <= 3; ++y) {
    for (int x = -3; x <= 3; ++x) {
      sum += texture(_MainTex, v_uv0 + vec2(float(x), float(y)) * stepUv);
    }
  }
  vec4 color = sum / 49.0 * _TintColor * v_color;
  fragColor = vec4(color.rgb, color.a * _Opacity);
}
)";

}  // namespace

// The 49 samples sit at offsets of -3 to 3 steps, each step a third of _BlurSize texels: 3 puts
// them one texel apart, 6 two texels. Cost therefore does not grow with the radius, but large
// radii skip texels. Zero or less reads one point 49 times, which leaves the picture unblurred.
void BackgroundBlurController::RegisterShader() {
  engine::Shader::Register(kShaderName, engine::Shader::StandardVertexSource(), kFragment,
                           engine::BlendMode::Alpha);
}

void BackgroundBlurController::OnStarted() {
  engine::Graphic* image = GetComponent<engine::Graphic>();
  const std::shared_ptr<engine::Material>* material =
      image != nullptr ? &image->GetMaterial() : nullptr;
  if (material != nullptr && *material != nullptr && (*material)->ShaderName() == kShaderName) {
    blurMaterial = *material;
    return;
  }
  engine::Log::Error(kMissingMaterialError);
}

void BackgroundBlurController::OnFrame() {
  // Still null after a refused start; the lookup is not repeated here.
  if (blurMaterial == nullptr) return;
  blurMaterial->SetFloat("_BlurSize", blurSize);
  blurMaterial->SetFloat("_Opacity", opacity);
  blurMaterial->SetColor("_TintColor", tintColor);
}
