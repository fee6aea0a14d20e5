/*
 * Checks picture downloads from the URL to the file on disk, against a local server and a
 * temporary data folder. A request is first turned into a sized URL and a cache file name, then
 * answered from disk when a whole picture is stored there, and otherwise fetched, checked and
 * written before its bytes are handed out. The fixture supplies the server, the paths and the gate
 * that holds a reply back. Downloads finish through the main thread dispatcher, so tests must wait
 * with Await, which drains it. Settings and dispatcher are process-wide and are reset around each
 * test.
 */
#include "content/picture_download.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/net_data_manager.h"
#include "content/net_settings.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/content_server.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"

namespace Tesselon::Scripts::Net {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Plays the part of the main loop: callbacks queued for the main thread run only while it drains
// the dispatcher, so blocking on the task instead could wait forever. It gives up after 20000
// rounds of at least 1 ms, about 20 seconds, and then returns a default T instead of asking an
// unfinished task for its result.
template <class T>
T Await(const engine::Task<T>& task) {
  for (int i = 0; i < 20000 && task.IsPending(); ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(task.IsCompleted()) << "a download must never fault";
  return task.IsCompleted() ? task.Result() : T{};
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The smallest bytes the downloader takes for a whole JPEG: start marker, tag, end marker.
std::string Jpeg(const std::string& tag) {
  // The markers are literals of their own, so no letter of the tag can be read as a further digit
  // of a hex escape.
  return "\xFF\xD8\xFF" + tag + "\xFF\xD9";
}
std::vector<std::uint8_t> Picture(const std::string& tag) {
  return Bytes(Jpeg(tag));
}

// The size goes before the last dot of the last path segment, so p.tar.gz at 64 becomes
// p.tar_64x64.gz. The URL stays as it is when the size is 0 or below, when that segment has no dot
// or nothing before it, and when the text has no folder part at all, as with "pic.jpg".
TEST(NetDataManager, GetUrlBySize) {
  struct Case {
    const char* url;
    int size;
    const char* expected;
  };
  const Case cases[] = {
      {"https://cdn.example.com/a/b/pic.jpg", 512, "https://cdn.example.com/a/b/pic_512x512.jpg"},
      {"https://cdn.example.com/a/b/pic.jpg", 0, "https://cdn.example.com/a/b/pic.jpg"},
      {"https://cdn.example.com/a/b/pic.jpg", -1, "https://cdn.example.com/a/b/pic.jpg"},
      {"https://cdn.example.com/a/pic", 512, "https://cdn.example.com/a/pic"},
      {"https://cdn.example.com/a/.jpg", 512, "https://cdn.example.com/a/.jpg"},
      {"https://cdn.example.com/b.c/pic", 512, "https://cdn.example.com/b.c/pic"},
      {"https://cdn.example.com/a/", 512, "https://cdn.example.com/a/"},
      {"https://cdn.example.com/a/p.tar.gz", 64, "https://cdn.example.com/a/p.tar_64x64.gz"},
      {"https://cdn.example.com/a/x.jpg", 512, "https://cdn.example.com/a/x_512x512.jpg"},
      {"", 512, ""},
      {"pic.jpg", 512, "pic.jpg"},
      // The host is no file name, and a query is not part of one.
      {"https://cdn.example.com", 512, "https://cdn.example.com"},
      {"https://cdn.example.com/a/pic.jpg?v=1.2#f.g", 512,
       "https://cdn.example.com/a/pic_512x512.jpg?v=1.2#f.g"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NetDataManager::GetUrlBySize(c.url, c.size), c.expected) << c.url << " @" << c.size;
}

TEST(HttpFileDownloader, FileNameFromUrlNeverLeavesTheCacheFolder) {
  // The last segment is cut off before the escapes are decoded, and separators that appear by
  // decoding become underscores: "..%2F..%2Fevil.jpg" gives ".._.._evil.jpg". An empty result
  // means there is no usable name, as for "..", which is also caught when written as %2e%2e.
  // Decoding happens once, and a malformed escape such as %zz stays as text.
  const std::pair<const char*, const char*> cases[] = {
      {"https://cdn.example.com/a/b/pic_512x512.jpg", "pic_512x512.jpg"},
      {"https://cdn.example.com/a/my%20pic.jpg?x=1#frag", "my pic.jpg"},
      {"https://cdn.example.com/a/100%25.jpg", "100%.jpg"},
      {"https://cdn.example.com/a/bad%zz.jpg", "bad%zz.jpg"},
      {"https://cdn.example.com/a/..%2F..%2Fevil.jpg", ".._.._evil.jpg"},
      {"https://cdn.example.com/a/..%5Cevil.jpg", ".._evil.jpg"},
      {"https://cdn.example.com/a/%2e%2e", ""},
      {"https://cdn.example.com/a/..", ""},
      {"https://cdn.example.com/a/.", ""},
      {"https://cdn.example.com/a/nul%00.jpg", ""},
      {"https://cdn.example.com/a/", ""},
      {"https://cdn.example.com", ""},
      {"folder/pic.jpg", "pic.jpg"},
      {"pic.jpg", "pic.jpg"},
      {"folder/..", ""},
      {"folder/", ""},  // the whole text would be the name: it holds a separator
      {"", ""},
  };
  for (const auto& [url, name] : cases)
    EXPECT_EQ(HttpFileDownloader::GetFileNameFromUrl(url), name) << url;
  // 256 characters is one more than the 255 bytes that common file systems allow for a name.
  EXPECT_EQ(
      HttpFileDownloader::GetFileNameFromUrl("https://cdn.example.com/" + std::string(256, 'a')),
      "");
}

// Holds a server handler until the test lets it go, so "in flight" is a state, not a race.
class Gate {
 public:
  // Called by the handler. The predicate makes an Open that came earlier count and ignores
  // spurious wake-ups. The limit of 10 seconds keeps a test that never opens the gate from
  // blocking the handler for good.
  void Wait() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; });
  }
  bool Entered() {
    std::lock_guard lock(mutex_);
    return entered_;
  }
  // The gate stays open from here on, since nothing closes it again. A test that holds two
  // requests must therefore open it after the second.
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  // Guards both flags, which are shared between the handler and the test.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

class PictureDownloadTest : public engine::testing_io::TempDataFolderTest {
 protected:
  // The base class goes first, because the cache paths depend on the temporary folder it sets up.
  void SetUp() override {
    TempDataFolderTest::SetUp();
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    ASSERT_TRUE(server_.Start());
  }
  // The gate is opened before anything else, so a handler that is still held returns at once
  // instead of sitting out its time limit. The base class comes last, mirroring SetUp.
  void TearDown() override {
    gate_.Open();
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    TempDataFolderTest::TearDown();
  }

  // A successful reply carries a picture tagged body; a failed one the body itself.
  void Serve(const std::string& path, int status, const std::string& body) {
    // Captures by value, because the handler runs long after the arguments of Serve are gone.
    server_.On("GET", path, [=](const engine::ServerRequest&) {
      engine::ServerResponse response =
          engine::ServerResponse::Text(status, status < 400 ? Jpeg(body) : body);
      response.contentType = "image/jpeg";
      return response;
    });
  }
  std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }
  // Asks the cache for its folder instead of repeating the layout, so the checks follow the
  // temporary root.
  fs::path CacheFile(const std::string& name) const { return PictureDiskCache::Folder() / name; }
  size_t RequestCount() const { return server_.Requests().size(); }

  engine::ContentServer server_;
  Gate gate_;
};

TEST_F(PictureDownloadTest, SizedAndUnsizedPicturesAreTwoCachedFiles) {
  // The two bodies differ, so the checks below show which of the two URLs was really requested.
  Serve("/a/b/pic_512x512.jpg", 200, "small");
  Serve("/a/b/pic.jpg", 200, "large");
  auto& net = NetDataManager::Instance();
  const PictureDownloadResult sized = Await(net.DownLoadPicture(Url("/a/b/pic.jpg"), 512));
  EXPECT_TRUE(sized.success) << sized.message;
  EXPECT_EQ(sized.bytes, Picture("small"));
  // The third argument changes neither the request nor the cached name, which remains pic.jpg.
  const PictureDownloadResult full = Await(net.DownLoadPicture(Url("/a/b/pic.jpg"), 0, "ignored"));
  EXPECT_TRUE(full.success) << full.message;
  EXPECT_EQ(full.bytes, Picture("large"));
  EXPECT_EQ(PictureDiskCache::Folder(), Root() / engine::DataFolder::AppId());
  // Reads the files directly, to prove that what was stored equals what was handed out.
  EXPECT_EQ(engine::ReadFile(CacheFile("pic_512x512.jpg")).bytes, Picture("small"));
  EXPECT_EQ(engine::ReadFile(CacheFile("pic.jpg")).bytes, Picture("large"));
  // Nothing but the two pictures: no temporary file is left behind.
  EXPECT_EQ(engine::ListFolder(PictureDiskCache::Folder()).size(), 2u);
  for (const auto& request : server_.Requests()) {
    EXPECT_EQ(request.Header("appid"), "");  // picture downloads carry no service headers
    EXPECT_EQ(request.Header("lang"), "");
  }
}

TEST_F(PictureDownloadTest, ASecondRequestIsAnsweredFromDiskEvenWhenTheHostChanged) {
  // Registered under the escaped and the plain spelling, so the test does not depend on which of
  // them the server matches.
  Serve("/p/my%20pic.jpg", 200, "first");
  Serve("/p/my pic.jpg", 200, "first");
  // A value that progress never takes, so a callback that is not called cannot pass for one that
  // reported 0.
  float lastProgress = -1;
  HttpFileDownloader first(Url("/p/my%20pic.jpg"), {}, [&](float p) { lastProgress = p; });
  EXPECT_EQ(first.FileName(), "my pic.jpg");
  EXPECT_EQ(first.FileNameWithoutExtension(), "my pic");
  EXPECT_FALSE(first.CheckLocalFileExists());
  EXPECT_TRUE(Await(first.DownloadAsync()).success);
  EXPECT_EQ(lastProgress, 1.f);
  EXPECT_TRUE(first.CheckLocalFileExists());
  const size_t requests = RequestCount();

  // The host now has another picture under the same URL. Getting "first" back, with the request
  // count unchanged, proves that the disk answered.
  Serve("/p/my%20pic.jpg", 200, "second");
  Serve("/p/my pic.jpg", 200, "second");
  lastProgress = -1;
  HttpFileDownloader again(Url("/p/my%20pic.jpg"), {}, [&](float p) { lastProgress = p; });
  const PictureDownloadResult cached = Await(again.DownloadAsync());
  EXPECT_TRUE(cached.success);
  EXPECT_EQ(cached.bytes, Picture("first"));
  // An answer from disk reports full progress too, so a progress display ends the same way in both
  // cases.
  EXPECT_EQ(lastProgress, 1.f);
  EXPECT_EQ(RequestCount(), requests);
}

TEST_F(PictureDownloadTest, AFailedDownloadIsLoggedAndWritesNothing) {
  Serve("/a/missing.jpg", 404, "no such picture");
  engine::LogCapture log;
  const PictureDownloadResult result =
      Await(NetDataManager::Instance().DownLoadPicture(Url("/a/missing.jpg"), 0));
  EXPECT_FALSE(result.success);
  // The message is built from the status; the body of the failed reply does not reach the caller.
  EXPECT_EQ(result.message, "HTTP 404");
  EXPECT_TRUE(result.bytes.empty());
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Download failed: HTTP 404  url : " + Url("/a/missing.jpg")));
  EXPECT_FALSE(engine::FileExists(CacheFile("missing.jpg")));
}

TEST_F(PictureDownloadTest, ARepliedBodyThatIsNoWholePictureIsNeverCached) {
  const std::string jpeg = Jpeg("whole");
  // Both pieces with fixed bytes are given an explicit length where it matters: a std::string made
  // from a literal alone stops at the first zero byte, so the last piece would come out empty
  // instead of 12 bytes long.
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "0123456789" +
                          std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  struct Case {
    std::string body;
    const char* problem;  // "" when it is a whole picture
  };
  // The content type plays no part in these cases; the bytes decide. Cutting 2 bytes removes the
  // JPEG end marker and cutting 3 damages the closing chunk of the PNG, and both count as
  // truncated. A body that starts like neither format, the empty one included, is no picture.
  const Case cases[] = {
      {jpeg, ""},
      {jpeg + std::string(10, '\0'), ""},  // padding after the end marker
      {png, ""},
      {jpeg.substr(0, jpeg.size() - 2), "Truncated picture"},
      {png.substr(0, png.size() - 3), "Truncated picture"},
      {"<html><body>Service unavailable</body></html>", "Not a picture"},
      {"", "Not a picture"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh name per case, since a picture cached by an earlier case would otherwise answer the
    // next one from disk.
    const std::string path = "/c/pic" + std::to_string(n++) + ".jpg";
    // Registered directly, because Serve would wrap a body sent with status 200 in JPEG markers
    // and hide the damage.
    server_.On("GET", path, [body = c.body](const engine::ServerRequest&) {
      return engine::ServerResponse::Text(200, body);
    });
    engine::LogCapture log;
    const PictureDownloadResult result =
        Await(NetDataManager::Instance().DownLoadPicture(Url(path), 0));
    // Drops the leading "/c/", so "/c/pic0.jpg" becomes the cached name "pic0.jpg".
    const std::string file = path.substr(3);
    if (*c.problem == '\0') {
      EXPECT_TRUE(result.success) << path << " " << result.message;
      EXPECT_TRUE(engine::FileExists(CacheFile(file))) << path;
      continue;
    }
    EXPECT_FALSE(result.success) << path;
    EXPECT_EQ(result.message, c.problem);
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, std::string("Download failed: ") + c.problem + "  url : " + Url(path)));
    EXPECT_FALSE(engine::FileExists(CacheFile(file))) << path;
  }
}

