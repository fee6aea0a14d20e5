#pragma once
// The program itself, apart from main() so that the end-to-end tests run exactly what ships:
// parse the command line, start the application, plug in the interface toolkit, build and load
// the main scene, run the frames, and tear the scene down while the devices still exist.

#include <string>
#include <vector>

namespace TesselonApp {

constexpr int kExitBadArguments = 2;

// `args[0]` is the program. Returns the process's exit code.
int RunTesselon(const std::vector<std::string>& args);

}  // namespace TesselonApp
