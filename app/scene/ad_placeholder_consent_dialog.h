#pragma once
// The desktop consent stand-in's form: a small dialog on the SDK overlay canvas,
// "ConsentDialog", with "ConsentAcceptButton" and "ConsentDeclineButton". The SDK keeps the answer.

#include <functional>
#include <memory>

#include "engine/sdk/consent_desktop.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::AdPlaceholder {

constexpr const char* kConsentDialogName = "ConsentDialog";
constexpr const char* kConsentAcceptName = "ConsentAcceptButton";
constexpr const char* kConsentDeclineName = "ConsentDeclineButton";

class ConsentDialog : public engine::ConsentFormView,
                      public std::enable_shared_from_this<ConsentDialog> {
 public:
  void Show(std::function<void(bool accepted)> answered) override;

  // The live dialog, or null (tests).
  static engine::GameObject* Dialog();

 private:
  void Answer(bool accepted);

  std::function<void(bool)> answered_;
};

}  // namespace TesselonApp::AdPlaceholder
