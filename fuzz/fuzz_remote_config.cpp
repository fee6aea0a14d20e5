// Any text as the desktop remote-configuration values file: fetching never throws, a file that is
// no JSON object fails the fetch and keeps the defaults, and every value reads as a number, a
// boolean and a text.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sdk/remote_config_desktop.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const fs::path folder = fuzz::FreshScratch("remote-config");
  engine::DesktopRemoteConfigSdk sdk(folder);
  FUZZ_CHECK(sdk.SetDefaultsAsync({{"RemoteConfigTest", 0.65}}).IsCompleted());
  {
    std::ofstream out(folder / engine::DesktopRemoteConfigSdk::kValuesFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const engine::Task<void> fetched = sdk.FetchAsync(std::chrono::seconds(0));
  FUZZ_CHECK(fetched.IsDone());
  const engine::RemoteConfigInfo info = sdk.Info();
  FUZZ_CHECK(fetched.IsCompleted() ==
             (info.lastFetchStatus == engine::RemoteConfigFetchStatus::Success));
  const engine::Task<bool> activated = sdk.ActivateAsync();
  FUZZ_CHECK(activated.IsCompleted());
  FUZZ_CHECK(activated.Result() == fetched.IsCompleted() || !activated.Result());
  if (!fetched.IsCompleted()) {
    FUZZ_CHECK(sdk.GetValue("RemoteConfigTest").DoubleValue() == 0.65);
  }
  std::vector<std::string> keys{"RemoteConfigTest"};
  try {
    const nlohmann::json json = nlohmann::json::parse(fuzz::AsText(data, size));
    if (json.is_object()) {
      for (const auto& item : json.items())
        keys.push_back(item.key());
    }
  } catch (const nlohmann::json::exception&) {
  }
  for (const std::string& key : keys) {
    const engine::RemoteConfigValue value = sdk.GetValue(key);
    (void)value.DoubleValue();
    (void)value.LongValue();
    (void)value.BooleanValue();
    (void)value.StringValue();
  }
  return 0;
}
