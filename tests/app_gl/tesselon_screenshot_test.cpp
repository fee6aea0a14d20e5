// The whole program rendered offscreen on the GL device, checked through its screenshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/app_test_support.h"
#include "app/scene/ad_placeholder_view.h"
#include "app/scene/game_road_screen.h"
#include "app/scene/game_templates.h"
#include "app/scene/tesselon_main.h"
#include "app/scene/theme.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"

namespace TesselonApp::testing {
namespace {

class TesselonRunTest : public CleanEngineTest {};

TEST_F(TesselonRunTest, OffscreenScreenshotShowsPiecesInTheTrayUnderAnEmptyBoard) {
  const std::filesystem::path shot = data.Path() / "shot.png";
  // The developer's flag opens the game once the splash has handed over (at 5 s at the latest).
  const int code = RunTesselon({"tesselon", "--offscreen", "--frames", "340", "--pieces", "36",
                                "--screenshot", shot.string(), "--data-dir", data.Path().string()});
  if (code != 0 && logs.Contains(engine::LogLevel::Error, "no window"))
    GTEST_SKIP() << "no OpenGL ES 3.0 context";
  ASSERT_EQ(code, 0);
  const engine::ReadResult file = engine::ReadFile(shot);
  ASSERT_TRUE(file.Ok()) << file.error;
  const std::optional<engine::CpuImage> image = engine::DecodeImage(file.bytes);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);

  // The game opens on a built-in picture: colourful pieces wait in the tray along the bottom,
  // while the framed board above them is still an empty, calm well.
  auto saturation = [](engine::Color32 p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
  };
  // Canvas units to pixels at this size, and the banner strip that may be up by now.
  const float scale = image->width / 1080.0f;
  const int trayTop =
      image->height -
      static_cast<int>((GameTemplates::kTrayHeight + AdPlaceholder::kBannerHeight) * scale);
  int colourfulInTray = 0;
  for (int y = trayTop; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (saturation(image->GetPixel(x, y)) > 80) ++colourfulInTray;
    }
  }
  EXPECT_GT(colourfulInTray, 2000);
  // The board between the top bar and the tool bar over its lower edge.
  const int boardTop = static_cast<int>(GameTemplates::kTopBarHeight * scale) + 50;
  const int boardBottom = trayTop - static_cast<int>(GameRoad::kToolBarHeight * scale) - 10;
  int colourfulOnBoard = 0;
  for (int y = boardTop; y < boardBottom; y += 4) {
    for (int x = 60; x < 480; x += 4) {
      if (saturation(image->GetPixel(x, y)) > 80) ++colourfulOnBoard;
    }
  }
  EXPECT_EQ(colourfulOnBoard, 0);
}

}  // namespace
}  // namespace TesselonApp::testing
