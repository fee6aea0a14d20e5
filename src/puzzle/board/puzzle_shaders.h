#pragma once
// The puzzle's shaders, registered once under the names the board looks up.
//
// "Tesselon/Default" draws a piece: the picture through the raw image's uv rect (UV0), shown only
// where the mask tile "_MaskTex" is set at the piece's mask coordinates (UV1), lit along the
// outline by a bevel "_EffectSize" wide (in mask tile UV across) and "_EffectStrength" strong,
// then times the vertex colour and the colour multiplier (UV2). Alpha blended.
// "Tesselon/Blur" softens a single-channel texture by about "_BlurX" and "_BlurY" (UV units) each
// way: four bilinear taps, which for a step of one texel is a 3 x 3 tent. It reads at the pixel
// it writes, so the target has the source's size; whatever geometry covers a pixel, the pixel
// gets the same value. Opaque.
// "Hidden/PuzzleMaskCopy" copies the source's pixel under each pixel it covers (same sizes).

namespace Veltrane::TesselonEngine::Gameplay {

inline constexpr const char* kPuzzlePieceShader = "Tesselon/Default";
inline constexpr const char* kPuzzleBlurShader = "Tesselon/Blur";
inline constexpr const char* kPuzzleMaskCopyShader = "Hidden/PuzzleMaskCopy";
// The mask mesh is drawn solid white with the engine's plain colour shader.
inline constexpr const char* kPuzzleMaskMeshShader = "Hidden/Color";

// Registers the shaders the first time; later calls do nothing.
void RegisterPuzzleShaders();

// On the GL device: builds the board's shaders now (the mask mesh's, the blur, the copy and the
// piece shader), each drawn once into a 1 x 1 texture of the format the board draws into, so the
// first game's mask build does not wait for the driver to compile them; logs how long it took.
// Any other device has nothing to build: false, and nothing is done. Main thread only.
bool WarmPuzzleShaders();

}  // namespace Veltrane::TesselonEngine::Gameplay
