#pragma once
// Where the shipped assets are: $TESSELON_ASSETS when set (tests get it from CTest), else the
// first "assets" folder found beside the executable or up to four folders above it (build trees
// sit inside the repository), else "assets" under the working folder.

#include <filesystem>
#include <string_view>

namespace Veltrane::TesselonEngine::Tools {

std::filesystem::path AssetPath(std::string_view relative);

}  // namespace Veltrane::TesselonEngine::Tools
