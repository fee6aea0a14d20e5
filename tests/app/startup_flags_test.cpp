// The command line as a player or a script meets it: --help, refused flags, the content host.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scene/app_session.h"
#include "app/scene/game_launcher.h"
#include "app/scene/tesselon_main.h"
#include "app_test_support.h"
#include "engine/io/files.h"
#include "game/game_panel.h"
#include "puzzle/board/puzzle.h"

namespace TesselonApp::testing {
namespace {

// Exercises the flags through two entry points. RunTesselon takes the whole argument list and
// returns an exit code, which suits help and refused flags, where the run must end before the app
// starts. StartApp brings up a session, from which the other tests read whether the content host
// came from the flag, the preference or the embedded service, and whether the picture flag opened
// its game.
class StartupFlagsTest : public CleanEngineTest {};

TEST_F(StartupFlagsTest, HelpListsEveryFlagAndStartsNothing) {
  ::testing::internal::CaptureStdout();
  // The data folder is passed so that the emptiness check at the end looks at the folder this run
  // was given.
  const int code = RunTesselon({"tesselon", "--help", "--data-dir", data.Path().string()});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // Engine flags first, then game flags: the loop below reads one output line per flag, so a
  // missing, extra or misplaced flag fails.
  std::vector<engine::FlagSpec> flags = engine::LaunchOptions::EngineFlags();
  flags.insert(flags.end(), AppSession::GameFlags().begin(), AppSession::GameFlags().end());
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "usage: tesselon [flags]");
  for (const engine::FlagSpec& flag : flags) {
    ASSERT_TRUE(std::getline(lines, line)) << flag.name;
    // rfind limited to position 0 is a prefix test: two spaces, then the flag's name.
    EXPECT_EQ(line.rfind("  " + flag.name, 0), 0u) << line;
    EXPECT_NE(line.find(flag.help), std::string::npos) << line;
  }
  EXPECT_FALSE(std::getline(lines, line)) << line;
  EXPECT_FALSE(logs.Contains("Tesselon starting"));
  EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST_F(StartupFlagsTest, BadCommandLinesAreRefusedBeforeAnythingStarts) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // These arguments go last on the command line, which is why a lone --picture has no value to
  // take. The host cases cover plain http to another machine and an https address with a path.
  const Case cases[] = {
      {{"--bogus"}, "unknown flag --bogus (see --help)"},
      {{"--headless", "stray"}, "unexpected argument \"stray\" (see --help)"},
      {{"--picture"}, "--picture needs a value"},
      {{"--frames", "zero"}, "--frames needs a whole number from 1 to 1073741824, got \"zero\""},
      {{"--content-host", "http://example.com"},
       "--content-host needs https://host[:port], or http:// to this machine, got "
       "\"http://example.com\""},
      {{"--content-host", "https://example.com/api"},
       "--content-host needs https://host[:port], or http:// to this machine, got "
       "\"https://example.com/api\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The cases share one log; clearing it leaves only this run's messages to check.
    logs.Clear();
    std::vector<std::string> args = {"tesselon", "--data-dir", data.Path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(RunTesselon(args), kExitBadArguments);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.error))
        << ::testing::PrintToString(logs.Texts());
    EXPECT_FALSE(logs.Contains("Tesselon starting"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

class StartupContentHostTest : public AppTest {};

TEST_F(StartupContentHostTest, AConfiguredHostReplacesTheEmbeddedService) {
  ASSERT_TRUE(StartApp({"--content-host", "https://content.example.com/"}));
  EXPECT_EQ(session->ContentService(), nullptr);
  // A lone slash after the host is accepted and dropped, unlike the /api path refused above.
  EXPECT_EQ(session->ContentHost(), "https://content.example.com");
  StopApp();

  ASSERT_TRUE(StartApp());
  ASSERT_NE(session->ContentService(), nullptr);
  EXPECT_EQ(session->ContentHost(), session->ContentService()->BaseUrl());
  // Only the start is compared, which leaves the port open.
  EXPECT_EQ(session->ContentHost().rfind("http://127.0.0.1:", 0), 0u);
}

TEST_F(StartupContentHostTest, TheHostPreferenceIsUsedWhenValidAndIgnoredWhenNot) {
  // Replaces the whole preference file, so it has to run before StartApp, while no app is running.
  // The host goes into the "string" section.
  auto writePreference = [this](const std::string& host) {
    const nlohmann::json prefs = {{"string", {{kContentHostPreference, host}}}};
    ASSERT_TRUE(engine::WriteTextFileAtomic(data.Path() / "prefs.json", prefs.dump()));
  };
  writePreference("https://pref.example.com");
  ASSERT_TRUE(StartApp());
  EXPECT_EQ(session->ContentHost(), "https://pref.example.com");
  EXPECT_EQ(session->ContentService(), nullptr);
  StopApp();

  // A bad preference is logged and passed over and the app still starts, whereas a bad flag value
  // ends the run with kExitBadArguments.
  writePreference("ftp://pref.example.com");
  ASSERT_TRUE(StartApp());
  ASSERT_NE(session->ContentService(), nullptr);
  EXPECT_EQ(session->ContentHost(), session->ContentService()->BaseUrl());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            "Tesselon: the preference ContentHost \"ftp://pref.example.com\" is "
                            "not a content host; using the embedded content service"));
}

TEST_F(StartupContentHostTest, TheDeveloperFlagOpensAGameAfterTheSplash) {
  const std::string code =
      Veltrane::TesselonEngine::Data::CategoryPictureLocalData::GetPreset8().at(2)->Code;
  ASSERT_TRUE(StartApp({"--picture", code, "--pieces", "64"}));
  ASSERT_TRUE(StepUntilMainScene());
  GameLauncher* launcher = GameLauncher::Instance();
  ASSERT_NE(launcher, nullptr);
  auto* panel = Find<Tesselon::Scripts::Menu::Panel::View::GamePanel>();
  // The panel is looked up again on each poll, as it may not exist at first, and its puzzle is
  // read only after IsGameReady holds.
  ASSERT_TRUE(StepUntil([&] {
    panel = Find<Tesselon::Scripts::Menu::Panel::View::GamePanel>();
    return panel != nullptr && panel->IsGameReady();
  }));
  EXPECT_EQ(launcher->PictureCode(), code);
  EXPECT_EQ(panel->Puzzle()->GetPiecesCount(), 64);
}

}  // namespace
}  // namespace TesselonApp::testing
