// The piece-count chooser in a headless main scene: the four canvases (the chooser and a plain
// "GamePanel" on the gameplay canvas, the restart popup at index 2 of the popup canvas), a
// texture service fed by a scripted thumbnail loader, full pictures from an in-process content
// server, a fresh data folder, memory preferences and a fake analytics SDK that is ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "content/category_picture_local_data.h"
#include "content/net_settings.h"
#include "engine/app/engine_services.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/content_server.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/sdk/analytics_fake.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/choose_diffcult_restart_game_popup.h"
#include "game/game_overlay_open_data.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "services/localization_manager.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/analytics_ready.h"
#include "ui/common_center_item_scroll_rect.h"
#include "ui/gameplay_menu_controller.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/popup_menu_controller.h"
#include "ui/toast_popup.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Menu::MenuController;
using Menu::MenuOverlay;
using Services::PictureLoadResult;
using Services::SaveAppService;
using Services::SaveGameService;
using Services::TextureService;
using AppSettings = Tools::Settings::InternalAppSettings;
using Tesselon::Scripts::Menu::Panel::Popup::ResartGameOverlayOpenData;
using Tesselon::Scripts::Menu::Panel::Popup::RestartGamePopup;

GameObject* Ui(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}
RectTransform* RectOf(GameObject* o) {
  return o->GetRectTransform();
}

// A square, single-colour RGB image. The side length identifies the source: 2 is the thumbnail, 8
// is pic1, 6 is pic2 and 4 is slow, so a width check tells which picture arrived.
std::string PngOf(int side, uint8_t red) {
  engine::CpuImage image(side, side, 3);
  image.Fill({red, 100, 50, 255});
  const std::vector<uint8_t> bytes = engine::EncodePng(image);
  return {bytes.begin(), bytes.end()};
}

// Logs interstitials as text such as "jigsaw_level_enter True" and ignores the other ad calls.
class Ads : public Hooks::IGameAds {
 public:
  std::vector<std::string> calls;
  void AddOpenPuzzleTimes() override {}
  void ShowBannerAdmob() override {}
  void HideBanner() override {}
  void ShowInterstitialAdmob(Hooks::TimingType timing, bool protect) override {
    calls.push_back(engine::Format("{0} {1}", Hooks::TimingTypeName(timing), protect));
  }
};

