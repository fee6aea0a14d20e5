#pragma once
// The command line of the app. Flags the engine knows:
//   --offscreen          SDL's offscreen video driver: a real GL context, no display
//   --headless           no window and no GL at all: the null device (scripts, e2e runs)
//   --frames N           quit after N frames (N >= 1)
//   --screenshot FILE    PNG of the last frame's back buffer, written at exit
//   --data-dir DIR       the data folder, over the environment
//   --width W --height H the window's size (default 540 x 960)
//   --help               HelpRequested(): the caller prints Usage() and starts nothing
// With no list of game flags, everything else is kept, in order, for the game (for example
// "--picture CODE --pieces N"). With one, only those flags are kept and anything else (an unknown
// flag, a stray word) is an error, so a mistyped flag is never silently ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One flag of the game, for parsing and for the usage text.
struct FlagSpec {
  std::string name;       // with the dashes: "--picture"
  std::string valueName;  // "CODE"; empty for a switch
  std::string help;       // one line
};

struct LaunchOptions {
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr int kMaxSize = 16384;

  bool offscreen = false;
  bool headless = false;
  int frames = 0;  // 0: until the app quits
  std::string screenshot;
  std::string dataDir;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  std::vector<std::string> gameArgs;
  // One line per bad flag; a bad flag keeps its default.
  std::vector<std::string> errors;
  bool help = false;

  // argv[0] is the program and is skipped.
  static LaunchOptions Parse(int argc, const char* const* argv);
  static LaunchOptions Parse(const std::vector<std::string>& args);
  // `args` without the program; only `gameFlags` are accepted besides the engine's own.
  static LaunchOptions Parse(const std::vector<std::string>& args,
                             const std::vector<FlagSpec>& gameFlags);

  // "usage: PROGRAM [flags]" and then every flag, the engine's and the game's, one line each.
  static std::string Usage(std::string_view program, const std::vector<FlagSpec>& gameFlags);
  static const std::vector<FlagSpec>& EngineFlags();

  // The game's "--name value": the value; "--name" followed by another flag or by nothing: "".
  // nullopt when the flag is absent. `name` includes the dashes.
  std::optional<std::string> GameFlag(std::string_view name) const;
};

}  // namespace engine
