/*
 * Joins host and path with no separator; each path brings its leading slash.
 */
#include "content/api_path.h"

#include "content/net_settings.h"

namespace Tesselon::Scripts::Net {

std::string APIPath::Url(const char* path) {
  return NetSettings::ContentHost() + path;
}

}  // namespace Tesselon::Scripts::Net