// Runs the chooser with real menu controllers and save services. A test usually calls Open,
// advances frames until the full picture has arrived, presses Play and then looks at which overlay
// is open and with what data. Much of the state is global, so SetUp and TearDown both reset it,
// and their order matters.
class ChooserTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    // Comes first so that the data folder exists before the services below are set up.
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
    // Marks analytics as ready, so the events that tests read back through Events can be sent.
    Analytics::AnalyticsReady::SetFirebaseInitialized(true);
    // The task is already completed when it is returned, so a thumbnail never has to be waited
    // for. The log keeps URL and size, for example "<url> 512".
    TextureService::SetPictureLoader([this](const std::string& url, int size) {
      thumbnailRequests.push_back(engine::Format("{0} {1}", url, size));
      engine::TaskCompletionSource<PictureLoadResult> source;
      const std::string png = PngOf(2, 10);
      source.SetResult({true, "", std::vector<uint8_t>(png.begin(), png.end())});
      return source.GetTask();
    });
    // Records name and volume, such as "wheel 1", and drops the third argument.
    MenuOverlay::playSfx = [this](const std::string& sfx, float volume, int) {
      sounds.push_back(engine::Format("{0} {1}", sfx, volume));
    };
    GameObject::Create("TextureService")->AddComponent<TextureService>();

    server.On("GET", "/pics/pic1.png",
              [](const engine::ServerRequest&) { return Png(PngOf(8, 200)); });
    server.On("GET", "/pics/pic2.png",
              [](const engine::ServerRequest&) { return Png(PngOf(6, 120)); });
    // Holds the reply back until a test sets releaseSlow, which makes "download still running" a
    // state that a test can stay in for as long as it needs.
    server.On("GET", "/pics/slow.png", [this](const engine::ServerRequest&) {
      while (!releaseSlow.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return Png(PngOf(4, 30));
    });
    // Status 200 with a body that is no image, so the request succeeds and the failure comes from
    // decoding.
    server.On("GET", "/pics/broken.png", [](const engine::ServerRequest&) {
      return engine::ServerResponse::Text(200, "no picture here");
    });
    // On failure this leaves SetUp, so no scene is built.
    ASSERT_TRUE(server.Start());
    BuildScene();
  }

  void TearDown() override {
    // Must precede Stop: a handler still waiting on slow.png would otherwise loop forever.
    releaseSlow = true;
    server.Stop();
    Tesselon::Scripts::Net::NetSettings::ResetClient();
    // The loader and playSfx are global and capture this fixture, so they are cleared before it
    // goes away.
    TextureService::SetPictureLoader({});
    MenuOverlay::playSfx = nullptr;
    // Tweens are stopped while their targets still exist; the scene reset below destroys those.
    engine::tween::KillAll();
    engine::SceneManager::Reset();
    services.Uninstall();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::MainThreadDispatcher::Main().Clear();
    runner.reset();
    engine::Time::Reset();
    // Runs after the scene is gone, so no component is still showing a texture that gets
    // destroyed.
    engine::Texture::DestroyAll();
    Analytics::AnalyticsReady::SetFirebaseInitialized(false);
    Localization::LocalizationManager::ResetForTests();
    AppSettings::ResetControllerNames();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    // The base class goes last, mirroring SetUp, so the data folder outlives everything that may
    // use it.
    TempDataFolderTest::TearDown();
  }

  static engine::ServerResponse Png(std::string body) {
    engine::ServerResponse response;
    response.body = std::move(body);
    response.contentType = "image/png";
    return response;
  }

  // A canvas controller named `name`; `fill` builds its content before it goes live, so the
  // controller finds its overlays.
  template <class C = MenuController>
  C* Canvas(const std::string& name, bool active, const std::function<void(GameObject*)>& fill) {
    // The tree is built detached and becomes live only at Attach, by which time `active` and all
    // overlays are set.
    auto root = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    RectOf(root.get())->SetSizeDelta({1080, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    C* controller = root->AddComponent<C>();
    controller->active = active;
    fill(Ui("Content", root.get()));
    GameObject::Attach(std::move(root));
    return controller;
  }
  // Overlays begin inactive, so one that is showing has been opened by its controller.
  static GameObject* Hidden(const std::string& name, GameObject* parent) {
    GameObject* o = Ui(name, parent);
    o->SetActive(false);
    return o;
  }

  // Controllers get the names from AppSettings because SwitchFromToCanvas is given those names.
  // Only the main canvas starts active.
  void BuildScene() {
    mainCanvas = Canvas(AppSettings::MainMenuControllerName, true, [](GameObject* content) {
      Hidden("HomePanel", content)->AddComponent<MenuOverlay>();
    });
    subView = Canvas(AppSettings::SubViewControllerName, false, [](GameObject* content) {
      Hidden("CollectionDetailPanel", content)->AddComponent<MenuOverlay>();
    });
    gameplay = Canvas<Tesselon::Scripts::Menu::MenuControllers::GameMenuController>(
        AppSettings::GameplayMenuControllerName, false, [this](GameObject* content) {
          BuildChooser(content);
          GameObject* game = Hidden(AppSettings::GamePanelGameOverlayName, content);
          gamePanel = game->AddComponent<MenuOverlay>();
          // Opening the game panel must leave the chooser open; it closes later, when the game
          // reports that it is ready.
          gamePanel->closePreviousWhenOpened = false;
        });
    popups = Canvas<Tesselon::Scripts::Menu::MenuControllers::PopupMenuController>(
        AppSettings::PopupMenuControllerName, false, [this](GameObject* content) {
          // The position in this list matters: index 2 has to be the restart popup, and index 7 is
          // the overlay in which the toast test looks for its message.
          for (int i = 0; i < 8; ++i) {
            GameObject* popup =
                Hidden(i == 2 ? "RestartGamePopup" : "Popup" + std::to_string(i), content);
            if (i == 2) {
              restartPopup = popup->AddComponent<RestartGamePopup>();
            } else {
              popup->AddComponent<MenuOverlay>();
            }
          }
        });
    // One frame lets the new objects start before a test touches them.
    runner->RunFrames(1);
  }

  // Creates by hand the objects that the chooser's handle fields refer to. All fields are filled
  // while the tree is still detached.
  void BuildChooser(GameObject* parent) {
    GameObject* root = Hidden(AppSettings::ChooseDiffcultPanelGameOverlayName, parent);
    chooser = root->AddComponent<PuzzleChooseDiffcultPanel>();
    chooser->ads = ads;
    GameObject* picture = Ui("Picture", root);
    // The picture rect gets an explicit size and position, unlike most rects here, which keep
    // their defaults.
    RectOf(picture)->SetSizeDelta({900, 900});
    RectOf(picture)->SetAnchoredPosition({0, 300});
    chooser->pictureGroupRect = RectOf(picture)->HandleOf<RectTransform>();
    chooser->imgPuzzlePicture =
        Ui("Image", picture)->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
    GameObject* bottom = Ui("Bottom", root);
    chooser->bottomGroupRect = RectOf(bottom)->HandleOf<RectTransform>();
    chooser->txtButtonContent =
        Ui("Label", bottom)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    chooser->txtRewardCount =
        Ui("Reward", bottom)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    chooser->btnPlay =
        Ui("Play", bottom)->AddComponent<engine::Button>()->HandleOf<engine::Button>();
    chooser->sliderProgress =
        Ui("Loading", bottom)->AddComponent<engine::Slider>()->HandleOf<engine::Slider>();
    chooser->objGemContent = Ui("Gems", bottom)->GetHandle();
    // Small is the carousel the player moves, with centring and six entries. Big has neither and
    // is expected to follow Small's position.
    for (const char* name : {"Small", "Big"}) {
      GameObject* view = Ui(name, bottom);
      RectOf(view)->SetSizeDelta({100, 100});
      GameObject* entries = Ui("Entries", view);
      // Content 600 wide in a view 100 wide leaves 500 of travel, so the six entries centre at 0,
      // 0.2, 0.4, 0.6, 0.8 and 1.
      RectOf(entries)->SetSizeDelta({600, 100});
      auto* scroll = view->AddComponent<engine::ScrollRect>();
      scroll->SetContent(RectOf(entries));
      scroll->vertical = false;
      // Without inertia the content stays exactly where a test puts it.
      scroll->inertia = false;
      if (std::string(name) == "Small") {
        view->AddComponent<Menu::CenterItemScrollRect>();
        auto* group = entries->AddComponent<engine::HorizontalLayoutGroup>();
        chooser->smallLayoutGroup = group->HandleOf<engine::HorizontalLayoutGroup>();
        // One entry for each offered piece count; the entry's index is the difficulty index.
        for (int i = 0; i < 6; ++i)
          RectOf(Ui("Entry" + std::to_string(i), entries))->SetSizeDelta({100, 100});
        chooser->smallScrollView = scroll->HandleOf<engine::ScrollRect>();
      } else {
        chooser->bigScrollView = scroll->HandleOf<engine::ScrollRect>();
      }
    }
    // One mask per count, in the same order as the entries, so ShownMask can be compared with
    // lastShowIndex.
    for (int i = 0; i < 6; ++i)
      chooser->maskGroup.push_back(Ui("Mask" + std::to_string(i), bottom)->GetHandle());
    GameObject* group = Ui("SaveShare", bottom);
    chooser->saveShareGroup = group->GetHandle();
    chooser->savePicBtn =
        Ui("Save", group)->AddComponent<engine::Button>()->HandleOf<engine::Button>();
    chooser->sharePicBtn =
        Ui("Share", group)->AddComponent<engine::Button>()->HandleOf<engine::Button>();
  }

  std::string Url(const std::string& name) const {
    return server.BaseUrl() + "/pics/" + name + ".png";
  }
  // id and file are separate so that many puzzles can share one image: Picture("saved0", "pic1")
  // has its own saves but downloads pic1.png.
  std::shared_ptr<Data::BasePictureItemViewData> Picture(const std::string& id,
                                                         const std::string& file = "") {
    auto played = std::make_shared<Data::PlayedPuzzleData>();
    played->PuzzleId = id;
    played->PictureURL = Url(file.empty() ? id : file);
    auto picture = std::make_shared<Data::BasePictureItemViewData>();
    picture->Init(played);
    return picture;
  }
  // Goes through the regular canvas switch from the main menu, so the chooser receives its data
  // the way any overlay does.
  void Open(std::shared_ptr<Data::BasePictureItemViewData> picture) {
    auto data = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    data->itemData = std::move(picture);
    MenuController::SwitchFromToCanvas(AppSettings::MainMenuControllerName,
                                       AppSettings::GameplayMenuControllerName,
                                       AppSettings::ChooseDiffcultPanelGameOverlayName, data);
  }
  // Frames (with a little wall time for the server and the file thread) until `done`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // The condition is checked before each frame and once more at the end. A false result means
    // that it never held within maxFrames; callers wrap the call in ASSERT_TRUE so that a timeout
    // ends the test.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runner->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // A loaded thumbnail does not count: cacheTexture holds the full picture only.
  bool FullPictureArrived() const { return static_cast<bool>(chooser->cacheTexture); }

  // A played record of placed of total pieces, with its per-puzzle save when withSave.
  static void Played(const std::string& id, int placed, int total, bool withSave) {
    // Leaving out the save gives a record that says a game was played while there is no board to
    // continue.
    if (withSave) {
      Services::BoardSaveSnapshot board;
      board.puzzleId = id;
      board.settingsId = std::to_string(total);
      // A single row is enough: 1 x total gives the right number of pieces.
      board.rows = 1;
      board.columns = total;
      SaveGameService::SaveGame(board, 0);
    }
    SaveAppService::AddPlayedGame("normal", 0, "test", id, std::to_string(total), "", placed,
                                  total);
  }

  // Leaves out the dependency checks, so a test can compare the list with just the events it
  // expects.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& call : analytics.Sdk().Calls())
      if (call.kind != engine::AnalyticsCallKind::CheckDependencies)
        names.push_back(call.eventName);
    return names;
  }
  std::shared_ptr<GameOverlayOpenData> GameData() const {
    // Null if the panel was opened with another type of data or with none.
    return std::dynamic_pointer_cast<GameOverlayOpenData>(gamePanel->OpenData());
  }
  std::string Label() const { return chooser->txtButtonContent->GetText(); }
  // Reads the object's own flag, so the answer does not depend on whether a parent is hidden.
  bool Shown(const engine::Handle<GameObject>& o) const { return o->ActiveSelf(); }
  template <class T>
  bool Shown(const engine::Handle<T>& c) const {
    return c->GetGameObject()->ActiveSelf();
  }
  int ShownMask() const {
    // Returns the first shown mask, or -1 if none is; it does not notice a second one.
    for (size_t i = 0; i < chooser->maskGroup.size(); ++i)
      if (Shown(chooser->maskGroup[i])) return static_cast<int>(i);
    return -1;
  }
  // Centres a count and lets the carousel settle.
  void Choose(int index) {
    // The wait is there because centring moves over several frames, and Play takes the count that
    // is centred.
    chooser->SetCenterItem(index);
    runner->RunSeconds(0.4);
  }

  // Members are constructed in this order and destroyed in reverse, so preferences and the fake
  // analytics exist before the services and outlive them.
  engine::ScopedMemoryPreferences preferences;
  engine::ScopedFakeAnalytics analytics;
  engine::EngineServices services;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::LogCapture logs;
  engine::ContentServer server;
  // Atomic because the server's handler reads it while the test thread writes it.
  std::atomic<bool> releaseSlow{false};
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::vector<std::string> thumbnailRequests;
  std::vector<std::string> sounds;
  // The scene owns these objects. The pointers are set in BuildScene and are valid until TearDown
  // resets the scene.
  MenuController* mainCanvas = nullptr;
  MenuController* subView = nullptr;
  MenuController* gameplay = nullptr;
  MenuController* popups = nullptr;
  PuzzleChooseDiffcultPanel* chooser = nullptr;
  MenuOverlay* gamePanel = nullptr;
  RestartGamePopup* restartPopup = nullptr;
};

