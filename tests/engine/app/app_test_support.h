#pragma once
// What the app tests share: a fresh data folder per test and a clean engine around each test.

#include <gtest/gtest.h>

#include "engine/app/engine_reset.h"
#include "engine/io/temp_data_folder.h"

namespace engine::testing {

using testing_io::TempFolder;

class CleanEngine : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngine(); }
  void TearDown() override { ResetEngine(); }
  TempFolder data;
};

}  // namespace engine::testing
