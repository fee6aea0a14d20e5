// The optional piece components: the animation reset, the tilt and shadow switches, and the state
// of their tweens while the board runs frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board_test_fixture.h"
#include "engine/core/template.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/screen.h"
#include "engine/ui/shadow.h"
#include "puzzle/board/cluster_shadow_default_effect.h"
#include "puzzle/board/cluster_shadow_effects_handler.h"
#include "puzzle/board/puzzle_piece_effects_animation.h"
#include "puzzle/board/puzzle_piece_effects_drag_tilt.h"
#include "puzzle/board/puzzle_piece_shadow.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "ui/tween_color.h"
#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

struct PiecePlacement {
  bool tilt = true;
  bool shadow = true;
  bool interaction = true;
  bool animation = true;
};

class PieceEffectsTest : public BoardFixture {
 protected:
  // The piece template as the scenes would author it: the piece, its drag handler and the effects.
  void UsePieces(PiecePlacement placed) {
    board->puzzlePiecePrefab = engine::Template("Piece", [placed] {
      auto root = std::make_unique<engine::GameObject>("PuzzlePiece",
                                                       std::make_unique<engine::RectTransform>());
      root->AddComponent<PuzzlePiece>();
      if (placed.interaction) {
        auto* f = root->AddComponent<FakeInteraction>();
        root->GetComponent<PuzzlePiece>()->SetInteraction(f);
      }
      root->AddComponent<PuzzlePieceDragTilt>()->SetEnabled(placed.tilt);
      root->AddComponent<PuzzlePieceShadow>()->SetEnabled(placed.shadow);
      auto fx = std::make_unique<engine::GameObject>("Fx");
      auto* a = fx->AddComponent<Tween::ValueTween>();
      a->from = 0.25f;
      a->to = 1.0f;
      auto* b = fx->AddComponent<Tween::ValueTween>();
      b->from = 2.0f;
      b->to = 3.0f;
      b->playbackTime = 0.5f;
      auto* anim = root->AddComponent<PuzzlePieceAnimation>();
      anim->SetEnabled(placed.animation);
      anim->pieceAnimationType = PuzzlePieceAnimationType::SnappedToClusterAnimation;
      anim->animations = {a->HandleOf<engine::tween::PlaybackTween>(),
                          b->HandleOf<engine::tween::PlaybackTween>()};
      engine::GameObject::Attach(std::move(fx), root.get());
      return root;
    });
  }

