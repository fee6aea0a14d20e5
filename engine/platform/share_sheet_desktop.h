#pragma once
// The desktop share sheet: the file is already on disk, so sharing it writes one log line that
// names it ("ShareSheet: <path> <mime type>"), for a tester to open it by hand.

#include "engine/platform/share_sheet.h"

namespace engine {

class DesktopShareSheet : public ShareSheetService {
 public:
  void ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                 std::string_view message, std::string_view title) override;
};

}  // namespace engine
