/*
 * Asks the installed provider for the version, or falls back to the default, and writes it to the
 * text once; a provider installed later does not alter text already shown.
 */
#include "ui/common_version_code.h"

#include <utility>

#include "engine/ui/text.h"

VersionCode::VersionProvider& VersionCode::Provider() {
  // Built on first use, so it exists whichever caller comes first.
  static VersionProvider provider;
  return provider;
}

std::string VersionCode::ApplicationVersion() {
  const VersionProvider& provider = Provider();
  return provider ? provider() : std::string(kDefaultVersion);
}

void VersionCode::SetVersionProvider(VersionProvider provider) {
  Provider() = std::move(provider);
}

void VersionCode::OnCreated() {
  if (auto* text = GetComponent<engine::Text>()) text->SetText(ApplicationVersion());
}
