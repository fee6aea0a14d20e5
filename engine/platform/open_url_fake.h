#pragma once
// The recording URL opener of the tests: every URL in order.

#include <string>
#include <vector>

#include "engine/platform/open_url.h"

namespace engine {

class FakeUrlOpener : public UrlOpenerService {
 public:
  void OpenURL(std::string_view url) override { urls_.emplace_back(url); }
  const std::vector<std::string>& Urls() const { return urls_; }

 private:
  std::vector<std::string> urls_;
};

}  // namespace engine
