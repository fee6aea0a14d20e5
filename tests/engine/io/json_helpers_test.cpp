/*
 * Pins down how JSON values are read and written: typed reads that fall back to a default instead
 * of throwing, floats that survive the trip through text, compact dumps, and parsing that signals
 * errors by its return value. The float tests wrap a value with JsonFloat, turn it into text,
 * parse that text and narrow the result to float again. They compare bit patterns, since ordinary
 * equality treats -0.0 and 0.0 as the same. The dump tests rely on OrderedJson keeping insertion
 * order while Json sorts its keys.
 */
#include "engine/io/json_helpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(JsonReadersTest, DefaultsForMissingKeysWrongTypesAndNonObjects) {
  const OrderedJson j = OrderedJson::parse(R"({
    "i": 7, "neg": -3, "big": 4294967296, "f": 2.5, "whole": 3.0, "s": "text", "b": true,
    "a": [1, 2], "o": {"k": 1}, "n": null, "tiny": 1e-50, "huge": 1e300
  })");
  // The defaults are picked to differ from the stored values, so a fallback cannot be mistaken for
  // a successful read.
  EXPECT_EQ(ReadInt(j, "i", -1), 7);
  EXPECT_EQ(ReadInt(j, "neg", -1), -3);
  EXPECT_EQ(ReadInt(j, "I", -1), -1);    // keys are case-sensitive
  EXPECT_EQ(ReadInt(j, "big", -1), -1);  // does not fit an int
  EXPECT_EQ(ReadInt64(j, "big", -1), 4294967296);
  EXPECT_EQ(ReadInt(j, "whole", -1), -1);  // a float is not an int
  EXPECT_EQ(ReadInt(j, "s", -1), -1);
  EXPECT_EQ(ReadInt(j, "n", -1), -1);

  EXPECT_EQ(ReadFloat(j, "f", -1.f), 2.5f);
  EXPECT_EQ(ReadFloat(j, "i", -1.f), 7.f);      // an integer is a fine float
  EXPECT_EQ(ReadFloat(j, "huge", -1.f), -1.f);  // out of float range
  // 1e-50 lies below the smallest float above zero, about 1e-45, and becomes 0. Underflow is
  // accepted as a value, whereas overflow yields the default.
  EXPECT_EQ(ReadFloat(j, "tiny", -1.f), 0.f);
  EXPECT_EQ(ReadFloat(j, "b", -1.f), -1.f);
  EXPECT_EQ(ReadDouble(j, "huge", 0.0), 1e300);

  EXPECT_EQ(ReadString(j, "s", "d"), "text");
  EXPECT_EQ(ReadString(j, "i", "d"), "d");
  EXPECT_EQ(ReadString(j, "missing"), "");
  EXPECT_TRUE(ReadBool(j, "b", false));
  // Asking twice with opposite defaults shows that the result is the default and not 7 converted
  // to true.
  EXPECT_TRUE(ReadBool(j, "i", true));  // 7 is not a bool: default
  EXPECT_FALSE(ReadBool(j, "i", false));

  // A value of the wrong kind gives an empty container of the requested kind, so the caller can
  // loop over it without checking first.
  EXPECT_EQ(ReadArray(j, "a"), OrderedJson::parse("[1,2]"));
  EXPECT_EQ(ReadArray(j, "o"), OrderedJson::array());
  EXPECT_EQ(ReadObject(j, "o"), OrderedJson::parse(R"({"k":1})"));
  EXPECT_EQ(ReadObject(j, "a"), OrderedJson::object());
  // A key holding null is present, even though the typed read of it above returned the default.
  EXPECT_TRUE(HasKey(j, "n"));
  EXPECT_FALSE(HasKey(j, "N"));

  for (const OrderedJson& notObject : {OrderedJson(), OrderedJson::array({1}), OrderedJson(5)}) {
    EXPECT_EQ(ReadInt(notObject, "i", 9), 9);
    EXPECT_EQ(ReadString(notObject, "s", "d"), "d");
  }
  const Json plain = Json::parse(R"({"i": 4})");  // the unordered type works the same
  EXPECT_EQ(ReadInt(plain, "i", 0), 4);
}

