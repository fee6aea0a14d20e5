/*
 * Drives the panel through games on simulated time and checks the recorder's log, the saved file
 * and the panel's own state. The recorder keeps calls as text in order, so comparing whole lists
 * also checks sequence, and clearing it marks where the stretch under test begins. A board is
 * built one frame after opening, while completion runs over several seconds. Deactivating the
 * screen or opening another game has to stop such pending work, which is why several tests keep
 * running time after the interesting moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/frame_loop.h"
#include "engine/io/preference_store.h"
#include "game/game_panel_test_fixture.h"

namespace Tesselon::Scripts::Menu::Panel::View::testing {
namespace {

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened yields
// an empty string, so callers check for expected content or existence.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GamePanelTest : public GamePanelFixture {
 protected:
  std::filesystem::path SavePath(const std::string& id = "pic1") const {
    return SaveGameService::SaveFilePath(id);
  }
  // Gives a placement a quarter second of simulated time, so its effects are logged before the
  // next piece is placed.
  void PlaceAndSettle(PuzzlePiece* piece) {
    Place(piece);
    runner->RunSeconds(0.25);
  }
  // Skips pieces already on the board and advances no time between placements, so completion
  // delays can be measured from the moment of this call.
  void PlaceAll() {
    for (PuzzlePiece* piece : board->PuzzlePieces)
      if (piece->State != PuzzlePieceState::Board) Place(piece);
  }
};

TEST_F(GamePanelTest, OpenStartsTheGameAndFillsTheTrayWhenReady) {
  bool started = false;
  auto data = Data(0);
  data->OnStartGameComplete = [&] { started = true; };
  panel->Open(data);
  // Opening alone logs these calls and leaves the start callback pending; the callback and the
  // tray wait for the next frame.
  EXPECT_EQ(rec->Texts(),
            (std::vector<std::string>{"ads OpenPuzzle", "over Hide", "over Recommend pic1",
                                      "ev jigsaw_page_enter 36", "RefrashGameData",
                                      "ev reward_ad_entry_show hint_1"}));
  EXPECT_FALSE(saveBtn->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(started);
  runner->RunFrames(1);
  EXPECT_TRUE(started);
  EXPECT_EQ(rec->Count("tray 36"), 1);
  EXPECT_EQ(board->PuzzleData->settingsId, "set6");
  EXPECT_EQ(board->PuzzleData->pictureURL, "https://cdn.example/pic1.jpg");
  EXPECT_FALSE(board->PiecesRotationEnabled);
  EXPECT_TRUE(board->ShuffleOnInitialized);
  // The two steps bracket the banner delay: still absent after 0.9 seconds, shown by 1.1.
  runner->RunSeconds(0.9);
  EXPECT_EQ(rec->Count("ads Banner"), 0);
  runner->RunSeconds(0.2);
  EXPECT_EQ(rec->Count("ads Banner"), 1);
}

TEST_F(GamePanelTest, LeavingWithinASecondOfTheBoardShowsNoBanner) {
  OpenAndBuild(0);
  runner->RunSeconds(0.5);
  screen->SetActive(false);
  // Reactivating the screen must not revive the pending banner, so two more seconds pass without
  // one.
  EXPECT_EQ(rec->Count("ads HideBanner"), 1);
  screen->SetActive(true);
  runner->RunSeconds(2.0);
  EXPECT_EQ(rec->Count("ads Banner"), 0);
}

TEST_F(GamePanelTest, PlayerPlacementsPlaySoundsEffectsAndOnePraise) {
  OpenAndBuild(0);
  rec->calls.clear();
  PlaceAndSettle(At(2, 2));
  EXPECT_EQ(rec->Texts(),
            (std::vector<std::string>{"ev snap pic1 placed 14", "sfx aside 1", "fx snap"}));
  // One of 36 pieces is 2.8 percent, cut to 2.
  EXPECT_EQ(panel->PuzzleProgress(), 2);
  // The bottom row: its last piece completes a side (progress 19): one "great".
  for (int column = 0; column < 6; ++column)
    PlaceAndSettle(At(column, 0));
  EXPECT_EQ(rec->With("fx g"), (std::vector<std::string>{"fx great"}));
  EXPECT_EQ(rec->Count("sfx great 0.5"), 1);
  // The 20 % threshold is still to come.
  PlaceAndSettle(At(3, 3));
  // Eight of 36 is 22.2 percent, the first value past 20. The next piece makes 25 percent, which
  // reaches no new threshold and so adds no praise.
  EXPECT_EQ(panel->PuzzleProgress(), 22);
  EXPECT_EQ(rec->With("fx g"), (std::vector<std::string>{"fx great", "fx great"}));
  PlaceAndSettle(At(3, 4));
  EXPECT_EQ(rec->With("fx g").size(), 2u);
}

TEST_F(GamePanelTest, CompletionTimelineRunsOnceWithTheChosenCountsStars) {
  OpenAndBuild(0);
  // Lets the delayed banner appear before the log is cleared, so completion is observed from a
  // settled game.
  runner->RunSeconds(2.0);
  rec->calls.clear();
  const double placedAt = Now();
  PlaceAll();
  panel->PuzzleComplete();  // a second completion while one runs is ignored
  // Saving waits about 0.3 seconds after the last piece: no file at 0.29, a file with progress 100
  // at 0.34.
  runner->RunSeconds(0.29);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  runner->RunSeconds(0.05);
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_NE(ReadFile(SavePath()).find("\"lastPuzzleProgress\":100"), std::string::npos)
      << ReadFile(SavePath());
  EXPECT_FALSE(display->ActiveSelf());
  EXPECT_FALSE(theme->ActiveSelf());
  runner->RunSeconds(5.0);

  const std::vector<std::string> timeline = {"ev session_end 36 0 100 100",
                                             "ev level_complete 36 100 0",
                                             "ev jigsaw_complete 36",
                                             "sfx complete 1",
                                             "ads HideBanner",
                                             "over Show",
                                             "ads Interstitial jigsaw_level_exit True",
                                             "over Mask False",
                                             "reward 5"};
  // Keeps only the expected texts but preserves their order and repeats, so unrelated snap and
  // praise calls are ignored while a second run of the sequence would still fail the comparison.
  std::vector<std::string> seen;
  for (const std::string& text : rec->Texts())
    if (std::find(timeline.begin(), timeline.end(), text) != timeline.end()) seen.push_back(text);
  EXPECT_EQ(seen, timeline);
  // The overlay comes 3.8 seconds after the last placement and the reward one second later.
  EXPECT_NEAR(TimeOf(rec->Find("over Show")) - placedAt, 3.8, 0.02);
  EXPECT_NEAR(TimeOf(rec->Find("reward 5")) - placedAt, 4.8, 0.02);
  EXPECT_EQ(topGroup->Alpha(), 0.0f);
  EXPECT_EQ(trayGroup->Alpha(), 0.0f);
  const engine::RectTransform* boardRt = board->RectTransform();
  EXPECT_EQ(boardRt->AnchoredPosition(), (engine::Vector2{0.0f, 200.0f}));
  EXPECT_FLOAT_EQ(boardRt->LocalScale().x, 0.8f);
  EXPECT_TRUE(saveBtn->GetGameObject()->ActiveSelf());
  EXPECT_EQ(saveBtn->GetColor(), engine::Color::White());
  EXPECT_EQ(engine::Preferences().GetInt("Favorat_complete_count"), 1);
  // The handle must be cleared at the end, as it is what tells a running completion from a
  // finished one.
  EXPECT_TRUE(panel->completeCoroutine.IsNull());
}

TEST_F(GamePanelTest, NewGameStopsARunningCompletionAndShowsTheContentAgain) {
  OpenAndBuild(0);
  PlaceAll();
  runner->RunSeconds(2.0);  // mid-sequence: content hidden, bars fading
  ASSERT_FALSE(display->ActiveSelf());
  // Opening has to undo what the interrupted sequence had already changed: hidden content, bar
  // opacity and board position.
  OpenAndBuild(1, "pic2");
  EXPECT_TRUE(display->ActiveSelf());
  EXPECT_TRUE(theme->ActiveSelf());
  EXPECT_EQ(topGroup->Alpha(), 1.0f);
  EXPECT_EQ(trayGroup->Alpha(), 1.0f);
  EXPECT_EQ(board->RectTransform()->AnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
  // Long enough to pass the 3.8 and 4.8 second marks of the first completion, so a sequence left
  // running would show up here.
  runner->RunSeconds(5.0);
  EXPECT_TRUE(rec->With("reward").empty());
  EXPECT_EQ(rec->Count("over Show"), 0);

  // The new game completes on its own, with the stars of its own count.
  PlaceAll();
  runner->RunSeconds(5.0);
  EXPECT_EQ(rec->With("reward"), (std::vector<std::string>{"reward 10"}));
}

TEST_F(GamePanelTest, LeavingStopsARunningCompletion) {
  OpenAndBuild(0);
  PlaceAll();
  runner->RunSeconds(1.0);
  panel->OnBackButtonClick();
  // Stopped at one second, the sequence must not continue on reactivation, even though the
  // following five seconds would cover its reward.
  screen->SetActive(false);  // the canvas switches off
  screen->SetActive(true);
  runner->RunSeconds(5.0);
  EXPECT_TRUE(rec->With("reward").empty());
  EXPECT_TRUE(panel->completeCoroutine.IsNull());
}

TEST_F(GamePanelTest, BackPauseAndQuitSaveAndLogAsTheyShould) {
  OpenAndBuild(0);
  PlaceAndSettle(At(1, 1));
  PlaceAndSettle(At(1, 2));
  PlaceAndSettle(At(1, 3));
  rec->calls.clear();
  // Pausing saves but does not end the session; quitting logs the end as well.
  engine::FrameLoop::BroadcastAppPaused(true);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(rec->With("ev session_end").empty());
  engine::FrameLoop::BroadcastAppQuitting();
  // Three of 36 is 8 percent. The last two numbers are the progress and the gain since the game
  // was opened, equal here because it began at 0.
  EXPECT_EQ(rec->With("ev session_end"), (std::vector<std::string>{"ev session_end 36 0 8 8"}));
  rec->calls.clear();
  panel->OnBackButtonClick();
  // The gain is still 8 after the earlier pause and quit, so neither moves the starting point it
  // is measured from.
  EXPECT_EQ(rec->Texts(), (std::vector<std::string>{"guide Stop 3", "ev session_end 36 0 8 8",
                                                    "ads Interstitial jigsaw_level_exit False"}));
  EXPECT_EQ(rec->Count("over Show"), 0);

  // Back in: the layout is restored silently and the gain counts from the saved progress.
  rec->calls.clear();
  OpenAndBuild(0);
  EXPECT_EQ(panel->PiecesInSpot(), 3);
  EXPECT_EQ(panel->lastPuzzleProgress, 8);
  EXPECT_TRUE(rec->With("sfx").empty());
  EXPECT_TRUE(rec->With("ev snap").empty());
  PlaceAndSettle(At(4, 4));
  rec->calls.clear();
  panel->OnBackButtonClick();
  // Four of 36 is 11 percent, and 11 minus the restored 8 leaves a gain of 3.
  EXPECT_EQ(rec->With("ev session_end"), (std::vector<std::string>{"ev session_end 36 0 11 3"}));
}

TEST_F(GamePanelTest, NothingIsSavedWhileTheBoardIsBuilding) {
  OpenAndBuild(0);
  PlaceAndSettle(At(1, 1));
  PlaceAndSettle(At(2, 1));
  panel->OnBackButtonClick();
  const std::string saved = ReadFile(SavePath());
  ASSERT_NE(saved.find("\"lastPuzzleProgress\":5"), std::string::npos) << saved;

  // Opens without running a frame, which keeps the board in its building state for the calls
  // below.
  panel->Open(Data(0));
  ASSERT_TRUE(board->IsBuilding());
  rec->calls.clear();
  engine::FrameLoop::BroadcastAppPaused(true);
  engine::FrameLoop::BroadcastAppQuitting();
  panel->OnBackButtonClick();
  // The file must stay byte for byte the same: the saved pieces are not yet back on the board, and
  // writing now could lose them.
  EXPECT_EQ(ReadFile(SavePath()), saved);
  EXPECT_TRUE(rec->With("ev session_end").empty());
  runner->RunFrames(1);
  EXPECT_EQ(panel->PiecesInSpot(), 2);
}

TEST_F(GamePanelTest, SaveOfAnotherPresetIsNotApplied) {
  OpenAndBuild(0);
  PlaceAndSettle(At(1, 1));
  PlaceAndSettle(At(2, 1));
  panel->OnBackButtonClick();

  OpenAndBuild(1);  // 8 x 8, same picture
  // Both presets share the picture id, so the id alone must not be enough to accept a saved
  // layout.
  EXPECT_EQ(panel->TotalPiecesCount(), 64);
  EXPECT_EQ(panel->PiecesInSpot(), 0);
  EXPECT_EQ(panel->lastPuzzleProgress, 0);
  for (const PuzzlePiece* piece : board->PuzzlePieces)
    EXPECT_EQ(piece->State, PuzzlePieceState::None);

  SaveGameService::ResetForTests();  // the 8 x 8 game has not saved: the 6 x 6 file is intact
  OpenAndBuild(0);
  EXPECT_EQ(panel->PiecesInSpot(), 2);
  EXPECT_EQ(panel->lastPuzzleProgress, 5);
}

TEST_F(GamePanelTest, ProgressReaches100OnlyWithEveryPieceLocked) {
  OpenAndBuild(2);  // 10 x 10
  const std::vector<PuzzlePiece*>& pieces = board->PuzzlePieces;
  // Placing pieces with the save-file origin raises the count without the player's completion
  // path, so exact percentages can be checked step by step.
  for (size_t i = 0; i < 29; ++i)
    pieces[i]->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
  EXPECT_EQ(panel->PuzzleProgress(), 29);
  for (size_t i = 29; i < 57; ++i)
    pieces[i]->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
  EXPECT_EQ(panel->PuzzleProgress(), 57);
  for (size_t i = 57; i < 99; ++i)
    pieces[i]->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
  EXPECT_EQ(panel->PuzzleProgress(), 99);
  panel->piecesInSpot = 100;  // counted, but one piece is still loose
  EXPECT_EQ(panel->PuzzleProgress(), 99);
  // Puts the count back to the 99 pieces really placed, so that the last snap brings it to 100.
  panel->piecesInSpot = 99;
  pieces[99]->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
  EXPECT_EQ(panel->PuzzleProgress(), 100);
  EXPECT_TRUE(panel->completeCoroutine.IsNull());  // save-file placements never complete
}

TEST_F(GamePanelTest, OpenWithoutGameDataStartsNoGame) {
  // Base open data carries no game: the advertising and overlay calls still happen, but the board
  // never receives puzzle data.
  panel->Open(std::make_shared<Veltrane::TesselonEngine::Menu::MenuOverlayOpenData>());
  EXPECT_EQ(rec->Texts(), (std::vector<std::string>{"ads OpenPuzzle", "over Hide"}));
  EXPECT_EQ(board->PuzzleData, nullptr);
}

TEST_F(GamePanelTest, TopCenterFollowsThePivot) {
  screenRt->SetPivot({0.5f, 0.5f});
  // The result is relative to the pivot. With a height of 1920 and a centred pivot the top lies at
  // 960, and the margin of 10 lowers it to 950. With the pivot in the lower left corner, x becomes
  // half the width, 540.
  EXPECT_EQ(panel->GetTopCenterLocal(10.0f), (engine::Vector3{0.0f, 950.0f, 0.0f}));
  screenRt->SetPivot({0.0f, 0.0f});
  EXPECT_EQ(panel->GetTopCenterLocal(0.0f), (engine::Vector3{540.0f, 1920.0f, 0.0f}));
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel::View::testing
