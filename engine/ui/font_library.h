#pragma once
// FontLibrary: finds font faces by family and style in a list of folders and gives each language
// its chain of fonts, tried in order for every character (a character the first font lacks comes
// from the next). Families map to file names the way the installed Noto files are named:
// "Noto Sans Thai" Bold is NotoSansThai-Bold.ttf; a family in a collection ("Noto Sans CJK SC")
// is the face of that name in NotoSansCJK-Bold.ttc. A missing font is logged once, as
//   Font "<family>" <style> not found in <folders>; falling back to the next font
// and left out of chains; a missing bold face falls back to the regular face drawn thicker.
// Fonts are never freed while the library lives, so pointers and ids handed out stay valid.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  explicit FontLibrary(std::vector<std::filesystem::path> folders);

  // The process-wide library that Text uses.
  static FontLibrary& Default();
  // /usr/share/fonts/truetype/noto and /usr/share/fonts/opentype/noto.
  static std::vector<std::filesystem::path> DefaultSearchFolders();

  // Replaces the folders; later look-ups search the new ones (fonts found before stay alive).
  void SetSearchFolders(std::vector<std::filesystem::path> folders);
  const std::vector<std::filesystem::path>& SearchFolders() const { return folders_; }

  // Null (logged once) when neither the style nor, for bold, the regular face is found.
  const Font* Find(std::string_view family, FontStyle style);

  // The families to try for a language code ("en", "ar", "zh-CN", "zh-TW", "ja", ...): the
  // language's own first (preferredFamily before them when given), then every other script's, so
  // that any text finds some face. Arabic, Thai and Devanagari start with their UI faces, whose
  // line heights suit a label as the Latin one does (the book faces are twice as tall).
  static std::vector<std::string> FamiliesFor(std::string_view language,
                                              std::string_view preferredFamily = "");
  // FamiliesFor resolved to fonts; missing ones are left out. Empty only when no font is found.
  std::vector<const Font*> ChainFor(std::string_view language, FontStyle style,
                                    std::string_view preferredFamily = "");

 private:
  const Font* Load(std::string_view family, FontStyle style, bool synthetic);
  void IndexFiles();
  std::filesystem::path FindFile(const std::string& fileName) const;
  std::string FolderList() const;

  std::vector<std::filesystem::path> folders_;
  bool indexed_ = false;
  std::map<std::string, std::filesystem::path> files_;  // lower-case file name -> path
  std::map<std::string, const Font*> byKey_;            // "family|style" -> font or null
  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
