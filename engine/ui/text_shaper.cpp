/*
 * Turns UTF-8 into lists of glyphs one paragraph at a time: bytes are decoded and classified, each
 * character gets a direction and script, then a font, and HarfBuzz shapes each stretch that agrees
 * on all three. The steps must run in that order, since each reads what the one before filled in.
 * Index i names the same character in chars, resolved and fonts. Offsets are bytes into the whole
 * text, not into the paragraph. One HarfBuzz buffer is reused for every piece, so calls to Shape
 * on one object must not overlap.
 */
#include "engine/ui/text_shaper.h"

#include <hb.h>

#include <algorithm>
#include <optional>

namespace engine {

namespace text_shaper_detail {

enum class DirClass { Left, Right, Number, Neutral };

struct CharInfo {
  char32_t cp;
  uint32_t start;
  uint32_t length;
  DirClass dir;
  hb_script_t script;
  bool attaches;  // a mark or joiner that must share its base's font
};

// Equality decides where runs are cut: neighbours share a run only when both direction and script
// match.
struct Resolved {
  bool rtl;
  hb_script_t script;
  bool operator==(const Resolved&) const = default;
};

}  // namespace text_shaper_detail

namespace {

using namespace text_shaper_detail;

hb_unicode_funcs_t* Unicode() {
  return hb_unicode_funcs_get_default();
}

// ASCII, Arabic-Indic and extended Arabic-Indic digits. Digits of other scripts are not letters
// either, so Classify leaves them neutral.
bool IsDigit(char32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 0x660 && cp <= 0x669) || (cp >= 0x6F0 && cp <= 0x6F9);
}

bool IsLetter(hb_unicode_general_category_t cat) {
  switch (cat) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
      return true;
    default:
      return false;
  }
}

CharInfo Classify(char32_t cp, uint32_t start, uint32_t length) {
  hb_script_t script = hb_unicode_script(Unicode(), cp);
  hb_unicode_general_category_t cat = hb_unicode_general_category(Unicode(), cp);
  bool attaches = cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                  cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                  cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || cp == 0x200C ||
                  cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
  DirClass dir = DirClass::Neutral;
  if (IsDigit(cp)) {
    dir = DirClass::Number;
  } else if (IsLetter(cat) && script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
             script != HB_SCRIPT_UNKNOWN) {
    // Only letters set a direction: a script's own signs ("٪", "؟", "،") are neutral and take
    // the direction around them, so "0٪" stays one number.
    dir = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? DirClass::Right
                                                                         : DirClass::Left;
  }
  return {cp, start, length, dir, script, attaches};
}

// Script and direction of every character, by the rules in the header.
std::vector<Resolved> ResolveRuns(const std::vector<CharInfo>& chars, bool paragraphRtl) {
  // For a Hebrew word, a space, "12", a space and "c", the digits become left-to-right Common
  // while both spaces stay Hebrew, giving four runs: word and space, "12", space, "c".
  std::vector<Resolved> out(chars.size());
  std::optional<Resolved> lastStrong;
  for (size_t i = 0; i < chars.size(); ++i) {
    const CharInfo& c = chars[i];
    if (c.dir == DirClass::Left || c.dir == DirClass::Right) {
      lastStrong = Resolved{c.dir == DirClass::Right, c.script};
      out[i] = *lastStrong;
      continue;
    }
    // Numbers never update lastStrong, so text after a number returns to the direction of the
    // letters before it.
    std::optional<Resolved> context = lastStrong;
    if (!context) {
      // Characters ahead of the first letter have nothing before them to follow, so they take the
      // first letter after them.
      for (size_t j = i + 1; j < chars.size() && !context; ++j)
        if (chars[j].dir == DirClass::Left || chars[j].dir == DirClass::Right)
          context = Resolved{chars[j].dir == DirClass::Right, chars[j].script};
    }
    if (!context) context = Resolved{paragraphRtl, HB_SCRIPT_LATIN};
    // Numbers read left to right even inside right-to-left text.
    if (c.dir == DirClass::Number && context->rtl) context = Resolved{false, HB_SCRIPT_COMMON};
    out[i] = *context;
  }
  return out;
}

