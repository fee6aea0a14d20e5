#pragma once
// The piece-count chooser "ChooseDiffcultPanel" of the gameplay canvas, built in code as an
// editor would have authored it (canvas units of the 1080 x 1920 reference):
//
//   ChooseDiffcultPanel  PuzzleChooseDiffcultPanel with its canvas group, over a calm backdrop
//     BackButton         back to the library
//     PictureGroup       the picture (thumbnail first, then the full picture) in a frame
//     SaveShareGroup     save and share for a finished picture
//     BottomGroup        the big carousel (the centred count, large), the small one the player
//                        moves (one entry per count, its highlight being the count's mask), the
//                        star reward, the Play button and the loading bar

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::GameRoad {

constexpr const char* kChooserName = "ChooseDiffcultPanel";

// Builds the chooser as the first child of the gameplay canvas's content, so that the game
// screen opens over it.
engine::GameObject* BuildChooser(engine::GameObject* gameplayContent);

}  // namespace TesselonApp::GameRoad