TEST_F(ChooserTest, FreshPictureOpensOn36AndStartsOnceTheFullPictureIsThere) {
  Open(Picture("pic1"));
  runner->RunSeconds(0.4);
  EXPECT_TRUE(chooser->IsOpened());
  EXPECT_EQ(Label(), "Play");
  // Index 0 is the 36-piece count, and its reward is 5 stars.
  EXPECT_EQ(chooser->lastShowIndex, 0);
  EXPECT_EQ(chooser->txtRewardCount->GetText(), "5");
  EXPECT_EQ(ShownMask(), 0);
  EXPECT_FALSE(Shown(chooser->saveShareGroup));
  EXPECT_EQ(thumbnailRequests, (std::vector<std::string>{Url("pic1") + " 512"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"piece_count_page_show"}));

  ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); }));
  // Width 8 proves that this is the downloaded picture and not the 2-pixel thumbnail.
  EXPECT_EQ(chooser->cacheTexture->Width(), 8);
  EXPECT_EQ(chooser->cacheTexture->Format(), engine::TextureFormat::RGB8);
  EXPECT_EQ(chooser->cacheTexture->Wrap(), engine::TextureWrap::Clamp);
  EXPECT_EQ(chooser->imgPuzzlePicture->GetTexture(), chooser->cacheTexture);
  EXPECT_TRUE(Shown(chooser->savePicBtn));

  chooser->OnClickStartGame();
  // There is no earlier game for this picture, so nothing has to be confirmed.
  EXPECT_FALSE(restartPopup->IsOpened());
  EXPECT_FALSE(Shown(chooser->btnPlay));
  EXPECT_FALSE(Shown(chooser->smallScrollView));
  EXPECT_TRUE(Shown(chooser->sliderProgress));
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"jigsaw_level_enter True"}));
  ASSERT_TRUE(gamePanel->IsOpened());
  auto game = GameData();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isLoadSaveData);
  EXPECT_EQ(game->difficultIndex, 0);
  EXPECT_EQ(game->totalCount, 36);
  // The game gets the same texture handle, not a second download.
  EXPECT_EQ(game->texture, chooser->cacheTexture);
  EXPECT_EQ(game->PictureID(), "pic1");
  EXPECT_EQ(Events().back(), "piece_count_confirm_click");
  // The loading bar is a fixed 5 s animation.
  runner->RunSeconds(2.5);
  // Halfway through the 5 s the bounds are wide, so the check does not depend on the easing curve.
  EXPECT_GT(chooser->sliderProgress->Value(), 0.3f);
  EXPECT_LT(chooser->sliderProgress->Value(), 0.99f);
  runner->RunSeconds(2.6);
  EXPECT_FLOAT_EQ(chooser->sliderProgress->Value(), 1.0f);

  // The game screen's board is ready: the chooser hides its stars and closes.
  EXPECT_TRUE(chooser->IsOpened());
  // The game panel here is a plain overlay that never calls this itself, so the test does.
  game->OnStartGameComplete();
  EXPECT_FALSE(Shown(chooser->objGemContent));
  EXPECT_FALSE(chooser->IsOpened());
}

