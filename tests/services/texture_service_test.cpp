// Texture service: cache hits answer at once, misses in a later frame at the service's pace
// (two loads started a frame, one delivery every 0.03 s, one evicted texture destroyed every
// 0.1 s, 200 evictable textures); failures call back with null and never hand out a placeholder.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/engine_services.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/io/content_server.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "services/texture_service.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using engine::Handle;
using engine::Texture;

// One solid colour, and PNG is lossless, so a decoded texture must give back exactly this colour
// at whichever pixel a test reads.
std::vector<std::uint8_t> Png(int width, int height) {
  engine::CpuImage image(width, height, 3);
  image.Fill({200, 40, 10, 255});
  return engine::EncodePng(image);
}

PictureLoadResult Ok(int width = 2, int height = 2) {
  return {true, "", Png(width, height)};
}

// The downloader as a script: every load is recorded and settled by the test, or at once with a
// 2 x 2 picture when autoComplete is on.
struct FakeLoader {
  struct Call {
    std::string url;
    int size = 0;
    engine::TaskCompletionSource<PictureLoadResult> source;
  };
  std::vector<Call> calls;
  bool autoComplete = false;

  // The returned task stays tied to the source kept in calls, so a test can finish the load
  // whenever it likes through calls[i].source. With autoComplete the source is settled before its
  // task is handed out, and the service receives a task that is already complete.
  engine::Task<PictureLoadResult> Load(const std::string& url, int size) {
    calls.push_back({url, size, {}});
    if (autoComplete) calls.back().source.SetResult(Ok());
    return calls.back().source.GetTask();
  }
};

struct Delivery {
  Handle<Texture> texture;
  int64_t frame = 0;
};

// Runs the service on a clean engine with the scripted loader in place of the real downloader.
// Time moves only when a test calls RunFrames, which makes the pacing checks exact. The engine
// state is global, so it is reset both before and after each test.
class TextureServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    engine::SetDevice(nullptr);
    services = engine::InstallEngineServices();
    runner = std::make_unique<engine::FixedStepRunner>();
    // The lambda holds its own shared pointer to the fake loader, so the loader stays valid for as
    // long as the service keeps the function. The function is installed before the component
    // exists, and TearDown replaces it with an empty one.
    TextureService::SetPictureLoader(
        [loader = loader](const std::string& url, int size) { return loader->Load(url, size); });
    service = engine::GameObject::Create("TextureService")->AddComponent<TextureService>();
  }
  // The scene is reset while the engine services are still installed, and textures are destroyed
  // last, so no live texture carries over into the next test.
  void TearDown() override {
    TextureService::SetPictureLoader({});
    engine::SceneManager::Reset();
    services.Uninstall();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::MainThreadDispatcher::Main().Clear();
    runner.reset();
    engine::Time::Reset();
    Texture::DestroyAll();
  }

  // Records each delivery with the frame it came in.
  TextureService::TextureCallback Collect(std::vector<Delivery>& into) {
    // Keeps a reference to the vector, which must therefore still exist when the delivery arrives.
    return [&into](Handle<Texture> texture) {
      into.push_back({texture, engine::Time::FrameCount()});
    };
  }
  void Request(const std::string& url, std::vector<Delivery>& into, bool keep = false,
               int size = 512) {
    service->RequestTexture(url, size, keep, Collect(into));
  }
  // Loads url into the cache through the queue and runs frames until it is delivered.
  Handle<Texture> Load(const std::string& url, bool keep = false) {
    std::vector<Delivery> got;
    // Stays on after this helper returns, so later requests in the same test are also answered
    // without being settled by hand.
    loader->autoComplete = true;
    Request(url, got, keep);
    // The limit turns a delivery that never comes into a failed check instead of an endless loop.
    // The caller then gets a null handle.
    for (int i = 0; i < 20 && got.empty(); ++i)
      runner->RunFrames(1);
    EXPECT_EQ(got.size(), 1u) << url;
    return got.empty() ? Handle<Texture>() : got[0].texture;
  }

  std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
  engine::EngineServices services;
  std::unique_ptr<engine::FixedStepRunner> runner;
  TextureService* service = nullptr;
};

