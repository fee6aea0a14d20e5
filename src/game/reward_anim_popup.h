#pragma once
// RewardAnimPopup (popup 5): the stars just added fly to the star counter while it counts up from
// the old balance to the new one, then the popup closes itself, going back. The stars are already
// in the app save when it opens. For n stars (5 for up to 5, the count for 6 to 10, 10 above): one
// star every 0.05 s bursts out and grows, 0.4 s after the last one the count-up starts and the
// stars fly in one every 0.1 s (0.5 s each, pulsing the icon on arrival); the count-up waits
// 0.5 s, runs n x 0.1 s, and the popup closes n x 0.1 + 0.2 s after that.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "ui/menu_overlay_open_data.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class RewardAnimOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  int addCount = 0;
};

class RewardAnimPopup : public PopupMenu {
 public:
  RewardAnimPopup() = default;

  // Editor values: the flying star (a scene object copied for each star; where it stands is where
  // stars appear), where they fly to, the icon that pulses, the balance text.
  engine::Handle<engine::GameObject> rewardItemPrefab;
  engine::Handle<engine::Transform> targetRectTrans;
  engine::Handle<engine::Transform> gemItem;
  engine::Handle<engine::Text> countText;

  // Where the library's star counter is (its transform, which also pulses), or null; when there
  // is one, the stars fly to it instead of to the popup's own counter.
  static inline std::function<engine::Transform*()> locateStarCounter;
  // The popup's own counter (editor value, may be absent): hidden while the library's shows.
  engine::Handle<engine::GameObject> ownCounter;

  int numberOfItems = 10;
  int startValue = 0;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) override;
  engine::Routine ShowRewardAnimation();
  engine::Routine TextChange();
  int GetItemsNumber(int addCount) const;

  // The stars flying now (tests).
  const std::vector<engine::Handle<engine::GameObject>>& Stars() const { return stars; }

 private:
  void ShowCount(int value);

  std::vector<engine::Handle<engine::GameObject>> stars;
  engine::Handle<engine::Transform> ownTarget_;
  engine::RoutineId animationRoutine;
  engine::RoutineId textRoutine;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