TEST_F(ChooserTest, PlayBeforeTheFullPictureStartsWhenItArrives) {
  Open(Picture("slow"));
  runner->RunSeconds(0.4);
  // The full picture is still held back, so this press can only be remembered.
  chooser->OnClickStartGame();
  runner->RunSeconds(0.5);
  EXPECT_FALSE(gamePanel->IsOpened());
  // The ad belongs to the actual start, not to the press.
  EXPECT_TRUE(ads->calls.empty());
  releaseSlow = true;
  ASSERT_TRUE(RunUntil([&] { return gamePanel->IsOpened(); }));
  EXPECT_EQ(GameData()->texture, chooser->cacheTexture);
  EXPECT_EQ(ads->calls.size(), 1u);
}

TEST_F(ChooserTest, SavedGameDecidesCountLabelAndSaveShare) {
  struct Case {
    const char* name;
    int placed, total;
    bool withSave;
    const char* label;
    int index;
    bool saveShare;
  };
  // Index 2 is the 100-piece count. A saved count is used only if there is a save file and the
  // count is offered; a count of 50 falls back to index 0. Save and share need a finished game.
  const Case cases[] = {
      {"unfinished 100", 40, 100, true, "Continue", 2, false},
      {"finished 100", 100, 100, true, "Play", 2, true},
      {"no save file", 40, 100, false, "Play", 0, false},
      {"count not offered", 10, 50, true, "Play", 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Records and saves stay on disk between cases, so each case gets its own id.
    const std::string id = "saved" + std::to_string(n++);
    Played(id, c.placed, c.total, c.withSave);
    Open(Picture(id, "pic1"));
    runner->RunSeconds(0.4);
    EXPECT_EQ(Label(), c.label) << c.name;
    EXPECT_EQ(chooser->lastShowIndex, c.index) << c.name;
    EXPECT_EQ(Shown(chooser->saveShareGroup), c.saveShare) << c.name;
    chooser->BackToMainCanvas();
    // Gives the switch back to the main canvas time to finish before the next Open.
    runner->RunSeconds(0.6);
  }
}

TEST_F(ChooserTest, PlayStartsOrAsksFirst) {
  struct Case {
    const char* name;
    int placed, total;  // total 0: no played record
    bool withSave;
    int chosen;
    bool asks;
  };
  // The popup is expected if a save exists and the game is either finished or was played at
  // another count. An unfinished game at its own count just continues, and a record without a save
  // has nothing to lose.
  const Case cases[] = {
      {"no record", 0, 0, false, 3, false},
      {"unfinished at its count", 40, 100, true, 2, false},
      {"unfinished at another count", 40, 100, true, 0, true},
      {"finished at its count", 100, 100, true, 2, true},
      {"finished at another count", 100, 100, true, 5, true},
      {"record without save, own count", 40, 100, false, 2, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "play" + std::to_string(n++);
    if (c.total > 0) Played(id, c.placed, c.total, c.withSave);
    Open(Picture(id, "pic1"));
    // With the picture there, the click acts at once, so the checks below need no further frames.
    ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); })) << c.name;
    Choose(c.chosen);
    chooser->OnClickStartGame();
    EXPECT_EQ(restartPopup->IsOpened(), c.asks) << c.name;
    EXPECT_EQ(gamePanel->IsOpened(), !c.asks) << c.name;
    if (!c.asks) {
      EXPECT_EQ(GameData()->difficultIndex, c.chosen) << c.name;
    }
    if (c.asks) {
      // The popup carries the game's open data, which it needs to start the game after a
      // confirmation.
      ASSERT_NE(restartPopup->mGameMenuOverlayOpenData, nullptr) << c.name;
      restartPopup->OnClickedCloseButton();
    } else {
      // Closed by hand so that the next case starts with the panel shut.
      gamePanel->Close(false);
    }
    chooser->BackToMainCanvas();
    runner->RunSeconds(0.6);
  }
}

