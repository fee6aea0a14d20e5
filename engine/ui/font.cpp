/*
 * Opens one face of a file through HarfBuzz and FreeType: glyph lookup, line metrics and shaping
 * use the HarfBuzz font, bitmaps use the FreeType face. Load does the steps that can fail and only
 * then constructs the Font, which takes over the three handles and releases them in its
 * destructor. ShapingFont and Rasterize are const, yet both set a size on a handle that later
 * calls share, so each call sets its own size first.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

// One FreeType library for the process; kept to the end because fonts may outlive any owner we
// could tie it to.
FT_Library Library() {
  // The initialiser runs once, so a failed start is logged once and the null is kept; callers test
  // for it.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Log::Error("FreeType could not be initialised");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

uint32_t NextFontId() {
  static uint32_t next = 1;
  return next++;
}

// HarfBuzz positions are integers here in 1/64 pixel: 12.5 pixels gives a scale of 800.
int ScaleOf(float pixelSize) {
  return static_cast<int>(std::lround(pixelSize * 64.0f));
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, int faceIndex,
                                 bool syntheticBold) {
  FT_Library lib = Library();
  if (lib == nullptr) return nullptr;
  FT_Face ftFace = nullptr;
  if (FT_New_Face(lib, path.c_str(), faceIndex, &ftFace) != 0) {
    Log::Error("Font file \"{0}\" (face {1}) cannot be read", path.string(), faceIndex);
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (blob == nullptr) {
    // The FreeType face is the only handle held so far, and no Font exists yet to release it.
    FT_Done_Face(ftFace);
    Log::Error("Font file \"{0}\" cannot be read", path.string());
    return nullptr;
  }
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  hb_blob_destroy(blob);  // the face keeps its own reference
  hb_font_t* hbFont = hb_font_create(hbFace);
  return std::make_unique<Font>(path, faceIndex, syntheticBold, hbFace, hbFont, ftFace);
}

int Font::FaceCount(const std::filesystem::path& path) {
  FT_Library lib = Library();
  FT_Face face = nullptr;
  // A face index of -1 makes FreeType check the file and fill in num_faces without choosing a
  // face.
  if (lib == nullptr || FT_New_Face(lib, path.c_str(), -1, &face) != 0) return 0;
  int count = static_cast<int>(face->num_faces);
  FT_Done_Face(face);
  return count;
}

std::string Font::FamilyName(const std::filesystem::path& path, int faceIndex) {
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (lib == nullptr || FT_New_Face(lib, path.c_str(), faceIndex, &face) != 0) return "";
  std::string name = face->family_name != nullptr ? face->family_name : "";
  FT_Done_Face(face);
  return name;
}

Font::Font(const std::filesystem::path& path, int faceIndex, bool syntheticBold, hb_face_t* hbFace,
           hb_font_t* hbFont, FT_FaceRec_* ftFace)
    : id_(NextFontId()),
      path_(path),
      faceIndex_(faceIndex),
      syntheticBold_(syntheticBold),
      hbFace_(hbFace),
      hbFont_(hbFont),
      ftFace_(ftFace) {
  if (ftFace_->family_name != nullptr) family_ = ftFace_->family_name;
  // A synthetic bold font counts as bold even though its file carries the regular style flag.
  bold_ = syntheticBold_ || (ftFace_->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

Font::~Font() {
  hb_font_destroy(hbFont_);
  hb_face_destroy(hbFace_);
  FT_Done_Face(ftFace_);
}

bool Font::HasGlyph(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the font's "missing glyph" box, so a mapping to it counts as not having the
  // character.
  return hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph) != 0 && glyph != 0;
}

FontExtents Font::Extents(float pixelSize) const {
  hb_font_t* font = ShapingFont(pixelSize);
  hb_font_extents_t e{};
  hb_font_get_h_extents(font, &e);
  // HarfBuzz gives the descender as a negative number below the baseline: -256 at this scale
  // becomes 4 pixels.
  return {e.ascender / 64.0f, -e.descender / 64.0f, e.line_gap / 64.0f};
}

hb_font_t* Font::ShapingFont(float pixelSize) const {
  int scale = ScaleOf(pixelSize);
  int x = 0;
  int y = 0;
  hb_font_get_scale(hbFont_, &x, &y);
  // The one hb_font_t is rescaled in place, so a pointer obtained for one size changes scale when
  // another size is asked for; finish shaping before the next request.
  if (x != scale || y != scale) hb_font_set_scale(hbFont_, scale, scale);
  return hbFont_;
}

bool Font::Rasterize(uint32_t glyphId, int pixelSize, GlyphBitmap& out) const {
  out = {};
  if (pixelSize < 1) return false;
  if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  // Light hinting moves outlines vertically only, so HarfBuzz's advances still fit the bitmaps.
  if (FT_Load_Glyph(ftFace_, glyphId, FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = ftFace_->glyph;
  // The strength is 1/24 of the pixel size in 1/64 pixel units: at 24 pixels it is 64, one full
  // pixel. Glyphs stored as bitmaps have no outline to thicken.
  if (syntheticBold_ && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 24);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return false;
  const FT_Bitmap& bm = slot->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // A blank glyph such as a space has no pixels to copy and still succeeds; a bitmap with area in
  // another pixel format is refused.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out.width == 0 || out.height == 0;
  for (int row = 0; row < out.height; ++row) {
    // A negative pitch means the rows are stored bottom first, so with 3 rows, row 0 is read from
    // the third stored one. Copying only width bytes drops any padding at the row ends.
    const unsigned char* src =
        bm.pitch >= 0 ? bm.buffer + row * bm.pitch : bm.buffer + (out.height - 1 - row) * -bm.pitch;
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width, src,
                static_cast<size_t>(out.width));
  }
  return true;
}

}  // namespace engine
