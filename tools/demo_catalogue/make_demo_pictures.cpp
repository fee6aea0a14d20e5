// Writes every picture of the demo catalogue (full picture and thumbnail) into OUT_DIR, then the
// stamp file "pictures.stamp" listing them. Run by the build; the same tool and seeds always
// write the same files.
//
// Usage: make_demo_pictures OUT_DIR [JOBS]

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/demo_catalogue/demo_pictures.h"

// Worker threads share one counter of pictures still to do; the main thread waits for them all and
// then writes the stamp. The exit code is 2 for wrong arguments and 1 for a failed write.
int main(int argc, char** argv) {
  using namespace TesselonTools::Demo;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR [JOBS]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  // hardware_concurrency may return 0 when the number is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Without JOBS half the cores are used, within 1 to 6: 8 cores give 4 threads, 16 give 6 and one
  // gives 1. A JOBS that is not a number reads as 0 and becomes 1.
  const int jobs =
      argc == 3 ? std::max(1, std::atoi(argv[2])) : static_cast<int>(std::clamp(cores / 2, 1u, 6u));
  const std::vector<DemoPicture>& pictures = DemoCatalogue::Get().Pictures();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex printing;
  auto work = [&] {
    const char* only = std::getenv("DEMO_PICTURES_THEME");  // repaint one theme only
    // The atomic increment hands each index to exactly one worker, so uneven painting times
    // balance out.
    for (size_t i = next++; i < pictures.size(); i = next++) {
      if (only != nullptr &&
          TesselonTools::Pictures::ThemeName(pictures[i].theme) != std::string(only))
        continue;
      const PictureFiles files = DemoPictures::Make(pictures[i]);
      const bool written = DemoPictures::Write(out, pictures[i], files);
      // Taken only after painting and writing, so the lock serialises the messages and not the
      // work.
      std::lock_guard lock(printing);
      if (!written) {
        std::fprintf(stderr, "cannot write %s\n", pictures[i].code.c_str());
        // The other pictures are still tried; the flag only decides the end of the run.
        failed = true;
      }
      // An unsolvable picture is reported but has been written all the same, and does not fail the
      // run.
      if (!files.report.solvable) {
        const auto& r = files.report;
        std::printf(
            "%s (%s): kept after %d paintings, flattest cell %d (%.3f), closest cells %d and %d "
            "(%.3f)\n",
            pictures[i].code.c_str(), TesselonTools::Pictures::ThemeName(pictures[i].theme),
            files.attempts, r.flattestCell, r.minSpread, r.closestPair.first, r.closestPair.second,
            r.minDistance);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j)
    threads.emplace_back(work);
  for (std::thread& thread : threads)
    thread.join();
  // Leaving before the stamp is opened means a failed run does not renew it.
  if (failed) return 1;
  std::ofstream stamp(out / "pictures.stamp");
  for (const DemoPicture& picture : pictures)
    stamp << DemoPictures::FullFileName(picture) << "\n";
  std::printf("%zu demo pictures in %s\n", pictures.size(), out.string().c_str());
  return stamp ? 0 : 1;
}
