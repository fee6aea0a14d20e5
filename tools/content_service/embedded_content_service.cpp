#include "tools/content_service/embedded_content_service.h"

#include "engine/io/content_server.h"

namespace TesselonTools {

EmbeddedContentService::EmbeddedContentService()
    : server_(std::make_unique<engine::ContentServer>()) {}

EmbeddedContentService::~EmbeddedContentService() {
  Stop();
}

bool EmbeddedContentService::Start(const std::filesystem::path& /*cacheFolder*/) {
  return server_->Start(0);
}

void EmbeddedContentService::Stop() {
  server_->Stop();
}

std::string EmbeddedContentService::BaseUrl() const {
  return server_->IsRunning() ? server_->BaseUrl() : std::string();
}

engine::ContentServer& EmbeddedContentService::Server() {
  return *server_;
}

}  // namespace TesselonTools
