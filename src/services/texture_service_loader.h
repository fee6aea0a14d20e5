#pragma once
// What the texture service needs of the picture downloader: the bytes of a picture URL at a size
// (0 for the unsized picture), with its disk cache behind it. The service is handed one of these
// by whoever builds the scene, and tests hand it a fake.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace Veltrane::TesselonEngine::Services {

struct PictureLoadResult {
  bool success = false;
  std::string message;  // why it failed; empty on success
  std::vector<std::uint8_t> bytes;
};

// Completes with a result for every answer of the downloader, failures included; a faulted or
// cancelled task means the load itself broke.
using PictureLoader =
    std::function<engine::Task<PictureLoadResult>(const std::string& url, int size)>;

}  // namespace Veltrane::TesselonEngine::Services
