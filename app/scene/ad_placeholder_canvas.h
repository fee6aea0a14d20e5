#pragma once
// The top canvas of the desktop SDK stand-ins (ad placeholders, the consent dialog): kept across
// the change of scene, drawn and hit above every other canvas, built when first asked for and
// built again when a scene reset took it away. It brings its own event system when none is live
// (the start-up scene has none), so the consent dialog answers clicks before the main scene loads.

#include "engine/core/object.h"

namespace TesselonApp::AdPlaceholder {

constexpr const char* kCanvasName = "SdkOverlayCanvas";
constexpr int kSortOrder = 1000;

engine::GameObject* OverlayCanvas();
// The canvas when it is built, else null (builds nothing).
engine::GameObject* OverlayCanvasIfBuilt();

// A full-width button with a label, for the placeholders and the dialog.
engine::GameObject* AddLabelButton(engine::GameObject* parent, const char* name, const char* label,
                                   engine::Color color);

}  // namespace TesselonApp::AdPlaceholder
