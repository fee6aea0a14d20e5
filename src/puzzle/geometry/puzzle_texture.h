#pragma once
// The picture texture as the puzzle model passes it along. The cutter never looks inside, so an
// opaque shared reference stands in until the renderer's texture handle exists; swapping this
// alias for that handle is the only change needed.

#include <memory>

namespace Veltrane::TesselonEngine::Model {

using PuzzleTexture = std::shared_ptr<void>;

}  // namespace Veltrane::TesselonEngine::Model
