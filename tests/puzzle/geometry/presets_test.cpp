/*
 * Checks the shipped edge and difficulty presets and the loaders that read them. The shipped-data
 * tests load through Tools::AssetPath or LoadShipped, turn edges into polylines and judge the
 * shape: height band, self-crossing, mirror twins and clockwise outlines. One test pins a whole
 * cut to a hash, because the seeded result has to stay the same between builds. The loader tests
 * build JSON in memory, spoil one record at a time and compare the surviving presets and the
 * logged lines, so a LogCapture has to exist before the load it observes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "geometry_test_util.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/edge_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {
namespace {

using engine::Vector2;
using Model::Edge;
using nlohmann::json;

// Loader complaints go to the log rather than to the caller, so a test that cares about them
// creates its LogCapture before calling this.
std::vector<EdgeObject> ShippedEdges() {
  return EdgePresetLoader::LoadFile(Tools::AssetPath("puzzle/edge_presets.json"));
}

// Returns segments * perSegment + 1 points: a 3-point edge at 16 steps gives 2 * 16 + 1 = 33. The
// edge needs at least one point, since the end is read with back().
std::vector<Vector2> SampleEdge(const Edge& edge, int perSegment) {
  std::vector<Vector2> out;
  for (int s = 0; s + 1 < static_cast<int>(edge.points.size()); ++s) {
    for (int j = 0; j < perSegment; ++j)
      out.push_back(edge.SegmentPoint(s, j / float(perSegment)));
  }
  // The loop stops one step short of each segment's end. With the final point added, the samples
  // lie symmetrically along the edge, which the mirror comparison relies on when it walks them
  // backwards.
  out.push_back(edge.points.back().position);
  return out;
}

TEST(ShippedPresetsTest, EdgePresetsAreValidSimpleKnobsInsideTheBand) {
  engine::LogCapture log;
  std::vector<EdgeObject> edges = ShippedEdges();
  // The streamed text is evaluated only when the check fails, and then the log holds at least one
  // entry, so indexing it does not touch an empty list.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts()[0];
  // The count is exact, so adding or removing a shipped preset means changing it here as well.
  ASSERT_EQ(edges.size(), 9u);
  std::set<std::string> names;
  for (const EdgeObject& preset : edges) {
    SCOPED_TRACE(preset.name);
    names.insert(preset.name);
    // An empty string is the answer for a valid edge; otherwise the text names the fault.
    EXPECT_EQ(EdgePresetLoader::FindFault(preset.edge), "");
    std::vector<Vector2> curve = SampleEdge(preset.edge, 100);
    float top = 0.0f;
    for (Vector2 p : curve) {
      // The limit is tighter than the 0.25 margin in the loader's message, and it is applied to
      // points on the curve, not only to the preset's own points.
      EXPECT_LE(std::fabs(p.y), 0.22f);
      EXPECT_GE(p.x, 0.0f);
      EXPECT_LE(p.x, 1.0f);
      // The signed y is used and top starts at 0, so a shape that only dips below the side leaves
      // top at 0 and fails the knob check after the loop.
      top = std::max(top, p.y);
    }
    EXPECT_GT(top, 0.1f) << "every preset is a knob towards +y";
    // Tested as an open chain: the straight line from the end back to the start is not part of the
    // edge and may run under the knob.
    EXPECT_TRUE(Model::testing::IsSimple(curve, false));
  }
  // The set drops repeated names, so the sizes agree only when each name is unique. The twin test
  // looks presets up by name and would otherwise find just the first of two.
  EXPECT_EQ(names.size(), edges.size());
}

TEST(ShippedPresetsTest, AsymmetricPresetsHaveMirroredTwins) {
  std::vector<EdgeObject> edges = ShippedEdges();
  // Returns a reference into edges, which must stay unchanged while it is used. A missing name
  // records a failure but still has to return something, so the first edge is given; the list
  // cannot be empty there, because the calls come from a loop over it.
  auto find = [&](const std::string& name) -> const Edge& {
    for (const EdgeObject& e : edges) {
      if (e.name == name) return e.edge;
    }
    ADD_FAILURE() << name << " missing";
    return edges.front().edge;
  };
  // Counts shapes with a mirrored pair taken as one: symmetric presets and unsuffixed ones add 1,
  // "_mirrored" ones add nothing. Nine presets of which three are twins give 9 - 3 = 6.
  int distinct = 0;
  for (const EdgeObject& preset : edges) {
    // A shape is its own twin when it is symmetric; otherwise its twin is listed by name.
    std::vector<Vector2> curve = SampleEdge(preset.edge, 16);
    // Mirroring x alone would make the curve run from 1 to 0, so the samples are also taken in
    // reverse. A head at (0.42, 0.15) lands at (0.58, 0.15) and the result still starts at x = 0.
    std::vector<Vector2> reflected;
    for (auto it = curve.rbegin(); it != curve.rend(); ++it)
      reflected.push_back({1 - it->x, it->y});
    auto near = [](const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        // A tolerance is needed because 1 - x and evaluating a segment from its other end round
        // differently.
        if (engine::Vector2::Distance(a[i], b[i]) > 1e-4f) return false;
      }
      return true;
    };
    if (near(curve, reflected)) {
      ++distinct;
      continue;
    }
    const bool isTwin = preset.name.ends_with("_mirrored");
    if (!isTwin) ++distinct;
    // The 9 is the length of "_mirrored". The lookup works both ways: "a" asks for "a_mirrored"
    // and "a_mirrored" asks for "a", so a twin without its partner fails too.
    std::string twin =
        isTwin ? preset.name.substr(0, preset.name.size() - 9) : preset.name + "_mirrored";
    EXPECT_TRUE(near(SampleEdge(find(twin), 16), reflected)) << preset.name << " / " << twin;
  }
  EXPECT_GE(distinct, 6);
}

TEST(ShippedPresetsTest, DifficultyPresetsGiveTheSixSquareGrids) {
  engine::LogCapture log;
  std::vector<PuzzleSettingsObject> presets = DifficultyPresetLoader::LoadShipped();
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // An edge name the loader does not know costs only a warning, so this is what catches a
  // misspelled option in the shipped list.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  std::vector<EdgeObject> edges = ShippedEdges();
  // Compared by position, so the order counts too: other tests take presets[0] as the smallest
  // grid and presets[5] as the largest. The number in each id is the side squared, as in 20 * 20 =
  // 400.
  const std::vector<std::pair<std::string, int>> expected = {
      {"pieces_36", 6},   {"pieces_64", 8},   {"pieces_100", 10},
      {"pieces_144", 12}, {"pieces_225", 15}, {"pieces_400", 20}};
  ASSERT_EQ(presets.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Model::PuzzleSettings& s = presets[i].PuzzleSettings();
    EXPECT_EQ(s.id, expected[i].first);
    EXPECT_EQ(s.rows, expected[i].second);
    EXPECT_EQ(s.columns, expected[i].second);
    EXPECT_GE(s.edgeOptions.size(), 6u) << s.id;
    for (const Edge& option : s.edgeOptions) {
      // Edges compare by value, so an option has to be a shipped edge unaltered, not merely one
      // that resembles it.
      EXPECT_TRUE(std::any_of(edges.begin(), edges.end(),
                              [&](const EdgeObject& e) { return e.edge == option; }));
    }
  }
}

// The mask triangulation needs a simple, clockwise outline for every piece, whatever meets at
// its corners.
TEST(ShippedPresetsTest, EveryCutPieceHasASimpleClockwiseOutline) {
  std::vector<PuzzleSettingsObject> presets = DifficultyPresetLoader::LoadShipped();
  // Must stop the test on a mismatch, since index 5 is read below.
  ASSERT_EQ(presets.size(), 6u);
  for (int seed : {0, 1, 2}) {
    for (const PuzzleSettingsObject& preset : {presets[0], presets[5]}) {
      auto data = Tools::PuzzleFactory::FromPuzzleSettings(preset.PuzzleSettings(), seed, "p");
      ASSERT_NE(data, nullptr);
      for (const Model::Polygon& polygon : data->polygons) {
        // SampleOutline leaves out each edge's last point, so the ring has no zero-length segment
        // at the corners. IsSimple compares pairs of segments, so its cost grows with the square
        // of the step count; raising it is felt over 400 pieces and three seeds.
        std::vector<Vector2> outline = Model::testing::SampleOutline(polygon, 6);
        ASSERT_TRUE(Model::testing::IsSimple(outline, true))
            << preset.PuzzleSettings().id << " seed " << seed << " cell " << polygon.location.x
            << "," << polygon.location.y;
        // With y pointing up, a clockwise ring has negative area: the plain unit cell, walked from
        // its top-left corner, gives -1.
        ASSERT_LT(Model::testing::SignedArea(outline), 0.0);
      }
    }
  }
}

// Saved games are continued by cutting again: if this changes, every saved 36-piece game would
// come back with other shapes. Change it only together with a save migration.
TEST(ShippedPresetsTest, PinnedCutOfTheSmallestPreset) {
  std::vector<PuzzleSettingsObject> presets = DifficultyPresetLoader::LoadShipped();
  ASSERT_FALSE(presets.empty());
  auto data = Tools::PuzzleFactory::FromPuzzleSettings(presets[0].PuzzleSettings(), 0, "p");
  ASSERT_NE(data, nullptr);
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a over every float's bits, in order
  auto mix = [&](float v) {
    if (v == 0.0f) v = 0.0f;  // -0 and +0 are the same shape
    // Copying the raw bits makes the hash notice a change in the last bit of a float, which a
    // tolerance would hide.
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Bytes are taken by shifting, lowest first, so the hash does not depend on the machine's byte
    // order.
    for (int b = 0; b < 4; ++b) {
      hash ^= (bits >> (8 * b)) & 0xffu;
      hash *= 1099511628211ULL;
    }
  };
  size_t points = 0;
  for (const Model::Polygon& polygon : data->polygons) {
    for (const Edge& edge : polygon.edges) {
      points += edge.points.size();
      for (const Model::BezierPoint& p : edge.points) {
        // The order of these values is part of the pinned hash, as is the order of polygons and
        // edges. The puzzle id and the polygon's location are not mixed in.
        for (float v : {p.position.x, p.position.y, p.leftControlPoint.x, p.leftControlPoint.y,
                        p.rightControlPoint.x, p.rightControlPoint.y}) {
          mix(v);
        }
        mix(static_cast<float>(p.mode));
      }
      for (float l : edge.segmentsLength)
        mix(l);
    }
  }
  // A separate count tells a change of structure from a change of numbers. The 24 border sides of
  // a 6 x 6 grid give 2 points each, 48 in all; the other 872 come from the 120 edges along the 60
  // inner sides.
  EXPECT_EQ(points, 920u);
  EXPECT_EQ(hash, 15115955407644598739ULL);
  // Readable landmarks of the same cut: cell (1, 1) has a socket on its right side.
  const Edge& right = data->polygons[7][1];
  // Polygon 7 is 1 * 6 + 1, cell (1, 1), and side 1 lies on x = 0.5. Its middle point at 0.32 is
  // 0.18 inside the cell, where a knob would have passed 0.5.
  ASSERT_EQ(right.points.size(), 7u);
  EXPECT_FLOAT_EQ(right.points[3].position.x, 0.32f);
  EXPECT_FLOAT_EQ(right.points[3].position.y, 0.07f);
}

// Builds a record the loader accepts: three points and two lengths, measured by KnobPreset so that
// they fit the curve. Each test then spoils a single aspect of it.
json GoodPreset(const std::string& name) {
  json points = json::array();
  Edge edge = Model::testing::KnobPreset(0.5f, 0.2f);
  for (const auto& p : edge.points) {
    points.push_back({{"position", {p.position.x, p.position.y}},
                      {"leftControlPoint", {p.leftControlPoint.x, p.leftControlPoint.y}},
                      {"rightControlPoint", {p.rightControlPoint.x, p.rightControlPoint.y}},
                      {"mode", static_cast<int>(p.mode)}});
  }
  return {{"name", name}, {"points", points}, {"segmentsLength", edge.segmentsLength}};
}

TEST(EdgePresetLoaderTest, RefusesBadPresetsWithOneLineEachAndKeepsTheRest) {
  json tooShort = GoodPreset("short");
  // Points and lengths are cut together, to one and none, so the counts still agree and the
  // refusal is about too few points.
  tooShort["points"] = json::array({tooShort["points"][0]});
  tooShort["segmentsLength"] = json::array();
  json counts = GoodPreset("counts");
  counts["segmentsLength"].push_back(0.5);
  json zero = GoodPreset("zero");
  // A zero also disagrees with the measured curve, yet the line expected below is the one about
  // zero length.
  zero["segmentsLength"][1] = 0.0;
  json wrongLength = GoodPreset("wrong");
  // The first segment is about 0.55 long, so 0.6 is a plausible number that does not match its
  // curve.
  wrongLength["segmentsLength"][0] = 0.6;
  json ends = GoodPreset("ends");
  ends["points"][2]["position"] = {1.0, 0.1};
  json outside = GoodPreset("outside");
  outside["points"][1]["position"] = {0.5, 0.3};
  json garbled = GoodPreset("garbled");
  garbled["points"][1]["mode"] = "smooth";
  json huge = GoodPreset("huge");
  // This is a number, unlike "smooth", but one a 32-bit int cannot hold, so it has to be refused
  // before any conversion to the mode.
  huge["points"][1]["mode"] = 1e10;
  json root = {{"version", 1},
               {"presets",
                {GoodPreset("first"), tooShort, counts, zero, wrongLength, ends, outside, garbled,
                 huge, GoodPreset("first"), GoodPreset("last")}}};

  engine::LogCapture log;
  std::vector<EdgeObject> loaded = EdgePresetLoader::LoadText(root.dump(), "test");
  // Eleven records go in: two are kept and nine refused. Good ones stand at both ends of the list,
  // so a refusal in the middle must not stop the loading.
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].name, "first");
  EXPECT_EQ(loaded[1].name, "last");
  // Exact equality is fair here: a float widened to double survives the JSON text and narrows back
  // to the same value.
  EXPECT_EQ(loaded[0].edge, Model::testing::KnobPreset(0.5f, 0.2f));
  std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 9u);
  EXPECT_EQ(errors[0], "Edge preset \"short\" refused: it has 1 points, at least 2 are needed");
  EXPECT_EQ(errors[1], "Edge preset \"counts\" refused: it has 3 segment lengths for 3 points");
  EXPECT_EQ(errors[2], "Edge preset \"zero\" refused: segment 1 has length 0");
  // Only the start of the line is pinned; the remainder can vary without failing the test.
  EXPECT_EQ(errors[3].substr(0, 58),
            "Edge preset \"wrong\" refused: segment 0 is stored as 0.6 lo");
  EXPECT_EQ(errors[4], "Edge preset \"ends\" refused: it does not run from (0, 0) to (1, 0)");
  EXPECT_EQ(errors[5],
            "Edge preset \"outside\" refused: point 1 reaches outside the 0.25 margin of the side");
  EXPECT_EQ(errors[6].substr(0, 56), "Edge preset \"garbled\" refused: it is not a preset record");
  EXPECT_EQ(errors[7],
            "Edge preset \"huge\" refused: it is not a preset record (a point mode is not 0 or 1)");
  EXPECT_EQ(errors[8], "Edge preset \"first\" refused: the name is already taken");
}

TEST(EdgePresetLoaderTest, UnreadableFilesGiveNoPresets) {
  engine::LogCapture log;
  EXPECT_TRUE(EdgePresetLoader::LoadFile("/nonexistent/edge_presets.json").empty());
  EXPECT_TRUE(EdgePresetLoader::LoadText("{not json", "broken.json").empty());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Edge presets not found at /nonexistent/edge_presets.json",
                                      "Edge presets in broken.json are not a preset list"}));
}

TEST(DifficultyPresetLoaderTest, RefusesEmptyGridsAndDuplicatesAndSkipsUnknownEdges) {
  std::vector<EdgeObject> edges(2);
  edges[0].name = "a";
  edges[0].edge = Model::testing::KnobPreset(0.5f, 0.2f);
  edges[1].name = "b";
  edges[1].edge = Model::testing::KnobPreset(0.45f, 0.15f);
  json root = {{"presets",
                {{{"id", "ok"}, {"rows", 3}, {"columns", 4}, {"edgeOptions", {"b", "x", "a"}}},
                 {{"id", "flat"}, {"rows", 0}, {"columns", 4}, {"edgeOptions", json::array()}},
                 {{"id", "ok"}, {"rows", 2}, {"columns", 2}, {"edgeOptions", {"a"}}},
                 {{"id", ""}, {"rows", 2}, {"columns", 2}, {"edgeOptions", {"a"}}},
                 {{"id", "rowless"}, {"columns", 2}, {"edgeOptions", {"a"}}},
                 {{"id", "huge"}, {"rows", 1e10}, {"columns", 2}, {"edgeOptions", {"a"}}},
                 {{"id", "wide"}, {"rows", 2}, {"columns", 4294967296u}, {"edgeOptions", {"a"}}},
                 {{"id", "whole"}, {"rows", 2.0}, {"columns", 3}, {"edgeOptions", {"a"}}}}}};
  engine::LogCapture log;
  std::vector<PuzzleSettingsObject> loaded =
      DifficultyPresetLoader::LoadText(root.dump(), "test", edges);
  ASSERT_EQ(loaded.size(), 2u);
  // A value written as 2.0 counts as a whole number; being stored as floating point is not itself
  // a reason to refuse.
  EXPECT_EQ(loaded[1].PuzzleSettings().rows, 2);
  const Model::PuzzleSettings& ok = loaded[0].PuzzleSettings();
  EXPECT_EQ(ok.id, "ok");
  EXPECT_EQ(ok.rows, 3);
  EXPECT_EQ(ok.columns, 4);
  // Options keep the record's order, b before a, not the order of the edge list. That matters
  // because the order of presets influences the cut.
  EXPECT_EQ(ok.edgeOptions, (std::vector<Edge>{edges[1].edge, edges[0].edge}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{
                "Difficulty preset \"ok\" leaves out the unknown edge preset \"x\""});
  std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 6u);
  // The message gives columns first, then rows.
  EXPECT_EQ(errors[0], "Difficulty preset \"flat\" refused: its grid 4 x 0 has no cells");
  EXPECT_EQ(errors[1], "Difficulty preset \"ok\" refused: the id is already taken");
  EXPECT_EQ(errors[2], "Difficulty preset \"\" refused: it has no id");
  EXPECT_EQ(errors[3].substr(0, 62),
            "Difficulty preset \"rowless\" refused: it is not a preset record");
  EXPECT_EQ(errors[4],
            "Difficulty preset \"huge\" refused: it is not a preset record (rows is not a whole "
            "number that fits)");
  // 4294967296 is 2 to the power of 32, so squeezing it into 32 bits would give 0. The expected
  // line shows that the range is checked on the original number.
  EXPECT_EQ(errors[5],
            "Difficulty preset \"wide\" refused: it is not a preset record (columns is not a "
            "whole number that fits)");
}

TEST(AssetPathTest, FollowsTheEnvironment) {
  const char* before = std::getenv("TESSELON_ASSETS");
  // The text is copied because setenv may invalidate what getenv returned; afterwards the old
  // pointer is only tested for null.
  std::string saved = before ? before : "";
  setenv("TESSELON_ASSETS", "/some/root", 1);
  // The path does not exist, so this also shows that AssetPath joins the names without needing a
  // file there.
  EXPECT_EQ(Tools::AssetPath("puzzle/x.json"), std::filesystem::path("/some/root/puzzle/x.json"));
  if (before) {
    // The environment belongs to the whole process, and the other tests find the shipped files
    // through AssetPath, so the old value has to be put back.
    setenv("TESSELON_ASSETS", saved.c_str(), 1);
  } else {
    unsetenv("TESSELON_ASSETS");
    // Without it the repository's assets are found from the build tree.
    EXPECT_TRUE(std::filesystem::exists(Tools::AssetPath("puzzle/edge_presets.json")));
  }
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::ScriptableObjects
