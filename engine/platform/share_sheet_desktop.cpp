/*
 * Logs a share, then rewrites the record file with one more JSON line at its end.
 */
#include "engine/platform/share_sheet_desktop.h"

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {

void DesktopShareSheet::ShareFile(const std::filesystem::path& path, std::string_view mimeType,
                                  std::string_view message, std::string_view title) {
  Log::Info("ShareSheet: {0} {1}", path.string(), mimeType);
  OrderedJson record;
  record["path"] = path.string();
  record["mimeType"] = std::string(mimeType);
  record["message"] = std::string(message);
  record["title"] = std::string(title);
  const std::filesystem::path file = DataFolder::Root() / kRecordFileName;
  // The write below replaces the whole file, so the earlier lines have to be read and carried
  // along. On the first share there is no file, the read is not Ok and the text starts empty.
  TextReadResult existing = ReadTextFile(file);
  std::string text = existing.Ok() ? existing.text : std::string();
  text += DumpCompact(record) + "\n";
  if (!WriteTextFileAtomic(file, text))
    Log::Error("ShareSheet: could not record {0}", file.string());
}

}  // namespace engine
