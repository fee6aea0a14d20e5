#include "content/picture_download.h"

#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "content/net_settings.h"
#include "content/picture_bytes.h"
#include "engine/core/log.h"
#include "engine/core/task_executor.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"

namespace Tesselon::Scripts::Net {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes %XX escapes; a malformed escape is kept as it is.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// The length of "scheme://" at the start of url, or 0 when url is not absolute.
size_t SchemePrefixLength(std::string_view url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return 0;
  size_t i = 1;
  while (i < url.size() && (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' ||
                            url[i] == '-' || url[i] == '.'))
    ++i;
  return url.substr(i, 3) == "://" ? i + 3 : 0;
}

std::string SafeOrEmpty(std::string name) {
  return PictureDiskCache::IsSafeFileName(name) ? name : std::string();
}

struct DownloadOperation {
  std::string url;
  std::filesystem::path path;
  HttpFileDownloader::ProgressCallback progress;
  CancellationToken token;
  engine::TaskCompletionSource<PictureDownloadResult> source;
  engine::HttpTransfer transfer;

  void Report(float value) const {
    if (progress) progress(value);
  }
  void Finish(bool success, std::string message, std::vector<std::uint8_t> bytes = {}) {
    source.SetResult(PictureDownloadResult{success, std::move(message), std::move(bytes)});
  }
  void Fail(const std::string& message) {
    engine::Log::Error("Download error: " + message);
    Finish(false, message);
  }
};

void Fetch(const std::shared_ptr<DownloadOperation>& op, const HttpFileDownloader& downloader);

}  // namespace

HttpFileDownloader::HttpFileDownloader(std::string url, std::string filePath,
                                       ProgressCallback progressCallback)
    : _url(std::move(url)), _progressCallback(std::move(progressCallback)) {
  const std::string name = filePath.empty() ? GetFileNameFromUrl(_url) : filePath;
  if (std::optional<std::filesystem::path> path = PictureDiskCache::PathFor(name)) {
    _filePath = std::move(*path);
  }
}

std::string HttpFileDownloader::GetFileNameFromUrl(std::string_view url) {
  const size_t prefix = SchemePrefixLength(url);
  if (prefix == 0) {
    const size_t slash = url.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == url.size()) {
      return SafeOrEmpty(std::string(url));
    }
    return SafeOrEmpty(std::string(url.substr(slash + 1)));
  }
  std::string_view rest = url.substr(prefix);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const size_t pathStart = rest.find('/');
  if (pathStart == std::string_view::npos) return "";
  const std::string_view path = rest.substr(pathStart);
  std::string name = PercentDecode(path.substr(path.rfind('/') + 1));
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return SafeOrEmpty(std::move(name));
}

std::string HttpFileDownloader::GetFileName(std::string_view path) {
  return std::filesystem::path(path).filename().string();
}

std::string HttpFileDownloader::FileName() const {
  return _filePath.filename().string();
}

std::string HttpFileDownloader::FileNameWithoutExtension() const {
  return _filePath.stem().string();
}

bool HttpFileDownloader::CheckLocalFileExists() const {
  return !_filePath.empty() && engine::FileExists(_filePath);
}

engine::Task<SaveResult> HttpFileDownloader::SaveFileAsync(std::vector<std::uint8_t> data) const {
  engine::TaskCompletionSource<SaveResult> source;
  engine::Task<SaveResult> result = source.GetTask();
  if (_filePath.empty()) {
    source.SetResult(SaveResult{false, "No cache file name for url: " + _url});
    return result;
  }
  engine::RunOn(NetSettings::FileExecutor(), [path = _filePath, data = std::move(data)] {
    return PictureDiskCache::Write(path, data);
  }).Then([source](const engine::Task<SaveResult>& done) mutable {
    if (done.IsCompleted()) {
      source.SetResult(done.Result());
    } else {
      source.SetResult(SaveResult{false, done.FaultMessage()});
    }
  });
  return result;
}

