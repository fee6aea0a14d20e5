#pragma once
// The content service's request URLs: the content host (NetSettings) followed by a fixed path.
// The paths are constants; the URLs are built on every call, so a host set later applies.

#include <string>

namespace Tesselon::Scripts::Net {

class APIPath {
 public:
  // The paths after the host.
  struct Paths {
    static constexpr const char* BaseUrl = "/app-api";
    static constexpr const char* GetCategoryList = "/app-api/api/category/list";
    static constexpr const char* GetCollectionsList = "/app-api/api/category/my_favourite";
    static constexpr const char* GetCategoryPictureList = "/app-api/api/item/list";
    static constexpr const char* GetDailyPictureList = "/app-api/api/item/daily/list";
    static constexpr const char* GetHomeBannerList = "/app-api/api/banner/home";
    static constexpr const char* CreateUser = "/app-api/api/user/create";
    static constexpr const char* UserBalance = "/app-api/api/user/balance";
  };

  static std::string BaseUrl() { return Url(Paths::BaseUrl); }
  static std::string GetCategoryList() { return Url(Paths::GetCategoryList); }
  static std::string GetCollectionsList() { return Url(Paths::GetCollectionsList); }
  static std::string GetCategoryPictureList() { return Url(Paths::GetCategoryPictureList); }
  static std::string GetDailyPictureList() { return Url(Paths::GetDailyPictureList); }
  static std::string GetHomeBannerList() { return Url(Paths::GetHomeBannerList); }
  static std::string CreateUser() { return Url(Paths::CreateUser); }
  static std::string UserBalance() { return Url(Paths::UserBalance); }

 private:
  static std::string Url(const char* path);
};

}  // namespace Tesselon::Scripts::Net