TEST_F(ChooserTest, ConfirmedRestartDeletesTheSaveAfterHalfASecondThenStarts) {
  Played("pic1", 40, 100, true);
  ASSERT_TRUE(SaveGameService::HaveSaveFile("pic1"));
  Open(Picture("pic1"));
  ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); }));
  // 36 pieces instead of the saved 100, which is what brings up the popup.
  Choose(0);
  chooser->OnClickStartGame();
  ASSERT_TRUE(restartPopup->IsOpened());
  restartPopup->OnClickedRestartButton();
  // 0.45 s is just short of the half second: the popup is gone, but the save is still there. The
  // next 0.1 s passes the mark.
  runner->RunSeconds(0.45);
  EXPECT_FALSE(restartPopup->IsOpened());
  EXPECT_TRUE(SaveGameService::HaveSaveFile("pic1"));
  EXPECT_FALSE(gamePanel->IsOpened());
  runner->RunSeconds(0.1);
  EXPECT_FALSE(SaveGameService::HaveSaveFile("pic1"));
  // The played record goes together with the save file.
  EXPECT_EQ(SaveAppService::GetPlayedGameByID("pic1"), nullptr);
  ASSERT_TRUE(gamePanel->IsOpened());
  // The new game uses the chosen count, not the 100 of the deleted save.
  EXPECT_EQ(GameData()->totalCount, 36);
}

