/*
 * Draws textures and meshes through OpenGL ES. GL objects are made on demand and kept in maps:
 * textures by resource key, meshes by id, programs by shader name, the last two rebuilt when their
 * version changes. A draw finds its program, uploads the mesh if stale, binds the target, sets
 * blending and uniforms, and unbinds afterwards. The back buffer has its own path: KeepBackBuffer
 * copies it aside, RestoreBackBuffer asks for that copy in a later frame, and PrepareToPresent
 * tells whether there is anything new to show.
 */
#include "engine/render/gl_device.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace engine {

namespace {

// The first field is how GL stores the texels, the second how the bytes of an upload are laid out.
// GL accepts only certain pairs, so they are chosen together.
struct GlFormat {
  GLint internal;
  GLenum format;
};

GlFormat FormatOf(const Texture& t) {
  switch (t.Format()) {
    case TextureFormat::RGB8:
      return {GL_RGB8, GL_RGB};
    case TextureFormat::R8:
      return {GL_R8, GL_RED};
    default: {
      // Only a render texture can ask for sRGB storage. For a plain texture the cast gives null
      // and the result is GL_RGBA8.
      const auto* rt = dynamic_cast<const RenderTexture*>(&t);
      return {rt != nullptr && rt->IsSRGB() ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_RGBA};
    }
  }
}

// Fixed attribute locations every shader of ours declares.
constexpr GLuint kPosition = 0, kColor = 1, kUv0 = 2;

// Returns 0 on failure, which Program takes as the sign not to link. The buffer for GL's message
// starts zeroed, so it is a valid string even if nothing is written, and a longer message is cut
// to fit.
GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof(info), nullptr, info);
    Log::Error("Shader \"{0}\": {1} shader does not compile: {2}", shaderName,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlDevice::GlDevice(GlContext& context) : context_(context) {
  context_.MakeCurrent();
  glGenFramebuffers(1, &scratchFramebuffer_);
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter expects mipmaps. With a single level the texture would count as
  // incomplete and sample as black, so a filter without mipmaps is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The quad covers clip space from -1 to 1, so Blit can draw it with an identity matrix and fill
  // the target.
  quad_.SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  quad_.SetUVs(0, std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  quad_.SetIndices({0, 1, 2, 0, 2, 3});
  CheckErrors("GlDevice start");
}

// The context must still exist and be current here. Names that were never generated are 0, such as
// the framebuffer of a plain texture, and GL ignores the deletion of 0.
GlDevice::~GlDevice() {
  for (auto& [key, t] : textures_) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.texture);
  }
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [name, p] : programs_)
    glDeleteProgram(p.program);
  glDeleteFramebuffers(1, &scratchFramebuffer_);
  glDeleteTextures(1, &whiteTexture_);
  glDeleteFramebuffers(1, &kept_.framebuffer);
  glDeleteTextures(1, &kept_.texture);
}

void GlDevice::CheckErrors([[maybe_unused]] const char* operation) {
#ifndef NDEBUG
  // GL can hold several error flags and returns one per call, so the loop runs until none is left.
  // With NDEBUG defined nothing is read, and errors stay queued until someone asks.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    char code[16];
    std::snprintf(code, sizeof(code), "%04X", e);
    Log::Error("GL error 0x{0} after {1}", code, operation);
  }
#endif
}

// Finds the GL texture or creates it on first use, so a texture can be drawn, read or written
// without an earlier CreateTexture. New storage leaves framebuffer 0 bound, so a caller has to
// bind its own framebuffer after this call.
GlDevice::GlTexture& GlDevice::Ensure(const Texture& texture) {
  auto [it, added] = textures_.try_emplace(ResourceKey(texture.Id()));
  GlTexture& t = it->second;
  if (!added) return t;
  const GlFormat f = FormatOf(texture);
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, f.internal, texture.Width(), texture.Height(), 0, f.format,
               GL_UNSIGNED_BYTE, nullptr);
  if (texture.Mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Every format we have is colour-renderable, so new storage is zeroed by a clear, unless a
  // render texture's first pass writes it anyway.
  GLuint fb = scratchFramebuffer_;
  // A render texture gets a framebuffer for its whole life. Others borrow the shared scratch one
  // for the clear and keep 0, which GetPixels later uses to tell the two apart.
  if (texture.IsRenderTexture()) {
    glGenFramebuffers(1, &t.framebuffer);
    fb = t.framebuffer;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The entry stays in the map even when the framebuffer is incomplete, so the error is logged
  // once and not at each use.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    char code[16];
    std::snprintf(code, sizeof(code), "%04X", status);
    Log::Error("Texture \"{0}\": framebuffer incomplete (0x{1})", texture.Name(), code);
  } else if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture);
             rt == nullptr || rt->ClearedOnCreation()) {
    // Scissor and colour mask also limit glClear, so state left by earlier calls could leave part
    // of the storage unwritten.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // A texture still attached to the scratch framebuffer would keep its storage after being
  // deleted, so it is detached.
  if (fb == scratchFramebuffer_)
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckErrors("CreateTexture");
  return t;
}

