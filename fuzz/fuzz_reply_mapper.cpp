// Any text mapped as each of the content service's replies: mapping never throws, a failure says
// why, and a mapped record writes a text that maps back to the same record and the same text.

#include "content/net_util.h"
#include "fuzz_support.h"

namespace {

using Tesselon::Scripts::Net::MapResult;
using Tesselon::Scripts::Net::NetUtil;
namespace Data = Tesselon::Scripts::Net::Data;

template <class T>
void RoundTrip(std::string_view text) {
  const MapResult<T> first = NetUtil::FromJson<T>(text);
  FUZZ_CHECK(first.ok == first.message.empty());
  if (!first.record) return;
  const std::string written = NetUtil::ToJson(*first.record);
  const MapResult<T> second = NetUtil::FromJson<T>(written);
  FUZZ_CHECK(second.ok && second.record);
  FUZZ_CHECK(*second.record == *first.record);
  FUZZ_CHECK(NetUtil::ToJson(*second.record) == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  RoundTrip<Data::CategoryItemListResponse>(text);
  RoundTrip<Data::CategoryPictureItemListResponse>(text);
  RoundTrip<Data::DailyItemListResponse>(text);
  RoundTrip<Data::HomeBannerDataResponse>(text);
  RoundTrip<Data::CategoryPictureItemListRequest>(text);
  return 0;
}
