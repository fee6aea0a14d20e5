// One frame of the home feed while it scrolls, headless on the CPU (null device): the main scene
// on the main menu with 60 pictures of "New" loaded from the picture-list cache and thumbnails
// from an in-memory loader, the list moved by a steady fling each frame, so rows are recycled
// and refilled as they would be under a finger.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/headless_main_scene.h"
#include "content/category_picture_cache.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/render/image_codec.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "library/home_tree_scroll_view.h"
#include "services/texture_service.h"

namespace {

namespace Data = Veltrane::TesselonEngine::Data;
namespace Wire = Tesselon::Scripts::Net::Data;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::HomeTreeScrollView;
using Veltrane::TesselonEngine::Services::PictureLoadResult;
using Veltrane::TesselonEngine::Services::TextureService;

void FillCache(int categoryId, int count) {
  auto list = std::make_shared<Data::PictureList>();
  for (int k = 0; k < count; ++k) {
    auto record = std::make_shared<Wire::CategoryPictureItemData>();
    record->Code = "B" + std::to_string(categoryId) + "_" + std::to_string(k);
    record->Url = "https://cdn.example/" + record->Code + ".jpg";
    record->CategoryId = categoryId;
    auto picture = std::make_shared<Data::BasePictureItemViewData>();
    picture->Init(record);
    list->push_back(std::move(picture));
  }
  Data::CategoryPictureCache::Instance().Set(categoryId, list, 1, 60, 1000);
}

void BM_HomeFeedScrollFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "tesselon-bench-home-feed";
  std::filesystem::remove_all(data);
  engine::DataFolder::Set(data);
  engine::ScopedMemoryPreferences preferences;
  engine::Preferences().SetInt("FirstOpen", 1);
  Data::CategoryPictureCache::Instance().Clear();
  FillCache(31, 60);
  FillCache(32, 60);
  engine::CpuImage thumbnail(64, 64, 3);
  thumbnail.Fill({90, 140, 200, 255});
  const std::vector<uint8_t> bytes = engine::EncodePng(thumbnail);
  TextureService::SetPictureLoader([bytes](const std::string&, int) {
    engine::TaskCompletionSource<PictureLoadResult> done;
    done.SetResult({true, "", bytes});
    return done.GetTask();
  });
  {
    TesselonApp::HeadlessMainScene scene({.drawUi = true});
    engine::FixedStepRunner& runner = scene.Runner();
    runner.RunFrames(7);
    HomeTreeScrollView* feed = engine::SceneManager::FindObjectOfType<HomeTreeScrollView>();
    engine::ListView* list = feed != nullptr ? feed->mLoopListView.Get() : nullptr;
    engine::ScrollRect* scroll = list != nullptr ? list->GetScrollRect() : nullptr;
    if (scroll == nullptr || feed->Pictures().size() != 60) {
      state.SkipWithError("the home feed did not fill");
    } else {
      runner.RunFrames(64);  // thumbnails in, fades done
      float direction = 1.0f;
      for (auto _ : state) {
        const float y = scroll->VerticalNormalizedPosition();
        if (y < 0.2f) direction = 1.0f;
        if (y > 0.95f) direction = -1.0f;
        // Scrolling down the list moves the content up: a negative velocity shows later rows.
        scroll->SetVelocity({0.0f, -direction * 3000.0f});
        runner.RunFrames(1);
      }
      state.counters["pictures"] = static_cast<double>(feed->Pictures().size());
      state.counters["shown_rows"] = static_cast<double>(list->ShownItemCount());
    }
  }
  TextureService::SetPictureLoader({});
  Data::CategoryPictureCache::Instance().Clear();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HomeFeedScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
