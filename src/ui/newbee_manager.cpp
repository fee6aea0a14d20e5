/*
 * Guides a new player through three steps: two show a finger on a target, and the third loops a
 * demonstration that moves two pieces into place. CheckNeedNewbeeStep and FinishNewbeeStep keep
 * the progress in the preferences, with a cache in front. StartNewbeeStep and StopNewbeeStep
 * handle only the display and share currentStep; neither reads or writes the stored progress, so
 * callers combine both pairs. Fingers are made from one prefab when first needed and kept in a
 * slot per step.
 */
#include "ui/newbee_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween_shortcuts.h"
#include "ui/common_sprite_sheet_animator.h"

// The names double as preference keys, so changing one makes a finished step count as needed
// again.
const char* NewbeeStepName(NewbeeStep step) {
  switch (step) {
    case NewbeeStep::Newbee_FirstOpenPictrue:
      return "Newbee_FirstOpenPictrue";
    case NewbeeStep::Newbee_FirstChoose:
      return "Newbee_FirstChoose";
    case NewbeeStep::Newbee_FirstPlay:
      return "Newbee_FirstPlay";
    case NewbeeStep::None:
      break;
  }
  return "";
}

namespace {

bool Usable(const engine::GameObject* o) {
  return o != nullptr && !o->IsDestroyed();
}

// Puts the finger at the origin of `parent`, at scale 1.
void AttachFinger(engine::GameObject* finger, engine::GameObject* parent) {
  if (!Usable(finger) || !Usable(parent)) return;
  // Parented before the position and scale are set, because both are local to the new parent.
  finger->SetParent(parent, false);
  finger->GetTransform()->SetLocalPosition({0, 0, 0});
  finger->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace

engine::Handle<NewbeeManager>& NewbeeManager::_instance() {
  static engine::Handle<NewbeeManager> instance;
  return instance;
}

// Falls back to a scene search when no live manager is cached, so it can answer before that
// manager's OnCreated has run.
NewbeeManager* NewbeeManager::Instance() {
  NewbeeManager* current = _instance().Get();
  if (current != nullptr && !current->IsDestroyed()) return current;
  current = engine::FindObjectOfType<NewbeeManager>();
  _instance() =
      current != nullptr ? current->HandleOf<NewbeeManager>() : engine::Handle<NewbeeManager>{};
  return current;
}

void NewbeeManager::OnCreated() {
  NewbeeManager* current = _instance().Get();
  // The first live manager wins and a later one destroys its whole object. The comparison with
  // this matters because Instance() may already have cached this manager.
  if (current != nullptr && current != this && !current->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  _instance() = HandleOf<NewbeeManager>();
}

void NewbeeManager::OnDisposed() {
  // The demonstration loops without end, so it has to be killed here. The handle is cleared only
  // by its holder; otherwise a discarded duplicate would unregister the manager in use.
  animSequence.Kill(false);
  if (_instance().Get() == this) _instance() = {};
}

// Returns the slot's finger or fills the slot with a new copy. A finger hangs under its target
// while shown and can be destroyed along with it, so the slot is tested on each call. Null when
// there is no prefab or no copy could be made.
engine::GameObject* NewbeeManager::MakeFinger(engine::Handle<engine::GameObject>& slot) {
  engine::GameObject* finger = slot.Get();
  if (Usable(finger)) return finger;
  finger = FingerPrefab.IsValid() ? engine::Instantiate(FingerPrefab, GetGameObject()) : nullptr;
  slot = finger != nullptr ? finger->GetHandle() : engine::Handle<engine::GameObject>{};
  return finger;
}

engine::GameObject* NewbeeManager::Step1Finger() {
  return MakeFinger(step1Finger);
}
engine::GameObject* NewbeeManager::Step2Finger() {
  return MakeFinger(step2Finger);
}

engine::GameObject* NewbeeManager::Step3Finger() {
  // An existing finger is returned early, so the setup below runs once per copy and does not reset
  // the alpha of one in use.
  if (Usable(step3Finger.Get())) return step3Finger.Get();
  engine::GameObject* finger = MakeFinger(step3Finger);
  if (finger == nullptr) return nullptr;
  // The tapping animation is for pointing; the demonstration moves the finger itself.
  if (auto* animator = finger->GetComponent<UIGridSpriteSheetAnimator>()) {
    animator->SetEnabled(false);
  }
  auto* group = finger->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = finger->AddComponent<engine::CanvasGroup>();
  // Starts invisible, because the sequence fades it in once it is attached to a piece.
  group->SetAlpha(0.0f);
  if (engine::GameObject* tip = finger->FindChild(kFingerTipName)) {
    if (auto* rect = tip->GetRectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  return finger;
}

bool NewbeeManager::CheckNeedNewbeeStep(NewbeeStep step) {
  auto it = _stepCache.find(step);
  if (it != _stepCache.end()) return it->second;
  // A step with no stored value reads as 0 and is therefore needed; FinishNewbeeStep stores 1.
  const bool needed = engine::Preferences().GetInt(NewbeeStepName(step), 0) == 0;
  _stepCache[step] = needed;
  return needed;
}

void NewbeeManager::FinishNewbeeStep(NewbeeStep step) {
  // An already finished step is not written again. The cache is updated with the preference, or
  // CheckNeedNewbeeStep would go on answering true.
  if (!CheckNeedNewbeeStep(step)) return;
  engine::Preferences().SetInt(NewbeeStepName(step), 1);
  _stepCache[step] = false;
}

void NewbeeManager::StartNewbeeStep(const NewbeeStepData& data) {
  // Set before the target is checked, so StopNewbeeStep accepts this step even when no finger
  // could be shown.
  currentStep = data.step;
  switch (data.step) {
    case NewbeeStep::Newbee_FirstPlay:
      demoPieces = data.stepObjects;
      StartDemonstration(data.stepObjects, data.stepPositions, data.stepScales);
      break;
    case NewbeeStep::Newbee_FirstOpenPictrue:
    case NewbeeStep::Newbee_FirstChoose: {
      engine::Transform* target = data.stepTrans.Get();
      if (target == nullptr || target->IsDestroyed()) return;
      engine::GameObject* finger =
          data.step == NewbeeStep::Newbee_FirstOpenPictrue ? Step1Finger() : Step2Finger();
      ShowFingerOn(finger, target);
      break;
    }
    case NewbeeStep::None:
      break;
  }
}

void NewbeeManager::ShowFingerOn(engine::GameObject* finger, engine::Transform* target) {
  if (finger == nullptr) return;
  finger->SetParent(target->GetGameObject(), false);
  finger->SetActive(true);
  auto* rect = finger->GetRectTransform();
  if (rect != nullptr) {
    auto* targetRect = dynamic_cast<engine::RectTransform*>(target);
    const engine::Rect area = targetRect != nullptr ? targetRect->GetRect() : engine::Rect{};
    // Anchored at the target's top-left corner, so the centre is half a size right and down.
    rect->SetPlacement({0, 1}, {0, 1}, {0.5f, 0.5f}, {area.width * 0.5f, area.height * -0.5f},
                       rect->SizeDelta());
  }
  finger->GetTransform()->SetLocalScale({1, 1, 1});
}

// Builds one endless sequence: each piece appears with the finger attached, glides to its place
// and takes on the given scale. One pass takes 0.2 + 0.5 + 1.0 + 0.5 + 0.5 for the first piece and
// 0.5 + 1.0 + 0.5 + 0.5 for the second, 5.2 in all.
void NewbeeManager::StartDemonstration(
    const std::vector<engine::Handle<engine::GameObject>>& pieces,
    const std::vector<engine::Vector3>& positions, engine::Vector3 scale) {
  // A running loop is stopped first, or two sequences would move the finger and pieces at once.
  animSequence.Kill(false);
  engine::GameObject* finger = Step3Finger();
  if (finger != nullptr) finger->SetActive(true);
  // Two pieces and their two places are what the demonstration shows; with fewer it would read
  // past the lists.
  if (pieces.size() < 2 || positions.size() < 2 || !Usable(pieces[0].Get()) ||
      !Usable(pieces[1].Get())) {
    engine::Log::Warning("NewbeeManager: the demonstration needs two pieces and two places");
    return;
  }
  // The callbacks run later and on every pass, so they capture handles and test them again instead
  // of keeping raw object pointers.
  engine::Handle<engine::GameObject> fingerHandle =
      finger != nullptr ? finger->GetHandle() : engine::Handle<engine::GameObject>{};
  engine::CanvasGroup* group =
      finger != nullptr ? finger->GetComponent<engine::CanvasGroup>() : nullptr;
  std::vector<engine::Handle<engine::GameObject>> shown(pieces.begin(), pieces.begin() + 2);

  auto showPiece = [fingerHandle, shown](int index) {
    return [fingerHandle, shown, index] {
      engine::GameObject* piece = shown[index].Get();
      if (!Usable(piece)) return;
      piece->SetActive(true);
      AttachFinger(fingerHandle.Get(), piece);
    };
  };
  // Without a canvas group an equal pause takes the place of the fade, which keeps the timing of
  // the pieces the same.
  auto fade = [group](float alpha, engine::tween::Sequence& seq) {
    if (group != nullptr)
      seq.Append(engine::tween::DOFade(*group, alpha, 0.5f));
    else
      seq.AppendInterval(0.5f);
  };
  auto glide = [&](int index, engine::tween::Sequence& seq) {
    engine::Transform* t = shown[index]->GetTransform();
    seq.Append(engine::tween::DOMove(*t, positions[index], 1.0f));
    // Joined to the move, so both run during the same 1.0 and the piece arrives at its final
    // scale.
    seq.Join(engine::tween::DOScale(*t, scale, 1.0f));
  };

  engine::tween::Sequence seq = engine::tween::NewSequence();
  seq.AppendInterval(0.2f);
  seq.AppendCallback(showPiece(0));
  fade(1.0f, seq);
  glide(0, seq);
  seq.AppendInterval(0.5f);
  fade(0.0f, seq);
  seq.AppendCallback(showPiece(1));
  fade(1.0f, seq);
  glide(1, seq);
  fade(0.0f, seq);
  seq.AppendInterval(0.5f);
  // Hides all the pieces passed in, not just the two shown, so the next pass begins with none
  // visible.
  seq.AppendCallback([pieces] {
    for (const auto& p : pieces) {
      if (Usable(p.Get())) p->SetActive(false);
    }
  });
  seq.SetLoops(-1, engine::tween::LoopType::Restart);
  animSequence = seq;
}

void NewbeeManager::StopNewbeeStep(NewbeeStep step) {
  // A request for a step that is not running is ignored, so a late stop cannot end a newer step.
  if (step != currentStep) return;
  currentStep = NewbeeStep::None;
  switch (step) {
    case NewbeeStep::Newbee_FirstPlay:
      // Killed before the pieces are destroyed, since the sequence still animates their
      // transforms. The pieces given to StartNewbeeStep are destroyed here, so the caller must not
      // count on them afterwards.
      animSequence.Kill(false);
      for (const auto& piece : demoPieces)
        engine::Destroy(piece.Get());
      demoPieces.clear();
      break;
    case NewbeeStep::Newbee_FirstOpenPictrue:
    case NewbeeStep::Newbee_FirstChoose: {
      // Reads the slot directly, because Step1Finger or Step2Finger would create a finger just to
      // hide it.
      engine::Handle<engine::GameObject>& slot =
          step == NewbeeStep::Newbee_FirstOpenPictrue ? step1Finger : step2Finger;
      if (engine::GameObject* finger = slot.Get(); Usable(finger)) {
        // Brought back under the manager, so the hidden finger outlives its target and can be used
        // again.
        finger->SetParent(GetGameObject(), false);
        finger->SetActive(false);
      }
      break;
    }
    case NewbeeStep::None:
      break;
  }
}
