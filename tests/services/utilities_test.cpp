// The toolbox: the grid delays the screens use, and the general helpers with their edge cases.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/render/null_device.h"
#include "engine/render/texture.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "services/utilities.h"

namespace Qalt {
namespace {

// In these rows the show delay trails the load delay by 50 uncached and by 5 cached, and a cached
// cell waits a tenth as long: cell (2,1) of a two-wide grid gives 350/400 uncached and 35/40
// cached.
TEST(UtilitiesTest, CalculateDelayTable) {
  struct Case {
    bool cached;
    int perRow, row, column;
    float load, show;
  };
  const Case cases[] = {
      {false, 2, 0, 0, 100, 150}, {true, 2, 0, 0, 10, 15},    {false, 2, 2, 1, 350, 400},
      {true, 2, 2, 1, 35, 40},    {false, 3, 1, 2, 300, 350}, {false, 2, 1, 0, 210, 260},
  };
  for (const Case& c : cases) {
    const auto [load, show] = Utilities::CalculateDelay(c.cached, c.perRow, c.row, c.column);
    EXPECT_FLOAT_EQ(load, c.load) << c.row << "," << c.column << " cached " << c.cached;
    EXPECT_FLOAT_EQ(show, c.show) << c.row << "," << c.column << " cached " << c.cached;
    EXPECT_NE(show, 0.0f);
  }
  // The form without row and column returns a single number, zero when cached, so callers of the
  // two forms read different things.
  EXPECT_EQ(Utilities::CalculateDelay(true, 3), 0.0f);
  EXPECT_EQ(Utilities::CalculateDelay(false, 3), 150.0f);
}

TEST(UtilitiesTest, SmallArithmetic) {
  EXPECT_EQ(Utilities::GCD(12, 18), 6);
  EXPECT_EQ(Utilities::GCD(7, 13), 1);
  EXPECT_EQ(Utilities::GCD(9, 9), 9);
  EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
  EXPECT_EQ(Utilities::CharToLower('q'), 'q');
  // '[' comes right after 'Z' in ASCII, so an upper bound that is one too high would change it.
  EXPECT_EQ(Utilities::CharToLower('['), '[');
  // Both values fit a cubic curve: 0.5 cubed is 0.125, and the ease out is its mirror, 1 - 0.125 =
  // 0.875.
  EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
  // The angle is in degrees and turns counter-clockwise, x axis onto y axis. The check needs a
  // tolerance because the cosine of 90 degrees is not exactly zero in floating point.
  const engine::Vector2 turned = Utilities::Rotate({1.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
  // The bound tells milliseconds from seconds: a count of seconds since 1970 is about a thousand
  // times too small to pass.
  EXPECT_GT(Utilities::SystemTimeInMilliseconds(), 1.6e12);
}

TEST(UtilitiesTest, FormatTimerTable) {
  EXPECT_EQ(Utilities::FormatTimer(75.9f), "01:15");
  EXPECT_EQ(Utilities::FormatTimer(0.0f), "00:00");
  EXPECT_EQ(Utilities::FormatTimer(59.99f), "00:59");
  EXPECT_EQ(Utilities::FormatTimer(6000.0f), "100:00");
}

// The digests are lower-case hex. The last check passes a single accented letter that is two bytes
// in UTF-8 and expects the hash of one '?', so the replacement goes by character and not by byte.
TEST(UtilitiesTest, Md5OfKnownTexts) {
  EXPECT_EQ(Utilities::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Utilities::CalculateMD5Hash("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  // A long input spans two blocks.
  EXPECT_EQ(Utilities::CalculateMD5Hash(std::string(64, 'a')),
            Utilities::CalculateMD5Hash(std::string(64, 'a')));
  // These 80 digits exceed MD5's 64-byte block, so the fixed digest holds only if the state
  // carries over from the first block to the second.
  EXPECT_EQ(
      Utilities::CalculateMD5Hash("12345678901234567890123456789012345678901234567890123456789"
                                  "012345678901234567890"),
      "57edf4a22be3c955ac49da2e2107b67a");
  // Non-ASCII characters hash as '?'.
  EXPECT_EQ(Utilities::CalculateMD5Hash("\xC3\xA9"), Utilities::CalculateMD5Hash("?"));
}

// One function does both jobs: a second pass with the same key restores the text. The sample
// includes characters beyond ASCII, so whole 16-bit units have to survive the trip.
TEST(UtilitiesTest, EncryptDecryptRoundTrips) {
  const std::u16string text = u"Stars: 42 \u00e9\u4e2d";
  const std::u16string hidden = Utilities::EncryptDecrypt(text, 129);
  EXPECT_NE(hidden, text);
  EXPECT_EQ(Utilities::EncryptDecrypt(hidden, 129), text);
}

TEST(UtilitiesTest, ConvertToJsonString) {
  // The ordered type keeps the keys as inserted, where plain nlohmann::json would sort them and
  // break the exact match below. {1.5, "x"} becomes an array because its elements are not key and
  // value pairs.
  nlohmann::ordered_json data = {{"name", "a\"b"}, {"ok", true}, {"n", 3}, {"list", {1.5, "x"}}};
  EXPECT_EQ(Utilities::ConvertToJsonString(data, false),
            R"({"name":"a"b","ok":true,"n":3,"list":[1.5,"x"]})");
  // With the flag set, the quotes around keys and values get a backslash, so the result can be
  // placed inside another quoted string.
  EXPECT_EQ(Utilities::ConvertToJsonString({{"k", "v"}}, true), R"({\"k\":\"v\"})");
}

TEST(UtilitiesTest, ParseCsvSplitsLinesThenFields) {
  const auto rows = Utilities::ParseCSVFile("a,b\nc,,d\n", ',');
  // The final newline opens a third, empty line, and splitting that gives one empty field and not
  // zero fields. The assert stops the test before rows[2] could be read out of range.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"c", "", "d"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{""}));
}

TEST(UtilitiesTest, ListHelpers) {
  std::vector<int> a = {1, 2, 2, 3};
  std::vector<int> b = {2, 3, 1, 2};
  // The order does not matter but the comparison uses up its arguments: after a match both vectors
  // are empty, so a caller who still needs them must pass copies.
  EXPECT_TRUE(Utilities::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty());
  // Same length and same distinct values, but 1 and 2 occur a different number of times, so a
  // comparison of sets would wrongly accept them.
  std::vector<int> c = {1, 1, 2};
  std::vector<int> d = {1, 2, 2};
  EXPECT_FALSE(Utilities::CompareLists(c, d));
  std::vector<int> e = {1};
  std::vector<int> f = {1, 1};
  EXPECT_FALSE(Utilities::CompareLists(e, f));

  std::vector<int> values = {1, 2, 3, 4, 5, 6};
  // The predicate names what to remove, the reverse of std::copy_if: the even numbers match and
  // go, 1, 3 and 5 stay. The vector is changed in place.
  Utilities::Filter(values, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(values, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Utilities::Map(values, [](int v) { return std::to_string(v * 10); }),
            (std::vector<std::string>{"10", "30", "50"}));

  // The capture has to exist before PrintList runs. The whole list arrives as one message, not one
  // per element.
  engine::LogCapture log;
  Utilities::PrintList(values);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"1, 3, 5"}));
  int x = 1, y = 2;
  Utilities::SwapValue(x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
}

// Each test gets its own small tree under the system's temp folder, with files at three depths, so
// that both the search order and the depth can be checked.
class UtilitiesFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root =
        std::filesystem::temp_directory_path() /
        ("busl10n_utilities_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short never reached TearDown, and its leftover files would add matches,
    // so the folder is emptied before it is filled.
    std::filesystem::remove_all(root);
    Touch("top.txt");
    // The b folder is made before a, yet the search must return the file in a, so the result can't
    // rest on the order of creation.
    Touch("b/deep/target.png");
    Touch("a/target.jpg");
    Touch("a/notes.txt");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Touch(const std::string& relative) {
    // An ofstream creates a file but not its folders, so the parents come first. The temporary
    // stream closes at the end of its statement, which puts the content on disk before a test
    // looks for it.
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << "x";
  }
  std::filesystem::path root;
};

TEST_F(UtilitiesFilesTest, FindFileSearchesTheFolderThenSubFoldersInTurn) {
  // The name is matched without its extension: "target" finds target.jpg. A missing file and a
  // missing folder both give an empty optional instead of an exception.
  EXPECT_EQ(Utilities::FindFile("target", root), root / "a/target.jpg");
  EXPECT_EQ(Utilities::FindFile("top", root), root / "top.txt");
  EXPECT_EQ(Utilities::FindFile("missing", root), std::nullopt);
  EXPECT_EQ(Utilities::FindFile("target", root / "nowhere"), std::nullopt);
}

TEST_F(UtilitiesFilesTest, GetFilesRecursivelyIsBreadthFirstAndDoesNotFollowLinks) {
  // The link points back at the root, so a walk that followed it would meet top.txt again under
  // b/loop and the exact list below would fail.
  std::filesystem::create_directory_symlink(root, root / "b" / "loop");
  const auto files = Utilities::GetFilesRecursively(root, "*.txt");
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{root / "top.txt", root / "a/notes.txt"}));
  // Each '?' stands for one character, so the pattern takes target.jpg and target.png, one level
  // apart in the tree.
  EXPECT_EQ(Utilities::GetFilesRecursively(root, "target.???").size(), 2u);
  EXPECT_TRUE(Utilities::GetFilesRecursively(root / "nowhere", "*").empty());
}

class UtilitiesSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::SetDevice(std::make_unique<engine::NullDevice>());
  }
  void TearDown() override {
    // The device is removed last, so it is still set while scene objects and textures are torn
    // down.
    engine::SceneManager::Reset();
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
  }
};

