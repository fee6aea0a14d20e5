#pragma once
// Opening a URL in the system's browser or store app. Nothing is reported back. UrlOpener() is the
// installed facility, the desktop stand-in unless something else was installed.

#include <memory>
#include <string_view>

namespace engine {

class UrlOpenerService {
 public:
  virtual ~UrlOpenerService() = default;
  virtual void OpenURL(std::string_view url) = 0;
};

UrlOpenerService& UrlOpener();
// Installs a facility and hands back the previous one (null if none was open yet).
std::unique_ptr<UrlOpenerService> SetUrlOpener(std::unique_ptr<UrlOpenerService> opener);

}  // namespace engine
