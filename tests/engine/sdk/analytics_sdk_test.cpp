/*
 * Checks two implementations of the analytics interface: one that appends events as JSON lines to
 * a file, and a scriptable one that records calls. The file tests write through the SDK, read the
 * lines back and compare them as text after removing the time stamp. The slot test checks which
 * SDK Analytics() returns while scoped fakes are nested. The remaining tests queue scripts before
 * the calls that consume them and advance frames by hand to settle delayed tasks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json_helpers.h"
#include "engine/io/temp_data_folder.h"
#include "engine/sdk/analytics_desktop.h"
#include "engine/sdk/analytics_fake.h"

namespace engine {
namespace {

using P = AnalyticsParameter;

// A file that cannot be opened gives an empty list, because the first getline fails; the caller's
// count check then reports it.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The line without its wall-clock stamp, which the tests cannot predict.
std::string WithoutTime(const std::string& line) {
  std::optional<OrderedJson> json = ParseOrderedJson(line);
  EXPECT_TRUE(json.has_value()) << line;
  // EXPECT_TRUE records a failure but does not leave the function, so this return keeps the empty
  // optional from being dereferenced below.
  if (!json) return {};
  // The stamp's type is checked before it is erased, since the text comparison in the caller no
  // longer sees it.
  EXPECT_TRUE((*json)["time"].is_number_integer());
  json->erase("time");
  return DumpCompact(*json);
}

class DesktopAnalyticsTest : public testing_io::TempDataFolderTest {};

TEST_F(DesktopAnalyticsTest, AppendsOneJsonLinePerEventInTheDataFolder) {
  std::unique_ptr<DesktopAnalyticsSdk> sdk = DesktopAnalyticsSdk::OpenDefault();
  EXPECT_EQ(sdk->File(), Root() / "analytics_events.jsonl");

  // The text overload writes a parameter entry even when name and value are empty. The empty span
  // logged further down gives an empty parameters array instead.
  sdk->LogEvent("app_launch_screen_show", "", "");
  // The values cover a quote that must be escaped, a negative integer, a fraction and a NaN. JSON
  // has no NaN, so the last is expected as null while its type stays "double".
  const std::vector<P> parameters = {P::Text("image_id", "p\"1"), P::Integer("piece_index", -3),
                                     P::Double("complete_duration", 90.5),
                                     P::Double("bad", std::numeric_limits<double>::quiet_NaN())};
  sdk->LogEvent("jigsaw_complete", parameters);
  // Destroying the first SDK before the next opens the same path means its two lines must already
  // be in the file, followed by the third.
  sdk.reset();
  // A new stand-in on the same file appends, it does not truncate.
  DesktopAnalyticsSdk(Root() / "analytics_events.jsonl").LogEvent("x", std::span<const P>{});

  const std::vector<std::string> lines = Lines(Root() / "analytics_events.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(WithoutTime(lines[0]),
            R"({"event":"app_launch_screen_show","parameters":[{"name":"","type":"string",)"
            R"("value":""}]})");
  EXPECT_EQ(WithoutTime(lines[1]), R"({"event":"jigsaw_complete","parameters":[)"
                                   R"({"name":"image_id","type":"string","value":"p\"1"},)"
                                   R"({"name":"piece_index","type":"int","value":-3},)"
                                   R"({"name":"complete_duration","type":"double","value":90.5},)"
                                   R"({"name":"bad","type":"double","value":null}]})");
  EXPECT_EQ(WithoutTime(lines[2]), R"({"event":"x","parameters":[]})");
}

TEST_F(DesktopAnalyticsTest, AnUnwritableFileIsLoggedOnceAndNeverThrows) {
  // A directory at the path makes opening it for writing fail whatever the user's permissions are,
  // so the test does not depend on the account it runs under.
  std::filesystem::create_directories(Root() / "taken");  // a folder where the file should be
  DesktopAnalyticsSdk sdk(Root() / "taken");
  // Capture starts after construction, so the single warning counted below comes from the LogEvent
  // calls: the first failure is reported and the second stays quiet.
  LogCapture log;
  EXPECT_NO_THROW(sdk.LogEvent("a", "", ""));
  EXPECT_NO_THROW(sdk.LogEvent("b", "", ""));
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      "Analytics: cannot write " + (Root() / "taken").string() + "; events are dropped"));
}

TEST_F(DesktopAnalyticsTest, DependencyCheckReportsItsSettingAtOnce) {
  DesktopAnalyticsSdk available(Root() / "a.jsonl");
  DesktopAnalyticsSdk missing(Root() / "b.jsonl", AnalyticsDependencyStatus::Unavailable);
  // Nothing is advanced or drained before this check, so the task must already be complete when
  // returned. ASSERT stops the test before Result is read from a task without one.
  ASSERT_TRUE(available.CheckDependencies().IsCompleted());
  EXPECT_EQ(available.CheckDependencies().Result(), AnalyticsDependencyStatus::Available);
  EXPECT_EQ(missing.CheckDependencies().Result(), AnalyticsDependencyStatus::Unavailable);
}

TEST(AnalyticsSlotTest, InstalledSdkIsUsedAndThePreviousOneComesBack) {
  FakeAnalyticsSdk* outer = nullptr;
  {
    ScopedFakeAnalytics first;
    outer = &first.Sdk();
    {
      ScopedFakeAnalytics second;
      Analytics().LogEvent("inner", "", "");
      EXPECT_EQ(second.Sdk().EventNames(), std::vector<std::string>{"inner"});
    }
    Analytics().LogEvent("outer", "", "");
    // Comparing addresses shows that leaving the inner scope restored the same object, not merely
    // another fake. The pointer is valid only while first is alive.
    EXPECT_EQ(&Analytics(), outer);
    EXPECT_EQ(first.Sdk().EventNames(), std::vector<std::string>{"outer"});
  }
}

TEST(FakeAnalyticsTest, RecordsEveryCallInOrderAndThrowsWhereScripted) {
  FakeAnalyticsSdk sdk;
  // Scripts are queued per call kind, so this failure passes over the text event logged first and
  // hits the first event with a parameter list.
  sdk.Script(AnalyticsCallKind::LogEventParameters, AnalyticsScript::Fail("quota"));
  const std::vector<P> one = {P::Integer("n", 1)};

  sdk.LogEvent("text", "k", "v");  // the text kind has no script queued: succeeds
  try {
    sdk.LogEvent("params", one);
    // Reached only if LogEvent returned normally; without it a missing exception would go
    // unnoticed by the catch block.
    ADD_FAILURE() << "expected a throw";
  } catch (const AnalyticsSdkError& e) {
    EXPECT_STREQ(e.what(), "quota");
  }
  sdk.LogEvent("again", one);  // the script is used up
  (void)sdk.CheckDependencies();

  // The call that threw is recorded too, between the two that succeeded. EventNames below leaves
  // out the dependency check, which is no event.
  const std::vector<AnalyticsCall> expected = {
      {AnalyticsCallKind::LogEventText, "text", {P::Text("k", "v")}},
      {AnalyticsCallKind::LogEventParameters, "params", one},
      {AnalyticsCallKind::LogEventParameters, "again", one},
      {AnalyticsCallKind::CheckDependencies, "", {}},
  };
  EXPECT_EQ(sdk.Calls(), expected);
  EXPECT_EQ(sdk.EventNames(), (std::vector<std::string>{"text", "params", "again"}));
}

TEST(FakeAnalyticsTest, DependencyCheckSettlesAsScripted) {
  struct Case {
    const char* name;
    AnalyticsScript script;
    int framesBeforeDone;  // -1: never
    TaskStatus status;
    AnalyticsDependencyStatus result;
  };
  // Fail and Fault differ: a scripted failure completes the task with Unavailable, while a fault
  // leaves it without a result and with a message. The empty results in the fault and never rows
  // are fillers that are not compared.
  const Case cases[] = {
      {"unscripted", AnalyticsScript::Succeed(), 0, TaskStatus::Completed,
       AnalyticsDependencyStatus::Available},
      {"fail", AnalyticsScript::Fail(), 0, TaskStatus::Completed,
       AnalyticsDependencyStatus::Unavailable},
      {"fault", AnalyticsScript::Fault("no services"), 0, TaskStatus::Faulted, {}},
      {"after 3 frames", AnalyticsScript::Succeed(3), 3, TaskStatus::Completed,
       AnalyticsDependencyStatus::Available},
      {"never", AnalyticsScript::Never(), -1, TaskStatus::Pending, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAnalyticsSdk sdk;
    // The first row must leave the queue empty to exercise the default answer, so its script field
    // goes unused. Converting to std::string compares the characters and not the pointers.
    if (std::string(c.name) != "unscripted")
      sdk.Script(AnalyticsCallKind::CheckDependencies, c.script);
    Task<AnalyticsDependencyStatus> task = sdk.CheckDependencies();
    for (int frame = 0; frame < 5; ++frame) {
      // The check comes before the advance, so frame equals the number of frames already advanced.
      // With Succeed(3) the task is pending at frames 0, 1 and 2 and done at 3; -1 is never due.
      const bool due = c.framesBeforeDone >= 0 && frame >= c.framesBeforeDone;
      EXPECT_EQ(task.IsDone(), due) << "frame " << frame;
      sdk.AdvanceFrame();
    }
    EXPECT_EQ(task.Status(), c.status);
    if (c.status == TaskStatus::Completed) {
      EXPECT_EQ(task.Result(), c.result);
    }
    if (c.status == TaskStatus::Faulted) {
      EXPECT_EQ(task.FaultMessage(), "no services");
    }
  }
}

}  // namespace
}  // namespace engine
