#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      engine::Log::Info("Tesselon");
      return EXIT_SUCCESS;
    }
  }
  engine::Log::Info("Tesselon starting");
  engine::Log::Info("Tesselon stopped");
  return EXIT_SUCCESS;
}
