// Remote configuration at start, the update handler and the push handlers of the start-up object.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "startup_test_support.h"

namespace Veltrane::TesselonEngine::testing_startup {
namespace {

using engine::RemoteConfigCallKind;
using engine::RemoteConfigScript;
using Kind = RemoteConfigCallKind;

// These lines come out before the fetch has answered, so a start whose fetch never answers logs
// exactly these three and nothing more.
const std::vector<std::string> kStartLines = {
    "RemoteConfig InitializeFirebaseComponents...",
    "RemoteConfig InitializeRemoteConfig 00...",
    "RemoteConfig InitializeRemoteConfig 11...",
};

// The values are passed as text so that the printed form is pinned too. The default is stored as
// 0.65f widened to double, about 0.64999998, yet the line must read "0.65".
std::vector<std::string> ValueLines(const std::string& test, const std::string& unlock) {
  return {"RemoteConfig initialized...", "RemoteConfig initialized..remoteConfigTest: " + test,
          "RemoteConfig initialized...CollectionUnlockNum: " + unlock};
}

// The first list is taken by value, so joining onto kStartLines changes a copy and leaves the
// shared constant as it is.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RemoteConfigTest : public StartupTest {
 protected:
  // Looks at Info lines only, so Warning and Error lines never show up in these comparisons, and
  // neither do Info lines with another prefix.
  std::vector<std::string> RemoteLines() const {
    return LinesStartingWith(log_.Texts(engine::LogLevel::Info), "RemoteConfig");
  }
  // Lives as long as the fixture, so lines pile up over start-up and over the cases of a loop.
  // Tests that compare after an earlier step clear it first.
  engine::LogCapture log_;
};

// The fixture's inline worker executor lets the whole chain finish inside the call, which is why
// the log can be compared without draining the main-thread queue.
TEST_F(RemoteConfigTest, StartLogsTheValuesWhateverTheFetchGives) {
  struct Case {
    const char* name;
    std::vector<std::pair<Kind, RemoteConfigScript>> scripts;
    engine::RemoteConfigStore::Values service;
    std::vector<std::string> lines;
  };
  // A failed fetch must leave the service's 12 invisible, so that case still logs "0". When the
  // defaults fail and the service has nothing, both values fall to zero, which turns the usual
  // "0.65" into "0". Values sent as text must be read as numbers just like typed ones.
  const Case cases[] = {
      {"never fetched before, fetch ok", {}, {}, Concat(kStartLines, ValueLines("0.65", "0"))},
      {"remote values",
       {},
       {{"RemoteConfigTest", 0.8}, {"CollectionUnlockNum", std::int64_t{12}}},
       Concat(kStartLines, ValueLines("0.8", "12"))},
      {"remote values as text",
       {},
       {{"RemoteConfigTest", std::string("0.25")}, {"CollectionUnlockNum", std::string("30")}},
       Concat(kStartLines, ValueLines("0.25", "30"))},
      {"fetch fails",
       {{Kind::FetchAndActivate, RemoteConfigScript::Fail("offline")}},
       {{"CollectionUnlockNum", std::int64_t{12}}},
       Concat(kStartLines, ValueLines("0.65", "0"))},
      {"fetch throws",
       {{Kind::FetchAndActivate, RemoteConfigScript::Throw()}},
       {},
       Concat(kStartLines, ValueLines("0.65", "0"))},
      {"defaults fail",
       {{Kind::SetDefaults, RemoteConfigScript::Fail()}},
       {},
       Concat(kStartLines, ValueLines("0", "0"))},
      {"fetch never answers",
       {{Kind::FetchAndActivate, RemoteConfigScript::Never()}},
       {},
       kStartLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own fake, so neither scripts nor activated values carry over. The EXPECT
    // checks do not leave the loop, so the fixture's fake is put back even after a mismatch.
    auto config = std::make_shared<engine::FakeRemoteConfigSdk>();
    auto previous = engine::SetRemoteConfig(config);
    for (const auto& [kind, script] : c.scripts)
      config->Script(kind, script);
    config->SetServiceValues(c.service);
    log_.Clear();
    AppDomain::InitializeFirebaseComponents();
    EXPECT_EQ(RemoteLines(), c.lines);
    engine::SetRemoteConfig(previous);
  }
}

// Pins the sequence: defaults, then the fetch, then one read for each logged value in the order in
// which the lines appear.
TEST_F(RemoteConfigTest, CallsGoInOrderAndTheDefaultIsTheSinglePrecisionValue) {
  engine::Task<void> logged = AppDomain::InitializeFirebaseComponents();
  EXPECT_TRUE(logged.IsCompleted());
  EXPECT_EQ(RemoteConfig().CallKinds(),
            (std::vector<Kind>{Kind::SetDefaults, Kind::FetchAndActivate, Kind::GetValue,
                               Kind::GetValue}));
  EXPECT_EQ(RemoteConfig().Calls()[2].key, "RemoteConfigTest");
  EXPECT_EQ(RemoteConfig().Calls()[3].key, "CollectionUnlockNum");
  const engine::RemoteConfigValue value = RemoteConfig().Store().GetValue("RemoteConfigTest");
  EXPECT_EQ(value.GetSource(), engine::RemoteConfigValue::Source::Default);
  // The comparison is exact on purpose. 0.65f widened to double is not the same number as the
  // literal 0.65, so storing the double literal as the default would fail here.
  EXPECT_EQ(value.DoubleValue(), static_cast<double>(0.65f));
}

// Each step is issued only once the one before has answered. The defaults answer in frame 1, which
// issues the fetch; the fetch then needs two frames of its own, so it is still pending after frame
// 2 and done after frame 3.
TEST_F(RemoteConfigTest, DelayedStepsWaitForEachOther) {
  RemoteConfig().Script(Kind::SetDefaults, RemoteConfigScript::Succeed(1));
  RemoteConfig().Script(Kind::FetchAndActivate, RemoteConfigScript::Succeed(2));
  engine::Task<void> fetched = AppDomain::InitializeRemoteConfig();
  EXPECT_EQ(RemoteConfig().CallKinds(), std::vector<Kind>{Kind::SetDefaults});
  RemoteConfig().AdvanceFrame();
  EXPECT_EQ(RemoteConfig().CallKinds(),
            (std::vector<Kind>{Kind::SetDefaults, Kind::FetchAndActivate}));
  RemoteConfig().AdvanceFrame();
  EXPECT_TRUE(fetched.IsPending());
  RemoteConfig().AdvanceFrame();
  EXPECT_TRUE(fetched.IsCompleted());
}

// Records the thread each value is read on.
class ThreadProbeConfig : public engine::FakeRemoteConfigSdk {
 public:
  engine::RemoteConfigValue GetValue(std::string_view key) const override {
    // The read happens on a pool thread while the test's thread may ask for the list, so both
    // sides take the same lock.
    std::lock_guard lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    return FakeRemoteConfigSdk::GetValue(key);
  }
  // Returns a copy made under the lock, so the caller never holds a reference into a vector that
  // another thread may still extend.
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // Mutable because GetValue is const in the interface but has to record the call.
  mutable std::mutex mutex_;
  mutable std::vector<std::thread::id> threads_;
};

TEST_F(RemoteConfigTest, ValuesAreReadOffTheMainThreadByDefault) {
  engine::ThreadPoolExecutor pool(1);
  // Replaces the inline executor set by the fixture, under which the reads would happen on the
  // calling thread and the check below could not tell the difference.
  StartupSdkHooks::SetWorkerExecutor(&pool);
  auto config = std::make_shared<ThreadProbeConfig>();
  auto previous = engine::SetRemoteConfig(config);
  engine::Task<void> logged = AppDomain::InitializeFirebaseComponents();
  // Waits at most 500 times 10 ms, about five seconds, so a lost continuation fails the test and
  // does not hang it. IsDone also ends the wait on a fault, hence the stricter IsCompleted check
  // afterwards.
  for (int i = 0; i < 500 && !logged.IsDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(logged.IsCompleted());
  // One read for each of the two logged values. It is an ASSERT because the next line indexes the
  // list.
  ASSERT_EQ(config->Threads().size(), 2u);
  EXPECT_NE(config->Threads()[0], std::this_thread::get_id());
  EXPECT_EQ(RemoteLines(), Concat(kStartLines, ValueLines("0.65", "0")));
  engine::SetRemoteConfig(previous);
}

TEST_F(RemoteConfigTest, UpdateEventActivatesOnlyWithoutAnError) {
  struct Case {
    const char* name;
    engine::RemoteConfigUpdate update;
    // Empty leaves the fake's own answer to Activate in place.
    std::optional<RemoteConfigScript> activate;
    std::vector<std::string> info;
    std::vector<std::string> errors;
    // Tells whether Activate was called, not whether it worked: the case in which activation fails
    // still has true and logs the same finishing line. That line is expected at Error level
    // despite its wording.
    bool activated;
  };
  const Case cases[] = {
      {"keys updated",
       {engine::RemoteConfigUpdateError::None, {"RemoteConfigTest", "CollectionUnlockNum"}},
       std::nullopt,
       {"RemoteConfig Updated keys: RemoteConfigTest, CollectionUnlockNum"},
       {"RemoteConfig success finished."},
       true},
      {"activate fails",
       {engine::RemoteConfigUpdateError::None, {"a"}},
       RemoteConfigScript::Fail(),
       {"RemoteConfig Updated keys: a"},
       {"RemoteConfig success finished."},
       true},
      {"stream error",
       {engine::RemoteConfigUpdateError::StreamError, {"a"}},
       std::nullopt,
       {"RemoteConfig Error occurred while listening: StreamError"},
       {},
       false},
  };
  // The update handler is subscribed by the component after its dependency check has succeeded, so
  // the object must exist and the queue must be drained before an update is raised.
  engine::GameObject::Create("AppDomain")->AddComponent<AppDomain>();
  Drain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake's call list grows over all cases. In the stream error case the last entry is still
    // the Activate of the case before, and only the unchanged size shows that nothing new was
    // called.
    const size_t before = RemoteConfig().Calls().size();
    if (c.activate) RemoteConfig().Script(Kind::Activate, *c.activate);
    log_.Clear();
    RemoteConfig().RaiseUpdate(c.update);
    EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());  // only on the main thread, later
    Drain();
    EXPECT_EQ(log_.Texts(engine::LogLevel::Info), c.info);
    EXPECT_EQ(log_.Texts(engine::LogLevel::Error), c.errors);
    const auto kinds = RemoteConfig().CallKinds();
    EXPECT_EQ(kinds.size() > before && kinds.back() == Kind::Activate, c.activated);
  }
}

TEST_F(RemoteConfigTest, FetchPathChecksTheLastFetchOnTheMainThreadAndActivatesOnlyAfterSuccess) {
  using std::chrono::seconds;
  // A fixed clock makes the times in the expected lines exact: the fetch finishes at midnight, and
  // a throttle of 3600 seconds ends at 01:00.
  const auto now = engine::RemoteConfigStore::Clock::time_point(seconds(1'767'052'800));
  const std::string kFetching = "RemoteConfig Fetching data...";
  struct Case {
    const char* name;
    std::optional<RemoteConfigScript> fetch;
    std::vector<std::string> lines;
    bool activated;
  };
  // The second line follows the outcome of the fetch call, while the last one follows the SDK's
  // record of its last fetch. A throw leaves no finished fetch on record, so that case ends with
  // the "still pending" line.
  const Case cases[] = {
      {"fetched",
       std::nullopt,
       {kFetching, "RemoteConfig Fetch completed successfully!",
        "RemoteConfig Remote data loaded and ready (last fetch time 2025-12-30 00:00:00 UTC)."},
       true},
      {"service error",
       RemoteConfigScript::Fail("offline"),
       {kFetching, "RemoteConfig Fetch encountered an error.",
        "RemoteConfig Fetch failed for unknown reason"},
       false},
      {"throttled",
       RemoteConfigScript::Throttle(seconds(3600)),
       {kFetching, "RemoteConfig Fetch encountered an error.",
        "RemoteConfig Fetch throttled until 2025-12-30 01:00:00 UTC"},
       false},
      {"fetch throws before any fetch finished",
       RemoteConfigScript::Throw(),
       {kFetching, "RemoteConfig Fetch encountered an error.",
        "RemoteConfig Latest Fetch call still pending."},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto config = std::make_shared<engine::FakeRemoteConfigSdk>();
    auto previous = engine::SetRemoteConfig(config);
    config->SetNow(now);
    config->SetServiceValues({{"CollectionUnlockNum", std::int64_t{12}}});
    if (c.fetch) config->Script(Kind::Fetch, *c.fetch);
    log_.Clear();
    engine::Task<void> done = AppDomain::FetchDataAsync();
    // Even with an inline worker executor, nothing past the first line may happen until the
    // main-thread queue is drained.
    EXPECT_EQ(RemoteLines(), std::vector<std::string>{kFetching});  // the rest on the main thread
    Drain();
    Drain();  // the activation's continuation is queued by the first
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(RemoteLines(), c.lines);
    // The fetch record is looked at whatever the outcome, but Activate follows only a successful
    // fetch.
    std::vector<Kind> kinds{Kind::Fetch, Kind::Info};
    if (c.activated) kinds.push_back(Kind::Activate);
    EXPECT_EQ(config->CallKinds(), kinds);
    EXPECT_EQ(config->Calls()[0].cacheExpiration, seconds(0));
    // This path sets no defaults, so without activation the value reads 0; the service's 12
    // appears only once it has been activated.
    EXPECT_EQ(config->Store().GetValue("CollectionUnlockNum").LongValue(), c.activated ? 12 : 0);
    engine::SetRemoteConfig(previous);
  }
}

TEST_F(RemoteConfigTest, FetchPathIgnoresTheCacheOfTheFetchAtStart) {
  AppDomain::InitializeFirebaseComponents();
  // The service changes after the fetch at start has finished. Reading 30 therefore proves that
  // the second fetch went to the service again, since a cached answer would have left the default
  // 0.
  RemoteConfig().SetServiceValues({{"CollectionUnlockNum", std::int64_t{30}}});
  AppDomain::FetchDataAsync();
  Drain();
  Drain();
  EXPECT_EQ(RemoteConfig().Store().GetValue("CollectionUnlockNum").LongValue(), 30);
}

// An SDK whose last fetch is still under way when the finished one is looked at.
class PendingInfoConfig : public engine::FakeRemoteConfigSdk {
 public:
  // A default-constructed record is taken as a fetch still pending. The override also bypasses the
  // fake's recording, which is why the test below expects Fetch alone in the call list.
  engine::RemoteConfigInfo Info() const override { return {}; }
};

TEST_F(RemoteConfigTest, FetchPathActivatesNothingWhileAFetchIsPending) {
  auto config = std::make_shared<PendingInfoConfig>();
  auto previous = engine::SetRemoteConfig(config);
  AppDomain::FetchDataAsync();
  // One drain is enough here, as no activation is started whose continuation would need a second.
  Drain();
  EXPECT_EQ(RemoteLines(), (std::vector<std::string>{
                               "RemoteConfig Fetching data...",
                               "RemoteConfig Fetch completed successfully!",
                               "RemoteConfig Latest Fetch call still pending.",
                           }));
  EXPECT_EQ(config->CallKinds(), std::vector<Kind>{Kind::Fetch});
  engine::SetRemoteConfig(previous);
}

TEST_F(RemoteConfigTest, PushHandlersLogTheTokenMaskedAndTheSender) {
  engine::GameObject::Create("AppDomain")->AddComponent<AppDomain>();
  Drain();
  log_.Clear();
  Push().RaiseTokenReceived("dGVzdC10b2tlbi1mb3ItZGV2aWNl:APA91bXyz");
  Push().RaiseTokenReceived("tok-123");
  engine::PushMessage message;
  message.from = "/topics/news";
  Push().RaiseMessageReceived(message);
  // Reads every level at once, so any extra line from the handlers would fail the test. The seven
  // characters of "tok-123" become seven stars.
  EXPECT_EQ(log_.Texts(), (std::vector<std::string>{"Received Registration Token: dGVz...bXyz",
                                                    "Received Registration Token: *******",
                                                    "Received a new message from: /topics/news"}));
  EXPECT_EQ(AppDomain::MaskToken(""), "");
  // Up to 12 characters are hidden completely, one star each. From 13 on, the first and last four
  // are shown, which leaves at least five characters hidden.
  EXPECT_EQ(AppDomain::MaskToken("123456789012"), "************");
  EXPECT_EQ(AppDomain::MaskToken("1234567890123"), "1234...0123");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::testing_startup
