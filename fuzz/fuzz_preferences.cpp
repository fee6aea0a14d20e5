// Any text as the preference file: opening never throws; a damaged file is moved aside and
// nothing else appears in the folder; values that load are written back, reloaded and written
// again as the very same text.

#include "engine/io/file_preference_store.h"
#include "engine/io/files.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  engine::TextReadResult read = engine::ReadTextFile(file);
  FUZZ_CHECK(read.Ok());
  return read.text;
}

// Changes a value and back, so that the store writes the whole file.
std::string Rewrite(const fs::path& file) {
  engine::FilePreferenceStore store(file);
  store.SetInt("fuzz.touch", 2);
  store.SetInt("fuzz.touch", 1);
  FUZZ_CHECK(store.Save());
  return Read(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const fs::path folder = fuzz::FreshScratch("preferences");
  const fs::path file = folder / engine::FilePreferenceStore::kFileName;
  fs::path bad = file;
  bad += ".bad";
  FUZZ_CHECK(engine::WriteTextFileAtomic(file, std::string(fuzz::AsText(data, size))));
  {
    engine::FilePreferenceStore store(file);
    FUZZ_CHECK(!store.IsDirty());
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    FUZZ_CHECK(entry.path() == file || entry.path() == bad);
  }
  FUZZ_CHECK(fs::exists(file) != fs::exists(bad));
  const std::string once = Rewrite(file);
  FUZZ_CHECK(Rewrite(file) == once);
  return 0;
}
