/*
 * Turns a language and style into an ordered list of loaded fonts. ChainFor takes the names from
 * FamiliesFor and resolves each with Find, which remembers hits and misses in byKey_. On a first
 * request Find goes to Load, which looks up file names in an index that IndexFiles builds on first
 * use. The faces belong to fonts_, while the cache and the returned chains hold plain pointers to
 * them.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

// The cast to unsigned char matters because tolower is undefined for negative values, which bytes
// above 127 have where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string WithoutSpaces(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// These words are part of the file names searched for, as well as of the cache key and the
// warning, so changing one changes which files are found.
const char* StyleName(FontStyle style) {
  return style == FontStyle::Bold ? "Bold" : "Regular";
}

// The language's primary part: "zh" of "zh-TW".
std::string PrimaryTag(std::string_view code) {
  std::string lower = Lower(code);
  size_t cut = lower.find_first_of("-_");
  return cut == std::string::npos ? lower : lower.substr(0, cut);
}

std::string CjkFamily(std::string_view language) {
  std::string lower = Lower(language);
  std::string primary = PrimaryTag(language);
  if (primary == "ja") return "Noto Sans CJK JP";
  if (primary == "ko") return "Noto Sans CJK KR";
  if (primary == "zh") {
    // The whole code is searched, not just its second part, so "zh_HK" and "zh-Hant-TW" both give
    // the TC family, while "zh" and "zh-CN" fall through to SC, as do languages outside the three.
    for (const char* traditional : {"tw", "hk", "mo", "hant"})
      if (lower.find(traditional) != std::string::npos) return "Noto Sans CJK TC";
  }
  return "Noto Sans CJK SC";
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(DefaultSearchFolders()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)) {}

FontLibrary& FontLibrary::Default() {
  static FontLibrary library;
  return library;
}

std::vector<std::filesystem::path> FontLibrary::DefaultSearchFolders() {
  return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

void FontLibrary::SetSearchFolders(std::vector<std::filesystem::path> folders) {
  folders_ = std::move(folders);
  indexed_ = false;
  // Both tables go: the index describes the old folders, and cached misses would hide fonts in the
  // new ones. fonts_ stays, because pointers to its fonts may be in use.
  files_.clear();
  byKey_.clear();
}

std::vector<std::string> FontLibrary::FamiliesFor(std::string_view language,
                                                  std::string_view preferredFamily) {
  std::string primary = PrimaryTag(language);
  std::vector<std::string> own;
  if (primary == "ar" || primary == "fa" || primary == "ur") {
    own = {"Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Naskh Arabic"};
  } else if (primary == "he" || primary == "iw") {
    own = {"Noto Sans Hebrew"};
  } else if (primary == "th") {
    own = {"Noto Sans Thai UI", "Noto Sans Thai"};
  } else if (primary == "hi" || primary == "mr" || primary == "ne") {
    own = {"Noto Sans Devanagari UI", "Noto Sans Devanagari"};
  } else if (primary == "zh" || primary == "ja" || primary == "ko") {
    own = {CjkFamily(language)};
  }
  std::vector<std::string> out;
  // Keeps the first place of a repeated name, so order shows preference. For "ar" the result is
  // the three Arabic families, then Noto Sans, Hebrew, Thai, Devanagari and Noto Sans CJK SC:
  // eight names, the two repeated Arabic ones dropped.
  auto add = [&out](std::string family) {
    if (!family.empty() && std::find(out.begin(), out.end(), family) == out.end())
      out.push_back(std::move(family));
  };
  add(std::string(preferredFamily));
  for (auto& family : own)
    add(family);
  for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Naskh Arabic",
                             "Noto Sans Hebrew", "Noto Sans Thai", "Noto Sans Devanagari"})
    add(family);
  // The CJK family depends on the language even as a last resort; for "ja" it is already in the
  // list and is not added again.
  add(CjkFamily(language));
  return out;
}

std::vector<const Font*> FontLibrary::ChainFor(std::string_view language, FontStyle style,
                                               std::string_view preferredFamily) {
  std::vector<const Font*> chain;
  for (const std::string& family : FamiliesFor(language, preferredFamily)) {
    const Font* font = Find(family, style);
    if (font != nullptr) chain.push_back(font);
  }
  if (chain.empty()) Log::Error("No font found for language \"{0}\"; text stays blank", language);
  return chain;
}

const Font* FontLibrary::Find(std::string_view family, FontStyle style) {
  std::string key = Format("{0}|{1}", family, StyleName(style));
  auto it = byKey_.find(key);
  // A remembered null returns here too, which keeps the warning below to one per family and style
  // until the folders are replaced.
  if (it != byKey_.end()) return it->second;
  const Font* font = Load(family, style, false);
  // The thickened face is a separate Font with its own id, even if the regular one is already
  // loaded, so glyph caches keyed by id keep the two apart.
  if (font == nullptr && style == FontStyle::Bold) font = Load(family, FontStyle::Normal, true);
  if (font == nullptr) {
    Log::Warning("Font \"{0}\" {1} not found in {2}; falling back to the next font", family,
                 StyleName(style), FolderList());
  }
  byKey_[key] = font;
  return font;
}

const Font* FontLibrary::Load(std::string_view family, FontStyle style, bool synthetic) {
  IndexFiles();
  std::string base = WithoutSpaces(family);
  std::string styleName = StyleName(style);
  for (const char* ext : {".ttf", ".otf"}) {
    std::filesystem::path path = FindFile(base + "-" + styleName + ext);
    if (path.empty()) continue;
    auto font = Font::Load(path, 0, synthetic);
    // A file that is found but cannot be opened does not end the search; the next extension is
    // tried.
    if (font == nullptr) continue;
    fonts_.push_back(std::move(font));
    // The pointer is to the Font itself, not to the vector's slot, so it stays valid when fonts_
    // grows.
    return fonts_.back().get();
  }
  // A collection holds the family as one of its faces: "Noto Sans CJK SC" in NotoSansCJK-*.ttc.
  std::string collection = base;
  size_t lastSpace = family.rfind(' ');
  // A one-word family has no last word to drop, so collection stays equal to base and the same
  // names are simply looked up twice.
  if (lastSpace != std::string_view::npos) collection = WithoutSpaces(family.substr(0, lastSpace));
  for (const std::string& name : {base, collection}) {
    for (const char* ext : {".ttc", ".otc"}) {
      std::filesystem::path path = FindFile(name + "-" + styleName + ext);
      if (path.empty()) continue;
      int count = Font::FaceCount(path);
      for (int i = 0; i < count; ++i) {
        // The name stored in the face decides, compared without regard to case, since the order of
        // faces in a collection is not known here. An unreadable file has a count of 0 and skips
        // the loop.
        if (Lower(Font::FamilyName(path, i)) != Lower(family)) continue;
        auto font = Font::Load(path, i, synthetic);
        if (font == nullptr) break;
        fonts_.push_back(std::move(font));
        return fonts_.back().get();
      }
    }
  }
  return nullptr;
}

void FontLibrary::IndexFiles() {
  if (indexed_) return;
  // Set before the scan, so missing or empty folders are not walked again at each look-up. Files
  // installed later are seen only after SetSearchFolders.
  indexed_ = true;
  files_.clear();
  // Earlier folders win on a name found twice.
  for (const auto& folder : folders_) {
    std::error_code ec;
    // With an error code nothing is thrown: a missing folder skips its loop, and an error while
    // advancing ends that folder only, keeping the files already indexed.
    std::filesystem::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // emplace leaves an existing entry alone, which gives the earlier folder its priority. Keys
      // are lower case, so FindFile must lower its argument as well.
      files_.emplace(Lower(it->path().filename().string()), it->path());
    }
  }
}

std::filesystem::path FontLibrary::FindFile(const std::string& fileName) const {
  auto it = files_.find(Lower(fileName));
  return it == files_.end() ? std::filesystem::path() : it->second;
}

std::string FontLibrary::FolderList() const {
  std::string out;
  for (const auto& folder : folders_) {
    if (!out.empty()) out += ", ";
    out += folder.string();
  }
  return out.empty() ? "(no folders)" : out;
}

}  // namespace engine
