/*
 * Checks how command-line words become launch options: known flags fill typed fields, other words
 * are kept for the game, and a bad or missing value adds an error while its field keeps the
 * default. Parse is fed both as argc with argv and as a ready list of words. The last test covers
 * the target frame rate, which is static state and is therefore put back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/launch_options.h"

namespace engine {
namespace {

TEST(LaunchOptions, ParsesEngineFlagsAndKeepsTheRestForTheGame) {
  const char* argv[] = {"tesselon",     "--offscreen", "--frames",   "5",      "--picture", "P01",
                        "--screenshot", "/tmp/x.png",  "--data-dir", "/tmp/d", "--pieces",  "36",
                        "--width",      "320",         "--height",   "480",    "--mute"};
  LaunchOptions o = LaunchOptions::Parse(static_cast<int>(std::size(argv)), argv);
  EXPECT_TRUE(o.errors.empty());
  EXPECT_TRUE(o.offscreen);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.screenshot, "/tmp/x.png");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.width, 320);
  EXPECT_EQ(o.height, 480);
  // The program name in argv[0] is left out. Unknown words stay in their order, a flag and its
  // value as two separate entries.
  EXPECT_EQ(o.gameArgs, (std::vector<std::string>{"--picture", "P01", "--pieces", "36", "--mute"}));
  EXPECT_EQ(o.GameFlag("--picture"), "P01");
  EXPECT_EQ(o.GameFlag("--pieces"), "36");
  // A flag given as the last word still returns a string, while an absent one returns nullopt, so
  // a caller can tell the two apart.
  EXPECT_EQ(o.GameFlag("--mute"), "");
  EXPECT_EQ(o.GameFlag("--missing"), std::nullopt);
}

TEST(LaunchOptions, DefaultsWithNoArguments) {
  // The list form has no program name in front: its first word is already read as an argument.
  LaunchOptions o = LaunchOptions::Parse(std::vector<std::string>{});
  EXPECT_FALSE(o.offscreen);
  // Zero can only mean that no count was given, since the parser refuses an explicit 0.
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
  EXPECT_TRUE(o.screenshot.empty());
  EXPECT_TRUE(o.gameArgs.empty());
}

TEST(LaunchOptions, BadValuesAreReportedAndKeepTheirDefaults) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The cases cover text, both ends of the range, a number with trailing letters (not read as 12),
  // a flag that ends the list, and a flag followed by another flag.
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames needs a whole number from 1 to 1073741824, got \"abc\""},
      {{"--frames", "0"}, "--frames needs a whole number from 1 to 1073741824, got \"0\""},
      {{"--frames", "-3"}, "--frames needs a whole number from 1 to 1073741824, got \"-3\""},
      {{"--frames", "12x"}, "--frames needs a whole number from 1 to 1073741824, got \"12x\""},
      {{"--width", "99999"}, "--width needs a whole number from 1 to 16384, got \"99999\""},
      {{"--height"}, "--height needs a value"},
      {{"--screenshot", "--offscreen"}, "--screenshot needs a value"},
      {{"--data-dir"}, "--data-dir needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    LaunchOptions o = LaunchOptions::Parse(c.args);
    // Comparing the whole list also proves that one mistake gives exactly one error.
    EXPECT_EQ(o.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_TRUE(o.screenshot.empty());
  }
  // The flag after a missing value is still read as a flag.
  EXPECT_TRUE(LaunchOptions::Parse({"--screenshot", "--offscreen"}).offscreen);
}

TEST(Application, TargetFrameRateFallsBackAndIsCapped) {
  const int before = Application::TargetFrameRate();
  Application::SetTargetFrameRate(120);
  EXPECT_EQ(Application::TargetFrameRate(), 120);
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), Application::kDefaultFrameRate);
  Application::SetTargetFrameRate(-1);
  EXPECT_EQ(Application::TargetFrameRate(), Application::kDefaultFrameRate);
  Application::SetTargetFrameRate(100000);
  EXPECT_EQ(Application::TargetFrameRate(), Application::kMaxFrameRate);
  Application::SetTargetFrameRate(before);
}

}  // namespace
}  // namespace engine
