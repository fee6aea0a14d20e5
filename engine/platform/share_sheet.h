#pragma once
// The system share sheet: offers one existing file to other apps with a MIME type, a message and a
// title. Nothing is reported back. ShareSheet() is the installed one, the desktop stand-in unless
// something else was installed.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ShareSheetService {
 public:
  virtual ~ShareSheetService() = default;
  virtual void ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                         std::string_view message, std::string_view title) = 0;
};

ShareSheetService& ShareSheet();
// Installs a share sheet and hands back the previous one (null if none was open yet).
std::unique_ptr<ShareSheetService> SetShareSheet(std::unique_ptr<ShareSheetService> sheet);

}  // namespace engine