TEST_F(TextureServiceTest, MissCallsBackInALaterFrameAndAHitAtOnce) {
  std::vector<Delivery> got;
  Request("http://cdn/a/pic.jpg", got);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(loader->calls.empty());  // queued, not started before a frame

  runner->RunFrames(1);
  ASSERT_EQ(loader->calls.size(), 1u);
  EXPECT_EQ(loader->calls[0].url, "http://cdn/a/pic.jpg");
  EXPECT_EQ(loader->calls[0].size, 512);
  loader->calls[0].source.SetResult(Ok(4, 2));
  EXPECT_TRUE(got.empty());
  // Settling the load does not call back by itself; delivery happens inside a frame. Four frames
  // make 0.0625 s, enough to pass the 0.03 s delivery interval.
  runner->RunFrames(4);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0].texture);
  EXPECT_EQ(got[0].texture->Width(), 4);
  EXPECT_EQ(got[0].texture->Height(), 2);
  EXPECT_FALSE(got[0].texture->Mipmaps());
  EXPECT_TRUE(service->IsCacheTexture("http://cdn/a/pic.jpg"));
  EXPECT_FALSE(service->IsCacheTexture(""));

  // The key is the URL alone: another size is the same entry.
  std::vector<Delivery> hit;
  // Size 0 instead of 512 still hits, and the callback has run before Request returns. The loader
  // sees no second call.
  Request("http://cdn/a/pic.jpg", hit, false, 0);
  ASSERT_EQ(hit.size(), 1u);
  EXPECT_EQ(hit[0].texture, got[0].texture);
  EXPECT_EQ(loader->calls.size(), 1u);
}

TEST_F(TextureServiceTest, AtMostTwoLoadsStartAFrame) {
  std::vector<Delivery> got;
  for (const char* url : {"u1", "u2", "u3"})
    Request(url, got);
  // No load is settled in this test, so the third starts in the next frame while the first two are
  // still open. The limit counts starts in a frame, not loads in flight.
  runner->RunFrames(1);
  ASSERT_EQ(loader->calls.size(), 2u);
  EXPECT_EQ(loader->calls[0].url, "u1");
  EXPECT_EQ(loader->calls[1].url, "u2");
  EXPECT_EQ(service->PendingLoadCount(), 1u);
  runner->RunFrames(1);
  ASSERT_EQ(loader->calls.size(), 3u);
  EXPECT_EQ(loader->calls[2].url, "u3");
}

TEST_F(TextureServiceTest, FinishedLoadsAreDeliveredOneEveryInterval) {
  // 1/64 s frames: 0.03 s is reached every second frame.
  loader->autoComplete = true;
  std::vector<Delivery> got;
  for (const char* url : {"u1", "u2", "u3", "u4"})
    Request(url, got);
  // All four loads have started by the second frame and complete at once, so only the delivery
  // pace spreads them out. One frame is about 0.016 s and two are 0.031 s, which puts the
  // deliveries at frames 2, 4, 6 and 8 after the start.
  const int64_t start = engine::Time::FrameCount();
  runner->RunFrames(10);
  ASSERT_EQ(got.size(), 4u);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].frame - start, static_cast<int64_t>(2 * (i + 1))) << i;
    EXPECT_TRUE(got[i].texture);
  }
}