engine::Task<PictureDownloadResult> HttpFileDownloader::DownloadAsync(
    CancellationToken cancellationToken) {
  auto op = std::make_shared<DownloadOperation>();
  op->url = _url;
  op->path = _filePath;
  op->progress = _progressCallback;
  op->token = std::move(cancellationToken);
  engine::Task<PictureDownloadResult> result = op->source.GetTask();
  if (_filePath.empty()) {
    op->Fail("No cache file name for url: " + _url);
    return result;
  }
  if (!NetSettings::IsAllowedUrl(_url)) {
    op->Fail("URL refused (https, or http to a loopback host only): " + _url);
    return result;
  }
  HttpFileDownloader self = *this;
  engine::RunOn(NetSettings::FileExecutor(), [path = _filePath] {
    return engine::FileExists(path) ? engine::ReadFile(path) : engine::ReadResult{};
  }).Then([op, self](const engine::Task<engine::ReadResult>& read) {
    std::string problem;
    if (read.IsCompleted() && read.Result().Ok()) {
      // A file left by an older version may be broken; it is fetched again and replaced.
      problem = PictureBytes::Problem(read.Result().bytes);
      if (problem.empty()) {
        op->Report(1.f);
        op->Finish(true, "", read.Result().bytes);
        return;
      }
    }
    if (!problem.empty()) {
      engine::Log::Error("Failed to read local file: " + op->path.string() + ". Error: " + problem);
    } else if (read.IsCompleted() && read.Result().status == engine::ReadStatus::Unreadable) {
      engine::Log::Error("Failed to read local file: " + op->path.string() +
                         ". Error: " + read.Result().error);
    } else if (!read.IsCompleted()) {
      engine::Log::Error("Failed to read local file: " + op->path.string() +
                         ". Error: " + read.FaultMessage());
    }
    Fetch(op, self);
  });
  return result;
}

namespace {

void Fetch(const std::shared_ptr<DownloadOperation>& op, const HttpFileDownloader& downloader) {
  if (op->token.IsCancellationRequested()) {
    op->Finish(false, "Download aborted");
    return;
  }
  try {
    engine::HttpRequest request;
    request.url = op->url;
    std::weak_ptr<DownloadOperation> weak = op;
    request.onProgress = [weak](std::size_t received, std::size_t total) {
      auto live = weak.lock();
      if (live && total > 0) live->Report(static_cast<float>(received) / total);
    };
    op->transfer = NetSettings::Client().Send(std::move(request));
    op->token.Register([weak] {
      if (auto live = weak.lock()) live->transfer.Abort();
    });
    op->transfer.GetTask().Then([op, downloader](const engine::Task<engine::HttpResponse>& done) {
      if (op->token.IsCancellationRequested()) {
        op->Finish(false, "Download aborted");
        return;
      }
      if (done.IsCancelled()) {
        engine::Log::Info("Download cancelled");
        op->Finish(false, "Download cancelled");
        return;
      }
      if (done.IsFaulted()) {
        op->Fail(done.FaultMessage());
        return;
      }
      op->Report(1.f);
      const engine::HttpResponse& response = done.Result();
      if (!response.ok || !response.error.empty()) {
        engine::Log::Error("Download failed: " + response.error + "  url : " + op->url);
        op->Finish(false, response.error);
        return;
      }
      std::vector<std::uint8_t> bytes(response.body.begin(), response.body.end());
      // Only a whole picture is stored and handed out: the cache never expires, so a broken
      // reply kept there would stay broken.
      if (const std::string problem = PictureBytes::Problem(bytes); !problem.empty()) {
        engine::Log::Error("Download failed: " + problem + "  url : " + op->url);
        op->Finish(false, problem);
        return;
      }
      downloader.SaveFileAsync(bytes).Then(
          [op, bytes](const engine::Task<SaveResult>& saved) mutable {
            const SaveResult& save = saved.Result();
            if (save.success) {
              op->Finish(true, "", std::move(bytes));
            } else {
              op->Finish(false, save.message);
            }
          });
    });
  } catch (const std::exception& e) {
    op->Fail(e.what());
  }
}

}  // namespace

}  // namespace Tesselon::Scripts::Net
