// The collection detail in a headless scene on a scripted content service: which reply it shows,
// what a purchase writes, and what a banner page without a collection can do.

#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "content/api_path.h"
#include "content/category_picture_cache.h"
#include "content/net_settings.h"
#include "engine/core/template.h"
#include "engine/io/content_server.h"
#include "engine/io/files.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "library/collection_detail_panel.h"
#include "library/library_picture_item_list.h"
#include "library_fixture.h"
#include "ui/toast_popup.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using Component::LibraryPictureItemComponent;
using Component::LibraryPictureItemList;
using MiscControls::MainMenu::DataSource::HomeBannerCategoryItemViewData;
using MiscControls::MainMenu::DataSource::HomeCategoryItemViewData;
using Panel::View::CollectionDetailOpenData;
using Panel::View::CollectionDetailPanel;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Data::PictureList;

// Runs the detail panel against an in-process content server and checks the grid, the buy button
// and the save file. SetUp starts the server, points the network settings at it and builds the
// screen by hand; a test then opens the panel with data from FromCell or FromBanner and uses
// StepUntil to let replies arrive. Requests for the slow category wait in the server's handler
// until `release` is set, which lets a test choose the order of replies. Purchases are judged by
// comparing the save file's text before and after.
engine::ServerResponse Json(std::string body) {
  engine::ServerResponse response;
  response.body = std::move(body);
  return response;
}

// `count` pictures "C<id>-<k>" of category `id`; the total the service reports is `total`.
std::string Page(int id, int count, int total) {
  nlohmann::json rows = nlohmann::json::array();
  for (int k = 0; k < count; ++k) {
    const std::string code = "C" + std::to_string(id) + "-" + std::to_string(k);
    rows.push_back({{"code", code}, {"url", "https://cdn.example/" + code + ".jpg"}});
  }
  // The total is independent of the rows sent. Page(8, 5, 10) carries C8-0 to C8-4 but reports 10,
  // so a test can tell which of the two numbers the panel used.
  return nlohmann::json({{"code", 200}, {"rows", rows}, {"total", total}}).dump();
}

// Fills itemData and leaves bannerItemData unset, as when the detail is opened from a collection
// cell. Here price and picture count are known before any reply.
std::shared_ptr<CollectionDetailOpenData> FromCell(int id, int price, int count) {
  Net::Data::CategoryItemData record;
  record.CategoryId = id;
  record.Diamand = price;
  record.Count = count;
  record.Name = "Collection " + std::to_string(id);
  record.PicUrl = "https://cdn.example/cover" + std::to_string(id) + ".jpg";
  auto item = std::make_shared<HomeCategoryItemViewData>();
  item->Init(0, record);
  auto data = std::make_shared<CollectionDetailOpenData>();
  data->itemData = item;
  return data;
}

// Fills bannerItemData alone. Id and price are optional so that a test can leave them out: a
// missing price is a different case from a price of 0. No picture count is set, so the panel has
// to learn it from the service.
std::shared_ptr<CollectionDetailOpenData> FromBanner(std::optional<int64_t> id,
                                                     std::optional<int64_t> price) {
  auto featured = std::make_shared<Net::Data::HomeBannerCategoryListItem>();
  featured->CategoryId = id;
  featured->Diamand = price;
  featured->Name = "Featured";
  featured->PicUrl = "https://cdn.example/featured.jpg";
  auto page = std::make_shared<HomeBannerCategoryItemViewData>();
  page->Init(featured);
  auto data = std::make_shared<CollectionDetailOpenData>();
  data->bannerItemData = page;
  return data;
}

engine::Template RowTemplate() {
  return engine::Template("HomeItemPrefab", [] {
    auto row = std::make_unique<GameObject>("HomeItemPrefab", std::make_unique<RectTransform>());
    row->GetRectTransform()->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400});
    auto* cells = row->AddComponent<LibraryPictureItemList>();
    // Three cells per row although this screen uses two, as the row count in the first test shows;
    // the third is spare.
    for (int k = 0; k < 3; ++k) {
      GameObject* cell = UiObject("Cell" + std::to_string(k), row.get());
      auto* component = cell->AddComponent<LibraryPictureItemComponent>();
      component->mPicture =
          UiObject("Picture", cell)->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
      cells->mItemList.push_back(component->HandleOf<LibraryPictureItemComponent>());
    }
    return row;
  });
}

class CollectionDetailTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    // The cache is a singleton that outlives a test. Pictures left in it could fill the grid
    // without a request.
    CategoryPictureCache::Instance().Clear();
    server.On("POST", Net::APIPath::Paths::GetCategoryPictureList,
              [this](const engine::ServerRequest& request) {
                const int id = nlohmann::json::parse(request.body).value("categoryId", 0);
                // Blocks this request on the server's side until the gate opens. The first test
                // relies on another category being answered meanwhile, so requests must be handled
                // in parallel.
                if (id == kSlowCategory) held.wait();
                // The slow category sends 3 of 3 pictures and the others 5 of 10, so the size of
                // the grid alone tells whose reply it shows.
                return Json(Page(id, id == kSlowCategory ? 3 : 5, id == kSlowCategory ? 3 : 10));
              });
    ASSERT_TRUE(server.Start());
    // Needs the running server, whose address the client is given here.
    ASSERT_TRUE(Net::NetSettings::SetContentHost(server.BaseUrl()));
    BuildCanvases();

    GameObject* screen = UiObject("CollectionDetail", subView->GetGameObject()->GetChild(0));
    GameObject* listObject = UiObject("List", screen);
    listObject->GetRectTransform()->SetSizeDelta({1080, 1200});
    GameObject* content = UiObject("Content", listObject);
    listObject->AddComponent<engine::ScrollRect>()->SetContent(content->GetRectTransform());
    auto* list = listObject->AddComponent<engine::ListView>();
    list->AddItemTemplate(RowTemplate());
    grid = screen->AddComponent<Panel::View::CollectionDetailGridView>();
    grid->mLoopListView = list->HandleOf<engine::ListView>();
    grid->mTxtCount =
        UiObject("Price", screen)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    GameObject* buyObject = UiObject("Buy", screen);
    panel = screen->AddComponent<CollectionDetailPanel>();
    panel->mGridView = grid->HandleOf<Panel::View::CollectionDetailGridView>();
    panel->btnBuy = buyObject->AddComponent<engine::Button>()->HandleOf<engine::Button>();
    panel->mListBG =
        UiObject("Header", screen)->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
    runner->RunFrames(1);
  }
  void TearDown() override {
    // Opens the gate before Stop, because a handler still waiting on it could not finish. A
    // promise can be set just once, so a test that has already released must put a fresh one in
    // its place.
    release.set_value();
    server.Stop();
    Net::NetSettings::Reset();
    CategoryPictureCache::Instance().Clear();
    LibrarySceneTest::TearDown();
  }

  void Open(std::shared_ptr<CollectionDetailOpenData> data) {
    panel->Open(std::move(data));
    runner->RunFrames(1);
  }
  // Replies come from the server's thread: frames alone can outrun them, so real time counts too.
  bool StepUntil(const std::function<bool()>& done) {
    // The loop gives up when both limits are passed: 400 frames and 20 seconds of real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; !done() && (i < 400 || std::chrono::steady_clock::now() < deadline); ++i) {
      runner->RunFrames(1);
      // The first 400 frames run at full speed; after that each turn sleeps 2 ms to leave the
      // server's thread time to answer.
      if (i >= 400) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met by the last frame still counts as success.
    return done();
  }
  // Reads the file itself, so the comparisons cover what was written to disk and not just the
  // state in memory.
  std::string Save() const { return engine::ReadTextFile(SaveAppService::AppDataFilePath()).text; }
  bool BuyShown() const { return panel->btnBuy.Get()->GetGameObject()->ActiveSelf(); }
  int Requests() const { return static_cast<int>(server.Requests().size()); }
  // Overlay 7 of the popups is the toast. The result is empty when it is closed or holds data of
  // another type.
  std::string ToastText() const {
    MenuOverlay* toast = popups->Overlays()[7];
    auto data = std::dynamic_pointer_cast<Panel::Popup::ToastPopupOpenData>(toast->OpenData());
    return toast->IsOpened() && data ? data->content : "";
  }

  static constexpr int kSlowCategory = 7;
  // Must stay above `held`: members are initialised in the order of their declaration, and `held`
  // takes its future from this promise.
  std::promise<void> release;
  std::shared_future<void> held = release.get_future().share();
  engine::ContentServer server;
  Panel::View::CollectionDetailGridView* grid = nullptr;
  CollectionDetailPanel* panel = nullptr;
};