TEST_F(ChooserTest, RestartIsDroppedWhenTheChooserWasLeft) {
  Played("pic1", 100, 100, true);
  Open(Picture("pic1"));
  ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); }));
  chooser->OnClickStartGame();
  restartPopup->OnClickedRestartButton();
  // Leaves within the half second before the deletion, so the pending restart has to be given up.
  chooser->BackToMainCanvas();
  runner->RunSeconds(1.0);
  EXPECT_FALSE(chooser->GetGameObject()->ActiveInHierarchy());
  // Waiting a full second goes well past the delay, so a save that is still there was really
  // spared.
  EXPECT_TRUE(SaveGameService::HaveSaveFile("pic1"));
  EXPECT_FALSE(gamePanel->IsOpened());
}

TEST_F(ChooserTest, CarouselPlaysWheelOncePerCountAndShowsItsStars) {
  Open(Picture("pic1"));
  runner->RunSeconds(0.4);
  // Drops whatever was played while opening, so only the steps below are counted.
  sounds.clear();
  engine::ScrollRect* small = chooser->smallScrollView.Get();
  // Entries lie 0.2 apart and the nearest one counts: 0.15 * 5 = 0.75 gives 1, and 0.25 * 5 = 1.25
  // gives 1 again. 0.9 lies midway between 4 and 5 and is expected to stay on 5.
  const std::pair<float, int> steps[] = {{0.05f, 0}, {0.15f, 1}, {0.25f, 1}, {0.45f, 2},
                                         {0.65f, 3}, {0.85f, 4}, {0.95f, 5}, {0.9f, 5}};
  const char* stars[] = {"5", "10", "15", "25", "40", "75"};
  for (auto [position, index] : steps) {
    small->SetHorizontalNormalizedPosition(position);
    runner->RunFrames(1);
    EXPECT_EQ(chooser->lastShowIndex, index) << position;
    EXPECT_EQ(chooser->txtRewardCount->GetText(), stars[index]) << position;
    EXPECT_EQ(ShownMask(), index) << position;
    // The big view has to follow the small one at the same normalised position.
    EXPECT_NEAR(chooser->bigScrollView->HorizontalNormalizedPosition(), position, 1e-4f);
  }
  // 0.05, 0.25 and 0.9 do not change the index, so they add no sound.
  EXPECT_EQ(sounds.size(), 5u);  // 1, 2, 3, 4, 5
  EXPECT_EQ(sounds.front(), "wheel 1");

  // An entry's click centres it.
  engine::GameObject* entries = chooser->smallLayoutGroup->GetGameObject();
  // BuildChooser gives the entries no Button, so the one found here was added by the chooser.
  entries->GetChild(3)->GetComponent<engine::Button>()->Press();
  runner->RunSeconds(0.4);
  // Entry 3 of 0 to 5 centres at 3 / 5 = 0.6.
  EXPECT_NEAR(small->HorizontalNormalizedPosition(), 0.6f, 1e-4f);
  EXPECT_EQ(chooser->lastShowIndex, 3);
}

