// Any text read as each of the five save records: decoding never throws, and a record that
// decodes writes a text that decodes to the same record and writes the same text again.

#include "fuzz_support.h"
#include "services/records/save_record_codec.h"

namespace {

using namespace Veltrane::TesselonEngine::Data;

template <class T>
void RoundTrip(std::string_view text) {
  const SaveDecodeResult<T> first = DecodeSaveRecord<T>(text);
  FUZZ_CHECK(first.ok() == first.error.empty());
  if (!first.ok()) return;
  const std::string written = EncodeSaveRecord(*first.record);
  const SaveDecodeResult<T> second = DecodeSaveRecord<T>(written);
  FUZZ_CHECK(second.ok());
  FUZZ_CHECK(EncodeSaveRecord(*second.record) == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  RoundTrip<SavedAppData>(text);
  RoundTrip<PlayedPuzzleData>(text);
  RoundTrip<UnlockedCategoryData>(text);
  RoundTrip<SavedGameData>(text);
  RoundTrip<PuzzlePieceSaveData>(text);
  return 0;
}
