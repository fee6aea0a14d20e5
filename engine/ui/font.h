#pragma once
// Font: one face of a font file, opened twice over: by HarfBuzz for shaping and by FreeType for
// rasterising. Shaping and drawing read the same face, so measured and drawn text agree. Fonts are
// owned by the FontLibrary and live as long as it does; the glyph atlas keys glyphs by Id().
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;
struct hb_face_t;
struct FT_FaceRec_;

namespace engine {

enum class FontStyle { Normal, Bold };

// Vertical metrics at one pixel size, in pixels; descender is positive below the baseline.
struct FontExtents {
  float ascender = 0;
  float descender = 0;
  float lineGap = 0;
  float LineHeight() const { return ascender + descender + lineGap; }
};

// An 8-bit coverage bitmap of one glyph, top row first. left/top place its top-left corner
// relative to the pen position on the baseline (top is upwards).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> pixels;
};

class Font {
 public:
  // Null (with an error line) when the file cannot be read or has no face at that index.
  // syntheticBold thickens outlines when drawn, for a family without a bold file.
  static std::unique_ptr<Font> Load(const std::filesystem::path& path, int faceIndex,
                                    bool syntheticBold = false);
  // The number of faces in a file (more than one for a collection); 0 when unreadable.
  static int FaceCount(const std::filesystem::path& path);
  // The family name of one face of a file, "" when unreadable.
  static std::string FamilyName(const std::filesystem::path& path, int faceIndex);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Unique for the process, never reused.
  uint32_t Id() const { return id_; }
  const std::string& Family() const { return family_; }
  const std::filesystem::path& Path() const { return path_; }
  int FaceIndex() const { return faceIndex_; }
  bool IsBold() const { return bold_; }
  bool SyntheticBold() const { return syntheticBold_; }

  bool HasGlyph(char32_t codepoint) const;
  FontExtents Extents(float pixelSize) const;
  // The shaping font, scaled to pixelSize with 1/64 pixel units.
  hb_font_t* ShapingFont(float pixelSize) const;
  // Renders one glyph at a pixel size; false when FreeType cannot (the glyph is then skipped).
  bool Rasterize(uint32_t glyphId, int pixelSize, GlyphBitmap& out) const;

  Font(const std::filesystem::path& path, int faceIndex, bool syntheticBold, hb_face_t* hbFace,
       hb_font_t* hbFont, FT_FaceRec_* ftFace);

 private:
  uint32_t id_;
  std::filesystem::path path_;
  int faceIndex_;
  bool syntheticBold_;
  bool bold_ = false;
  std::string family_;
  hb_face_t* hbFace_;
  hb_font_t* hbFont_;
  FT_FaceRec_* ftFace_;
};

}  // namespace engine