TEST_F(ChooserTest, LateDownloadOfAnEarlierOpenIsDropped) {
  Open(Picture("slow"));
  runner->RunSeconds(0.2);
  chooser->OnClickStartGame();  // waits for the slow picture
  chooser->BackToMainCanvas();
  runner->RunSeconds(0.6);
  // The same picture again (the request is still out), then another one.
  Open(Picture("slow"));
  runner->RunSeconds(0.2);
  Open(Picture("pic2"));
  ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); }));
  const engine::Handle<engine::Texture> second = chooser->cacheTexture;
  // Width 6 is pic2; the slow picture would be 4 wide.
  EXPECT_EQ(second->Width(), 6);
  releaseSlow = true;
  runner->RunSeconds(0.5);
  // That something does not happen can only be shown by waiting: these frames take real time, so
  // the released reply can arrive and be handled.
  for (int i = 0; i < 200; ++i) {
    runner->RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(chooser->cacheTexture, second);
  EXPECT_EQ(chooser->imgPuzzlePicture->GetTexture(), second);
  EXPECT_FALSE(gamePanel->IsOpened());  // the pending start belonged to the first Open
}

TEST_F(ChooserTest, NextPictureDestroysThePreviousFullPicture) {
  Open(Picture("pic1"));
  ASSERT_TRUE(RunUntil([&] { return FullPictureArrived(); }));
  const engine::Handle<engine::Texture> first = chooser->cacheTexture;
  Open(Picture("pic2"));
  // No frame has run since Open, so the old texture must be destroyed within the call itself. The
  // kept handle does not keep it alive.
  EXPECT_FALSE(first.IsAlive());
  EXPECT_FALSE(chooser->cacheTexture);
}

TEST_F(ChooserTest, BuiltInPictureUsesItsShippedFullPictureAndKeepsIt) {
  const auto& presets = Data::CategoryPictureLocalData::categoryPictureItemDatas();
  ASSERT_FALSE(presets.empty());
  auto picture = std::make_shared<Data::BasePictureItemViewData>();
  picture->Init(presets.front());
  const std::string id = picture->PictureID();
  Open(picture);
  // Both pictures are there at once, with no request.
  ASSERT_TRUE(FullPictureArrived());
  EXPECT_TRUE(chooser->IsBuiltInCacheTexture());
  EXPECT_TRUE(thumbnailRequests.empty());
  EXPECT_TRUE(server.Requests().empty());
  const engine::Handle<engine::Texture> big = chooser->cacheTexture;
  EXPECT_NE(big->Name().find("_big"), std::string::npos);
  runner->RunSeconds(0.4);
  Open(Picture("pic1"));
  // Unlike a downloaded picture, this one must outlive the next Open.
  EXPECT_TRUE(big.IsAlive());
  // Loading it again returns the same texture, which would not work if the chooser had destroyed
  // it.
  EXPECT_EQ(PuzzleChooseDiffcultPanel::LoadBuiltInBigTexture(id), big);
}

