#pragma once
// A material: a shader, by name, and named float, vector (colour) and texture parameters. Colours
// and vectors share one set of four-component values, as the shader sees them alike. A copy is a
// new material with the same values. On a draw, a parameter that is not set reads as 0 for a
// float and (1, 1, 1, 1) for a vector, so an unset tint changes nothing; an unset texture reads
// as opaque white.

#include <map>
#include <optional>
#include <string>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  static constexpr const char* kMainTex = "_MainTex";

  Material() = default;
  explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

  const std::string& ShaderName() const { return shader_; }
  void SetShader(std::string name) { shader_ = std::move(name); }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

  void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
  Vector4 GetVector(const std::string& name) const;
  void SetColor(const std::string& name, Color c) { vectors_[name] = {c.r, c.g, c.b, c.a}; }
  Color GetColor(const std::string& name) const;
  bool HasVector(const std::string& name) const { return vectors_.count(name) != 0; }

  void SetTexture(const std::string& name, Handle<Texture> texture) { textures_[name] = texture; }
  // Null when not set or destroyed.
  Texture* GetTexture(const std::string& name) const;
  Handle<Texture> GetTextureHandle(const std::string& name) const;
  void SetMainTexture(Handle<Texture> texture) { SetTexture(kMainTex, texture); }
  Texture* MainTexture() const { return GetTexture(kMainTex); }

  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
  const std::map<std::string, Handle<Texture>>& Textures() const { return textures_; }

  // The same shader and the same parameters (textures by handle).
  bool operator==(const Material&) const = default;

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, Handle<Texture>> textures_;
};

}  // namespace engine
