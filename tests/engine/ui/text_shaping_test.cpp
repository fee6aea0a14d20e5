#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_shaper.h"

namespace engine {
namespace {

// The installed fonts, opened once for the program.
FontLibrary& Fonts() {
  static FontLibrary library;
  return library;
}

class TextShaping : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Fonts().Find("Noto Sans", FontStyle::Normal) == nullptr)
      GTEST_SKIP() << "Noto fonts are not installed";
  }
  ShapedText Shape(const std::string& text, const std::string& language, float size = 32) {
    return shaper_.Shape(text, Fonts().ChainFor(language, FontStyle::Normal), size, language);
  }
  TextShaper shaper_;
};

struct ScriptCase {
  const char* language;
  const char* text;
  const char* family;
  bool rightToLeft;
};

TEST_F(TextShaping, EveryScriptShapesWithItsOwnFont) {
  const ScriptCase cases[] = {
      {"en", "Hello", "Noto Sans", false},
      {"ru", "Привет", "Noto Sans", false},
      {"el", "Γειά", "Noto Sans", false},
      {"ar", "مرحبا", "Noto Sans Arabic UI", true},
      {"he", "שלום", "Noto Sans Hebrew", true},
      {"th", "สวัสดี", "Noto Sans Thai UI", false},
      {"hi", "नमस्ते", "Noto Sans Devanagari UI", false},
      {"zh-CN", "你好世界", "Noto Sans CJK SC", false},
      {"zh-TW", "你好世界", "Noto Sans CJK TC", false},
      {"ja", "こんにちは", "Noto Sans CJK JP", false},
      {"ko", "안녕하세요", "Noto Sans CJK KR", false},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.language);
    ShapedText shaped = Shape(c.text, c.language);
    ASSERT_EQ(shaped.paragraphs.size(), 1u);
    const ShapedParagraph& para = shaped.paragraphs[0];
    EXPECT_EQ(para.rightToLeft, c.rightToLeft);
    ASSERT_FALSE(para.glyphs.empty());
    float width = 0;
    for (const ShapedGlyph& g : para.glyphs) {
      EXPECT_NE(g.glyphId, 0u) << "missing glyph at byte " << g.cluster;
      EXPECT_EQ(g.font->Family(), c.family);
      width += g.advance;
    }
    EXPECT_GT(width, 32.0f);
    // Logical order: clusters never go backwards, whatever the direction.
    for (size_t i = 1; i < para.glyphs.size(); ++i)
      EXPECT_LE(para.glyphs[i - 1].cluster, para.glyphs[i].cluster);
  }
}

TEST_F(TextShaping, DevanagariAndArabicFormConjunctsAndJoins) {
  // "क्ष" is three code points but one conjunct; an isolated Arabic letter differs from its
  // initial form in a word.
  ShapedText conjunct = Shape("क्ष", "hi");
  EXPECT_LT(conjunct.paragraphs[0].glyphs.size(), 3u);
  ShapedText alone = Shape("ب", "ar");
  ShapedText word = Shape("بب", "ar");
  EXPECT_NE(alone.paragraphs[0].glyphs[0].glyphId, word.paragraphs[0].glyphs[0].glyphId);
}

float XOfCluster(const TextArrangement& a, uint32_t cluster) {
  for (const PlacedGlyph& g : a.glyphs)
    if (g.cluster == cluster) return g.position.x;
  ADD_FAILURE() << "no glyph for cluster " << cluster;
  return 0;
}

