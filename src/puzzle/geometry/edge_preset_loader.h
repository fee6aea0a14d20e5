#pragma once
// Reads the edge presets (assets/puzzle/edge_presets.json). A preset the cutter could not use
// safely is refused with one error line naming it and the reason, and is left out; the others
// load in file order.
//
// File: {"version": 1, "presets": [{"name": ..., "points": [{"position": [x, y],
// "leftControlPoint": [x, y], "rightControlPoint": [x, y], "mode": 0 | 1}, ...],
// "segmentsLength": [...]}, ...]}

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/geometry/scriptable_objects.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

class EdgePresetLoader {
 public:
  // How far a preset's control points may stray from the side line: the margin the mask layout
  // keeps around every cell.
  static constexpr float kMargin = 0.25f;

  static std::vector<EdgeObject> LoadFile(const std::filesystem::path& path);
  static std::vector<EdgeObject> LoadText(std::string_view json, std::string_view source);
  // Why the preset is refused, or "" when it is fine: a structural fault, ends other than (0, 0)
  // and (1, 0), a control point outside the margin, or a stored length that differs from the
  // measured one.
  static std::string FindFault(const Model::Edge& edge);
};

}  // namespace Veltrane::TesselonEngine::ScriptableObjects
