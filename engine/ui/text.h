#pragma once
// Text: a Graphic that draws a string, shaped with the fonts of its language and laid out in its
// rect, one quad per glyph sampling the shared glyph atlas (all glyphs of one text on one page,
// which is its main texture). It draws through the "UI/Text" shader, which takes the atlas as
// coverage times the vertex colour. preferredWidth is the widest line with only hard breaks and
// preferredHeight the height wrapped at the rect's current width, both measured with the shaping
// it draws with. Glyphs are rasterised at the font size times the canvas's scale factor, so
// they stay sharp on a scaled canvas.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_shaper.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  static constexpr const char* kShaderName = "UI/Text";
  // Registers "UI/Text" if it is not there yet (every Text does on creation).
  static void RegisterShader();

  Text();
  // Copies settings for Clone; the copy is a new component.
  Text(const Text& other);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return style_; }
  void SetFontStyle(FontStyle style);
  TextAnchor Alignment() const { return layout_.alignment; }
  void SetAlignment(TextAnchor anchor);
  float LineSpacing() const { return layout_.lineSpacing; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode HorizontalOverflow() const { return layout_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return layout_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int ResizeTextMinSize() const { return bestFitMin_; }
  int ResizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMinSize(int size);
  void SetResizeTextMaxSize(int size);
  // A language code ("en", "ar", "zh-CN", ...): picks the font chain and language forms.
  const std::string& Language() const { return language_; }
  void SetLanguage(std::string code);
  // A family tried before the language's own ("" for none).
  const std::string& FontFamily() const { return family_; }
  void SetFontFamily(std::string family);

  float preferredWidth() const;
  float preferredHeight() const;
  float PreferredWidth() const override { return preferredWidth(); }
  float PreferredHeight() const override { return preferredHeight(); }

  // The layout of the last PopulateMesh, in rect-local units, and the size it used. Characters
  // that no font of the chain has are logged once per text and counted in missingGlyphs.
  const TextArrangement& Arrangement() const { return arrangement_; }
  int FittedFontSize() const { return static_cast<int>(arrangement_.pixelSize); }

  // The atlas page of the glyphs, up to date; null before the first mesh.
  Handle<Texture> MainTexture() const override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void PopulateMesh(UiMeshBuilder& mesh) const override;

 private:
  void Changed(bool sizeChanges);
  const std::vector<const Font*>& Chain() const;
  const ShapedText& Shaped(int size) const;
  float RasterScale() const;

  std::string text_;
  int fontSize_ = 14;
  FontStyle style_ = FontStyle::Normal;
  TextLayoutSettings layout_;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  std::string language_ = "en";
  std::string family_;

  // Caches of the pure steps; the atlas page of the last mesh.
  mutable bool chainValid_ = false;
  mutable std::vector<const Font*> chain_;
  mutable bool shapedValid_ = false;
  mutable int shapedSize_ = 0;
  mutable ShapedText shaped_;
  mutable TextArrangement arrangement_;
  mutable int page_ = -1;
  mutable std::string missingReported_;  // the last text logged for characters no font has
};

}  // namespace engine
