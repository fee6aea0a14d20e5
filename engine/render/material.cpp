/*
 * Looks up a material's parameters by name, with a fallback for names that are not set. Colours
 * read through GetVector, so an unset one is opaque white. Lookups add no entry, which would
 * change the Has results and equality.
 */
#include "engine/render/material.h"

namespace engine {

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

Vector4 Material::GetVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it != vectors_.end() ? it->second : Vector4{1, 1, 1, 1};
}

Color Material::GetColor(const std::string& name) const {
  Vector4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

Texture* Material::GetTexture(const std::string& name) const {
  return GetTextureHandle(name).Get();
}

Handle<Texture> Material::GetTextureHandle(const std::string& name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second : Handle<Texture>();
}

}  // namespace engine
