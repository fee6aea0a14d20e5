#pragma once
// The banner pager (row 0 of the home feed) and the Daily tab page.

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::BannerDailyTemplates {

// The banner pager (LibraryPageView with its pages and dots) under `parent`, the "HomePage" row.
engine::GameObject* BuildBannerPager(engine::GameObject* parent);
// The Daily tab page (tab 1) under the main menu canvas's content root.
engine::GameObject* BuildDailyPanel(engine::GameObject* parent);

}  // namespace TesselonApp::BannerDailyTemplates