TEST_F(TextureServiceTest, TheTwoHundredAndFirstEvictsTheLeastRecentlyRequested) {
  loader->autoComplete = true;
  ASSERT_EQ(service->Cache().MaxCacheCount, 200);
  std::vector<Handle<Texture>> textures;
  for (int i = 0; i < 200; ++i)
    service->RequestTexture("pic" + std::to_string(i), 512, false, nullptr);
  // Starting 200 loads at two a frame takes 100 frames; the extra one is slack.
  runner->RunFrames(101);
  ASSERT_EQ(service->Cache().Count(), 200u);
  std::vector<Delivery> hit;
  Request("pic0", hit);  // pic1 is now the oldest
  ASSERT_EQ(hit.size(), 1u);
  // These two requests only fetch handles, so the test can watch both textures after their
  // eviction. They pass keep as true to leave the order as it is: pic1, pic2, pic3 and so on up to
  // pic199, then pic0.
  std::vector<Delivery> old1, old2;
  Request("pic1", old1, true);  // a kept-alive hit does not refresh it
  Request("pic2", old2, true);
  ASSERT_EQ(old1.size(), 1u);
  ASSERT_EQ(old2.size(), 1u);

  service->RequestTexture("pic200", 512, false, nullptr);
  service->RequestTexture("pic201", 512, false, nullptr);
  runner->RunFrames(1);  // both load and evict pic1 and pic2 in this frame
  EXPECT_FALSE(service->IsCacheTexture("pic1"));
  EXPECT_FALSE(service->IsCacheTexture("pic2"));
  EXPECT_TRUE(service->IsCacheTexture("pic0"));
  EXPECT_TRUE(service->IsCacheTexture("pic201"));
  // The two new entries push out two old ones, so the count stays at 200. Evicted textures leave
  // the cache at once but stay alive in the destroy queue until their turn comes.
  EXPECT_EQ(service->Cache().Count(), 200u);
  EXPECT_EQ(service->Cache().Order().front(), "pic3");
  EXPECT_EQ(service->Cache().Order().back(), "pic201");
  EXPECT_EQ(service->Cache().PendingDestroyCount(), 2u);

  // One destruction per 0.1 s of frame time: 7 frames of 1/64 s (6 make only 0.094 s).
  runner->RunFrames(6);
  EXPECT_TRUE(old1[0].texture.IsAlive());
  runner->RunFrames(1);
  EXPECT_FALSE(old1[0].texture.IsAlive());
  EXPECT_TRUE(old2[0].texture.IsAlive());
  // The wait starts from zero after each destruction. If the surplus of the first were carried
  // over, 13 frames in total, 0.203 s, would already be enough for the second, yet it is still
  // alive here and goes in the 14th.
  runner->RunFrames(6);
  EXPECT_TRUE(old2[0].texture.IsAlive());
  runner->RunFrames(1);
  EXPECT_FALSE(old2[0].texture.IsAlive());
  EXPECT_EQ(service->Cache().PendingDestroyCount(), 0u);
}

TEST_F(TextureServiceTest, AnEvictedTextureStillShownWaitsAndIsTakenBackOnRequest) {
  // With room for two, "third" evicts "shown" and "fourth" evicts "hidden".
  service->Cache().MaxCacheCount = 2;
  const Handle<Texture> shown = Load("shown");
  const Handle<Texture> hidden = Load("hidden");
  // A cell's picture view keeps showing "shown" while it sits in an inactive list.
  engine::GameObject* cell = engine::GameObject::Create("Cell");
  cell->AddComponent<engine::RawImage>()->SetTexture(shown);
  // The view must count as showing the texture even while its object is inactive. A check that
  // looked only at active objects would let the texture be destroyed, and the cell would come back
  // without its picture.
  cell->SetActive(false);
  Load("third");
  Load("fourth");  // both earlier ones are evicted
  ASSERT_EQ(service->Cache().PendingDestroyCount(), 2u);
  // 40 frames allow five destructions at seven frames each. "hidden" is behind "shown" in the
  // queue and still goes, so a texture that has to wait does not block the ones after it.
  runner->RunFrames(40);  // time for many destructions
  EXPECT_TRUE(shown.IsAlive()) << "destroyed under the cell that shows it";
  EXPECT_FALSE(hidden.IsAlive());
  EXPECT_EQ(service->Cache().PendingDestroyCount(), 1u);

  // Asked for again while still shown: the same texture, from the cache, without a load.
  const size_t loads = loader->calls.size();
  std::vector<Delivery> again;
  // The request takes the texture back out of the destroy queue and puts it at the recent end of
  // the order, so it is an ordinary cache entry again.
  Request("shown", again);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].texture, shown);
  EXPECT_EQ(loader->calls.size(), loads);
  EXPECT_TRUE(service->IsCacheTexture("shown"));
  EXPECT_EQ(service->Cache().Order().back(), "shown");

  // Once no view shows it, an eviction destroys it as usual.
  cell->GetComponent<engine::RawImage>()->SetTexture({});
  // Two new loads fill the cache of two, so "shown" drops out again. With "third" and "fourth"
  // that makes at most three textures to destroy, 21 frames of the 40 that follow.
  Load("fifth");
  Load("sixth");
  runner->RunFrames(40);
  EXPECT_FALSE(shown.IsAlive());
  EXPECT_EQ(service->Cache().PendingDestroyCount(), 0u);
}

