#pragma once
// Where the embedded content service finds the bytes of a catalogue picture: in the folder the
// build filled (read only), else in its cache folder, else it paints the picture there and then
// serves it. Only the names of catalogue pictures are ever looked up ("<code>.jpg" and
// "<code>_512x512.jpg"), so a request can never name another file. Thread-safe: two requests for
// a picture being painted wait for the one painting.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/demo_catalogue/demo_catalogue.h"

namespace TesselonTools {

class DemoPictureStore {
 public:
  // prebuilt may be empty or missing; fullSize is the painted size (the thumbnail is half).
  DemoPictureStore(const Demo::DemoCatalogue& catalogue, std::filesystem::path prebuilt,
                   std::filesystem::path cacheFolder, int fullSize);
  ~DemoPictureStore();
  DemoPictureStore(const DemoPictureStore&) = delete;
  DemoPictureStore& operator=(const DemoPictureStore&) = delete;

  // The file's bytes; nullopt for a name that is not a catalogue picture or a picture that could
  // not be made.
  std::optional<std::string> Read(std::string_view fileName);
  // Whether the prebuilt folder holds every picture.
  bool PrebuiltComplete() const;

  // Paints, in the background, one picture after another (in the order given) that neither
  // folder holds yet. Stops when done or at StopWarmUp (also the destructor).
  void StartWarmUp(std::vector<size_t> order);
  void StopWarmUp();

  // The folder the build fills: the environment's TESSELON_DEMO_PICTURES when set, else the
  // build's own folder (empty when the build set none).
  static std::filesystem::path DefaultPrebuiltFolder();

 private:
  enum class Which { Full, Thumbnail };
  struct Lookup {
    const Demo::DemoPicture* picture = nullptr;
    Which which = Which::Full;
  };
  Lookup Find(std::string_view fileName) const;
  std::filesystem::path FileOf(const std::filesystem::path& folder,
                               const Demo::DemoPicture& picture, Which which) const;
  // Makes sure the cache folder holds the picture; false when it could not be made.
  bool Ensure(const Demo::DemoPicture& picture);
  bool Has(const Demo::DemoPicture& picture) const;

  const Demo::DemoCatalogue& catalogue_;
  std::filesystem::path prebuilt_;
  std::filesystem::path cache_;
  int fullSize_;

  std::mutex mutex_;
  std::condition_variable painted_;
  std::set<std::string> painting_;

  std::atomic<bool> stopWarmUp_{false};
  std::thread warmUp_;
};

}  // namespace TesselonTools
