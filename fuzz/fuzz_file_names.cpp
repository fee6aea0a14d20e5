// Any text taken as a picture URL, a picture id and a relative data path: whatever comes out
// names a plain file (or folder) inside the folder it belongs to, and a sized URL differs from
// the URL only by the size inserted into its name.

#include <climits>

#include "content/net_data_manager.h"
#include "content/picture_disk_cache.h"
#include "content/picture_download.h"
#include "engine/io/data_folder.h"
#include "fuzz_support.h"
#include "services/save_game_service.h"
#include "services/save_game_service_files.h"

namespace {

namespace fs = std::filesystem;
using Tesselon::Scripts::Net::HttpFileDownloader;
using Tesselon::Scripts::Net::NetDataManager;
using Tesselon::Scripts::Net::PictureDiskCache;
namespace Services = Veltrane::TesselonEngine::Services;

void CheckCacheName(const std::string& url) {
  const std::string name = HttpFileDownloader::GetFileNameFromUrl(url);
  if (name.empty()) return;
  FUZZ_CHECK(PictureDiskCache::IsSafeFileName(name));
  const std::optional<fs::path> path = PictureDiskCache::PathFor(name);
  FUZZ_CHECK(path.has_value());
  FUZZ_CHECK(path->parent_path() == PictureDiskCache::Folder());
  FUZZ_CHECK(fuzz::IsInside(*path, PictureDiskCache::Folder()));
}

void CheckSizedUrl(const std::string& url) {
  for (const int size : {INT_MIN, -1, 0, 1, 512, INT_MAX}) {
    const std::string sized = NetDataManager::GetUrlBySize(url, size);
    if (size <= 0 || sized == url) {
      FUZZ_CHECK(size > 0 || sized == url);
      continue;
    }
    const std::string n = std::to_string(size);
    const std::string inserted = "_" + n + "x" + n;
    FUZZ_CHECK(sized.size() == url.size() + inserted.size());
    // The insertion starts at or shortly before the first byte where the two differ.
    size_t differ = 0;
    while (differ < url.size() && url[differ] == sized[differ])
      ++differ;
    bool found = false;
    for (size_t at = differ >= inserted.size() ? differ - inserted.size() : 0; at <= differ; ++at) {
      found = found || (sized.compare(at, inserted.size(), inserted) == 0 &&
                        sized.substr(0, at) + sized.substr(at + inserted.size()) == url);
    }
    FUZZ_CHECK(found);
    CheckCacheName(sized);
  }
}

void CheckSaveName(const std::string& id) {
  const std::string name = Services::SaveGameFileName(id);
  FUZZ_CHECK(Services::IsPlainFileName(name));
  FUZZ_CHECK(name.size() <= Services::kMaxSaveFileNameBytes);
  const fs::path path = Services::SaveGameService::SaveFilePath(id);
  FUZZ_CHECK(path.parent_path() == Services::SaveGameService::SaveFolder());
  FUZZ_CHECK(fuzz::IsInside(path, Services::SaveGameService::SaveFolder()));
}

void CheckDataPath(const std::string& relative) {
  const std::optional<fs::path> path = engine::DataFolder::Path(relative);
  if (!path) return;
  const fs::path root = engine::DataFolder::Resolve();
  FUZZ_CHECK(fuzz::IsInside(*path, root));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::DataFolder::Set(fuzz::FreshScratch("names"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  CheckCacheName(text);
  CheckSizedUrl(text);
  CheckSaveName(text);
  CheckDataPath(text);
  return 0;
}
