// Remote-configuration values, their precedence, and the desktop stand-in's file fetch.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/io/files.h"
#include "engine/io/temp_data_folder.h"
#include "engine/sdk/remote_config_desktop.h"

namespace engine {
namespace {

using Data = RemoteConfigValue::Data;
using Source = RemoteConfigValue::Source;

// Rows share one path: the value is stored as given and converted on reading. Fractions are cut
// toward zero (-2.9 gives -2), a double too big for 64 bits stops at the maximum (1e30), and NaN
// reads as 0 and false. Text counts as a number only when the whole string parses, so "12abc"
// gives 0. Text is judged differently from numbers as a bool: 42 is true, but "12" is false and
// "true" is true.
TEST(RemoteConfigValueTest, ConversionsTable) {
  struct Case {
    Data data;
    double asDouble;
    std::int64_t asLong;
    bool asBool;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {std::monostate{}, 0.0, 0, false},
      {true, 1.0, 1, true},
      {std::int64_t{42}, 42.0, 42, true},
      {static_cast<double>(0.65f), static_cast<double>(0.65f), 0, true},
      {-2.9, -2.9, -2, true},
      {1e30, 1e30, std::numeric_limits<std::int64_t>::max(), true},
      {nan, 0.0, 0, false},
      {std::string("12"), 12.0, 12, false},
      {std::string("0.5"), 0.5, 0, false},
      {std::string("12abc"), 0.0, 0, false},
      {std::string(""), 0.0, 0, false},
      {std::string("true"), 0.0, 0, true},
  };
  for (const Case& c : cases) {
    RemoteConfigValue value(c.data, Source::Remote);
    SCOPED_TRACE(value.StringValue());
    // NaN never equals itself, so EXPECT_EQ would fail on a correct result. The NaN row's asDouble
    // is therefore not used. get_if gives null for the other kinds, and the && then skips the
    // isnan call.
    if (const double* d = std::get_if<double>(&c.data); d && std::isnan(*d)) {
      EXPECT_TRUE(std::isnan(value.DoubleValue()));
    } else {
      EXPECT_EQ(value.DoubleValue(), c.asDouble);
    }
    EXPECT_EQ(value.LongValue(), c.asLong);
    EXPECT_EQ(value.BooleanValue(), c.asBool);
  }
}

TEST(RemoteConfigStoreTest, RemoteOverDefaultOverStaticAndActivationReportsChange) {
  RemoteConfigStore store;
  store.SetDefaults({{"a", std::int64_t{1}}, {"b", std::int64_t{2}}});
  // Defaults alone are not a pending activation, so this reports no change.
  EXPECT_FALSE(store.Activate());  // nothing fetched
  store.SetFetched({{"a", std::int64_t{10}}});
  EXPECT_EQ(store.GetValue("a").LongValue(), 1);  // fetched, not yet active
  EXPECT_TRUE(store.Activate());
  EXPECT_EQ(store.GetValue("a").LongValue(), 10);
  EXPECT_EQ(store.GetValue("a").GetSource(), Source::Remote);
  // Activating a fetched set without "b" leaves its default visible, and "c", which is in neither
  // set, falls through to the static value.
  EXPECT_EQ(store.GetValue("b").GetSource(), Source::Default);
  EXPECT_EQ(store.GetValue("c").GetSource(), Source::Static);
  store.SetFetched({{"a", std::int64_t{10}}});
  EXPECT_FALSE(store.Activate());  // same values again

  int calls = 0;
  RemoteConfigListenerId id = store.AddListener([&](const RemoteConfigUpdate&) { ++calls; });
  store.Raise({});
  EXPECT_TRUE(store.RemoveListener(id));
  store.Raise({});
  EXPECT_EQ(calls, 1);
}

class DesktopRemoteConfigTest : public testing_io::TempDataFolderTest {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before a fetch
  // reads it. Binary mode keeps the bytes as given.
  void WriteValues(const std::string& text) const {
    std::ofstream(Root() / DesktopRemoteConfigSdk::kValuesFileName, std::ios::binary) << text;
  }
  // A missing file gives an empty list, because the first getline fails.
  std::vector<std::string> EventLines() const {
    std::ifstream in(Root() / DesktopRemoteConfigSdk::kEventsFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
};

// One SDK object serves the whole table, so row order matters: the failing rows come first and
// must still read the 0.65 default, and the good row comes last because the checks after the loop
// read what it activated.
TEST_F(DesktopRemoteConfigTest, FetchReadsTheValuesFileAndKeepsDefaultsOtherwise) {
  DesktopRemoteConfigSdk sdk(Root());
  ASSERT_TRUE(sdk.SetDefaultsAsync({{"RemoteConfigTest", 0.65}}).IsCompleted());
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool ok;
    double remoteConfigTest;
  };
  // The too-large row is 71,680 spaces followed by {}, which is valid JSON, so only its size can
  // make it fail. Likewise [1,2] parses but is no object.
  const Case cases[] = {
      {"no file: offline", std::nullopt, false, 0.65},
      {"not an object", std::string("[1,2]"), false, 0.65},
      {"invalid JSON", std::string("{\"RemoteConfigTest\":"), false, 0.65},
      {"too large", std::string(70 * 1024, ' ') + "{}", false, 0.65},
      {"values",
       std::string(R"({"RemoteConfigTest":0.8,"CollectionUnlockNum":12,"on":true,)"
                   R"("name":"x","list":[1],"nested":{"a":1}})"),
       true, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the previous row's file makes a nullopt row truly offline wherever it stands in the
    // table.
    DeleteFile(Root() / DesktopRemoteConfigSdk::kValuesFileName);
    if (c.file) WriteValues(*c.file);
    Task<bool> fetched = sdk.FetchAndActivateAsync();
    EXPECT_EQ(fetched.IsCompleted(), c.ok);
    EXPECT_EQ(fetched.IsFaulted(), !c.ok);
    EXPECT_EQ(sdk.GetValue("RemoteConfigTest").DoubleValue(), c.remoteConfigTest);
  }
  EXPECT_EQ(sdk.GetValue("CollectionUnlockNum").LongValue(), 12);
  EXPECT_TRUE(sdk.GetValue("on").BooleanValue());
  EXPECT_EQ(sdk.GetValue("name").StringValue(), "x");
  EXPECT_EQ(sdk.GetValue("list").GetSource(), Source::Static);  // skipped
  const auto lines = EventLines();
  // One event line per row, the failed and offline ones included.
  ASSERT_EQ(lines.size(), 5u);
  // rfind with position 0 is a starts-with test. CollectionUnlockNum leads the logged values
  // although the file names RemoteConfigTest first, so the log does not follow file order.
  EXPECT_EQ(lines.back().rfind(R"({"operation":"fetch_and_activate","ok":true,"changed":true,)"
                               R"("values":{"CollectionUnlockNum":12,)",
                               0),
            0u);
}

TEST_F(DesktopRemoteConfigTest, FetchWithinTheCacheExpiryServesTheLastFetchUntilActivated) {
  using std::chrono::seconds;
  DesktopRemoteConfigSdk sdk(Root());
  EXPECT_EQ(sdk.Info(), RemoteConfigInfo{});  // pending: nothing fetched yet

  // A failed fetch must not count as recent, or the next call, well inside the 3600 seconds, would
  // be served from nothing instead of reading the new file.
  EXPECT_TRUE(sdk.FetchAsync(seconds(3600)).IsFaulted());  // no file
  EXPECT_EQ(sdk.Info().lastFetchStatus, RemoteConfigFetchStatus::Failure);
  EXPECT_EQ(sdk.Info().lastFetchFailureReason, RemoteConfigFetchFailureReason::Error);

  WriteValues(R"({"CollectionUnlockNum":12})");
  const auto before = RemoteConfigInfo::Clock::now();
  EXPECT_TRUE(sdk.FetchAsync(seconds(3600)).IsCompleted());
  EXPECT_EQ(sdk.Info().lastFetchStatus, RemoteConfigFetchStatus::Success);
  EXPECT_GE(sdk.Info().fetchTime, before);
  EXPECT_EQ(sdk.GetValue("CollectionUnlockNum").LongValue(), 0);  // fetched, not active

  WriteValues(R"({"CollectionUnlockNum":30})");
  // The file now says 30, yet this call completes without reading it, so the activation that
  // follows brings in the 12 fetched earlier.
  EXPECT_TRUE(sdk.FetchAsync(seconds(3600)).IsCompleted());  // served from the last fetch
  EXPECT_TRUE(sdk.ActivateAsync().Result());
  EXPECT_EQ(sdk.GetValue("CollectionUnlockNum").LongValue(), 12);
  EXPECT_TRUE(sdk.FetchAsync(seconds(0)).IsCompleted());  // zero always asks the service
  EXPECT_TRUE(sdk.ActivateAsync().Result());
  EXPECT_EQ(sdk.GetValue("CollectionUnlockNum").LongValue(), 30);

  WriteValues("{");
  EXPECT_TRUE(sdk.FetchAsync(seconds(0)).IsFaulted());
  EXPECT_EQ(sdk.Info().lastFetchStatus, RemoteConfigFetchStatus::Failure);
  EXPECT_EQ(sdk.GetValue("CollectionUnlockNum").LongValue(), 30);  // active values stay
  const auto lines = EventLines();
  // The fetch served from the earlier result writes no line, which is why five fetch calls leave
  // only four.
  ASSERT_EQ(lines.size(), 6u);  // four fetches that read the file, two activations
  EXPECT_EQ(lines[0].rfind(R"({"operation":"fetch","ok":false,"changed":false,)", 0), 0u);
  // A fetch that succeeds still logs changed as false, since new values take effect only on
  // activation.
  EXPECT_EQ(lines[1].rfind(R"({"operation":"fetch","ok":true,"changed":false,)", 0), 0u);
}

// The window is half open: an age of 59 s is within 60 and an age of 60 s is not, so a zero window
// never matches. A negative age, from a clock set back, counts as not recent. Times are passed in,
// so the test needs no waiting.
TEST(RemoteConfigStoreTest, AFetchCountsAsRecentOnlyWithinItsAgeOnTheSameClock) {
  using std::chrono::seconds;
  RemoteConfigStore store;
  const auto t0 = RemoteConfigStore::Clock::time_point(seconds(1'000'000));
  EXPECT_FALSE(store.HasFetchWithin(seconds(60), t0));  // never fetched
  store.FetchSucceeded({}, t0);
  EXPECT_TRUE(store.HasFetchWithin(seconds(60), t0 + seconds(59)));
  EXPECT_FALSE(store.HasFetchWithin(seconds(60), t0 + seconds(60)));
  EXPECT_FALSE(store.HasFetchWithin(seconds(0), t0));
  EXPECT_FALSE(store.HasFetchWithin(seconds(60), t0 - seconds(1)));  // clock set back
  // The failure changes the reported status and the throttle end but leaves the time of the last
  // good fetch at t0.
  store.FetchFailed(RemoteConfigFetchFailureReason::Throttled, t0 + seconds(600));
  EXPECT_TRUE(store.HasFetchWithin(seconds(60), t0 + seconds(1)));  // the good fetch still counts
  EXPECT_EQ(store.Info().throttledEndTime, t0 + seconds(600));
  EXPECT_EQ(RemoteConfigFetchStatusName(store.Info().lastFetchStatus), "Failure");
}

}  // namespace
}  // namespace engine
