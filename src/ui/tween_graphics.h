#pragma once
// Graphics: one scene object's drawable parts, as the alpha and colour tweens see them. Any part
// may be absent (or destroyed since it was found); a record without parts reads alpha 0 and colour
// (0, 0, 0, 0) and ignores writes.
//
// Priority: alpha reads and writes use the first present of canvas group, interface graphic,
// sprite, line (start colour). Colour reads and writes skip the canvas group. A line's alpha or
// colour write sets its start and end colour alike.

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/sprite_renderer.h"

namespace Veltrane::TesselonEngine::Tween {

struct Graphics {
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Graphic> uiGraphics;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::LineRenderer> lineRenderer;

  // The parts found on `object` now.
  static Graphics Of(const engine::GameObject& object);

  float GetAlpha() const;
  void SetAlpha(float alpha);
  engine::Color GetColor() const;
  // With changeAlpha false the part keeps its own alpha (a line: its start colour's alpha).
  void SetColor(engine::Color color, bool changeAlpha);
};

// One record for `object` (even when it has no parts); with `propagate`, followed by the records of
// every descendant, depth first in sibling order. Children marked destroyed are left out.
std::vector<Graphics> Parse(const engine::GameObject* object, bool propagate);

// The graphics a tween animates. `customObjects` absent: none. Empty: the tween's own object alone,
// whatever `propagate` says. Otherwise Parse of each live custom object in list order.
std::vector<Graphics> DoParse(
    const std::optional<std::vector<engine::Handle<engine::GameObject>>>& customObjects,
    bool propagate, const engine::GameObject* ownObject);

}  // namespace Veltrane::TesselonEngine::Tween
