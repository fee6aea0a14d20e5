#include <cstdlib>
#include <string_view>

#include "engine/app/application.h"
#include "engine/app/engine_services.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

// Stands in for the game screen until the game's own scene is built here.
class PlaceholderScreen : public engine::Component {
 protected:
  void OnActivated() override { engine::SetBackBufferClearColor({0.17f, 0.24f, 0.31f, 1.0f}); }
};

void BuildPlaceholderScene(engine::Scene& /*scene*/) {
  engine::GameObject::Create("Placeholder")->AddComponent<PlaceholderScreen>();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      engine::Log::Info("Tesselon");
      return EXIT_SUCCESS;
    }
  }
  engine::LaunchOptions options = engine::LaunchOptions::Parse(argc, argv);
  if (!options.errors.empty()) {
    for (const std::string& e : options.errors)
      engine::Log::Error(e);
    return 2;
  }
  engine::Application app(std::move(options));
  if (!app.Start()) return EXIT_FAILURE;
  engine::Log::Info("Tesselon starting");
  engine::SceneManager::RegisterScene("Tesselon", BuildPlaceholderScene);
  engine::SceneManager::LoadScene("Tesselon");
  engine::SceneManager::ProcessPendingLoad();
  const int code = app.Run();
  engine::Log::Info("Tesselon stopped");
  return code;
}
