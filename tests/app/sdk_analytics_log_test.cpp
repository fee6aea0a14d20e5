// The whole app headless on the desktop stand-ins: what a short run writes to the analytics and
// attribution logs in the data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/io/json_helpers.h"

namespace TesselonApp::testing {
namespace {

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

class SdkAnalyticsLogTest : public AppTest {
 protected:
  // Every line of a JSON-lines file in the data folder, parsed.
  std::vector<engine::OrderedJson> Lines(const char* file) const {
    std::vector<engine::OrderedJson> out;
    std::ifstream in(data.Path() / file);
    for (std::string line; std::getline(in, line);)
      out.push_back(engine::OrderedJson::parse(line));
    return out;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (const engine::OrderedJson& line : Lines("analytics_events.jsonl"))
      out.push_back(line["event"].get<std::string>());
    return out;
  }
};

// Index of the first event named `name`, or -1.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

TEST_F(SdkAnalyticsLogTest, ShortRunLogsTheStartUpEventsInOrderWithTheirParameters) {
  struct Case {
    const char* consent;  // TESSELON_CONSENT
    bool ads;
  };
  for (const Case& c : {Case{"not-required", true}, Case{"denied", false}}) {
    SCOPED_TRACE(c.consent);
    std::filesystem::remove(data.Path() / "analytics_events.jsonl");
    ScopedEnvironment consent("TESSELON_CONSENT", c.consent);
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    Step(4 * kFramesPerSecond);
    const std::vector<engine::OrderedJson> lines = Lines("analytics_events.jsonl");
    ASSERT_GE(lines.size(), 3u);
    const engine::OrderedJson none =
        engine::OrderedJson::parse(R"([{"name":"","type":"string","value":""}])");
    EXPECT_EQ(lines[0]["event"], "app_launch_screen_show");
    EXPECT_EQ(lines[0]["parameters"], none);
    EXPECT_EQ(lines[1]["event"], "sdk_init_complete");
    EXPECT_EQ(lines[1]["parameters"], none);
    EXPECT_LE(lines[0]["time"].get<int64_t>(), lines[1]["time"].get<int64_t>());

    const std::vector<std::string> names = EventNames();
    EXPECT_GE(IndexOf(names, "home_screen_show"), 2);
    const int interstitial = IndexOf(names, "interstitial_ad_preload");
    const int rewarded = IndexOf(names, "reward_ad_preload");
    if (c.ads) {
      ASSERT_GE(interstitial, 2);
      EXPECT_GT(rewarded, interstitial);  // the rewarded unit starts half a second later
      const engine::OrderedJson loaded =
          engine::OrderedJson::parse(R"([{"name":"load_status","type":"string","value":"true"}])");
      EXPECT_EQ(lines[interstitial]["parameters"], loaded);
      EXPECT_EQ(lines[rewarded]["parameters"], loaded);
    } else {
      EXPECT_EQ(interstitial, -1);  // without consent no unit exists
      EXPECT_EQ(rewarded, -1);
    }
    // No ad was shown, so nothing was earned.
    EXPECT_TRUE(Lines("attribution_events.jsonl").empty());
    StopApp();
  }
}

}  // namespace
}  // namespace TesselonApp::testing
