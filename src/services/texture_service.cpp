/*
 * Carries a picture request from URL to texture through two queues. RequestTexture answers from
 * the cache or queues a LoadRequest; OnFrame hands that to StartLoad, whose continuation has
 * FinishLoad decode and cache the bytes, and the result then waits in pendingCallbackQueue for a
 * later turn of OnFrame. GetTexture shares StartLoad and FinishLoad but skips both queues and
 * reports through a task. Built-in pictures take a separate path with their own map, outside the
 * cache and its eviction. The instance handle and the picture loader are static, so they are
 * shared by all instances.
 */
#include "services/texture_service.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "content/built_in_pictures.h"
#include "content/category_picture_local_data.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/image_codec.h"
#include "engine/ui/raw_image.h"

namespace Veltrane::TesselonEngine::Services {

namespace {

constexpr const char* kEmptyUrlError = "TextureService GetTexture url is null or empty";

void LogLoadFailure(const std::string& message, const std::string& url) {
  engine::Log::Error("Fail LoadTexture :" + message + url);
}

// Whether a picture view (active or not: a hidden tab comes back) still shows the texture.
bool IsShown(const engine::Handle<engine::Texture>& texture) {
  // Walks every RawImage, once per destruction step at most; a view already marked destroyed does
  // not hold on to its texture.
  for (const engine::RawImage* image : engine::FindObjectsOfType<engine::RawImage>(true)) {
    if (!image->IsDestroyed() && image->GetTexture() == texture) return true;
  }
  return false;
}

}  // namespace

engine::Handle<TextureService>& TextureService::InstanceHandle() {
  static engine::Handle<TextureService> instance;
  return instance;
}

PictureLoader& TextureService::Loader() {
  static PictureLoader loader;
  return loader;
}

TextureService* TextureService::Instance() {
  return InstanceHandle().Get();
}

void TextureService::SetPictureLoader(PictureLoader loader) {
  Loader() = std::move(loader);
}

void TextureService::OnCreated() {
  // A duplicate destroys its whole game object and returns before it touches the shared handle, so
  // the first instance stays reachable through Instance().
  if (TextureService* existing = Instance();
      existing != nullptr && existing != this && !existing->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceHandle() = HandleOf<TextureService>();
}

void TextureService::OnDisposed() {
  // A discarded duplicate must not clear the handle of the instance that won.
  if (Instance() == this) InstanceHandle() = {};
}

void TextureService::RequestTexture(const std::string& url, int size, bool isDontDestroy,
                                    TextureCallback onLoaded) {
  if (url.empty()) {
    engine::Log::Error(kEmptyUrlError);
    return;
  }
  if (engine::Handle<engine::Texture> cached = cache_.Touch(url, isDontDestroy); cached) {
    if (onLoaded) onLoaded(cached);
    return;
  }
  pendingLoadQueue.push_back({url, size, isDontDestroy, std::move(onLoaded)});
}

bool TextureService::IsCacheTexture(const std::string& url) const {
  return !url.empty() && cache_.Contains(url);
}

engine::Handle<engine::Texture> TextureService::GetTextureByPicId(const std::string& picId) {
  // Only the eight shipped codes, so an id from a reply never names another file.
  if (!Data::CategoryPictureLocalData::HasPreSetPic(picId)) return {};
  // A built-in texture destroyed elsewhere fails the IsAlive check and is loaded again; the
  // assignment at the end replaces its dead handle.
  if (auto found = builtInTextures_.find(picId);
      found != builtInTextures_.end() && found->second.IsAlive()) {
    return found->second;
  }
  const std::vector<std::uint8_t> bytes = Data::LoadBuiltInPicture(picId, false);
  if (bytes.empty()) return {};
  const std::string name = Data::BuiltInPictureName(picId, false);
  std::optional<engine::CpuImage> image = engine::DecodeImage(std::span(bytes));
  engine::Handle<engine::Texture> texture;
  if (image) texture = engine::CreateTextureFromImage(*image, name, false);
  if (!texture) {
    engine::Log::Error("Cannot decode the built-in picture " + name);
    return {};
  }
  builtInTextures_[picId] = texture;
  return texture;
}

engine::Task<engine::Handle<engine::Texture>> TextureService::GetTexture(const std::string& url,
                                                                         int size,
                                                                         bool isDontDestroy) {
  if (url.empty()) {
    engine::Log::Error(kEmptyUrlError);
    return engine::FromResult(engine::Handle<engine::Texture>());
  }
  if (engine::Handle<engine::Texture> cached = cache_.Touch(url, isDontDestroy); cached) {
    return engine::FromResult(cached);
  }
  // The continuation holds a copy of source, which completes the same task that is returned below.
  // A null handle is still a result; only nullopt cancels the task.
  engine::TaskCompletionSource<engine::Handle<engine::Texture>> source;
  StartLoad(url, size, isDontDestroy,
            [source](std::optional<engine::Handle<engine::Texture>> texture) mutable {
              // An awaiting caller must not wait forever on a load that broke.
              if (texture) {
                source.SetResult(*texture);
              } else {
                source.SetCancelled();
              }
            });
  return source.GetTask();
}

void TextureService::OnFrame() {
  const float dt = engine::Time::UnscaledDeltaTime();

  // The timer advances only while something waits for destruction. With the default 0.1 s and
  // frames of 0.04 s it reads 0.04, 0.08, 0.12, so the third frame takes one entry; the reset to 0
  // drops the extra 0.02 rather than carrying it over.
  if (cache_.PendingDestroyCount() > 0) {
    destroyTimer += dt;
    if (destroyTimer >= destroyInterval) {
      destroyTimer = 0;
      cache_.DestroyNextPending(IsShown);
    }
  }

  // Limits starts per frame, not loads in flight: with the default of 2, five queued requests
  // start as 2, 2 and 1 over three frames, even if the first have not finished.
  for (int started = 0; !pendingLoadQueue.empty() && started < maxLoadPerFrame; ++started) {
    LoadRequest request = std::move(pendingLoadQueue.front());
    pendingLoadQueue.pop_front();
    // Stays empty for a request without a callback; its load still fills the cache.
    LoadDone done;
    if (request.onLoaded) {
      // Delivered later, at the service's pace; a load that broke is not called back.
      const engine::Handle<TextureService> self = HandleOf<TextureService>();
      done = [self, onLoaded = std::move(request.onLoaded)](
                 std::optional<engine::Handle<engine::Texture>> t) {
        TextureService* service = self.Get();
        if (service == nullptr || !t) return;
        // A failed load comes as a null handle inside the optional, so it passes the check above
        // and the caller is still told.
        service->pendingCallbackQueue.push_back([onLoaded, t = *t] { onLoaded(t); });
      };
    }
    StartLoad(request.url, request.size, request.isDontDestroy, std::move(done));
  }

  // Unlike the destroy timer, this one also runs and resets while its queue is empty, so a new
  // result can wait anything up to about one interval.
  callbackTimer += dt;
  if (callbackTimer >= callbackInterval) {
    callbackTimer = 0;
    for (int run = 0; !pendingCallbackQueue.empty() && run < maxCallbackPerFrame; ++run) {
      // The entry leaves the queue before it runs, so a callback that asks for more textures never
      // finds itself still queued.
      std::function<void()> action = std::move(pendingCallbackQueue.front());
      pendingCallbackQueue.pop_front();
      action();
    }
  }
}

void TextureService::StartLoad(const std::string& url, int size, bool isDontDestroy,
                               LoadDone done) {
  engine::Task<PictureLoadResult> load;
  const PictureLoader& loader = Loader();
  // A missing loader becomes an ordinary failed result, so it is logged and reported along the
  // same path as a failed download.
  if (loader) {
    load = loader(url, size);
  } else {
    load = engine::FromResult(PictureLoadResult{false, "No picture loader", {}});
  }
  const engine::Handle<TextureService> self = HandleOf<TextureService>();
  // The load can outlast both the service and the caller's string, so the continuation keeps a
  // handle instead of this, and its own copy of url.
  load.Then([self, url, isDontDestroy,
             done = std::move(done)](const engine::Task<PictureLoadResult>& settled) {
    TextureService* service = self.Get();
    if (service == nullptr || !settled.IsCompleted()) {
      if (service != nullptr) {
        const std::string why =
            settled.IsCancelled() ? std::string("cancelled") : settled.FaultMessage();
        engine::Log::Error("TextureService load of " + url + " broke: " + why);
      }
      if (done) done(std::nullopt);  // nothing to cache into, or nothing loaded
      return;
    }
    // From here on the load counts as answered: done gets a handle, null if FinishLoad could not
    // make a texture, and never nullopt.
    engine::Handle<engine::Texture> texture =
        service->FinishLoad(url, isDontDestroy, settled.Result());
    if (done) done(texture);
  });
}

engine::Handle<engine::Texture> TextureService::FinishLoad(const std::string& url,
                                                           bool isDontDestroy,
                                                           const PictureLoadResult& result) {
  if (!result.success) {
    LogLoadFailure(result.message, url);
    return {};
  }
  // A successful answer without bytes gives null with no log line.
  if (result.bytes.empty()) return {};
  std::optional<engine::CpuImage> image = engine::DecodeImage(std::span(result.bytes));
  engine::Handle<engine::Texture> texture;
  if (image) texture = engine::CreateTextureFromImage(*image, url, false);
  // Covers both a failed decode, which leaves texture null, and a failed creation.
  if (!texture) {
    LogLoadFailure("Not a picture", url);
    return {};
  }
  if (isDontDestroy) {
    cache_.SetKeptTexture(url, texture);
  } else {
    cache_.SetTextureCache(url, texture);
  }
  return texture;
}

}  // namespace Veltrane::TesselonEngine::Services
