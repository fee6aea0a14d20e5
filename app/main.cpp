/*
 * Copies the command line into strings and exits with RunTesselon's result.
 */
#include <string>
#include <vector>

#include "app/scene/tesselon_main.h"

int main(int argc, char** argv) {
  return TesselonApp::RunTesselon(std::vector<std::string>(argv, argv + argc));
}
