#pragma once
// PromptOverlay: a question with an accept and a reject button. The caller fills it
// (SetPromptData), sets the one-shot close flags, then opens it on its controller. An answer with a
// callback runs the callback and closes the prompt only when that answer's flag is set; an answer
// without a callback always closes it. Closing through an answer clears both flags. Back is a
// reject.

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/menu_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class PromptOverlay : public MenuOverlay {
 public:
  using Callback = std::function<void()>;

  PromptOverlay() = default;

  // Template values.
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> accept;
  engine::Handle<engine::Text> reject;
  engine::Handle<engine::Button> acceptButton;
  engine::Handle<engine::Button> rejectButton;

  bool closeOnAccept = false;
  bool closeOnReject = false;
  Callback OnAccept;
  Callback OnReject;

  // An empty description hides it; an empty accept or reject text hides that button and keeps the
  // template's label.
  void SetPromptData(const std::string& titleText, const std::string& descriptionText,
                     const std::string& acceptText, const std::string& rejectText,
                     Callback onAccept, Callback onReject);
  void SetButtonsEvents(Callback onAccept, Callback onReject);
  void CloseOnAccept() { closeOnAccept = true; }
  void CloseOnReject() { closeOnReject = true; }
  void Accept();
  void Reject();

  void OnBack() override { Reject(); }

 protected:
  void OnCreated() override;

 private:
  void Answer(const Callback& callback, bool& closeFlag);
};

}  // namespace Veltrane::TesselonEngine::Menu
