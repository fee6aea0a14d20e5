// Runs the embedded content service on its own, for looking at the demo catalogue with a browser
// or curl. Prints the base URL and serves until stdin closes or a line is entered.
//
// Usage: serve_demo_content [CACHE_DIR]

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/content_service/embedded_content_service.h"

int main(int argc, char** argv) {
  const std::filesystem::path cache =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::temp_directory_path() / "tesselon-demo-content";
  TesselonTools::EmbeddedContentService service;
  if (!service.Start(cache)) return 1;
  std::printf("%s\n", service.BaseUrl().c_str());
  std::fflush(stdout);
  std::string line;
  std::getline(std::cin, line);
  service.Stop();
  return 0;
}
