#pragma once
// The analytics-ready flag: false from process start until the start-up object's dependency
// check of the analytics SDK succeeds, then true for the rest of the run. Until then every event
// of AppAnalyticHandler is dropped (nothing is queued). Main thread only.

namespace Veltrane::TesselonEngine::Analytics {

class AnalyticsReady {
 public:
  static bool IsFirebaseInitialized();
  // Set by the start-up object; tests set and clear it.
  static void SetFirebaseInitialized(bool ready);
};

}  // namespace Veltrane::TesselonEngine::Analytics
