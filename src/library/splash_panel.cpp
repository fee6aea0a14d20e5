/*
 * Runs the start-up screen as separate strands that meet in OnFrame: the bar animation, the
 * content requests and a time limit. Preload sends the requests before its first wait, so replies
 * can arrive while the bar moves. Each finished part raises its own flag; OnFrame polls the flags
 * and loads the main scene once. The reply callbacks hold handles rather than bare pointers, since
 * a reply can outlive the splash.
 */
#include "library/splash_panel.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "content/api_path.h"
#include "content/base_picture_item_view_data.h"
#include "content/category_picture_cache.h"
#include "content/net_data_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween_shortcuts.h"
#include "library/runtime_permission.h"
#include "puzzle/board/puzzle_shaders.h"

namespace Tesselon::Scripts::Menu::Panel {

namespace {

using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Data::PictureList;

// Counted from the start, the bar fades in at 0.2 s, moves from 0.7 s, stands at 0.7 of its length
// at 2.0 s and is full at 2.7 s. The sum has to stay below totalTime, or the limit switches scenes
// before the bar is full.
constexpr float kBarDelay = 0.2f;
constexpr float kBarFadeSeconds = 0.5f;
constexpr float kFirstStretchValue = 0.7f;
constexpr float kFirstStretchSeconds = 1.3f;
constexpr float kLastStretchSeconds = 0.7f;

// The bar's value tweened to `end`; the tween ends by itself if the bar goes.
void TweenBar(engine::Slider& slider, float end, float duration) {
  // The lambdas run after this call has returned, so they look the bar up through a handle each
  // time instead of keeping the reference.
  auto bar = slider.HandleOf<engine::Slider>();
  engine::tween::To<float>(
      [bar] { return bar.Get() != nullptr ? bar.Get()->Value() : 0.0f; },
      [bar](float v) {
        if (engine::Slider* s = bar.Get()) s->SetValue(v);
      },
      end, duration, engine::tween::TweenTarget{&slider, [bar] { return bar.Get() != nullptr; }})
      .SetEase(engine::tween::Ease::InOutSine);
}

int ClampToInt(int64_t value) {
  // The cache takes an int: a total of 3,000,000,000 becomes 2,147,483,647 instead of wrapping to
  // a negative number.
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string SplashPanel::DatePart(const std::string& onlineTime) {
  // Without a space, find returns npos and the whole text is kept, so a value that is already only
  // a date passes unchanged.
  return onlineTime.substr(0, onlineTime.find(' '));
}

void SplashPanel::OnStarted() {
  StartRoutine(Preload());
  StartRoutine(WarmBoardShaders());
  // The answer is not waited for and no flag depends on it, so a refusal does not hold up the
  // splash.
  if (!RuntimePermission::HasUserAuthorizedPermission(kNotificationPermission))
    RuntimePermission::RequestUserPermission(kNotificationPermission);
}

void SplashPanel::OnFrame() {
  curTime += engine::Time::DeltaTime();
  // With all replies in at 1.2 s the bar decides and the switch comes at about 2.7 s; with the
  // last reply at 3.4 s it comes then; with one failed it comes at 5 s.
  const bool allLoaded = isForYouLoad && isNewLoad && isAnimFinish && isCategoryListLoad;
  if ((allLoaded || curTime >= totalTime) && !isLoadingScene) {
    engine::SceneManager::LoadScene(kMainSceneName);
    // Keeps a later frame from loading the scene again if this component is still running.
    isLoadingScene = true;
  }
}

engine::Routine SplashPanel::Preload() {
  RequestPictureList(kForYouCategoryId, kForYouName, &SplashPanel::isForYouLoad);
  RequestPictureList(kNewCategoryId, kNewName, &SplashPanel::isNewLoad);
  RequestCategoryList();
  co_await engine::WaitSeconds(kBarDelay);

  if (engine::Slider* slider = sliderProgress.Get()) {
    if (auto* group = slider->GetComponent<engine::CanvasGroup>())
      engine::tween::DOFade(*group, 1.0f, kBarFadeSeconds);
    slider->GetGameObject()->SetActive(true);
    slider->SetValue(0.0f);
  }
  co_await engine::WaitSeconds(kBarFadeSeconds);

  // The handle is read again after each wait because the bar may have gone meanwhile. Without a
  // bar the waits still run and isAnimFinish is still set, so the switch does not depend on it.
  if (engine::Slider* slider = sliderProgress.Get())
    TweenBar(*slider, kFirstStretchValue, kFirstStretchSeconds);
  co_await engine::WaitSeconds(kFirstStretchSeconds);

  if (engine::Slider* slider = sliderProgress.Get()) TweenBar(*slider, 1.0f, kLastStretchSeconds);
  co_await engine::WaitSeconds(kLastStretchSeconds);

  isAnimFinish = true;
}

engine::Routine SplashPanel::WarmBoardShaders() {
  // After the first frame is up. The bar's waits run on frame time, so this long frame counts
  // towards them and the splash lasts no longer.
  co_await engine::NextFrame();
  Veltrane::TesselonEngine::Gameplay::WarmPuzzleShaders();
}

// `loaded` names the flag to raise on success, which lets both picture lists share this code.
void SplashPanel::RequestPictureList(int categoryId, std::string categoryName,
                                     bool SplashPanel::*loaded) {
  using Reply = Net::NetResult<Net::Data::CategoryPictureItemListResponse>;
  Net::NetDataManager::Instance()
      .GetCategoryPictureList(categoryId, 1, kPageSize)
      .Then([self = HandleOf<SplashPanel>(), categoryId, categoryName = std::move(categoryName),
             loaded](const engine::Task<Reply>& task) {
        SplashPanel* splash = self.Get();
        if (splash == nullptr || splash->IsDestroyed()) return;  // the main scene replaced it
        Reply reply = ResultOf(task);
        if (!reply.success) {
          engine::Log::Error(
              engine::Format("Failed to get category picture list for category {0}: {1}",
                             categoryId, reply.message));
          return;
        }
        // Leaving early keeps the flag false, so only the time limit can end the splash. Rows that
        // are present but empty do count as loaded and store an empty list.
        if (reply.data == nullptr || !reply.data->Rows) return;

        auto list = std::make_shared<PictureList>();
        for (const Net::Data::CategoryPictureItemData& row : *reply.data->Rows) {
          // The row is copied so that the edits below leave the reply untouched. They must come
          // before Init, which is handed the record by move.
          auto record = std::make_shared<Net::Data::CategoryPictureItemData>(row);
          record->CategoryId = categoryId;
          record->Name = categoryName;
          record->OnlineTime = DatePart(record->OnlineTime);
          auto picture = std::make_shared<BasePictureItemViewData>();
          picture->Init(std::move(record));
          list->push_back(std::move(picture));
        }
        CategoryPictureCache::Instance().Set(categoryId, list, 1, kPageSize,
                                             ClampToInt(reply.data->Total));
        splash->*loaded = true;
      });
}

void SplashPanel::RequestCategoryList() {
  using Reply = Net::NetResult<Net::Data::CategoryItemListResponse>;
  Net::NetDataManager::Instance()
      .GetCategoryList(Net::APIPath::GetCategoryList())
      .Then([self = HandleOf<SplashPanel>()](const engine::Task<Reply>& task) {
        SplashPanel* splash = self.Get();
        if (splash == nullptr || splash->IsDestroyed()) return;
        if (!task.IsCompleted()) return;
        const Reply& reply = task.Result();
        // As with the picture lists, a failed reply leaves its flag false and the switch waits for
        // totalTime.
        if (!reply.success || reply.data == nullptr) return;
        CategoryPictureCache::Instance().SetCategoryItemListResponse(reply.data);
        splash->isCategoryListLoad = true;
      });
}

}  // namespace Tesselon::Scripts::Menu::Panel