void GlDevice::CreateTexture(const Texture& texture) {
  NoteTextureWrite();
  Ensure(texture);
}

void GlDevice::DestroyTexture(const Texture& texture) {
  auto it = textures_.find(ResourceKey(texture.Id()));
  // A texture that never reached the device has no entry, and there is nothing to delete.
  if (it == textures_.end()) return;
  NoteTextureWrite();
  glDeleteFramebuffers(1, &it->second.framebuffer);
  glDeleteTextures(1, &it->second.texture);
  textures_.erase(it);
  CheckErrors("DestroyTexture");
}

void GlDevice::SetPixels(const Texture& texture, const CpuImage& image) {
  NoteTextureWrite();
  GlTexture& t = Ensure(texture);
  CpuImage flipped = image;
  flipped.FlipRows();  // GL's first row is the bottom one
  glBindTexture(GL_TEXTURE_2D, t.texture);
  // Rows are tightly packed, while GL assumes by default that each starts at a multiple of 4
  // bytes. An RGB row 5 pixels wide is 15 bytes, and GL would step 16 and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, FormatOf(texture).format,
                  GL_UNSIGNED_BYTE, flipped.bytes.data());
  // Only level 0 was written, so the smaller levels are derived again or they would show the old
  // picture.
  if (texture.Mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  CheckErrors("SetPixels");
}

// Returns four channels with the top row first, and leaves the framebuffer bound; both callers
// bind 0 again afterwards.
CpuImage GlDevice::ReadFramebuffer(unsigned framebuffer, int width, int height) {
  CpuImage image(width, height, 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // RGBA bytes are readable from every normalised colour buffer.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  image.FlipRows();
  return image;
}

CpuImage GlDevice::GetPixels(const Texture& texture) {
  GlTexture& t = Ensure(texture);
  CpuImage rgba;
  if (t.framebuffer != 0) {
    rgba = ReadFramebuffer(t.framebuffer, texture.Width(), texture.Height());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, scratchFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    rgba = ReadFramebuffer(scratchFramebuffer_, texture.Width(), texture.Height());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckErrors("GetPixels");
  // The readback is RGBA whatever the texture holds, so the extra channels are dropped here: an R8
  // texture keeps just red.
  return rgba.Converted(texture.Channels());
}

void GlDevice::DestroyMesh(uint64_t meshId) {
  auto it = meshes_.find(meshId);
  if (it == meshes_.end()) return;
  glDeleteVertexArrays(1, &it->second.vao);
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ebo);
  meshes_.erase(it);
}

Vector2Int GlDevice::BackBufferSize() const {
  return context_.DrawableSize();
}

CpuImage GlDevice::ReadBackBuffer() {
  // A restore that was only noted has not reached the back buffer yet, and without this copy the
  // read would miss it.
  CopyPendingRestore();
  const Vector2Int size = BackBufferSize();
  CpuImage image = ReadFramebuffer(0, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckErrors("ReadBackBuffer");
  return image;
}

void GlDevice::BindTarget(RenderTexture* target) {
  if (target == nullptr) {
    const Vector2Int size = BackBufferSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    return;
  }
  // Ensure runs before the bind because it is the argument. The viewport is set with each bind,
  // since targets differ in size and GL keeps the last one.
  glBindFramebuffer(GL_FRAMEBUFFER, Ensure(*target).framebuffer);
  glViewport(0, 0, target->Width(), target->Height());
}

void GlDevice::Clear(RenderTexture* target, const Color& color) {
  NoteClear(target, color);
  if (target == nullptr) {
    // A clear covers the whole back buffer, so a pending copy of the kept picture would be wasted.
    // Content 0 means a picture that matches no kept one.
    restorePending_ = false;  // cleared over anyway
    content_ = 0;
  }
  BindTarget(target);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  CheckErrors("Clear");
}

// Brings the GL copy of a mesh up to date and returns it; an unchanged version costs one lookup.
// Attributes lie one after the other in a single buffer. Four vertices with colours and one UV
// channel take 48 bytes of positions at 0, 16 of colours at 48 and 64 of UVs at 64, 128 in all.
GlDevice::GlMesh& GlDevice::Upload(const Mesh& mesh) {
  GlMesh& m = meshes_[mesh.Id()];
  if (m.version == mesh.Version()) return m;
  if (m.vao == 0) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
  }
  m.version = mesh.Version();
  const size_t n = mesh.Vertices().size();
  const size_t positionBytes = n * sizeof(Vector3);
  const size_t colorBytes = mesh.Colors().empty() ? 0 : n * sizeof(Color32);
  size_t uvBytes[Mesh::kUvChannels];
  size_t total = positionBytes + colorBytes;
  for (int c = 0; c < Mesh::kUvChannels; ++c) {
    uvBytes[c] = mesh.GetUVs4(c).empty() ? 0 : n * sizeof(Vector4);
    total += uvBytes[c];
  }
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  auto place = [&](GLuint location, const void* data, size_t bytes, GLint size, GLenum type,
                   GLboolean normalized) {
    // The vertex array remembers enabled attributes between uploads. If a mesh loses its colours,
    // the old pointer has to be switched off, and DrawMesh's constant value then applies.
    if (bytes == 0) {
      glDisableVertexAttribArray(location);
      return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                    data);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, 0,
                          reinterpret_cast<const void*>(offset));
    offset += bytes;
  };
  place(kPosition, mesh.Vertices().data(), positionBytes, 3, GL_FLOAT, GL_FALSE);
  // Normalised bytes reach the shader as 0 to 1, so 255 reads as 1.0.
  place(kColor, mesh.Colors().data(), colorBytes, 4, GL_UNSIGNED_BYTE, GL_TRUE);
  for (int c = 0; c < Mesh::kUvChannels; ++c)
    place(kUv0 + c, mesh.GetUVs4(c).data(), uvBytes[c], 4, GL_FLOAT, GL_FALSE);
  // The index buffer binding belongs to the vertex array, so it is made while that array is bound.
  // DrawMesh then needs to bind only the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  CheckErrors("mesh upload");
  return m;
}

