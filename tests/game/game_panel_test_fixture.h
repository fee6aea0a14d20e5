/*
 * Builds a game screen that a test can drive without a window. GamePanelFixture resets the
 * process-wide engine and save state, hooks routines and tweens into the frame loop, assembles the
 * object tree, fills in the panel's references and only then activates the panel. One Recorder
 * stands behind all eight hook interfaces, so calls made through different interfaces land in one
 * list and their relative order can be checked. A test typically opens a game through
 * OpenAndBuild, locks pieces with Place, advances frames with the runner and then compares the
 * recorded texts and times.
 */
#pragma once
// The game screen stepped headless: a board (square cuts, jobs inline) under a GamePanel, 1/64 s
// frames, a fresh data folder and preference store, and every outside call recorded in order with
// the time since the fixture started.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/job_system.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_hooks.h"
#include "game/game_panel.h"
#include "puzzle/board/board_clock.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace Tesselon::Scripts::Menu::Panel::View::testing {

namespace Hooks = Veltrane::TesselonEngine::Gameplay::Hooks;
using Veltrane::TesselonEngine::Gameplay::PuzzlePiece;
using Veltrane::TesselonEngine::Gameplay::PuzzlePieceEventOrigin;
using Veltrane::TesselonEngine::Gameplay::PuzzlePieceState;