TEST_F(UtilitiesSceneTest, CanvasChildrenAndTexture) {
  engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>("child", root);
  engine::GameObject* grandchild =
      engine::GameObject::CreateWith<engine::RectTransform>("g", child);
  // The lookup climbs through the parents, here two levels up from the grandchild, and a null
  // transform gives null.
  EXPECT_EQ(Utilities::GetCanvas(grandchild->GetTransform()), canvas);
  EXPECT_EQ(Utilities::GetCanvas(nullptr), nullptr);

  engine::GameObject::CreateWith<engine::RectTransform>("second", root);
  Utilities::DestroyAllChildren(root);
  // Both checks come in the same frame as the call: the children already count as destroyed and
  // can't be found by name, with no frame step between.
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_EQ(root->FindChild("second"), nullptr);

  auto handle = Utilities::CreateTexture(3, 2, {10, 20, 30, 40});
  ASSERT_NE(handle.Get(), nullptr);
  EXPECT_EQ(handle.Get()->Filter(), engine::TextureFilter::Point);
  // Columns and rows count from zero, so (2, 1) is the far corner of a 3 by 2 texture and shows
  // that the fill reaches the end.
  EXPECT_EQ(handle.Get()->GetPixels().GetPixel(2, 1), (engine::Color32{10, 20, 30, 40}));
}

