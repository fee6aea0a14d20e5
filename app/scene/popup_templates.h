#pragma once
// The popup canvas's popups, children of its content root in PopupType order (0 to 7).

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::PopupTemplates {

void BuildPopups(engine::GameObject* popupContent);

}  // namespace TesselonApp::PopupTemplates
