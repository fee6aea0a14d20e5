#pragma once
// The pixels of the eight built-in pictures, shipped under assets/PrePic/: "<code>.jpg" is the
// 512 x 512 thumbnail, "<code>_big.jpg" the 1024 x 1024 full picture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Veltrane::TesselonEngine::Data {

// The resource name: "PrePic/" + code, with "_big" for the full picture.
std::string BuiltInPictureName(std::string_view code, bool big);

// Where the file of a resource name lies, below the shipped assets (engine::AssetFolder).
std::filesystem::path BuiltInPicturePath(std::string_view code, bool big);

// The JPEG bytes; empty (with a log line) for a code that is not built in or a missing file.
std::vector<std::uint8_t> LoadBuiltInPicture(std::string_view code, bool big);

}  // namespace Veltrane::TesselonEngine::Data
