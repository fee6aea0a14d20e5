#pragma once
// The shipped assets are found by the engine's lookup (engine/io/asset_folder.h); the game's
// loaders name it through Tools.

#include "engine/io/asset_folder.h"

namespace Veltrane::TesselonEngine::Tools {

using engine::AssetPath;

}  // namespace Veltrane::TesselonEngine::Tools
