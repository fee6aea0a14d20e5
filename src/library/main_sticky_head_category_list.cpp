/*
 * Turns a category reply into a row of selectable tabs. Init takes the cached reply or requests
 * one, SetData filters it into the tab models and starts the list, and MakeTab builds each tab
 * view on demand from those models. A click stores the selected id, refreshes the shown views so
 * that MakeTab redraws the highlight, and then tells the owner through the callback. The content
 * can be reparented elsewhere and brought back without touching this data.
 */
#include "library/main_sticky_head_category_list.h"

#include <utility>

#include "content/api_path.h"
#include "content/category_picture_cache.h"
#include "content/net_data_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "library/home_category_item.h"
#include "startup/app_domain.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
}  // namespace

// Two tests in one: Sort 0 marks a hidden category and a positive Diamand a paid one. Sort 3 with
// Diamand 0 is kept; Sort 0, or Diamand 50, is dropped.
bool MainStickyHeadCategoryList::IsFreeCategory(const Net::Data::CategoryItemData& category) {
  return category.Sort != 0 && category.Diamand <= 0;
}

std::vector<Net::Data::CategoryItemData> MainStickyHeadCategoryList::FreeCategories(
    const Net::Data::CategoryItemListResponse& reply) {
  std::vector<Net::Data::CategoryItemData> kept;
  if (!reply.Data) return kept;
  for (const Net::Data::CategoryItemData& category : *reply.Data) {
    if (IsFreeCategory(category)) kept.push_back(category);
  }
  return kept;
}

void MainStickyHeadCategoryList::RequestCategoryList(std::function<void(CategoryReply)> onLoaded) {
  using Reply = Net::NetResult<Net::Data::CategoryItemListResponse>;
  Net::NetDataManager::Instance()
      .GetCategoryList(Net::APIPath::GetCategoryList())
      .Then([onLoaded = std::move(onLoaded)](const engine::Task<Reply>& task) {
        Reply reply = ResultOf(task);
        // Failure and a reply without data both reach onLoaded as nullptr. Init depends on that
        // call to clear its requesting flag; without it no later Init could ask again.
        if (!reply.success || reply.data == nullptr) {
          engine::Log::Error("获取分类列表失败: " + reply.message);
          onLoaded(nullptr);
          return;
        }
        onLoaded(reply.data);
      });
}

void MainStickyHeadCategoryList::Init() {
  // Init may run again as a retry, and a second listener would fire the callback twice per click.
  // The flag is set only once a button is found, so a later call can still hook it. The callback
  // is looked up at click time and may be installed after Init.
  if (!expandHooked) {
    if (engine::Button* button = expendButton.Get()) {
      expandHooked = true;
      button->onClick.AddListener([self = HandleOf<MainStickyHeadCategoryList>()] {
        MainStickyHeadCategoryList* strip = self.Get();
        if (strip != nullptr && strip->onExpendButtonCallBack) strip->onExpendButtonCallBack();
      });
    }
  }
  if (filled || requesting) return;
  if (auto cached = CategoryPictureCache::Instance().GetCategoryItemListResponse()) {
    SetData(*cached);
    return;
  }
  requesting = true;
  // The reply can arrive after the strip is gone, so the lambda holds a handle and checks it
  // before touching any member.
  RequestCategoryList([self = HandleOf<MainStickyHeadCategoryList>()](CategoryReply reply) {
    MainStickyHeadCategoryList* strip = self.Get();
    if (strip == nullptr || strip->IsDestroyed()) return;
    strip->requesting = false;
    if (reply != nullptr) strip->SetData(*reply);
  });
}

