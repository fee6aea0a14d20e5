#pragma once
// Internal to engine/render: the list that owns every live texture, in creation order.

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine::detail {
std::vector<std::unique_ptr<Texture>>& LiveTextures();
}  // namespace engine::detail