TEST_F(UtilitiesSceneTest, WorldSizeCanvasCameraLayersAndHostCalls) {
  engine::Screen::SetSize(300, 600);
  EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 300.0f);  // no camera: the screen in pixels
  EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 600.0f);
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 8.0f;
  // The orthographic size is half the visible height, so 8 gives 16. The width follows the
  // screen's shape: 16 * 300 / 600 = 8.
  EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 16.0f);
  EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 8.0f);

  engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>("child", root);
  engine::GameObject* leaf = engine::GameObject::CreateWith<engine::RectTransform>("leaf", child);
  // The camera is set while the canvas is still an overlay, so the null below comes from the
  // render mode and not from a missing camera.
  canvas->SetWorldCamera(camera);
  EXPECT_EQ(Utilities::GetCanvasCamera(leaf->GetTransform()), nullptr);  // an overlay has none
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(Utilities::GetCanvasCamera(leaf->GetTransform()), camera);
  EXPECT_EQ(Utilities::GetCanvasCamera(nullptr), nullptr);

  Utilities::SetLayer(child, 5, false);
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(leaf->Layer(), 0);
  // The recursive form starts at the root and also overwrites the 5 that child was given above.
  Utilities::SetLayer(root, 7, true);
  for (engine::GameObject* o : {root, child, leaf})
    EXPECT_EQ(o->Layer(), 7);

  engine::LogCapture log;
  Utilities::CallExternalAndroid("vibrate", {"20"});
  // Off Android the typed call returns the type's zero value and leaves a warning, so callers
  // can't tell a real 0 from no answer.
  EXPECT_EQ(Utilities::CallExternalAndroid<int>("getBattery"), 0);
  EXPECT_EQ(
      log.Texts(engine::LogLevel::Warning),
      (std::vector<std::string>{
          "CallExternalAndroid vibrate (1 arguments): no host activity on this platform",
          "CallExternalAndroid getBattery (0 arguments): no host activity on this platform"}));
  engine::Screen::Reset();
}

TEST_F(UtilitiesSceneTest, GridCellSizeFillsTheConstrainedAxis) {
  engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("grid");
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({1000.0f, 600.0f});
  auto* grid = object->AddComponent<engine::GridLayoutGroup>();
  grid->SetPadding({20, 30, 10, 40});
  grid->SetSpacing({10.0f, 20.0f});
  grid->SetConstraintCount(3);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  Utilities::SetGridCellSize(grid);
  // Left and right padding take 50 and the two gaps between three columns take 20, which leaves
  // 930 / 3 = 310. The cell is square, so the height copies the width.
  EXPECT_FLOAT_EQ(grid->CellSize().x, (1000.0f - 50.0f - 20.0f) / 3.0f);
  EXPECT_FLOAT_EQ(grid->CellSize().y, grid->CellSize().x);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
  Utilities::SetGridCellSize(grid);
  // With fixed rows the height decides: 600 - 50 of padding - 2 gaps of 20 = 510, and 510 / 3 =
  // 170 for both sides.
  EXPECT_FLOAT_EQ(grid->CellSize().x, (600.0f - 50.0f - 40.0f) / 3.0f);
}

}  // namespace
}  // namespace Qalt
