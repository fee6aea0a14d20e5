// The tool bar over a real tray and board: hints, the hint count, the idle offer, the border
// filter and the clear tool.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/puzzle_image_displayer.h"
#include "game/puzzle_pieces_panel.h"
#include "game/puzzle_tool_bar.h"
#include "game/tool_bar_game_hook.h"
#include "puzzle/input/input_test_fixture.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Rt(GameObject* go) {
  return go->GetRectTransform();
}

// Stands in for the ad service with one switch, ready. Requests are listed in shows, and a watched
// ad is played by calling Reward(), so the test decides when, or whether, the reward comes.
class FakeAds : public Hooks::IToolBarAds {
 public:
  bool ready = false;
  std::vector<Hooks::TimingType> shows;
  std::function<void()> lastReward;
  // Holds the action to run once an ad has loaded. The fake does not call it by itself, and
  // setting ready does not trigger it, so a test must do both steps.
  std::function<void()> readyAction;

  bool IsRewardedAdReady() override { return ready; }
  void ShowRewardedAd(std::string_view, std::function<void()> onRewarded,
                      Hooks::TimingType timing) override {
    // The timing is noted before the readiness check, so a request made without an ad still shows
    // up in the list although its callback is dropped.
    shows.push_back(timing);
    if (ready) lastReward = std::move(onRewarded);
  }
  void SetRewardReadyAction(std::function<void()> action) override {
    readyAction = std::move(action);
  }
  void Reward() {
    // The callback is moved out and the field emptied before the call. A second Reward() then does
    // nothing, and a callback that asks for another ad does not have its new entry wiped. The
    // explicit nullptr matters because a moved-from std::function has no specified content.
    auto reward = std::move(lastReward);
    lastReward = nullptr;
    if (reward) reward();
  }
};

// Answers that no newbee step is needed and writes down the start, stop and finish calls in order.
// The tray and the tool bar each get their own instance, so a test can tell which of them
// reported: hints show up on the tray's, the border filter on the tool bar's.
class FakeGuide : public Hooks::ITrayGuide {
 public:
  std::vector<std::string> calls;
  bool CheckNeedNewbeeStep(Hooks::NewbeeStep) override { return false; }
  void StartNewbeeStep(const Hooks::NewbeeStepData&) override { calls.push_back("start"); }
  void StopNewbeeStep(Hooks::NewbeeStep) override { calls.push_back("stop"); }
  void FinishNewbeeStep(Hooks::NewbeeStep) override { calls.push_back("finish"); }
};

