/*
 * Breaks shaped text into lines and places their glyphs in a rectangle. Arrange, the preferred
 * sizes and the best-fit search all go through BreakLines, so a change there alters measuring and
 * drawing together. Nothing is kept between calls. Glyph ranges are half-open and in logical order
 * until Arrange reorders each line for display.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Absorbs float rounding, so that a rectangle sized to the text's own measure does not wrap or
// truncate it.
constexpr float kWidthSlack = 0.01f;

bool IsSpace(char32_t c) {
  // U+200B counts as a space and so offers a break; the no-break space U+00A0 is left out and does
  // not.
  return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

bool IsCjk(char32_t c) {
  // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so Korean words stay whole and
  // break at spaces.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool NoBreakBefore(char32_t c) {
  static constexpr char32_t kClosing[] = {',',    '.',    '!',    '?',    ':',    ';',    ')',
                                          ']',    '}',    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01,
                                          0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0x300D, 0x300F, 0x3011,
                                          0x3015, 0x3009, 0x300B, 0x30FC, 0x30FB};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool NoBreakAfter(char32_t c) {
  static constexpr char32_t kOpening[] = {'(',    '[',    '{',    0xFF08, 0x300C,
                                          0x300E, 0x3010, 0x3014, 0x3008, 0x300A};
  return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

bool IsThai(char32_t c) {
  return c >= 0x0E01 && c <= 0x0E5B;
}

// Thai writes words without spaces. Without a dictionary, some syllable edges still show: a
// leading vowel (เ แ โ ใ ไ) starts a syllable, and ะ ำ ๆ ฯ close one (า does not: a final
// consonant may follow it).
bool ThaiSyllableBreak(char32_t prev, char32_t cur) {
  if (!IsThai(prev) || !IsThai(cur)) return false;
  if (cur == 0x0E46 || cur == 0x0E2F || (cur >= 0x0E30 && cur <= 0x0E3A) ||
      (cur >= 0x0E47 && cur <= 0x0E4E))
    return false;  // following vowels, tone and other marks stay with what they follow
  // Tested before the next rule, so two leading vowels in a row stay together.
  if (prev >= 0x0E40 && prev <= 0x0E44) return false;  // a leading vowel needs its consonant
  if (cur >= 0x0E40 && cur <= 0x0E44) return true;
  return prev == 0x0E30 || prev == 0x0E33 || prev == 0x0E46 || prev == 0x0E2F;
}

// i must be at least 1, as the glyph before it is read. The order of the tests matters: clusters
// stay whole, spaces stay on the line they follow, and a space then permits a break even before
// closing punctuation.
bool CanBreakBefore(const std::vector<ShapedGlyph>& g, size_t i) {
  const ShapedGlyph& cur = g[i];
  const ShapedGlyph& prev = g[i - 1];
  if (cur.cluster == prev.cluster || IsSpace(cur.character)) return false;
  if (IsSpace(prev.character)) return true;
  if (NoBreakBefore(cur.character) || NoBreakAfter(prev.character)) return false;
  return IsCjk(cur.character) || IsCjk(prev.character) ||
         ThaiSyllableBreak(prev.character, cur.character);
}

int TrimmedEnd(const std::vector<ShapedGlyph>& g, int start, int end) {
  while (end > start && IsSpace(g[static_cast<size_t>(end - 1)].character))
    --end;
  return end;
}

float Width(const std::vector<ShapedGlyph>& g, int start, int end) {
  float w = 0;
  for (int i = start; i < end; ++i)
    w += g[static_cast<size_t>(i)].advance;
  return w;
}

// Left and right are the rectangle's sides whatever the direction: the screens lay their boxes out
// left to right, and a caption that moved to the other side of its box would run into the
// controls beside it.
float AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

int AlignRow(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 1;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// Greedy: a line takes glyphs until one does not fit, then ends at the last allowed break. At 10
// units per glyph and maxWidth 35, "ab cd" overflows at c (30 + 10), giving "ab " with width 20
// and then "cd".
std::vector<TextLine> TextLayout::BreakLines(const ShapedText& text, float maxWidth) {
  std::vector<TextLine> lines;
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    const std::vector<ShapedGlyph>& g = text.paragraphs[p].glyphs;
    const int n = static_cast<int>(g.size());
    // An empty paragraph still yields a line, so blank lines take up height.
    if (n == 0) {
      lines.push_back({static_cast<int>(p), 0, 0, 0, 0, 0});
      continue;
    }
    int start = 0;
    while (start < n) {
      float width = 0;
      int lastBreak = -1;
      int end = n;
      for (int i = start; i < n; ++i) {
        const ShapedGlyph& glyph = g[static_cast<size_t>(i)];
        // Recorded before the overflow test, so a break right in front of the overflowing glyph
        // counts.
        if (i > start && CanBreakBefore(g, static_cast<size_t>(i))) lastBreak = i;
        // i > start gives each line at least one glyph, which keeps the outer loop advancing even
        // at width 0. Spaces do not trigger a break, but their advance counts against the glyph
        // after them.
        if (i > start && !IsSpace(glyph.character) &&
            width + glyph.advance > maxWidth + kWidthSlack) {
          if (lastBreak > start) {
            end = lastBreak;
          } else {
            // No break opportunity: cut between clusters, taking at least one cluster.
            end = i;
            // Steps back to the cluster's first glyph: with clusters 0 0 1 1 and overflow at index
            // 3, the cut moves to 2.
            while (end > start && g[static_cast<size_t>(end - 1)].cluster == glyph.cluster)
              --end;
            if (end == start) {
              // The cluster began the line, so it is kept whole even though it is too wide.
              end = i + 1;
              while (end < n && g[static_cast<size_t>(end)].cluster == glyph.cluster)
                ++end;
            }
          }
          break;
        }
        width += glyph.advance;
      }
      lines.push_back(
          {static_cast<int>(p), start, end, Width(g, start, TrimmedEnd(g, start, end)), 0, 0});
      start = end;
    }
  }
  return lines;
}

float TextLayout::LinesHeight(const ShapedText& text, size_t lineCount, float lineSpacing) {
  // Zero must leave early, because lineCount - 1 is unsigned and would wrap.
  if (lineCount == 0) return 0;
  float lineHeight = text.extents.LineHeight();
  // Spacing scales the steps between lines, not the first line: 3 lines of height 20 at spacing
  // 1.5 take 20 + 2 * 20 * 1.5 = 80.
  return lineHeight + static_cast<float>(lineCount - 1) * lineHeight * lineSpacing;
}

TextArrangement TextLayout::Arrange(const ShapedText& text, const Rect& rect,
                                    const TextLayoutSettings& settings) {
  TextArrangement out;
  out.pixelSize = text.pixelSize;
  out.missingGlyphs = text.missingGlyphs;
  bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  out.lines = BreakLines(text, wrap ? rect.width : std::numeric_limits<float>::infinity());
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    size_t keep = 0;
    // Keeps lines from the top: with lines of 20 at spacing 1, a height of 50 keeps 2, and a
    // height of 15 keeps none.
    while (keep < out.lines.size() &&
           LinesHeight(text, keep + 1, settings.lineSpacing) <= rect.height + kWidthSlack)
      ++keep;
    out.lines.resize(keep);
  }
  // Measured after truncation, since middle and lower alignment place the lines that are left. A
  // centred block taller than the rectangle spills equally past both edges: 60 in 50 starts 5
  // above the top.
  out.height = LinesHeight(text, out.lines.size(), settings.lineSpacing);
  float top = rect.yMax();
  int row = AlignRow(settings.alignment);
  if (row == 1) top = rect.yMax() - (rect.height - out.height) * 0.5f;
  if (row == 2) top = rect.yMin() + out.height;
  float step = text.extents.LineHeight() * settings.lineSpacing;

  for (size_t k = 0; k < out.lines.size(); ++k) {
    TextLine& line = out.lines[k];
    const ShapedParagraph& para = text.paragraphs[static_cast<size_t>(line.paragraph)];
    const std::vector<ShapedGlyph>& g = para.glyphs;
    line.baseline = top - text.extents.ascender - static_cast<float>(k) * step;
    line.left = rect.x + (rect.width - line.width) * AlignX(settings.alignment);
    out.width = std::max(out.width, line.width);

    // Runs of the line in logical order, then in visual order.
    struct Segment {
      int start;
      int end;
      bool rtl;
    };
    std::vector<Segment> segments;
    int end = TrimmedEnd(g, line.firstGlyph, line.endGlyph);
    // A run can continue over several lines, so segments are cut to this line's glyphs.
    for (int i = line.firstGlyph; i < end;) {
      int j = i;
      while (j < end && g[static_cast<size_t>(j)].run == g[static_cast<size_t>(i)].run)
        ++j;
      segments.push_back(
          {i, j, para.runs[static_cast<size_t>(g[static_cast<size_t>(i)].run)].rightToLeft});
      i = j;
    }
    // Reversing the runs, then walking each right-to-left run backwards, gives the screen order:
    // in a right-to-left paragraph, logical runs A, 12, B are placed from the left as B, 12, A.
    if (para.rightToLeft) std::reverse(segments.begin(), segments.end());
    float pen = 0;
    auto place = [&](const ShapedGlyph& glyph) {
      out.glyphs.push_back({glyph.font,
                            glyph.glyphId,
                            {line.left + pen + glyph.offset.x, line.baseline + glyph.offset.y},
                            glyph.cluster});
      // The offset shifts just this glyph; the pen moves by the advance alone.
      pen += glyph.advance;
    };
    for (const Segment& s : segments) {
      if (s.rtl) {
        for (int i = s.end - 1; i >= s.start; --i)
          place(g[static_cast<size_t>(i)]);
      } else {
        for (int i = s.start; i < s.end; ++i)
          place(g[static_cast<size_t>(i)]);
      }
    }
  }
  return out;
}

float TextLayout::PreferredWidth(const ShapedText& text) {
  float width = 0;
  for (const TextLine& line : BreakLines(text, std::numeric_limits<float>::infinity()))
    width = std::max(width, line.width);
  return width;
}

float TextLayout::PreferredHeight(const ShapedText& text, float width,
                                  const TextLayoutSettings& settings) {
  bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  auto lines = BreakLines(text, wrap ? width : std::numeric_limits<float>::infinity());
  return LinesHeight(text, lines.size(), settings.lineSpacing);
}

// A binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to 40
// it shapes at most 5 sizes: if 29 is the largest that fits, it tries 25, 33, 29, 31 and 30.
int TextLayout::FitFontSize(const std::function<ShapedText(int)>& shape, const Rect& rect,
                            const TextLayoutSettings& settings, int minSize, int maxSize) {
  if (maxSize < minSize) std::swap(minSize, maxSize);
  bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  auto fits = [&](int size) {
    ShapedText text = shape(size);
    auto lines = BreakLines(text, wrap ? rect.width : std::numeric_limits<float>::infinity());
    // The height has to fit even when the settings allow vertical overflow.
    if (LinesHeight(text, lines.size(), settings.lineSpacing) > rect.height + kWidthSlack)
      return false;
    if (!wrap) {
      for (const TextLine& line : lines)
        if (line.width > rect.width + kWidthSlack) return false;
    }
    return true;
  };
  int lo = minSize;
  int hi = maxSize;
  int best = minSize;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
