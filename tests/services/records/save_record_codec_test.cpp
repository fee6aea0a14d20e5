/*
 * Pins the text format of the save records by encoding them to compact JSON and decoding that text
 * back. Encoding is compared byte for byte, so key order, number text and escaping all count as
 * part of the format. Decoding is checked at two levels: a bad field falls back to its default
 * with a warning, while text that is damaged, too large or too deep fails as a whole with an
 * error. Log captures are opened ahead of the calls whose warnings they check.
 */
#include "services/records/save_record_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "services/records/compact_json_writer.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

using Gameplay::PuzzlePieceDirection;
using Gameplay::PuzzlePieceState;

// The path is built from this source file's own location, so the fixtures must still be there when
// the test runs. Binary mode keeps line endings untouched for the byte comparison. A file that
// cannot be opened gives an empty string, which the caller has to check.
std::string ReadFixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../fixtures/records" / name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Decodes text that is expected to succeed. A failure is reported with the decoder's error, then a
// default record is returned, so the calling test goes on instead of reading an empty optional.
template <class T>
T Decoded(std::string_view text) {
  auto result = DecodeSaveRecord<T>(text);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.record.value_or(T{});
}

// Fills the remaining fields with fixed values that reappear literally in the expected JSON below;
// changing one here means changing those strings too.
PlayedPuzzleData Played(std::string id, std::string settings, int placed, int total) {
  PlayedPuzzleData d;
  d.PuzzleId = std::move(id);
  d.SettingsId = std::move(settings);
  d.PlacedCount = placed;
  d.TotalCount = total;
  d.PictureURL = "https://cdn.example/p.jpg";
  d.PictureType = "normal";
  d.CategoryId = 31;
  d.PictureSource = "C20250908093249A352";
  return d;
}

