/*
 * Holds the URL opener in use, building the desktop one on first request. Setting null empties the
 * slot, so the next request builds a fresh one.
 */
#include "engine/platform/open_url.h"

#include "engine/platform/open_url_desktop.h"

namespace engine {

namespace {

std::unique_ptr<UrlOpenerService>& Slot() {
  static std::unique_ptr<UrlOpenerService> opener;
  return opener;
}

}  // namespace

UrlOpenerService& UrlOpener() {
  auto& opener = Slot();
  if (!opener) opener = std::make_unique<DesktopUrlOpener>();
  return *opener;
}

std::unique_ptr<UrlOpenerService> SetUrlOpener(std::unique_ptr<UrlOpenerService> opener) {
  // Moved out first, since assigning over the slot would destroy the old opener.
  std::unique_ptr<UrlOpenerService> previous = std::move(Slot());
  Slot() = std::move(opener);
  return previous;
}

}  // namespace engine
