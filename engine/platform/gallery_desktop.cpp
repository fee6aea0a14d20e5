#include "engine/platform/gallery_desktop.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"

namespace engine {

namespace {

constexpr int kJpegQuality = 90;

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void DesktopGallery::SaveImageToGallery(const CpuImage& image, std::string_view album,
                                        std::string_view fileName, Callback callback) {
  bool ok = false;
  std::string stored;
  if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) {
    Log::Error("Gallery: refused album or file name '{0}/{1}'", album, fileName);
  } else if (!image.IsValid()) {
    Log::Error("Gallery: no image to save as {0}", fileName);
  } else {
    std::filesystem::path path = DataFolder::Root() / "Pictures" / album / fileName;
    std::vector<uint8_t> bytes =
        EndsWith(fileName, ".png") ? EncodePng(image) : EncodeJpeg(image, kJpegQuality);
    ok = !bytes.empty() && WriteFileAtomic(path, bytes);
    if (ok) {
      stored = path.string();
      Log::Info("Gallery: saved {0}", stored);
    }
  }
  if (!callback) return;
  MainThreadDispatcher::Main().Post(
      [callback = std::move(callback), ok, stored] { callback(ok, stored); });
}

}  // namespace engine
