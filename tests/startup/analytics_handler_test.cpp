/*
 * Covers what lies beneath the individual event builders: the table of event names, the ready
 * switch, and the turning of records and JSON into typed SDK parameters. Tests that send events
 * use the AnalyticsTest fixture and compare the calls recorded by the fake SDK; those of plain
 * lookups and conversions need no fixture. Unlike in the builders, an SDK error is expected to
 * reach the caller here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include "startup/analytics_parameters.h"
#include "startup/analytics_test_support.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace Veltrane::TesselonEngine::Analytics::testing_analytics {
namespace {

TEST(AppAnalyticEventNameTest, HoldsTheFiftyTwoNamesInOrder) {
  const auto& names = AppAnalyticEventName::All();
  // A set drops duplicates, so 52 counts distinct names; the positions sampled below, first and
  // last included, pin the order.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 52u);
  EXPECT_EQ(names[0], "app_launch_screen_show");
  EXPECT_EQ(names[8], "drag_from_bottom");
  EXPECT_EQ(names[26], "puzzle_save_click");
  EXPECT_EQ(names[33], "jigsaw_session_end");
  EXPECT_EQ(names[46], "interstitial_ad_preload");
  EXPECT_EQ(names[51], "banner_ad_batch_report");
}

using AppAnalyticHandlerTest = AnalyticsTest;

TEST_F(AppAnalyticHandlerTest, EventsAreDroppedUntilAnalyticsIsReady) {
  AnalyticsReady::SetFirebaseInitialized(false);
  JigsawADLogData data;
  data.load_status = "true";
  AppAnalyticHandler::LogEvent("app_launch_screen_show", "", "");
  AppAnalyticHandler::LogEventWithObject("reward_ad_preload", data);
  EXPECT_TRUE(Sdk().Calls().empty());

  AnalyticsReady::SetFirebaseInitialized(true);
  AppAnalyticHandler::LogEvent("app_launch_screen_show", "", "");
  AppAnalyticHandler::LogEventWithObject("reward_ad_preload", data);
  // Only the second pair of calls appears, so events logged while analytics was off are dropped
  // for good, not queued. LogEvent sends its one text parameter even when name and value are both
  // empty.
  const std::vector<engine::AnalyticsCall> expected = {
      {engine::AnalyticsCallKind::LogEventText, "app_launch_screen_show", {P::Text("", "")}},
      {engine::AnalyticsCallKind::LogEventParameters,
       "reward_ad_preload",
       {P::Text("load_status", "true")}},
  };
  EXPECT_EQ(Sdk().Calls(), expected);
}

TEST_F(AppAnalyticHandlerTest, RecordFieldsBecomeTypedParametersInOrder) {
  struct Case {
    const char* name;
    // A factory returning the base type lets one table hold records of different types.
    std::function<std::unique_ptr<AnalyticRecord>()> make;
    Params expected;
  };
  const Case cases[] = {
      {"all text unset, no numbers", [] { return std::make_unique<BannerShowData>(); }, {}},
      {"only load_status",
       [] {
         // Only the text that was set is sent; the unset text fields of the record leave no
         // parameter behind.
         auto r = std::make_unique<JigsawADLogData>();
         r->load_status = "true";
         return r;
       },
       {P::Text("load_status", "true")}},
      {"floats pass through single precision, ints widen, empty text is sent",
       [] {
         // Numbers have no unset state: the untouched hint count is sent as 0. 0.1f has no exact
         // binary form and widens to 0.10000000149011612, while 12.5 stays exact.
         auto r = std::make_unique<JigsawSessionEndData>();
         r->image_id = "";
         r->jigsaw_session_duration = -3;
         r->jigsaw_session_end_progress = 12.5f;
         r->jigsaw_progress_diff_last = 0.1f;
         return r;
       },
       {P::Text("image_id", ""), P::Integer("jigsaw_session_duration", -3),
        P::Integer("jigsaw_session_hint_count", 0), P::Double("jigsaw_session_end_progress", 12.5),
        P::Double("jigsaw_progress_diff_last", 0.10000000149011612)}},
      {"a derived record's own field comes last",
       [] {
         // complete_duration is sent as 0.0 though nobody set it, and complete_num follows the
         // inherited fields.
         auto r = std::make_unique<JigsawCompleteData>();
         r->jigsaw_piece = "36";
         r->complete_num = 2;
         return r;
       },
       {P::Text("jigsaw_piece", "36"), P::Double("complete_duration", 0.0),
        P::Integer("complete_num", 2)}},
      {"a float that is not finite is left out",
       [] {
         auto r = std::make_unique<AnalyticClickPictureData>();
         // NaN removes the whole parameter instead of sending a replacement such as 0.
         r->jigsaw_progress = std::numeric_limits<float>::quiet_NaN();
         r->unlock_method = "0";
         return r;
       },
       {P::Text("unlock_method", "0")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sdk().ClearCalls();
    // The record is a temporary that lives until the end of this statement, and so through the
    // whole call.
    AppAnalyticHandler::LogEventWithObject("e", *c.make());
    ASSERT_EQ(Sdk().Calls().size(), 1u);
    EXPECT_EQ(Sdk().Calls()[0].eventName, "e");
    EXPECT_EQ(Sdk().Calls()[0].parameters, c.expected);
  }
}

TEST(AnalyticsParametersTest, SkipsNullBooleansAndNestedValuesAndRefusesWideIntegers) {
  // Of six entries only the text and the integer survive, in their original order; c is an array
  // and d an object.
  engine::OrderedJson json = {{"a", nullptr},    {"b", true},   {"c", {1, 2}},
                              {"d", {{"x", 1}}}, {"e", "text"}, {"f", 7}};
  EXPECT_EQ(AnalyticsParameters::FromJson(json),
            (Params{P::Text("e", "text"), P::Integer("f", 7)}));
  // One above the largest 32-bit signed value: it throws instead of wrapping to a negative number.
  // The next line goes one below the smallest.
  EXPECT_THROW(AnalyticsParameters::FromJson({{"big", 2147483648LL}}), std::out_of_range);
  EXPECT_THROW(AnalyticsParameters::FromJson({{"small", -2147483649LL}}), std::out_of_range);
  // The limit itself is still accepted.
  EXPECT_EQ(AnalyticsParameters::FromJson({{"max", 2147483647}}),
            (Params{P::Integer("max", 2147483647)}));
}

TEST_F(AppAnalyticHandlerTest, AnSdkFailurePassesToTheCaller) {
  Sdk().Script(engine::AnalyticsCallKind::LogEventParameters, engine::AnalyticsScript::Fail("x"));
  JigsawADLogData data;
  data.trigger_timing = JigsawADLogData::TimingTypeName(JigsawADLogData::TimingType::hint_2);
  // The exception leaves LogEventWithObject, so a direct caller has to be ready to catch it.
  EXPECT_THROW(AppAnalyticHandler::LogEventWithObject("reward_ad_trigger", data),
               engine::AnalyticsSdkError);
  // The fake records the call even though it failed, so its parameters can still be checked.
  EXPECT_EQ(Sdk().Calls().at(0).parameters, (Params{P::Text("trigger_timing", "hint_2")}));
}

TEST(JigsawADLogDataTest, TimingNamesAreTheMemberNames) {
  using T = JigsawADLogData::TimingType;
  EXPECT_EQ(JigsawADLogData::TimingTypeName(T::hint_1), "hint_1");
  EXPECT_EQ(JigsawADLogData::TimingTypeName(T::daily_reward_triple_diamonds),
            "daily_reward_triple_diamonds");
  EXPECT_EQ(JigsawADLogData::TimingTypeName(T::app_resume_from_background),
            "app_resume_from_background");
  // A value that matches no member falls back to its number as text, here "42".
  EXPECT_EQ(JigsawADLogData::TimingTypeName(static_cast<T>(42)), "42");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Analytics::testing_analytics
