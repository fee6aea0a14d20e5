/*
 * Derives the world-to-clip matrix and the layer test used for drawing, falling back to a pixel
 * view when there is no usable camera. The main camera is searched for on each call rather than
 * cached.
 */
#include "engine/ui/camera.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/screen.h"

namespace engine {

float Camera::Aspect() {
  if (Screen::Width() <= 0 || Screen::Height() <= 0) return 1.0f;
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

bool Camera::DrawsLayer(int layer) const {
  // A shift by a negative count or by 32 and more is undefined, so those layers are rejected
  // first.
  if (layer < 0 || layer > 31) return false;
  return (cullingMask & (1u << layer)) != 0;
}

Matrix4x4 Camera::ViewProjection() const {
  const float h = orthographicSize;
  // With orthographicSize 5 on a 1920 x 1080 screen, w is about 8.89, so the view spans 17.78 x 10
  // units around p.
  const float w = h * Aspect();
  const Vector3 p = GetTransform()->Position();
  return Matrix4x4::Ortho(p.x - w, p.x + w, p.y - h, p.y + h, -1000.0f, 1000.0f);
}

Camera* Camera::Main() {
  for (Camera* c : SceneManager::FindObjectsOfType<Camera>()) {
    if (c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

Matrix4x4 Camera::MainViewProjection() {
  if (const Camera* c = Main()) return c->ViewProjection();
  return Matrix4x4::Ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f,
                          static_cast<float>(Screen::Height()), -1000.0f, 1000.0f);
}

bool Camera::MainDrawsLayer(int layer) {
  const Camera* c = Main();
  return c == nullptr || c->DrawsLayer(layer);
}

}  // namespace engine
