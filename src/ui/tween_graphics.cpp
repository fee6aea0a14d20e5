/*
 * Finds the drawable parts of scene objects and reads or writes their alpha and colour. Parse and
 * DoParse walk the objects and make one record for each through Graphics::Of; the accessors then
 * resolve the stored handles on every call, so a part that has gone gives way to the next in
 * priority.
 */
#include "ui/tween_graphics.h"

namespace Veltrane::TesselonEngine::Tween {

using engine::Color;

Graphics Graphics::Of(const engine::GameObject& object) {
  Graphics g;
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
    g.canvasGroup = group->HandleOf<engine::CanvasGroup>();
  }
  if (auto* graphic = object.GetComponent<engine::Graphic>()) {
    g.uiGraphics = graphic->HandleOf<engine::Graphic>();
  }
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    g.spriteRenderer = sprite->HandleOf<engine::SpriteRenderer>();
  }
  if (auto* line = object.GetComponent<engine::LineRenderer>()) {
    g.lineRenderer = line->HandleOf<engine::LineRenderer>();
  }
  return g;
}

float Graphics::GetAlpha() const {
  if (auto* group = canvasGroup.Get()) return group->Alpha();
  if (auto* graphic = uiGraphics.Get()) return graphic->GetColor().a;
  if (auto* sprite = spriteRenderer.Get()) return sprite->GetColor().a;
  if (auto* line = lineRenderer.Get()) return line->GetStartColor().a;
  return 0.0f;
}

// Writes a single part. On an object with both a canvas group and a sprite, only the group changes
// and the sprite keeps its alpha. The colour parts are read first so that their red, green and
// blue survive the write.
void Graphics::SetAlpha(float alpha) {
  if (auto* group = canvasGroup.Get()) {
    group->SetAlpha(alpha);
  } else if (auto* graphic = uiGraphics.Get()) {
    Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
  } else if (auto* sprite = spriteRenderer.Get()) {
    Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
  } else if (auto* line = lineRenderer.Get()) {
    Color c = line->GetStartColor();
    c.a = alpha;
    line->SetStartColor(c);
    line->SetEndColor(c);
  }
}

Color Graphics::GetColor() const {
  if (auto* graphic = uiGraphics.Get()) return graphic->GetColor();
  if (auto* sprite = spriteRenderer.Get()) return sprite->GetColor();
  if (auto* line = lineRenderer.Get()) return line->GetStartColor();
  return Color::Clear();
}

void Graphics::SetColor(Color color, bool changeAlpha) {
  auto withAlpha = [&](float own) {
    Color c = color;
    // own is the alpha of the part being written, so each branch passes its own reading.
    if (!changeAlpha) c.a = own;
    return c;
  };
  if (auto* graphic = uiGraphics.Get()) {
    graphic->SetColor(withAlpha(graphic->GetColor().a));
  } else if (auto* sprite = spriteRenderer.Get()) {
    sprite->SetColor(withAlpha(sprite->GetColor().a));
  } else if (auto* line = lineRenderer.Get()) {
    // With changeAlpha false, a line with start alpha 0.3 and end alpha 0.8 finishes with 0.3 at
    // both ends.
    Color c = withAlpha(line->GetStartColor().a);
    line->SetStartColor(c);
    line->SetEndColor(c);
  }
}

namespace {

// Appends the parent before recursing, which gives the depth-first order. A skipped child takes
// its whole subtree with it.
void ParseInto(const engine::GameObject& object, bool propagate, std::vector<Graphics>& out) {
  out.push_back(Graphics::Of(object));
  if (!propagate) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const engine::GameObject* child = object.GetChild(i);
    if (child == nullptr || child->IsDestroyed()) continue;
    ParseInto(*child, true, out);
  }
}

}  // namespace

std::vector<Graphics> Parse(const engine::GameObject* object, bool propagate) {
  std::vector<Graphics> out;
  if (object != nullptr) ParseInto(*object, propagate, out);
  return out;
}

std::vector<Graphics> DoParse(
    const std::optional<std::vector<engine::Handle<engine::GameObject>>>& customObjects,
    bool propagate, const engine::GameObject* ownObject) {
  if (!customObjects.has_value()) return {};
  // The tween's own object is parsed without its children, so propagate matters only for listed
  // objects.
  if (customObjects->empty()) return Parse(ownObject, false);
  std::vector<Graphics> out;
  for (const auto& handle : *customObjects) {
    const engine::GameObject* object = handle.Get();
    if (object == nullptr || object->IsDestroyed()) continue;
    // Nothing removes duplicates: with propagate on, listing a parent and its child records the
    // child twice.
    ParseInto(*object, propagate, out);
  }
  return out;
}

}  // namespace Veltrane::TesselonEngine::Tween
