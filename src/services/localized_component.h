#pragma once
// LocalizedComponent: the life of a component that keeps a Target on its object in the current
// language (LocalizedText, LocalizedImage). It initialises at OnCreated (again at OnStarted when
// the Target was missing), listens to language changes while initialised and active, and
// refreshes on every change and every activation.

#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/ui_event.h"
#include "services/localization_manager.h"

namespace Veltrane::TesselonEngine::Localization {

template <class Target>
class LocalizedComponent : public engine::Component {
 public:
  ~LocalizedComponent() override { listener_.Disconnect(); }

  // Shows the current language on the Target; nothing before initialisation.
  virtual void Refresh() = 0;
  bool IsInitialized() const { return initialized_; }

 protected:
  // The two names go into the warning for a missing Target ("LocalizedText on X: No Text ...").
  LocalizedComponent(const char* kind, const char* targetKind)
      : kind_(kind), targetKind_(targetKind) {}
  LocalizedComponent(const LocalizedComponent& other)
      : engine::Component(other), kind_(other.kind_), targetKind_(other.targetKind_) {}

  // The Target was found at initialisation, just before the first Refresh.
  virtual void OnTargetFound(Target& target) = 0;
  Target* GetTarget() const { return target_.Get(); }

  void OnCreated() override { Initialise(); }
  void OnStarted() override {
    if (!initialized_ && Initialise() && IsActiveAndEnabled()) Listen();
  }
  void OnActivated() override {
    if (!initialized_) return;
    Listen();
    Refresh();
  }
  void OnDeactivated() override { listener_.Disconnect(); }
  void OnDisposed() override { listener_.Disconnect(); }

 private:
  bool Initialise() {
    auto* target = GetComponent<Target>();
    if (target == nullptr) {
      engine::Log::Warning(std::string(kind_) + " on " + Name() + ": No " + targetKind_ +
                           " component found!");
      return false;
    }
    target_ = target->template HandleOf<Target>();
    initialized_ = true;
    OnTargetFound(*target);
    Refresh();
    return true;
  }

  void Listen() {
    if (listener_.Connected()) return;
    listener_ = LocalizationManager::OnLanguageChanged().Connect(
        [this](LanguageType, LanguageType) { Refresh(); });
  }

  const char* kind_;
  const char* targetKind_;
  engine::Handle<Target> target_;
  bool initialized_ = false;
  engine::Connection listener_;
};

}  // namespace Veltrane::TesselonEngine::Localization
