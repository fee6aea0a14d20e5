#include "engine/app/launch_options.h"

#include <charconv>

#include "engine/core/format.h"

namespace engine {
namespace {

bool IsFlag(std::string_view arg) {
  return arg.size() > 2 && arg.substr(0, 2) == "--";
}

std::optional<int> ParseInt(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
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

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
  LaunchOptions o;
  const size_t n = args.size();
  for (size_t i = 0; i < n; ++i) {
    const std::string& arg = args[i];
    // Takes the flag's value, or records that it is missing.
    auto value = [&](std::string& out) {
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
      if (std::optional<int> v = ParseInt(text, min, max)) {
        out = *v;
      } else {
        o.errors.push_back(
            Format("{0} needs a whole number from {1} to {2}, got \"{3}\"", arg, min, max, text));
      }
    };
    if (arg == "--offscreen") {
      o.offscreen = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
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

std::optional<std::string> LaunchOptions::GameFlag(std::string_view name) const {
  for (size_t i = 0; i < gameArgs.size(); ++i) {
    if (gameArgs[i] != name) continue;
    if (i + 1 < gameArgs.size() && !IsFlag(gameArgs[i + 1])) return gameArgs[i + 1];
    return std::string();
  }
  return std::nullopt;
}

}  // namespace engine
