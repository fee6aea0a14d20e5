#include "app/scene/banner_daily_templates.h"

#include "app/scene/ui_build.h"

namespace TesselonApp::BannerDailyTemplates {

engine::GameObject* BuildBannerPager(engine::GameObject* parent) {
  return Ui::Child("LibraryPageView", parent);
}

engine::GameObject* BuildDailyPanel(engine::GameObject* parent) {
  return Ui::Child("DailyPanel", parent);
}

}  // namespace TesselonApp::BannerDailyTemplates