TEST_F(TextShaping, RightToLeftRunsAreLaidOutRightToLeft) {
  const Rect wide(0, 0, 1000, 100);
  // The first logical letter is the right-most glyph.
  std::string arabic = "مرحبا";
  TextArrangement a = TextLayout::Arrange(Shape(arabic, "ar"), wide, {});
  float first = XOfCluster(a, 0);
  for (const PlacedGlyph& g : a.glyphs)
    EXPECT_LE(g.position.x, first);

  // An Arabic word inside English: English left to right, then the word right to left.
  std::string mixed = "ab مرحبا";
  TextArrangement m = TextLayout::Arrange(Shape(mixed, "en"), wide, {});
  EXPECT_LT(XOfCluster(m, 0), XOfCluster(m, 1));
  EXPECT_GT(XOfCluster(m, 3), XOfCluster(m, 5));  // first Arabic letter right of the second
  EXPECT_GT(XOfCluster(m, 5), XOfCluster(m, 1));

  // A number in Arabic text reads left to right, and stands left of the word before it.
  std::string number = "العدد 123";
  TextArrangement n = TextLayout::Arrange(Shape(number, "ar"), wide, {});
  size_t one = number.find('1');
  EXPECT_LT(XOfCluster(n, static_cast<uint32_t>(one)),
            XOfCluster(n, static_cast<uint32_t>(one + 2)));
  EXPECT_LT(XOfCluster(n, static_cast<uint32_t>(one + 2)), XOfCluster(n, 0));
}

TEST_F(TextShaping, CharactersMissingFromTheFirstFontComeFromTheChain) {
  std::string text = "A你ก";
  ShapedText shaped = Shape(text, "en");
  const auto& g = shaped.paragraphs[0].glyphs;
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].font->Family(), "Noto Sans");
  EXPECT_EQ(g[1].font->Family(), "Noto Sans CJK SC");
  EXPECT_EQ(g[2].font->Family(), "Noto Sans Thai");
  for (const ShapedGlyph& glyph : g)
    EXPECT_NE(glyph.glyphId, 0u);
}

TEST_F(TextShaping, AScriptsSignsTakeTheDirectionAroundThem) {
  // "0٪": the Arabic percent sign is no letter, so the number stays left to right.
  ShapedText percent = Shape("0\u066A", "ar");
  EXPECT_FALSE(percent.paragraphs[0].rightToLeft);
  EXPECT_EQ(percent.paragraphs[0].runs.size(), 1u);
  // "هل؟": the question mark joins the Arabic run before it.
  ShapedText question = Shape("\u0647\u0644\u061F", "ar");
  EXPECT_TRUE(question.paragraphs[0].rightToLeft);
  EXPECT_EQ(question.paragraphs[0].runs.size(), 1u);
}

TEST_F(TextShaping, ArrowSignsKeepTheirGlyphsAfterArabicText) {
  // Captions "<" and ">" sit beside Arabic labels and share one shaper with them: nothing of the
  // right-to-left shape before may mirror them.
  TextShaper fresh;
  auto glyphOf = [](const ShapedText& shaped) {
    EXPECT_FALSE(shaped.paragraphs[0].rightToLeft);
    EXPECT_EQ(shaped.paragraphs[0].glyphs.size(), 1u);
    return shaped.paragraphs[0].glyphs.empty() ? 0u : shaped.paragraphs[0].glyphs[0].glyphId;
  };
  const uint32_t less = glyphOf(fresh.Shape("<", Fonts().ChainFor("en", FontStyle::Normal), 32));
  const uint32_t greater = glyphOf(fresh.Shape(">", Fonts().ChainFor("en", FontStyle::Normal), 32));
  ASSERT_NE(less, greater);
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    Shape("\u0627\u0644\u0644\u063A\u0629 <\u0639>", "ar");
    EXPECT_EQ(glyphOf(Shape("<", language)), less);
    Shape("\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A", "ar");
    EXPECT_EQ(glyphOf(Shape(">", language)), greater);
  }
}

TEST_F(TextShaping, CharactersNoFontHasAreCounted) {
  EXPECT_EQ(Shape("Play \u2063ไทย", "en").missingGlyphs, 0);  // an invisible separator is no box
  ShapedText shaped = Shape("a\U0001D800b\U0001D801", "en");  // Sutton SignWriting: no Noto here
  EXPECT_EQ(shaped.missingGlyphs, 2);
  EXPECT_EQ(shaped.paragraphs[0].missingGlyphs, 2);
}

