/*
 * Accumulates the mask shapes of a cluster's pieces in a render texture that covers
 * currentTextureRect, measured in cells. AddPieceShape first grows that rectangle, then draws
 * either onto the present texture or onto a new one that takes over the old content at its shifted
 * place. The image and its rectangle are updated last. The effect owns the texture and must
 * destroy it whenever it is replaced or cleared.
 */
#include "puzzle/board/cluster_shadow_effect_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/command_list.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay {

// Copies the material pointer but no texture, cells, board or cluster. Two effects holding the
// same render texture would each try to destroy it.
BaseClusterShadowEffect::BaseClusterShadowEffect(const BaseClusterShadowEffect& other)
    : engine::Component(other), textureRewriteMaterial(other.textureRewriteMaterial) {}

void BaseClusterShadowEffect::OnCreated() {
  if (auto* rt = GetRectTransform()) rectTransform_ = rt->HandleOf<engine::RectTransform>();
  if (engine::RawImage* image = GetComponent<engine::RawImage>())
    rawImage = image->HandleOf<engine::RawImage>();
}

void BaseClusterShadowEffect::AddPieceCell(const PuzzlePiece& piece) {
  const engine::Rect cell{static_cast<float>(piece.indexX), static_cast<float>(piece.indexY), 1.0f,
                          1.0f};
  // An empty rectangle is replaced, not merged, or cell (0, 0) would be pulled in: a first piece
  // at (3, 2) gives {3, 2, 1, 1}, not {0, 0, 4, 3}.
  if (currentTextureRect.width <= 0.0f || currentTextureRect.height <= 0.0f) {
    currentTextureRect = cell;
    return;
  }
  const float xMin = std::min(currentTextureRect.x, cell.x);
  const float yMin = std::min(currentTextureRect.y, cell.y);
  const float xMax = std::max(currentTextureRect.x + currentTextureRect.width, cell.x + 1.0f);
  const float yMax = std::max(currentTextureRect.y + currentTextureRect.height, cell.y + 1.0f);
  // Adding cell (1, 2) to {3, 2, 1, 1} gives {1, 2, 3, 1}; the gap at column 2 is covered too.
  currentTextureRect = {xMin, yMin, xMax - xMin, yMax - yMin};
}

namespace {

using Table = Tools::Settings::PuzzleSettings;
constexpr const char* kMaskShader = "Tesselon/ClusterShadowMask";

// Mask shapes meet like light: m + d (1 - m), so overlapping soft edges join without a seam.
const char* MaskShader() {
  // The static initialiser runs on the first call only, so the shader is registered once for all
  // effects.
  static const bool registered = [] {
    engine::Shader::Register(kMaskShader, engine::Shader::StandardVertexSource(), R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() { float m = texture(_MainTex, v_uv0).r * v_color.a; fragColor = vec4(m, m, m, m); }
)",
                             engine::BlendMode::Premultiplied);
    return true;
  }();
  (void)registered;
  return kMaskShader;
}

// A quad over `area` (target units) showing `uv` of its texture.
void Quad(engine::Mesh& mesh, engine::Rect area, engine::Rect uv) {
  // Positions and texture coordinates must list the corners in the same order: lower left, upper
  // left, upper right, lower right.
  mesh.SetVertices({{area.xMin(), area.yMin(), 0},
                    {area.xMin(), area.yMax(), 0},
                    {area.xMax(), area.yMax(), 0},
                    {area.xMax(), area.yMin(), 0}});
  mesh.SetUVs(0, std::vector<engine::Vector2>{{uv.xMin(), uv.yMin()},
                                              {uv.xMin(), uv.yMax()},
                                              {uv.xMax(), uv.yMax()},
                                              {uv.xMax(), uv.yMin()}});
  mesh.SetColors(
      {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}});
  mesh.SetIndices({0, 1, 2, 2, 3, 0});
}

}  // namespace

