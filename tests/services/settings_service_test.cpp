// The gameplay toggles: defaults of a fresh install, the stored 1/0 form, no caching, and the
// change event with handlers that unsubscribe while it is raised.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/memory_preference_store.h"
#include "engine/io/preference_store.h"
#include "services/app_settings.h"
#include "services/settings_service.h"
#include "support/event_contract.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using Tools::Settings::AppSettings;

// OnSettingsChanged is shared by the whole program, and the tests subscribe lambdas that capture
// their locals by reference. Clearing it after each test keeps a later raise from calling into
// variables that no longer exist.
class SettingsServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { SettingsService::OnSettingsChanged.Clear(); }
  engine::ScopedMemoryPreferences prefs;
};

TEST_F(SettingsServiceTest, FreshInstallReadsTheDefaultsUnderTheirKeys) {
  struct Case {
    SettingsOptions option;
    const char* key;
    bool value;
  };
  const Case cases[] = {
      {SettingsOptions::FreeSnap, "App_Settings_FreeSnap", true},
      {SettingsOptions::Rotation, "App_Settings_Rotation", false},
      {SettingsOptions::ShufflePieces, "App_Settings_ShufflePieces", true},
  };
  // The key check comes after the read on purpose: a getter that stored its default on first use
  // would fail here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(SettingsService::KeyOf(c.option), c.key);
    EXPECT_EQ(SettingsService::GetSettingValue(c.option), c.value);
    EXPECT_FALSE(prefs.Store().HasKey(c.key));  // reading writes nothing
  }
  EXPECT_EQ(AppSettings::AdGapTime, 40);
  EXPECT_EQ(AppSettings::DefaultSettings.size(), 3u);
}

TEST_F(SettingsServiceTest, SetWritesOneOrZeroAndEveryReadGoesToTheStore) {
  SettingsService::SetSettingValue(SettingsOptions::Rotation, true);
  // The fallback of -1 tells a key that was never written apart from a stored 0.
  EXPECT_EQ(prefs.Store().GetInt("App_Settings_Rotation", -1), 1);
  EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::Rotation));
  SettingsService::SetSettingValue(SettingsOptions::FreeSnap, false);
  EXPECT_EQ(prefs.Store().GetInt("App_Settings_FreeSnap", -1), 0);
  EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));

  // Written behind the service's back: seen at once. Only 1 means on.
  prefs.Store().SetInt("App_Settings_FreeSnap", 1);
  EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));
  // With 2 stored, FreeSnap reads as off although its default is on: a stored value that isn't 1
  // means false and does not fall back to the default.
  prefs.Store().SetInt("App_Settings_FreeSnap", 2);
  EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));
}

// Each handler call reads the setting back through the service, so an event raised before the
// write would show the old value. For ShufflePieces, on by default, that would give
// "ShufflePieces=0 stored 1".
TEST_F(SettingsServiceTest, ChangeEventCarriesOptionAndValueAfterTheWrite) {
  std::vector<std::string> seen;
  SettingsService::OnSettingsChanged.Subscribe([&](SettingsOptions option, bool value) {
    // The new value is already stored when handlers run.
    seen.push_back(ToString(option) + "=" + std::to_string(value) + " stored " +
                   std::to_string(SettingsService::GetSettingValue(option)));
  });
  SettingsService::SetSettingValue(SettingsOptions::ShufflePieces, false);
  SettingsService::SetSettingValue(SettingsOptions::Rotation, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"ShufflePieces=0 stored 0", "Rotation=1 stored 1"}));
}

TEST_F(SettingsServiceTest, HandlerThatRemovesItselfAndItsNeighbourDuringARaise) {
  auto& event = SettingsService::OnSettingsChanged;
  std::vector<int> calls;
  // Declared ahead of the lambdas because the first handler captures both ids by reference. They
  // are filled in by the time the event is raised.
  SettingsChangedEvent::Id first = 0;
  SettingsChangedEvent::Id second = 0;
  first = event.Subscribe([&](SettingsOptions, bool) {
    calls.push_back(1);
    event.Unsubscribe(first);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&](SettingsOptions, bool) { calls.push_back(2); });
  event.Subscribe([&](SettingsOptions, bool) { calls.push_back(3); });

  // In the first raise handler 1 runs and removes itself and handler 2, which is then skipped
  // although it was subscribed when the raise began; handler 3 still runs. The second raise
  // reaches only 3, giving 1, 3, 3. The first call stores true, which is already the default, and
  // still raises.
  SettingsService::SetSettingValue(SettingsOptions::FreeSnap, true);
  SettingsService::SetSettingValue(SettingsOptions::FreeSnap, false);
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST_F(SettingsServiceTest, OptionNamesAndAnOptionOutsideTheList) {
  EXPECT_EQ(ToString(SettingsOptions::FreeSnap), "FreeSnap");
  EXPECT_EQ(static_cast<int>(SettingsOptions::ShufflePieces), 2);
  // A value with no name gets its number in the key, and with nothing stored it reads as false.
  const auto unknown = static_cast<SettingsOptions>(7);
  EXPECT_EQ(SettingsService::KeyOf(unknown), "App_Settings_7");
  EXPECT_FALSE(SettingsService::GetSettingValue(unknown));
}

// Lets the shared event contract tests drive this event through handlers without parameters. Add
// wraps such a handler in one that drops the option and value, so the arguments Invoke passes
// don't matter.
struct SettingsChangedAdapter {
  using Event = SettingsChangedEvent;
  static SettingsChangedEvent::Id Add(Event& e, std::function<void()> fn) {
    return e.Subscribe([fn](SettingsOptions, bool) { fn(); });
  }
  static void Remove(Event& e, SettingsChangedEvent::Id id) { e.Unsubscribe(id); }
  static void Invoke(Event& e) { e.Raise(SettingsOptions{}, true); }
};

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services

// Stands outside the namespaces because the macro builds identifiers from the suite name, which
// therefore can't be qualified. The adapter can be, even from inside the unnamed namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(SettingsChanged, EventContract,
                               Veltrane::TesselonEngine::Services::SettingsChangedAdapter);