// The tray of the tray tests (slots of 60 at 50 + 70 k, y 70, in a bottom strip) with the parking
// object of the border filter, a viewport that knows the board, and the tool bar with its views.
class ToolBarTest : public testing::BoardInputFixture {
 protected:
  // Each panel is built inactive and activated after its handles are set, because activation runs
  // code that reads them. The tool bar is left inactive on purpose: it reads the stored hint count
  // and the ad state when activated, so a test can set both first.
  void SetUp() override {
    BoardInputFixture::SetUp();
    // The lambda builds one whole piece each time it is called. A single raw image is both the
    // picture and the touch area, so a press on the picture reaches the piece.
    board->puzzlePiecePrefab = engine::Template("Piece", [] {
      auto root = std::make_unique<GameObject>("PuzzlePiece", std::make_unique<RectTransform>());
      root->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
      auto* image = root->AddComponent<engine::RawImage>();
      auto* piece = root->AddComponent<PuzzlePiece>();
      piece->target = image->HandleOf<engine::RawImage>();
      piece->touchArea = image->HandleOf<engine::Graphic>();
      root->AddComponent<engine::EventTrigger>();
      root->AddComponent<PuzzlePieceInteraction>();
      return root;
    });
    GameObject* canvas = viewport->GetGameObject()->Parent();
    {
      // Keeps the log lines written while the viewport panel is set up out of the test output. The
      // capture ends with this block, so later messages are not hidden.
      engine::LogCapture quiet;
      GameObject* v = GameObject::CreateWith<RectTransform>("PanelScale", canvas);
      v->SetActive(false);
      viewportScale = v->AddComponent<PuzzlePanel>();
      viewportScale->puzzle = board->HandleOf<Puzzle>();
      v->SetActive(true);
    }

    GameObject* trayObject = GameObject::CreateWith<RectTransform>("Tray", canvas);
    trayObject->SetActive(false);
    Rt(trayObject)->SetSizeDelta({540.0f, 200.0f});
    Rt(trayObject)->SetAnchoredPosition({0.0f, -380.0f});
    GameObject* scroll = GameObject::CreateWith<RectTransform>("Scroll", trayObject);
    Rt(scroll)->SetSizeDelta({540.0f, 200.0f});
    scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->vertical = false;
    GameObject* rowObject = GameObject::CreateWith<RectTransform>("Row", scroll);
    row = Rt(rowObject);
    // Anchor and pivot sit at the left edge, so the row grows to the right and its left end stays
    // put.
    row->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    row->SetPivot({0.0f, 0.5f});
    row->SetSizeDelta({540.0f, 200.0f});
    scrollRect->SetContent(row);
    parked = GameObject::CreateWith<RectTransform>("NotConer", trayObject);
    parked->SetActive(false);

    tray = trayObject->AddComponent<PuzzlePiecesPanel>();
    // The row is the parent for resting and for moving pieces alike, so Slots() counts a piece
    // while it is still sliding to its place.
    tray->piecesParent = row->HandleOf<RectTransform>();
    tray->movingPiecesParent = row->HandleOf<RectTransform>();
    tray->puzzlePanel = viewportScale->HandleOf<PuzzlePanel>();
    tray->scorllRect = scrollRect->HandleOf<engine::ScrollRect>();
    tray->puzzle = board->HandleOf<Puzzle>();
    // With slots of 60, the first centre is at 20 + 30 = 50 and each next one is 60 + 10 = 70
    // further: 50, 120, 190. The clear test relies on these numbers.
    tray->pieceGap = 10.0f;
    tray->leftPadding = 20.0f;
    tray->topPadding = 40.0f;
    // The parking object is inactive, so a piece moved under it disappears from view without its
    // own active flag being touched.
    tray->notConerPiecesParent = parked->GetTransform()->HandleOf<engine::Transform>();
    trayGuide = std::make_shared<FakeGuide>();
    tray->hooks.guide = trayGuide;
    trayObject->SetActive(true);

    GameObject* bar = GameObject::CreateWith<RectTransform>("ToolBar", canvas);
    bar->SetActive(false);
    auto child = [bar](const char* name) {
      return GameObject::CreateWith<RectTransform>(name, bar);
    };
    txt = child("TipCount")->AddComponent<engine::Text>();
    tipCountObject = txt->GetGameObject();
    videoIcon = child("VideoIcon");
    txtBg = child("TxtBg")->AddComponent<engine::Image>();
    chooser = child("Themes");
    GameObject* cardObject = child("Card");
    card = cardObject->AddComponent<GetTipsAdItem>();
    ads = std::make_shared<FakeAds>();
    // Card and tool bar share one fake, so shows lists the requests of both in order. The timing
    // tells them apart: hint_1 comes from the hint button, hint_2 from the card.
    card->hooks.ads = ads;
    auto button = [&child](const char* name) {
      GameObject* go = child(name);
      auto* b = go->AddComponent<CustomStateButton>();
      b->imgSelectedBg = GameObject::CreateWith<RectTransform>("Selected", go)
                             ->AddComponent<engine::Image>()
                             ->HandleOf<engine::Image>();
      return b->HandleOf<CustomStateButton>();
    };

    toolBar = bar->AddComponent<PuzzleToolBar>();
    toolBar->puzzle = board->HandleOf<Puzzle>();
    toolBar->puzzlePanel = viewportScale->HandleOf<PuzzlePanel>();
    toolBar->puzzlePiecesPanel = tray->HandleOf<PuzzlePiecesPanel>();
    toolBar->adItem = card->HandleOf<GetTipsAdItem>();
    toolBar->bgChangeView = chooser->GetHandle();
    toolBar->txtTipCount = txt->HandleOf<engine::Text>();
    toolBar->objTipCount = tipCountObject->GetHandle();
    toolBar->objVideoIcon = videoIcon->GetHandle();
    toolBar->imgTxtTipBg = txtBg->HandleOf<engine::Image>();
    toolBar->btnClear = button("Clear");
    toolBar->btnSort = button("Sort");
    toolBar->btnShowPicture = button("Picture");
    toolBar->btnChangeBG = button("Theme");
    toolBar->hooks.ads = ads;
    GameObject* viewerObject = GameObject::CreateWith<RectTransform>("Viewer", canvas);
    Rt(viewerObject)->SetSizeDelta({200.0f, 200.0f});
    viewer = viewerObject->AddComponent<PuzzleImageDisplayer>();
    toolBar->pictureDisplayer = viewer->HandleOf<PuzzleImageDisplayer>();
    barGuide = std::make_shared<FakeGuide>();
    toolBar->hooks.guide = barGuide;
  }