void BaseClusterShadowEffect::AddPieceShape(const PuzzlePiece& piece) {
  // Kept from before the growth: it tells where the old texture's content belongs in the new one.
  const engine::Rect before = currentTextureRect;
  AddPieceCell(piece);
  const engine::Rect cells = currentTextureRect;

  // The piece's image: its shape's place in the cell, and the material that holds its mask tile.
  const engine::RectTransform* shape = piece.TargetRectTransform();
  const engine::RawImage* image =
      shape != nullptr ? shape->GetGameObject()->GetComponent<engine::RawImage>() : nullptr;
  const engine::Handle<engine::Texture> tile =
      image != nullptr && image->GetMaterial() != nullptr
          ? image->GetMaterial()->GetTextureHandle("_MaskTex")
          : engine::Handle<engine::Texture>();
  if (!tile.IsAlive() || shape == nullptr) return;

  // Pixels per cell: the board's piece resolution, less when the union would outgrow a texture.
  float perCell = static_cast<float>(Table::PuzzlePiecePixelResolution);
  // Both axes share the smaller scale, so cells stay square. With 128 pixels per cell and a limit
  // of 1024, a union 10 cells wide drops to 102.4 pixels per cell.
  perCell = std::min(perCell, static_cast<float>(Table::MaxMaskTextureSize.x) / cells.width);
  perCell = std::min(perCell, static_cast<float>(Table::MaxMaskTextureSize.y) / cells.height);
  const int width = std::max(1, static_cast<int>(cells.width * perCell + 0.5f));
  const int height = std::max(1, static_cast<int>(cells.height * perCell + 0.5f));

  engine::Handle<engine::RenderTexture> old = renderTexture;
  engine::RenderTexture* current = renderTexture.Get();
  // The cells are compared as well as the pixel size, because at the size limit a wider union can
  // keep its pixel width while its scale changes.
  const bool grows = current == nullptr || current->Width() != width ||
                     current->Height() != height || !(before == cells);
  engine::Handle<engine::RenderTexture> target = renderTexture;
  if (grows) {
    target =
        engine::RenderTexture::Create(width, height, engine::TextureFormat::R8, "ClusterShadow");
    // On failure the function leaves before touching the old texture, which stays on the image.
    if (!target.IsAlive()) {
      engine::Log::Error("Cluster shadow: no {0} x {1} texture for the cluster", width, height);
      return;
    }
  }

  engine::RenderTexture* wasActive = engine::RenderTexture::Active();
  engine::Mesh oldQuad, pieceQuad;
  engine::Material copy(MaskShader());
  // The main texture is set on this local copy, not on the material shared between effects.
  engine::Material draw =
      textureRewriteMaterial != nullptr ? *textureRewriteMaterial : engine::Material(MaskShader());
  engine::CommandList list;
  list.SetRenderTarget(target);
  list.SetViewMatrix(engine::Matrix4x4::Identity());
  // One unit is one cell; the origin is the union's lowest corner.
  list.SetOrtho(0.0f, cells.width, 0.0f, cells.height, -1.0f, 1.0f);
  // An unchanged texture must not be cleared, since it already holds the shapes of the earlier
  // pieces.
  if (grows) {
    list.ClearColor(engine::Color::Clear());
    if (old.IsAlive() && before.width > 0.0f && before.height > 0.0f) {
      // Shifts the old content by the change of origin: going from {3, 2, 1, 1} to {1, 2, 3, 1}
      // puts it at x 2, y 0, still one cell in size.
      Quad(oldQuad, {before.x - cells.x, before.y - cells.y, before.width, before.height},
           {0.0f, 0.0f, 1.0f, 1.0f});
      copy.SetMainTexture(engine::Handle<engine::Texture>(old));
      list.DrawMesh(oldQuad, engine::Matrix4x4::Identity(), copy);
    }
  }
  // The shape's image sits in its cell by anchors, in cell units from the cell's lowest corner.
  const engine::Vector2 lo = shape->AnchorMin(), hi = shape->AnchorMax();
  const float cx = static_cast<float>(piece.indexX) - cells.x;
  const float cy = static_cast<float>(piece.indexY) - cells.y;
  // Anchors from (0, 0) to (1, 1) fill exactly the piece's cell; others shift or resize the shape
  // relative to it.
  Quad(pieceQuad, {cx + lo.x, cy + lo.y, hi.x - lo.x, hi.y - lo.y},
       PuzzlePieceRenderer::Enlarge(piece.maskRect, piece.EnlargeFactor()));
  draw.SetMainTexture(tile);
  list.DrawMesh(pieceQuad, engine::Matrix4x4::Identity(), draw);
  list.Execute();
  engine::RenderTexture::SetActive(wasActive);

  if (grows) {
    // The old texture may go only now, because the list executed above sampled it.
    if (old.IsAlive()) engine::Texture::Destroy(old);
    renderTexture = target;
  }
  if (engine::RawImage* raw = rawImage.Get())
    raw->SetTexture(engine::Handle<engine::Texture>(renderTexture));
  if (engine::RectTransform* rt = rectTransform_.Get(); rt != nullptr && PuzzleView() != nullptr) {
    const float size = PuzzleView()->PuzzlePieceRectSize;
    // Converts cells to the board's rectangle units: 3 x 1 cells with a piece size of 100 give 300
    // x 100.
    rt->SetSizeDelta({cells.width * size, cells.height * size});
  }
}

// Takes the texture off the image before destroying it, so the image is not left showing a dead
// one. Resetting the handle makes a second call harmless, which matters because disposal calls
// this again.
void BaseClusterShadowEffect::Clear() {
  if (renderTexture.IsAlive()) {
    if (engine::RawImage* image = rawImage.Get())
      image->SetTexture(engine::Handle<engine::Texture>());
    engine::Texture::Destroy(renderTexture);
  }
  renderTexture = {};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