// Every outside call as one line of text, in order, each with its time.
class Recorder : public Hooks::IGameToolBar,
                 public Hooks::IGamePiecesTray,
                 public Hooks::IGameOverView,
                 public Hooks::IGamePopups,
                 public Hooks::IGameAds,
                 public Hooks::IGameGuide,
                 public Hooks::IGameAnalytics,
                 public Hooks::IGameFeedback {
 public:
  struct Call {
    // Raw engine clock value, not yet relative to the fixture; GamePanelFixture::TimeOf subtracts
    // the start.
    double time;
    std::string text;
  };
  std::vector<Call> calls;
  // The answer given by curUseHintCount. A test sets it to act as if hints had been used; reading
  // it leaves no line in `calls`.
  int hints = 0;

  void Add(std::string text) { calls.push_back({engine::Time::TimeSinceStart(), std::move(text)}); }
  // Drops the times so that a whole sequence can be compared with one equality against a list of
  // strings.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      out.push_back(c.text);
    return out;
  }
  // Matches the entire text, arguments included, so counting "ads Banner" does not pick up "ads
  // HideBanner".
  int Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.text == text; }));
  }
  // Texts that start with `prefix`.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the very start, which makes it a starts-with test.
    // With("ads ") returns the ad calls in order, and an empty prefix returns everything.
    for (const Call& c : calls)
      if (c.text.rfind(prefix, 0) == 0) out.push_back(c.text);
    return out;
  }
  // Gives the first exact match, or null if there is none. The pointer leads into `calls`, so a
  // later Add may reallocate the vector and leave it dangling; use it before running more frames.
  const Call* Find(const std::string& text) const {
    for (const Call& c : calls)
      if (c.text == text) return &c;
    return nullptr;
  }

  void RefrashGameData() override { Add("RefrashGameData"); }
  int curUseHintCount() const override { return hints; }
  // Only the number of pieces is kept, so a 6 x 6 board handed over whole reads "tray 36".
  void Initialize(const std::vector<PuzzlePiece*>& pieces) override {
    Add(engine::Format("tray {0}", pieces.size()));
  }
  void Hide() override { Add("over Hide"); }
  void GetRecommendDatas(const Hooks::PicturePtr& p) override {
    // A null picture leaves "over Recommend " with its trailing space, which an exact comparison
    // has to include.
    Add("over Recommend " + (p ? p->PictureID() : std::string()));
  }
  void Show() override { Add("over Show"); }
  void SetMaskShow(bool isShow) override { Add(engine::Format("over Mask {0}", isShow)); }
  void OpenCompleteRewardPopup(int amount) override { Add(engine::Format("reward {0}", amount)); }
  void AddOpenPuzzleTimes() override { Add("ads OpenPuzzle"); }
  void ShowBannerAdmob() override { Add("ads Banner"); }
  void HideBanner() override { Add("ads HideBanner"); }
  void ShowInterstitialAdmob(Hooks::TimingType timing, bool protect) override {
    Add(engine::Format("ads Interstitial {0} {1}", Hooks::TimingTypeName(timing), protect));
  }
  void StopNewbeeStep(Hooks::NewbeeStep step) override {
    Add(engine::Format("guide Stop {0}", static_cast<int>(step)));
  }
  // The picture and the float are left out of the text, so expectations do not depend on them.
  void LogEventAnalyticJigsaw(std::string_view name, const Hooks::PicturePtr&, int count,
                              float) override {
    Add(engine::Format("ev {0} {1}", name, count));
  }
  void LogEventWithObject(std::string_view name, Hooks::TimingType timing) override {
    Add(engine::Format("ev {0} {1}", name, Hooks::TimingTypeName(timing)));
  }
  void LogEventPieceSnap(std::string_view id, std::string_view pos, int index) override {
    Add(engine::Format("ev snap {0} {1} {2}", id, pos, index));
  }
  // The numbers in the text are count, hintCount, progress and diff, in that order; the unnamed
  // int between the first two is dropped.
  void LogEventJigsawSessionEnd(const Hooks::PicturePtr&, int count, int, int hintCount,
                                float progress, float diff) override {
    Add(engine::Format("ev session_end {0} {1} {2} {3}", count, hintCount, progress, diff));
  }
  void LogEventLevelComplete(const Hooks::PicturePtr&, int count, int progress, int64_t,
                             int hintCount) override {
    Add(engine::Format("ev level_complete {0} {1} {2}", count, progress, hintCount));
  }
  void LogEventJigsawComplete(const Hooks::PicturePtr&, int count, float) override {
    Add(engine::Format("ev jigsaw_complete {0}", count));
  }
  // Leaves no line in `calls`, so a test can neither expect nor count this event.
  void LogEventHintRecived(const Hooks::PicturePtr&, int, int, int64_t, int, int) override {}
  void LogEventToolUse(std::string_view tool, const Hooks::PicturePtr&, int, int, int64_t,
                       int) override {
    Add(engine::Format("ev tool {0}", tool));
  }
  void LogEventBackgroundUse(const Hooks::PicturePtr&, int, int, int64_t, int, int index) override {
    Add(engine::Format("ev background {0}", index));
  }
  void PlaySfx(std::string_view id, float volume) override {
    Add(engine::Format("sfx {0} {1}", id, volume));
  }
  // Keeps the effect's id only; where it is played does not show in the text.
  void PlayEffect(std::string_view id, engine::Transform*, engine::Vector3) override {
    Add(engine::Format("fx {0}", id));
  }
};