  // Creates the tool bar (reading "tipCount") and starts a 4 x 4 game with every piece in the
  // tray.
  void Start() {
    // Anything the tool bar reads on activation, such as "tipCount" or ads->ready, has to be set
    // before Start().
    toolBar->GetGameObject()->SetActive(true);
    board->Initialize(Tools::PuzzleFactory::FromEdgePresets(4, 4, {}, 0, "pic", "set"), {}, nullptr,
                      kCell);
    Frame();
    ASSERT_TRUE(board->isActive);
    // None is the state the tests expect of a piece lying in the tray. It is set before the tray
    // takes the pieces over, so all 16 start out neither loose nor locked.
    for (PuzzlePiece* p : board->PuzzlePieces)
      p->State = PuzzlePieceState::None;
    tray->Initialize(board->PuzzlePieces);
    Frame();
  }
  // Child order is slot order, so comparing two results compares the arrangement of the tray.
  // Children without a PuzzlePiece are skipped, and parked pieces are absent because they hang
  // under another parent.
  std::vector<PuzzlePiece*> Slots() const {
    std::vector<PuzzlePiece*> out;
    for (int i = 0; i < row->GetGameObject()->ChildCount(); ++i) {
      if (auto* p = row->GetGameObject()->GetChild(i)->GetComponent<PuzzlePiece>())
        out.push_back(p);
    }
    return out;
  }
  // Locks a piece in its cell as the drop check would.
  void Lock(int x, int y) {
    PuzzlePiece* p = board->PieceAt(x, y);
    p->GetGameObject()->SetParent(board->GetGameObject(), true);
    p->GetTransform()->SetPosition(board->GetPiecesPositionByIndexPos(x, y));
    // The check itself does the locking, so the piece must already be a child of the board and
    // exactly on its cell. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(board->CheckPuzzlePiece(*p));
    ASSERT_EQ(p->State, PuzzlePieceState::Board);
  }
  // Puts a piece loose on the play area, far from its cell.
  PuzzlePiece* Loose(int x, int y, Vector2 at) {
    PuzzlePiece* p = board->PieceAt(x, y);
    // Taking a new parent removes the piece from the tray row, so Slots() shrinks by one for each
    // loose piece.
    p->GetGameObject()->SetParent(board->GetGameObject(), true);
    p->GetGameObject()->SetActive(true);
    // The state is written directly instead of through a drag, so pointer events are not switched
    // on here. A test that wants to press the piece must enable them itself.
    p->State = PuzzlePieceState::Overlay;
    p->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    return p;
  }
  int Count(PuzzlePieceState state) const {
    return static_cast<int>(std::count_if(board->PuzzlePieces.begin(), board->PuzzlePieces.end(),
                                          [state](PuzzlePiece* p) { return p->State == state; }));
  }
  void Seconds(double s) { runner->RunSeconds(s); }
  bool IsSelected() const { return toolBar->btnSort.Get()->IsSelected(); }
  // -99 is returned when nothing is stored, which keeps a missing value apart from a stored 0.
  int StoredTips() const { return engine::Preferences().GetInt("tipCount", -99); }

  engine::ScopedMemoryPreferences prefs;
  PuzzlePanel* viewportScale = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  RectTransform* row = nullptr;
  GameObject* parked = nullptr;
  PuzzlePiecesPanel* tray = nullptr;
  PuzzleToolBar* toolBar = nullptr;
  GetTipsAdItem* card = nullptr;
  PuzzleImageDisplayer* viewer = nullptr;
  engine::Text* txt = nullptr;
  GameObject* tipCountObject = nullptr;
  GameObject* videoIcon = nullptr;
  engine::Image* txtBg = nullptr;
  GameObject* chooser = nullptr;
  std::shared_ptr<FakeAds> ads;
  std::shared_ptr<FakeGuide> trayGuide;
  std::shared_ptr<FakeGuide> barGuide;
};

// --- the hint count ---

struct CountViewCase {
  int stored;  // -99: none stored
  bool adReady;
  // "unset" means that the view did not write the text at all.
  std::string text;
  bool videoIcon;
  int storedAfter;
};

class TipCountViewTest : public ToolBarTest, public ::testing::WithParamInterface<CountViewCase> {};

TEST_P(TipCountViewTest, ShowsTheCountOrTheAdIconAndStoresIt) {
  const CountViewCase& c = GetParam();
  // For -99 the key is left out, so the row tests the starting value given to a new player, which
  // is 3.
  if (c.stored != -99) engine::Preferences().SetInt("tipCount", c.stored);
  ads->ready = c.adReady;
  // A marker that shows whether the text was written. With a count of 0 and an ad ready, the count
  // object is merely hidden and the marker survives.
  txt->SetText("unset");
  toolBar->GetGameObject()->SetActive(true);
  EXPECT_EQ(txt->GetText(), c.text);
  EXPECT_EQ(videoIcon->ActiveSelf(), c.videoIcon);
  EXPECT_EQ(tipCountObject->ActiveSelf(), !c.videoIcon);
  // The stored number is limited below but not above: -5 becomes 0, while 120 is kept even though
  // the view shows "99+".
  EXPECT_EQ(StoredTips(), c.storedAfter);
  if (c.videoIcon) {
    EXPECT_EQ(txtBg->GetColor(), PuzzleToolBar::kAdTipColor);
  }
  // Only a count of 0 with no ad waits for the next loaded ad.
  EXPECT_EQ(ads->readyAction != nullptr, c.storedAfter == 0 && !c.adReady);
}

