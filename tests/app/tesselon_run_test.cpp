// The whole program, run as it ships, headless for a few frames (the GL run is in tests/app_gl).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/tesselon_main.h"
#include "app/scene/theme.h"
#include "app_test_support.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"

namespace TesselonApp::testing {
namespace {

class TesselonRunTest : public CleanEngineTest {};

// Past the splash's 5 s mark, so the run reaches the main scene whatever the requests do.
TEST_F(TesselonRunTest, HeadlessRunIsClean) {
  const int code = RunTesselon(
      {"tesselon", "--headless", "--frames", "400", "--data-dir", data.Path().string()});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Tesselon starting"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Tesselon stopped"));
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Warning).empty())
      << ::testing::PrintToString(logs.Texts(engine::LogLevel::Warning));
  // Quitting wrote the app save into the data folder it was given.
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "AppData" / "AppData"));
}

TEST_F(TesselonRunTest, BadFlagIsRefused) {
  EXPECT_EQ(RunTesselon({"tesselon", "--frames", "zero"}), kExitBadArguments);
}

}  // namespace
}  // namespace TesselonApp::testing