TEST_F(TextShaping, BoldIsItsOwnFaceAndWider) {
  auto chain = Fonts().ChainFor("en", FontStyle::Bold);
  ASSERT_FALSE(chain.empty());
  EXPECT_TRUE(chain[0]->IsBold());
  EXPECT_FALSE(chain[0]->SyntheticBold());
  ShapedText bold = shaper_.Shape("Wide words", chain, 32);
  EXPECT_GT(TextLayout::PreferredWidth(bold),
            TextLayout::PreferredWidth(Shape("Wide words", "en")));
}

TEST_F(TextShaping, PreferredSizeIsWhatArrangeDraws) {
  ShapedText shaped = Shape("Hello wide world", "en", 24);
  float preferred = TextLayout::PreferredWidth(shaped);
  float sum = 0;
  for (const ShapedGlyph& g : shaped.paragraphs[0].glyphs)
    sum += g.advance;
  EXPECT_FLOAT_EQ(preferred, sum);
  TextLayoutSettings settings;
  TextArrangement one = TextLayout::Arrange(shaped, Rect(0, 0, preferred, 100), settings);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_FLOAT_EQ(one.width, preferred);

  // Narrower than the text: the preferred height is that of the wrapped lines drawn.
  float narrow = preferred - 1;
  TextArrangement wrapped = TextLayout::Arrange(shaped, Rect(0, 0, narrow, 100), settings);
  EXPECT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(shaped, narrow, settings), wrapped.height);
  EXPECT_FLOAT_EQ(wrapped.height, shaped.extents.LineHeight() * 2);
}

TEST(FontLibraryTest, MissingFontsAreLoggedOnceAndSkipped) {
  namespace fs = std::filesystem;
  fs::path regular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  if (!fs::exists(regular)) GTEST_SKIP() << "Noto fonts are not installed";
  fs::path dir = fs::temp_directory_path() / "tesselon_font_fallback_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_symlink(regular, dir / "NotoSans-Regular.ttf");

  FontLibrary library({dir});
  LogCapture log;
  auto chain = library.ChainFor("th", FontStyle::Normal);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->Family(), "Noto Sans");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font \"Noto Sans Thai\" Regular not found in " +
                                                  dir.string() +
                                                  "; falling back to the next font"));
  size_t lines = log.Texts().size();
  library.ChainFor("th", FontStyle::Normal);
  EXPECT_EQ(log.Texts().size(), lines);

  // No bold file: the regular face, thickened.
  const Font* bold = library.Find("Noto Sans", FontStyle::Bold);
  ASSERT_NE(bold, nullptr);
  EXPECT_TRUE(bold->SyntheticBold());

  // Thai from a font without Thai: a blank glyph, no crash.
  TextShaper shaper;
  ShapedText thai = shaper.Shape("สวัสดี", chain, 20, "th");
  ASSERT_EQ(thai.paragraphs.size(), 1u);
  EXPECT_FALSE(thai.paragraphs[0].glyphs.empty());

  // No folder at all: an empty chain, and nothing to shape.
  library.SetSearchFolders({dir / "absent"});
  log.Clear();
  EXPECT_TRUE(library.ChainFor("en", FontStyle::Normal).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No font found for language \"en\"; text stays blank"));
  EXPECT_TRUE(shaper.Shape("abc", {}, 20).paragraphs.empty());
  fs::remove_all(dir);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
  std::string text = "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\xFF\xC3";
  std::u32string decoded;
  for (size_t i = 0; i < text.size();)
    decoded += DecodeUtf8(text, i);
  EXPECT_EQ(decoded, std::u32string(U"a\u00E9\u4F60\U0001F600\uFFFD\uFFFD"));
}

}  // namespace
}  // namespace engine