// Controls and format characters have no glyph of their own by design.
bool IsInvisible(char32_t cp) {
  hb_unicode_general_category_t cat = hb_unicode_general_category(Unicode(), cp);
  return cat == HB_UNICODE_GENERAL_CATEGORY_CONTROL || cat == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

}  // namespace

// Needs i < text.size(). A malformed sequence moves i by one byte only, so callers always advance
// and decoding can pick up again at the next byte: E2 82 41 gives U+FFFD, U+FFFD, "A".
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // Number of continuation bytes. Stray continuation bytes, C0 and C1 (overlong forms only) and
  // leads from F5 up (beyond U+10FFFF) get 0 and are rejected.
  size_t extra = b0 >= 0xC2 && b0 < 0xE0   ? 1
                 : b0 >= 0xE0 && b0 < 0xF0 ? 2
                 : b0 >= 0xF0 && b0 < 0xF5 ? 3
                                           : 0;
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift leaves the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E2 82 AC
  // goes 0x2, 0x82, 0x20AC.
  char32_t cp = b0 & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point that needs each length, indexed by extra. It rejects overlong forms: E0 80
  // 80 decodes to 0, below 0x800.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

// The buffer is owned here and released in the destructor; copying is deleted, so it is released
// once.
TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
  hb_buffer_destroy(buffer_);
}

// The paragraph step: characters classified, the paragraph's direction from its first letter,
// every character's run resolved.
struct TextShaper::Paragraph {
  std::vector<CharInfo> chars;
  std::vector<Resolved> resolved;
  std::vector<const Font*> fonts;
};

TextShaper::Paragraph TextShaper::SplitParagraph(std::string_view utf8, ShapedParagraph& para) {
  Paragraph out;
  // Decoding sees the whole text yet cannot run past para.end: what follows there is a line break
  // or the end of the text, and neither can continue a sequence.
  for (size_t i = para.start; i < para.end;) {
    size_t at = i;
    char32_t cp = DecodeUtf8(utf8, i);
    out.chars.push_back(Classify(cp, static_cast<uint32_t>(at), static_cast<uint32_t>(i - at)));
  }
  // With no letter found, rightToLeft keeps its default, so a paragraph of digits or punctuation
  // is left-to-right.
  for (const CharInfo& c : out.chars) {
    if (c.dir == DirClass::Left || c.dir == DirClass::Right) {
      para.rightToLeft = c.dir == DirClass::Right;
      break;
    }
  }
  out.resolved = ResolveRuns(out.chars, para.rightToLeft);
  return out;
}

// Font per character: the previous character's font when it must share it or when a neutral
// character is covered by it (keeps punctuation in the run's face), else the first that has it.
void TextShaper::ChooseFonts(Paragraph& paragraph, const std::vector<const Font*>& chain) {
  const auto& chars = paragraph.chars;
  const auto& resolved = paragraph.resolved;
  std::vector<const Font*>& fonts = paragraph.fonts;
  // A character no font covers keeps the first font. Shape has already returned for an empty
  // chain, so front() exists.
  fonts.assign(chars.size(), chain.front());
  for (size_t i = 0; i < chars.size(); ++i) {
    const Font* previous = i > 0 ? fonts[i - 1] : nullptr;
    bool sameRun = i > 0 && resolved[i] == resolved[i - 1];
    // Marks and joiners follow the previous font even if it lacks them, while digits and
    // punctuation follow only if it has them. A comma after a letter drawn from the second font
    // stays in that font, even when the first has a comma too.
    if (previous != nullptr && sameRun &&
        (chars[i].attaches || (chars[i].dir != DirClass::Left && chars[i].dir != DirClass::Right &&
                               previous->HasGlyph(chars[i].cp)))) {
      fonts[i] = previous;
      continue;
    }
    for (const Font* font : chain) {
      if (font->HasGlyph(chars[i].cp)) {
        fonts[i] = font;
        break;
      }
    }
  }
}

