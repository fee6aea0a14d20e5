/*
 * Holds the one current attribution SDK in a global slot, with a desktop version that appends JSON
 * lines and a fake for tests. Attribution() fills an empty slot on demand, and SetAttribution
 * swaps the slot's content and hands the old one to the caller.
 */
#include "engine/sdk/ad_attribution.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {

namespace {

std::unique_ptr<AdAttributionSdk>& Slot() {
  static std::unique_ptr<AdAttributionSdk> sdk;
  return sdk;
}

}  // namespace

void DesktopAdAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  OrderedJson line = OrderedJson::object();
  line["source"] = record.Source();
  // JSON has no NaN or infinity, so such an amount is written as null.
  line["revenue"] =
      std::isfinite(record.Revenue()) ? OrderedJson(record.Revenue()) : OrderedJson(nullptr);
  line["currency"] = record.Currency();
  line["network"] = record.Network();
  line["unit"] = record.Unit();
  line["placement"] = record.Placement();
  using namespace std::chrono;
  line["time"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Append-only: one write per line, so at worst a crash leaves the last line torn.
  CreateFolders(file_.parent_path());
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (out) {
    out << DumpCompact(line) << '\n';
    out.flush();
  }
  // Tested after the flush, so a failed open and a failed write both end up here.
  if (!out && !failureLogged_) {
    failureLogged_ = true;
    Log::Warning("Attribution: cannot write {0}; records are dropped", file_.string());
  }
}

void FakeAdAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  // With failNext at 2, two calls throw and the third is recorded.
  if (failNext > 0) {
    --failNext;
    throw AdAttributionError("scripted failure");
  }
  records.push_back(record);
}

AdAttributionSdk& Attribution() {
  auto& sdk = Slot();
  if (!sdk)
    sdk = std::make_unique<DesktopAdAttribution>(DataFolder::Root() /
                                                 DesktopAdAttribution::kFileName);
  return *sdk;
}

std::unique_ptr<AdAttributionSdk> SetAttribution(std::unique_ptr<AdAttributionSdk> sdk) {
  // Null when nothing was installed or opened yet; the default is not created just to be returned.
  std::unique_ptr<AdAttributionSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

ScopedFakeAttribution::ScopedFakeAttribution() {
  auto sdk = std::make_unique<FakeAdAttribution>();
  sdk_ = sdk.get();
  previous_ = SetAttribution(std::move(sdk));
}

ScopedFakeAttribution::~ScopedFakeAttribution() {
  // A null previous_ empties the slot, so the next Attribution() opens the desktop version. The
  // fake is destroyed here, which ends references from Sdk().
  SetAttribution(std::move(previous_));
}

}  // namespace engine