TEST(SaveRecordCodec, FirstAppSaveHasThreeKeysInOrderAndEmptyArrays) {
  EXPECT_EQ(EncodeSaveRecord(SavedAppData{}),
            R"({"Diamand":0,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
}

TEST(SaveRecordCodec, EncodesEachRecordByteExact) {
  // The expected key order belongs to the format: PictureURL stands between PlacedCount and
  // TotalCount, for example, so the two counts are not neighbours in the text.
  const PlayedPuzzleData played = Played("I1", "36", 12, 36);
  EXPECT_EQ(EncodeSaveRecord(played),
            R"({"PuzzleId":"I1","SettingsId":"36","PlacedCount":12,)"
            R"("PictureURL":"https://cdn.example/p.jpg","TotalCount":36,"PictureType":"normal",)"
            R"("CategoryId":31,"PictureSource":"C20250908093249A352"})");

  UnlockedCategoryData unlocked;
  unlocked.CategoryId = 41;
  unlocked.Diamond = 100;
  EXPECT_EQ(EncodeSaveRecord(unlocked),
            R"({"CategoryId":41,"PictureURL":"","Count":0,"Diamond":100,"Name":""})");

  // Enums are written as their numbers, so Overlay appears as 1 and Left as 3. Renumbering either
  // enum would change the meaning of existing saves.
  PuzzlePieceSaveData loose;
  loose.position = {310.5f, -88.25f};
  loose.boardLocation = {3, 1};
  loose.state = PuzzlePieceState::Overlay;
  loose.direction = PuzzlePieceDirection::Left;
  loose.clusterId = -1;
  EXPECT_EQ(EncodeSaveRecord(loose),
            R"({"position":{"x":310.5,"y":-88.25},"boardLocation":{"x":3,"y":1},)"
            R"("state":1,"direction":3,"clusterId":-1})");

  SavedAppData app;
  app.Diamand = -5;  // spending more than the balance is not floored
  app.PlayedPuzzleDatas.push_back(std::make_shared<PlayedPuzzleData>(Played("A", "", 0, 0)));
  app.PlayedPuzzleDatas.push_back(nullptr);  // an empty slot is not written
  app.UnlockedCategoryDatas.push_back(std::make_shared<UnlockedCategoryData>(unlocked));
  EXPECT_EQ(EncodeSaveRecord(app),
            R"({"Diamand":-5,"PlayedPuzzleDatas":[{"PuzzleId":"A","SettingsId":"",)"
            R"("PlacedCount":0,"PictureURL":"https://cdn.example/p.jpg","TotalCount":0,)"
            R"("PictureType":"normal","CategoryId":31,"PictureSource":"C20250908093249A352"}],)"
            R"("UnlockedCategoryDatas":[{"CategoryId":41,"PictureURL":"","Count":0,)"
            R"("Diamond":100,"Name":""}]})");

  SavedGameData game;
  game.puzzleId = "P";
  game.saveTime = 5'000'000'000LL;  // beyond 32 bits
  game.hintUseCount = 7;            // the counter is never kept: always written as 0
  game.data.push_back(loose);
  // The nested piece is expected to have the same bytes as when it is encoded alone, so its text
  // is reused here instead of being spelled out again.
  EXPECT_EQ(EncodeSaveRecord(game),
            R"({"puzzleId":"P","settingsId":"","saveTime":5000000000,"pictureURL":"",)"
            R"("autoSnapCount":0,"lastPuzzleProgress":0,"hintUseCount":0,"data":[)" +
                EncodeSaveRecord(loose) + "]}");
}

TEST(SaveRecordCodec, FixturesRoundTripByteExact) {
  for (const char* name : {"game_save.json", "app_save.json"}) {
    SCOPED_TRACE(name);
    const std::string text = ReadFixture(name);
    // Stops here when the fixture could not be read; otherwise the decoder would report empty data
    // and hide the real cause.
    ASSERT_FALSE(text.empty());
    if (std::string_view(name) == "game_save.json") {
      const SavedGameData game = Decoded<SavedGameData>(text);
      ASSERT_EQ(game.data.size(), 3u);
      EXPECT_EQ(game.saveTime, 754321);
      EXPECT_EQ(game.data[0].position.x, -123.45f);
      EXPECT_EQ(game.data[1].clusterId, -1);
      EXPECT_EQ(game.data[1].state, PuzzlePieceState::Overlay);
      EXPECT_EQ(game.data[1].direction, PuzzlePieceDirection::Left);
      // Negative zero compares equal to zero, so the sign bit is tested directly.
      EXPECT_TRUE(std::signbit(game.data[2].position.y));
      // Re-encoding must reproduce the file exactly, which also catches a field that is read
      // correctly but written in another place or form.
      EXPECT_EQ(EncodeSaveRecord(game), text);
    } else {
      const SavedAppData app = Decoded<SavedAppData>(text);
      ASSERT_EQ(app.PlayedPuzzleDatas.size(), 2u);
      EXPECT_TRUE(app.PlayedPuzzleDatas[0]->IsFinished());
      EXPECT_FALSE(app.PlayedPuzzleDatas[1]->IsFinished());
      ASSERT_EQ(app.UnlockedCategoryDatas.size(), 1u);
      EXPECT_EQ(app.UnlockedCategoryDatas[0]->Name, "Cats \"&\" Dogs");
      EXPECT_EQ(EncodeSaveRecord(app), text);
    }
  }
}

TEST(SaveRecordCodec, FloatsReadBackBitExact) {
  // The cases sit at the edges of the float format: fractions with no exact binary form, 2^24,
  // where whole numbers stop being exactly representable one by one, the largest and smallest
  // magnitudes, both zeros and the neighbour of 1.
  const float cases[] = {0.1f, 1.0f / 3.0f, -123.456789f, 16777216.0f, FLT_MAX, -FLT_MAX, FLT_MIN,
                         std::numeric_limits<float>::denorm_min(), -0.0f, 0.0f,
                         // the shortest text of this one lands on its neighbour through a double
                         std::bit_cast<float>(0x15AE43FDu), std::nextafter(1.0f, 2.0f)};
  for (float value : cases) {
    PuzzlePieceSaveData piece;
    // The second coordinate carries the negated value, so each case is tried with both signs in
    // one round trip.
    piece.position = {value, -value};
    const PuzzlePieceSaveData back = Decoded<PuzzlePieceSaveData>(EncodeSaveRecord(piece));
    // Bits are compared because == would accept 0.0 for -0.0 and so miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.position.x), std::bit_cast<uint32_t>(value))
        << CompactJsonWriter::FloatText(value);
    EXPECT_EQ(std::bit_cast<uint32_t>(back.position.y), std::bit_cast<uint32_t>(-value));
  }
  EXPECT_EQ(CompactJsonWriter::FloatText(0.1f), "0.1");
  // Whole values drop the fraction, as 2 does below, but negative zero keeps ".0": read as an
  // integer, "-0" would lose its sign.
  EXPECT_EQ(CompactJsonWriter::FloatText(-0.0f), "-0.0");
  EXPECT_EQ(CompactJsonWriter::FloatText(2.0f), "2");
  EXPECT_EQ(CompactJsonWriter::FloatText(1e-7f), "1e-07");
}

TEST(SaveRecordCodec, NonFiniteFloatIsWrittenAsZeroSoTheFileStaysReadable) {
  engine::LogCapture log;
  PuzzlePieceSaveData piece;
  piece.position = {std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()};
  const std::string text = EncodeSaveRecord(piece);
  // JSON has no text for NaN or infinity, so writing them as such would make the whole record
  // unreadable. The price is that the original value is lost, hence one warning for each of the
  // two coordinates.
  EXPECT_TRUE(text.starts_with(R"({"position":{"x":0,"y":0},)")) << text;
  EXPECT_TRUE(DecodeSaveRecord<PuzzlePieceSaveData>(text).ok());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"JSON writer: a float that is not finite was written as 0",
                                      "JSON writer: a float that is not finite was written as 0"}));
}

