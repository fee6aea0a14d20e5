#include "engine/platform/share_sheet_desktop.h"

#include "engine/core/log.h"

namespace engine {

void DesktopShareSheet::ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                                  std::string_view, std::string_view) {
  Log::Info("ShareSheet: {0} {1}", path.string(), mimeType);
}

}  // namespace engine
