/*
 * Paints a catalogue picture, keeps the best of a few attempts and stores the result as two JPEG
 * files. Make does its work in memory and Write takes what it returned, so painting and disk
 * access stay separate. Apart from the counter that names temporary files, the functions share no
 * state.
 */
#include "tools/demo_catalogue/demo_pictures.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>

#include "tools/picture_generator/picture_image.h"

namespace TesselonTools::Demo {

uint64_t DemoPictures::AttemptSeed(const DemoPicture& picture, int attempt) {
  // The product and the sum wrap modulo 2^64, so a picture's retries are the same in every run.
  return picture.seed + static_cast<uint64_t>(attempt) * 0x9E3779B97F4A7C15ull;
}

PictureFiles DemoPictures::Make(const DemoPicture& picture, int fullSize,
                                const Pictures::SolvabilityLimits& limits) {
  PictureFiles best;
  double bestScore = -1;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    Pictures::Canvas canvas(fullSize);
    Pictures::PaintTheme(picture.theme, canvas, AttemptSeed(picture, attempt));
    const Pictures::RgbImage full = Pictures::FromCanvas(canvas);
    const Pictures::SolvabilityReport report = Pictures::MeasureSolvability(full, limits);
    // The weaker of the two ratios counts: 1.2 times the spread limit but 0.7 times the distance
    // limit scores 0.7. Both limits must be non-zero.
    const double score =
        std::min(report.minSpread / limits.minSpread, report.minDistance / limits.minDistance);
    // Encoding happens only when an attempt beats the best so far; on a tie the earlier one stays.
    if (score > bestScore) {
      bestScore = score;
      best.full = Pictures::EncodeJpeg(full, kJpegQuality);
      best.thumbnail = Pictures::EncodeJpeg(Pictures::Downscale(full, 2), kJpegQuality);
      best.report = report;
    }
    // Counts the paintings made, not which of them was kept.
    best.attempts = attempt + 1;
    if (report.solvable) break;
  }
  return best;
}

std::string DemoPictures::FullFileName(const DemoPicture& picture) {
  return picture.code + ".jpg";
}

std::string DemoPictures::ThumbnailFileName(const DemoPicture& picture) {
  // The suffix is fixed, so the name says 512x512 whatever fullSize was given to Make.
  return picture.code + kThumbnailSuffix + ".jpg";
}

bool DemoPictures::WriteAtomically(const std::filesystem::path& path,
                                   const std::vector<uint8_t>& bytes) {
  static std::atomic<unsigned> serial{0};
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = path;
  // The counter keeps names apart within the process, and the thread hash makes a clash with
  // another process less likely. The temporary file sits beside its target because a rename cannot
  // cross file systems.
  temporary += ".tmp" + std::to_string(serial++) + "-" +
               std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out so that a full disk shows up in the test below. The
    // enclosing block then closes the file before it is renamed.
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

bool DemoPictures::Write(const std::filesystem::path& folder, const DemoPicture& picture,
                         const PictureFiles& files) {
  if (files.full.empty() || files.thumbnail.empty()) return false;
  // The thumbnail first: a reader that finds the full picture finds both.
  return WriteAtomically(folder / ThumbnailFileName(picture), files.thumbnail) &&
         WriteAtomically(folder / FullFileName(picture), files.full);
}

}  // namespace TesselonTools::Demo
