#pragma once
// The program itself, apart from main() so that the end-to-end tests run exactly what ships:
// parse the command line (--help prints every flag; a bad or unknown flag is refused), then run
// one AppSession to its end.

#include <string>
#include <vector>

namespace TesselonApp {

constexpr int kExitBadArguments = 2;

// `args[0]` is the program. Returns the process's exit code.
int RunTesselon(const std::vector<std::string>& args);

}  // namespace TesselonApp
