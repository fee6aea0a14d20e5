#pragma once
// HttpFileDownloader: one picture download through the disk cache (PictureDiskCache). A file
// already in the cache is answered from disk without network traffic; anything else is fetched
// with a plain GET (no headers), stored, and only then handed out. Nothing expires: a picture
// changed on the host under the same name is not fetched again.
//
// DownloadAsync never faults; it completes on the main thread with (success, message, bytes):
//   cached or fetched and stored  (true, "", bytes)
//   cancelled through the token   (false, "Download aborted")
//   client shut down meanwhile    (false, "Download cancelled"), logged at information level
//   HTTP or transport failure     (false, client's error text), "Download failed: ..." logged
//   a reply that is no whole      (false, "Not a picture" or "Truncated picture"), logged as
//     picture (PictureBytes)      "Download failed: ..." and never stored
//   stored copy could not be made (false, the save's message)
//   anything else                 (false, its message), "Download error: " + message logged
// An unreadable cache file, or one that is no whole picture, is logged ("Failed to read local
// file: ...") and fetched again. A URL
// that yields no safe file name, or that NetSettings::IsAllowedUrl refuses, is an error of the
// last kind and never touches the disk or the network.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/picture_disk_cache.h"
#include "content/picture_download_cancellation.h"
#include "engine/core/task.h"

namespace Tesselon::Scripts::Net {

struct PictureDownloadResult {
  bool success = false;
  std::string message;  // empty on success
  std::vector<std::uint8_t> bytes;
};

class HttpFileDownloader {
 public:
  // Progress from 0 to 1, on the main thread.
  using ProgressCallback = std::function<void(float)>;

  // filePath names the cache file; empty takes the name from the URL (GetFileNameFromUrl).
  HttpFileDownloader(std::string url, std::string filePath = {},
                     ProgressCallback progressCallback = {});

  engine::Task<PictureDownloadResult> DownloadAsync(CancellationToken cancellationToken = {});
  // Stores data as the cache file, on the file executor; completes on the main thread.
  engine::Task<SaveResult> SaveFileAsync(std::vector<std::uint8_t> data) const;

  // For an absolute URL: the last path segment (query and fragment left out), percent-escapes
  // decoded, "/" and "\" replaced by "_"; otherwise the text after the last "/". "" when there is
  // no name or it is not a safe file name.
  static std::string GetFileNameFromUrl(std::string_view url);
  // The last segment of a path.
  static std::string GetFileName(std::string_view path);

  const std::string& Url() const { return _url; }
  // The full cache path; empty when no safe file name could be found.
  const std::filesystem::path& FilePath() const { return _filePath; }
  std::string FileName() const;
  std::string FileNameWithoutExtension() const;
  bool CheckLocalFileExists() const;

 private:
  std::string _url;
  std::filesystem::path _filePath;
  ProgressCallback _progressCallback;
};

}  // namespace Tesselon::Scripts::Net