// 99 and 100 lie on either side of the "99+" limit. The row with -5 is also the one that expects a
// waiting ready action, since it ends at 0 with no ad.
INSTANTIATE_TEST_SUITE_P(Tables, TipCountViewTest,
                         ::testing::Values(CountViewCase{-99, false, "3", false, 3},
                                           CountViewCase{120, false, "99+", false, 120},
                                           CountViewCase{100, true, "99+", false, 100},
                                           CountViewCase{99, false, "99", false, 99},
                                           CountViewCase{-5, false, "0", false, 0},
                                           CountViewCase{0, true, "unset", true, 0}));

TEST_F(ToolBarTest, ALoadedAdRefreshesAnEmptyCountWhileActive) {
  engine::Preferences().SetInt("tipCount", 0);
  toolBar->GetGameObject()->SetActive(true);
  ASSERT_TRUE(ads->readyAction);
  ads->ready = true;
  // The action is copied out and the field cleared before the call, so the refresh it causes can
  // register a new action without replacing the function that is running.
  auto action = ads->readyAction;
  ads->readyAction = nullptr;
  action();
  EXPECT_TRUE(videoIcon->ActiveSelf());
  EXPECT_TRUE(toolBar->IsRewardedAdReady);
  // Inactive, the call does nothing.
  ads->ready = false;
  // Refreshing with no ad sets IsRewardedAdReady back to false and registers a fresh action. The
  // flag staying false at the end therefore shows that the late call was ignored, not that it was
  // never set.
  toolBar->RefreshTipCountView(0);
  action = ads->readyAction;
  toolBar->GetGameObject()->SetActive(false);
  ads->ready = true;
  action();
  EXPECT_FALSE(toolBar->IsRewardedAdReady);
}

// --- hints ---

TEST_F(ToolBarTest, ThreeHintsOnAFreshStartThenAdsOnly) {
  Start();
  ASSERT_EQ(toolBar->autoSnapCount, 3);
  for (int i = 0; i < 3; ++i) {
    toolBar->OnButtonTipClicked();
    // The wait lets a hint finish, because a click during a running hint is ignored and the loop
    // would then use fewer than three.
    Seconds(2.0);
    EXPECT_FALSE(toolBar->isAutoSnaping);
  }
  EXPECT_EQ(toolBar->autoSnapCount, 0);
  EXPECT_EQ(toolBar->curUseHintCount, 3);
  EXPECT_EQ(StoredTips(), 0);
  EXPECT_EQ(txt->GetText(), "0");
  // 16 pieces, 2 a hint.
  EXPECT_EQ(Count(PuzzlePieceState::Board), 6);

  // At 0 the button asks for an ad; with none ready nothing is added.
  toolBar->OnButtonTipClicked();
  EXPECT_EQ(ads->shows, (std::vector<Hooks::TimingType>{Hooks::TimingType::hint_1}));
  EXPECT_EQ(toolBar->autoSnapCount, 0);
  // With one ready, the reward adds one hint.
  ads->ready = true;
  toolBar->OnButtonTipClicked();
  // The hint is added when the ad pays out, not when it is requested. The count goes from 0 to 1
  // here, and the view and the stored value follow in the same call.
  ads->Reward();
  EXPECT_EQ(toolBar->autoSnapCount, 1);
  EXPECT_EQ(toolBar->curGetHintCount, 1);
  EXPECT_EQ(txt->GetText(), "1");
  EXPECT_EQ(StoredTips(), 1);
}

TEST_F(ToolBarTest, HintPlacesTrayCandidatesBeforeLoosePiecesAndNoMore) {
  Start();
  // 16 - 1 locked = 15 not locked: 2 pieces. (1,0) is locked, so (1,1) neighbours it; the
  // border pieces are candidates too. (2,0) lies loose and comes earlier in board order than the
  // tray candidates after it, but tray pieces go first.
  Lock(1, 0);
  PuzzlePiece* loose = Loose(2, 0, {60.0f, 900.0f});
  PuzzlePiece* inner = board->PieceAt(2, 2);  // no locked neighbour: never a candidate
  const std::vector<PuzzlePiece*> candidates = tray->GetCanSnapPieces(board->PuzzlePieces);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), board->PieceAt(1, 1)), 1);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), inner), 0);
  // The list holds all 12 border pieces, including the locked (1,0) and the loose (2,0). It says
  // which pieces qualify, and the hint still has to pass over those already in place.
  EXPECT_EQ(candidates.size(), 13u);  // 12 border pieces and (1,1)

  toolBar->OnButtonTipClicked();
  EXPECT_TRUE(toolBar->isAutoSnaping);
  toolBar->OnButtonTipClicked();  // ignored while running
  Seconds(2.0);
  // One locked by the test plus two placed by the hint. Walking the first row, (0,0) is taken,
  // (1,0) is already locked, (2,0) is loose and has to wait, so (3,0) is the second.
  EXPECT_EQ(Count(PuzzlePieceState::Board), 3);
  EXPECT_EQ(board->PieceAt(0, 0)->State, PuzzlePieceState::Board);
  EXPECT_EQ(board->PieceAt(3, 0)->State, PuzzlePieceState::Board);
  EXPECT_EQ(loose->State, PuzzlePieceState::Overlay);
  EXPECT_EQ(inner->State, PuzzlePieceState::None);
  EXPECT_EQ(toolBar->autoSnapCount, 2);
  EXPECT_EQ(toolBar->curUseHintCount, 1);
  EXPECT_EQ(trayGuide->calls, (std::vector<std::string>{"stop", "finish"}));
  // The placed pieces left the tray row (16 - 1 locked - 1 loose - 2).
  EXPECT_EQ(Slots().size(), 12u);
}

