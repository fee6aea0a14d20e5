#include "ui/prompt_popup.h"

#include <utility>

namespace Veltrane::TesselonEngine::Menu {

namespace {

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

}  // namespace

void PromptOverlay::OnCreated() {
  MenuOverlay::OnCreated();
  if (engine::Button* b = acceptButton.Get()) {
    Subscriptions() += b->onClick.Connect([this] { Accept(); });
  }
  if (engine::Button* b = rejectButton.Get()) {
    Subscriptions() += b->onClick.Connect([this] { Reject(); });
  }
}

void PromptOverlay::SetPromptData(const std::string& titleText, const std::string& descriptionText,
                                  const std::string& acceptText, const std::string& rejectText,
                                  Callback onAccept, Callback onReject) {
  SetLabel(title, titleText);
  if (engine::Text* d = description.Get()) {
    d->GetGameObject()->SetActive(!descriptionText.empty());
    if (!descriptionText.empty()) d->SetText(descriptionText);
  }
  if (!rejectText.empty()) SetLabel(reject, rejectText);
  if (!acceptText.empty()) SetLabel(accept, acceptText);
  SetButtonsEvents(std::move(onAccept), std::move(onReject));
  ShowButton(rejectButton, !rejectText.empty());
  ShowButton(acceptButton, !acceptText.empty());
}

void PromptOverlay::SetButtonsEvents(Callback onAccept, Callback onReject) {
  OnAccept = std::move(onAccept);
  OnReject = std::move(onReject);
}

void PromptOverlay::Accept() {
  Answer(OnAccept, closeOnAccept);
}

void PromptOverlay::Reject() {
  Answer(OnReject, closeOnReject);
}

void PromptOverlay::Answer(const Callback& callback, bool& closeFlag) {
  if (callback) {
    // A copy: the callback may refill the prompt, which replaces the stored one while it runs.
    Callback run = callback;
    engine::Handle<PromptOverlay> self = HandleOf<PromptOverlay>();
    run();
    if (self.Get() == nullptr || IsDestroyed()) return;
    if (!closeFlag) return;
  }
  CloseSelf(true, true);
  // The flags belong to one showing of the prompt: a flag left over from the answer not given
  // would close the next showing against its caller's wish.
  closeFlag = false;
  closeOnAccept = false;
  closeOnReject = false;
}

}  // namespace Veltrane::TesselonEngine::Menu
