#include "app/scene/piece_template.h"

#include <memory>

#include "app/scene/ui_build.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/input/puzzle_piece_interaction.h"

namespace TesselonApp::GameTemplates {

engine::Template PieceTemplate() {
  return engine::Template(kPieceName, [] {
    namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
    std::unique_ptr<engine::GameObject> root = Ui::Root(kPieceName);
    // Anchored at the parent's lower-left corner: in the tray's row the anchored position is the
    // slot's centre.
    Ui::RectOf(root.get())->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    auto* piece = root->AddComponent<Gameplay::PuzzlePiece>();
    // The drag handler adds its own trigger, so that copies of a piece (the guide's demonstration
    // pieces) make theirs afresh.
    auto* drag = root->AddComponent<Gameplay::PuzzlePieceInteraction>();
    // The lift above the finger was tuned for a view ten world units high.
    drag->worldUnitSize = static_cast<float>(engine::Screen::Height()) / 10.0f;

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