// Returns the linked program, or null if the shader did not build. A new version drops the old
// program first, so a broken edit stops the drawing instead of leaving the old look.
const GlDevice::GlProgram* GlDevice::Program(const Shader& shader) {
  GlProgram& p = programs_[shader.Name()];
  if (p.version == shader.Version()) return p.program != 0 ? &p : nullptr;
  glDeleteProgram(p.program);
  p = GlProgram{};
  p.version = shader.Version();  // a failure is logged once, not on every draw
  GLuint vs = Compile(GL_VERTEX_SHADER, shader.VertexSource(), shader.Name());
  GLuint fs = Compile(GL_FRAGMENT_SHADER, shader.FragmentSource(), shader.Name());
  if (vs != 0 && fs != 0) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_FALSE) {
      char info[2048] = {};
      glGetProgramInfoLog(program, sizeof(info), nullptr, info);
      Log::Error("Shader \"{0}\": program does not link: {1}", shader.Name(), info);
      glDeleteProgram(program);
    } else {
      p.program = program;
      // Locations are looked up once per build, for every declared uniform, so DrawMesh's at()
      // finds each name.
      for (const ShaderUniform& u : shader.Uniforms())
        p.locations[u.name] = glGetUniformLocation(program, u.name.c_str());
    }
  }
  // After linking, the program no longer needs the shader objects; GL frees attached ones together
  // with the program. A failed compile gave 0, which is ignored.
  glDeleteShader(vs);
  glDeleteShader(fs);
  CheckErrors("shader build");
  return p.program != 0 ? &p : nullptr;
}

