#pragma once
// The operating system's runtime permissions, as the splash screen asks for them. The platform
// installs the two calls; without them every permission counts as granted (the desktop has no
// such prompts), so nothing is requested.

#include <functional>
#include <string>
#include <string_view>

namespace Tesselon::Scripts::Menu::Panel {

class RuntimePermission {
 public:
  static inline std::function<bool(std::string_view)> hasUserAuthorizedPermission;
  static inline std::function<void(std::string_view)> requestUserPermission;

  static bool HasUserAuthorizedPermission(std::string_view permission) {
    return !hasUserAuthorizedPermission || hasUserAuthorizedPermission(permission);
  }
  static void RequestUserPermission(std::string_view permission) {
    if (requestUserPermission) requestUserPermission(permission);
  }
  static void Reset() {
    hasUserAuthorizedPermission = {};
    requestUserPermission = {};
  }
};

}  // namespace Tesselon::Scripts::Menu::Panel