TEST_F(ToolBarTest, LoosePiecesAreTakenWhenTheTrayHasTooFewCandidates) {
  Start();
  // Only inner pieces stay in the tray; every border piece but (0,0) and (3,3) is locked, and
  // those two lie loose. Not locked: 4 inner + 2 loose = 6: 2 pieces.
  for (PuzzlePiece* p : std::vector<PuzzlePiece*>(board->PuzzlePieces)) {
    if (!p->isCorner || p->Cell() == engine::Vector2Int{0, 0} ||
        p->Cell() == engine::Vector2Int{3, 3})
      continue;
    Lock(p->indexX, p->indexY);
  }
  Loose(0, 0, {60.0f, 900.0f});
  Loose(3, 3, {480.0f, 900.0f});
  // Candidates: 12 border pieces and the 4 inner ones (each beside a locked piece): 16 > 2.
  toolBar->OnButtonTipClicked();
  Seconds(2.0);
  // The tray's inner candidates go first.
  EXPECT_EQ(Count(PuzzlePieceState::Board), 12);
  EXPECT_EQ(board->PieceAt(0, 0)->State, PuzzlePieceState::Overlay);
  EXPECT_EQ(board->PieceAt(1, 1)->State, PuzzlePieceState::Board);
  EXPECT_EQ(board->PieceAt(2, 1)->State, PuzzlePieceState::Board);
}

TEST_F(ToolBarTest, HintWhenEverythingIsLockedPlacesNothingAndIsNotCharged) {
  Start();
  for (PuzzlePiece* p : std::vector<PuzzlePiece*>(board->PuzzlePieces))
    Lock(p->indexX, p->indexY);
  toolBar->OnButtonTipClicked();
  Frame();
  // With no piece left to place, the hint ends at once and the count stays at 3: a hint is paid
  // for by what it places, not by the click.
  EXPECT_FALSE(toolBar->isAutoSnaping);
  EXPECT_EQ(toolBar->autoSnapCount, 3);
  EXPECT_EQ(toolBar->curUseHintCount, 0);
}

TEST_F(ToolBarTest, ToolsDoNothingBeforeTheBoardIsBuilt) {
  // Only the tool bar is activated. Start() is left out, so the board has no pieces and each
  // button has to return before it touches the tray or either guide.
  toolBar->GetGameObject()->SetActive(true);
  toolBar->OnButtonTipClicked();
  toolBar->OnButtonClearClicked();
  toolBar->OnButtonSortClicked();
  Seconds(1.0);
  EXPECT_FALSE(toolBar->isAutoSnaping);
  EXPECT_FALSE(toolBar->isSortCornerPieces);
  EXPECT_EQ(toolBar->autoSnapCount, 3);
  EXPECT_TRUE(trayGuide->calls.empty());
  EXPECT_TRUE(barGuide->calls.empty());
}

TEST_F(ToolBarTest, ToolsLeaveThePieceAFingerCarries) {
  Start();
  for (PuzzlePiece* p : std::vector<PuzzlePiece*>(board->PuzzlePieces)) {
    if (p->Cell() != engine::Vector2Int{0, 0} && p->Cell() != engine::Vector2Int{3, 3})
      Lock(p->indexX, p->indexY);
  }
  PuzzlePiece* held = Loose(0, 0, {120.0f, 860.0f});
  PuzzlePiece* free = Loose(3, 3, {420.0f, 860.0f});
  // Loose() does not switch pointer events on, and without them the press would not take hold of
  // the piece.
  held->SetPointerEventsEnabled(true);
  Press(1, Pos(held));
  ASSERT_TRUE(held->HoldsPointer());

  toolBar->OnButtonClearClicked();
  EXPECT_EQ(held->State, PuzzlePieceState::Overlay);
  // Clear passes over the held piece and sends the other to the tray. Pulling a piece from under a
  // finger would leave the drag working on something that has moved elsewhere.
  EXPECT_EQ(free->State, PuzzlePieceState::None);

  // Back on the board loose; a hint of two places the free one only, and is charged.
  Loose(3, 3, {420.0f, 860.0f});
  toolBar->OnButtonTipClicked();
  Seconds(1.0);
  EXPECT_EQ(free->State, PuzzlePieceState::Board);
  EXPECT_EQ(held->State, PuzzlePieceState::Overlay);
  EXPECT_EQ(toolBar->autoSnapCount, 2);
  // The finger is lifted and a frame run so that the test does not end with a press still open.
  Release(1);
  Frame();
}

