/*
 * Keeps the table of shaders by name and reads each shader's parameters out of its GLSL text.
 * Register builds a Shader, whose constructor runs ParseUniforms over both stages, and files it
 * under its name; Find adds the built-ins before it looks. One counter in the table stamps every
 * registration, which gives both a shader's Version and the global Generation.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>

#include "engine/core/log.h"

namespace engine {

namespace {

// The map owns each Shader through a pointer, so its address survives other insertions.
// std::less<> lets Find search by string_view without building a string.
struct ShaderTable {
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  uint64_t nextVersion = 1;
  bool builtinsDone = false;
};

ShaderTable& Table() {
  static ShaderTable table;
  return table;
}

UniformType TypeOf(std::string_view t) {
  if (t == "float") return UniformType::Float;
  if (t == "vec2") return UniformType::Vec2;
  if (t == "vec3") return UniformType::Vec3;
  if (t == "vec4") return UniformType::Vec4;
  if (t == "mat4") return UniformType::Mat4;
  if (t == "sampler2D") return UniformType::Sampler2D;
  return UniformType::Other;
}

bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// GLSL links stages by name, so the fragment sources below must take v_color and v_uv0 with these
// names and types.
constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_uv0;
uniform mat4 u_MVP;
out vec4 v_color;
out vec2 v_uv0;
void main() {
  v_color = a_color;
  v_uv0 = a_uv0.xy;
  gl_Position = u_MVP * vec4(a_position, 1.0);
}
)";

constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv0) * v_color; }
)";

constexpr const char* kBlitFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv0); }
)";

constexpr const char* kColorFragment = R"(#version 300 es
precision highp float;
uniform vec4 _Color;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() { fragColor = _Color * v_color; }
)";

}  // namespace

// A text scan, not a GLSL parser. For "uniform highp vec4 _Color;" the tokens are highp, vec4 and
// _Color: the last is the name and the one before it the type, so a precision qualifier needs no
// handling of its own.
std::vector<ShaderUniform> ParseUniforms(std::string_view source) {
  std::vector<ShaderUniform> out;
  size_t pos = 0;
  while ((pos = source.find("uniform", pos)) != std::string_view::npos) {
    const bool wordStart = pos == 0 || !IsIdentChar(source[pos - 1]);
    const size_t after = pos + 7;
    // Moved past the keyword before any continue, so the search always advances. The test below
    // skips words that merely contain it, such as "uniforms" or "my_uniform".
    pos = after;
    if (!wordStart || after >= source.size() || IsIdentChar(source[after])) continue;
    const size_t end = source.find(';', after);
    // With no ';' from here on, no later declaration can be complete either.
    if (end == std::string_view::npos) break;
    // Tokens up to ';': [precision] type name
    std::vector<std::string_view> tokens;
    size_t i = after;
    while (i < end) {
      while (i < end && !IsIdentChar(source[i]))
        ++i;
      size_t start = i;
      while (i < end && IsIdentChar(source[i]))
        ++i;
      if (i > start) tokens.push_back(source.substr(start, i - start));
    }
    if (tokens.size() < 2) continue;
    ShaderUniform u{std::string(tokens.back()), TypeOf(tokens[tokens.size() - 2])};
    bool seen = false;
    for (const auto& existing : out)
      seen = seen || existing.name == u.name;
    // The first declaration of a name wins.
    if (!seen) out.push_back(std::move(u));
  }
  return out;
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource,
               BlendMode blend, uint64_t version)
    : name_(std::move(name)),
      vertex_(std::move(vertexSource)),
      fragment_(std::move(fragmentSource)),
      blend_(blend),
      version_(version) {
  // Vertex uniforms come first, and where both stages declare a name the vertex stage's type is
  // kept. "UI/Default" ends up with u_MVP, then _MainTex.
  uniforms_ = ParseUniforms(vertex_);
  for (auto& u : ParseUniforms(fragment_)) {
    bool seen = false;
    for (const auto& existing : uniforms_)
      seen = seen || existing.name == u.name;
    if (!seen) uniforms_.push_back(std::move(u));
  }
}

const Shader& Shader::Register(std::string name, std::string vertexSource,
                               std::string fragmentSource, BlendMode blend) {
  ShaderTable& table = Table();
  // name is copied, not moved, since it is still needed as the map key below.
  auto shader = std::make_unique<Shader>(name, std::move(vertexSource), std::move(fragmentSource),
                                         blend, table.nextVersion++);
  // operator[] adds an empty slot for a new name, so a null slot means a first registration.
  auto& slot = table.shaders[name];
  // Replaced in place: a Shader* handed out earlier keeps pointing at the current program.
  if (slot) {
    *slot = std::move(*shader);
  } else {
    slot = std::move(shader);
  }
  return *slot;
}

const Shader* Shader::Find(std::string_view name) {
  RegisterBuiltins();
  auto& shaders = Table().shaders;
  auto it = shaders.find(name);
  if (it == shaders.end()) {
    Log::Error("Shader \"{0}\" not found", name);
    return nullptr;
  }
  return it->second.get();
}

// The version the next registration will get, so it is above every version handed out so far.
// Compare it with a remembered value to notice a change.
uint64_t Shader::Generation() {
  return Table().nextVersion;
}

const char* Shader::StandardVertexSource() {
  return kQuadVertex;
}

void Shader::RegisterBuiltins() {
  ShaderTable& table = Table();
  if (table.builtinsDone) return;
  table.builtinsDone = true;
  // A shader the game registered under a built-in name first stays.
  auto add = [&table](const char* name, const char* fragment, BlendMode blend) {
    if (table.shaders.find(std::string_view(name)) == table.shaders.end())
      Register(name, kQuadVertex, fragment, blend);
  };
  add("UI/Default", kUiFragment, BlendMode::Alpha);
  add("Hidden/BlitCopy", kBlitFragment, BlendMode::Opaque);
  add("Hidden/Color", kColorFragment, BlendMode::Opaque);
}

}  // namespace engine
