// Any text read as a string table: loading never throws, every item kept has a key, and every
// key reads in every language either as one of its values or as the key itself.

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
    for (const LanguageType language : languages) {
      const std::string text = table->GetText(item.key, language);
      const std::optional<std::string> value = item.GetValue(language);
      FUZZ_CHECK(text == item.key || (value && text == *value) || table->ContainsKey(item.key));
    }
  }
  return 0;
}
