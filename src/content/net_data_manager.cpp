/*
 * Sends the four content calls and turns whatever comes back into a plain success or failure
 * value. Each call picks its URL, builds a JSON body when it posts, and hands the running request
 * to Complete together with the wording of its failures. Complete maps the text to the record type
 * and answers through a completion source, so a failed request or an unreadable reply ends as a
 * result with a message.
 */
#include "content/net_data_manager.h"

#include <exception>
#include <optional>
#include <utility>

#include "content/api_path.h"
#include "content/http_helper.h"
#include "content/net_util.h"
#include "engine/core/log.h"

namespace Tesselon::Scripts::Net {
namespace {

using namespace Data;

// The general template has no body on purpose: a new record type passed to Complete without its
// own specialization here does not build.
template <class T>
const char* RecordName();
template <>
const char* RecordName<CategoryItemListResponse>() {
  return "Tesselon::Scripts::Net::Data::CategoryItemListResponse";
}
template <>
const char* RecordName<CategoryPictureItemListResponse>() {
  return "Tesselon::Scripts::Net::Data::CategoryPictureItemListResponse";
}
template <>
const char* RecordName<DailyItemListResponse>() {
  return "Tesselon::Scripts::Net::Data::DailyItemListResponse";
}
template <>
const char* RecordName<HomeBannerDataResponse>() {
  return "Tesselon::Scripts::Net::Data::HomeBannerDataResponse";
}

// How one call reports its failures.
struct FailureTexts {
  // Used both for a reply with no text and for one holding just the JSON literal null.
  const char* emptyReply;
  bool logError;         // "Request failed with exception: " + message
  bool answerErrorText;  // the error's message instead of "Request failed"
};

// Thrown and caught inside Complete, so a reply that does not map takes the same path as a request
// that failed.
class MappingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The steps every record call shares once its request is on its way.
template <class T>
engine::Task<NetResult<T>> Complete(const engine::Task<HttpResult>& request, FailureTexts texts) {
  engine::TaskCompletionSource<NetResult<T>> source;
  engine::Task<NetResult<T>> result = source.GetTask();
  // Complete returns long before the reply arrives, so source and texts are captured by value;
  // references to its locals would dangle.
  request.Then([source, texts](const engine::Task<HttpResult>& done) mutable {
    const auto empty = [&] {
      engine::Log::Warning("Request completed but returned an empty response.");
      source.SetResult(NetResult<T>{false, texts.emptyReply, nullptr});
    };
    try {
      // The HTTP flag is not consulted: only the text decides.
      const HttpResult& reply = done.Result();
      if (reply.text.empty()) {
        empty();
        return;
      }
      engine::Log::Info("Request successful. Response: {0}", reply.ToString());
      MapResult<T> mapped = NetUtil::FromJson<T>(reply.text);
      // For the reply "[]" the message starts with "Cannot map reply". The category calls hand
      // that text to their caller, the daily and banner calls replace it with "Request failed".
      if (!mapped.ok) throw MappingError(mapped.message);
      if (!mapped.record) {
        empty();  // the literal null: no record to hand out
        return;
      }
      engine::Log::Error(RecordName<T>());
      source.SetResult(NetResult<T>{true, "", std::make_shared<T>(std::move(*mapped.record))});
    } catch (const std::exception& e) {
      if (texts.logError)
        engine::Log::Error("Request failed with exception: " + std::string(e.what()));
      source.SetResult(
          NetResult<T>{false, texts.answerErrorText ? e.what() : "Request failed", nullptr});
    }
  });
  return result;
}

}  // namespace

// The local static is built by the first call, and later calls return the same object.
NetDataManager& NetDataManager::Instance() {
  static NetDataManager instance;
  return instance;
}

engine::Task<NetResult<CategoryItemListResponse>> NetDataManager::GetCategoryList(
    const std::string& url) {
  return Complete<CategoryItemListResponse>(HttpHelper::RequestGetUrlAsync(url, true),
                                            {"Empty response", true, true});
}

engine::Task<NetResult<CategoryPictureItemListResponse>> NetDataManager::GetCategoryPictureList(
    int64_t categoryId, int64_t pageNo, int64_t pageSize) {
  // The arguments are positional and share one type, so swapping two still builds. Values 7, 1, 20
  // go out as categoryId 7, pageNum 1, pageSize 20.
  const std::string body =
      NetUtil::ToJson(CategoryPictureItemListRequest{categoryId, pageNo, pageSize});
  return Complete<CategoryPictureItemListResponse>(
      HttpHelper::RequestPostUrlAsync(APIPath::GetCategoryPictureList(), body),
      {"Request failed", true, true});
}

engine::Task<NetResult<DailyItemListResponse>> NetDataManager::GetDailyItemsList(
    const std::string& starDate, const std::string& endDate) {
  const std::string body = NetUtil::ToJson(DailyItemsListRequest{starDate, endDate});
  return Complete<DailyItemListResponse>(
      HttpHelper::RequestPostUrlAsync(APIPath::GetDailyPictureList(), body),
      {"Request failed", true, false});
}

engine::Task<NetResult<HomeBannerDataResponse>> NetDataManager::GetHomeBannerDataList(
    const std::string& date) {
  const std::string body = NetUtil::ToJson(HomeBannerDataRequest{date});
  // With both flags off, an exception here leaves no log line from Complete and the caller sees
  // the fixed text; an empty reply still logs its warning.
  return Complete<HomeBannerDataResponse>(
      HttpHelper::RequestPostUrlAsync(APIPath::GetHomeBannerList(), body),
      {"Request failed", false, false});
}

}  // namespace Tesselon::Scripts::Net
