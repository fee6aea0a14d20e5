/*
 * Records saves and holds their reports until a test advances frames. Each save uses up one queued
 * script, if there is one, to decide its outcome; nothing is encoded or written, and the reported
 * path is made up.
 */
#include "engine/platform/gallery_fake.h"

#include <utility>

namespace engine {

void FakeGallery::SaveImageToGallery(const CpuImage& image, std::string_view album,
                                     std::string_view fileName, Callback callback) {
  saves_.push_back({std::string(album), std::string(fileName), image.width, image.height});
  GalleryScript script = GalleryScript::Succeed();
  if (!scripts_.empty()) {
    script = scripts_.front();
    scripts_.pop_front();
  }
  // The save is already recorded, but its callback is dropped and PendingCount stays as it was.
  if (script.outcome == GalleryScript::Outcome::Never) return;
  std::string path = "Pictures/" + std::string(album) + "/" + std::string(fileName);
  pending_.push_back({script, std::move(path), std::move(callback)});
}

void FakeGallery::AdvanceFrame() {
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->script.afterFrames <= 0) {
      due.push_back(std::move(*it));
      // erase returns the next element, so this branch must not advance the iterator as well.
      it = pending_.erase(it);
    } else {
      --it->script.afterFrames;
      ++it;
    }
  }
  // After the bookkeeping: a report may start another save.
  for (Pending& p : due) {
    bool ok = p.script.outcome == GalleryScript::Outcome::Succeed;
    if (p.callback) p.callback(ok, ok ? p.path : std::string());
  }
}

}  // namespace engine
