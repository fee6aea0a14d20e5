#pragma once
// The typed argument an overlay is opened with. Empty: each overlay that takes data defines its own
// subclass and casts to it in its Open override. Shared, because the caller may keep the record
// while the overlay holds it as its OpenData.

#include <memory>

namespace Veltrane::TesselonEngine::Menu {

class MenuOverlayOpenData {
 public:
  MenuOverlayOpenData() = default;
  virtual ~MenuOverlayOpenData() = default;
};

using MenuOverlayOpenDataPtr = std::shared_ptr<MenuOverlayOpenData>;

}  // namespace Veltrane::TesselonEngine::Menu
