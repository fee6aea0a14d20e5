/*
 * Checks what the builders of AppAnalyticHandler hand to the analytics SDK and which counters and
 * flags they leave in the preference store. A test calls builders through the alias H, then reads
 * the recorded calls back with Events(), OnlyParams() or Sdk().Calls(), and the stored numbers
 * with Prefs(). Expected parameters are mostly assembled from PictureParams() and Concat() and
 * compared as whole vectors, so their order counts as much as their values. A builder that fails
 * does not throw: the tests look for its error line in a LogCapture instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "startup/analytics_test_support.h"
#include "startup/app_analytic_handler.h"

namespace Veltrane::TesselonEngine::Analytics::testing_analytics {
namespace {

using H = AppAnalyticHandler;

// Takes the first list by value, so the caller's list stays as it was and calls can be nested. The
// parameters of b follow those of a, which matters because vectors compare position by position.
Params Concat(Params a, const Params& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The picture parameters without the trailing unlock_method, which the progress records send later.
Params PictureParamsWithoutUnlock() {
  // Relies on unlock_method being the last entry of PictureParams(); a parameter added behind it
  // there would be the one dropped here.
  Params params = PictureParams();
  params.pop_back();
  return params;
}

using AnalyticsBuildersTest = AnalyticsTest;

TEST_F(AnalyticsBuildersTest, JigsawEventCarriesPictureCountAndSeconds) {
  // The duration goes in as milliseconds and comes out as seconds, 1500 / 1000 = 1.5, while the
  // piece count is sent as text.
  H::LogEventAnalyticJigsaw("piece_count_confirm_click", CategoryPicture(), 64, 1500.f);
  EXPECT_EQ(Events(), std::vector<std::string>{"piece_count_confirm_click"});
  EXPECT_EQ(OnlyParams(), Concat(PictureParams(), {P::Text("jigsaw_piece", "64"),
                                                   P::Double("complete_duration", 1.5)}));
}

TEST_F(AnalyticsBuildersTest, PictureWithoutIdSendsNothingOrFailsWithTheBuildersErrorLine) {
  // Created ahead of the builder calls so that their error lines can be read from it afterwards.
  engine::LogCapture log;
  const auto noId = CategoryPicture("");
  // The builders that check the id send nothing and log nothing.
  H::LogEventAnalyticJigsaw("image_cover_show", noId, 0, 0.f);
  H::LogEventJigsawComplete(noId, 36, 1000.f);
  H::LogEventBannerShow(noId, "", "Daily");
  H::LogEventBannerClick(noId, "", "Daily");
  EXPECT_TRUE(Sdk().Calls().empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // The id is checked before anything is counted here, so a completion without an id does not use
  // up a complete_num.
  EXPECT_EQ(Prefs().GetInt("jigsaw_complete_num"), 0);

  // The others fail, each with its own line; their counters have advanced already.
  H::LogEventClickPicture(noId);
  H::LogEventLevelComplete(noId, 36, 100, 1000, 0);
  H::LogEventHintRecived(noId, 36, 10, 1000, 0, 1);
  H::LogEventHintUse(noId, 36, 10, 1000, 1);
  H::LogEventCleanUse(noId, 36, 10, 1000, 1);
  H::LogEventEdgeUse(noId, 36, 10, 1000, 1);
  H::LogEventViewUse(noId, 36, 10, 1000, 1);
  H::LogEventBackgroundUse(noId, 36, 10, 1000, 1, 2);
  H::LogEventJigsawSessionEnd(noId, 36, 1000, 0, 10.f, 5.f);
  // The same builder that quietly drops an empty id above treats a null picture as an error, with
  // a message of its own.
  H::LogEventAnalyticJigsaw("image_cover_show", nullptr, 0, 0.f);
  EXPECT_TRUE(Sdk().Calls().empty());
  const std::vector<std::string> expected = {
      "LogEventClickPicture error:the picture has no PictureID",
      "LogEventLevelComplete error:the picture has no PictureID",
      "LogEventHintRecived error:the picture has no PictureID",
      "LogEventHintUse error:the picture has no PictureID",
      "LogEventCleanUse error:the picture has no PictureID",
      "LogEventEdgeUse error:the picture has no PictureID",
      "LogEventViewUse error:the picture has no PictureID",
      "LogEventBackgroundUse error:the picture has no PictureID",
      "LogEventJigsawSessionEnd error:the picture has no PictureID",
      "LogEventAnalyticJigsaw error:the picture is null",
  };
  // The whole list is compared, one line per call in call order, so an additional line fails the
  // test as well as a missing one.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), expected);
  // The failed tap has used up one of the numbered taps: the next good one would go out as
  // level_2_click.
  EXPECT_EQ(Prefs().GetInt("click_picture_times"), 1);
  EXPECT_EQ(Prefs().GetInt("level_complete_times"), 1);
}

TEST_F(AnalyticsBuildersTest, OnlyTheFirstFourTapsAndCompletionsAreNumbered) {
  // Five rounds for four numbers: the fifth tap and the fifth completion send nothing.
  for (int i = 0; i < 5; ++i) {
    H::LogEventClickPicture(CategoryPicture());
    H::LogEventLevelComplete(CategoryPicture(), 100, 100, 90500, 2);
  }
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"level_1_click", "level_1_complete", "level_2_click",
                                      "level_2_complete", "level_3_click", "level_3_complete",
                                      "level_4_click", "level_4_complete"}));
  // The counters stop at 4 instead of following the fifth round to 5.
  EXPECT_EQ(Prefs().GetInt("click_picture_times"), 4);
  EXPECT_EQ(Prefs().GetInt("level_complete_times"), 4);

  // A tap puts jigsaw_progress just before unlock_method, hence the insert at end() - 1.
  Params click = PictureParams();
  click.insert(click.end() - 1, P::Double("jigsaw_progress", 0.0));  // no played record: 0
  EXPECT_EQ(Sdk().Calls()[0].parameters, click);
  // A completion has another order than a tap: the hint count leads, and progress, unlock_method,
  // seconds and piece count follow the five picture parameters. The 90500 milliseconds become
  // 90.5.
  Params level = {P::Integer("hint_usage_count", 2)};
  level = Concat(level, PictureParamsWithoutUnlock());
  level = Concat(level, {P::Double("jigsaw_progress", 100.0), P::Text("unlock_method", "2"),
                         P::Double("complete_duration", 90.5), P::Text("jigsaw_piece", "100")});
  EXPECT_EQ(Sdk().Calls()[1].parameters, level);
}

TEST_F(AnalyticsBuildersTest, TapCarriesTheProgressOfTheSavedPuzzle) {
  // A 2 x 2 board of "p42" with three pieces locked: 75 percent.
  Services::BoardSaveSnapshot board;
  // Has to equal the id of CategoryPicture(), by which the tap finds this board.
  board.puzzleId = "p42";
  board.settingsId = "p4";
  board.rows = 2;
  board.columns = 2;
  for (int i = 0; i < 4; ++i) {
    Services::BoardSavePiece piece;
    piece.State = i < 3 ? Gameplay::PuzzlePieceState::Board : Gameplay::PuzzlePieceState::None;
    // Walks the board row by row: i = 0, 1, 2, 3 gives (0,0), (1,0), (0,1), (1,1), so each cell
    // gets one piece.
    piece.Location = {i % 2, i / 2};
    board.PuzzlePieces.push_back(piece);
  }
  // The save must come before the tap, because the progress is worked out while the tap is logged.
  Services::SaveGameService::SaveGame(board, 0);

  H::LogEventClickPicture(CategoryPicture());
  Params expected = PictureParams();
  expected.insert(expected.end() - 1, P::Double("jigsaw_progress", 75.0));
  EXPECT_EQ(OnlyParams(), expected);
}

TEST_F(AnalyticsBuildersTest, OnceOnlyFlagsAdvanceWhileAnalyticsIsOffAndThenStaySilent) {
  // SetUp() has made analytics ready, so it is switched off here before the first builder runs.
  AnalyticsReady::SetFirebaseInitialized(false);
  H::LogEventPieceSnap("p1", "placed", 3);
  H::LogEventPieceDragFromBottom("p1", 36, 4);
  EXPECT_TRUE(Sdk().Calls().empty());
  EXPECT_EQ(Prefs().GetInt("first_piece_snap"), 1);
  EXPECT_EQ(Prefs().GetInt("first_drag_from_bottom"), 1);

  AnalyticsReady::SetFirebaseInitialized(true);
  // The first snap was spent while analytics was off, so this one goes out as second_piece_snap
  // and first_piece_snap is not sent later.
  H::LogEventPieceSnap("p1", "group", 5);       // the second snap
  H::LogEventPieceSnap("p1", "placed", 6);      // a third: nothing, no flag changes
  H::LogEventPieceDragFromBottom("p1", 36, 7);  // already seen
  H::LogEventPieceDragFromBoard("p2", 64, 8);
  H::LogEventPieceDragFromBoard("p2", 64, 9);
  EXPECT_EQ(Events(), (std::vector<std::string>{"second_piece_snap", "first_drag_in_board"}));
  // Piece 5 in a "group" shows that the event describes the snap just made, not the missed one
  // with piece 3.
  EXPECT_EQ(Sdk().Calls()[0].parameters,
            (Params{P::Text("image_id", "p1"), P::Text("snap_position", "group"),
                    P::Integer("piece_index", 5)}));
  EXPECT_EQ(Sdk().Calls()[1].parameters,
            (Params{P::Text("image_id", "p2"), P::Text("jigsaw_piece", "64"),
                    P::Integer("piece_index", 8)}));
  EXPECT_EQ(Prefs().Values().size(), 4u);  // the four flags, nothing else
  EXPECT_EQ(Prefs().GetInt("second_piece_snap"), 1);
  EXPECT_EQ(Prefs().GetInt("first_drag_in_board"), 1);
}

TEST_F(AnalyticsBuildersTest, FirstSnapOfAnInstallationIsSent) {
  // With an empty store and analytics ready, the first snap does reach the SDK, unlike the one
  // made while it was off.
  H::LogEventPieceSnap("p1", "placed", 0);
  EXPECT_EQ(Events(), std::vector<std::string>{"first_piece_snap"});
}

TEST_F(AnalyticsBuildersTest, CompletionNumberCountsCompletionsMissedWhileAnalyticsWasOff) {
  AnalyticsReady::SetFirebaseInitialized(false);
  H::LogEventJigsawComplete(CategoryPicture(), 36, 1000.f);
  AnalyticsReady::SetFirebaseInitialized(true);
  H::LogEventJigsawComplete(CategoryPicture(), 36, 90500.f);
  H::LogEventJigsawComplete(CategoryPicture(), 36, 1000.f);
  // An ASSERT, because the checks below index both calls and would read past the end if one were
  // missing.
  ASSERT_EQ(Events(), (std::vector<std::string>{"jigsaw_complete", "jigsaw_complete"}));
  EXPECT_EQ(
      Sdk().Calls()[0].parameters,
      Concat(PictureParams(), {P::Text("jigsaw_piece", "36"), P::Double("complete_duration", 90.5),
                               P::Integer("complete_num", 2)}));
  // The missed completion was number 1, so the two sent ones are 2 and 3; complete_num is the last
  // parameter.
  EXPECT_EQ(Sdk().Calls()[1].parameters.back(), P::Integer("complete_num", 3));
  EXPECT_EQ(Prefs().GetInt("jigsaw_complete_num"), 3);
}

TEST_F(AnalyticsBuildersTest, HintAndToolEventsShareOneShape) {
  struct Case {
    const char* event;
    std::function<void()> log;
    Params head;  // the parameters before hint_usage_count
    Params tail;  // the parameters after jigsaw_piece
  };
  // The lambdas below capture this by reference, so it has to outlive the table.
  const auto picture = CategoryPicture();
  // The numbers differ so that swapped arguments show up: 144 pieces, 40 percent, 2500
  // milliseconds, 3 hints used. Using and selecting a background share one event name, but only
  // the use carries background_id.
  const Case cases[] = {
      {"hint_item_received",
       [&] { H::LogEventHintRecived(picture, 144, 40, 2500, 3, 2); },
       {P::Integer("hint_receive_count", 2)},
       {}},
      {"hint_item_used", [&] { H::LogEventHintUse(picture, 144, 40, 2500, 3); }, {}, {}},
      {"clean_item_used", [&] { H::LogEventCleanUse(picture, 144, 40, 2500, 3); }, {}, {}},
      {"edge_item_used", [&] { H::LogEventEdgeUse(picture, 144, 40, 2500, 3); }, {}, {}},
      {"view_item_used", [&] { H::LogEventViewUse(picture, 144, 40, 2500, 3); }, {}, {}},
      {"background_item_used",
       [&] { H::LogEventBackgroundUse(picture, 144, 40, 2500, 3, 4); },
       {},
       {P::Text("background_id", "4")}},
      {"background_item_used",
       [&] { H::LogEventBackgroundSelect(picture, 144, 40, 2500, 3); },
       {},
       {}},
  };
  Params body = {P::Integer("hint_usage_count", 3)};
  body = Concat(body, PictureParamsWithoutUnlock());
  body = Concat(body, {P::Double("jigsaw_progress", 40.0), P::Text("unlock_method", "2"),
                       P::Double("complete_duration", 2.5), P::Text("jigsaw_piece", "144")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // OnlyParams() expects exactly one recorded call, so those of the previous case have to go
    // first.
    Sdk().ClearCalls();
    c.log();
    EXPECT_EQ(Events(), std::vector<std::string>{c.event});
    EXPECT_EQ(OnlyParams(), Concat(Concat(c.head, body), c.tail));
  }
}

TEST_F(AnalyticsBuildersTest, SessionEndSendsWholeSeconds) {
  // The 1999 milliseconds are cut to 1 second, not rounded to 2, and sent as an integer. 37.5 and
  // 12.25 are exact in single precision, so they compare equal after widening to double.
  H::LogEventJigsawSessionEnd(CategoryPicture(), 225, 1999, 2, 37.5f, 12.25f);
  EXPECT_EQ(Events(), std::vector<std::string>{"jigsaw_session_end"});
  EXPECT_EQ(OnlyParams(), Concat(PictureParams(), {P::Text("jigsaw_piece", "225"),
                                                   P::Integer("jigsaw_session_duration", 1),
                                                   P::Integer("jigsaw_session_hint_count", 2),
                                                   P::Double("jigsaw_session_end_progress", 37.5),
                                                   P::Double("jigsaw_progress_diff_last", 12.25)}));
}

TEST_F(AnalyticsBuildersTest, BannerEventsCarryCategoryCollectionAndJumpPosition) {
  // The collection comes from the argument, not from the picture, whose own is "New". An empty one
  // is still sent, as empty text.
  H::LogEventBannerShow(CategoryPicture(), "summer", "Collection");
  H::LogEventBannerClick(CategoryPicture(), "", "Daily");
  EXPECT_EQ(Events(), (std::vector<std::string>{"banner_show_once", "banner_click"}));
  EXPECT_EQ(Sdk().Calls()[0].parameters,
            (Params{P::Text("image_category", "31"), P::Text("image_collection", "summer"),
                    P::Text("jump_position", "Collection")}));
  EXPECT_EQ(Sdk().Calls()[1].parameters,
            (Params{P::Text("image_category", "31"), P::Text("image_collection", ""),
                    P::Text("jump_position", "Daily")}));
}

TEST_F(AnalyticsBuildersTest, BannerBatchReportAtEveryPositiveMultipleOfTwenty) {
  Prefs().SetInt("max_ad_request_count", 57);
  Prefs().SetInt("max_ad_load_fail_count", 9);
  // 0 and -20 divide evenly by 20 but must not send a report; 19 and 21 are the near misses around
  // the first value that does.
  for (int successes : {0, -20, 19, 21, 20, 40}) {
    SCOPED_TRACE(successes);
    Sdk().ClearCalls();
    Prefs().SetInt("max_ad_show_success_count", successes);
    H::LogEventJigsawBannerShow();
    const bool sent = successes == 20 || successes == 40;
    // Stops the test before Events()[0] is read from an empty list.
    ASSERT_EQ(Events().size(), sent ? 1u : 0u);
    if (!sent) continue;
    EXPECT_EQ(Events()[0], "banner_ad_batch_report");
    // The success count is reported as stored, so the builder does not advance it.
    // max_ad_show_fail_count was not set in this test and is reported as 0.
    EXPECT_EQ(OnlyParams(), (Params{P::Integer("max_ad_request_count", 57),
                                    P::Integer("max_ad_show_success_count", successes),
                                    P::Integer("max_ad_load_fail_count", 9),
                                    P::Integer("max_ad_show_fail_count", 0)}));
  }
}

TEST_F(AnalyticsBuildersTest, AnSdkFailureBecomesTheBuildersErrorLine) {
  // The failure has to be scripted before the builder runs; it applies to calls that carry a
  // parameter list, as this one does.
  Sdk().Script(engine::AnalyticsCallKind::LogEventParameters,
               engine::AnalyticsScript::Fail("quota exceeded"));
  engine::LogCapture log;
  // The builder catches the SDK's exception and logs its text behind its own name, so game code
  // calling it sees no failure.
  EXPECT_NO_THROW(H::LogEventPieceSnap("p1", "placed", 1));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"LogEventPieceSnap error:quota exceeded"});
  EXPECT_EQ(Prefs().GetInt("first_piece_snap"), 1);  // the flag was set before the send
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Analytics::testing_analytics
