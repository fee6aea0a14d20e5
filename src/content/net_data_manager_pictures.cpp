/*
 * Derives the URL of a sized picture, fetches pictures and wipes the locally stored data. A
 * download first rewrites its URL through GetUrlBySize, then turns a fault or a cancellation into
 * an ordinary failed result. The wipe works on the picture cache's folder, two folders under the
 * data root and the preferences.
 */
#include <exception>
#include <filesystem>
#include <utility>

#include "content/net_data_manager.h"
#include "content/picture_disk_cache.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/preference_store.h"

namespace Tesselon::Scripts::Net {

std::string NetDataManager::GetUrlBySize(const std::string& url, int size) {
  if (size <= 0 || url.empty()) return url;
  // The query and fragment are not part of the file's name; the sized name goes before them.
  const size_t tail = url.find_first_of("?#");
  // Without a query or fragment tail is npos, and substr then takes the whole URL.
  const std::string head = url.substr(0, tail);
  const std::string rest = tail == std::string::npos ? "" : url.substr(tail);
  const size_t slash = head.rfind('/');
  // A URL ending in "/" names no file, so there is nothing to add a size to.
  if (slash == std::string::npos || slash + 1 == head.size()) return url;
  // The "/" of "scheme://" ends no path segment: "https://host.com" has no file name.
  const size_t scheme = head.find("://");
  if (scheme != std::string::npos && slash <= scheme + 2) return url;
  const size_t dot = head.rfind('.');
  // The dot must sit at least two places after the slash. That rules out a dot in an earlier
  // folder ("/v1.2/cat") and a name that is all extension ("/.png").
  if (dot == std::string::npos || dot < slash + 2) return url;
  const std::string n = std::to_string(size);
  return head.substr(0, dot) + "_" + n + "x" + n + head.substr(dot) + rest;
}

engine::Task<PictureDownloadResult> NetDataManager::DownLoadPicture(const std::string& url,
                                                                    int size, const std::string&) {
  engine::TaskCompletionSource<PictureDownloadResult> source;
  engine::Task<PictureDownloadResult> result = source.GetTask();
  HttpFileDownloader downloader(GetUrlBySize(url, size));
  downloader.DownloadAsync().Then(
      [source](const engine::Task<PictureDownloadResult>& done) mutable {
        // The state is tested before Result is read, so a fault or cancellation is answered below
        // instead of being raised inside the continuation.
        if (done.IsCompleted()) {
          source.SetResult(done.Result());
          return;
        }
        const std::string message = done.IsCancelled() ? "Task was cancelled" : done.FaultMessage();
        engine::Log::Error("Request failed with exception: " + message);
        source.SetResult(PictureDownloadResult{false, "Request failed", {}});
      });
  return result;
}

void NetDataManager::DeleteSaveData() {
  const std::filesystem::path root = engine::DataFolder::Root();
  const std::filesystem::path pictures = PictureDiskCache::Folder();
  engine::DeleteFolder(pictures);
  engine::Log::Info("picture cache deleted :" + pictures.string());
  const std::filesystem::path appData = root / "AppData";
  engine::DeleteFolder(appData);
  engine::Log::Info("AppData deleted :" + appData.string());
  const std::filesystem::path savedGames = root / "SavedGames";
  engine::DeleteFolder(savedGames);
  engine::Log::Info("SavedGames  deleted :" + savedGames.string());
  // The deletion comes before Save, so what is saved is the emptied set.
  engine::Preferences().DeleteAll();
  engine::Preferences().Save();
  engine::Log::Info("Preferences deleted");
  engine::Log::Info("All data deleted");
}

}  // namespace Tesselon::Scripts::Net
