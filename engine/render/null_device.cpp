/*
 * Runs the device on CPU images, each made when its texture is first used. Mesh draws and material
 * blits append a record and a matrix, leaving pixels to the blit alone. Clears of the back buffer
 * are held until its pixels are needed.
 */
#include "engine/render/null_device.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine {

NullDevice::NullDevice() : backBuffer_(540, 960, 4) {}

void NullDevice::SetBackBufferSize(int width, int height) {
  backBuffer_ = CpuImage(width, height, 4);
  // A clear still waiting was meant for the old buffer and must not fill the new one.
  pendingClear_.reset();
}

void NullDevice::CreateTexture(const Texture& texture) {
  NoteTextureWrite();
  Image(texture);
}

void NullDevice::DestroyTexture(const Texture& texture) {
  NoteTextureWrite();
  images_.erase(ResourceKey(texture.Id()));
}

// Only a newly added entry gets a blank image of the texture's size. Map references survive later
// insertions, so Blit can hold the source's image while the target's is added.
CpuImage& NullDevice::Image(const Texture& texture) {
  auto [it, added] = images_.try_emplace(ResourceKey(texture.Id()));
  if (added) it->second = CpuImage(texture.Width(), texture.Height(), texture.Channels());
  return it->second;
}

CpuImage& NullDevice::TargetImage(RenderTexture* target) {
  return target != nullptr ? Image(*target) : BackBuffer();
}

void NullDevice::SetPixels(const Texture& texture, const CpuImage& image) {
  NoteTextureWrite();
  Image(texture) = image;
}

CpuImage NullDevice::GetPixels(const Texture& texture) {
  return Image(texture);
}

CpuImage& NullDevice::BackBuffer() {
  if (pendingClear_) {
    backBuffer_.Fill(*pendingClear_);
    pendingClear_.reset();
  }
  return backBuffer_;
}

void NullDevice::Clear(RenderTexture* target, const Color& color) {
  NoteClear(target, color);
  if (target == nullptr) {
    // A later clear replaces a waiting one, so two in a row cost a single fill.
    pendingClear_ = ToColor32(color);
    return;
  }
  TargetImage(target).Fill(ToColor32(color));
}

// Adds no matrix itself: each caller must push exactly one afterwards, or the two lists fall out
// of step.
void NullDevice::Record(RenderTexture* target, int vertices, int indices,
                        const Material& material) {
  NoteWrite(target);
  DrawRecord record;
  record.target = target != nullptr ? target->Name() : "";
  record.vertexCount = vertices;
  record.indexCount = indices;
  record.shader = material.ShaderName();
  for (const auto& [param, handle] : material.Textures())
    if (Texture* t = handle.Get()) record.textures.push_back(t->Name());
  draws_.push_back(std::move(record));
}

void NullDevice::DrawMesh(RenderTexture* target, const Mesh& mesh, const Matrix4x4& mvp,
                          const Material& material) {
  Record(target, mesh.VertexCount(), mesh.IndexCount(), material);
  matrices_.push_back(mvp);
}

void NullDevice::Blit(const Texture& source, RenderTexture* target, const Material* material) {
  if (material != nullptr) {
    // Binding the source on a copy leaves the caller's material untouched. The record shows the
    // blit as a quad, 4 vertices and 6 indices.
    Material bound = *material;
    bound.SetMainTexture(source.GetHandle());
    Record(target, 4, 6, bound);
    matrices_.push_back(Matrix4x4::Identity());
  } else {
    NoteWrite(target);
  }
  // Fetching the back buffer as target applies its waiting clear first, so that clear cannot later
  // wipe out the blit.
  StretchBlit(Image(source), TargetImage(target), source.Filter() == TextureFilter::Bilinear,
              source.Wrap() == TextureWrap::Repeat);
}

}  // namespace engine
