#pragma once
// Shaders are registered by name, as GLSL ES 3.0 source ("#version 300 es"), and looked up by
// name when a material draws. Vertex attributes have fixed locations: position 0, colour 1,
// uv0 2, uv1 3, uv2 4 (uv channels are vec4). Every draw sets "u_MVP" (mat4). Other uniforms are
// named as the material parameters that feed them ("_MainTex", "_Color", ...), and are read from
// the sources' `uniform` declarations, so a shader declares its parameters simply by using them.
//
// Built in: "UI/Default" (texture times vertex colour, alpha blended), "Hidden/BlitCopy" (the
// texture as it is) and "Hidden/Color" ("_Color" times vertex colour).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendMode {
  Opaque,         // source replaces destination
  Alpha,          // src * a + dst * (1 - a)
  Premultiplied,  // src + dst * (1 - a)
  Additive,       // src * a + dst
};

enum class UniformType { Float, Vec2, Vec3, Vec4, Mat4, Sampler2D, Other };

struct ShaderUniform {
  std::string name;
  UniformType type = UniformType::Other;
  bool operator==(const ShaderUniform&) const = default;
};

class Shader {
 public:
  // Adds or replaces a shader. Compilation happens on the device, at first use; a shader that
  // does not compile logs its error there and its draws are skipped.
  static const Shader& Register(std::string name, std::string vertexSource,
                                std::string fragmentSource, BlendMode blend);
  // Null (and an error line) when no shader has that name.
  static const Shader* Find(std::string_view name);
  // Registers the built-in shaders if they are not yet there. Find calls it.
  static void RegisterBuiltins();
  // The vertex stage every quad and UI shader shares: position through u_MVP, colour and uv0
  // passed on as v_color and v_uv0. Shaders that need only a fragment stage use it.
  static const char* StandardVertexSource();
  // Changes whenever any shader is registered or replaced.
  static uint64_t Generation();

  const std::string& Name() const { return name_; }
  const std::string& VertexSource() const { return vertex_; }
  const std::string& FragmentSource() const { return fragment_; }
  BlendMode Blend() const { return blend_; }
  // Uniforms declared by either source, each name once, "u_MVP" included.
  const std::vector<ShaderUniform>& Uniforms() const { return uniforms_; }
  // Changes whenever the shader is registered again, so devices rebuild their program.
  uint64_t Version() const { return version_; }

  Shader(std::string name, std::string vertexSource, std::string fragmentSource, BlendMode blend,
         uint64_t version);

 private:
  std::string name_;
  std::string vertex_;
  std::string fragment_;
  BlendMode blend_;
  std::vector<ShaderUniform> uniforms_;
  uint64_t version_;
};

// The uniform declarations in one GLSL source ("uniform [precision] type name;").
std::vector<ShaderUniform> ParseUniforms(std::string_view source);

}  // namespace engine