// Acts on the texture bound to the active unit, so the caller binds it first. Mipmaps matter only
// for shrinking, which is why the magnifying filter has no mipmap variant.
void GlDevice::BindSampler(const Texture& texture) {
  const bool bilinear = texture.Filter() == TextureFilter::Bilinear;
  GLint minFilter = bilinear ? GL_LINEAR : GL_NEAREST;
  if (texture.Mipmaps()) minFilter = bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Without a usable shader or program it returns before anything is noted or bound, so the target
// and a pending restore stay as they were.
void GlDevice::DrawMesh(RenderTexture* target, const Mesh& mesh, const Matrix4x4& mvp,
                        const Material& material) {
  const Shader* shader = Shader::Find(material.ShaderName());
  if (shader == nullptr) return;
  const GlProgram* program = Program(*shader);
  if (program == nullptr) return;
  GlMesh& gm = Upload(mesh);
  NoteWrite(target);
  if (target == nullptr) BackBufferUsed();
  BindTarget(target);

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  switch (shader->Blend()) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    // Source alpha 0.5 over an opaque target gives 0.5 + 1 * 0.5 = 1. With the colour factors it
    // would be 0.25 + 0.5 = 0.75, and the target would turn see-through.
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha accumulates as coverage, so a UI drawn into a render texture stays opaque there.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    // Adds colour weighted by source alpha and leaves the target's own alpha untouched.
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }

  glUseProgram(program->program);
  int unit = 0;
  for (const ShaderUniform& u : shader->Uniforms()) {
    const int location = program->locations.at(u.name);
    // GL gives -1 for a uniform the linked program does not use.
    if (location < 0) continue;
    if (u.name == "u_MVP") {
      glUniformMatrix4fv(location, 1, GL_FALSE, mvp.Data());
      continue;
    }
    const Vector4 v = material.GetVector(u.name);
    switch (u.type) {
      case UniformType::Float:
        glUniform1f(location, material.GetFloat(u.name));
        break;
      case UniformType::Vec2:
        glUniform2f(location, v.x, v.y);
        break;
      case UniformType::Vec3:
        glUniform3f(location, v.x, v.y, v.z);
        break;
      case UniformType::Vec4:
        glUniform4f(location, v.x, v.y, v.z, v.w);
        break;
      case UniformType::Sampler2D: {
        glActiveTexture(GL_TEXTURE0 + unit);
        if (Texture* t = material.GetTexture(u.name)) {
          glBindTexture(GL_TEXTURE_2D, Ensure(*t).texture);
          BindSampler(*t);
        } else {
          // White leaves a colour unchanged when multiplied, so a material without a texture shows
          // its plain colour.
          glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        }
        glUniform1i(location, unit++);
        break;
      }
      default:
        break;
    }
  }

  glBindVertexArray(gm.vao);
  // Values for attributes the mesh does not have: white colour, zero UVs.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  for (int c = 0; c < Mesh::kUvChannels; ++c)
    glVertexAttrib4f(kUv0 + c, 0, 0, 0, 0);
  // Without indices the vertices are taken three at a time in their stored order.
  if (mesh.IndexCount() > 0) {
    glDrawElements(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, mesh.VertexCount());
  }
  glBindVertexArray(0);
  // Counts down over the units this draw handed out, so none of its textures stays bound.
  for (int i = unit - 1; i >= 0; --i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glUseProgram(0);
  CheckErrors("DrawMesh");
}

void GlDevice::Blit(const Texture& source, RenderTexture* target, const Material* material) {
  // Works on a copy, so the caller's material keeps its own main texture.
  Material bound = material != nullptr ? *material : Material("Hidden/BlitCopy");
  bound.SetMainTexture(source.GetHandle());
  DrawMesh(target, quad_, Matrix4x4::Identity(), bound);
}

// Copies the back buffer into a texture for later frames. A pending restore is carried out first,
// or the copy would miss it. The old copy is marked invalid at once, so a failed attempt leaves
// nothing to restore.
bool GlDevice::KeepBackBuffer() {
  CopyPendingRestore();
  const Vector2Int size = BackBufferSize();
  keptValid_ = false;
  if (keepFailed_ || size.x <= 0 || size.y <= 0) return false;
  // Storage is made on first use and again when the size changes; otherwise the same texture is
  // overwritten.
  if (kept_.texture == 0 || !(keptSize_ == size)) {
    if (kept_.texture == 0) {
      glGenTextures(1, &kept_.texture);
      glGenFramebuffers(1, &kept_.framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, kept_.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_.texture, 0);
    keptSize_ = size;
  }
  glDisable(GL_SCISSOR_TEST);
  // Errors of earlier calls are not this copy's.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_.framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A back buffer the driver will not copy (multisampled, an odd format) stays drawn each frame.
  if (glGetError() != GL_NO_ERROR) {
    keepFailed_ = true;
    Log::Warning("GlDevice: the back buffer cannot be copied; every frame is drawn in full");
    return false;
  }
  keptValid_ = true;
  // Each copy gets a new number, and the back buffer now holds exactly that picture.
  content_ = ++keptId_;
  return true;
}

// Only notes that the kept picture is wanted; the copy waits until something needs the pixels.
// False means there is no copy of the current size, and the caller has to draw the frame in full.
bool GlDevice::RestoreBackBuffer() {
  if (!keptValid_ || !(keptSize_ == BackBufferSize())) return false;
  NoteWrite(nullptr);
  restorePending_ = true;
  content_ = keptId_;
  return true;
}

void GlDevice::CopyPendingRestore() {
  if (!restorePending_) return;
  restorePending_ = false;
  const Vector2Int size = keptSize_;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckErrors("RestoreBackBuffer");
}

// Called before a draw to the back buffer: the kept picture has to be there first for the draw to
// land on top. The result is a new picture, hence content 0.
void GlDevice::BackBufferUsed() {
  CopyPendingRestore();
  content_ = 0;
}

// False means the picture is the one presented last, so no swap is needed. If copy 1 was presented
// and the next frame only restores it, content and presented are both 1 and even the copy is
// skipped. Any draw or clear in between sets content to 0, which never counts as equal.
bool GlDevice::PrepareToPresent() {
  if (content_ != 0 && content_ == presented_) {
    restorePending_ = false;
    return false;
  }
  CopyPendingRestore();
  presented_ = content_;
  return true;
}

}  // namespace engine
