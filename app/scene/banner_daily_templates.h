#pragma once
// The banner pager (row 0 of the home feed) and the Daily tab page.

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::BannerDailyTemplates {

// The height the "HomePage" row gives the pager, in canvas units: page cards and their dots.
constexpr float kBannerPagerHeight = 700.0f;

// The banner pager (LibraryPageView with its pages and dots) under `parent`, the "HomePage" row.
// It fills its parent; LibraryPageView::Init starts it.
engine::GameObject* BuildBannerPager(engine::GameObject* parent);
// The Daily tab page (tab 1) under the main menu canvas's content root, hidden until opened. It
// fills its parent; the tab bar's owner places it above the bar.
engine::GameObject* BuildDailyPanel(engine::GameObject* parent);

}  // namespace TesselonApp::BannerDailyTemplates
