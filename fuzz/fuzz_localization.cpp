// Any text read as a string table: loading never throws, every item kept has a key, and every
// key reads in every language as its first item's value, or as the key itself without one.

#include <algorithm>

#include "fuzz_support.h"
#include "services/localization_data_loader.h"

namespace {

using namespace Veltrane::TesselonEngine::Localization;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::optional<LocalizationData> table =
      LocalizationDataLoader::LoadText(fuzz::AsText(data, size), "fuzz");
  if (!table) return 0;
  const std::vector<LanguageType> languages = table->GetSupportedLanguages();
  for (const LocalizationItem& item : table->items) {
    FUZZ_CHECK(!item.key.empty());
    FUZZ_CHECK(table->ContainsKey(item.key));
    // A key given twice reads from its first item.
    const LocalizationItem& first =
        *std::find_if(table->items.begin(), table->items.end(),
                      [&](const LocalizationItem& other) { return other.key == item.key; });
    for (const LanguageType language : languages) {
      FUZZ_CHECK(table->GetText(item.key, language) == first.GetValue(language).value_or(item.key));
    }
  }
  return 0;
}
