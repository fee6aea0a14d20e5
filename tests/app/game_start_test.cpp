// The first game the app opens, from the command line, and the piece template the board uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/game_start.h"
#include "app/scene/piece_template.h"
#include "app_test_support.h"
#include "content/category_picture_local_data.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/raw_image.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/input/puzzle_piece_interaction.h"

namespace TesselonApp::testing {
namespace {

using Veltrane::TesselonEngine::Data::CategoryPictureLocalData;

// Expected picture codes are read from the preset list by position, so reordering or renaming
// presets does not break the cases below.
std::string BuiltInCode(int index) {
  return CategoryPictureLocalData::GetPreset8().at(index)->Code;
}

TEST_F(CleanEngineTest, GameStartFromTheCommandLine) {
  const std::string first = BuiltInCode(0);
  const std::string third = BuiltInCode(2);
  struct Case {
    std::vector<std::string> args;
    std::string code;
    // Pieces and difficulty go together: in these rows 36 is index 0, 100 is index 2 and 400 is
    // index 5.
    int pieces;
    int difficulty;
    bool warns;
  };
  // A bad or missing value falls back to the first preset or to 36 pieces, with a warning. "64x"
  // must give 36, not 64, so a number with trailing characters is refused whole rather than read
  // up to the letter.
  const std::vector<Case> cases = {
      {{}, first, 36, 0, false},
      {{"--picture", third, "--pieces", "100"}, third, 100, 2, false},
      {{"--pieces", "400"}, first, 400, 5, false},
      {{"--picture", "NotAPicture"}, first, 36, 0, true},
      {{"--pieces", "37"}, first, 36, 0, true},
      {{"--pieces", "64x"}, first, 36, 0, true},
      {{"--pieces"}, first, 36, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // Without this, the warning from the "NotAPicture" row would still be in the log and satisfy
    // the later rows even if they logged nothing.
    logs.Clear();
    // The first entry stands where the program name does on a real command line; the case's
    // options follow it.
    std::vector<std::string> args = {"tesselon"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameStartRequest request =
        GameStartRequest::FromOptions(engine::LaunchOptions::Parse(args));
    EXPECT_EQ(request.pictureCode, c.code);
    EXPECT_EQ(request.pieces, c.pieces);
    EXPECT_EQ(request.DifficultyIndex(), c.difficulty);
    EXPECT_EQ(!logs.Texts(engine::LogLevel::Warning).empty(), c.warns);
  }
}

TEST_F(CleanEngineTest, PieceTemplateWiresItsOwnParts) {
  namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
  const engine::Template piece = GameTemplates::PieceTemplate();
  // Both copies exist before either is checked, so a reference shared between them would fail for
  // at least one.
  engine::GameObject* a = engine::Instantiate(piece);
  engine::GameObject* b = engine::Instantiate(piece);
  for (engine::GameObject* copy : {a, b}) {
    ASSERT_NE(copy, nullptr);
    auto* p = copy->GetComponent<Gameplay::PuzzlePiece>();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(copy->GetComponent<engine::EventTrigger>(), nullptr);
    EXPECT_NE(copy->GetComponent<Gameplay::PuzzlePieceInteraction>(), nullptr);
    engine::GameObject* image = copy->FindChild("Rotation/Image");
    ASSERT_NE(image, nullptr);
    // Each copy points at its own parts, never at another copy's.
    EXPECT_EQ(p->target.Get(), image->GetComponent<engine::RawImage>());
    // The drawn image is also the touch area, so target and touchArea must be the same component.
    EXPECT_EQ(p->touchArea.Get(), image->GetComponent<engine::RawImage>());
    EXPECT_EQ(p->rotationParent.Get(), copy->FindChild("Rotation")->GetTransform());
    EXPECT_TRUE(p->touchArea.Get()->RaycastTarget());
  }
}

}  // namespace
}  // namespace TesselonApp::testing
