#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests assert on log lines through LogCapture; stderr would only drown the report.
  if (!std::getenv("TESSELON_TEST_LOG")) engine::Log::SetStderrEnabled(false);
  return RUN_ALL_TESTS();
}