TEST(JsonFloatTest, WritesShortestTextAndReadsBackBitExact) {
  struct Case {
    float value;
    const char* text;
  };
  // Whole numbers keep a ".0", which matters because ReadInt and other readers distinguish 3.0
  // from 3. Large and small magnitudes switch to exponent form, as 1e10 does with "1e+10". The
  // last entries are the limits of the normal and denormal range.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {123456.7f, "123456.7"},
      {-0.0f, "-0.0"},
      {0.0f, "0.0"},
      {3.0f, "3.0"},
      {-42.0f, "-42.0"},
      {16777216.0f, "16777216.0"},
      {1e10f, "1e+10"},
      {0.3f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const Case& c : cases) {
    OrderedJson j = OrderedJson::object();
    j["v"] = JsonFloat(c.value);
    const std::string text = DumpCompact(j);
    EXPECT_EQ(text, std::string(R"({"v":)") + c.text + "}") << c.text;
    // 99 is not among the cases, so a failed read cannot pass for the right value.
    const float back = ReadFloat(OrderedJson::parse(text), "v", 99.f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
  }
}

// Parsing the shortest text of this float as a double and narrowing that double gives the
// neighbouring float; the writer must spend more digits on it.
TEST(JsonFloatTest, SurvivesDoubleRounding) {
  for (const float value : {7.038531e-26f, -7.038531e-26f}) {
    const std::string text = DumpCompact(JsonFloat(value));
    const float back = static_cast<float>(Json::parse(text).get<double>());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
  }
}

// Every float must survive the trip and be written no longer than its shortest form.
TEST(JsonFloatTest, RandomBitPatternsRoundTrip) {
  // The fixed seed makes a failing bit pattern come up again on the next run.
  RandomGenerator random(12345);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t bits = random.NextUInt();
    const float value = std::bit_cast<float>(bits);
    // Infinities and NaNs have no JSON number. They take up 1 of 256 bit patterns, so about
    // 199,200 of the 200,000 values should remain; the final count guards against a loop that
    // skips too much.
    if (!std::isfinite(value)) continue;
    const std::string text = FormatJsonNumber(JsonFloat(value).get<double>());
    char shortest[64];
    auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
    // rfind with position 0 is a prefix test: the text must begin with the shortest digits, but
    // something such as ".0" may follow.
    ASSERT_EQ(text.rfind(std::string(shortest, end), 0), 0u) << text;
    const float back = static_cast<float>(Json::parse(text).get<double>());
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << text;
    ++checked;
  }
  EXPECT_GT(checked, 190000);
}

TEST(JsonDumpTest, CompactUtf8WithoutBomInKeyOrder) {
  OrderedJson j = OrderedJson::object();
  j["z"] = 1;
  j["a"] = "grüße \"q\" \n";
  // The last number is a plain double, not wrapped by JsonFloat, and must keep the digits that a
  // float would round away to 2.
  j["list"] = {JsonFloat(0.5f), true, nullptr, -7, 2.0000000001};
  j["nested"] = {{"x", JsonFloat(0.1f)}};
  // JSON has no literal for NaN, so null is expected in its place.
  j["nan"] = JsonFloat(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(DumpCompact(j),
            "{\"z\":1,\"a\":\"grüße \\\"q\\\" \\n\",\"list\":[0.5,true,null,-7,2.0000000001],"
            "\"nested\":{\"x\":0.1},\"nan\":null}");
  // The unordered type sorts its keys, so "a" comes out first although "b" was parsed first.
  EXPECT_EQ(DumpCompact(Json::parse(R"({"b":1,"a":[]})")), R"({"a":[],"b":1})");
  // Broken UTF-8 is replaced, not thrown.
  EXPECT_EQ(DumpCompact(OrderedJson(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonDumpTest, ParseReportsErrorsWithoutThrowing) {
  std::string error;
  EXPECT_FALSE(ParseOrderedJson("{\"a\":", &error).has_value());
  EXPECT_FALSE(error.empty());
  // The error argument is optional; without it the empty result is the only signal.
  EXPECT_FALSE(ParseJson("").has_value());
  // A leading byte order mark is skipped on input, and the keys keep the order of the text.
  auto withBom = ParseOrderedJson("\xEF\xBB\xBF{\"b\":2,\"a\":1}");
  ASSERT_TRUE(withBom.has_value());
  EXPECT_EQ(DumpCompact(*withBom), R"({"b":2,"a":1})");
}

}  // namespace
}  // namespace engine