// The shaping step: each run cut into pieces of one font, each piece shaped by HarfBuzz.
void TextShaper::ShapeRuns(std::string_view utf8, const Paragraph& paragraph, float pixelSize,
                           hb_language_t language, ShapedParagraph& para) {
  const auto& chars = paragraph.chars;
  const auto& resolved = paragraph.resolved;
  const auto& fonts = paragraph.fonts;
  for (size_t i = 0; i < chars.size();) {
    size_t runEnd = i;
    while (runEnd < chars.size() && resolved[runEnd] == resolved[i])
      ++runEnd;
    int runIndex = static_cast<int>(para.runs.size());
    bool rtl = resolved[i].rtl;
    para.runs.push_back({rtl, chars[i].start, chars[runEnd - 1].start + chars[runEnd - 1].length});
    for (size_t p = i; p < runEnd;) {
      size_t pieceEnd = p;
      while (pieceEnd < runEnd && fonts[pieceEnd] == fonts[p])
        ++pieceEnd;
      const Font* font = fonts[p];
      uint32_t start = chars[p].start;
      uint32_t end = chars[pieceEnd - 1].start + chars[pieceEnd - 1].length;
      hb_buffer_clear_contents(buffer_);
      // The whole text goes in with the piece as a range, so HarfBuzz sees the neighbouring
      // characters as context and cluster values come back as offsets into the whole text.
      hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()), start,
                         static_cast<int>(end - start));
      hb_buffer_set_direction(buffer_, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
      hb_buffer_set_script(buffer_, resolved[i].script);
      if (language != HB_LANGUAGE_INVALID) hb_buffer_set_language(buffer_, language);
      // Fills in only what is still unset; direction and script are set above, which leaves the
      // language.
      hb_buffer_guess_segment_properties(buffer_);
      hb_shape(font->ShapingFont(pixelSize), buffer_, nullptr, 0);
      unsigned count = 0;
      hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
      hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
      // Marks where this piece's glyphs begin, so the reversal below leaves earlier pieces alone.
      size_t first = para.glyphs.size();
      for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        glyph.font = font;
        glyph.glyphId = infos[g].codepoint;
        // Positions are in 1/64 pixel: 672 becomes 10.5.
        glyph.advance = positions[g].x_advance / 64.0f;
        glyph.offset = {positions[g].x_offset / 64.0f, positions[g].y_offset / 64.0f};
        glyph.cluster = infos[g].cluster;
        // A copy, because DecodeUtf8 moves the offset it is given and glyph.cluster must stay put.
        size_t at = glyph.cluster;
        glyph.character = at < utf8.size() ? DecodeUtf8(utf8, at) : 0;
        glyph.run = runIndex;
        // Glyph 0 is the font's box for a character it lacks; the whole chain lacked it.
        if (glyph.glyphId == 0 && !IsInvisible(glyph.character)) ++para.missingGlyphs;
        para.glyphs.push_back(glyph);
      }
      // HarfBuzz hands right-to-left glyphs over in visual order.
      if (rtl) std::reverse(para.glyphs.begin() + static_cast<long>(first), para.glyphs.end());
      p = pieceEnd;
    }
    i = runEnd;
  }
}

ShapedText TextShaper::Shape(std::string_view utf8, const std::vector<const Font*>& chain,
                             float pixelSize, std::string_view language) {
  ShapedText result;
  result.pixelSize = pixelSize;
  if (chain.empty() || pixelSize <= 0) return result;
  result.extents = chain.front()->Extents(pixelSize);
  hb_language_t hbLanguage =
      language.empty()
          ? HB_LANGUAGE_INVALID
          : hb_language_from_string(language.data(), static_cast<int>(language.size()));

  size_t paragraphStart = 0;
  // The <= lets an empty last line through: "a\n" gives paragraphs [0, 1) and [2, 2), and an empty
  // text gives one empty paragraph.
  while (paragraphStart <= utf8.size()) {
    size_t newline = utf8.find('\n', paragraphStart);
    size_t paragraphEnd = newline == std::string_view::npos ? utf8.size() : newline;
    size_t contentEnd = paragraphEnd;
    if (contentEnd > paragraphStart && utf8[contentEnd - 1] == '\r') --contentEnd;

    ShapedParagraph& para = result.paragraphs.emplace_back();
    para.start = static_cast<uint32_t>(paragraphStart);
    para.end = static_cast<uint32_t>(contentEnd);
    Paragraph paragraph = SplitParagraph(utf8, para);
    ChooseFonts(paragraph, chain);
    ShapeRuns(utf8, paragraph, pixelSize, hbLanguage, para);
    result.missingGlyphs += para.missingGlyphs;

    if (newline == std::string_view::npos) break;
    paragraphStart = newline + 1;
  }
  return result;
}

}  // namespace engine
