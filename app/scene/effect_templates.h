#pragma once
// The visual effects of the game screen, as templates for the effect list: "snap", a star burst
// where a piece locks in place, and the praise badges "good", "excellent" and "great". The
// effect service grows each one from its template's scale to 1 and removes it after the entry's
// duration; each template fades itself out over the same time, so it never vanishes abruptly.
// Nothing in an effect catches the pointer.

#include <string>

#include "engine/core/math.h"
#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Repositories {
class EffectRepository;
}  // namespace Veltrane::TesselonEngine::Repositories

namespace TesselonApp::Effects {

constexpr const char* kSnap = "snap";
constexpr const char* kGood = "good";
constexpr const char* kExcellent = "excellent";
constexpr const char* kGreat = "great";

constexpr float kSnapSeconds = 0.45f;
constexpr float kPraiseSeconds = 1.1f;
constexpr float kSnapStartScale = 0.35f;
constexpr float kPraiseStartScale = 0.6f;

engine::Template SnapTemplate();
// A badge with `caption` on a pill of `color`.
engine::Template PraiseTemplate(std::string objectName, std::string caption, engine::Color color);

// Adds the four effects (one template each) to `repository`.
void RegisterEffectTemplates(Veltrane::TesselonEngine::Repositories::EffectRepository& repository);

}  // namespace TesselonApp::Effects
