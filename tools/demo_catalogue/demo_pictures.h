#pragma once
// Paints a catalogue picture and encodes its two files: the full picture ("<code>.jpg") and the
// thumbnail at half its size ("<code>_512x512.jpg" at the shipped size of 1024). A painting that
// would not make a solvable 400-piece puzzle (picture_quality.h) is painted again from another
// seed; after kMaxAttempts the best one is kept and the report says so.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/demo_catalogue/demo_catalogue.h"
#include "tools/picture_generator/picture_quality.h"

namespace TesselonTools::Demo {

inline constexpr int kFullPictureSize = 1024;
inline constexpr int kThumbnailSize = 512;
inline constexpr const char* kThumbnailSuffix = "_512x512";

struct PictureFiles {
  std::vector<uint8_t> full;
  std::vector<uint8_t> thumbnail;
  Pictures::SolvabilityReport report;
  int attempts = 0;
};

class DemoPictures {
 public:
  static constexpr int kMaxAttempts = 4;
  static constexpr int kJpegQuality = 88;

  // The seed of an attempt (0 is the picture's own seed).
  static uint64_t AttemptSeed(const DemoPicture& picture, int attempt);
  // Paints and encodes at fullSize (the thumbnail is half of it).
  static PictureFiles Make(const DemoPicture& picture, int fullSize = kFullPictureSize,
                           const Pictures::SolvabilityLimits& limits = {});

  // "<code>.jpg" and "<code>_512x512.jpg".
  static std::string FullFileName(const DemoPicture& picture);
  static std::string ThumbnailFileName(const DemoPicture& picture);
  // Writes both files into folder, each through a temporary file and a rename, so a reader
  // never sees half a file. False when a write fails.
  static bool Write(const std::filesystem::path& folder, const DemoPicture& picture,
                    const PictureFiles& files);
  static bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
};

}  // namespace TesselonTools::Demo
