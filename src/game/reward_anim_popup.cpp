/*
 * Plays a star payout as two overlapping routines. Open works out the old balance, picks the
 * counter to fly to, clears what an earlier payout left and starts ShowRewardAnimation; that
 * spawns the stars, starts TextChange beside the fly-in, and TextChange closes the popup at the
 * end. Both routines take their length from numberOfItems, so their timings must be changed
 * together. Stars are kept as handles because they can be destroyed between two waits.
 */
#include "game/reward_anim_popup.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/get_reward_hooks.h"
#include "services/save_app_service.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

namespace {

using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
using Veltrane::TesselonEngine::Services::SaveAppService;

constexpr float kAppearInterval = 0.05f;
// Also the pause after the spawn loop, so the last star has finished its burst before the fly-in
// starts.
constexpr float kBurstSeconds = 0.4f;
// Longer than a star ever waits for its turn: the last of 10 drifts about 0.95 s before its flight
// cuts the drift short.
constexpr float kDriftSeconds = 5.0f;
constexpr float kDrift = 0.2f;
// TextChange repeats this value as 0.1f per star; change both together.
constexpr float kFlyInterval = 0.1f;
constexpr float kFlySeconds = 0.5f;

}  // namespace

// Zero or a negative count gives 5 as well, so the result stays within 5 to 10 and the count-up
// never has zero length.
int RewardAnimPopup::GetItemsNumber(int addCount) const {
  if (addCount <= 5) return 5;
  if (addCount <= 10) return addCount;
  return 10;
}

void RewardAnimPopup::Open(MenuOverlayOpenDataPtr data) {
  PopupMenu::Open(data);
  // The editor's target is the popup's own counter; a found library counter replaces it per open.
  if (ownTarget_.Get() == nullptr) ownTarget_ = targetRectTrans;
  auto anim = std::dynamic_pointer_cast<RewardAnimOpenData>(data);
  if (anim == nullptr) return;
  // The balance already includes the payout: with 120 saved and 20 added, the count runs from 100
  // to 120.
  startValue = SaveAppService::GetDiamand() - anim->addCount;
  ShowCount(startValue);
  numberOfItems = GetItemsNumber(anim->addCount);
  // The hook may be unset, and calling an empty std::function would throw.
  engine::Transform* counter = locateStarCounter ? locateStarCounter() : nullptr;
  if (counter != nullptr) {
    targetRectTrans = counter->HandleOf<engine::Transform>();
    gemItem = targetRectTrans;
  } else if (ownCounter.Get() != nullptr) {
    // Restores the editor's target, since an earlier open may have left a library counter here.
    targetRectTrans = ownTarget_;
    gemItem = ownTarget_;
  }
  if (engine::GameObject* own = ownCounter.Get()) own->SetActive(counter == nullptr);
  // A new payout while one still plays starts over; the old stars go.
  StopRoutine(animationRoutine);
  StopRoutine(textRoutine);
  for (const auto& star : stars) {
    if (engine::GameObject* o = star.Get()) {
      // Finds the tween by its target, which is why the burst sequence sets the transform as
      // target. Killed first, so no tween is left driving a destroyed star.
      engine::tween::Kill(o->GetTransform());
      engine::Destroy(o);
    }
  }
  stars.clear();
  animationRoutine = StartRoutine(ShowRewardAnimation());
  RewardPopupHooks::PlaySfx("star_get", 1.0f);
}

engine::Routine RewardAnimPopup::ShowRewardAnimation() {
  const int n = numberOfItems;
  engine::GameObject* prefab = rewardItemPrefab.Get();
  for (int i = 0; i < n && prefab != nullptr; ++i) {
    engine::GameObject* star = engine::Instantiate(*prefab, GetGameObject());
    engine::Transform* t = star->GetTransform();
    t->SetPosition(prefab->GetTransform()->Position());
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    star->SetActive(true);
    stars.push_back(star->GetHandle());
    // dx is always positive, so stars spread to one side only, while dy leans to the negative.
    float dx = engine::Random::Range(0.2f, 0.7f);
    float dy = engine::Random::Range(-0.6f, 0.3f);
    engine::Vector3 burst = t->Position() + engine::Vector3{dx, dy, 0.0f};
    engine::tween::NewSequence()
        .Append(
            engine::tween::DOMove(*t, burst, kBurstSeconds).SetEase(engine::tween::Ease::InOutQuad))
        .Join(
            engine::tween::DOScale(*t, 2.0f, kBurstSeconds).SetEase(engine::tween::Ease::InOutQuad))
        .Append(
            engine::tween::DOMove(*t, burst + engine::Vector3{0.0f, -kDrift, 0.0f}, kDriftSeconds))
        .SetTarget(t);
    co_await engine::WaitSeconds(kAppearInterval);
    // Read again after every wait; if the prefab has gone meanwhile, the loop ends with the stars
    // made so far.
    prefab = rewardItemPrefab.Get();
  }
  co_await engine::WaitSeconds(kBurstSeconds);
  textRoutine = StartRoutine(TextChange());
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::GameObject* star = stars[i].Get();
    engine::Transform* target = targetRectTrans.Get();
    if (star != nullptr && target != nullptr) {
      engine::Transform* t = star->GetTransform();
      // Ends the drift, which would otherwise pull against the flight to the counter.
      engine::tween::Kill(t);
      engine::tween::DOScale(*t, 1.0f, kFlySeconds).SetEase(engine::tween::Ease::OutQuad);
      engine::tween::DOMove(*t, target->Position(), kFlySeconds)
          .SetEase(engine::tween::Ease::OutQuad)
          .OnComplete([gem = gemItem, handle = stars[i]] {
            if (engine::Transform* g = gem.Get()) {
              engine::tween::DOPunchScale(*g, {-0.02f, -0.02f, -0.02f}, 0.1f, 8, 0.8f);
            }
            if (engine::GameObject* o = handle.Get()) engine::Destroy(o);
          });
    }
    // Waits even when a star is missing, so the fly-in keeps pace with the count-up.
    co_await engine::WaitSeconds(kFlyInterval);
  }
}

engine::Routine RewardAnimPopup::TextChange() {
  const int n = numberOfItems;
  // As long as one flight, so the number starts to move when the first star lands. With 10 stars
  // the landings run from 0.5 to 1.4 s and the count from 0.5 to 1.5 s.
  co_await engine::WaitSeconds(0.5f);
  const int endValue = SaveAppService::GetDiamand();
  engine::Handle<RewardAnimPopup> self = HandleOf<RewardAnimPopup>();
  // Shared by the tween's getter and setter, and on the heap because the tween may outlive this
  // routine's frame.
  auto shown = std::make_shared<float>(static_cast<float>(startValue));
  engine::tween::To<float>([shown] { return *shown; },
                           [shown, self](float v) {
                             *shown = v;
                             if (RewardAnimPopup* popup = self.Get())
                               popup->ShowCount(static_cast<int>(v));
                           },
                           static_cast<float>(endValue), n * 0.1f,
                           {this, [self] { return self.Get() != nullptr; }});
  co_await engine::WaitSeconds(n * 0.1f + 0.2f);
  CloseSelf(true, true);
}

void RewardAnimPopup::ShowCount(int value) {
  if (engine::Text* text = countText.Get()) text->SetText(std::to_string(value));
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
