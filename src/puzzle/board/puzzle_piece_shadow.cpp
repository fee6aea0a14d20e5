/*
 * Turns a piece's tilt into the offset and colour of a Shadow effect. OnCreated must run first: it
 * fills the handles the other methods go through and connects the piece's events and the tween's
 * colour updates to this object. OnFrame sets the offset of a tilted piece directly but its colour
 * indirectly, by advancing the tween, whose update signal leads to SetShadowColor.
 */
#include "puzzle/board/puzzle_piece_shadow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

// An angle in degrees mapped into (-180, 180].
float SignedAngle(float degrees) {
  // fmod keeps the sign of its input, so both ends need a correction: 350 becomes -10, -190
  // becomes 170 and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

engine::Vector2 Turn(engine::Vector2 v, float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Takes over just the tuning values. The handles stay empty and defaultState stays true, so a copy
// does not point at the source's piece, shadow or tween; its own OnCreated fills them.
PuzzlePieceShadow::PuzzlePieceShadow(const PuzzlePieceShadow& other)
    : engine::Component(other),
      shadowOffset(other.shadowOffset),
      shadowColor(other.shadowColor),
      referenceMaxTiltAngle(other.referenceMaxTiltAngle) {}

void PuzzlePieceShadow::OnCreated() {
  PuzzlePiece* piece = GetComponent<PuzzlePiece>();
  if (piece == nullptr) SetEnabled(false);
  // Read after the disable above, so a later reset does not switch on a component that found no
  // piece. The return below also keeps a null piece from being dereferenced.
  defaultState = IsEnabled();
  if (!defaultState) return;
  puzzlePiece = piece->HandleOf<PuzzlePiece>();

  engine::RectTransform* image = piece->TargetRectTransform();
  engine::GameObject* imageObject = image != nullptr ? image->GetGameObject() : GetGameObject();
  engine::Shadow* shadow = imageObject->AddComponent<engine::Shadow>();
  shadow->SetEffectColor(engine::Color::Clear());
  shadowComponent = shadow->HandleOf<engine::Shadow>();

  auto* tween = GetGameObject()->AddComponent<engine::tween::ColorPlaybackTween>();
  tween->from = engine::Color::Clear();
  tween->to = shadowColor;
  colorTween = tween->HandleOf<engine::tween::ColorPlaybackTween>();
  Subscriptions() += tween->OnColorUpdate.Connect([this](engine::Color c) { SetShadowColor(c); });

  auto snapped = [this](PuzzlePiece*, PuzzlePieceEventOrigin) { OnSnapped(); };
  Subscriptions() += piece->OnSnappedToPuzzleBoard.Connect(snapped);
  Subscriptions() += piece->OnSnappedToPuzzleCluster.Connect(snapped);
  Subscriptions() +=
      piece->OnPuzzlePieceReset.Connect([this](PuzzlePiece*) { OnPuzzlePieceReset(); });
}

void PuzzlePieceShadow::SetShadowColor(engine::Color color) {
  if (engine::Shadow* shadow = shadowComponent.Get()) shadow->SetEffectColor(color);
}

void PuzzlePieceShadow::OnSnapped() {
  SetShadowColor(engine::Color::Clear());
  SetEnabled(false);
}

void PuzzlePieceShadow::OnPuzzlePieceReset() {
  SetEnabled(defaultState);
  if (engine::tween::ColorPlaybackTween* tween = colorTween.Get())
    tween->playbackDirection = engine::tween::PlaybackDirection::FORWARD;
  SetShadowColor(engine::Color::Clear());
}

void PuzzlePieceShadow::OnFrame() {
  PuzzlePiece* piece = puzzlePiece.Get();
  engine::Shadow* shadow = shadowComponent.Get();
  // A piece in a cluster keeps the offset and colour it last had.
  if (piece == nullptr || shadow == nullptr || piece->Cluster != nullptr) return;

  const engine::Quaternion q = GetTransform()->LocalRotation();
  const float dot = q.x * 0.0f + q.y * 0.0f + q.z * 0.0f + q.w * 1.0f;
  // The dot product with the identity rotation is q.w, the cosine of half the angle, so this
  // accepts turns up to about 0.16 degrees. The inner test lets the shadow be cleared once instead
  // of on every level frame.
  if (dot > 0.999999f) {
    if (shadow->EffectDistance().SqrMagnitude() >= 1e-10f) {
      shadow->SetEffectDistance({0.0f, 0.0f});
      SetShadowColor(engine::Color::Clear());
    }
    return;
  }

  const engine::Vector3 angles = piece->GetTransform()->EulerAngles();
  // A reference of 0 would divide by zero, so it counts as 1 degree.
  const float reference = referenceMaxTiltAngle != 0.0f ? referenceMaxTiltAngle : 1.0f;
  const engine::Vector2 tilt{SignedAngle(angles.x) / reference, SignedAngle(angles.y) / reference};
  float turn = 0.0f;
  if (engine::RectTransform* rp = piece->rotationParent.Get()) turn = rp->EulerAngles().z;
  engine::Vector2 direction = Turn({tilt.y, -tilt.x}, turn);
  if (piece->Direction == PuzzlePieceDirection::Right ||
      piece->Direction == PuzzlePieceDirection::Left) {
    direction = -direction;
  }
  // With the default settings, 30 degrees about x gives tilt (0.5, 0) and direction (0, -0.5);
  // with no turn or flip the offset is (0, -5) and the tween stands at 0.5. Only the progress is
  // capped: 90 degrees gives an offset 15 long and progress 1.
  shadow->SetEffectDistance(direction * shadowOffset);
  if (engine::tween::ColorPlaybackTween* tween = colorTween.Get())
    tween->Progress(std::min(tilt.Magnitude(), 1.0f), engine::tween::PlaybackDirection::FORWARD);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