void MainStickyHeadCategoryList::SetData(const Net::Data::CategoryItemListResponse& reply) {
  tabs.clear();
  for (Net::Data::CategoryItemData& category : FreeCategories(reply)) {
    auto tab = std::make_shared<DataSource::HomeCategoryItemViewData>();
    // The size before the push is the tab's zero-based position among the kept categories, so
    // dropped ones leave no gaps.
    tab->Init(static_cast<int>(tabs.size()), std::move(category));
    tabs.push_back(std::move(tab));
  }
  // Set even when no free category was found: an empty but successful reply counts as filled, and
  // Init will not request again.
  filled = true;
  if (!tabs.empty()) mCurrentSelectItemId = tabs.front()->itemId;
  // On the app's first open this overrides the first tab chosen above.
  if (Veltrane::TesselonEngine::AppDomain::IsFirstOpenApp())
    mCurrentSelectItemId = CategoryPictureCache::ForYouCategoryId;
  if (engine::ListView* list = mLoopListView.Get()) {
    const engine::ListViewParams params = list->Params();
    list->InitListView(
        static_cast<int>(tabs.size()),
        [self = HandleOf<MainStickyHeadCategoryList>()](engine::ListView& view, int index) {
          MainStickyHeadCategoryList* strip = self.Get();
          return strip != nullptr ? strip->MakeTab(view, index) : nullptr;
        },
        params);
  }
}

engine::ListItemView* MainStickyHeadCategoryList::MakeTab(engine::ListView& list, int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
  engine::ListItemView* view = list.NewListViewItem(kTabTemplate);
  if (view == nullptr) return nullptr;
  auto* item = view->GetComponent<HomeCategoryItem>();
  // Views are recycled, so the click handler is installed once per view. It receives the ids as
  // arguments instead of capturing them, which keeps it right when the view later shows another
  // tab.
  if (!view->isSetUp) {
    view->isSetUp = true;
    if (item != nullptr) {
      item->Init([self = HandleOf<MainStickyHeadCategoryList>()](int itemId, int categoryId,
                                                                 const std::string& name) {
        if (MainStickyHeadCategoryList* strip = self.Get())
          strip->OnItemClicked(itemId, categoryId, name);
      });
    }
  }
  const auto& tab = tabs[static_cast<size_t>(index)];
  view->itemId = tab->itemId;
  if (item != nullptr) {
    item->SetItemData(tab);
    // The highlight is decided each time a view is built, so a recycled view cannot keep the
    // highlight of its former tab.
    item->SetItemSelected(tab->itemId == mCurrentSelectItemId);
  }
  return view;
}

void MainStickyHeadCategoryList::OnItemClicked(int itemId, int categoryId,
                                               const std::string& name) {
  SetSelectItem(itemId);
  if (mOnClickItemCallBack) {
    // Calls a copy, because the handler may replace mOnClickItemCallBack or destroy the strip, and
    // a std::function must not be destroyed while it is running.
    ClickCallback callback = mOnClickItemCallBack;
    callback(itemId, categoryId, name);
  }
}

// Ignored until the strip is filled, since SetData makes its own first selection. An id that
// matches no tab is still stored; the loop below only decides whether to log it.
void MainStickyHeadCategoryList::SetSelectItem(int itemId) {
  if (!filled) return;
  mCurrentSelectItemId = itemId;
  if (engine::ListView* list = mLoopListView.Get(); list != nullptr && list->IsInitialized())
    list->RefreshAllShownItem();
  for (const auto& tab : tabs) {
    if (tab->itemId == itemId) return;
  }
  engine::Log::Error(engine::Format("itemData is null for itemId: {0}", itemId));
}

void MainStickyHeadCategoryList::MoveToSelectItemPos(int itemId) {
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr || !list->IsInitialized()) return;
  // The list scrolls by position, not by item id, so the id is first turned into an index. An
  // unknown id moves nothing.
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]->itemId == itemId) {
      list->MovePanelToItemIndex(static_cast<int>(i), 0.0f);
      return;
    }
  }
}

bool MainStickyHeadCategoryList::IsContentInList() const {
  engine::RectTransform* rect = content.Get();
  return rect != nullptr && rect->GetGameObject()->Parent() == GetGameObject();
}

void MainStickyHeadCategoryList::MoveContentToPos(engine::Transform* target) {
  engine::RectTransform* rect = content.Get();
  if (rect == nullptr || target == nullptr) return;
  // Offset and scale are reset after the parent changes, so nothing left from the previous parent
  // shifts or resizes the content.
  rect->SetParent(target, false);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The strip's own transform is the content's home, the same parent that IsContentInList tests for.
void MainStickyHeadCategoryList::MoveContentBack() {
  MoveContentToPos(GetTransform());
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
