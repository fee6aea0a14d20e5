// The rating popup's stars and OK button, and the settings page's web host and touch log, in a
// headless scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/open_url_fake.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"
#include "library/favorable_popup.h"
#include "library/settings_panel.h"
#include "library_fixture.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using Panel::Popup::FavorablePopup;
using Panel::Popup::FavorableStarItem;
using Panel::View::SettingsPanel;

// Builds a complete rating popup on the popup canvas and opens it, so each test starts with no
// star tapped. Opening the store goes through a fake that records addresses, which lets the tests
// check the result without leaving the process.
class RatingPopupTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    auto fake = std::make_unique<engine::FakeUrlOpener>();
    // The raw pointer is taken before the move, since SetUrlOpener takes over ownership of the
    // fake and returns the opener it replaces.
    opener = fake.get();
    previous = engine::SetUrlOpener(std::move(fake));
    BuildCanvases();
    GameObject* object = UiObject("FavorablePopup", popups->GetGameObject()->GetChild(0));
    // The object stays inactive while its stars, buttons and fingers are wired, and Open is called
    // only when every handle is in place.
    object->SetActive(false);
    popup = object->AddComponent<FavorablePopup>();
    for (int i = 0; i < 5; ++i) {
      GameObject* star = UiObject("Star" + std::to_string(i), object);
      auto* item = star->AddComponent<FavorableStarItem>();
      item->btn = star->AddComponent<engine::Button>()->HandleOf<engine::Button>();
      GameObject* mark = UiObject("Selected", star);
      mark->SetActive(false);
      item->starSelect = mark->GetHandle();
      popup->starItems.push_back(item->HandleOf<FavorableStarItem>());
    }
    popup->btnOK =
        UiObject("Ok", object)->AddComponent<engine::Button>()->HandleOf<engine::Button>();
    popup->starFinger = UiObject("StarFinger", object)->GetHandle();
    popup->okFinger = UiObject("OkFinger", object)->GetHandle();
    popup->tital =
        UiObject("Title", object)->AddComponent<engine::Text>()->HandleOf<engine::Text>();
    popup->Open(nullptr);
    runner->RunFrames(1);
  }
  void TearDown() override {
    // Puts the earlier opener back and ends the life of the fake, so opener must not be used after
    // this.
    engine::SetUrlOpener(std::move(previous));
    LibrarySceneTest::TearDown();
  }

  std::vector<bool> Selected() const {
    std::vector<bool> out;
    for (const auto& star : popup->starItems)
      out.push_back(star.Get()->GetIsSelect());
    return out;
  }
  // The index starts at 0, so Tap(3) is the fourth star. It presses the star's button and so takes
  // the same route as a user's tap.
  void Tap(int star) { popup->starItems[star].Get()->btn.Get()->Press(); }

  engine::FakeUrlOpener* opener = nullptr;
  // Holds the replaced opener for the length of a test, so that TearDown can hand it back.
  std::unique_ptr<engine::UrlOpenerService> previous;
  FavorablePopup* popup = nullptr;
};

TEST_F(RatingPopupTest, StarsSelectUpToTheTappedOneAndTheFingerMovesToOk) {
  EXPECT_EQ(popup->tital.Get()->GetText(), "Do you like Tesselon?");
  EXPECT_TRUE(popup->starFinger.Get()->ActiveSelf());
  EXPECT_FALSE(popup->okFinger.Get()->ActiveSelf());
  Tap(3);
  // A lower star tapped second takes the rating down: after four stars, index 1 leaves the first
  // two selected and GetCurStars at 2.
  Tap(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(popup->GetCurStars(), 2);
  EXPECT_FALSE(popup->starFinger.Get()->ActiveSelf());
  EXPECT_TRUE(popup->okFinger.Get()->ActiveSelf());
}

TEST_F(RatingPopupTest, OkClosesAfterOneToFourStarsAndOpensTheStoreAfterFive) {
  struct Case {
    int star;  // -1: none tapped
    bool open;
    std::vector<std::string> urls;
  };
  // The order matters because the fake keeps its list of addresses across cases: the five-star
  // case comes last, so the others can expect an empty list. The numbers are indexes, so 0 is one
  // star and 4 is five.
  const Case cases[] = {
      {-1, true, {}}, {0, false, {}}, {3, false, {}}, {4, false, {"market://details?id=tesselon"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    // The case before may have closed the popup, so it is opened again. The stars are then cleared
    // by hand, so that a rating from an earlier case cannot count in this one.
    popup->Open(nullptr);
    for (const auto& star : popup->starItems)
      star.Get()->SetSelect(false);
    if (c.star >= 0) Tap(c.star);
    popup->btnOK.Get()->Press();
    runner->RunFrames(2);
    EXPECT_EQ(popup->IsOpened(), c.open);
    EXPECT_EQ(opener->Urls(), c.urls);
    const bool toast = popups->Overlays()[7]->IsOpened();
    // Only OK without a star brings up the toast, and then the rating popup stays open. The toast
    // is closed again so the next case does not find it.
    EXPECT_EQ(toast, c.star < 0);
    if (toast) popups->Overlays()[7]->Close(false);
  }
}

TEST(SettingsWebHostTest, OnlyAPlainHttpsHostIsTaken) {
  struct Case {
    const char* host;
    bool taken;
    const char* kept;
  };
  // The cases build on each other: a refused host must leave the last accepted one in place, so
  // each refusal expects the address from the second case. That case also shows that a port is
  // kept and a trailing slash cut. Plain http, a path, a user name and an empty host are refused.
  const Case cases[] = {
      {"https://pages.example", true, "https://pages.example"},
      {"https://pages.example:8443/", true, "https://pages.example:8443"},
      {"http://pages.example", false, "https://pages.example:8443"},
      {"https://pages.example/legal", false, "https://pages.example:8443"},
      {"https://user@pages.example", false, "https://pages.example:8443"},
      {"https://", false, "https://pages.example:8443"},
  };
  engine::LogCapture logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(SettingsPanel::SetWebHost(c.host), c.taken);
    EXPECT_EQ(SettingsPanel::WebHost(), c.kept);
  }
  // The host is static and outlives the test, so the default is put back for whatever runs next.
  EXPECT_TRUE(SettingsPanel::SetWebHost(SettingsPanel::kDefaultWebHost));
}

TEST_F(LibrarySceneTest, SettingsPageLogsTheObjectUnderAReleasedTouch) {
  GameObject* page = UiObject("SettingsPanel", nullptr);
  auto* panel = page->AddComponent<SettingsPanel>();
  GameObject* row = UiObject("MusicRow", page);
  runner->RunFrames(1);
  engine::PointerEventData up;
  // Only the raycast target is filled in, as the log line takes its name from there. The expected
  // name is that of the row under the touch, not of the panel that receives the event.
  up.pointerCurrentRaycast.gameObject = row->GetHandle();
  panel->OnPointerUp(up);
  EXPECT_TRUE(logs.Contains("TouchUp 事件触发: MusicRow"));
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
