/*
 * Turns the command line into LaunchOptions and prints the usage text. The basic Parse recognises
 * the engine's flags and leaves everything else in gameArgs; the overload with game flags runs it
 * first, then filters those leftovers against the game's list. Bad input never stops parsing: each
 * problem adds a line to errors and the scan goes on. GameFlag later searches the surviving
 * gameArgs.
 */
#include "engine/app/launch_options.h"

#include <algorithm>
#include <charconv>

#include "engine/core/format.h"

namespace engine {
namespace {

// A bare "--" is not a flag, and neither is "-5", so both can serve as values.
bool IsFlag(std::string_view arg) {
  return arg.size() > 2 && arg.substr(0, 2) == "--";
}

std::optional<int> ParseInt(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12px" stops before the end and fails, as do empty text and
  // values too big for int.
  if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i]);
  return Parse(args);
}

// This table feeds only the usage text. Parse compares names itself, so a new engine flag needs an
// entry here and a branch there.
const std::vector<FlagSpec>& LaunchOptions::EngineFlags() {
  static const std::vector<FlagSpec> flags = {
      {"--offscreen", "", "render with SDL's offscreen driver: a real GL context, no display"},
      {"--headless", "", "no window and no GL: the null device"},
      {"--frames", "N", "quit after N frames"},
      {"--screenshot", "FILE", "write the last frame as a PNG at exit"},
      {"--data-dir", "DIR", "the data folder (saves, preferences, log, picture cache)"},
      {"--width", "W", "the window's width in pixels (default 540)"},
      {"--height", "H", "the window's height in pixels (default 960)"},
      {"--help", "", "print this help and exit"},
  };
  return flags;
}

std::string LaunchOptions::Usage(std::string_view program, const std::vector<FlagSpec>& gameFlags) {
  std::vector<const FlagSpec*> all;
  for (const FlagSpec& f : EngineFlags())
    all.push_back(&f);
  for (const FlagSpec& f : gameFlags)
    all.push_back(&f);
  size_t width = 0;
  auto head = [](const FlagSpec& f) {
    return f.valueName.empty() ? f.name : f.name + " " + f.valueName;
  };
  for (const FlagSpec* f : all)
    width = std::max(width, head(*f).size());
  std::string out = Format("usage: {0} [flags]\n", program);
  for (const FlagSpec* f : all) {
    std::string line = "  " + head(*f);
    // Pads to the widest head plus two spaces so the help texts line up. If "--screenshot FILE"
    // (17 characters) is the widest, "--help" (6) gets 13 spaces.
    line.append(width + 2 - head(*f).size(), ' ');
    out += line + f->help + "\n";
  }
  return out;
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args,
                                   const std::vector<FlagSpec>& gameFlags) {
  // Engine flags and their values are already gone from gameArgs after this pass, so the loop
  // below sees only what the engine did not recognise.
  LaunchOptions o = Parse(args);
  std::vector<std::string> kept;
  const std::vector<std::string>& rest = o.gameArgs;
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& arg = rest[i];
    auto spec = std::find_if(gameFlags.begin(), gameFlags.end(),
                             [&](const FlagSpec& f) { return f.name == arg; });
    if (spec == gameFlags.end()) {
      o.errors.push_back(IsFlag(arg) ? Format("unknown flag {0} (see --help)", arg)
                                     : Format("unexpected argument \"{0}\" (see --help)", arg));
      continue;
    }
    kept.push_back(arg);
    if (spec->valueName.empty()) continue;
    if (i + 1 >= rest.size() || IsFlag(rest[i + 1])) {
      o.errors.push_back(Format("{0} needs a value", arg));
      // The flag itself stays in kept, so GameFlag still finds it and gives an empty string.
      continue;
    }
    // Stepping past the value keeps the next turn from reporting it as an unexpected argument.
    kept.push_back(rest[++i]);
  }
  o.gameArgs = std::move(kept);
  return o;
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
  LaunchOptions o;
  const size_t n = args.size();
  for (size_t i = 0; i < n; ++i) {
    // Bound to the flag's own element, so error messages still name the flag after value() has
    // moved i on.
    const std::string& arg = args[i];
    // Takes the flag's value, or records that it is missing.
    auto value = [&](std::string& out) {
      // A following flag is not swallowed: "--screenshot --headless" records an error for the
      // first and still applies the second.
      if (i + 1 >= n || IsFlag(args[i + 1])) {
        o.errors.push_back(Format("{0} needs a value", arg));
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](int& out, int min, int max) {
      std::string text;
      if (!value(text)) return;
      // Only a valid number reaches the option; otherwise it keeps what it had.
      if (std::optional<int> v = ParseInt(text, min, max)) {
        out = *v;
      } else {
        o.errors.push_back(
            Format("{0} needs a whole number from {1} to {2}, got \"{3}\"", arg, min, max, text));
      }
    };
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--offscreen") {
      o.offscreen = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      // The minimum of 1 makes "--frames 0" an error, as 0 is the field's own mark for no limit.
      number(o.frames, 1, 1 << 30);
    } else if (arg == "--screenshot") {
      value(o.screenshot);
    } else if (arg == "--data-dir") {
      value(o.dataDir);
    } else if (arg == "--width") {
      number(o.width, 1, kMaxSize);
    } else if (arg == "--height") {
      number(o.height, 1, kMaxSize);
    } else {
      o.gameArgs.push_back(arg);
    }
  }
  return o;
}

// The first occurrence wins when a game flag is repeated, whereas a repeated engine flag takes its
// last valid value.
std::optional<std::string> LaunchOptions::GameFlag(std::string_view name) const {
  for (size_t i = 0; i < gameArgs.size(); ++i) {
    if (gameArgs[i] != name) continue;
    if (i + 1 < gameArgs.size() && !IsFlag(gameArgs[i + 1])) return gameArgs[i + 1];
    return std::string();
  }
  return std::nullopt;
}

}  // namespace engine
