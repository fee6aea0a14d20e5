#pragma once
// GameLauncher: opens the game screen on a built-in picture, as the piece-count chooser will once
// it exists. It decodes the picture's full-size file into a texture, wraps the picture's record as
// the picture model, and opens "GamePanel" through the gameplay canvas with a GameOverlayOpenData
// (switching canvases when another one is on). The launcher owns the texture: it is kept while the
// same picture is played again and destroyed when another picture opens or the scene ends.

#include <optional>
#include <string>

#include "app/scene/game_start.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace TesselonApp {

constexpr const char* kGameLauncherName = "GameLauncher";

class GameLauncher : public engine::Component {
 public:
  // The scene's launcher, or null.
  static GameLauncher* Instance();

  // False (with a log line) when the picture cannot be read or the game screen is missing.
  bool Launch(const GameStartRequest& request);

  // Editor value: a game opened once the scene has started.
  std::optional<GameStartRequest> openOnStart;

  engine::Handle<engine::Texture> PictureTexture() const { return texture_; }
  const std::string& PictureCode() const { return textureCode_; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDisposed() override;

 private:
  bool LoadPicture(const std::string& code);

  engine::Handle<engine::Texture> texture_;
  std::string textureCode_;
};

}  // namespace TesselonApp
