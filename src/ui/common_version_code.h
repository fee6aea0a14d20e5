#pragma once
// VersionCode: at creation, the text on its object shows the application's version string.
// The string comes from a provider that start-up may install (the platform layer has no version
// call yet); without one it is kDefaultVersion.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

class VersionCode : public engine::Component {
 public:
  using VersionProvider = std::function<std::string()>;
  static constexpr const char* kDefaultVersion = "1.0.0";

  // Editor value, not used.
  std::string versionCode = "";

  // The application's version string.
  static std::string ApplicationVersion();
  // Installs the provider of the version string; an empty function restores the default.
  static void SetVersionProvider(VersionProvider provider);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;

 private:
  static VersionProvider& Provider();
};
