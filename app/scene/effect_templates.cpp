/*
 * Builds the short-lived effects as object trees inside builder functions, which the templates run
 * to make each instance. Each tree gets a fixed size, a reduced starting scale, layered images
 * and, last, a fade on its root that covers all its children. The registration function at the end
 * hands the templates to the repository under their keys, with the same duration constants that
 * time the fades.
 */
#include "app/scene/effect_templates.h"

#include <utility>

#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/ui/canvas_group.h"
#include "services/effect_repository.h"
#include "ui/tween_alpha.h"
#include "ui/tween_curve.h"

namespace TesselonApp::Effects {
namespace {

using Veltrane::TesselonEngine::Tween::AlphaTween;
using Veltrane::TesselonEngine::Tween::AnimationCurve;

engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

// Fully visible for the first `hold` of the effect, then a straight fade to nothing. The group
// fades the whole tree at once and keeps the effect out of the pointer's way.
void AddFadeOut(engine::GameObject* root, float seconds, float hold) {
  auto* group = root->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  auto* fade = root->AddComponent<AlphaTween>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->playbackTime = seconds;
  fade->playOnAwake = true;
  // The curve stays at 0 until `hold`, then climbs to 1 at the end, so its slope is 1 / (1 -
  // hold): a hold of 0.5 gives 2, and 0.6 gives 2.5. The same slope on both ends of that stretch
  // keeps it straight. `hold` must stay below 1, or this divides by zero.
  const float slope = 1.0f / (1.0f - hold);
  fade->curve = AnimationCurve{
      {0.0f, 0.0f, 0.0f, 0.0f}, {hold, 0.0f, 0.0f, slope}, {1.0f, 1.0f, slope, slope}};
}

void SetUniformScale(engine::GameObject* object, float scale) {
  object->GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

engine::Template SnapTemplate() {
  return engine::Template("SnapEffect", [] {
    std::unique_ptr<engine::GameObject> root = Ui::Root("SnapEffect");
    Ui::Pin(root.get(), {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f});
    // Sizes here are those at scale 1; at the start the 260 unit root measures only 91.
    SetUniformScale(root.get(), kSnapStartScale);

    engine::GameObject* glow = Ui::Child("Glow", root.get());
    Ui::Pin(glow, {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 320.0f});
    Ui::AddImage(glow, Sprites::Glow(128), WithAlpha(Theme::kSnap, 0.55f));

    engine::GameObject* burst = Ui::Child("Burst", root.get());
    Ui::Stretch(burst);
    Ui::AddImage(burst, Sprites::StarBurst(256), engine::Color::White());

    // Half of 0.45 s, so the burst stays opaque for 0.225 s and fades over the other 0.225 s.
    AddFadeOut(root.get(), kSnapSeconds, 0.5f);
    return root;
  });
}

engine::Template PraiseTemplate(std::string objectName, std::string caption, engine::Color color) {
  // Captured by value, since the builder can run after this call has returned and its parameters
  // are gone.
  return engine::Template(objectName, [objectName, caption, color] {
    std::unique_ptr<engine::GameObject> root = Ui::Root(objectName);
    Ui::Pin(root.get(), {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 160.0f});
    SetUniformScale(root.get(), kPraiseStartScale);

    engine::GameObject* glow = Ui::Child("Glow", root.get());
    Ui::Pin(glow, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 420.0f});
    Ui::AddImage(glow, Sprites::Glow(128), WithAlpha(color, 0.45f));

    engine::GameObject* shade = Ui::Child("Shade", root.get());
    // The opposite vertical insets cancel out, so the shade keeps the badge's size and is only
    // shifted by 10 units, leaving a rim in view.
    Ui::Stretch(shade, {0.0f, -10.0f, 0.0f, 10.0f});
    Ui::AddImage(shade, Sprites::RoundedRect(64), Theme::kPanelShade);

    engine::GameObject* badge = Ui::Child("Badge", root.get());
    Ui::Stretch(badge);
    Ui::AddImage(badge, Sprites::RoundedRect(64), color);

    engine::GameObject* shine = Ui::Child("Shine", badge);
    Ui::Stretch(shine, {18.0f, 84.0f, 18.0f, 12.0f});
    Ui::AddImage(shine, Sprites::RoundedRect(32), engine::Color{1.0f, 1.0f, 1.0f, 0.18f});

    // 280 is half the badge's width of 560, which centres a star on each end; at 50 up and 150
    // tall, it rises to 125, past the badge's edge at 80.
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject* star = Ui::Child(side < 0 ? "StarLeft" : "StarRight", root.get());
      Ui::Pin(star, {0.5f, 0.5f}, {side * 280.0f, 50.0f}, {150.0f, 150.0f});
      Ui::AddImage(star, Sprites::StarBurst(128), engine::Color::White());
    }

    engine::GameObject* label = Ui::Child("Label", badge);
    Ui::Stretch(label);
    Ui::AddLocalizedText(label, caption, 76, Theme::kTextLight);

    // Opaque for 0.66 s of the 1.1 s, long enough to read the caption.
    AddFadeOut(root.get(), kPraiseSeconds, 0.6f);
    return root;
  });
}

void RegisterEffectTemplates(Veltrane::TesselonEngine::Repositories::EffectRepository& repository) {
  // Keep each duration equal to the template's fade time: a shorter one cuts the fade off, a
  // longer one leaves an invisible object behind.
  repository.Register(kSnap, SnapTemplate(), kSnapSeconds);
  repository.Register(kGood, PraiseTemplate("GoodEffect", "Good!", Theme::kGood), kPraiseSeconds);
  repository.Register(kExcellent,
                      PraiseTemplate("ExcellentEffect", "Excellent!", Theme::kExcellent),
                      kPraiseSeconds);
  repository.Register(kGreat, PraiseTemplate("GreatEffect", "Great!", Theme::kGreat),
                      kPraiseSeconds);
}

}  // namespace TesselonApp::Effects