  static PuzzlePieceDragTilt* Tilt(PuzzlePiece* p) {
    return p->GetComponent<PuzzlePieceDragTilt>();
  }
  static PuzzlePieceShadow* ShadowOf(PuzzlePiece* p) {
    return p->GetComponent<PuzzlePieceShadow>();
  }
  static std::vector<Tween::ValueTween*> Tweens(PuzzlePiece* p) {
    std::vector<Tween::ValueTween*> out;
    for (const auto& h : p->GetComponent<PuzzlePieceAnimation>()->animations)
      out.push_back(static_cast<Tween::ValueTween*>(h.Get()));
    return out;
  }
  // Shadow distance and colour both "none".
  static void ExpectNoShadow(PuzzlePiece* p) {
    engine::Shadow* s = ShadowOf(p)->shadowComponent.Get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->EffectDistance(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(s->EffectColor(), engine::Color::Clear());
  }
};

TEST_F(PieceEffectsTest, ResetReturnsEveryAnimationTweenToItsStart) {
  UsePieces({});
  Start(2, 2);
  PuzzlePiece* p = At(0, 0);
  auto* anim = p->GetComponent<PuzzlePieceAnimation>();
  EXPECT_EQ(anim->PuzzlePieceAnimationType(), PuzzlePieceAnimationType::SnappedToClusterAnimation);
  EXPECT_EQ(anim->puzzlePiece.Get(), p);

  anim->PlayAnimations();
  runner->RunSeconds(0.5);  // the shorter one ends after 0.3 s, the longer after 0.5 s
  std::vector<Tween::ValueTween*> tweens = Tweens(p);
  EXPECT_FALSE(tweens[0]->isPlaying());
  EXPECT_FALSE(tweens[1]->isPlaying());
  EXPECT_FLOAT_EQ(tweens[0]->AppliedValue(), 1.0f);
  EXPECT_FLOAT_EQ(tweens[1]->AppliedValue(), 3.0f);

  std::vector<float> reported;
  tweens[0]->_onProgress.AddListener([&](float r) { reported.push_back(r); });
  board->Clear();  // resets every piece
  EXPECT_FLOAT_EQ(tweens[0]->AppliedValue(), 0.25f);
  EXPECT_FLOAT_EQ(tweens[1]->AppliedValue(), 2.0f);
  EXPECT_EQ(reported, std::vector<float>{0.0f});
  runner->RunFrames(4);  // a finished tween stays at its start
  EXPECT_FLOAT_EQ(tweens[0]->AppliedValue(), 0.25f);
}

TEST_F(PieceEffectsTest, DisabledAnimationPlaysNothingButStillResets) {
  UsePieces({.animation = false});
  Start(2, 2);
  PuzzlePiece* p = At(1, 0);
  std::vector<Tween::ValueTween*> tweens = Tweens(p);
  p->GetComponent<PuzzlePieceAnimation>()->PlayAnimations();
  EXPECT_FALSE(tweens[0]->isPlaying());
  tweens[1]->Progress(1.0f, Tween::PlaybackDirection::FORWARD);
  p->ResetToDefault();
  EXPECT_FLOAT_EQ(tweens[1]->AppliedValue(), 2.0f);
}

// The ring reaches pieces in order of distance, each once, plays only the animations of its type,
// and ends at its largest radius.
TEST_F(PieceEffectsTest, RingPlaysPiecesAsItReachesThem) {
  UsePieces({});
  Start(2, 2);
  const float size = board->PuzzlePieceRectSize;
  ASSERT_GT(size, 0.0f);
  PuzzlePiece* near = At(0, 0);
  PuzzlePiece* middle = At(1, 0);
  PuzzlePiece* far = At(0, 1);
  near->GetTransform()->SetLocalPosition({0.5f * size, 0.0f, 0.0f});
  middle->GetTransform()->SetLocalPosition({0.0f, -1.5f * size, 0.0f});
  far->GetTransform()->SetLocalPosition({2.5f * size, 0.0f, 0.0f});
  auto playing = [&](PuzzlePiece* p) { return Tweens(p)[0]->isPlaying(); };
  std::vector<engine::Handle<PuzzlePiece>> pieces;
  for (PuzzlePiece* p : {near, middle, far})
    pieces.push_back(p->HandleOf<PuzzlePiece>());

  // A ring of the other type reaches them all and plays nothing.
  board->StartRoutine(board->CirclePiecesAnimationRoutine(
      {}, pieces, PuzzlePieceAnimationType::SnappedToBoardAnimation, 3.0f, 4.0f));
  runner->RunSeconds(1.0);
  EXPECT_FALSE(playing(near) || playing(middle) || playing(far));

  // One piece size a second, up to two sizes.
  const engine::RoutineId ring = board->StartRoutine(board->CirclePiecesAnimationRoutine(
      {}, pieces, PuzzlePieceAnimationType::SnappedToClusterAnimation, 2.0f, 1.0f));
  runner->RunSeconds(0.25);
  EXPECT_FALSE(playing(near));
  runner->RunSeconds(0.3125);
  EXPECT_TRUE(playing(near));
  EXPECT_FALSE(playing(middle));
  runner->RunSeconds(1.0);
  EXPECT_TRUE(playing(middle));
  runner->RunSeconds(1.0);
  EXPECT_FALSE(engine::RoutineScheduler::Main().IsRunning(ring));
  EXPECT_FALSE(playing(far));  // beyond the largest radius

  // The corner ring only counts up to twice the row count (4 here) and touches nothing.
  const engine::RoutineId corner = board->StartRoutine(board->ConerCirclePiecesAnimationRoutine(
      far->HandleOf<PuzzlePiece>(), PuzzlePieceAnimationType::SnappedToClusterAnimation, 2.0f));
  runner->RunSeconds(1.5);
  EXPECT_TRUE(engine::RoutineScheduler::Main().IsRunning(corner));
  runner->RunSeconds(1.0);
  EXPECT_FALSE(engine::RoutineScheduler::Main().IsRunning(corner));
  EXPECT_FALSE(playing(far));
}

// Snap switches both components off and levels the piece; a reset brings back the placed state.
TEST_F(PieceEffectsTest, TiltAndShadowSwitchWithSnapsAndResets) {
  struct Case {
    PiecePlacement placed;
    bool snapToCluster;
    bool tiltAfterCreation;
    bool shadowAfterCreation;
  };
  const Case cases[] = {
      {{}, false, true, true},
      {{}, true, true, true},
      {{.tilt = false}, false, false, true},
      {{.shadow = false}, true, true, false},
      {{.interaction = false}, false, false, true},  // no drag handler: no tilt
      {{.tilt = false, .shadow = false}, true, false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    TearDown();
    SetUp();
    UsePieces(c.placed);
    Start(2, 2);
    PuzzlePiece* p = At(0, 0);
    EXPECT_EQ(Tilt(p)->IsEnabled(), c.tiltAfterCreation);
    EXPECT_EQ(Tilt(p)->defaultState, c.tiltAfterCreation);
    EXPECT_EQ(ShadowOf(p)->IsEnabled(), c.shadowAfterCreation);
    EXPECT_EQ(ShadowOf(p)->shadowComponent.IsAlive(), c.shadowAfterCreation);

    p->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Lay(p, Away());
    Lay(At(1, 0), Away(kCell));
    p->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(12.0f, 0.0f, 0.0f));
    if (c.snapToCluster) {
      p->ConnectTo(*At(1, 0));
    } else {
      Lock(p);
    }
    runner->RunFrames(16);  // the slides end
    EXPECT_FALSE(Tilt(p)->IsEnabled());
    EXPECT_FALSE(ShadowOf(p)->IsEnabled());
    if (c.tiltAfterCreation) {
      EXPECT_EQ(p->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
      EXPECT_EQ(Tilt(p)->targetRotation, engine::Quaternion::Identity());
    }

    board->Clear();
    EXPECT_EQ(Tilt(p)->IsEnabled(), c.tiltAfterCreation);
    EXPECT_EQ(ShadowOf(p)->IsEnabled(), c.shadowAfterCreation);
    // A second game on the pooled pieces switches the same way.
    Start(2, 2);
    Lock(At(0, 0));
    EXPECT_FALSE(Tilt(p)->IsEnabled());
    board->Clear();
    EXPECT_EQ(Tilt(p)->IsEnabled(), c.tiltAfterCreation);
  }
}

TEST_F(PieceEffectsTest, TiltSpeedFollowsTheLargerScreenSide) {
  engine::Screen::SetSize(720, 1280);
  UsePieces({});
  Start(2, 2);
  EXPECT_FLOAT_EQ(Tilt(At(0, 0))->maxTiltSpeed, 0.005f * 1280.0f);
  engine::Screen::Reset();
}

// Nothing tilts a piece, so the shadow never shows, whatever the piece goes through.
TEST_F(PieceEffectsTest, ShadowStaysInvisibleThroughDragsSnapsAndResets) {
  UsePieces({});
  Start(2, 2);
  PuzzlePiece* p = At(0, 0);
  PuzzlePieceShadow* shadow = ShadowOf(p);
  // The shadow sits on the piece's image; the tween that feeds it sits on the component's object.
  ASSERT_NE(p->TargetRectTransform(), nullptr);
  EXPECT_EQ(shadow->shadowComponent->GetGameObject(), p->TargetRectTransform()->GetGameObject());
  engine::tween::ColorPlaybackTween* tween = shadow->colorTween.Get();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->GetGameObject(), p->GetGameObject());
  EXPECT_EQ(tween->from, engine::Color::Clear());
  EXPECT_EQ(tween->to, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));

