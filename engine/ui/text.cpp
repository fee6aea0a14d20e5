/*
 * Draws a string as one quad per visible glyph through a series of steps: pick fonts, shape,
 * arrange in the rect, reserve glyphs in the atlas, emit quads. Setters drop the caches their
 * value feeds and mark the vertices dirty, plus the layout where the preferred size can change.
 * The const methods refill the caches on demand, so they write to mutable members and to the
 * shared shaper and atlas.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {

namespace {

// The atlas is single-channel coverage: it scales the vertex colour's alpha.
constexpr const char* kTextFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv0;
out vec4 fragColor;
void main() { fragColor = vec4(v_color.rgb, v_color.a * texture(_MainTex, v_uv0).r); }
)";

// One material shared by the texts that keep the default, built on first use; the constructor
// registers its shader beforehand.
const std::shared_ptr<Material>& SharedTextMaterial() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>(Text::kShaderName);
  return material;
}

}  // namespace

void Text::RegisterShader() {
  static bool done = false;
  if (done) return;
  done = true;
  Shader::RegisterBuiltins();
  Shader::Register(kShaderName, Shader::StandardVertexSource(), kTextFragment, BlendMode::Alpha);
}

Text::Text() {
  RegisterShader();
  SetMaterial(SharedTextMaterial());
}

// Leaves out the caches and the atlas page, which start at their defaults, so the copy shapes and
// reserves its own glyphs.
Text::Text(const Text& other)
    : Graphic(other),
      ILayoutElement(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      style_(other.style_),
      layout_(other.layout_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_),
      language_(other.language_),
      family_(other.family_) {}

void Text::Changed(bool sizeChanges) {
  shapedValid_ = false;
  SetVerticesDirty();
  if (sizeChanges) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed(true);
}

void Text::SetFontSize(int size) {
  // Size 0 is allowed and draws nothing unless best fit picks the size.
  size = std::max(size, 0);
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed(true);
}

void Text::SetFontStyle(FontStyle style) {
  if (style == style_) return;
  style_ = style;
  chainValid_ = false;
  Changed(true);
}

void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == layout_.alignment) return;
  // Alignment feeds neither shaping nor the preferred sizes, so the shaped text stays valid and no
  // layout pass is needed.
  layout_.alignment = anchor;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == layout_.lineSpacing) return;
  layout_.lineSpacing = spacing;
  Changed(true);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == layout_.horizontalOverflow) return;
  layout_.horizontalOverflow = mode;
  Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == layout_.verticalOverflow) return;
  layout_.verticalOverflow = mode;
  SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool on) {
  if (on == bestFit_) return;
  // The preferred sizes are measured at fontSize_ whatever best fit picks, so the layout is left
  // alone.
  bestFit_ = on;
  SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
  bestFitMin_ = std::max(size, 1);
  SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
  bestFitMax_ = std::max(size, 1);
  SetVerticesDirty();
}

void Text::SetLanguage(std::string code) {
  if (code == language_) return;
  language_ = std::move(code);
  chainValid_ = false;
  Changed(true);
}

void Text::SetFontFamily(std::string family) {
  if (family == family_) return;
  family_ = std::move(family);
  chainValid_ = false;
  Changed(true);
}

const std::vector<const Font*>& Text::Chain() const {
  if (!chainValid_) {
    chain_ = FontLibrary::Default().ChainFor(language_, style_, family_);
    chainValid_ = true;
    shapedValid_ = false;
  }
  return chain_;
}

const ShapedText& Text::Shaped(int size) const {
  // Must come before the test below, because rebuilding the chain clears shapedValid_.
  const auto& chain = Chain();
  // The cache holds one size: a call for another size overwrites what the returned reference
  // points to.
  if (!shapedValid_ || shapedSize_ != size) {
    static TextShaper shaper;
    shaped_ = shaper.Shape(text_, chain, static_cast<float>(size), language_);
    shapedSize_ = size;
    shapedValid_ = true;
    // Best fit shapes the same string at several sizes; remembering the text keeps that to one
    // warning.
    if (shaped_.missingGlyphs > 0 && missingReported_ != text_) {
      missingReported_ = text_;
      Log::Warning("Text \"{0}\" ({1}) has {2} characters no font draws", text_, language_,
                   shaped_.missingGlyphs);
    }
  }
  return shaped_;
}

float Text::preferredWidth() const {
  return TextLayout::PreferredWidth(Shaped(fontSize_));
}

float Text::preferredHeight() const {
  RectTransform* rt = GetRectTransform();
  // Reads the width the rect has now, so widths have to be set before heights are asked for.
  float width = rt != nullptr ? rt->GetRect().width : 0.0f;
  return TextLayout::PreferredHeight(Shaped(fontSize_), width, layout_);
}

float Text::RasterScale() const {
  Canvas* canvas = GetCanvas();
  float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  return std::isfinite(scale) ? std::clamp(scale, 0.25f, 8.0f) : 1.0f;
}

void Text::PopulateMesh(UiMeshBuilder& mesh) const {
  // Reset first, so an early return does not leave the previous layout visible through
  // Arrangement.
  arrangement_ = {};
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr || text_.empty()) return;
  const Rect rect = rt->GetRect();
  int size = fontSize_;
  if (bestFit_) {
    size = TextLayout::FitFontSize([this](int s) { return Shaped(s); }, rect, layout_, bestFitMin_,
                                   bestFitMax_);
  }
  if (size < 1) return;
  arrangement_ = TextLayout::Arrange(Shaped(size), rect, layout_);

  const float scale = RasterScale();
  const int rasterSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  std::vector<GlyphRequest> requests;
  requests.reserve(arrangement_.glyphs.size());
  for (const PlacedGlyph& g : arrangement_.glyphs)
    requests.push_back({g.font, g.glyphId, rasterSize});
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // One call reserves all the glyphs, because the mesh samples a single page; Find below must use
  // the same rasterSize.
  page_ = atlas.Reserve(requests);

  const Color32 color = ToColor32(GetColor());
  // Bitmaps are in raster pixels; quads in rect units.
  const float unit = static_cast<float>(size) / static_cast<float>(rasterSize);
  for (const PlacedGlyph& g : arrangement_.glyphs) {
    const AtlasGlyph* a = atlas.Find({g.font->Id(), g.glyphId, rasterSize}, page_);
    if (a == nullptr || a->width == 0 || a->height == 0) continue;
    float x0 = g.position.x + a->left * unit;
    // top is measured up from the baseline: top 10 and height 12 at unit 1 cover y from -2 to 10
    // around it.
    float y1 = g.position.y + a->top * unit;
    float x1 = x0 + a->width * unit;
    float y0 = y1 - a->height * unit;
    mesh.AddQuad({{x0, y0, 0}, color, {a->uvMin.x, a->uvMin.y}, {}, {}},
                 {{x0, y1, 0}, color, {a->uvMin.x, a->uvMax.y}, {}, {}},
                 {{x1, y1, 0}, color, {a->uvMax.x, a->uvMax.y}, {}, {}},
                 {{x1, y0, 0}, color, {a->uvMax.x, a->uvMin.y}, {}, {}});
  }
}

Handle<Texture> Text::MainTexture() const {
  if (page_ < 0) return Graphic::MainTexture();
  return GlyphAtlas::Shared().PageTexture(page_);
}

}  // namespace engine
