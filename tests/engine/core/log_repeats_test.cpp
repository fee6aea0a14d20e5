/*
 * Checks that RepeatedLogLines holds lines back until it goes out of scope, then merges equal text
 * of one level into a single counted line.
 */
#include "engine/core/log_repeats.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RepeatedLogLinesTest, EachDistinctLineIsWrittenOnceWithItsCountInFirstSeenOrder) {
  LogCapture log;
  {
    // The inner scope is needed: the destructor does the writing, so the final checks must come
    // after it.
    RepeatedLogLines lines;
    for (int i = 0; i < 100000; ++i)
      lines.Add(LogLevel::Error, "Fake save file located");
    lines.Add(LogLevel::Warning, "Fake save file located");  // another level is another line
    lines.Add(LogLevel::Error, "once");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());  // nothing before the flush
  }
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"Fake save file located (repeated 100000 times)", "once"}));
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Fake save file located"});
}

}  // namespace
}  // namespace engine
