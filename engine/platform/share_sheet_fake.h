#pragma once
// The recording share sheet of the tests: every share in order, with the file's size at the moment
// it was shared (-1 when no file was there).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/share_sheet.h"

namespace engine {

struct ShareCall {
  std::filesystem::path path;
  std::string mimeType;
  std::string message;
  std::string title;
  std::intmax_t fileSize = -1;
};

class FakeShareSheet : public ShareSheetService {
 public:
  void ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                 std::string_view message, std::string_view title) override;
  const std::vector<ShareCall>& Shares() const { return shares_; }

 private:
  std::vector<ShareCall> shares_;
};

}  // namespace engine
