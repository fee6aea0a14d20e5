/*
 * Keeps a consent object and a first-open callback in two function-local statics, which the
 * methods of AdHooks replace, read and clear.
 */
#include "startup/ad_hooks.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

namespace {

class NoConsentManager : public AdConsent {
 public:
  bool HasInstance() const override { return true; }
  void AddConsentManager(engine::GameObject&) override {}
  engine::Task<void> InitializeAndRequestAsync(bool) override { return engine::CompletedTask(); }
  bool CanRequestAds() const override { return false; }
};

std::shared_ptr<AdConsent>& ConsentSlot() {
  static std::shared_ptr<AdConsent> consent;
  return consent;
}

std::function<bool()>& FirstOpenSlot() {
  static std::function<bool()> source;
  return source;
}

}  // namespace

void AdHooks::SetConsent(std::shared_ptr<AdConsent> consent) {
  ConsentSlot() = std::move(consent);
}

AdConsent& AdHooks::Consent() {
  auto& consent = ConsentSlot();
  // The refusing default is built on demand, so after Reset() or a null SetConsent() the next call
  // makes a new one. The returned reference is good only while something still owns that object.
  if (!consent) consent = std::make_shared<NoConsentManager>();
  return *consent;
}

void AdHooks::SetFirstOpenAppSource(std::function<bool()> source) {
  FirstOpenSlot() = std::move(source);
}

bool AdHooks::IsFirstOpenApp() {
  const auto& source = FirstOpenSlot();
  // Calling an empty std::function throws, so an unset source answers false here.
  return source ? source() : false;
}

void AdHooks::Reset() {
  ConsentSlot().reset();
  FirstOpenSlot() = nullptr;
}

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
