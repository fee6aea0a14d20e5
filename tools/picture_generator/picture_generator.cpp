// Paints the eight built-in pictures and writes each as a 1024 x 1024 full picture
// ("<code>_big.jpg") and a 512 x 512 thumbnail ("<code>.jpg").
//
// Every picture has its own theme and a fixed seed, so a run on the same machine writes the same
// bytes. Each picture is painted at twice the full size, then averaged down.
//
// Usage: picture_generator OUT_DIR   (the shipped ones: picture_generator assets/PrePic)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/picture_generator/picture_image.h"
#include "tools/picture_generator/picture_quality.h"
#include "tools/picture_generator/picture_styles.h"

namespace {

using namespace TesselonTools::Pictures;

constexpr int kPaintSize = 2048;
constexpr int kJpegQuality = 90;

struct Picture {
  const char* code;
  uint64_t seed;
  Theme theme;
};

const Picture kPictures[] = {
    {"I20250908134015A138", 0x5EED0001, Theme::Mandala},
    {"I20250908114718A482", 0x5EED0002, Theme::Landscape},
    {"I20250908115009A662", 0x5EED0003, Theme::StainedGlass},
    {"I20250908115136A879", 0x5EED0004, Theme::Waves},
    {"I20250908115222A979", 0x5EED0005, Theme::Bubbles},
    {"I20250908115041A756", 0x5EED0006, Theme::Marble},
    {"I20250908115222A983", 0x5EED0007, Theme::Quilt},
    {"I20250908134037A172", 0x5EED0008, Theme::Garden},
};

bool WriteJpeg(const std::filesystem::path& path, const RgbImage& image) {
  const std::vector<uint8_t> bytes = EncodeJpeg(image, kJpegQuality);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (bytes.empty() || !out) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  std::printf("%s %dx%d\n", path.string().c_str(), image.width, image.height);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  for (const Picture& picture : kPictures) {
    Canvas canvas(kPaintSize);
    PaintTheme(picture.theme, canvas, picture.seed);
    const RgbImage full = FromCanvas(canvas, 2);
    const SolvabilityReport report = MeasureSolvability(full);
    std::printf("%s: flattest cell %.3f, closest cells %.3f\n", picture.code, report.minSpread,
                report.minDistance);
    const std::string code = picture.code;
    if (!WriteJpeg(out / (code + "_big.jpg"), full) ||
        !WriteJpeg(out / (code + ".jpg"), FromCanvas(canvas, 4))) {
      return 1;
    }
  }
  return 0;
}