TEST_F(TextureServiceTest, KeptAliveTexturesStayOutOfTheEvictionOrder) {
  service->Cache().MaxCacheCount = 2;
  // The cover is cached but has no place in the order, so it takes none of the two evictable
  // slots: "a" and "b" fit beside it, and only "c" causes an eviction.
  const Handle<Texture> cover = Load("cover", true);
  EXPECT_TRUE(service->IsCacheTexture("cover"));
  EXPECT_TRUE(service->Cache().Order().empty());
  const Handle<Texture> a = Load("a");
  Load("b");
  Load("c");  // evicts a, never the cover
  EXPECT_FALSE(service->IsCacheTexture("a"));
  EXPECT_TRUE(service->IsCacheTexture("cover"));
  EXPECT_EQ(service->Cache().Order(), (std::vector<std::string>{"b", "c"}));
  // Eight frames make 0.125 s, past the 0.1 s wait for one destruction.
  runner->RunFrames(8);
  EXPECT_FALSE(a.IsAlive());
  EXPECT_TRUE(cover.IsAlive());

  // Order rules of hits, as (url, isDontDestroy) -> order afterwards.
  struct Case {
    std::string url;
    bool keep;
    std::vector<std::string> order;
  };
  // The cases share one cache, and each expected order builds on what the case before left, so
  // their sequence matters. The last ends with three names although the limit is 2: a hit can add
  // an entry to the order without evicting another.
  const std::vector<Case> cases = {
      {"b", true, {"b", "c"}},                // a kept-alive hit leaves the order alone
      {"b", false, {"c", "b"}},               // an ordinary hit refreshes
      {"cover", true, {"c", "b"}},            // still outside the order
      {"cover", false, {"c", "b", "cover"}},  // now evictable like any other
  };
  for (const Case& c : cases) {
    std::vector<Delivery> got;
    Request(c.url, got, c.keep);
    ASSERT_EQ(got.size(), 1u) << c.url;
    EXPECT_EQ(service->Cache().Order(), c.order) << c.url << " keep " << c.keep;
  }
}

TEST_F(TextureServiceTest, FailuresCallBackWithNullAndLogWhy) {
  // A load that ends with a result, good or bad, calls back; one that faults or is cancelled logs
  // an error and never does. An empty download reported as a success gives null with no error
  // line. The messages join reason and URL with no separator, and the comparison is exact.
  struct Case {
    std::string name;
    std::function<void(engine::TaskCompletionSource<PictureLoadResult>&)> settle;
    bool callsBack;
    std::string log;  // exact error line; empty for none
  };
  const std::vector<Case> cases = {
      {"download failed",
       [](auto& s) {
         s.SetResult({false, "HTTP 404", {}});
       },
       true, "Fail LoadTexture :HTTP 404http://cdn/x.jpg"},
      {"not a picture",
       [](auto& s) {
         s.SetResult({true, "", {'<', 'h', 't', 'm', 'l', '>'}});
       },
       true, "Fail LoadTexture :Not a picturehttp://cdn/x.jpg"},
      {"no bytes",
       [](auto& s) {
         s.SetResult({true, "", {}});
       },
       true, ""},
      {"load broke", [](auto& s) { s.SetFault("disk on fire"); }, false,
       "TextureService load of http://cdn/x.jpg broke: disk on fire"},
      {"load cancelled", [](auto& s) { s.SetCancelled(); }, false,
       "TextureService load of http://cdn/x.jpg broke: cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the earlier calls makes calls[0] the load of this case. The URL can be the same
    // each time because a failure is not cached; if it were, the next case would start no load.
    loader->calls.clear();
    // Counted before the request, so a texture created along the way and left alive would show up
    // in the comparison at the end.
    const size_t liveBefore = Texture::LiveCount();
    engine::LogCapture log;
    std::vector<Delivery> got;
    Request("http://cdn/x.jpg", got);
    runner->RunFrames(1);
    ASSERT_EQ(loader->calls.size(), 1u);
    c.settle(loader->calls[0].source);
    runner->RunFrames(4);
    if (c.callsBack) {
      ASSERT_EQ(got.size(), 1u);
      EXPECT_FALSE(got[0].texture);
    } else {
      EXPECT_TRUE(got.empty());
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.log});
    EXPECT_FALSE(service->IsCacheTexture("http://cdn/x.jpg"));
    EXPECT_EQ(Texture::LiveCount(), liveBefore);  // no placeholder made
  }
}

// The two cases end differently for the caller. An empty URL is logged and dropped without a
// callback, so code waiting for one gets no answer; a missing loader logs an error and calls back
// with null.
TEST_F(TextureServiceTest, RequestsThatNeverLoad) {
  {
    engine::LogCapture log;
    std::vector<Delivery> got;
    Request("", got);
    runner->RunFrames(4);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(service->PendingLoadCount(), 0u);
    EXPECT_TRUE(loader->calls.empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"TextureService GetTexture url is null or empty"});
  }
  {
    // An empty function stands for having no loader. TearDown sets the same value, so nothing
    // needs to be restored here.
    TextureService::SetPictureLoader({});
    engine::LogCapture log;
    std::vector<Delivery> got;
    Request("http://cdn/y.jpg", got);
    runner->RunFrames(4);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].texture);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Fail LoadTexture :No picture loaderhttp://cdn/y.jpg"));
  }
}

