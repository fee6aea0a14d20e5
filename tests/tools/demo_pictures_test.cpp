/*
 * Checks the measure that tells whether a picture can be solved once it is cut into cells, and the
 * maker that paints pictures until they pass it. Synthetic images with known flat or equal cells
 * test the measure; catalogue entries test painting, repeated attempts and writing to disk.
 */
#include "tools/demo_catalogue/demo_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/picture_generator/picture_image.h"
#include "tools/picture_generator/picture_quality.h"

namespace TesselonTools {
namespace {

using Pictures::MeasureSolvability;
using Pictures::RgbImage;

// Fills the image row by row with three bytes per pixel, so at size 160 pixel (8, 0) starts at
// byte 24 and pixel (0, 1) at byte 480. The casts keep the low 8 bits: a value of 268 is stored as
// 12.
RgbImage Image(int size, auto color) {
  RgbImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 3)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const auto [r, g, b] = color(x, y);
      uint8_t* p = &image.rgb[(static_cast<size_t>(y) * size + x) * 3];
      p[0] = static_cast<uint8_t>(r), p[1] = static_cast<uint8_t>(g),
      p[2] = static_cast<uint8_t>(b);
    }
  }
  return image;
}

struct Colour {
  int r, g, b;
};

TEST(PictureQuality, FlatCellsAndLookAlikeCellsAreFound) {
  constexpr int kSize = 160;  // 20 x 20 cells of 8 pixels
  // Every cell its own colour, with a fine checker inside so that no cell is flat.
  auto detailed = [](int x, int y) {
    // Integer division by 8 gives the cell, and the parity of x + y adds 0 or 40 to red and green,
    // so neighbouring pixels in a cell differ.
    const int cx = x / 8, cy = y / 8, fine = ((x + y) % 2) * 40;
    return Colour{cx * 12 + fine, cy * 12 + fine, (cx * 7 + cy * 5) % 20 * 10};
  };
  const auto good = MeasureSolvability(Image(kSize, detailed));
  EXPECT_TRUE(good.solvable) << good.minSpread << " " << good.minDistance;

  // The same picture with one cell painted over in one colour.
  auto oneFlat = [&](int x, int y) {
    return x / 8 == 3 && y / 8 == 5 ? Colour{90, 90, 90} : detailed(x, y);
  };
  const auto flat = MeasureSolvability(Image(kSize, oneFlat));
  EXPECT_FALSE(flat.solvable);
  // Cells are numbered row by row with 20 to a row, so column 3 of row 5 is cell 103.
  EXPECT_EQ(flat.flattestCell, 5 * 20 + 3);
  EXPECT_LT(flat.minSpread, 0.001);

  // Two cells with the same content.
  auto twins = [&](int x, int y) {
    // Cell (17, 2) shows the pixels of cell (1, 8): adding 8 and 64 to the position inside the
    // cell moves it there. The measure must name the pair as 57 and 161, the lower number first.
    return x / 8 == 17 && y / 8 == 2 ? detailed(x % 8 + 8, y % 8 + 64) : detailed(x, y);
  };
  const auto alike = MeasureSolvability(Image(kSize, twins));
  EXPECT_FALSE(alike.solvable);
  EXPECT_EQ(alike.closestPair, (std::pair{2 * 20 + 17, 8 * 20 + 1}));
  EXPECT_LT(alike.minDistance, 0.001);

  // Too small to cut: never solvable.
  EXPECT_FALSE(MeasureSolvability(Image(40, detailed)).solvable);
}

TEST(DemoPictures, SameSeedSameBytesAndASolvablePicture) {
  const auto& pictures = Demo::DemoCatalogue::Get().Pictures();
  constexpr int kSize = 160;
  const Demo::PictureFiles first = Demo::DemoPictures::Make(pictures[0], kSize);
  const Demo::PictureFiles again = Demo::DemoPictures::Make(pictures[0], kSize);
  ASSERT_FALSE(first.full.empty());
  ASSERT_FALSE(first.thumbnail.empty());
  EXPECT_EQ(first.full, again.full);
  EXPECT_EQ(first.thumbnail, again.thumbnail);
  EXPECT_LT(first.thumbnail.size(), first.full.size());
  // Guards against a maker that ignores its input, which would pass the equality checks above.
  EXPECT_NE(Demo::DemoPictures::Make(pictures[1], kSize).full, first.full);
}

TEST(DemoPictures, AnUnsolvablePaintingIsPaintedAgainThenTheBestKept) {
  const Demo::DemoPicture& picture = Demo::DemoCatalogue::Get().Pictures()[2];
  Pictures::SolvabilityLimits easy;
  // With limits of 0 the first painting is good enough, so one attempt is made.
  easy.minSpread = easy.minDistance = 0;
  EXPECT_EQ(Demo::DemoPictures::Make(picture, 80, easy).attempts, 1);
  Pictures::SolvabilityLimits impossible;
  // No painting reaches a limit of 10, so all attempts are used up; a picture still comes back,
  // with its report saying that it is not solvable.
  impossible.minSpread = impossible.minDistance = 10;
  const Demo::PictureFiles kept = Demo::DemoPictures::Make(picture, 80, impossible);
  EXPECT_EQ(kept.attempts, Demo::DemoPictures::kMaxAttempts);
  EXPECT_FALSE(kept.report.solvable);
  EXPECT_FALSE(kept.full.empty());
}

TEST(DemoPictures, WritesBothFilesWithoutTemporariesLeft) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "demo_pictures_write";
  // Files left by an interrupted run would otherwise turn up in the listing.
  std::filesystem::remove_all(folder);
  const Demo::DemoPicture& picture = Demo::DemoCatalogue::Get().Pictures()[3];
  ASSERT_TRUE(Demo::DemoPictures::Write(folder, picture, Demo::DemoPictures::Make(picture, 80)));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order. After sorting, the full picture comes first
  // because '.' sorts before '_'.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{picture.code + ".jpg", picture.code + "_512x512.jpg"}));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace TesselonTools
