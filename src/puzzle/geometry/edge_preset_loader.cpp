/*
 * Turns JSON text into checked edge presets. LoadFile reads the whole file and passes it to
 * LoadText, which converts each record with ReadEdge, tests it with FindFault and keeps it only if
 * the fault text stays empty. Problems inside a record arrive as exceptions and are caught per
 * record, while an unreadable file or a wrong top level ends in an empty list.
 */
#include "puzzle/geometry/edge_preset_loader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/json_helpers.h"
#include "puzzle/geometry/puzzle_tools.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

using Model::BezierPoint;
using Model::BezierPointMode;
using Model::Edge;
using nlohmann::json;

namespace {

engine::Vector2 ReadVector(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    throw std::invalid_argument("a vector is not [x, y]");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

Edge ReadEdge(const json& preset) {
  Edge edge;
  for (const json& p : preset.at("points")) {
    const std::optional<int> mode = engine::WholeInt(p.at("mode"));
    // An empty optional differs from both 0 and 1, so this also refuses a mode that is no whole
    // number and makes the dereference below valid.
    if (mode != 0 && mode != 1) throw std::invalid_argument("a point mode is not 0 or 1");
    edge.points.emplace_back(ReadVector(p.at("position")), ReadVector(p.at("leftControlPoint")),
                             ReadVector(p.at("rightControlPoint")),
                             static_cast<BezierPointMode>(*mode));
  }
  for (const json& length : preset.at("segmentsLength")) {
    edge.segmentsLength.push_back(length.get<float>());
  }
  return edge;
}

// With a margin of 0.25 the box is x from -0.25 to 1.25 and y from -0.25 to 0.25. A NaN coordinate
// fails the comparisons and counts as outside.
bool InsideMargin(engine::Vector2 p) {
  constexpr float m = EdgePresetLoader::kMargin;
  return std::fabs(p.y) <= m && p.x >= -m && p.x <= 1.0f + m;
}

}  // namespace

std::string EdgePresetLoader::FindFault(const Edge& edge) {
  // Must come first: the steps below need at least one point and a measured length for each stored
  // one.
  std::string fault = Tools::PuzzleTools::FindStructuralFault(edge);
  if (!fault.empty()) return fault;
  constexpr float kEndTolerance = 1e-5f;
  engine::Vector2 first = edge.points.front().position;
  engine::Vector2 last = edge.points.back().position;
  if (first.SqrMagnitude() > kEndTolerance * kEndTolerance ||
      (last - engine::Vector2(1.0f, 0.0f)).SqrMagnitude() > kEndTolerance * kEndTolerance) {
    return "it does not run from (0, 0) to (1, 0)";
  }
  for (size_t i = 0; i < edge.points.size(); ++i) {
    const BezierPoint& p = edge.points[i];
    if (!InsideMargin(p.position) || !InsideMargin(p.position + p.leftControlPoint) ||
        !InsideMargin(p.position + p.rightControlPoint)) {
      return engine::Format("point {0} reaches outside the {1} margin of the side", i, kMargin);
    }
  }
  // UpdateLength overwrites segmentsLength, so it runs on a copy and the stored values remain to
  // compare with.
  Edge measured = edge;
  measured.UpdateLength();
  for (size_t i = 0; i < edge.segmentsLength.size(); ++i) {
    float stored = edge.segmentsLength[i];
    float actual = measured.segmentsLength[i];
    // The tolerance is absolute up to length 1 and relative above it: a segment measuring 0.4 may
    // be off by 0.0001, one measuring 2 by 0.0002.
    if (std::fabs(stored - actual) > 1e-4f * std::fmax(1.0f, actual)) {
      return engine::Format("segment {0} is stored as {1} long but measures {2}", i, stored,
                            actual);
    }
  }
  return {};
}

std::vector<EdgeObject> EdgePresetLoader::LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Log::Error("Edge presets not found at {0}", path.string());
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return LoadText(text.str(), path.string());
}

std::vector<EdgeObject> EdgePresetLoader::LoadText(std::string_view text, std::string_view source) {
  // With exceptions turned off, malformed text gives a discarded value, which the next test
  // catches.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("presets") ||
      !root["presets"].is_array()) {
    engine::Log::Error("Edge presets in {0} are not a preset list", source);
    return {};
  }
  std::vector<EdgeObject> loaded;
  std::set<std::string> names;
  int index = 0;
  for (const json& preset : root["presets"]) {
    // The index advances for refused records too, so "#2" is the third record in the file. A
    // record without a string name keeps this label as its name.
    std::string name = engine::Format("#{0}", index++);
    std::string fault;
    EdgeObject object;
    try {
      if (preset.contains("name") && preset["name"].is_string()) {
        name = preset["name"].get<std::string>();
      }
      object.name = name;
      object.edge = ReadEdge(preset);
      fault = FindFault(object.edge);
      // The name is claimed only once the edge has passed, so a refused preset does not block a
      // later one of the same name.
      if (fault.empty() && !names.insert(name).second) fault = "the name is already taken";
    } catch (const std::exception& e) {
      fault = engine::Format("it is not a preset record ({0})", e.what());
    }
    if (!fault.empty()) {
      engine::Log::Error("Edge preset \"{0}\" refused: {1}", name, fault);
      continue;
    }
    loaded.push_back(std::move(object));
  }
  return loaded;
}

}  // namespace Veltrane::TesselonEngine::ScriptableObjects
