#pragma once
// The embedded content service: the demo catalogue served on 127.0.0.1 through the engine's
// loopback server, so the game plays offline through the same client a real host would use.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class ContentServer;
}  // namespace engine

namespace TesselonTools {

class EmbeddedContentService {
 public:
  EmbeddedContentService();
  ~EmbeddedContentService();
  EmbeddedContentService(const EmbeddedContentService&) = delete;
  EmbeddedContentService& operator=(const EmbeddedContentService&) = delete;

  // Serves the demo catalogue; its generated pictures live under `cacheFolder`. False, with a
  // log line, when the server cannot start.
  bool Start(const std::filesystem::path& cacheFolder);
  void Stop();
  // "http://127.0.0.1:<port>", or "" when not running.
  std::string BaseUrl() const;
  // The server itself (tests read its request log).
  engine::ContentServer& Server();

 private:
  std::unique_ptr<engine::ContentServer> server_;
};

}  // namespace TesselonTools
