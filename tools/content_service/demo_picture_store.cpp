/*
 * Turns a requested file name into picture bytes: the name is resolved to a catalogue entry, the
 * prebuilt folder and then the cache are tried, and on a miss the picture is painted into the
 * cache and both are tried again. Request threads and the warm-up thread meet in Ensure, where
 * painting_, guarded by mutex_, holds the codes being painted so that one code has one painter at
 * a time. The warm-up thread uses this object's members, so the destructor joins it first.
 */
#include "tools/content_service/demo_picture_store.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "tools/demo_catalogue/demo_pictures.h"

namespace TesselonTools {
namespace fs = std::filesystem;
using Demo::DemoPicture;
using Demo::DemoPictures;

namespace {

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

DemoPictureStore::DemoPictureStore(const Demo::DemoCatalogue& catalogue, fs::path prebuilt,
                                   fs::path cacheFolder, int fullSize)
    : catalogue_(catalogue),
      prebuilt_(std::move(prebuilt)),
      cache_(std::move(cacheFolder)),
      fullSize_(fullSize) {}

DemoPictureStore::~DemoPictureStore() {
  StopWarmUp();
}

fs::path DemoPictureStore::DefaultPrebuiltFolder() {
  if (const char* folder = std::getenv("TESSELON_DEMO_PICTURES"); folder != nullptr) return folder;
#ifdef TESSELON_DEMO_PICTURES_DIR
  return TESSELON_DEMO_PICTURES_DIR;
#else
  return {};
#endif
}

// "abc_512x512.jpg" loses ".jpg", then the suffix, and looks up "abc" as a thumbnail; "abc.jpg"
// looks up the same code as the full picture. Callers must test the picture for null.
DemoPictureStore::Lookup DemoPictureStore::Find(std::string_view fileName) const {
  constexpr std::string_view kJpg = ".jpg";
  const std::string_view suffix = Demo::kThumbnailSuffix;
  if (!fileName.ends_with(kJpg)) return {};
  std::string_view stem = fileName.substr(0, fileName.size() - kJpg.size());
  Which which = Which::Full;
  if (stem.ends_with(suffix)) {
    stem.remove_suffix(suffix.size());
    which = Which::Thumbnail;
  }
  return {catalogue_.FindPicture(stem), which};
}

fs::path DemoPictureStore::FileOf(const fs::path& folder, const DemoPicture& picture,
                                  Which which) const {
  if (folder.empty()) return {};
  return folder / (which == Which::Full ? DemoPictures::FullFileName(picture)
                                        : DemoPictures::ThumbnailFileName(picture));
}

bool DemoPictureStore::Has(const DemoPicture& picture) const {
  // The full picture is written last, so it stands for both.
  return IsFile(FileOf(prebuilt_, picture, Which::Full)) ||
         IsFile(FileOf(cache_, picture, Which::Full));
}

bool DemoPictureStore::PrebuiltComplete() const {
  if (prebuilt_.empty()) return false;
  for (const DemoPicture& picture : catalogue_.Pictures()) {
    if (!IsFile(FileOf(prebuilt_, picture, Which::Full))) return false;
  }
  return true;
}

bool DemoPictureStore::Ensure(const DemoPicture& picture) {
  {
    std::unique_lock lock(mutex_);
    // Waiting comes before the Has check, so a thread that waited finds the finished file and
    // returns. If that painting failed, this thread tries it itself.
    painted_.wait(lock, [&] { return !painting_.contains(picture.code); });
    if (Has(picture)) return true;
    painting_.insert(picture.code);
  }
  // Painting and writing run without the lock, so different pictures can be painted at the same
  // time.
  const Demo::PictureFiles files = DemoPictures::Make(picture, fullSize_);
  const bool written = !cache_.empty() && DemoPictures::Write(cache_, picture, files);
  if (!written)
    engine::Log::Error("Demo picture {0} could not be written to {1}", picture.code,
                       cache_.string());
  {
    std::lock_guard lock(mutex_);
    // The code is removed even when the write failed; otherwise waiters for it would never wake.
    painting_.erase(picture.code);
  }
  painted_.notify_all();
  return written;
}

std::optional<std::string> DemoPictureStore::Read(std::string_view fileName) {
  const Lookup found = Find(fileName);
  if (found.picture == nullptr) return std::nullopt;
  // The first pass serves what exists; after Ensure, the second pass reads what was painted.
  for (int pass = 0; pass < 2; ++pass) {
    for (const fs::path& folder : {prebuilt_, cache_}) {
      const fs::path file = FileOf(folder, *found.picture, found.which);
      if (IsFile(file)) {
        if (std::optional<std::string> bytes = ReadWhole(file)) return bytes;
      }
    }
    if (pass == 0 && !Ensure(*found.picture)) return std::nullopt;
  }
  return std::nullopt;
}

void DemoPictureStore::StartWarmUp(std::vector<size_t> order) {
  // Assigning to a thread that is still joinable ends the program, so an earlier run is joined
  // first. The flag is lowered only after that join.
  StopWarmUp();
  stopWarmUp_ = false;
  warmUp_ = std::thread([this, order = std::move(order)] {
    for (size_t index : order) {
      // Checked between pictures, so a stop waits for the one in progress.
      if (stopWarmUp_) return;
      if (index < catalogue_.Pictures().size()) Ensure(catalogue_.Pictures()[index]);
    }
  });
}

void DemoPictureStore::StopWarmUp() {
  stopWarmUp_ = true;
  if (warmUp_.joinable()) warmUp_.join();
}

}  // namespace TesselonTools