TEST_F(PictureDownloadTest, ABrokenCachedFileIsFetchedAgainAndReplaced) {
  // Begins like a JPEG but has no end marker. The blank after \xFF matters: it ends the hex
  // escape, which would otherwise swallow the c of "cut".
  ASSERT_TRUE(engine::WriteFileAtomic(CacheFile("pic.jpg"), Bytes("\xFF\xD8\xFF cut short")));
  Serve("/a/pic.jpg", 200, "fresh");
  engine::LogCapture log;
  const PictureDownloadResult result =
      Await(NetDataManager::Instance().DownLoadPicture(Url("/a/pic.jpg"), 0));
  ASSERT_TRUE(result.success) << result.message;
  EXPECT_EQ(result.bytes, Picture("fresh"));
  // The damaged file costs one request and no failure: the caller gets the fresh picture, and the
  // reason is found in the log alone.
  EXPECT_EQ(RequestCount(), 1u);
  EXPECT_EQ(engine::ReadFile(CacheFile("pic.jpg")).bytes, Picture("fresh"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Failed to read local file: " + CacheFile("pic.jpg").string() +
                                        ". Error: Truncated picture"));
}

TEST_F(PictureDownloadTest, APictureThatCannotBeStoredIsNotHandedOut) {
  Serve("/a/pic.jpg", 200, "bytes");
  // A folder where the file should go: the write fails for a reason other than access.
  ASSERT_TRUE(engine::CreateFolders(CacheFile("pic.jpg") / "inside"));
  engine::LogCapture log;
  const PictureDownloadResult result =
      Await(NetDataManager::Instance().DownLoadPicture(Url("/a/pic.jpg"), 0));
  EXPECT_FALSE(result.success);
  // The text comes from the system and may differ between platforms, so it is only required to
  // exist and is then looked up in the log line below.
  EXPECT_FALSE(result.message.empty());
  EXPECT_TRUE(result.bytes.empty());
  const auto errors = log.Texts(LogLevel::Error);
  // ASSERT, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "Failed to write file: " + CacheFile("pic.jpg").string() +
                               ". Error: " + result.message);
  // The one entry is the folder named pic.jpg that blocked the write.
  EXPECT_EQ(engine::ListFolder(PictureDiskCache::Folder()).size(), 1u);  // no temporary left
}