  runner->RunFrames(1);
  ExpectNoShadow(p);
  FakeInteraction* finger = Carry(p);
  for (int i = 0; i < 8; ++i) {
    p->Move({10.0f, 5.0f, 0.0f}, false);
    runner->RunFrames(1);
    ExpectNoShadow(p);
  }
  finger->carried = false;
  Lock(p);
  runner->RunFrames(4);
  ExpectNoShadow(p);
  board->Clear();
  ExpectNoShadow(p);
  EXPECT_EQ(tween->playbackDirection, engine::tween::PlaybackDirection::FORWARD);
  EXPECT_FALSE(tween->isPlaying());
  runner->RunFrames(2);
  ExpectNoShadow(p);
}

// The path a tilted piece would take: shadow against the tilt, darker with it, the piece untinted.
TEST_F(PieceEffectsTest, TiltedPieceGetsAShadowAgainstTheTilt) {
  UsePieces({});
  Start(2, 2);
  PuzzlePiece* p = At(0, 0);
  Lay(p, Away());
  p->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
  runner->RunFrames(1);
  engine::Shadow* s = ShadowOf(p)->shadowComponent.Get();
  EXPECT_NEAR(s->EffectDistance().x, 0.0f, 1e-4f);
  EXPECT_NEAR(s->EffectDistance().y, -5.0f, 1e-3f);
  EXPECT_NEAR(s->EffectColor().a, 0.5f, 1e-4f);
  EXPECT_EQ(p->RenderTarget() != nullptr ? p->RenderTarget()->GetColor()
                                         : p->GetComponent<engine::RawImage>()->GetColor(),
            engine::Color::White());

  p->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());  // levelled again
  runner->RunFrames(1);
  ExpectNoShadow(p);
}

