/*
 * Checks that the pictures built into the game are present, decode as square JPEGs of the right
 * size and have enough detail in every cell, and that names outside the built-in set are refused.
 * Decode and FlattestCell measure the image, while the names and bytes come from the content code
 * under test. The last test redirects the asset folder through an environment variable, which is
 * process-wide, so it puts the old value back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/built_in_pictures.h"
#include "content/category_picture_local_data.h"
#include "engine/core/log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace Veltrane::TesselonEngine::Data {
namespace {

// Pixels lie row by row without padding, three bytes each, so rgb holds width * height * 3 bytes.
struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

std::optional<Decoded> Decode(const std::vector<std::uint8_t>& bytes) {
  int w = 0, h = 0, channels = 0;
  // The final 3 asks stb for three channels whatever the file holds, which the indexing in
  // FlattestCell relies on.
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 3);
  if (pixels == nullptr) return std::nullopt;
  // Copied into a vector so that the buffer owned by stb can be freed here.
  Decoded d{w, h, std::vector<unsigned char>(pixels, pixels + static_cast<size_t>(w) * h * 3)};
  stbi_image_free(pixels);
  return d;
}

// The smallest colour spread (summed standard deviation of the three channels) over the cells of
// a 20 x 20 cut: a flat cell would be a piece with nothing to place it by.
double FlattestCell(const Decoded& image) {
  // The picture must be at least 20 pixels each way, or a cell would have no pixels and count
  // would be 0.
  constexpr int kCells = 20;
  double flattest = 1e9;
  for (int cy = 0; cy < kCells; ++cy) {
    for (int cx = 0; cx < kCells; ++cx) {
      double sum[3] = {}, squares[3] = {};
      int count = 0;
      // Both bounds use the same formula, so cells meet without gap or overlap. With 1024 pixels
      // the first cell covers 0 to 50 and the last 972 to 1023.
      for (int y = cy * image.height / kCells; y < (cy + 1) * image.height / kCells; ++y) {
        for (int x = cx * image.width / kCells; x < (cx + 1) * image.width / kCells; ++x) {
          const unsigned char* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
          for (int c = 0; c < 3; ++c)
            sum[c] += p[c], squares[c] += double(p[c]) * p[c];
          ++count;
        }
      }
      double spread = 0;
      for (int c = 0; c < 3; ++c) {
        const double mean = sum[c] / count;
        // Rounding can leave a uniform cell with a variance slightly below 0, and the square root
        // of that would be NaN.
        spread += std::sqrt(std::max(0.0, squares[c] / count - mean * mean));
      }
      flattest = std::min(flattest, spread);
    }
  }
  return flattest;
}

TEST(PictureAssets, EveryBuiltInPictureShipsAsThumbnailAndFullPicture) {
  for (const auto& record : CategoryPictureLocalData::categoryPictureItemDatas()) {
    for (const bool big : {false, true}) {
      SCOPED_TRACE(BuiltInPictureName(record->Code, big));
      const std::vector<std::uint8_t> bytes = LoadBuiltInPicture(record->Code, big);
      // ASSERT, since the next lines index the bytes.
      ASSERT_GT(bytes.size(), 4u);
      EXPECT_EQ(bytes[0], 0xFF);  // JPEG start-of-image marker
      EXPECT_EQ(bytes[1], 0xD8);
      const std::optional<Decoded> image = Decode(bytes);
      ASSERT_TRUE(image.has_value());
      const int side = big ? 1024 : 512;
      EXPECT_EQ(image->width, side);
      EXPECT_EQ(image->height, side);
      if (big) {
        // The spread is summed over three channels, so 12 means an average deviation of 4 per
        // channel.
        EXPECT_GT(FlattestCell(*image), 12.0);
      }
    }
  }
}

TEST(PictureAssets, ResourceNamesFollowTheCode) {
  EXPECT_EQ(BuiltInPictureName("I20250908134015A138", false), "PrePic/I20250908134015A138");
  EXPECT_EQ(BuiltInPictureName("I20250908134015A138", true), "PrePic/I20250908134015A138_big");
  EXPECT_EQ(BuiltInPicturePath("I20250908134015A138", true).filename(),
            "I20250908134015A138_big.jpg");
}

TEST(PictureAssets, OnlyBuiltInCodesAreLoaded) {
  engine::LogCapture log;
  // Pasted into a path, this name would lead back to a real picture, so the refusal must come from
  // comparing codes and not from a missing file.
  EXPECT_TRUE(LoadBuiltInPicture("../PrePic/I20250908134015A138", false).empty());
  EXPECT_TRUE(LoadBuiltInPicture("", true).empty());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Not a built-in picture: ../PrePic/I20250908134015A138",
                                      "Not a built-in picture: "}));
}

TEST(PictureAssets, AMissingFileGivesNoBytesAndAnError) {
  const char* saved = std::getenv("TESSELON_ASSETS");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string restore = saved ? saved : "";
  const auto empty = std::filesystem::temp_directory_path() / "tesselon_no_assets";
  setenv("TESSELON_ASSETS", empty.c_str(), 1);
  engine::LogCapture log;
  // EXPECT lets the test run on after a failure, so the variable is still restored below.
  EXPECT_TRUE(LoadBuiltInPicture("I20250908114718A482", false).empty());
  if (saved) {
    setenv("TESSELON_ASSETS", restore.c_str(), 1);
  } else {
    unsetenv("TESSELON_ASSETS");
  }
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "Built-in picture missing: " + (empty / "PrePic/I20250908114718A482.jpg").string()));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Data