TEST(SaveRecordCodec, StringsStayUtf8AndAreEscapedOnlyWhereJsonRequires) {
  PlayedPuzzleData played;
  played.PuzzleId = "a\"b\\c/d\n\t\x01 ü 猫 🐈";
  // The byte C3 opens a two-byte sequence, but "(" cannot continue it, so C3 alone is replaced and
  // the bracket survives. FF is never valid in UTF-8. Each bad byte becomes U+FFFD, which is EF BF
  // BD in the decoded string below.
  played.PictureURL = "bad\xC3(\xFF";  // not UTF-8: replaced so that the file parses again
  const std::string text = EncodeSaveRecord(played);
  EXPECT_TRUE(text.starts_with("{\"PuzzleId\":\"a\\\"b\\\\c/d\\n\\t\\u0001 ü 猫 🐈\",")) << text;
  EXPECT_NE(text.find(R"("PictureURL":"bad�(�")"), std::string::npos) << text;
  const PlayedPuzzleData back = Decoded<PlayedPuzzleData>(text);
  EXPECT_EQ(back.PuzzleId, played.PuzzleId);
  EXPECT_EQ(back.PictureURL, "bad\xEF\xBF\xBD(\xEF\xBF\xBD");
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // prefix test.
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos);  // no byte-order mark
}

