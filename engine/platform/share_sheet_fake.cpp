/*
 * Stores the arguments of a share as owned copies, so they outlive the caller's string views.
 */
#include "engine/platform/share_sheet_fake.h"

#include <system_error>

namespace engine {

void FakeShareSheet::ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                               std::string_view message, std::string_view title) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing, and -1 is
  // stored then.
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  shares_.push_back({path, std::string(mimeType), std::string(message), std::string(title),
                     ec ? -1 : static_cast<std::intmax_t>(size)});
}

}  // namespace engine