TEST_F(ChooserTest, FailedOrUndecodableDownloadMakesNoTexture) {
  // The server has no route for missing.png, while broken.png answers with text, so the two fail
  // at different stages.
  for (const char* file : {"missing", "broken"}) {
    Open(Picture(std::string("bad_") + file, file));
    // Play is pressed before the failure, so a remembered start must not go ahead without a
    // texture.
    chooser->OnClickStartGame();
    // A fixed wait instead of RunUntil, because there is no success to wait for.
    for (int i = 0; i < 300; ++i) {
      runner->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(FullPictureArrived()) << file;
    EXPECT_FALSE(Shown(chooser->savePicBtn)) << file;
    EXPECT_FALSE(gamePanel->IsOpened()) << file;
    chooser->BackToMainCanvas();
    runner->RunSeconds(0.6);
  }
}

TEST_F(ChooserTest, WrongOpenDataAndMissingPictureGoBack) {
  // The base open data type is not what the chooser expects, so it logs an error and leaves within
  // this same call.
  MenuController::SwitchFromToCanvas(AppSettings::MainMenuControllerName,
                                     AppSettings::GameplayMenuControllerName,
                                     AppSettings::ChooseDiffcultPanelGameOverlayName,
                                     std::make_shared<Menu::MenuOverlayOpenData>());
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Error, "PuzzleChooseDiffcultPanel Open openData is null"));
  EXPECT_EQ(MenuController::ActiveMenuController(), mainCanvas);
  runner->RunSeconds(0.6);

  // Play with open data but no picture: back, and the toast.
  auto data = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
  MenuController::SwitchFromToCanvas(AppSettings::MainMenuControllerName,
                                     AppSettings::GameplayMenuControllerName,
                                     AppSettings::ChooseDiffcultPanelGameOverlayName, data);
  runner->RunSeconds(0.6);
  chooser->OnClickStartGame();
  EXPECT_EQ(MenuController::ActiveMenuController(), mainCanvas);
  // Index 7 of the popup canvas, a plain overlay from BuildScene; the test reads the message from
  // the data it was opened with.
  auto* toast = popups->Overlays()[7];
  ASSERT_TRUE(toast->IsOpened());
  auto text = std::dynamic_pointer_cast<Tesselon::Scripts::Menu::Panel::Popup::ToastPopupOpenData>(
      toast->OpenData());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->content, "An error occurred, Please try again");
  EXPECT_FALSE(gamePanel->IsOpened());
}

TEST_F(ChooserTest, BackGoesToTheSubViewForACollectionPicture) {
  auto picture = Picture("pic1");
  // Marks the picture as part of a collection, and it is opened from the sub view to match.
  picture->IsCollection = true;
  MenuController::SwitchFromToCanvas(
      AppSettings::SubViewControllerName, AppSettings::GameplayMenuControllerName,
      AppSettings::ChooseDiffcultPanelGameOverlayName, [&] {
        auto data = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
        data->itemData = picture;
        return data;
      }());
  runner->RunSeconds(0.6);
  chooser->BackToMainCanvas();
  // The other tests return to mainCanvas from the same call; a collection picture has to return to
  // subView.
  EXPECT_EQ(MenuController::ActiveMenuController(), subView);
}

// Needs no scene, so it is a plain TEST. With nothing set, both getters return an empty string
// rather than failing.
TEST(ChooseDiffcultOpenData, PictureComesFromItemThenBanner) {
  auto a = std::make_shared<Data::PlayedPuzzleData>();
  a->PuzzleId = "a";
  a->PictureURL = "https://cdn.example/a.jpg";
  auto b = std::make_shared<Data::PlayedPuzzleData>();
  b->PuzzleId = "b";
  auto item = std::make_shared<Data::BasePictureItemViewData>();
  item->Init(a);
  auto banner = std::make_shared<Data::BasePictureItemViewData>();
  banner->Init(b);
  ChooseDiffcultMenuOverlayOpenData data;
  EXPECT_EQ(data.PictureID(), "");
  EXPECT_EQ(data.PictureURL(), "");
  data.mHomeBannerItemData = banner;
  EXPECT_EQ(data.PictureID(), "b");
  // The banner stays set, so this shows that the item takes precedence over it.
  data.itemData = item;
  EXPECT_EQ(data.PictureID(), "a");
  EXPECT_EQ(data.PictureURL(), "https://cdn.example/a.jpg");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