TEST(SaveRecordCodec, MissingAndUnknownKeysLeaveDefaults) {
  engine::LogCapture log;
  const SavedAppData app =
      Decoded<SavedAppData>(R"({"Diamand":42,"Extra":{"a":[1,2]},"diamand":7,)"
                            R"("UnlockedCategoryDatas":[{"CategoryId":5,"Unknown":true}]})");
  EXPECT_EQ(app.Diamand, 42);  // keys match exactly: "diamand" is another key
  EXPECT_TRUE(app.PlayedPuzzleDatas.empty());
  ASSERT_EQ(app.UnlockedCategoryDatas.size(), 1u);
  EXPECT_EQ(app.UnlockedCategoryDatas[0]->CategoryId, 5);
  EXPECT_EQ(app.UnlockedCategoryDatas[0]->Name, "");

  const SavedGameData game = Decoded<SavedGameData>(R"({"data":[{"state":2}]})");
  ASSERT_EQ(game.data.size(), 1u);
  EXPECT_EQ(game.data[0].state, PuzzlePieceState::Board);
  EXPECT_EQ(game.data[0].clusterId, 0);  // a missing number is zero, like every other
  EXPECT_EQ(game.data[0].position, engine::Vector2());
  EXPECT_EQ(game.puzzleId, "");
  // Absent and unknown keys are normal input and must stay silent, unlike the wrong types in the
  // next test.
  EXPECT_TRUE(log.Texts().empty());
}

TEST(SaveRecordCodec, WrongTypesFallBackToDefaultsWithOneWarningEach) {
  engine::LogCapture log;
  // One bad field costs only itself: PlacedCount 3 survives between a wrong PuzzleId and a
  // fractional TotalCount. 4.0 is accepted as an int because it has no fraction, whereas 2.5 is
  // not rounded. 4294967296 is 2^32, which would wrap to 0 in 32 bits; the result is 0 either way,
  // so it is the warning that proves the range check.
  const SavedAppData app = Decoded<SavedAppData>(
      R"({"Diamand":"5","PlayedPuzzleDatas":[{"PuzzleId":7,"PlacedCount":3,"TotalCount":2.5,)"
      R"("CategoryId":4294967296,"PictureType":null},null,{"PlacedCount":4.0}],)"
      R"("UnlockedCategoryDatas":{}})");
  EXPECT_EQ(app.Diamand, 0);
  // The null element is dropped, not kept as an empty slot, so the third element of the text
  // becomes index 1 here.
  ASSERT_EQ(app.PlayedPuzzleDatas.size(), 2u);
  EXPECT_EQ(app.PlayedPuzzleDatas[0]->PuzzleId, "");
  EXPECT_EQ(app.PlayedPuzzleDatas[0]->PlacedCount, 3);
  EXPECT_EQ(app.PlayedPuzzleDatas[0]->TotalCount, 0);
  EXPECT_EQ(app.PlayedPuzzleDatas[0]->CategoryId, 0);
  EXPECT_EQ(app.PlayedPuzzleDatas[1]->PlacedCount, 4);
  EXPECT_TRUE(app.UnlockedCategoryDatas.empty());

  const SavedGameData game = Decoded<SavedGameData>(
      R"({"saveTime":true,"data":[{"position":[1,2],"boardLocation":{"x":1,"y":"2"},)"
      R"("clusterId":-1}],"hintUseCount":1e40})");
  EXPECT_EQ(game.saveTime, 0);
  ASSERT_EQ(game.data.size(), 1u);
  // The fallback works per component: x keeps its 1 while the string in y turns into 0.
  EXPECT_EQ(game.data[0].boardLocation, engine::Vector2Int(1, 0));
  EXPECT_EQ(game.data[0].clusterId, -1);

  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it is caught when narrowing
  // and not by the parser.
  const PuzzlePieceSaveData piece = Decoded<PuzzlePieceSaveData>(R"({"position":{"x":1e39}})");
  EXPECT_EQ(piece.position.x, 0.0f);

  // Warnings follow the order in which the record's fields are written, not the order in the text:
  // PictureType is reported before CategoryId, and hintUseCount before data, though the input has
  // them the other way round. Indexes count elements of the text, so the skipped null is [1].
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Save data: Diamand should be an int32 but is a string; using the default",
                "Save data: PlayedPuzzleDatas[0].PuzzleId should be a string but is a number; "
                "using the default",
                "Save data: PlayedPuzzleDatas[0].TotalCount should be an int32 but is a "
                "fractional number; using the default",
                "Save data: PlayedPuzzleDatas[0].PictureType should be a string but is null; "
                "using the default",
                "Save data: PlayedPuzzleDatas[0].CategoryId should be an int32 but is out of "
                "range; using the default",
                "Save data: PlayedPuzzleDatas[1] should be an object but is null; skipped",
                "Save data: UnlockedCategoryDatas should be an array but is an object; using the "
                "default",
                "Save data: saveTime should be an int64 but is a boolean; using the default",
                "Save data: hintUseCount should be an int32 but is out of range; using the "
                "default",
                "Save data: data[0].position should be an object but is an array; using the "
                "default",
                "Save data: data[0].boardLocation.y should be an int32 but is a string; using the "
                "default",
                "Save data: position.x should be a 32-bit float but is out of range; using the "
                "default",
            }));
}

