/*
 * Fills and animates the end-of-puzzle panel. GetRecommendDatas chooses the pictures ahead of
 * time, so Show only has to move the panel and log the items. GetData does the choosing: it
 * filters a cached list by id, checks the list's lock and narrows the rest through
 * GetUnPlayedAndUnLockList before drawing one at random. Show, Hide and SetRestingPlace share
 * targetPos and showTween_, and each kills a running slide before it sets the position by hand.
 */
#include "game/game_over_view.h"

#include <algorithm>
#include <utility>

#include "content/base_picture_item_view_data.h"
#include "content/category_picture_cache.h"
#include "engine/core/random.h"
#include "engine/ui/tween_shortcuts.h"
#include "services/save_app_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace {

using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

bool IsExcluded(const GameOverView::Picture& picture, const std::vector<std::string>& excluded) {
  return std::find(excluded.begin(), excluded.end(), picture->PictureID()) != excluded.end();
}

}  // namespace

void GameOverView::OnCreated() {
  if (auto* rect = GetRectTransform()) {
    panelRect = rect->HandleOf<engine::RectTransform>();
    // The position laid out in the scene is the resting place until SetRestingPlace replaces it.
    targetPos = rect->AnchoredPosition();
  }
  if (engine::Button* more = moreBtn.Get()) {
    Subscriptions() += more->onClick.Connect([this] { OnClickedMoreButton(); });
  }
}

void GameOverView::GetRecommendDatas(const Picture& current) {
  // The list grows as picks are made: first the current picture's id, then the first pick's, so
  // the second draw can repeat neither.
  std::vector<std::string> excluded;
  if (current != nullptr) excluded.push_back(current->PictureID());
  const Picture first = GetData(CategoryPictureCache::ForYouCategoryId, excluded);
  if (first != nullptr) excluded.push_back(first->PictureID());
  Picture second = current != nullptr ? GetData(current->CategoryID(), excluded) : nullptr;
  // The picture's own category may be uncached, locked or used up, so the second pick falls back
  // to For You, still without the first pick.
  if (second == nullptr) second = GetData(CategoryPictureCache::ForYouCategoryId, excluded);
  // The backdrop needs both picks, while an item whose pick is missing is still handed null.
  if (engine::GameObject* back = bg.Get()) back->SetActive(first != nullptr && second != nullptr);
  const Picture picks[] = {first, second};
  for (size_t i = 0; i < recommendItems.size() && i < 2; ++i) {
    if (RecommendItem* item = recommendItems[i].Get()) item->SetItemData(picks[i]);
  }
}

GameOverView::Picture GameOverView::GetData(int categoryId,
                                            const std::vector<std::string>& excluded) {
  std::shared_ptr<PictureList> list;
  if (!CategoryPictureCache::Instance().TryGet(categoryId, list) || list == nullptr ||
      list->empty()) {
    return nullptr;
  }
  PictureList candidates;
  for (const Picture& picture : *list) {
    if (picture != nullptr && !picture->PictureID().empty() && !IsExcluded(picture, excluded))
      candidates.push_back(picture);
  }
  if (candidates.empty()) return nullptr;
  // The lock is the list's: its first picture says whether it belongs to a locked collection.
  if (list->front() != nullptr && list->front()->IsCollection &&
      !SaveAppService::IsUnlockCollection(list->front()->CategoryID())) {
    return nullptr;
  }
  // The helper checks the lock again on its own first entry, which can differ from the list's
  // front after filtering, and reports a lock as null.
  std::shared_ptr<PictureList> usable = GetUnPlayedAndUnLockList(candidates);
  if (usable == nullptr || usable->empty()) return nullptr;
  return (*usable)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable->size())))];
}

std::shared_ptr<GameOverView::PictureList> GameOverView::GetUnPlayedAndUnLockList(
    const PictureList& list) {
  if (list.empty()) return std::make_shared<PictureList>();
  const Picture& head = list.front();
  if (head != nullptr && head->IsCollection &&
      !SaveAppService::IsUnlockCollection(head->CategoryID())) {
    return nullptr;
  }
  // One pass builds both groups. With A finished, B played but unfinished and C untouched, only C
  // is returned; without C it is B; with A alone it is the whole list.
  auto unplayed = std::make_shared<PictureList>();
  auto unfinished = std::make_shared<PictureList>();
  for (const Picture& picture : list) {
    if (picture == nullptr) continue;
    if (!SaveAppService::IsPlayed(picture->PictureID())) unplayed->push_back(picture);
    if (!SaveAppService::IsFinish(picture->PictureID())) unfinished->push_back(picture);
  }
  if (!unplayed->empty()) return unplayed;
  if (!unfinished->empty()) return unfinished;
  return std::make_shared<PictureList>(list);
}

void GameOverView::Show() {
  GetGameObject()->SetActive(true);
  if (engine::RectTransform* rect = panelRect.Get()) {
    showTween_.Kill();
    const engine::Rect own = rect->GetRect();
    // With slideFrom_ {0, -1} and a height of 800, the slide starts at targetPos.y - 800.
    rect->SetAnchoredPosition(targetPos +
                              engine::Vector2{slideFrom_.x * own.width, slideFrom_.y * own.height});
    showTween_ = engine::tween::DOAnchorPos(*rect, targetPos, duration);
  }
  for (const engine::Handle<RecommendItem>& entry : recommendItems) {
    if (RecommendItem* item = entry.Get()) item->LogShowEvent();
  }
  SetMaskShow(true);
}

void GameOverView::Hide() {
  // The slide ends first, or its next step would move the panel away from the position set below.
  showTween_.Kill();
  if (engine::RectTransform* rect = panelRect.Get()) rect->SetAnchoredPosition(targetPos);
  GetGameObject()->SetActive(false);
}

void GameOverView::SetRestingPlace(engine::Vector2 position, engine::Vector2 slideFrom) {
  targetPos = position;
  slideFrom_ = slideFrom;
  showTween_.Kill();
  if (engine::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition(position);
}

void GameOverView::SetMaskShow(bool isShow) {
  if (engine::GameObject* m = mask.Get()) m->SetActive(isShow);
}

void GameOverView::OnClickedMoreButton() {
  MenuController::SwitchBackToCanvas(AppSettings::GameplayMenuControllerName,
                                     AppSettings::MainMenuControllerName, "", nullptr);
}
