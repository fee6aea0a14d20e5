#pragma once
// GameOverView: the end-of-puzzle panel inside the game screen. When a game opens it picks two
// recommendations from the picture lists already cached (no request is sent): one from "For You"
// and one from the finished picture's own category (or "For You" again). Neither is the picture
// being played, and the two are never the same picture. At the end of the puzzle it slides into
// its resting place (from below by its own height, unless the screen's layout gives another
// side); "more" slides back to the library.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/recommend_item.h"

class GameOverView : public engine::Component {
 public:
  using Picture = RecommendItem::Picture;
  using PictureList = std::vector<Picture>;

  GameOverView() = default;

  // Editor values.
  engine::Handle<engine::Button> moreBtn;
  engine::Handle<engine::GameObject> bg;
  engine::Handle<engine::GameObject> mask;
  std::vector<engine::Handle<RecommendItem>> recommendItems;
  float duration = 0.5f;

  engine::Handle<engine::RectTransform> panelRect;
  engine::Vector2 targetPos;

  void Show();
  void Hide();
  // Where the panel rests while shown, and the side it slides in from, in its own sizes ({0, -1}:
  // from below by its height). The panel goes there at once, ending a slide.
  void SetRestingPlace(engine::Vector2 position, engine::Vector2 slideFrom = {0.0f, -1.0f});
  void SetMaskShow(bool isShow);
  void GetRecommendDatas(const Picture& current);
  // A random pick of the category's cached list, leaving out the pictures of `excluded` ids;
  // null when there is none.
  Picture GetData(int categoryId, const std::vector<std::string>& excluded = {});
  // Null when the list belongs to a locked collection; else its unplayed pictures, else its
  // unfinished ones, else all of it.
  static std::shared_ptr<PictureList> GetUnPlayedAndUnLockList(const PictureList& list);
  void OnClickedMoreButton();

 protected:
  void OnCreated() override;

 private:
  engine::tween::Tween showTween_;
  engine::Vector2 slideFrom_{0.0f, -1.0f};
};
