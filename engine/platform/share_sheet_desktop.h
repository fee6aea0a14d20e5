#pragma once
// The desktop share sheet: the file is already on disk, so sharing it records the call, as a log
// line that names it ("ShareSheet: <path> <mime type>") and as one JSON line (path, mimeType,
// message, title) appended to "share_sheet.jsonl" in the data folder, for a tester to find it.

#include <string>
#include <vector>

#include "engine/platform/share_sheet.h"

namespace engine {

class DesktopShareSheet : public ShareSheetService {
 public:
  static constexpr const char* kRecordFileName = "share_sheet.jsonl";

  void ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                 std::string_view message, std::string_view title) override;
};

}  // namespace engine