TEST_F(ToolBarTest, AFinishedPuzzleOffersNoHints) {
  ads->ready = true;
  Start();
  // 19 s is just under the 20 s an offer needs. The puzzle is then finished, and 30 more seconds
  // would be ample for an offer if the idle time still counted.
  Seconds(19.0);
  for (PuzzlePiece* p : std::vector<PuzzlePiece*>(board->PuzzlePieces))
    Lock(p->indexX, p->indexY);
  Seconds(30.0);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
}

TEST_F(ToolBarTest, ABoardThatRefusesHintsChargesNothing) {
  Start();
  // The board keeps its own count of used hints, separate from the tool bar's autoSnapCount.
  // Setting it to 3 makes the board refuse, and the tool bar must not charge for a refused hint.
  board->curUsedAutoSnapCount = 3;
  toolBar->OnButtonTipClicked();
  Seconds(1.0);
  EXPECT_FALSE(toolBar->isAutoSnaping);
  EXPECT_EQ(toolBar->autoSnapCount, 3);
  EXPECT_EQ(Count(PuzzlePieceState::Board), 0);
  EXPECT_TRUE(trayGuide->calls.empty());
}

TEST_F(ToolBarTest, ATrayStoppedMidHintLeavesTheHintRunningUntilActivation) {
  Start();
  toolBar->OnButtonTipClicked();
  Frame();
  {
    engine::LogCapture quiet;  // the cancelled hint ends the tool bar's routine with a log line
    // Switching the tray off cancels the hint halfway. The charge comes when a hint completes, so
    // the count stays at 3, but the running flag stays set as well and would block further clicks
    // until the tool bar is activated again.
    tray->GetGameObject()->SetActive(false);
    Seconds(1.0);
  }
  EXPECT_TRUE(toolBar->isAutoSnaping);
  EXPECT_EQ(toolBar->autoSnapCount, 3);
  toolBar->GetGameObject()->SetActive(false);
  toolBar->GetGameObject()->SetActive(true);
  EXPECT_FALSE(toolBar->isAutoSnaping);
}

TEST_F(ToolBarTest, GameHookResetsAndReadsThePerGameCounts) {
  Start();
  ToolBarGameHook hook(toolBar->HandleOf<PuzzleToolBar>());
  toolBar->OnButtonTipClicked();
  Seconds(1.0);
  EXPECT_EQ(hook.curUseHintCount(), 1);
  hook.RefrashGameData();
  EXPECT_EQ(hook.curUseHintCount(), 0);
  // The count was 3 and one hint was used. Resetting the game data clears the per-game number and
  // leaves the player's stock alone.
  EXPECT_EQ(toolBar->autoSnapCount, 2);  // the held hints carry over
}

// --- the idle offer ---

TEST_F(ToolBarTest, TwentyIdleSecondsWithAnAdShowTheOfferForFifteen) {
  ads->ready = true;
  Start();
  ASSERT_TRUE(toolBar->IsRewardedAdReady);
  Seconds(10.0);
  toolBar->OnPuzzleSnap();  // a snap restarts the idle time
  // 29 s have passed since the start but just 19 since the snap, so no offer is due yet. The next
  // 1.1 s bring the idle time to 20.1 s.
  Seconds(19.0);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
  Seconds(1.1);
  ASSERT_TRUE(card->GetGameObject()->ActiveSelf());
  Seconds(15.1);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
  // The idle time starts again when an offer runs out, so just a fraction of a second has gathered
  // here. The unwatched offer adds no hint.
  EXPECT_LT(toolBar->cdTimer, 1.0f);
  EXPECT_EQ(toolBar->autoSnapCount, 3);

  // The next offer, watched: two hints.
  Seconds(20.1);
  ASSERT_TRUE(card->GetGameObject()->ActiveSelf());
  card->OnAdButtonClicked();
  ads->Reward();
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
  // 3 + 2 = 5, since a watched offer is worth two hints where the button's ad gives one. The
  // single entry in shows confirms that the expired offer requested no ad.
  EXPECT_EQ(toolBar->autoSnapCount, 5);
  EXPECT_EQ(toolBar->curGetHintCount, 2);
  EXPECT_EQ(StoredTips(), 5);
  EXPECT_EQ(ads->shows, (std::vector<Hooks::TimingType>{Hooks::TimingType::hint_2}));
}

