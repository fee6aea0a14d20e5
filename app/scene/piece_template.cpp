#include "app/scene/piece_template.h"

#include <memory>

#include "app/scene/ui_build.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/raw_image.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/input/puzzle_piece_interaction.h"

namespace TesselonApp::GameTemplates {

engine::Template PieceTemplate() {
  return engine::Template(kPieceName, [] {
    namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
    std::unique_ptr<engine::GameObject> root = Ui::Root(kPieceName);
    auto* piece = root->AddComponent<Gameplay::PuzzlePiece>();
    root->AddComponent<engine::EventTrigger>();
    root->AddComponent<Gameplay::PuzzlePieceInteraction>();

    engine::GameObject* rotation = Ui::Child("Rotation", root.get());
    Ui::Stretch(rotation);
    engine::GameObject* imageObject = Ui::Child("Image", rotation);
    Ui::Stretch(imageObject);
    auto* image = imageObject->AddComponent<engine::RawImage>();

    piece->target = image->HandleOf<engine::RawImage>();
    piece->touchArea = image->HandleOf<engine::Graphic>();
    piece->rotationParent = Ui::RectOf(rotation)->HandleOf<engine::RectTransform>();
    return root;
  });
}

}  // namespace TesselonApp::GameTemplates
