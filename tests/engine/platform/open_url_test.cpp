// The desktop URL opener records each URL as one JSON line in the data folder and launches
// nothing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_folder.h"
#include "engine/platform/open_url_desktop.h"

namespace engine {
namespace {

class DesktopUrlOpenerTest : public testing_io::TempDataFolderTest {};

TEST_F(DesktopUrlOpenerTest, AppendsOneJsonLinePerUrlAndLogsIt) {
  LogCapture logs;
  DesktopUrlOpener opener;
  // Quotes and a shell's favourite characters stay data.
  const std::vector<std::string> urls = {"market://details?id=tesselon",
                                         "https://pages.example/terms?x=\"1\";rm -rf $HOME"};
  for (const std::string& url : urls)
    opener.OpenURL(url);
  std::istringstream lines(ReadTextFile(DataFolder::Root() / DesktopUrlOpener::kFileName).text);
  std::string line;
  std::vector<std::string> recorded;
  while (std::getline(lines, line)) {
    const auto json = nlohmann::json::parse(line);
    EXPECT_TRUE(json.at("time").is_number_integer());
    recorded.push_back(json.at("url").get<std::string>());
  }
  EXPECT_EQ(recorded, urls);
  EXPECT_TRUE(logs.Contains("OpenURL: market://details?id=tesselon"));
}

}  // namespace
}  // namespace engine
