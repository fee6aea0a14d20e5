#pragma once
// What the app's end-to-end tests share: a fresh data folder and a clean engine per test, and a
// fixture that builds the main scene headless on the engine's own frame hooks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/main_scene.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "ui/internal_app_settings.h"

namespace TesselonApp::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tesselon-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Leaves the engine as a fresh process would find it, before and after each test.
class CleanEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    engine::SceneManager::Reset();
    engine::UiRender::Uninstall();
    engine::UiRender::Reset();
    engine::UiModule::Uninstall();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Input::Install(nullptr);
    engine::SetDevice(nullptr);
    engine::Screen::Reset();
    engine::DataFolder::ClearOverride();
    UninstallServiceHooks();
    Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::ResetControllerNames();
  }
  TempFolder data;
  engine::LogCapture logs;
};

// The main scene on a phone-sized screen, stepped at a fixed rate, with a silent audio device
// whose plays the tests read.
class MainSceneTest : public CleanEngineTest {
 protected:
  void SetUp() override {
    CleanEngineTest::SetUp();
    engine::DataFolder::Set(data.Path());
    engine::Screen::SetSize(540, 960);
    services = engine::InstallEngineServices();
    engine::UiModule::Install();
    device = std::make_shared<engine::NullAudioDevice>();
    RegisterMainScene({.audioDevice = device});
    engine::SceneManager::LoadScene(kMainSceneName);
    engine::SceneManager::ProcessPendingLoad();
    runner = std::make_unique<engine::FixedStepRunner>();
    runner->RunFrames(2);
  }
  void TearDown() override {
    runner.reset();
    engine::SceneManager::Reset();
    services.Uninstall();
    CleanEngineTest::TearDown();
  }

  engine::ScopedMemoryPreferences preferences;
  engine::EngineServices services;
  std::shared_ptr<engine::NullAudioDevice> device;
  std::unique_ptr<engine::FixedStepRunner> runner;
};

}  // namespace TesselonApp::testing
