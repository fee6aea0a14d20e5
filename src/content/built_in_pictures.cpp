/*
 * Turns a picture code into a resource name, then a path under the shipped assets, then the file's
 * bytes. Only the loading step checks the code against the built-in records; the name and path
 * helpers accept any text.
 */
#include "content/built_in_pictures.h"

#include "content/category_picture_local_data.h"
#include "engine/core/log.h"
#include "engine/io/asset_folder.h"
#include "engine/io/files.h"

namespace Veltrane::TesselonEngine::Data {

// For code "I20250908114718A482" the full picture is "PrePic/I20250908114718A482_big"; the
// extension is added only in the path.
std::string BuiltInPictureName(std::string_view code, bool big) {
  std::string name = "PrePic/";
  name.append(code);
  if (big) name.append("_big");
  return name;
}

std::filesystem::path BuiltInPicturePath(std::string_view code, bool big) {
  return engine::AssetPath(BuiltInPictureName(code, big) + ".jpg");
}

std::vector<std::uint8_t> LoadBuiltInPicture(std::string_view code, bool big) {
  // Only the eight known codes, so a picture id from a reply can never name another file.
  if (!CategoryPictureLocalData::HasPreSetPic(code)) {
    engine::Log::Warning("Not a built-in picture: {0}", std::string(code));
    return {};
  }
  const std::filesystem::path path = BuiltInPicturePath(code, big);
  engine::ReadResult read = engine::ReadFile(path);
  if (!read.Ok()) {
    engine::Log::Error("Built-in picture missing: {0}", path.string());
    return {};
  }
  // A member of a local is not moved implicitly, so this spares copying the bytes.
  return std::move(read.bytes);
}

}  // namespace Veltrane::TesselonEngine::Data
