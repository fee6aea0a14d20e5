// Paints the pictures of the built-in catalogue (assets/catalogue/catalogue.json): one
// 512 x 512 JPEG per puzzle, "<puzzle id>.jpg", in the theme and with the paint seed its entry
// names. Painted at twice the size and averaged down, like the other picture tools.
//
// Usage: make_catalogue_pictures CATALOGUE_JSON OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "tools/picture_generator/picture_image.h"
#include "tools/picture_generator/picture_styles.h"

namespace {

using namespace TesselonTools::Pictures;

// Halved by the factor 2 given to FromCanvas, which yields the 512-pixel pictures.
constexpr int kPaintSize = 1024;
constexpr int kJpegQuality = 90;

// Tries the values 0 to kThemeCount - 1, so the enumerators must be consecutive from 0. The match
// is exact, including case.
std::optional<Theme> ThemeByName(const std::string& name) {
  for (int i = 0; i < kThemeCount; ++i) {
    const Theme theme = static_cast<Theme>(i);
    if (name == ThemeName(theme)) return theme;
  }
  return std::nullopt;
}

}  // namespace

// Entries that cannot be painted are counted and skipped, so one run reports them all before it
// exits with 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CATALOGUE_JSON OUT_DIR\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // The false argument turns off exceptions: malformed or empty text gives a discarded value,
  // which the next test catches together with an unreadable file.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!file || root.is_discarded() || !root.contains("categories")) {
    std::fprintf(stderr, "%s is not a catalogue\n", argv[1]);
    return 1;
  }
  const std::filesystem::path out(argv[2]);
  std::filesystem::create_directories(out);
  int failures = 0;
  for (const auto& category : root["categories"]) {
    // A category without puzzles is passed over silently and is not a failure.
    if (!category.is_object() || !category.contains("puzzles")) continue;
    for (const auto& puzzle : category["puzzles"]) {
      const std::string id = puzzle.value("id", "");
      // The conditional yields a temporary whose life the reference extends. A missing picture
      // becomes a null value, which is_object then turns down.
      const auto& picture = puzzle.contains("picture") ? puzzle["picture"] : nlohmann::json();
      const std::optional<Theme> theme =
          picture.is_object() ? ThemeByName(picture.value("theme", "")) : std::nullopt;
      // The theme test also covers a picture that is not an object, so contains and the index
      // below work on a real object. Negative, fractional and quoted seeds are refused.
      if (id.empty() || !theme || !picture.contains("seed") ||
          !picture["seed"].is_number_unsigned()) {
        std::fprintf(stderr, "puzzle \"%s\" has no paintable picture\n", id.c_str());
        ++failures;
        continue;
      }
      Canvas canvas(kPaintSize);
      PaintTheme(*theme, canvas, picture["seed"].get<uint64_t>());
      const std::vector<uint8_t> bytes = EncodeJpeg(FromCanvas(canvas, 2), kJpegQuality);
      const std::filesystem::path path = out / (id + ".jpg");
      std::ofstream jpeg(path, std::ios::binary);
      jpeg.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
      // The test for empty bytes is needed because writing nothing leaves the stream in a good
      // state.
      if (bytes.empty() || !jpeg) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        ++failures;
      }
    }
  }
  if (failures > 0) return 1;
  // The temporary stream closes at the end of the statement. The stamp is written only when no
  // entry failed.
  std::ofstream(out / "pictures.stamp") << "painted\n";
  return 0;
}