TEST_F(ToolBarTest, NoOfferWithoutAnAdAtTheLastRefresh) {
  Start();
  ads->ready = true;  // loaded after the last refresh: not seen
  // The tool bar goes by the answer it stored at its last refresh and does not ask again while
  // idling. With 3 hints in hand there is also no ready action waiting, so 25 idle seconds bring
  // no offer.
  Seconds(25.0);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
}

// --- the border filter ---

TEST_F(ToolBarTest, FilterParksInnerTrayPiecesAndRestoresTheirOrder) {
  Start();
  PuzzlePiece* looseInner = Loose(1, 1, {60.0f, 900.0f});
  const std::vector<PuzzlePiece*> before = Slots();
  toolBar->OnButtonSortClicked();
  EXPECT_TRUE(toolBar->isSortCornerPieces);
  EXPECT_TRUE(tray->isSortCornerPieces);
  EXPECT_TRUE(IsSelected());
  for (PuzzlePiece* p : Slots())
    EXPECT_TRUE(p->isCorner);
  // One inner piece is loose, so the tray held 15. Parking the other three inner pieces leaves the
  // 12 border ones.
  EXPECT_EQ(Slots().size(), 12u);
  // A loose inner piece is hidden where it lies instead of being parked, so it shows up again in
  // the same place when the filter goes off.
  EXPECT_FALSE(looseInner->GetGameObject()->ActiveSelf());
  EXPECT_EQ(barGuide->calls, (std::vector<std::string>{"stop", "finish"}));

  toolBar->OnButtonSortClicked();
  EXPECT_FALSE(tray->isSortCornerPieces);
  EXPECT_FALSE(IsSelected());
  std::vector<PuzzlePiece*> expected = before;
  std::erase(expected, looseInner);
  EXPECT_EQ(Slots(), expected);
  EXPECT_TRUE(looseInner->GetGameObject()->ActiveSelf());
}

TEST_F(ToolBarTest, CompletingTheBorderSwitchesTheFilterOff) {
  Start();
  const std::vector<PuzzlePiece*> before = Slots();
  toolBar->OnButtonSortClicked();
  for (PuzzlePiece* p : std::vector<PuzzlePiece*>(board->PuzzlePieces)) {
    if (p->isCorner) Lock(p->indexX, p->indexY);
  }
  EXPECT_TRUE(board->IsAllCornerFinished);
  // No button was pressed: locking the last border piece turns the filter off. The four inner
  // pieces must come back in their old order, or the player would face an empty tray.
  EXPECT_FALSE(toolBar->isSortCornerPieces);
  EXPECT_FALSE(IsSelected());
  std::vector<PuzzlePiece*> expected;
  for (PuzzlePiece* p : before) {
    if (!p->isCorner) expected.push_back(p);
  }
  EXPECT_EQ(Slots(), expected);
  // With the border complete and the filter off the button does nothing.
  barGuide->calls.clear();
  toolBar->OnButtonSortClicked();
  EXPECT_FALSE(toolBar->isSortCornerPieces);
  EXPECT_TRUE(barGuide->calls.empty());
}

// --- clear ---