TEST(SaveRecordCodec, DamagedTextFailsWithAClearMessage) {
  // Syntax errors count bytes from 1. In "not json" the "o" at byte 2 breaks the word null, and
  // the cut-off object is 11 bytes long, so its error lies at byte 12, just past the end. The last
  // three cases are valid JSON with the wrong top-level type.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "Save data is empty"},
      {" \r\n", "Save data is empty"},
      {"not json", "Save data is not valid JSON (at byte 2)"},
      {R"({"Diamand":)", "Save data is not valid JSON (at byte 12)"},
      {"{}{}", "Save data is not valid JSON (at byte 3)"},
      {"[1,2]", "Save data is not a JSON object (it is an array)"},
      {"null", "Save data is not a JSON object (it is null)"},
      {"\"AppData\"", "Save data is not a JSON object (it is a string)"},
  };
  for (const auto& [text, error] : cases) {
    const auto result = DecodeSaveRecord<SavedAppData>(text);
    EXPECT_FALSE(result.ok()) << text;
    EXPECT_EQ(result.error, error) << text;
  }
  EXPECT_EQ(DecodeSaveRecord<SavedGameData>("7").error,
            "Save data is not a JSON object (it is a number)");
}

TEST(SaveRecordCodec, OverflowingNumbersAndHugeOrDeepTextsAreRefused) {
  // Eight bytes of prefix plus 20,000,000 brackets give the 20000008 in the message. The text is
  // also too deep and never closed, so getting the size message shows that the size is checked
  // first.
  const std::string deep = "{\"data\":" + std::string(20'000'000, '[');
  std::string big = R"({"puzzleId":")";
  // The padding alone uses up the limit; 13 bytes before it and 2 after it bring the total to
  // 16777231.
  big += std::string(kMaxSaveBytes, 'x') + "\"}";
  // 1e999 is too large even for a double, so the parser rejects the entire text. That differs from
  // 1e40 in an int field, which parses and costs only that field. In the case with 100 brackets,
  // the outer object is level 1, so the 64th bracket, at offset 71 counted from 0, opens level 65.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"lastPuzzleProgress":1e999})",
       "Save data cannot be read as JSON ([json.exception.out_of_range.406] number overflow "
       "parsing '1e999')"},
      {R"({"data":[{"position":{"x":-1e999}}]})",
       "Save data cannot be read as JSON ([json.exception.out_of_range.406] number overflow "
       "parsing '-1e999')"},
      {deep, "Save data is refused: it is 20000008 bytes, more than the 16777216 allowed"},
      {"{\"data\":" + std::string(100, '['),
       "Save data is refused: it nests deeper than 64 levels (at byte 71)"},
      {big, "Save data is refused: it is 16777231 bytes, more than the 16777216 allowed"},
  };
  for (const auto& [text, error] : cases) {
    const auto result = DecodeSaveRecord<SavedGameData>(text);
    EXPECT_FALSE(result.ok()) << error;
    EXPECT_EQ(result.error, error);
  }
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Data
