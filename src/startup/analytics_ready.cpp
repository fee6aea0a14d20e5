/*
 * Keeps one process-wide flag, initially false, that the setter overwrites without locking and the
 * getter returns.
 */
#include "startup/analytics_ready.h"

namespace Veltrane::TesselonEngine::Analytics {

namespace {
bool ready = false;
}  // namespace

bool AnalyticsReady::IsFirebaseInitialized() {
  return ready;
}

void AnalyticsReady::SetFirebaseInitialized(bool value) {
  ready = value;
}

}  // namespace Veltrane::TesselonEngine::Analytics