TEST_F(ToolBarTest, ClearSendsLooseUnclusteredPiecesToTheEndOfTheTray) {
  Start();
  PuzzlePiece* a = Loose(1, 1, {60.0f, 900.0f});
  PuzzlePiece* b = Loose(2, 2, {480.0f, 900.0f});
  // Two true neighbours joined into a cluster stay.
  PuzzlePiece* c = Loose(1, 2, {200.0f, 800.0f});
  PuzzlePiece* d = Loose(2, 1, {300.0f, 700.0f});
  board->PieceAt(1, 3)->State = PuzzlePieceState::None;
  PuzzlePieceCluster* cluster = board->CreateCluster();
  c->JoinCluster(cluster, PuzzlePieceEventOrigin::Player);
  d->JoinCluster(cluster, PuzzlePieceEventOrigin::Player);
  ASSERT_EQ(board->GetNoConnectPiecesOnBorad(), (std::vector<PuzzlePiece*>{a, b}));
  // Four of the 16 pieces are loose, so this is 12, and the two cleared ones should take slots 12
  // and 13.
  const size_t inTray = Slots().size();

  toolBar->OnButtonClearClicked();
  for (PuzzlePiece* p : {a, b}) {
    // State, parent and order are checked before any time passes. They change at once, while the
    // slide to the slot takes a moment and is checked after the wait.
    EXPECT_EQ(p->State, PuzzlePieceState::None);
    EXPECT_FALSE(p->PointerEventsEnabled());
    EXPECT_EQ(p->GetGameObject()->Parent(), row->GetGameObject());
  }
  const std::vector<PuzzlePiece*> slots = Slots();
  ASSERT_EQ(slots.size(), inTray + 2);
  EXPECT_EQ(slots[inTray], a);
  EXPECT_EQ(slots[inTray + 1], b);
  EXPECT_EQ(c->State, PuzzlePieceState::Overlay);
  EXPECT_EQ(d->GetGameObject()->Parent(), board->GetGameObject());
  Seconds(0.3);
  // b sits in slot 13, so its x is 50 + 70 * 13 = 960.
  const float k = static_cast<float>(inTray + 1);
  EXPECT_EQ(Rt(b->GetGameObject())->AnchoredPosition(), (Vector2{50.0f + 70.0f * k, 70.0f}));
  EXPECT_EQ(b->GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(ToolBarTest, ClearedInnerPiecesWaitOutTheFilterThenJoinTheTrayEnd) {
  Start();
  PuzzlePiece* inner = Loose(1, 1, {60.0f, 900.0f});
  PuzzlePiece* border = Loose(0, 1, {480.0f, 900.0f});
  toolBar->OnButtonSortClicked();
  toolBar->OnButtonClearClicked();
  // The filter had already hidden this piece, yet clear still collects it. Since it is not a
  // border piece, it goes to the parking object and the filtered tray stays free of inner pieces.
  EXPECT_EQ(inner->GetGameObject()->Parent(), parked);
  EXPECT_EQ(border->GetGameObject()->Parent(), row->GetGameObject());
  Seconds(0.3);
  toolBar->OnButtonSortClicked();
  const std::vector<PuzzlePiece*> slots = Slots();
  ASSERT_EQ(slots.size(), 16u);
  // The border piece entered the row at once and the inner one after the filter went off, so the
  // inner piece comes last although both were cleared by the same click.
  EXPECT_EQ(slots.back(), inner);
}

// --- viewer, themes and activation ---

TEST_F(ToolBarTest, ViewerAndThemeButtonsFollowTheirPanels) {
  Start();
  toolBar->OnButtonShowPictureClicked();
  EXPECT_TRUE(viewer->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(toolBar->btnShowPicture.Get()->IsSelected());
  toolBar->OnButtonShowPictureClicked();
  EXPECT_FALSE(viewer->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(toolBar->btnShowPicture.Get()->IsSelected());

  toolBar->OnButtonChangeBGClicked();
  EXPECT_TRUE(chooser->ActiveSelf());
  EXPECT_TRUE(toolBar->btnChangeBG.Get()->IsSelected());
  toolBar->OnButtonShowPictureClicked();
  // Panels closed by their own buttons: the tool buttons follow within a frame.
  chooser->SetActive(false);
  viewer->Hide();
  // The panels were closed without the tool bar being told, so its buttons can notice it just when
  // a frame runs.
  Frame();
  EXPECT_FALSE(toolBar->btnChangeBG.Get()->IsSelected());
  EXPECT_FALSE(toolBar->btnShowPicture.Get()->IsSelected());
}

TEST_F(ToolBarTest, ActivationResetsToolsFilterViewerAndOffer) {
  ads->ready = true;
  Start();
  // Read before the viewer is moved, so the last checks can tell a real return to the starting
  // place from a viewer that simply stayed where it was.
  const Vector2 home = Rt(viewer->GetGameObject())->AnchoredPosition();
  toolBar->OnButtonSortClicked();
  toolBar->OnButtonShowPictureClicked();
  Rt(viewer->GetGameObject())->SetAnchoredPosition({40.0f, 40.0f});
  toolBar->OnButtonChangeBGClicked();
  Seconds(20.1);
  ASSERT_TRUE(card->GetGameObject()->ActiveSelf());
  // The four inner pieces are parked at this point. Activation clears the filter flags but leaves
  // these pieces where they are, so the number must be the same afterwards.
  const size_t parkedCount = static_cast<size_t>(parked->ChildCount());

  toolBar->GetGameObject()->SetActive(false);
  toolBar->GetGameObject()->SetActive(true);
  for (auto* b :
       {&toolBar->btnClear, &toolBar->btnSort, &toolBar->btnShowPicture, &toolBar->btnChangeBG})
    EXPECT_FALSE(b->Get()->IsSelected());
  EXPECT_FALSE(toolBar->isSortCornerPieces);
  EXPECT_FALSE(tray->isSortCornerPieces);
  EXPECT_EQ(static_cast<size_t>(parked->ChildCount()), parkedCount);  // no piece moved
  EXPECT_FALSE(viewer->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Rt(viewer->GetGameObject())->AnchoredPosition(), home);
  EXPECT_FALSE(chooser->ActiveSelf());
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
  // No frame has run since the activation, so the timer has to be at zero and not merely small.
  EXPECT_FLOAT_EQ(toolBar->cdTimer, 0.0f);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
