#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/text_shaper.h"

namespace engine {
namespace {

// Shaped text without fonts: one glyph per character, every advance `advance` pixels, lines 10
// pixels tall (ascender 8, descender 2), so that line breaks are exact.
ShapedText FixedWidth(const std::string& utf8, float advance = 10) {
  ShapedText out;
  out.pixelSize = advance;
  out.extents = {8, 2, 0};
  size_t start = 0;
  while (true) {
    size_t nl = utf8.find('\n', start);
    size_t end = nl == std::string::npos ? utf8.size() : nl;
    ShapedParagraph& p = out.paragraphs.emplace_back();
    p.start = static_cast<uint32_t>(start);
    p.end = static_cast<uint32_t>(end);
    p.runs.push_back({false, p.start, p.end});
    for (size_t i = start; i < end;) {
      ShapedGlyph g;
      g.cluster = static_cast<uint32_t>(i);
      g.character = DecodeUtf8(utf8, i);
      g.glyphId = static_cast<uint32_t>(g.character);
      g.advance = advance;
      p.glyphs.push_back(g);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

// The text of each line (trailing spaces included) and its width.
std::vector<std::pair<std::string, float>> Lines(const std::string& utf8, float width) {
  ShapedText shaped = FixedWidth(utf8);
  std::vector<std::pair<std::string, float>> out;
  for (const TextLine& line : TextLayout::BreakLines(shaped, width)) {
    const auto& g = shaped.paragraphs[static_cast<size_t>(line.paragraph)].glyphs;
    size_t from = line.firstGlyph < static_cast<int>(g.size()) ? g[line.firstGlyph].cluster : 0;
    size_t to = line.endGlyph < static_cast<int>(g.size())
                    ? g[line.endGlyph].cluster
                    : shaped.paragraphs[static_cast<size_t>(line.paragraph)].end;
    out.push_back(
        {line.firstGlyph == line.endGlyph ? "" : utf8.substr(from, to - from), line.width});
  }
  return out;
}

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::pair<std::string, float>> lines;
};

TEST(TextLayoutTest, WrapsAtSpacesCjkAndLineFeeds) {
  const float inf = std::numeric_limits<float>::infinity();
  const WrapCase cases[] = {
      {"aaa bbb", 100, {{"aaa bbb", 70}}},
      {"aaa bbb", 50, {{"aaa ", 30}, {"bbb", 30}}},
      {"hello world", 50, {{"hello ", 50}, {"world", 50}}},    // exactly full lines
      {"aaa   bbb", 40, {{"aaa   ", 30}, {"bbb", 30}}},        // spaces hang past the edge
      {"aaaaaaa", 35, {{"aaa", 30}, {"aaa", 30}, {"a", 10}}},  // no break: between clusters
      {"a", 5, {{"a", 10}}},                                   // one cluster always goes in
      {"你好世界", 25, {{"你好", 20}, {"世界", 20}}},
      {"你好。世界", 25, {{"你", 10}, {"好。", 20}, {"世界", 20}}},  // no break before "。"
      {"ab 你好", 45, {{"ab 你", 40}, {"好", 10}}},
      {"ไปเล่น", 45, {{"ไป", 20}, {"เล่น", 40}}},        // Thai: before a leading vowel
      {"กินข้าวแล้ว", 75, {{"กินข้าว", 70}, {"แล้ว", 40}}},  // not after า ahead of its final
      {"ทำงาน", 35, {{"ทำ", 20}, {"งาน", 30}}},        // after ำ
      {"ab\ncd", 100, {{"ab", 20}, {"cd", 20}}},
      {"ab\n\ncd", inf, {{"ab", 20}, {"", 0}, {"cd", 20}}},
      {"aaa bbb\nc", inf, {{"aaa bbb", 70}, {"c", 10}}},
      {"", 100, {{"", 0}}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, c.width), c.lines);
  }
}

struct AlignCase {
  TextAnchor anchor;
  float left;
  float baseline;
};

TEST(TextLayoutTest, AlignmentPlacesTheLinesInTheRect) {
  // "ab" is 20 wide and one 10-high line, in a 100 x 50 rect at (10, 20).
  const Rect rect(10, 20, 100, 50);
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 10, 62},    {TextAnchor::UpperCenter, 50, 62},
      {TextAnchor::UpperRight, 90, 62},   {TextAnchor::MiddleLeft, 10, 42},
      {TextAnchor::MiddleCenter, 50, 42}, {TextAnchor::MiddleRight, 90, 42},
      {TextAnchor::LowerLeft, 10, 22},    {TextAnchor::LowerCenter, 50, 22},
      {TextAnchor::LowerRight, 90, 22},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextLayoutSettings settings;
    settings.alignment = c.anchor;
    TextArrangement a = TextLayout::Arrange(FixedWidth("ab"), rect, settings);
    ASSERT_EQ(a.lines.size(), 1u);
    EXPECT_FLOAT_EQ(a.lines[0].left, c.left);
    EXPECT_FLOAT_EQ(a.lines[0].baseline, c.baseline);
    ASSERT_EQ(a.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(a.glyphs[0].position.x, c.left);
    EXPECT_FLOAT_EQ(a.glyphs[1].position.x, c.left + 10);
  }
}

TEST(TextLayoutTest, RightToLeftParagraphsReadFromTheRightOfTheirAlignedLine) {
  const Rect rect(10, 20, 100, 50);
  ShapedText shaped = FixedWidth("ab");
  shaped.paragraphs[0].rightToLeft = true;
  shaped.paragraphs[0].runs[0].rightToLeft = true;
  const std::pair<TextAnchor, float> cases[] = {
      {TextAnchor::UpperLeft, 10}, {TextAnchor::MiddleCenter, 50}, {TextAnchor::LowerRight, 90}};
  for (const auto& [anchor, left] : cases) {
    TextLayoutSettings settings;
    settings.alignment = anchor;
    TextArrangement a = TextLayout::Arrange(shaped, rect, settings);
    EXPECT_FLOAT_EQ(a.lines[0].left, left);
    // The first character is drawn rightmost.
    EXPECT_GT(a.glyphs[0].cluster, a.glyphs[1].cluster);
    EXPECT_FLOAT_EQ(a.glyphs[0].position.x, left);
  }
}

TEST(TextLayoutTest, LineSpacingTruncationAndOverflow) {
  TextLayoutSettings settings;
  settings.lineSpacing = 2;
  TextArrangement a = TextLayout::Arrange(FixedWidth("ab\ncd\nef"), Rect(0, 0, 100, 100), settings);
  ASSERT_EQ(a.lines.size(), 3u);
  EXPECT_FLOAT_EQ(a.height, 10 + 2 * 20);
  EXPECT_FLOAT_EQ(a.lines[0].baseline - a.lines[1].baseline, 20);

  // Truncate keeps the lines that fit whole; overflow keeps them all.
  settings.lineSpacing = 1;
  settings.verticalOverflow = VerticalWrapMode::Truncate;
  EXPECT_EQ(
      TextLayout::Arrange(FixedWidth("ab\ncd\nef"), Rect(0, 0, 100, 25), settings).lines.size(),
      2u);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(
      TextLayout::Arrange(FixedWidth("ab\ncd\nef"), Rect(0, 0, 100, 25), settings).lines.size(),
      3u);

  // Horizontal overflow never wraps; a centred line wider than the rect spills both sides.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.alignment = TextAnchor::UpperCenter;
  TextArrangement wide =
      TextLayout::Arrange(FixedWidth("aaaa bbbb"), Rect(0, 0, 50, 100), settings);
  ASSERT_EQ(wide.lines.size(), 1u);
  EXPECT_FLOAT_EQ(wide.lines[0].left, -20);
  EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(FixedWidth("aaaa bbbb"), 50, settings), 10);
}

TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  auto shape = [](int size) { return FixedWidth("aaaa", static_cast<float>(size)); };
  TextLayoutSettings settings;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // Four glyphs of `size` within 100: 25. Lines of `size` high (8 + 2 at size 10) do not matter.
  EXPECT_EQ(TextLayout::FitFontSize(shape, Rect(0, 0, 100, 100), settings, 10, 40), 25);
  EXPECT_EQ(TextLayout::FitFontSize(shape, Rect(0, 0, 10, 100), settings, 10, 40), 10);
  EXPECT_EQ(TextLayout::FitFontSize(shape, Rect(0, 0, 1000, 100), settings, 10, 40), 40);
  // Wrapping: 3 lines of 10 px need 30 px of height.
  settings.horizontalOverflow = HorizontalWrapMode::Wrap;
  auto words = [](int) { return FixedWidth("aa aa aa"); };
  EXPECT_EQ(TextLayout::FitFontSize(words, Rect(0, 0, 25, 30), settings, 10, 40), 40);
  EXPECT_EQ(TextLayout::FitFontSize(words, Rect(0, 0, 25, 29), settings, 10, 40), 10);
}

}  // namespace
}  // namespace engine