// Requests for one URL are not merged while a load is in flight. Each caller gets a texture of its
// own, but only the first is cached, so the second caller holds one that later hits will not
// return.
TEST_F(TextureServiceTest, TwoRequestsOfOneUrlInFlightLoadTwiceAndCacheTheFirst) {
  std::vector<Delivery> first, second;
  Request("dup", first);
  Request("dup", second);
  runner->RunFrames(1);
  ASSERT_EQ(loader->calls.size(), 2u);
  loader->calls[0].source.SetResult(Ok());
  loader->calls[1].source.SetResult(Ok());
  // Two deliveries at one every second frame need four frames; six leave some slack.
  runner->RunFrames(6);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  ASSERT_TRUE(first[0].texture);
  ASSERT_TRUE(second[0].texture);
  EXPECT_NE(first[0].texture, second[0].texture);
  EXPECT_EQ(service->Cache().Order(), std::vector<std::string>{"dup"});
  EXPECT_EQ(service->GetTexture("dup", 512, false).Result(), first[0].texture);
}

TEST_F(TextureServiceTest, ATextureDestroyedElsewhereIsLoadedAgain) {
  const Handle<Texture> texture = Load("gone");
  // The cache still has its entry, but the handle in it is dead. The service must notice that and
  // load again rather than hand out a destroyed texture.
  Texture::Destroy(texture);
  EXPECT_FALSE(service->IsCacheTexture("gone"));
  std::vector<Delivery> got;
  Request("gone", got);
  EXPECT_TRUE(got.empty());  // not a hit with a dead texture
  runner->RunFrames(4);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].texture);
  // One load came from the helper and one from the request after the destruction.
  EXPECT_EQ(loader->calls.size(), 2u);
}

TEST_F(TextureServiceTest, GetTextureLoadsWithoutTheQueue) {
  // The loader is called before GetTexture returns, with no frame run and nothing added to the
  // queue. The size reaches it unchanged, 0 included.
  engine::Task<Handle<Texture>> task = service->GetTexture("direct", 0, false);
  ASSERT_EQ(loader->calls.size(), 1u);  // started at once
  EXPECT_EQ(loader->calls[0].size, 0);
  EXPECT_EQ(service->PendingLoadCount(), 0u);
  loader->calls[0].source.SetResult(Ok(3, 3));
  // One frame, about 0.016 s, is enough here, so this path does not wait for the 0.03 s delivery
  // interval of queued requests.
  runner->RunFrames(1);
  ASSERT_TRUE(task.IsCompleted());
  ASSERT_TRUE(task.Result());
  EXPECT_EQ(task.Result()->Width(), 3);
  EXPECT_TRUE(service->IsCacheTexture("direct"));
  engine::Task<Handle<Texture>> hit = service->GetTexture("direct", 512, false);
  ASSERT_TRUE(hit.IsCompleted());
  EXPECT_EQ(hit.Result(), task.Result());

  // A load that faults ends the caller's task as cancelled, not as a null result, so callers have
  // to check for that before reading Result.
  engine::Task<Handle<Texture>> broken = service->GetTexture("broken", 0, false);
  ASSERT_EQ(loader->calls.size(), 2u);
  loader->calls[1].source.SetFault("socket gone");
  runner->RunFrames(1);
  EXPECT_TRUE(broken.IsCancelled());  // settled, so an awaiting screen goes on

  engine::LogCapture log;
  // Unlike a queued request with an empty URL, which is never answered, this one completes at once
  // with a null texture.
  engine::Task<Handle<Texture>> empty = service->GetTexture("", 0, false);
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_FALSE(empty.Result());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "TextureService GetTexture url is null or empty"));
}

TEST_F(TextureServiceTest, BuiltInPicturesByIdOnlyForTheShippedCodes) {
  const Handle<Texture> texture = service->GetTextureByPicId("I20250908114718A482");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 512);
  EXPECT_EQ(texture->Height(), 512);
  // A second request for the same id returns the same texture rather than building another.
  EXPECT_EQ(service->GetTextureByPicId("I20250908114718A482"), texture);
  // The whole id has to match: a shipped code with "_big" added gets null just like an unknown
  // one, an empty one or one shaped like a path.
  for (const char* id : {"", "I00000000000000A000", "../../etc/passwd", "I20250908114718A482_big"})
    EXPECT_FALSE(service->GetTextureByPicId(id)) << id;
}

