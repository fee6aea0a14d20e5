/*
 * Saves images as files under a pictures folder found from the environment, the user-dirs file or
 * a fallback. Checking, encoding and writing run inside the call; success or failure is then
 * posted to the main thread dispatcher instead of being reported directly. The folder is looked up
 * again for each save that gets that far, unless a root was given.
 */
#include "engine/platform/gallery_desktop.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"

namespace engine {

namespace {

constexpr int kJpegQuality = 90;

// Case-sensitive, so "a.PNG" is encoded as JPEG.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// XDG_PICTURES_DIR="$HOME/Bilder" from user-dirs.dirs, with $HOME expanded; empty when absent.
std::filesystem::path FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  TextReadResult file = ReadTextFile(std::filesystem::path(config) / "user-dirs.dirs");
  if (!file.Ok()) return {};
  std::istringstream lines(file.text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    // The size test demands a closing quote beyond the opening one, which ends the 18-character
    // key; without it, a line holding just the key would make the length below wrap around.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With home "/home/u", "$HOME/Bilder" becomes "/home/u/Bilder".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A relative path is passed over and the search goes on.
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::filesystem::path DesktopGallery::UserPicturesFolder() {
  const std::string direct = Env("XDG_PICTURES_DIR");
  if (!direct.empty() && direct.front() == '/') return direct;
  const std::string home = Env("HOME");
  if (home.empty()) return DataFolder::Root() / "Pictures";
  std::filesystem::path named = FromUserDirs(home);
  return named.empty() ? std::filesystem::path(home) / "Pictures" : named;
}

std::filesystem::path DesktopGallery::PicturesFolder() const {
  return root_.has_value() ? *root_ : UserPicturesFolder();
}

void DesktopGallery::SaveImageToGallery(const CpuImage& image, std::string_view album,
                                        std::string_view fileName, Callback callback) {
  bool ok = false;
  std::string stored;
  if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) {
    Log::Error("Gallery: refused album or file name '{0}/{1}'", album, fileName);
  } else if (!image.IsValid()) {
    Log::Error("Gallery: no image to save as {0}", fileName);
  } else {
    std::filesystem::path path = PicturesFolder() / album / fileName;
    std::vector<uint8_t> bytes =
        EndsWith(fileName, ".png") ? EncodePng(image) : EncodeJpeg(image, kJpegQuality);
    // An encoder that returns no bytes counts as a failure, and nothing is written over an
    // existing file.
    ok = !bytes.empty() && WriteFileAtomic(path, bytes);
    if (ok) {
      stored = path.string();
      Log::Info("Gallery: saved {0}", stored);
    }
  }
  if (!callback) return;
  // Captured by value, because the locals are gone when the task runs later. On failure stored is
  // still empty.
  MainThreadDispatcher::Main().Post(
      [callback = std::move(callback), ok, stored] { callback(ok, stored); });
}

}  // namespace engine
