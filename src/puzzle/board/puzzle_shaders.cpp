/*
 * Holds the GLSL sources of the piece, blur and mask copy shaders, registers them with the engine,
 * and can draw each once ahead of time. The warm-up follows the path of a real mask: a mesh is
 * drawn into a mask, copied to a second texture, blurred back into the first, and then sampled by
 * the piece shader. Registration must precede any material that names these shaders, so the
 * warm-up does it itself.
 */
#include "puzzle/board/puzzle_shaders.h"

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/render/command_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "puzzle/board/puzzle_piece_mesh_effect.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// Ends inside main() on purpose: RegisterPuzzleShaders appends one line that writes v_tint, then
// the tail that sets the position and closes the function. The literal opens directly with
// #version because GLSL ES allows nothing before it.
constexpr const char* kPieceVertexHead = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_uv0;
layout(location = 3) in vec4 a_uv1;
layout(location = 4) in vec4 a_uv2;
uniform mat4 u_MVP;
out vec4 v_color;
out vec2 v_uv0;
out vec2 v_uv1;
out vec4 v_tint;
void main() {
  v_color = a_color;
  v_uv0 = a_uv0.xy;
  v_uv1 = a_uv1.xy;
)";

constexpr const char* kPieceVertexTail = R"(
  gl_Position = u_MVP * vec4(a_position, 1.0);
}
)";

// The mask is doubled before clamping, so a sample of 0.25 gives half coverage and 0.5 or more
// gives full coverage. The bevel uses the undoubled samples: deep inside the piece both are 1 and
// cancel, so the picture is unchanged there. For a 200 x 100 tile and _EffectSize 0.01 the offset
// is (0.01, 0.02), two pixels on each axis.
constexpr const char* kPieceFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _EffectSize;
uniform vec4 _EffectStrength;
in vec4 v_color;
in vec2 v_uv0;
in vec2 v_uv1;
in vec4 v_tint;
out vec4 fragColor;
void main() {
  vec4 picture = texture(_MainTex, v_uv0);
  // Opaque from half the mask's soft edge on: where two pieces meet, their edges overlap and
  // each is fully drawn at the shared outline, so no darker line shows between them.
  float mask = clamp(2.0 * texture(_MaskTex, v_uv1).r, 0.0, 1.0);
  // The same width in pixels both ways, whatever the tile's aspect.
  vec2 tile = vec2(textureSize(_MaskTex, 0));
  vec2 offset = vec2(_EffectSize, _EffectSize * tile.x / tile.y);
  // Light from the top left: just inside the edges facing it the sample towards the light is
  // outside the piece, so they brighten; the edges facing away darken.
  float bevel = texture(_MaskTex, v_uv1 + vec2(offset.x, -offset.y)).r -
                texture(_MaskTex, v_uv1 + vec2(-offset.x, offset.y)).r;
  vec3 rgb = clamp(picture.rgb + bevel * _EffectStrength.rgb, 0.0, 1.0);
  fragColor = vec4(rgb, picture.a * mask) * v_color * v_tint;
}
)";

// The tent relies on linear filtering of the source. With a step of one texel each tap averages
// four texels, so the centre texel is in all four taps and weighs 4/16, the side neighbours 2/16
// and the corners 1/16, which sum to 1 and keep flat areas unchanged.
constexpr const char* kBlurFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _BlurX;
uniform float _BlurY;
out vec4 fragColor;
void main() {
  // Where to read comes from the pixel itself, not from the geometry drawn, so a pixel blurs the
  // same whether a whole-target quad or a band of rectangles covers it.
  vec2 uv = gl_FragCoord.xy / vec2(textureSize(_MainTex, 0));
  // Four bilinear taps half a step out on each axis: a 3 x 3 tent for a step of one texel.
  vec2 h = 0.5 * vec2(_BlurX, _BlurY);
  float value = 0.25 * (texture(_MainTex, uv + vec2(-h.x, -h.y)).r +
                        texture(_MainTex, uv + vec2(h.x, -h.y)).r +
                        texture(_MainTex, uv + vec2(-h.x, h.y)).r +
                        texture(_MainTex, uv + vec2(h.x, h.y)).r);
  fragColor = vec4(value, value, value, 1.0);
}
)";

// texelFetch takes whole pixel coordinates and does no filtering, so the copy is exact. The source
// must be at least as large as the area drawn, since a fetch outside it has no defined result.
constexpr const char* kMaskCopyFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  float value = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).r;
  fragColor = vec4(value, value, value, 1.0);
}
)";

}  // namespace

