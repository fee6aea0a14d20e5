#pragma once
// The scripted gallery of the tests. Every save is recorded in order. Each save takes the next
// queued script, or succeeds when none is queued; it reports at the afterFrames-th AdvanceFrame
// (0: at the next one, since a report never comes inside the call), or never.

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/gallery.h"

namespace engine {

struct GallerySave {
  std::string album;
  std::string fileName;
  int width = 0;
  int height = 0;
};

struct GalleryScript {
  enum class Outcome { Succeed, Fail, Never };
  Outcome outcome = Outcome::Succeed;
  int afterFrames = 0;

  static GalleryScript Succeed(int afterFrames = 0) { return {Outcome::Succeed, afterFrames}; }
  static GalleryScript Fail(int afterFrames = 0) { return {Outcome::Fail, afterFrames}; }
  static GalleryScript Never() { return {Outcome::Never, 0}; }
};

class FakeGallery : public GalleryFacility {
 public:
  void SaveImageToGallery(const CpuImage& image, std::string_view album, std::string_view fileName,
                          Callback callback) override;

  void Queue(GalleryScript script) { scripts_.push_back(script); }
  // Settles the reports that are due.
  void AdvanceFrame();
  const std::vector<GallerySave>& Saves() const { return saves_; }
  int PendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    GalleryScript script;
    std::string path;
    Callback callback;
  };
  std::deque<GalleryScript> scripts_;
  std::vector<GallerySave> saves_;
  std::vector<Pending> pending_;
};

}  // namespace engine