TEST_F(TextureServiceTest, OneInstanceAndLoadsEndingAfterItIsGone) {
  engine::GameObject* second = engine::GameObject::Create("TextureService2");
  // The newcomer gives way: its object is destroyed while the component is being added, and
  // Instance keeps pointing to the first service.
  second->AddComponent<TextureService>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(TextureService::Instance(), service);

  std::vector<Delivery> got;
  Request("late", got);
  runner->RunFrames(1);
  ASSERT_EQ(loader->calls.size(), 1u);
  const size_t liveBefore = Texture::LiveCount();
  // The load is still open at this point. From here on the test goes through the static Instance
  // and the loader, not the service pointer, whose object is gone after the next frame.
  engine::Destroy(service->GetGameObject());
  runner->RunFrames(1);
  EXPECT_EQ(TextureService::Instance(), nullptr);
  // The fake loader belongs to the fixture and outlives the service, so the load can still finish.
  // Its result must reach no callback and leave no texture behind.
  loader->calls[0].source.SetResult(Ok());
  runner->RunFrames(4);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Texture::LiveCount(), liveBefore);
}

// The real stack below the service: HTTP from an in-process server, bytes decoded into a texture.
TEST_F(TextureServiceTest, LoadsPicturesOverHttp) {
  engine::testing_io::TempFolder folder;
  // Saved under the sized name because Request asks for size 512 by default, which turns pic.png
  // into pic_512x512.png. The picture itself is only 8 x 6; the size affects the address, not the
  // pixels.
  ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "pic_512x512.png", Png(8, 6)));
  engine::ContentServer server;
  server.ServeFolder(folder.Path(), "/pictures");
  ASSERT_TRUE(server.Start());
  auto http = std::make_shared<engine::HttpClient>();
  // The function shares ownership of the client, so it stays alive for as long as the loader is
  // installed.
  TextureService::SetPictureLoader([http](const std::string& url, int size) {
    // Stands in for the downloader's sized URL: "_512x512" before the extension.
    std::string sized = url;
    if (size > 0)
      sized.insert(sized.rfind('.'), "_" + std::to_string(size) + "x" + std::to_string(size));
    engine::TaskCompletionSource<PictureLoadResult> out;
    // The callback works on a copy of the completion source that completes the same task as the
    // one returned below. It is mutable because settling the source changes that captured copy.
    http->Get(sized).Then([out](const engine::Task<engine::HttpResponse>& reply) mutable {
      const engine::HttpResponse& r = reply.Result();
      if (!r.ok) {
        out.SetResult({false, r.error, {}});
      } else {
        out.SetResult({true, "", std::vector<std::uint8_t>(r.body.begin(), r.body.end())});
      }
    });
    return out.GetTask();
  });

  engine::LogCapture log;
  std::vector<Delivery> good, missing;
  const std::string base = server.BaseUrl() + "/pictures/";
  Request(base + "pic.png", good);
  Request(base + "nothing.png", missing);
  // Replies arrive in real time, not frame time, so a fixed number of frames could run out before
  // the server answers. The loop runs frames until both callbacks have come and gives up after ten
  // seconds; the short sleep keeps it from spinning.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((good.empty() || missing.empty()) && std::chrono::steady_clock::now() < deadline) {
    runner->RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(good.size(), 1u);
  ASSERT_TRUE(good[0].texture);
  EXPECT_EQ(good[0].texture->Width(), 8);
  EXPECT_EQ(good[0].texture->Height(), 6);
  // Shows that the bytes came through download and decoding intact, not just that the size is
  // right.
  EXPECT_EQ(good[0].texture->GetPixels().GetPixel(3, 3), (engine::Color32{200, 40, 10, 255}));
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_FALSE(missing[0].texture);
  // The error names the URL the caller asked for, not the "_512x512" one the loader really
  // fetched. The cache is keyed the same way, as the next two checks show.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Fail LoadTexture :HTTP 404" + base + "nothing.png"));
  EXPECT_TRUE(service->IsCacheTexture(base + "pic.png"));
  EXPECT_FALSE(service->IsCacheTexture(base + "nothing.png"));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
