/*
 * Holds the one process-wide analytics SDK and creates it on first use; a swap through
 * SetAnalytics affects every later Analytics() call.
 */
#include "engine/sdk/analytics_sdk.h"

#include "engine/sdk/analytics_desktop.h"

namespace engine {

namespace {

std::unique_ptr<AnalyticsSdk>& Slot() {
  static std::unique_ptr<AnalyticsSdk> sdk;
  return sdk;
}

}  // namespace

AnalyticsSdk& Analytics() {
  auto& sdk = Slot();
  if (!sdk) sdk = DesktopAnalyticsSdk::OpenDefault();
  return *sdk;
}

std::unique_ptr<AnalyticsSdk> SetAnalytics(std::unique_ptr<AnalyticsSdk> sdk) {
  std::unique_ptr<AnalyticsSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  // The caller now owns the old SDK; dropping the result destroys it.
  return previous;
}

}  // namespace engine
