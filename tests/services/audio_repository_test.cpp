// The sound list: the shipped manifest covers every sound the game plays, and a damaged manifest
// loses only what is damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_folder.h"
#include "puzzle/geometry/asset_path.h"
#include "services/audio_repository_loader.h"

namespace Veltrane::TesselonEngine::Repositories {
namespace {

TEST(AudioRepositoryTest, ShippedSoundsCoverEverySoundTheGamePlays) {
  engine::NullAudioDevice device;
  // Opened before the load, so that errors raised while reading the manifest are caught.
  engine::LogCapture log;
  const AudioRepository repository = AudioRepositoryLoader::LoadShipped(device);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // The ids are spelled out here instead of being read from the manifest, so an entry that goes
  // missing there fails the test.
  const std::vector<std::string> ids = {"wheel",
                                        "hint",
                                        "link",
                                        "aside",
                                        "good",
                                        "excellent",
                                        "great",
                                        "complete",
                                        "click",
                                        "star_get",
                                        "puzzle-piece-rotate",
                                        "puzzle-piece-connected",
                                        "menu-back"};
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const SerializedAudioData* entry = repository.GetByName(id);
    // The lines below dereference the entry, so a missing id has to end the test here.
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->repeatThreshold, 0.2f);
    ASSERT_FALSE(entry->clips.empty());
    for (const auto& clip : entry->clips) {
      ASSERT_NE(clip, nullptr);
      EXPECT_GT(clip->Length(), 0.02f);  // short, but long enough to hear
      EXPECT_LT(clip->Length(), 2.5f);
    }
  }
  // The lookup needs no null check: the loop has already asserted that "click" is present.
  EXPECT_EQ(repository.GetByName("click")->clips.size(), 3u);  // played with a random clip
}

// The damage sits at different depths. An entry without an id is dropped whole, "tick" loses two
// of its three clips and keeps the good one, and "bare" stays with the default threshold and no
// clips. Two entries remain, in manifest order.
TEST(AudioRepositoryTest, DamagedEntriesAndClipsAreLeftOutWithAnError) {
  engine::testing_io::TempFolder folder;
  // A real sound is copied so that one clip does load. The new file name also shows that a clip is
  // named after its file without the extension.
  std::filesystem::copy_file(Tools::AssetPath("sounds/wheel.wav"), folder.Path() / "tick.wav");
  engine::NullAudioDevice device;
  engine::LogCapture log;
  const AudioRepository repository = AudioRepositoryLoader::LoadText(device, R"({"sounds": [
      {"repeatThreshold": 0.5, "clips": ["tick.wav"]},
      {"id": "tick", "repeatThreshold": 0.5, "clips": ["missing.wav", "tick.wav", 3]},
      {"id": "bare"}]})",
                                                                     folder.Path());
  ASSERT_EQ(repository.data.size(), 2u);
  EXPECT_EQ(repository.data[0].id, "tick");
  EXPECT_FLOAT_EQ(repository.data[0].repeatThreshold, 0.5f);
  ASSERT_EQ(repository.data[0].clips.size(), 1u);
  EXPECT_EQ(repository.data[0].clips[0]->Name(), "tick");
  EXPECT_FLOAT_EQ(repository.data[1].repeatThreshold, 0.2f);
  EXPECT_TRUE(repository.data[1].clips.empty());
  // The count is 1 + 2 + 1. "bare" adds nothing to it, so leaving out the threshold and the clips
  // is not an error.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 4u);  // no id, missing file (2), not a name

  // Text cut off in the middle, a number too large for a double and a file that does not exist
  // each give an empty repository rather than an exception.
  EXPECT_TRUE(AudioRepositoryLoader::LoadText(device, "[1,", folder.Path()).data.empty());
  EXPECT_TRUE(AudioRepositoryLoader::LoadText(
                  device, R"({"sounds":[{"id":"a","repeatThreshold":1e999}]})", folder.Path())
                  .data.empty());
  EXPECT_TRUE(AudioRepositoryLoader::LoadFile(device, folder.Path() / "none.json").data.empty());
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Repositories
