#pragma once
// A headless main scene for the library's components: engine services and a fixed-step runner,
// a fresh data folder with empty saves, memory preferences, a fake analytics SDK that is ready,
// a texture service fed by a scripted picture loader, and the four canvases with the overlays a
// cell opens ("ChooseDiffcultPanel", "CollectionDetailPanel", eight popups).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_services.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/sdk/analytics_fake.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "library/picture_cell_hooks.h"
#include "services/localization_manager.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/analytics_ready.h"
#include "ui/common_fit_utils.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/popup_menu_controller.h"

namespace Tesselon::Scripts::Menu::Testing {

using Component::PictureCellHooks;
using engine::GameObject;
using engine::RectTransform;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlay;
using Veltrane::TesselonEngine::Services::PictureLoadResult;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;
using Veltrane::TesselonEngine::Services::TextureService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

inline GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

// The downloader as a script: each load is recorded and settled by the test, or at once with a
// small picture when autoComplete is on.
struct ScriptedLoader {
  struct Call {
    std::string url;
    int size = 0;
    engine::TaskCompletionSource<PictureLoadResult> source;
  };
  std::vector<Call> calls;
  bool autoComplete = true;

  static PictureLoadResult Picture() {
    engine::CpuImage image(2, 2, 3);
    image.Fill({90, 140, 200, 255});
    return {true, "", engine::EncodePng(image)};
  }
  engine::Task<PictureLoadResult> Load(const std::string& url, int size) {
    calls.push_back({url, size, {}});
    if (autoComplete) calls.back().source.SetResult(Picture());
    return calls.back().source.GetTask();
  }
};

class LibrarySceneTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    engine::SetDevice(nullptr);
    services = engine::InstallEngineServices();
    runner = std::make_unique<engine::FixedStepRunner>();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    Veltrane::TesselonEngine::Analytics::AnalyticsReady::SetFirebaseInitialized(true);
    TextureService::SetPictureLoader(
        [loader = loader](const std::string& url, int size) { return loader->Load(url, size); });
    textures = GameObject::Create("TextureService")->AddComponent<TextureService>();
    FitUtils::picCount = 2;
  }
  void TearDown() override {
    PictureCellHooks::Reset();
    TextureService::SetPictureLoader({});
    engine::tween::KillAll();
    engine::SceneManager::Reset();
    services.Uninstall();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::MainThreadDispatcher::Main().Clear();
    runner.reset();
    engine::Time::Reset();
    engine::Texture::DestroyAll();
    Veltrane::TesselonEngine::Analytics::AnalyticsReady::SetFirebaseInitialized(false);
    Veltrane::TesselonEngine::Localization::LocalizationManager::ResetForTests();
    AppSettings::ResetControllerNames();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    FitUtils::picCount = 2;
    TempDataFolderTest::TearDown();
  }

  // A canvas controller named `name` with one hidden plain overlay per name in its content.
  template <class C = MenuController>
  C* Canvas(const std::string& name, bool active, const std::vector<std::string>& overlays) {
    auto root = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    C* controller = root->AddComponent<C>();
    controller->active = active;
    GameObject* content = UiObject("Content", root.get());
    for (const std::string& overlay : overlays) {
      GameObject* o = UiObject(overlay, content);
      o->AddComponent<MenuOverlay>();
      o->SetActive(false);
    }
    GameObject::Attach(std::move(root));
    return controller;
  }

  // The four canvases of the main scene; the popup canvas holds "Popup0" to "Popup7".
  void BuildCanvases() {
    mainCanvas = Canvas(AppSettings::MainMenuControllerName, true, {"HomePanel"});
    subView = Canvas(AppSettings::SubViewControllerName, false,
                     {AppSettings::CollectionDetailPanelGameOverlayName});
    gameplay = Canvas(AppSettings::GameplayMenuControllerName, false,
                      {AppSettings::ChooseDiffcultPanelGameOverlayName});
    std::vector<std::string> popupNames;
    for (int i = 0; i < 8; ++i)
      popupNames.push_back("Popup" + std::to_string(i));
    popups = Canvas<MenuControllers::PopupMenuController>(AppSettings::PopupMenuControllerName,
                                                          false, popupNames);
    runner->RunFrames(1);
  }

  // A played record of placed of total pieces for the picture, with a per-puzzle save when
  // withSave.
  static void Played(const std::string& pictureId, int placed, int total, bool withSave) {
    if (withSave) {
      Veltrane::TesselonEngine::Services::BoardSaveSnapshot board;
      board.puzzleId = pictureId;
      board.settingsId = std::to_string(total);
      board.rows = 1;
      board.columns = total;
      SaveGameService::SaveGame(board, 0);
    }
    SaveAppService::AddPlayedGame("normal", 0, "test", pictureId, std::to_string(total),
                                  "https://cdn.example/" + pictureId + ".jpg", placed, total);
  }

  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const auto& call : analytics.Sdk().Calls()) {
      if (call.kind != engine::AnalyticsCallKind::CheckDependencies)
        names.push_back(call.eventName);
    }
    return names;
  }

  engine::ScopedMemoryPreferences preferences;
  engine::ScopedFakeAnalytics analytics;
  std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
  engine::EngineServices services;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::LogCapture logs;
  TextureService* textures = nullptr;
  MenuController* mainCanvas = nullptr;
  MenuController* subView = nullptr;
  MenuController* gameplay = nullptr;
  MenuController* popups = nullptr;
};

}  // namespace Tesselon::Scripts::Menu::Testing
