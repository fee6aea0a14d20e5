#pragma once
// GlyphAtlas: glyph bitmaps packed into square R8 pages (shelf packing), keyed by (font, glyph,
// pixel size). Reserve puts every glyph a text needs on one page, so a text draws from one
// texture; a glyph may therefore sit on more than one page. A page's pixels live on the CPU and
// are uploaded when its texture is asked for after a change; a page texture destroyed elsewhere
// is made again. Main thread only.

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/cpu_image.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

struct GlyphKey {
  uint32_t fontId = 0;
  uint32_t glyphId = 0;
  int pixelSize = 0;
  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphRequest {
  const Font* font = nullptr;
  uint32_t glyphId = 0;
  int pixelSize = 0;
};

// Where a glyph sits on a page. x, y: its top-left pixel (rows top first); left, top: the bitmap's
// top-left corner from the pen position, y up. Empty glyphs (spaces) have no size.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  // Texture coordinates of the bitmap's corners (v = 0 is the page's bottom row).
  Vector2 uvMin;  // bottom-left
  Vector2 uvMax;  // top-right
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024);
  ~GlyphAtlas();  // destroys its page textures
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The atlas that Text uses.
  static GlyphAtlas& Shared();

  // Rasterises and places what is missing; returns the page that holds every requested glyph.
  // Glyphs too many for one page are placed as far as they fit (an error line), and the rest are
  // left out.
  int Reserve(const std::vector<GlyphRequest>& glyphs);
  // Null when the glyph is not on that page (or could not be rasterised).
  const AtlasGlyph* Find(const GlyphKey& key, int page) const;

  // The page's texture with its pixels up to date.
  Handle<Texture> PageTexture(int page);
  const CpuImage& PagePixels(int page) const { return pages_.at(static_cast<size_t>(page)).pixels; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int PageSize() const { return pageSize_; }
  // Frees every page and glyph.
  void Clear();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Packer {
    std::vector<Shelf> shelves;
    int used = 0;  // rows taken by shelves
    bool Place(int w, int h, int size, int& outX, int& outY);
  };
  struct Page {
    CpuImage pixels;
    Packer packer;
    Handle<Texture> texture;
    bool dirty = true;
    std::map<GlyphKey, AtlasGlyph> glyphs;
  };
  struct Metrics {
    bool tried = false;
    bool ok = false;
    GlyphBitmap bitmap;  // pixels dropped once placed; raster again for another page
  };

  Metrics& MetricsOf(const GlyphRequest& request);
  bool TryPlace(Page& page, const std::vector<GlyphRequest>& missing, bool partial);
  Page& AddPage();

  int pageSize_;
  std::vector<Page> pages_;
  std::map<GlyphKey, Metrics> metrics_;
};

}  // namespace engine
