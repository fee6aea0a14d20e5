#pragma once
// The picture texture as the puzzle model passes it along. The cutter never looks inside it; the
// board reads it through the handle, which resolves to null once the picture is destroyed.

#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace Veltrane::TesselonEngine::Model {

using PuzzleTexture = engine::Handle<engine::Texture>;

}  // namespace Veltrane::TesselonEngine::Model
