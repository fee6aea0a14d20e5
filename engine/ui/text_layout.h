#pragma once
// TextLayout: shaped text broken into lines and placed in a rectangle. Lines break after spaces,
// around CJK characters (not before closing or after opening punctuation), between Thai syllables
// where their vowels mark them (Thai has no spaces and no dictionary is used), and at line feeds;
// a word wider than the line breaks between clusters. Alignment keeps the rectangle's sides in
// every direction: the screens lay their boxes out left to right. Spaces at the end of a wrapped
// line hang outside it and do not count in its width. Each line is put in visual order:
// right-to-left runs right to left, and in a right-to-left paragraph the runs themselves from right
// to left.
//
// Coordinates are the rectangle's (y up): line boxes stack downward from the top, a line's height
// is the first font's ascender + descender + line gap and lines are lineSpacing heights apart.
// Measuring (PreferredWidth, PreferredHeight) runs the same breaking as Arrange.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text_shaper.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // Truncate drops the lines that do not fit the rectangle's height whole.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
};

// A glyph at its pen position on the baseline, shaping offset included.
struct PlacedGlyph {
  const Font* font = nullptr;
  uint32_t glyphId = 0;
  Vector2 position;
  uint32_t cluster = 0;
};

struct TextLine {
  int paragraph = 0;
  int firstGlyph = 0;  // logical glyph range in its paragraph
  int endGlyph = 0;
  float width = 0;     // trailing spaces left out
  float left = 0;      // x where the line starts, after alignment
  float baseline = 0;  // y of the baseline
};

struct TextArrangement {
  float pixelSize = 0;
  std::vector<PlacedGlyph> glyphs;  // visual order, line by line
  std::vector<TextLine> lines;
  float width = 0;        // the widest line
  float height = 0;       // of the lines kept
  int missingGlyphs = 0;  // the shaped text's characters no font has
};

class TextLayout {
 public:
  // Lines within maxWidth (no wrapping for a width of infinity); positions not yet set.
  static std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth);
  static float LinesHeight(const ShapedText& text, size_t lineCount, float lineSpacing);

  static TextArrangement Arrange(const ShapedText& text, const Rect& rect,
                                 const TextLayoutSettings& settings);

  // The widest line with only hard line breaks.
  static float PreferredWidth(const ShapedText& text);
  // The height of the lines when wrapped at width (unwrapped when the settings say overflow).
  static float PreferredHeight(const ShapedText& text, float width,
                               const TextLayoutSettings& settings);

  // Best fit: the largest size in [minSize, maxSize] whose text fits the rectangle (wrapped lines
  // within its height; unwrapped lines within its width too), minSize when none does.
  static int FitFontSize(const std::function<ShapedText(int)>& shape, const Rect& rect,
                         const TextLayoutSettings& settings, int minSize, int maxSize);
};

}  // namespace engine
