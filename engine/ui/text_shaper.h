#pragma once
// TextShaper: UTF-8 text to positioned glyphs with HarfBuzz. The text is cut into paragraphs at
// line feeds, each paragraph into runs of one script and direction (a small bidi: letters of
// right-to-left scripts make right-to-left runs, digits inside them a left-to-right run, other
// characters join the run before them), and each run into pieces of one font: every character
// takes the first font of the chain that has it, marks and joiners stay with their base.
//
// Glyphs come back in logical order (first character first, whatever the direction); the layout
// puts them in visual order line by line. Units are pixels, y up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

struct hb_buffer_t;
struct hb_language_impl_t;

namespace engine {

struct ShapedGlyph {
  const Font* font = nullptr;
  uint32_t glyphId = 0;
  float advance = 0;
  Vector2 offset;          // from the pen position
  uint32_t cluster = 0;    // byte offset of the cluster's first character in the source text
  char32_t character = 0;  // that character
  int run = 0;             // index into the paragraph's runs
};

struct ShapedRun {
  bool rightToLeft = false;
  uint32_t start = 0;  // bytes, [start, end)
  uint32_t end = 0;
};

struct ShapedParagraph {
  bool rightToLeft = false;  // from its first letter
  uint32_t start = 0;
  uint32_t end = 0;
  std::vector<ShapedRun> runs;
  std::vector<ShapedGlyph> glyphs;
  int missingGlyphs = 0;  // characters no font of the chain has (drawn as the font's box)
};

struct ShapedText {
  float pixelSize = 0;
  FontExtents extents;  // of the chain's first font: lines are as tall whatever they hold
  std::vector<ShapedParagraph> paragraphs;
  int missingGlyphs = 0;  // over all paragraphs
};

class TextShaper {
 public:
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // An empty chain or size gives no paragraphs. language is a code such as "ar" or "zh-CN" and
  // picks language-specific forms; "" leaves it to HarfBuzz. Three steps per paragraph: split
  // into characters and runs, choose a font per character, shape each run's font pieces.
  ShapedText Shape(std::string_view utf8, const std::vector<const Font*>& chain, float pixelSize,
                   std::string_view language = "");

 private:
  struct Paragraph;
  static Paragraph SplitParagraph(std::string_view utf8, ShapedParagraph& para);
  static void ChooseFonts(Paragraph& paragraph, const std::vector<const Font*>& chain);
  void ShapeRuns(std::string_view utf8, const Paragraph& paragraph, float pixelSize,
                 const hb_language_impl_t* language, ShapedParagraph& para);

  hb_buffer_t* buffer_;
};

// One code point from UTF-8 at offset i (moved past it); malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace engine
