/*
 * Checks the preference stores at two levels. A typed suite runs one contract against both the
 * memory store and the file store; the remaining tests cover what belongs to the file store alone:
 * its text on disk, when it writes, how it treats damaged files, and its role behind the global
 * Preferences(). The fixtures give each test a fresh data folder, so no preference file exists at
 * the start. File tests usually change a store, save or destroy it, and open another on the same
 * path to see what was kept. LogCapture has to exist before the action whose messages it should
 * collect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/file_preference_store.h"
#include "engine/io/files.h"
#include "engine/io/memory_preference_store.h"
#include "temp_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_io::TempDataFolderTest;

// The behaviour both stores share: typed keys, defaults, has and delete.
template <class Store>
class PreferenceContractTest : public TempDataFolderTest {
 protected:
  // The two stores are created differently, and if constexpr compiles only the branch for the
  // current type, so make_unique without arguments is never instantiated for the file store.
  std::unique_ptr<PreferenceStore> Make() {
    if constexpr (std::is_same_v<Store, FilePreferenceStore>) {
      return FilePreferenceStore::OpenDefault();
    } else {
      return std::make_unique<Store>();
    }
  }
};
using StoreTypes = ::testing::Types<MemoryPreferenceStore, FilePreferenceStore>;
TYPED_TEST_SUITE(PreferenceContractTest, StoreTypes);

TYPED_TEST(PreferenceContractTest, TypedValuesDefaultsHasAndDelete) {
  // The qualifier is required: Make belongs to a base class that depends on the template
  // parameter, so its bare name would not be found.
  auto store = this->Make();
  EXPECT_EQ(store->GetInt("n", 5), 5);
  EXPECT_EQ(store->GetFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("s", "none"), "none");
  EXPECT_FALSE(store->HasKey("n"));

  store->SetInt("n", 42);
  store->SetFloat("f", 0.1f);
  store->SetString("s", "héllo");
  EXPECT_EQ(store->GetInt("n", 5), 42);
  EXPECT_EQ(store->GetFloat("f", 1.5f), 0.1f);
  EXPECT_EQ(store->GetString("s"), "héllo");
  EXPECT_TRUE(store->HasKey("n"));
  EXPECT_FALSE(store->HasKey("N"));  // keys are case-sensitive

  // Another type's getter sees the default; setting another type replaces the value.
  EXPECT_EQ(store->GetString("n", "d"), "d");
  EXPECT_EQ(store->GetFloat("n", -1.f), -1.f);
  // A key holds one type at a time. Storing text under "n" removes the 42, and GetInt falls back
  // to 5.
  store->SetString("n", "now text");
  EXPECT_EQ(store->GetInt("n", 5), 5);
  EXPECT_EQ(store->GetString("n"), "now text");

  store->DeleteKey("n");
  // Deleting a key that does not exist must be harmless.
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("n"));
  EXPECT_TRUE(store->HasKey("f"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("f"));
  EXPECT_FALSE(store->HasKey("s"));
  // Both stores must report success, so code holding a PreferenceStore need not know which kind it
  // has.
  EXPECT_TRUE(store->Save());
}

class FilePreferenceStoreTest : public TempDataFolderTest {
 protected:
  // This is also the file behind the global store, which the last test depends on.
  fs::path File() const { return Root() / "prefs.json"; }
};

TEST_F(FilePreferenceStoreTest, SaveAndReopenRoundTrip) {
  {
    FilePreferenceStore store(File());
    store.SetInt("launches", 3);
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetFloat("volume", 0.7f);
    store.SetFloat("neg zero", -0.0f);
    store.SetString("lang", "zh-Hans");
    store.SetString("empty", "");
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
  }
  // The text is compared exactly: values are grouped by type and sorted by key, whatever order
  // they were set in. "launches" was set first but comes after the whole "float" group.
  EXPECT_EQ(ReadTextFile(File()).text,
            R"({"float":{"neg zero":-0.0,"volume":0.7},)"
            R"("int":{"launches":3,"min":-2147483648},"string":{"empty":"","lang":"zh-Hans"}})");
  FilePreferenceStore reopened(File());
  // Loading must not count as a change, or merely opening a store would rewrite its file on
  // destruction.
  EXPECT_FALSE(reopened.IsDirty());
  EXPECT_EQ(reopened.GetInt("launches"), 3);
  EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(reopened.GetFloat("volume"), 0.7f);
  // The default is positive, so a set sign bit can only come from the stored -0.0.
  EXPECT_TRUE(std::signbit(reopened.GetFloat("neg zero", 1.f)));
  EXPECT_EQ(reopened.GetString("lang"), "zh-Hans");
  EXPECT_TRUE(reopened.HasKey("empty"));
}

TEST_F(FilePreferenceStoreTest, DestructionSavesUnsavedChangesOnly) {
  {
    FilePreferenceStore store(File());
    store.SetInt("a", 1);
  }
  // Save was never called above, so the value can only have reached the disk through the
  // destructor.
  EXPECT_EQ(FilePreferenceStore(File()).GetInt("a"), 1);
  {
    FilePreferenceStore store(File());
    store.SetInt("a", 1);  // the same value: nothing to write
    EXPECT_FALSE(store.IsDirty());
    // With the file gone, any write by the destructor would bring it back; its absence after the
    // block proves that nothing was written.
    ASSERT_TRUE(DeleteFile(File()));
  }
  EXPECT_FALSE(FileExists(File()));
  {
    FilePreferenceStore store(File());
    store.DeleteAll();  // already empty
    EXPECT_FALSE(store.IsDirty());
  }
}

TEST_F(FilePreferenceStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The texts are damaged in different ways: cut off, an array at the root, a section that is not
  // an object, bytes that are not JSON, and a number beyond the range of a double.
  const char* damaged[] = {"{\"int\":{\"a\":1", "[1,2]", "{\"int\":[]}", "\xff\xfe garbage",
                           "{\"float\":{\"a\":1e999}}"};
  for (const char* text : damaged) {
    ASSERT_TRUE(WriteTextFileAtomic(File(), text));
    // A new capture per round keeps the count of one error from including earlier rounds.
    LogCapture log;
    FilePreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("a")) << text;
    // The rounds share one folder, so this also shows that a newly damaged file takes the place of
    // an older ".bad" file.
    EXPECT_EQ(ReadTextFile(Root() / "prefs.json.bad").text, text);
    EXPECT_FALSE(FileExists(File()));
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u) << text;
    const std::string line = log.Texts(LogLevel::Error)[0];
    // Only the text around the brackets is compared; the reason inside them differs from case to
    // case.
    EXPECT_EQ(line.rfind("Preferences: " + File().string() + " is damaged (", 0), 0u) << line;
    EXPECT_NE(
        line.find("); starting empty, the damaged file is kept as " + File().string() + ".bad"),
        std::string::npos)
        << line;
    // The store stays usable after the damage, and saving creates a new file under the normal
    // name.
    store.SetInt("b", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FilePreferenceStore(File()).GetInt("b"), 2);
  }
}

TEST_F(FilePreferenceStoreTest, EntriesOfTheWrongTypeAreSkipped) {
  ASSERT_TRUE(WriteTextFileAtomic(
      File(), R"({"int":{"i":1,"f":1.5,"big":4294967296,"s":"x"},"float":{"fl":2,"s":"x"},)"
              R"("string":{"st":"y","n":3},"other":{"ignored":true}})"));
  LogCapture log;
  FilePreferenceStore store(File());
  EXPECT_EQ(store.GetInt("i"), 1);
  EXPECT_EQ(store.GetFloat("fl"), 2.f);
  EXPECT_EQ(store.GetString("st"), "y");
  EXPECT_FALSE(store.HasKey("f"));
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_FALSE(store.HasKey("n"));
  // The five are "f", "big" and "s" under "int", "s" under "float", and "n" under "string". The
  // integer 2 is accepted as a float, and the unknown section "other" adds no warning.
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 5u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences: ignored \"big\" in \"int\" of " +
                                                  File().string() + ": wrong type"));
  // Single bad entries do not make the file damaged, so it is not moved aside.
  EXPECT_FALSE(FileExists(Root() / "prefs.json.bad"));
}

TEST_F(FilePreferenceStoreTest, FailedSaveStaysDirtyAndReports) {
  ASSERT_TRUE(CreateFolders(Root() / "blocked"));
  FilePreferenceStore store(Root() / "blocked");  // a folder where the file should be
  store.SetInt("a", 1);
  LogCapture log;
  EXPECT_FALSE(store.Save());
  // The change is still unsaved, and staying dirty is what allows a later attempt to write it.
  EXPECT_TRUE(store.IsDirty());
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Preferences: cannot save " + (Root() / "blocked").string()));
  store.DeleteKey("a");  // keep the destructor from trying again
  EXPECT_TRUE(store.IsDirty());
}

TEST_F(FilePreferenceStoreTest, GlobalStoreIsTheDataFolderFileUnlessReplaced) {
  // Drops a global store that an earlier test may have opened on its own, since removed, folder;
  // the next access opens one in this test's folder.
  SetPreferences(nullptr);
  Preferences().SetInt("global", 9);
  EXPECT_TRUE(Preferences().Save());
  EXPECT_EQ(FilePreferenceStore(File()).GetInt("global"), 9);
  {
    // While this object lives, the global functions reach its memory store. Its end brings the
    // file store back, with 9 intact both in memory and on disk.
    ScopedMemoryPreferences scoped;
    Preferences().SetInt("global", 1);
    EXPECT_EQ(scoped.Store().GetInt("global"), 1);
  }
  EXPECT_EQ(Preferences().GetInt("global"), 9);
  EXPECT_EQ(FilePreferenceStore(File()).GetInt("global"), 9);
  SetPreferences(nullptr);  // closes the file store while this test's folder still exists
}

}  // namespace
}  // namespace engine
