#pragma once
// The OpenGL ES 3.0 device. Each texture is a GL texture, each render texture also owns a
// framebuffer; meshes are uploaded on the first draw after a change. Rows are flipped at upload
// and readback, so CPU images stay top row first while texture coordinate (0, 0) is the bottom
// left, as GL has it. Debug builds check for GL errors after every operation and log
// "GL error 0x<code> after <operation>".

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "engine/render/render_device.h"

namespace engine {

class GlContext;
class Shader;

class GlDevice : public RenderDevice {
 public:
  // The context must be current and outlive the device.
  explicit GlDevice(GlContext& context);
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  std::string_view Name() const override { return "gl"; }

  void CreateTexture(const Texture& texture) override;
  void DestroyTexture(const Texture& texture) override;
  void SetPixels(const Texture& texture, const CpuImage& image) override;
  CpuImage GetPixels(const Texture& texture) override;
  void DestroyMesh(uint64_t meshId) override;

  Vector2Int BackBufferSize() const override;
  CpuImage ReadBackBuffer() override;

  void Clear(RenderTexture* target, const Color& color) override;
  void DrawMesh(RenderTexture* target, const Mesh& mesh, const Matrix4x4& mvp,
                const Material& material) override;
  void Blit(const Texture& source, RenderTexture* target, const Material* material) override;

  bool KeepBackBuffer() override;
  bool RestoreBackBuffer() override;
  bool PrepareToPresent() override;
  void ForgetPresented() override { presented_ = 0; }

 private:
  struct GlTexture {
    unsigned texture = 0;
    unsigned framebuffer = 0;  // render textures only
  };
  struct GlMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ebo = 0;
    uint64_t version = 0;
  };
  struct GlProgram {
    unsigned program = 0;
    uint64_t version = 0;
    std::map<std::string, int> locations;
  };

  GlTexture& Ensure(const Texture& texture);
  void BindTarget(RenderTexture* target);
  CpuImage ReadFramebuffer(unsigned framebuffer, int width, int height);
  void BindSampler(const Texture& texture);
  GlMesh& Upload(const Mesh& mesh);
  const GlProgram* Program(const Shader& shader);
  void CheckErrors(const char* operation);

  GlContext& context_;
  std::unordered_map<uint64_t, GlTexture> textures_;
  std::unordered_map<uint64_t, GlMesh> meshes_;
  std::map<std::string, GlProgram> programs_;
  unsigned scratchFramebuffer_ = 0;
  // The kept back buffer: a texture of its size and a framebuffer over it.
  GlTexture kept_;
  Vector2Int keptSize_;
  bool keptValid_ = false;
  bool keepFailed_ = false;  // the driver refused a copy once; never tried again
  // A restore is copied only when the back buffer is next used or shown, and not at all when the
  // frame it makes is the one already on screen.
  bool restorePending_ = false;
  uint64_t keptId_ = 0;   // bumped by every keep
  uint64_t content_ = 0;  // the kept copy the back buffer equals; 0: anything else
  uint64_t presented_ = 0;
  void CopyPendingRestore();
  void BackBufferUsed();
  unsigned whiteTexture_ = 0;
  Mesh quad_;
};

}  // namespace engine