TEST_F(PictureDownloadTest, RefusedAccessIsReportedAsAccessDenied) {
  engine::LogCapture log;
  const fs::path path = CacheFile("pic.jpg");
  // Calls the error mapping directly with a made-up error code, so this case is also covered when
  // the tests run as root and no write is ever refused.
  const SaveResult mapped =
      PictureDiskCache::WriteFailure(path, std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(mapped, (SaveResult{false, "Access denied"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Access denied, cannot write file: " + path.string() +
                                                ". Error: Permission denied"));
}

TEST_F(PictureDownloadTest, AFolderThatCannotBeWrittenGivesAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";

  Serve("/a/pic.jpg", 200, "bytes");
  // The folder has to exist before its write permission can be taken away.
  ASSERT_TRUE(engine::CreateFolders(PictureDiskCache::Folder()));
  fs::permissions(PictureDiskCache::Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  const PictureDownloadResult result =
      Await(NetDataManager::Instance().DownLoadPicture(Url("/a/pic.jpg"), 0));
  // Permissions are given back before the checks, so that the temporary folder can be removed
  // whatever the outcome.
  fs::permissions(PictureDiskCache::Folder(), fs::perms::owner_all);
  EXPECT_EQ(result.message, "Access denied");
  EXPECT_FALSE(result.success);
  EXPECT_TRUE(result.bytes.empty());
}

TEST_F(PictureDownloadTest, ACancelledTokenAbortsAndAShutDownClientCancels) {
  server_.On("GET", "/slow.jpg", [this](const engine::ServerRequest&) {
    gate_.Wait();
    return engine::ServerResponse::Text(200, "late");
  });
  CancellationSource cancel;
  HttpFileDownloader downloader(Url("/slow.jpg"));
  auto task = downloader.DownloadAsync(cancel.Token());
  // Waits until the handler holds the request, so that the cancel below hits a transfer in
  // progress and not one that has yet to start.
  for (int i = 0; i < 5000 && !gate_.Entered(); ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(gate_.Entered());
  cancel.Cancel();
  // The gate is still closed, so this result comes from the token and not from a reply.
  const PictureDownloadResult aborted = Await(task);
  EXPECT_FALSE(aborted.success);
  EXPECT_EQ(aborted.message, "Download aborted");

  // Asked before anything was sent: no request at all.
  const size_t requests = RequestCount();
  // The token stays cancelled, so it can be used again to show that a download which starts out
  // cancelled sends nothing.
  EXPECT_EQ(Await(HttpFileDownloader(Url("/other.jpg")).DownloadAsync(cancel.Token())).message,
            "Download aborted");
  EXPECT_EQ(RequestCount(), requests);

  // The client going away mid-transfer is a cancellation too, logged as such.
  engine::LogCapture log;
  // The downloader is a temporary that is destroyed at the end of this line, so the running
  // transfer must hold on to whatever it still needs.
  auto second = HttpFileDownloader(Url("/slow.jpg")).DownloadAsync();
  // The count moves once the server has the second request, which the closed gate then keeps open.
  for (int i = 0; i < 5000 && RequestCount() == requests; ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  NetSettings::ResetClient();
  const PictureDownloadResult cancelled = Await(second);
  EXPECT_EQ(cancelled.message, "Download cancelled");
  // Logged as information, not as an error like the failed downloads above.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Download cancelled"));
  gate_.Open();
  EXPECT_FALSE(engine::FileExists(CacheFile("slow.jpg")));
}

TEST_F(PictureDownloadTest, UnsafeOrClearTextUrlsTouchNeitherDiskNorNetwork) {
  struct Case {
    std::string url;
    std::string message;
  };
  // The first two URLs yield no cache file name, the third is plain http to a host that is not
  // loopback. All three are refused before a request is sent.
  const std::vector<Case> cases = {
      {Url("/a/%2e%2e"), "No cache file name for url: " + Url("/a/%2e%2e")},
      {Url("/a/"), "No cache file name for url: " + Url("/a/")},
      {"http://cdn.example.com/a/pic.jpg",
       "URL refused (https, or http to a loopback host only): http://cdn.example.com/a/pic.jpg"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const PictureDownloadResult result =
        Await(NetDataManager::Instance().DownLoadPicture(c.url, 0));
    EXPECT_FALSE(result.success) << c.url;
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Download error: " + c.message));
  }
  EXPECT_EQ(RequestCount(), 0u);
  // Not even the cache folder is created for a refused URL.
  EXPECT_FALSE(engine::FolderExists(PictureDiskCache::Folder()));

  // An escaped "../" stays a plain name inside the folder.
  Serve("/a/../../evil.jpg", 200, "x");
  Serve("/a/..%2F..%2Fevil.jpg", 200, "x");
  const std::string url = Url("/a/..%2F..%2Fevil.jpg");
  const PictureDownloadResult result = Await(NetDataManager::Instance().DownLoadPicture(url, 0));
  ASSERT_TRUE(result.success) << result.message;
  EXPECT_TRUE(engine::FileExists(CacheFile(".._.._evil.jpg")));
  // The cache folder lies one level below Root(), so these are the two places where one or two
  // real "../" steps would have put the file.
  EXPECT_FALSE(engine::FileExists(Root() / "evil.jpg"));
  EXPECT_FALSE(engine::FileExists(Root().parent_path() / "evil.jpg"));
}

TEST_F(PictureDownloadTest, DeleteSaveDataRemovesCachesSavesAndPreferences) {
  // The preferences are process-wide, so the previous store is kept here and handed back at the
  // end of the test.
  auto previous = engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
  engine::Preferences().SetInt("FirstOpen", 1);
  // One file in each folder that has to disappear; the second is a file called AppData inside the
  // folder of that name.
  for (const fs::path& file :
       {CacheFile("pic.jpg"), Root() / "AppData" / "AppData", Root() / "SavedGames" / "x.json"})
    ASSERT_TRUE(engine::WriteFileAtomic(file, Bytes("x")));
  engine::LogCapture log;
  NetDataManager::Instance().DeleteSaveData();
  EXPECT_FALSE(engine::FolderExists(PictureDiskCache::Folder()));
  EXPECT_FALSE(engine::FolderExists(Root() / "AppData"));
  EXPECT_FALSE(engine::FolderExists(Root() / "SavedGames"));
  EXPECT_FALSE(engine::Preferences().HasKey("FirstOpen"));
  // The whole log is compared, so the order of the steps and the exact text, double blank
  // included, are fixed by this test.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "picture cache deleted :" + PictureDiskCache::Folder().string(),
                             "AppData deleted :" + (Root() / "AppData").string(),
                             "SavedGames  deleted :" + (Root() / "SavedGames").string(),
                             "Preferences deleted",
                             "All data deleted",
                         }));
  engine::SetPreferences(std::move(previous));
}

}  // namespace
}  // namespace Tesselon::Scripts::Net
