/*
 * Builds one JSON record per request and appends it to a file, after making sure the folder is
 * there.
 */
#include "engine/platform/open_url_desktop.h"

#include <chrono>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {

void DesktopUrlOpener::OpenURL(std::string_view url) {
  Log::Info("OpenURL: {0}", url);
  OrderedJson line = OrderedJson::object();
  line["url"] = std::string(url);
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  const std::filesystem::path file = file_.empty() ? DataFolder::Root() / kFileName : file_;
  CreateFolders(file.parent_path());
  // Append-only: one write per line, so at worst a crash leaves the last line torn.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (out) {
    out << DumpCompact(line) << '\n';
    out.flush();
  }
  // The stream is tested again after the write and flush, so a failed open and a failed write both
  // end here. Only the first failure is logged; the flag stays set, so a tester's log is not
  // flooded.
  if (!out && !failureLogged_) {
    failureLogged_ = true;
    Log::Error("OpenURL: cannot append to {0}", file.string());
  }
}

}  // namespace engine
