/*
 * Creates render textures and pools temporaries. The pool has no container of its own: a temporary
 * stays in detail::LiveTextures() like other textures, and its temporary_ and idle_ flags decide
 * whether GetTemporary may hand it out again. The active target is kept as a handle, not a
 * pointer, so once its texture is destroyed Active() returns null, which stands for the back
 * buffer.
 */
#include "engine/render/render_texture.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/texture_registry.h"

namespace engine {

namespace {
Handle<RenderTexture>& ActiveHandle() {
  static Handle<RenderTexture> active;
  return active;
}
int& TemporaryCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

RenderTexture::RenderTexture(Key key, const RenderTextureDesc& desc, std::string name,
                             InitialContents contents)
    : Texture(key, desc.width, desc.height, desc.format, std::move(name), false),
      desc_(desc),
      initialContents_(contents) {}

RenderTexture::~RenderTexture() = default;

Handle<RenderTexture> RenderTexture::Create(const RenderTextureDesc& requested, std::string name,
                                            InitialContents contents) {
  if (requested.width < 1 || requested.height < 1) {
    Log::Error("RenderTexture \"{0}\": invalid size {1}x{2}", name, requested.width,
               requested.height);
    return {};
  }
  RenderTextureDesc desc = requested;
  if (desc.sRGB && desc.format != TextureFormat::RGBA8) {
    Log::Warning("RenderTexture \"{0}\": sRGB needs RGBA8; stored linear", name);
    desc.sRGB = false;
  }
  // Dropped without a log line, unlike sRGB above.
  if (desc.depth && desc.format == TextureFormat::R8) desc.depth = false;
  auto rt = std::make_unique<RenderTexture>(Key{}, desc, std::move(name), contents);
  // Taken before the move below, which leaves rt empty.
  Handle<RenderTexture> handle = rt->GetRenderHandle();
  Adopt(std::move(rt));
  return handle;
}

Handle<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDesc& desc,
                                                  InitialContents contents) {
  // The first idle match in creation order wins. All five description fields must be equal, so a
  // 256x256 request with depth does not reuse a 256x256 one without it; contents plays no part in
  // the match.
  for (auto& texture : detail::LiveTextures()) {
    auto* rt = dynamic_cast<RenderTexture*>(texture.get());
    if (rt != nullptr && rt->temporary_ && rt->idle_ && rt->desc_ == desc) {
      rt->idle_ = false;
      return rt->GetRenderHandle();
    }
  }
  Handle<RenderTexture> handle = Create(
      desc, engine::Format("TempBuffer {0} {1}x{2}", ++TemporaryCounter(), desc.width, desc.height),
      contents);
  if (RenderTexture* rt = handle.Get()) {
    // Create may have adjusted the description; pool it under the one asked for so that the
    // same request finds it again.
    rt->desc_ = desc;
    rt->temporary_ = true;
  }
  return handle;
}

// Only flips a flag: the texture keeps its device storage and its place in the list, and handles
// to it still resolve until ReleaseUnusedTemporaries destroys it.
void RenderTexture::ReleaseTemporary(Handle<RenderTexture> handle) {
  RenderTexture* rt = handle.Get();
  if (rt == nullptr) {
    Log::Warning("ReleaseTemporary: the render texture is gone");
    return;
  }
  if (!rt->temporary_) {
    Log::Warning("ReleaseTemporary: \"{0}\" is not a temporary render texture", rt->Name());
    return;
  }
  if (rt->idle_) {
    Log::Warning("ReleaseTemporary: \"{0}\" was already released", rt->Name());
    return;
  }
  rt->idle_ = true;
}

void RenderTexture::ReleaseUnusedTemporaries() {
  // Collected first and destroyed afterwards, because Texture::Destroy erases from the very list
  // this loop walks and would invalidate its iterators.
  std::vector<Handle<Texture>> idle;
  for (auto& texture : detail::LiveTextures()) {
    auto* rt = dynamic_cast<RenderTexture*>(texture.get());
    if (rt != nullptr && rt->temporary_ && rt->idle_) idle.push_back(rt->GetHandle());
  }
  for (auto& h : idle)
    Texture::Destroy(h);
}

RenderTexture* RenderTexture::Active() {
  return ActiveHandle().Get();
}

void RenderTexture::SetActive(RenderTexture* rt) {
  ActiveHandle() = rt != nullptr ? rt->GetRenderHandle() : Handle<RenderTexture>();
}

std::vector<LiveRenderTexture> RenderTexture::EnumerateLive() {
  std::vector<LiveRenderTexture> out;
  for (auto& texture : detail::LiveTextures()) {
    if (auto* rt = dynamic_cast<RenderTexture*>(texture.get())) {
      out.push_back({rt->Name(), rt->Width(), rt->Height(), rt->temporary_ && rt->idle_});
    }
  }
  return out;
}

}  // namespace engine
