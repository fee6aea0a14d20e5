#pragma once
// A fresh data folder, preference store, save caches and fake analytics SDK for each test, with
// analytics ready unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/sdk/analytics_fake.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "startup/analytics_ready.h"

namespace Veltrane::TesselonEngine::Analytics::testing_analytics {

using P = engine::AnalyticsParameter;
using Params = std::vector<P>;

class AnalyticsTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    Services::SaveAppService::ResetForTests();
    Services::SaveGameService::ResetForTests();
    AnalyticsReady::SetFirebaseInitialized(true);
  }
  void TearDown() override {
    AnalyticsReady::SetFirebaseInitialized(false);
    Services::SaveAppService::ResetForTests();
    Services::SaveGameService::ResetForTests();
    TempDataFolderTest::TearDown();
  }

  engine::FakeAnalyticsSdk& Sdk() const { return analytics_.Sdk(); }
  engine::MemoryPreferenceStore& Prefs() const { return prefs_.Store(); }
  std::vector<std::string> Events() const { return Sdk().EventNames(); }
  // The parameters of the only call logged so far.
  Params OnlyParams() const {
    EXPECT_EQ(Sdk().Calls().size(), 1u);
    return Sdk().Calls().empty() ? Params{} : Sdk().Calls().back().parameters;
  }

 private:
  engine::ScopedMemoryPreferences prefs_;
  engine::ScopedFakeAnalytics analytics_;
};

// A category picture "p42" of the "New" category 31, normal type, unlock method 2.
inline std::shared_ptr<Data::BasePictureItemViewData> CategoryPicture(std::string code = "p42") {
  auto source = std::make_shared<Tesselon::Scripts::Net::Data::CategoryPictureItemData>();
  source->Code = std::move(code);
  source->CategoryId = 31;
  source->CategoryList = std::vector<Tesselon::Scripts::Net::Data::CategoryData>{{31, "New"}};
  source->MainType = 1;
  source->UnlockMethod = 2;
  auto picture = std::make_shared<Data::BasePictureItemViewData>();
  picture->Init(source);
  return picture;
}

// The six picture parameters of CategoryPicture().
inline Params PictureParams(std::string id = "p42") {
  return {P::Text("image_id", std::move(id)), P::Text("image_source", "New"),
          P::Text("image_type", "normal"),    P::Text("image_category", "31"),
          P::Text("image_collection", "New"), P::Text("unlock_method", "2")};
}

}  // namespace Veltrane::TesselonEngine::Analytics::testing_analytics