// The handler subscribes to nothing, so a game makes no cluster shadow; called by hand, it keeps
// one effect per cluster, shows it once per drag and removes it with its cluster.
TEST_F(PieceEffectsTest, ClusterShadowsStayOffUnlessTheirHandlersAreCalled) {
  auto* handler = board->GetGameObject()->AddComponent<ClustersShadowEffectHandler>();
  handler->clusterShadowTemplate = engine::Template("ClusterShadow", [] {
    auto root = std::make_unique<engine::GameObject>("ClusterShadow",
                                                     std::make_unique<engine::RectTransform>());
    root->AddComponent<engine::RawImage>();
    auto* tween = root->AddComponent<Tween::ColorTween>();
    tween->from = engine::Color::Clear();
    tween->to = engine::Color::Black();
    root->AddComponent<DefaultClusterShadowEffect>()->shadowOffset = {4.0f, -6.0f};
    return root;
  });
  Start(3, 3);
  Lay(At(0, 0), Away());
  Lay(At(1, 0), Away(kCell));
  At(0, 0)->ConnectTo(*At(1, 0));
  runner->RunFrames(16);
  ASSERT_NE(At(0, 0)->Cluster, nullptr);
  EXPECT_TRUE(handler->effects.empty());

  PuzzlePieceCluster* cluster = At(0, 0)->Cluster;
  handler->OnPuzzlePieceSnappedToCluster(At(0, 0));
  handler->OnPuzzlePieceSnappedToCluster(At(1, 0));
  ASSERT_EQ(handler->effects.size(), 1u);
  auto* effect = static_cast<DefaultClusterShadowEffect*>(handler->EffectOf(cluster));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->PuzzleView(), board);
  EXPECT_EQ(effect->currentTextureRect, (engine::Rect{0.0f, 0.0f, 2.0f, 1.0f}));
  handler->OnPieceDrag(At(2, 2));  // a lone piece has no effect: nothing happens
  handler->OnPieceDrag(At(1, 0));
  handler->OnPieceDrag(At(1, 0));
  EXPECT_TRUE(effect->State);
  EXPECT_EQ(effect->GetTransform()->Parent(), At(1, 0)->GetTransform());
  EXPECT_EQ(effect->GetGameObject()->GetSiblingIndex(), 0);
  const engine::Vector2 corner = cluster->Min();
  EXPECT_NEAR(effect->GetTransform()->Position().x, corner.x + 4.0f, 1e-3f);
  EXPECT_NEAR(effect->GetTransform()->Position().y, corner.y - 6.0f, 1e-3f);
  auto* colour = dynamic_cast<Tween::ColorTween*>(effect->colorTween.Get());
  ASSERT_NE(colour, nullptr);
  runner->RunSeconds(0.5);
  EXPECT_EQ(colour->AppliedValue(), engine::Color::Black());
  handler->OnPiecePointerUp(At(0, 0));
  EXPECT_FALSE(effect->State);
  runner->RunSeconds(0.5);
  EXPECT_EQ(colour->AppliedValue(), engine::Color::Clear());

  handler->OnClusterRemoved(cluster);
  EXPECT_TRUE(handler->effects.empty());
  EXPECT_TRUE(effect->IsDestroyed());
}

