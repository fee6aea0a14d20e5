// The whole program rendered offscreen on the GL device, checked through its screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/app_test_support.h"
#include "app/scene/tesselon_main.h"
#include "app/scene/theme.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"

namespace TesselonApp::testing {
namespace {

class TesselonRunTest : public CleanEngineTest {};

TEST_F(TesselonRunTest, OffscreenScreenshotShowsTheCalmBackground) {
  const std::filesystem::path shot = data.Path() / "shot.png";
  const int code = RunTesselon({"tesselon", "--offscreen", "--frames", "10", "--screenshot",
                                shot.string(), "--data-dir", data.Path().string()});
  if (code != 0 && logs.Contains(engine::LogLevel::Error, "no window"))
    GTEST_SKIP() << "no OpenGL ES 3.0 context";
  ASSERT_EQ(code, 0);
  const engine::ReadResult file = engine::ReadFile(shot);
  ASSERT_TRUE(file.Ok()) << file.error;
  const std::optional<engine::CpuImage> image = engine::DecodeImage(file.bytes);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);

  // Light above, deep below, each close to the theme's colours (the faint lights add a little).
  auto near = [](engine::Color32 pixel, engine::Color expected) {
    const engine::Color32 e = engine::ToColor32(expected);
    return std::abs(pixel.r - e.r) <= 24 && std::abs(pixel.g - e.g) <= 24 &&
           std::abs(pixel.b - e.b) <= 24;
  };
  const engine::Color32 top = image->GetPixel(270, 2);
  const engine::Color32 bottom = image->GetPixel(40, 957);
  EXPECT_TRUE(near(top, Theme::kBackgroundTop))
      << int(top.r) << " " << int(top.g) << " " << int(top.b);
  EXPECT_TRUE(near(bottom, Theme::kBackgroundBottom))
      << int(bottom.r) << " " << int(bottom.g) << " " << int(bottom.b);
  EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
}

}  // namespace
}  // namespace TesselonApp::testing
