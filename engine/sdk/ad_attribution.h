#pragma once
// The attribution SDK's ad-revenue report: one record per paid impression. Attribution() is the
// SDK the game uses; unless one was installed, the first call opens the desktop stand-in, which
// appends every record as one JSON line to kFileName in the data folder:
//   {"source":"applovin_max_sdk","revenue":0.002,"currency":"USD","network":"...","unit":"...",
//    "placement":"...","time":1712345678901}
// A failure to write is logged once and the record dropped. Tests install FakeAdAttribution.
// Main thread only.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class AdRevenueRecord {
 public:
  explicit AdRevenueRecord(std::string source) : source_(std::move(source)) {}
  void SetRevenue(double amount, std::string currency) {
    revenue_ = amount;
    currency_ = std::move(currency);
  }
  void SetAdRevenueNetwork(std::string network) { network_ = std::move(network); }
  void SetAdRevenueUnit(std::string unit) { unit_ = std::move(unit); }
  void SetAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

  const std::string& Source() const { return source_; }
  double Revenue() const { return revenue_; }
  const std::string& Currency() const { return currency_; }
  const std::string& Network() const { return network_; }
  const std::string& Unit() const { return unit_; }
  const std::string& Placement() const { return placement_; }
  bool operator==(const AdRevenueRecord&) const = default;

 private:
  std::string source_;
  double revenue_ = 0.0;
  std::string currency_;
  std::string network_, unit_, placement_;
};

class AdAttributionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AdAttributionSdk {
 public:
  virtual ~AdAttributionSdk() = default;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

class DesktopAdAttribution : public AdAttributionSdk {
 public:
  static constexpr const char* kFileName = "attribution_events.jsonl";
  explicit DesktopAdAttribution(std::filesystem::path file) : file_(std::move(file)) {}
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  bool failureLogged_ = false;
};

// Records every tracked record in order; throws AdAttributionError while failNext > 0 (counting
// down), after recording nothing.
class FakeAdAttribution : public AdAttributionSdk {
 public:
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  std::vector<AdRevenueRecord> records;
  int failNext = 0;
};

AdAttributionSdk& Attribution();
std::unique_ptr<AdAttributionSdk> SetAttribution(std::unique_ptr<AdAttributionSdk> sdk);

// Installs a fresh FakeAdAttribution for one scope, then puts the previous SDK back.
class ScopedFakeAttribution {
 public:
  ScopedFakeAttribution();
  ~ScopedFakeAttribution();
  ScopedFakeAttribution(const ScopedFakeAttribution&) = delete;
  ScopedFakeAttribution& operator=(const ScopedFakeAttribution&) = delete;
  FakeAdAttribution& Sdk() const { return *sdk_; }

 private:
  FakeAdAttribution* sdk_;  // owned by the global slot while this lives
  std::unique_ptr<AdAttributionSdk> previous_;
};

}  // namespace engine
