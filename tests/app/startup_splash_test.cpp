// From launch to the main scene, the whole app headless on its embedded content service: the
// start-up scene's objects, the splash's three requests and its hand-over to "Tesselon", the
// first-start stars, and the "lang" header of the app's requests.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scene/startup_scene.h"
#include "app_test_support.h"
#include "content/api_path.h"
#include "content/net_data_manager.h"
#include "engine/core/time.h"
#include "engine/io/preference_store.h"
#include "library/splash_panel.h"
#include "services/localization_settings_service.h"
#include "startup/app_lovin_max_sdk.h"
#include "ui/menu_controller.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Panel::SplashPanel;
using Veltrane::TesselonEngine::AppDomain;
using Veltrane::TesselonEngine::Localization::LanguageType;
using Veltrane::TesselonEngine::Localization::LocalizationManager;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK;
using Veltrane::TesselonEngine::Services::LocalizationSettingsService;
using Veltrane::TesselonEngine::Services::SaveAppService;

constexpr const char* kItemList = "/app-api/api/item/list";
constexpr const char* kCategoryList = "/app-api/api/category/list";
constexpr const char* kDailyList = "/app-api/api/item/daily/list";

class StartupSplashTest : public AppTest {};

TEST_F(StartupSplashTest, SplashPreloadsThenHandsOverToTheMainScene) {
  ASSERT_TRUE(StartApp());
  EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), kStartupSceneName);
  ASSERT_NE(Find<SplashPanel>(), nullptr);
  ASSERT_NE(FindObject(kSplashProgressName, true), nullptr);

  ASSERT_TRUE(StepUntilMainScene());
  const double handOver = engine::Time::TimeSinceStart();
  // Never before the bar has run its 2.7 s, never later than the 5 s mark.
  EXPECT_GE(handOver, 2.7);
  EXPECT_LE(handOver, 5.0 + 2.0 / kFramesPerSecond);

  // The first two picture pages are "For You" and "New" (sent at once, so in either order).
  const auto pages = RequestsTo(kItemList);
  ASSERT_GE(pages.size(), 2u);
  std::multiset<std::string> bodies = {nlohmann::json::parse(pages[0].body).dump(),
                                       nlohmann::json::parse(pages[1].body).dump()};
  EXPECT_EQ(bodies, (std::multiset<std::string>{R"({"categoryId":31,"pageNum":1,"pageSize":60})",
                                                R"({"categoryId":32,"pageNum":1,"pageSize":60})"}));
  const auto lists = RequestsTo(kCategoryList);
  ASSERT_GE(lists.size(), 1u);
  EXPECT_EQ(lists[0].method, "GET");
  for (const auto& r : {pages[0], pages[1], lists[0]})
    EXPECT_EQ(r.Header("appid"), "2") << r.path;

  // The splash went with its scene; the start-up objects live on in the main one.
  EXPECT_EQ(Find<SplashPanel>(true), nullptr);
  EXPECT_NE(Find<AppDomain>(), nullptr);
  EXPECT_NE(Find<AppLovinMaxSDK>(), nullptr);
  LocalizationManager* localization = Find<LocalizationManager>();
  ASSERT_NE(localization, nullptr);
  EXPECT_NE(localization->FindTable("Common"), nullptr);
  EXPECT_EQ(FindAll<LocalizationManager>(true).size(), 1u);
  Step(2);
  MenuController* active = MenuController::ActiveMenuController();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetGameObject()->Name(), kMainMenuCanvasName);
}

TEST_F(StartupSplashTest, FirstStartGrantsOneHundredStarsOnceTheFeedHasRecordedIt) {
  ASSERT_TRUE(StartApp());
  // Granted and written while the start-up scene was created, before any frame.
  EXPECT_EQ(SaveAppService::GetDiamand(), 100);
  EXPECT_TRUE(AppDomain::IsFirstOpenApp());
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "AppData" / "AppData"));

  // A run that ends on the splash never marked the first start as done: the next one grants again.
  Step(10);
  StopApp();
  ASSERT_TRUE(StartApp());
  EXPECT_TRUE(AppDomain::IsFirstOpenApp());
  EXPECT_EQ(SaveAppService::GetDiamand(), 200);

  // Once the home feed has opened, later starts grant nothing.
  ASSERT_TRUE(StepUntilMainScene());
  ASSERT_TRUE(
      StepUntil([] { return engine::Preferences().GetInt(AppDomain::kFirstOpenKey, 0) != 0; },
                3 * kFramesPerSecond))
      << "the home feed did not record the first start";
  StopApp();
  ASSERT_TRUE(StartApp());
  EXPECT_FALSE(AppDomain::IsFirstOpenApp());
  EXPECT_EQ(SaveAppService::GetDiamand(), 200);
}

TEST_F(StartupSplashTest, LangHeaderFollowsTheInterfaceLanguage) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntil([this] { return RequestsTo(kCategoryList).size() >= 1; }));
  const std::string atStart = LocalizationSettingsService::GetCurrentLanguageRequestHead();
  EXPECT_EQ(RequestsTo(kCategoryList)[0].Header("lang"), atStart);
  ASSERT_TRUE(StepUntilMainScene());

  // A language chosen in the running app: the next request the player causes says so (the
  // Daily tab asks for its months when it first opens).
  LocalizationSettingsService::SetLanguage(LanguageType::French);
  ASSERT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "fr");
  ClearRequests();
  ASSERT_TRUE(Click(FindObject("Tab1")));
  ASSERT_TRUE(StepUntil([this] { return !RequestsTo(kDailyList).empty(); }));
  EXPECT_EQ(RequestsTo(kDailyList)[0].Header("lang"), "fr");

  // And every request after a change, whoever sends it.
  for (const auto& [language, head] :
       {std::pair{LanguageType::Japanese, "ja"}, std::pair{LanguageType::English, "en"}}) {
    SCOPED_TRACE(head);
    LocalizationSettingsService::SetLanguage(language);
    ClearRequests();
    Tesselon::Scripts::Net::NetDataManager::Instance().GetCategoryList(
        Tesselon::Scripts::Net::APIPath::GetCategoryList());
    ASSERT_TRUE(StepUntil([this] { return !RequestsTo(kCategoryList).empty(); }));
    EXPECT_EQ(RequestsTo(kCategoryList)[0].Header("lang"), head);
  }
}

}  // namespace
}  // namespace TesselonApp::testing
