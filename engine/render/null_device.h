#pragma once
// The device for logic tests: textures and render targets are CPU images, clears fill them,
// blits stretch them (nearest or bilinear, by the source's filter), and mesh draws are only
// recorded, as is every blit through a material (which then copies like a plain blit).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

struct DrawRecord {
  std::string target;  // the render texture's name, "" for the back buffer
  int vertexCount = 0;
  int indexCount = 0;
  std::string shader;
  std::vector<std::string> textures;  // names of the live textures set, by parameter name order
  bool operator==(const DrawRecord&) const = default;
};

class NullDevice : public RenderDevice {
 public:
  NullDevice();
  std::string_view Name() const override { return "null"; }

  void CreateTexture(const Texture& texture) override;
  void DestroyTexture(const Texture& texture) override;
  void SetPixels(const Texture& texture, const CpuImage& image) override;
  CpuImage GetPixels(const Texture& texture) override;
  void DestroyMesh(uint64_t) override {}

  Vector2Int BackBufferSize() const override { return {backBuffer_.width, backBuffer_.height}; }
  CpuImage ReadBackBuffer() override { return BackBuffer(); }
  void SetBackBufferSize(int width, int height);

  void Clear(RenderTexture* target, const Color& color) override;
  void DrawMesh(RenderTexture* target, const Mesh& mesh, const Matrix4x4& mvp,
                const Material& material) override;
  void Blit(const Texture& source, RenderTexture* target, const Material* material) override;

  const std::vector<DrawRecord>& Draws() const { return draws_; }
  void ClearDraws() {
    draws_.clear();
    matrices_.clear();
  }
  // The matrix of each recorded draw, in the same order.
  const std::vector<Matrix4x4>& DrawMatrices() const { return matrices_; }

 private:
  CpuImage& Image(const Texture& texture);
  CpuImage& TargetImage(RenderTexture* target);
  void Record(RenderTexture* target, int vertices, int indices, const Material& material);

  std::map<uint64_t, CpuImage> images_;
  // The back buffer with a pending clear applied: clears of it are filled in only when its pixels
  // are next used, since most frames only record draws over it.
  CpuImage& BackBuffer();

  CpuImage backBuffer_;
  std::optional<Color32> pendingClear_;
  std::vector<DrawRecord> draws_;
  std::vector<Matrix4x4> matrices_;
};

}  // namespace engine