TEST_F(CollectionDetailTest, AReplyForACollectionOpenedBeforeTheCurrentOneIsNotShown) {
  Open(FromCell(kSlowCategory, 100, 3));
  Open(FromCell(8, 100, 5));
  ASSERT_TRUE(StepUntil([&] { return grid->pictures.size() == 5; }));
  release.set_value();
  // TearDown sets `release` again, which would throw on the promise used above. The handler's
  // `held` still refers to the old one and stays open.
  release = {};
  std::shared_ptr<PictureList> slow;
  // Waiting for the cache entry proves that the late reply was processed; without it the grid
  // checks could pass simply because nothing had arrived yet.
  ASSERT_TRUE(
      StepUntil([&] { return CategoryPictureCache::Instance().TryGet(kSlowCategory, slow); }));
  runner->RunFrames(5);
  ASSERT_EQ(grid->pictures.size(), 5u);
  EXPECT_EQ(grid->pictures[0]->PictureID(), "C8-0");
  EXPECT_EQ(grid->mLoopListView.Get()->ItemTotalCount(), 3);  // 5 pictures, 2 to a row
  // The late reply still went to the cache, for the next time that collection opens.
  EXPECT_EQ(slow->size(), 3u);
  // In a collection priced at 100 the first picture is free and the second is not.
  EXPECT_TRUE((*slow)[0]->IsFree);
  EXPECT_FALSE((*slow)[1]->IsFree);
}

TEST_F(CollectionDetailTest, ABannerPageWithoutACategoryIdCanNeitherShowNorSellAnything) {
  // 500 stars cover the price of 100, so a refused purchase cannot be put down to the balance.
  SaveAppService::AddDiamand(500);
  const std::string before = Save();
  auto data = FromBanner(std::nullopt, 100);
  EXPECT_FALSE(data->HasCollection());
  EXPECT_EQ(data->CategoryID(), -1);
  Open(data);
  runner->RunFrames(2);
  EXPECT_EQ(Requests(), 0);
  EXPECT_TRUE(grid->pictures.empty());
  EXPECT_FALSE(BuyShown());
  // Calls the handler directly, since hiding the button must not be the one thing that prevents a
  // sale.
  panel->OnBuyCollectionClicked();
  EXPECT_EQ(Save(), before);
  EXPECT_EQ(SaveAppService::GetDiamand(), 500);
  EXPECT_TRUE(logs.Contains("CollectionDetailPanel: opened without a collection"));
}

TEST_F(CollectionDetailTest, ABannerPurchaseRecordsThePictureCountTheDetailLearnt) {
  SaveAppService::AddDiamand(120);
  Open(FromBanner(9, std::nullopt));  // no price from the service: 100 stars
  // The count is known once the reply is in, so the purchase has to wait for it.
  ASSERT_TRUE(StepUntil([&] { return !grid->pictures.empty(); }));
  EXPECT_EQ(grid->mTxtCount.Get()->GetText(), "100");
  EXPECT_TRUE(BuyShown());
  panel->OnBuyCollectionClicked();
  // The whole file is compared, including key order and the spellings "Diamand" and "Diamond". 120
  // - 100 leaves 20, and Count is the reported total of 10, not the 5 pictures received.
  EXPECT_EQ(Save(),
            R"({"Diamand":20,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[{"CategoryId":9,)"
            R"("PictureURL":"https://cdn.example/featured.jpg","Count":10,"Diamond":100,)"
            R"("Name":"Featured"}]})");
  EXPECT_FALSE(BuyShown());
}

TEST_F(CollectionDetailTest, AFreeBannerCollectionHasNoBuyButton) {
  SaveAppService::AddDiamand(120);
  // A price of 0 means free and must not be replaced by the 100 that a missing price gets. The
  // balance of 120 would pay for that, so a wrong default would show up as a purchase.
  Open(FromBanner(9, 0));
  EXPECT_FALSE(BuyShown());
  panel->OnBuyCollectionClicked();
  EXPECT_TRUE(SaveAppService::GetUnlockCollectionsDataList().empty());
  EXPECT_EQ(SaveAppService::GetDiamand(), 120);
}

TEST_F(CollectionDetailTest, TooFewStarsShowTheToastOverAnOpenPopupAndChangeNothing) {
  // One star short of the price of 100.
  SaveAppService::AddDiamand(99);
  const std::string before = Save();
  // Another popup is open first, to show that the toast appears without closing it.
  popups->OpenOverlay(3);
  Open(FromCell(8, 100, 5));
  panel->OnBuyCollectionClicked();
  EXPECT_EQ(ToastText(), "Not enough stars, Complete puzzles to earn more");
  EXPECT_TRUE(popups->Overlays()[3]->IsOpened());
  EXPECT_EQ(Save(), before);
  EXPECT_TRUE(BuyShown());

  // With exactly the price the balance goes to 0 and the collection is recorded once, however
  // many taps reach the handler.
  SaveAppService::AddDiamand(1);
  panel->OnBuyCollectionClicked();
  const std::string bought = Save();
  // The second tap comes with the collection already recorded and must leave the file exactly as
  // the first one wrote it.
  panel->OnBuyCollectionClicked();
  EXPECT_EQ(Save(), bought);
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  EXPECT_EQ(SaveAppService::GetUnlockCollectionsDataList().size(), 1u);
  EXPECT_FALSE(BuyShown());
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
