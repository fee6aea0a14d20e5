/*
 * Owns the current device, a NullDevice until another is set.
 */
#include "engine/render/render_device.h"

#include "engine/render/null_device.h"

namespace engine {

namespace {
std::unique_ptr<RenderDevice>& Current() {
  static std::unique_ptr<RenderDevice> device = std::make_unique<NullDevice>();
  return device;
}
}  // namespace

RenderDevice& Device() {
  return *Current();
}

void SetDevice(std::unique_ptr<RenderDevice> device) {
  if (!device) device = std::make_unique<NullDevice>();
  // The previous device is destroyed here, so references obtained from Device() earlier must not
  // be used afterwards.
  Current() = std::move(device);
}

}  // namespace engine
