#pragma once
// NetDataManager: the content client. One operation per service call; each builds the request,
// sends it through HttpHelper, maps the reply onto its record through NetUtil and completes on
// the main thread with (success, message, record). No call ever faults: every failure is a false
// flag with a message and no record.
//
// A reply is a success whenever it maps, whatever its "code" says. An empty reply, and a reply
// that is the JSON literal null, give the call's empty-reply result ("Empty response" for the
// category list, "Request failed" for the others). No time-out beyond the HTTP client's, no retry,
// no de-duplication: callers retry or fall back themselves. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "content/picture_download.h"
#include "content/wire_records.h"
#include "engine/core/task.h"

namespace Tesselon::Scripts::Net {

template <class T>
struct NetResult {
  bool success = false;
  std::string message;  // empty on success
  std::shared_ptr<T> data;
};

// What a finished request gave: its result, or a failure saying why it did not complete.
template <class T>
NetResult<T> ResultOf(const engine::Task<NetResult<T>>& task) {
  if (task.IsCompleted()) return task.Result();
  NetResult<T> failed;
  failed.message = task.IsFaulted() ? task.FaultMessage() : "Request cancelled";
  return failed;
}

class NetDataManager {
 public:
  // Created on first use.
  static NetDataManager& Instance();

  // url: APIPath::GetCategoryList() or APIPath::GetCollectionsList().
  engine::Task<NetResult<Data::CategoryItemListResponse>> GetCategoryList(const std::string& url);
  engine::Task<NetResult<Data::CategoryPictureItemListResponse>> GetCategoryPictureList(
      int64_t categoryId, int64_t pageNo, int64_t pageSize);
  // Dates as "yyyy-MM-dd".
  engine::Task<NetResult<Data::DailyItemListResponse>> GetDailyItemsList(
      const std::string& starDate, const std::string& endDate);
  engine::Task<NetResult<Data::HomeBannerDataResponse>> GetHomeBannerDataList(
      const std::string& date);

  // The picture's bytes at a size (0: unsized) through the disk cache. filePath is not used.
  engine::Task<PictureDownloadResult> DownLoadPicture(const std::string& url, int size,
                                                      const std::string& filePath = {});
  // The URL to request for a size: "_{n}x{n}" before the extension of the last path segment when
  // size > 0 and that segment has a name before its extension; otherwise the URL unchanged. A
  // query or fragment is kept after the sized name.
  static std::string GetUrlBySize(const std::string& url, int size);

  // Deletes the picture cache, the "AppData" and "SavedGames" folders and every preference.
  void DeleteSaveData();

 private:
  NetDataManager() = default;
};

}  // namespace Tesselon::Scripts::Net