// Each piece that joins draws its mask shape into the cluster's texture, which grows to the union
// of the cells and keeps what it had.
TEST_F(PieceEffectsTest, ClusterShadowTextureGrowsWithTheMaskShapes) {
  auto* handler = board->GetGameObject()->AddComponent<ClustersShadowEffectHandler>();
  handler->clusterShadowTemplate = engine::Template("ClusterShadow", [] {
    auto root = std::make_unique<engine::GameObject>("ClusterShadow",
                                                     std::make_unique<engine::RectTransform>());
    root->AddComponent<engine::RawImage>();
    root->AddComponent<DefaultClusterShadowEffect>();
    return root;
  });
  Start(3, 3);
  // Small textures: the build set the resolution for this board, the test sets its own.
  const int savedResolution = Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution;
  Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution = 16;
  const auto tile = engine::Texture::Create(8, 8, engine::TextureFormat::R8, "tile");
  for (PuzzlePiece* p : {At(0, 0), At(1, 0), At(1, 1)}) {
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetTexture("_MaskTex", tile);
    p->SetMaterial(material);
  }
  At(0, 0)->ConnectTo(*At(1, 0));
  runner->RunFrames(16);
  auto& device = static_cast<engine::NullDevice&>(engine::Device());
  device.ClearDraws();

  handler->OnPuzzlePieceSnappedToCluster(At(0, 0));
  auto* effect = handler->EffectOf(At(0, 0)->Cluster);
  ASSERT_NE(effect, nullptr);
  engine::RenderTexture* first = effect->renderTexture.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 16);
  EXPECT_EQ(first->Height(), 16);
  EXPECT_EQ(effect->rawImage->GetTexture().Get(), first);
  ASSERT_EQ(device.Draws().size(), 1u);  // the piece's shape from its tile
  EXPECT_EQ(device.Draws()[0].target, "ClusterShadow");
  EXPECT_EQ(device.Draws()[0].textures, std::vector<std::string>{"tile"});

  handler->OnPuzzlePieceSnappedToCluster(At(1, 0));
  engine::RenderTexture* second = effect->renderTexture.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Width(), 32);  // two cells wide
  EXPECT_EQ(second->Height(), 16);
  EXPECT_EQ(effect->currentTextureRect, (engine::Rect{0.0f, 0.0f, 2.0f, 1.0f}));
  ASSERT_EQ(device.Draws().size(), 3u);  // the old content, then the new shape
  EXPECT_EQ(device.Draws()[1].textures, std::vector<std::string>{"ClusterShadow"});
  EXPECT_EQ(device.Draws()[2].textures, std::vector<std::string>{"tile"});
  EXPECT_FALSE(effect->renderTexture.Get() == nullptr);

  handler->OnClusterRemoved(At(0, 0)->Cluster);
  EXPECT_FALSE(effect->renderTexture.IsAlive());
  Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution = savedResolution;
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
