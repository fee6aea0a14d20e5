#pragma once
// NewbeeManager: the first-time guide. Three steps, each shown until the player has once done
// what it points at: a finger on a target (steps 1 and 2) or a looping demonstration of two pieces
// gliding from the tray onto the board (step 3). Done flags live in the preference store under
// the step's name (1 = done); each is read at most once per run.
//
// One per scene: the first manager registers itself, a later one destroys its own object.
// Starting a step while another is shown only replaces `currentStep`; the callers stop the old one.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "ui/newbee_step.h"

class NewbeeManager : public engine::Component {
 public:
  // Seconds of one loop of the step 3 demonstration.
  static constexpr float kDemoLoopSeconds = 5.2f;

  // The registered manager; when none is, the first one in the scene (null when there is none).
  static NewbeeManager* Instance();

  // Editor values.
  // A finger may draw its tip off its centre (beside what it points at) in a child of this name;
  // the demonstration carries the finger on a piece, so there the tip is centred.
  static constexpr const char* kFingerTipName = "Visual";
  engine::Template FingerPrefab;
  engine::Template MovePuzzleFingerPrefab;  // not used

  // The step fingers, made on first use as copies of FingerPrefab under the manager (null when
  // the template is empty). The step 3 finger has its sheet animator off and starts transparent.
  engine::GameObject* Step1Finger();
  engine::GameObject* Step2Finger();
  engine::GameObject* Step3Finger();

  bool CheckNeedNewbeeStep(NewbeeStep step);
  void StartNewbeeStep(const NewbeeStepData& data);
  // Hides the step when it is the current one; it stays to be shown next time.
  void StopNewbeeStep(NewbeeStep step);
  // Marks the step done for good (does not hide it).
  void FinishNewbeeStep(NewbeeStep step);

  NewbeeStep CurrentStep() const { return currentStep; }
  bool IsDemonstrating() const { return animSequence.IsActive(); }

 protected:
  void OnCreated() override;
  void OnDisposed() override;

 private:
  static engine::Handle<NewbeeManager>& _instance();

  engine::GameObject* MakeFinger(engine::Handle<engine::GameObject>& slot);
  void ShowFingerOn(engine::GameObject* finger, engine::Transform* target);
  void StartDemonstration(const std::vector<engine::Handle<engine::GameObject>>& pieces,
                          const std::vector<engine::Vector3>& positions, engine::Vector3 scale);

  engine::Handle<engine::GameObject> step1Finger;
  engine::Handle<engine::GameObject> step2Finger;
  engine::Handle<engine::GameObject> step3Finger;
  std::map<NewbeeStep, bool> _stepCache;
  NewbeeStep currentStep = NewbeeStep::None;
  engine::tween::Sequence animSequence;
  std::vector<engine::Handle<engine::GameObject>> demoPieces;
};