void RegisterPuzzleShaders() {
  // A function-local static runs its initialiser once, even when two threads get here together.
  static const bool registered = [] {
    // See kFullColorMultiplierChannel: a two-component multiplier is (grey, alpha).
    const std::string tint =
        kFullColorMultiplierChannel ? "  v_tint = a_uv2;" : "  v_tint = a_uv2.xxxy;";
    // With a two-component multiplier, (0.5, 0.8) becomes the tint (0.5, 0.5, 0.5, 0.8). The
    // shader and the mesh data must agree on this layout, which is why both cases hang on the one
    // constant.
    engine::Shader::Register(kPuzzlePieceShader,
                             std::string(kPieceVertexHead) + tint + kPieceVertexTail,
                             kPieceFragment, engine::BlendMode::Alpha);
    engine::Shader::Register(kPuzzleBlurShader, engine::Shader::StandardVertexSource(),
                             kBlurFragment, engine::BlendMode::Opaque);
    engine::Shader::Register(kPuzzleMaskCopyShader, engine::Shader::StandardVertexSource(),
                             kMaskCopyFragment, engine::BlendMode::Opaque);
    return true;
  }();
  (void)registered;
}

bool WarmPuzzleShaders() {
  if (engine::Device().Name() != "gl") return false;
  const auto start = std::chrono::steady_clock::now();
  RegisterPuzzleShaders();
  // The active target is remembered as a handle, because the draws below switch targets and the
  // caller's must be put back afterwards.
  engine::RenderTexture* active = engine::RenderTexture::Active();
  const engine::Handle<engine::RenderTexture> previous =
      active != nullptr ? active->GetRenderHandle() : engine::Handle<engine::RenderTexture>();

  // The driver builds its code per target format, texture format and blend state, so each shader
  // is drawn as the board draws it: the mask passes into single-channel textures, the piece over
  // a picture into a colour target.
  const engine::RenderTextureDesc single{1, 1, engine::TextureFormat::R8, false};
  const engine::Handle<engine::RenderTexture> mask = engine::RenderTexture::Create(
      single, "PuzzleShaderWarmMask", engine::InitialContents::Undefined);
  const engine::Handle<engine::RenderTexture> sharp = engine::RenderTexture::Create(
      single, "PuzzleShaderWarmSharp", engine::InitialContents::Undefined);
  const engine::Handle<engine::RenderTexture> colour = engine::RenderTexture::Create(
      engine::RenderTextureDesc{1, 1, engine::TextureFormat::RGBA8, false}, "PuzzleShaderWarmPiece",
      engine::InitialContents::Undefined);
  const engine::Handle<engine::Texture> picture =
      engine::Texture::Create(1, 1, engine::TextureFormat::RGBA8, "PuzzleShaderWarmPicture");

  engine::Mesh quad;
  // Covers the unit square, which the orthographic volume below maps to the whole 1 x 1 target, so
  // every draw really shades its pixel.
  quad.SetVertices(
      {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
  quad.SetIndices({0, 1, 2, 2, 3, 0});
  engine::Material meshMaterial(kPuzzleMaskMeshShader);
  meshMaterial.SetColor("_Color", engine::Color::White());
  engine::Material copy(kPuzzleMaskCopyShader);
  copy.SetMainTexture(engine::Handle<engine::Texture>(mask));
  engine::Material blur(kPuzzleBlurShader);
  blur.SetMainTexture(engine::Handle<engine::Texture>(sharp));
  blur.SetFloat("_BlurX", 0.5f);
  blur.SetFloat("_BlurY", 0.5f);
  engine::Material piece(kPuzzlePieceShader);
  piece.SetMainTexture(picture);
  piece.SetTexture("_MaskTex", mask);

  engine::CommandList commands;
  // Moves the quad one unit away in depth, between the near plane at 0.1 and the far plane at 2.0;
  // left at depth 0 it would be clipped and no pixel would be shaded.
  commands.SetViewMatrix(
      engine::Matrix4x4::TRS({0.0f, 0.0f, -1.0f}, engine::Quaternion::Identity(), {1, 1, 1}));
  commands.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, 0.1f, 2.0f);
  // The order makes each pass read what an earlier one wrote, and no pass samples the texture it
  // draws into. That is why the blur reads the sharp copy while writing the mask.
  commands.SetRenderTarget(mask);
  commands.DrawMesh(quad, engine::Matrix4x4::Identity(), meshMaterial);
  commands.SetRenderTarget(sharp);
  commands.DrawMesh(quad, engine::Matrix4x4::Identity(), copy);
  commands.SetRenderTarget(mask);
  commands.DrawMesh(quad, engine::Matrix4x4::Identity(), blur);
  commands.SetRenderTarget(colour);
  commands.DrawMesh(quad, engine::Matrix4x4::Identity(), piece);
  commands.Execute();
  // Restored before the textures are destroyed, so that no destroyed target is left active.
  engine::RenderTexture::SetActive(previous.Get());

  engine::Texture::Destroy(picture);
  engine::Texture::Destroy(colour);
  engine::Texture::Destroy(sharp);
  engine::Texture::Destroy(mask);
  // The steady clock is unaffected by changes to the system time. The span includes registering
  // the shaders and creating and destroying the textures, not just the draws.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  engine::Log::Info("Warmed the board's shaders in {0} ms", elapsed.count());
  return true;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