// A derived fixture that adds its own objects calls this SetUp before its own work and this
// TearDown after it, because its objects refer to the panel and the scene made here.
class GamePanelFixture : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    // The data folder and the preference store are in place before the save services are reset, so
    // what those services read from then on comes from the fresh storage.
    TempDataFolderTest::SetUp();
    prefs = std::make_unique<engine::ScopedMemoryPreferences>();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    // Scene, frame loop, routines and tweens are shared by the whole process. They are emptied
    // here as well as in TearDown, so a test does not depend on what ran before it, and the frame
    // loop is reset before the hooks below are added to it.
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::tween::Tweens::Main().Clear();
    // With jobs run inline, the frame in which a build ends does not depend on thread timing.
    // OpenAndBuild relies on that when it runs a single frame.
    engine::JobSystem::ConfigureMain(1, true);
    // These two hooks tie routines and tweens to the frames of the runner. Without them time would
    // pass, but no waiting routine would resume and no fade or slide would progress.
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    // The board's clock is separate from frame time: it reads clockMs on each query, and running
    // frames does not change it. The lambda holds `this`, so TearDown has to remove it before the
    // fixture is gone.
    Veltrane::TesselonEngine::Gameplay::BoardClock::SetSource([this] { return clockMs; });
    runner = std::make_unique<engine::FixedStepRunner>();
    // Zero point for Now and TimeOf. This SetUp does not reset engine::Time, so the clock need not
    // read zero here.
    start = engine::Time::TimeSinceStart();

    // Created without a parent, so it lies outside the screen's tree and switching the screen off
    // does not switch it off.
    engine::GameObject* container =
        engine::GameObject::CreateWith<engine::RectTransform>("Container");
    container->GetRectTransform()->SetSizeDelta({6000, 6000});
    screen = engine::GameObject::CreateWith<engine::RectTransform>("GamePanel");
    screenRt = screen->GetRectTransform();
    screenRt->SetSizeDelta({1080.0f, 1920.0f});
    engine::GameObject* boardGo =
        engine::GameObject::CreateWith<engine::RectTransform>("Board", screen);
    board = boardGo->AddComponent<Veltrane::TesselonEngine::Gameplay::Puzzle>();
    board->debugInitTime = false;
    board->puzzlePieceContainer = container->GetRectTransform()->HandleOf<engine::RectTransform>();
    engine::GameObject* final =
        engine::GameObject::CreateWith<engine::RectTransform>("Final", boardGo);
    board->imgPuzzleFinal = final->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
    engine::GameObject* frame =
        engine::GameObject::CreateWith<engine::RectTransform>("Frame", boardGo);
    // The image is handed over as a handle to its base type Graphic, which is what the board's
    // field holds.
    board->imgPuzzleFrame = frame->AddComponent<engine::Image>()->HandleOf<engine::Graphic>();

    top = engine::GameObject::CreateWith<engine::RectTransform>("Top", screen);
    top->GetRectTransform()->SetSizeDelta({1080.0f, 200.0f});
    topGroup = top->AddComponent<engine::CanvasGroup>();
    engine::GameObject* tray =
        engine::GameObject::CreateWith<engine::RectTransform>("Tray", screen);
    trayGroup = tray->AddComponent<engine::CanvasGroup>();
    display = engine::GameObject::Create("Display", screen);
    theme = engine::GameObject::Create("Theme", screen);
    engine::GameObject* save =
        engine::GameObject::CreateWith<engine::RectTransform>("Save", screen);
    saveBtn = save->AddComponent<engine::Image>();

    // The screen is inactive while GamePanel is added, so the panel's start-up does not run yet.
    // The references, settings and hooks are filled in first, and SetActive(true) at the end lets
    // the panel start with all of them present. Anything new that the panel needs at start-up
    // belongs between these two calls.
    screen->SetActive(false);
    panel = screen->AddComponent<GamePanel>();
    panel->puzzle = board->HandleOf<Veltrane::TesselonEngine::Gameplay::Puzzle>();
    panel->puzzlePiecesPanel = trayGroup->GetHandle();
    panel->mObjTopGroup = top->GetHandle();
    panel->mObjDisplayContent = display->GetHandle();
    panel->mObjThemeContent = theme->GetHandle();
    panel->savePicBtn = saveBtn->HandleOf<engine::Graphic>();
    // Square cuts in rising order: 36, 64, 100, 144, 225 and 400 pieces. Each preset is an object
    // of its own, so a test can alter one without touching the others.
    for (int side : {6, 8, 10, 12, 15, 20}) {
      auto preset =
          std::make_shared<Veltrane::TesselonEngine::ScriptableObjects::PuzzleSettingsObject>();
      preset->puzzleSettings.id = engine::Format("set{0}", side);
      preset->puzzleSettings.rows = side;
      preset->puzzleSettings.columns = side;
      panel->settingsList.push_back(preset);
    }
    rec = std::make_shared<Recorder>();
    // The same shared_ptr converts to a different interface in each slot. Panel and fixture share
    // ownership, so `rec` stays readable even after the panel has been destroyed.
    panel->hooks = {rec, rec, rec, rec, rec, rec, rec, rec};
    screen->SetActive(true);
  }

  void TearDown() override {
    // The runner goes first, so no frame can run while the rest is taken apart.
    runner.reset();
    // The source captured this fixture and must not outlive it.
    Veltrane::TesselonEngine::Gameplay::BoardClock::SetSource(nullptr);
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::RoutineScheduler::Main().Clear();
    engine::FrameLoop::Reset();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    // Preferences and the data folder go last, after the scene and the services that may still use
    // them.
    prefs.reset();
    TempDataFolderTest::TearDown();
  }

  using SaveAppService = Veltrane::TesselonEngine::Services::SaveAppService;
  using SaveGameService = Veltrane::TesselonEngine::Services::SaveGameService;

  // Describes an opened picture the way the panel receives it. Calls with the same id describe the
  // same picture, which lets a test leave a game and open it again.
  std::shared_ptr<Veltrane::TesselonEngine::Gameplay::GameOverlayOpenData> Data(
      int difficultIndex, std::string id = "pic1") {
    auto played = std::make_shared<Veltrane::TesselonEngine::Data::PlayedPuzzleData>();
    played->PuzzleId = id;
    played->PictureURL = "https://cdn.example/" + id + ".jpg";
    auto picture = std::make_shared<Veltrane::TesselonEngine::Data::BasePictureItemViewData>();
    picture->Init(played);
    auto data = std::make_shared<Veltrane::TesselonEngine::Gameplay::GameOverlayOpenData>();
    data->mPictureItemData = picture;
    data->difficultIndex = difficultIndex;
    // Stays 36, the 6 x 6 cut, for every difficultIndex. A test that needs another number can
    // change the returned object before opening it.
    data->totalCount = 36;
    return data;
  }

  // Opens a game and runs the frame that finishes the build.
  void OpenAndBuild(int difficultIndex, std::string id = "pic1", bool load = true) {
    auto data = Data(difficultIndex, std::move(id));
    data->isLoadSaveData = load;
    panel->Open(data);
    runner->RunFrames(1);
    // ASSERT_TRUE inside a helper returns from the helper only. The test body goes on after a
    // failure here unless it checks HasFatalFailure.
    ASSERT_TRUE(panel->IsGameReady());
  }

  // A placement by the player, with its lock slide.
  void Place(PuzzlePiece* piece) { piece->SnapToBoard(PuzzlePieceEventOrigin::Player, true); }
  PuzzlePiece* At(int column, int row) const { return board->PieceAt(column, row); }
  // Seconds since the fixture started.
  double Now() const { return engine::Time::TimeSinceStart() - start; }
  // Meant for the result of Recorder::Find. A call that never happened gives -1, which no call
  // recorded after SetUp can give, so a time comparison fails instead of dereferencing null. With
  // start at 2.0, a call at 2.5 gives 0.5.
  double TimeOf(const Recorder::Call* call) const {
    return call != nullptr ? call->time - start : -1;
  }

  std::unique_ptr<engine::ScopedMemoryPreferences> prefs;
  // A test moves the board's clock by assigning this: adding 5000 makes the next query return
  // 1,005,000.
  int64_t clockMs = 1'000'000;
  std::unique_ptr<engine::FixedStepRunner> runner;
  double start = 0;
  // The pointers from here to `panel` own nothing. They refer to scene objects and must not be
  // used once the scene has been reset.
  engine::GameObject* screen = nullptr;
  engine::RectTransform* screenRt = nullptr;
  Veltrane::TesselonEngine::Gameplay::Puzzle* board = nullptr;
  engine::GameObject* top = nullptr;
  engine::CanvasGroup* topGroup = nullptr;
  engine::CanvasGroup* trayGroup = nullptr;
  engine::GameObject* display = nullptr;
  engine::GameObject* theme = nullptr;
  engine::Image* saveBtn = nullptr;
  GamePanel* panel = nullptr;
  std::shared_ptr<Recorder> rec;
};

}  // namespace Tesselon::Scripts::Menu::Panel::View::testing
