/*
 * Turns the command line into an exit code, checking parse errors before help and version, so an
 * error reported beside --help gives 2 and no usage text.
 */
#include "app/scene/tesselon_main.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/scene/app_session.h"
#include "engine/app/launch_options.h"
#include "engine/core/log.h"

namespace TesselonApp {

int RunTesselon(const std::vector<std::string>& args) {
  engine::LaunchOptions options = AppSession::ParseArguments(args);
  const std::string program = args.empty() ? "tesselon" : args.front();
  if (!options.errors.empty()) {
    for (const std::string& e : options.errors)
      engine::Log::Error(e);
    return kExitBadArguments;
  }
  if (options.help) {
    std::fputs(engine::LaunchOptions::Usage(program, AppSession::GameFlags()).c_str(), stdout);
    return EXIT_SUCCESS;
  }
  if (options.GameFlag("--version")) {
    engine::Log::Info("Tesselon");
    return EXIT_SUCCESS;
  }
  // The options are moved into the session here, so the flag checks have to stay above and nothing
  // below may read them.
  AppSession session(std::move(options));
  if (!session.Start()) return EXIT_FAILURE;
  const int code = session.Run();
  session.Shutdown();
  return code;
}

}  // namespace TesselonApp
