#include "puzzle/board/cluster_shadow_effect_base.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Veltrane::TesselonEngine::Gameplay {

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
  if (currentTextureRect.width <= 0.0f || currentTextureRect.height <= 0.0f) {
    currentTextureRect = cell;
    return;
  }
  const float xMin = std::min(currentTextureRect.x, cell.x);
  const float yMin = std::min(currentTextureRect.y, cell.y);
  const float xMax = std::max(currentTextureRect.x + currentTextureRect.width, cell.x + 1.0f);
  const float yMax = std::max(currentTextureRect.y + currentTextureRect.height, cell.y + 1.0f);
  currentTextureRect = {xMin, yMin, xMax - xMin, yMax - yMin};
}

void BaseClusterShadowEffect::Clear() {
  if (renderTexture.IsAlive()) {
    if (engine::RawImage* image = rawImage.Get())
      image->SetTexture(engine::Handle<engine::Texture>());
    engine::Texture::Destroy(renderTexture);
  }
  renderTexture = {};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
