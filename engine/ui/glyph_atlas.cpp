/*
 * Packs rasterised glyphs into square one-byte-per-texel pages so that the glyphs of one text
 * share a page. Reserve picks or adds a page and returns its index; Find then gives a glyph's
 * place on that page, and PageTexture uploads the page if it has changed. A glyph can sit on
 * several pages, so its key is only meaningful together with a page index. Bitmap sizes are
 * remembered per key in metrics_, while the pixels are dropped once copied and rasterised again if
 * another page needs them.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {

namespace {

// Empty texels around each glyph, so bilinear sampling never reads a neighbour.
constexpr int kPadding = 1;

GlyphKey KeyOf(const GlyphRequest& r) {
  return {r.font->Id(), r.glyphId, r.pixelSize};
}

}  // namespace

// Shelf packing: each shelf is a full-width row filled from left to right, its height fixed by the
// glyph that opened it. The lowest shelf that fits is taken. A 10 x 12 glyph uses 12 x 14 with its
// padding, and the position returned is that of the glyph inside the padding. On failure nothing
// is changed.
bool GlyphAtlas::Packer::Place(int w, int h, int size, int& outX, int& outY) {
  int pw = w + 2 * kPadding;
  int ph = h + 2 * kPadding;
  if (pw > size || ph > size) return false;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= ph && size - shelf.x >= pw &&
        (best == nullptr || shelf.height < best->height))
      best = &shelf;
  }
  // A much taller shelf wastes its height; open a fitting one while there is room.
  if (best != nullptr && best->height > ph + ph / 2 && size - used >= ph) best = nullptr;
  // With a padded height of 14 the limit is 14 + 7 = 21, so a shelf of 22 rows is passed over
  // while 14 free rows remain; once they run out, the tall shelf is used after all.
  if (best == nullptr) {
    if (size - used < ph) return false;
    shelves.push_back({used, ph, 0});
    used += ph;
    best = &shelves.back();
  }
  outX = best->x + kPadding;
  outY = best->y + kPadding;
  best->x += pw;
  return true;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {
  // The texture tables and the device must outlive a static atlas, so they are made first.
  (void)GlobalHandleRegistry<Texture>();
  (void)Texture::LiveCount();
  (void)Device();
}

GlyphAtlas::~GlyphAtlas() {
  Clear();
}

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// Page indices from Reserve and pointers from Find are void after this; texts must reserve their
// glyphs again.
void GlyphAtlas::Clear() {
  for (Page& page : pages_)
    Texture::Destroy(page.texture);
  pages_.clear();
  metrics_.clear();
}

GlyphAtlas::Metrics& GlyphAtlas::MetricsOf(const GlyphRequest& request) {
  GlyphKey key = KeyOf(request);
  auto it = metrics_.find(key);
  if (it == metrics_.end()) it = metrics_.emplace(key, Metrics{}).first;
  Metrics& m = it->second;
  // The attempt is recorded whether or not it works, so a glyph FreeType cannot render is not
  // tried again for each text.
  if (!m.tried) {
    m.tried = true;
    m.ok = request.font->Rasterize(request.glyphId, request.pixelSize, m.bitmap);
  }
  return m;
}

GlyphAtlas::Page& GlyphAtlas::AddPage() {
  Page& page = pages_.emplace_back();
  page.pixels = CpuImage(pageSize_, pageSize_, 1);
  return page;
}

bool GlyphAtlas::TryPlace(Page& page, const std::vector<GlyphRequest>& missing, bool partial) {
  // Places on a copy of the packer, so when one glyph does not fit and partial is false, the page
  // keeps its shelves as they were. Pixels are written only after the copy has been taken over.
  Packer trial = page.packer;
  struct Spot {
    const GlyphRequest* request;
    int x;
    int y;
  };
  std::vector<Spot> spots;
  bool all = true;
  for (const GlyphRequest& r : missing) {
    Metrics& m = MetricsOf(r);
    int x = 0;
    int y = 0;
    if (!trial.Place(m.bitmap.width, m.bitmap.height, pageSize_, x, y)) {
      all = false;
      if (!partial) return false;
      continue;
    }
    spots.push_back({&r, x, y});
  }
  page.packer = trial;
  const float size = static_cast<float>(pageSize_);
  for (const Spot& spot : spots) {
    Metrics& m = MetricsOf(*spot.request);
    const size_t area = static_cast<size_t>(m.bitmap.width) * m.bitmap.height;
    // The pixels are gone if the glyph was already copied to another page, though its size is
    // still known; rasterise it again. Should the size still not match, the glyph is left out, as
    // the copy below relies on it.
    if (m.bitmap.pixels.size() != area) {
      spot.request->font->Rasterize(spot.request->glyphId, spot.request->pixelSize, m.bitmap);
      if (m.bitmap.pixels.size() != area) continue;
    }
    const GlyphBitmap& bm = m.bitmap;
    for (int row = 0; row < bm.height; ++row) {
      std::memcpy(&page.pixels.bytes[static_cast<size_t>(spot.y + row) * pageSize_ + spot.x],
                  &bm.pixels[static_cast<size_t>(row) * bm.width], static_cast<size_t>(bm.width));
    }
    AtlasGlyph g;
    g.x = spot.x;
    g.y = spot.y;
    g.width = bm.width;
    g.height = bm.height;
    g.left = bm.left;
    g.top = bm.top;
    // Rows count down from the top while v counts up from the bottom, so v is flipped. On a 512
    // page, a glyph at y 1 with height 10 spans v from 1 - 11/512 to 1 - 1/512.
    g.uvMin = {spot.x / size, 1.0f - (spot.y + bm.height) / size};
    g.uvMax = {(spot.x + bm.width) / size, 1.0f - spot.y / size};
    page.glyphs[KeyOf(*spot.request)] = g;
    // Only the pixels are released; width and height must stay, as later placements on other pages
    // use them.
    m.bitmap.pixels.clear();
    m.bitmap.pixels.shrink_to_fit();
    page.dirty = true;
  }
  return all;
}

int GlyphAtlas::Reserve(const std::vector<GlyphRequest>& glyphs) {
  // Unique, rasterisable glyphs; empty ones go on every page without taking room.
  std::vector<GlyphRequest> wanted;
  std::vector<GlyphRequest> empty;
  std::map<GlyphKey, bool> seen;
  for (const GlyphRequest& r : glyphs) {
    if (r.font == nullptr || r.pixelSize < 1) continue;
    if (!seen.emplace(KeyOf(r), true).second) continue;
    Metrics& m = MetricsOf(r);
    // Glyphs that cannot be rendered are on no page, so Find returns null for them and callers
    // must expect that.
    if (!m.ok) continue;
    (m.bitmap.width > 0 && m.bitmap.height > 0 ? wanted : empty).push_back(r);
  }
  if (pages_.empty()) AddPage();

  auto missingOn = [this, &wanted](const Page& page) {
    std::vector<GlyphRequest> missing;
    for (const GlyphRequest& r : wanted)
      if (page.glyphs.find(KeyOf(r)) == page.glyphs.end()) missing.push_back(r);
    return missing;
  };
  // Pages that already hold most of the text are tried first.
  std::vector<std::pair<size_t, int>> order;
  for (size_t p = 0; p < pages_.size(); ++p)
    order.push_back({missingOn(pages_[p]).size(), static_cast<int>(p)});
  // Pairs sort by the number of missing glyphs, then by page index, so among equal pages the older
  // one is filled first.
  std::sort(order.begin(), order.end());

  int chosen = -1;
  for (const auto& [count, p] : order) {
    Page& page = pages_[static_cast<size_t>(p)];
    // A page that has everything is taken as it is; otherwise all missing glyphs must fit or the
    // next page is tried.
    if (count == 0 || TryPlace(page, missingOn(page), false)) {
      chosen = p;
      break;
    }
  }
  if (chosen < 0) {
    Page& page = AddPage();
    chosen = PageCount() - 1;
    // A fresh page accepts a partial result: a glyph too large for it is skipped and the smaller
    // ones after it are still placed.
    if (!TryPlace(page, wanted, true)) {
      Log::Error("Glyph atlas page {0} x {0} cannot hold all glyphs of one text; some are left out",
                 pageSize_);
    }
  }
  Page& page = pages_[static_cast<size_t>(chosen)];
  // Blank glyphs get an entry of zero size, so Find tells a space from a glyph that could not be
  // rendered. No pixels change, so the page is not marked dirty.
  for (const GlyphRequest& r : empty) {
    Metrics& m = MetricsOf(r);
    AtlasGlyph g;
    g.left = m.bitmap.left;
    g.top = m.bitmap.top;
    page.glyphs[KeyOf(r)] = g;
  }
  return chosen;
}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key, int page) const {
  if (page < 0 || page >= PageCount()) return nullptr;
  const auto& glyphs = pages_[static_cast<size_t>(page)].glyphs;
  auto it = glyphs.find(key);
  return it == glyphs.end() ? nullptr : &it->second;
}

Handle<Texture> GlyphAtlas::PageTexture(int page) {
  if (page < 0 || page >= PageCount()) return {};
  Page& p = pages_[static_cast<size_t>(page)];
  if (!p.texture) {
    p.texture = Texture::Create(pageSize_, pageSize_, TextureFormat::R8,
                                Format("Glyph atlas page {0}", page));
    // A new texture has none of the page's pixels yet, so it needs an upload even if the page was
    // clean.
    p.dirty = true;
  }
  // The flag is cleared only after an upload, so if no texture could be made the next call tries
  // again. The whole page is sent, however few glyphs were added.
  if (p.dirty && p.texture) {
    p.texture->SetPixels(p.pixels);
    p.dirty = false;
  }
  return p.texture;
}

}  // namespace engine
