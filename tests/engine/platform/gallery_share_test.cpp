/*
 * Exercises saving images to a gallery and sharing files, with desktop implementations that write
 * real files and with fakes that record calls. The desktop gallery never answers inside the call:
 * its callback waits in MainThreadDispatcher until the test drains it, while the fake gallery
 * answers as frames advance. Report and Into capture what a callback delivered. The tests keep
 * their output below the temporary data folder, even when looking up the user's pictures folder,
 * by pointing environment variables into it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_folder.h"
#include "engine/platform/gallery_desktop.h"
#include "engine/platform/gallery_fake.h"
#include "engine/platform/share_sheet_desktop.h"
#include "engine/platform/share_sheet_fake.h"
#include "engine/render/image_codec.h"

namespace engine {
namespace {

// The count separates "no answer yet" from "answered with failure", both of which leave ok false,
// and it exposes a callback that fires twice.
struct Report {
  bool ok = false;
  std::string path;
  int count = 0;
};

// The callback keeps a reference, so the report must outlive any pending answer. Desktop tests
// therefore drain the dispatcher while the report is still in scope.
GalleryFacility::Callback Into(Report& report) {
  return [&report](bool ok, const std::string& path) {
    report.ok = ok;
    report.path = path;
    ++report.count;
  };
}

// One corner pixel differs from the rest, so a flipped or shifted image would not compare equal
// after decoding.
CpuImage Checker() {
  CpuImage image(4, 2, 4);
  image.Fill({10, 20, 30, 255});
  image.SetPixel(3, 1, {200, 100, 50, 255});
  return image;
}

class DesktopGalleryTest : public testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    // Callbacks left over from an earlier test would otherwise run in this test's Drain and write
    // into reports that no longer exist.
    MainThreadDispatcher::Main().Clear();
  }
  // Albums in a folder of the test's own, never the user's pictures.
  std::filesystem::path Pictures() const { return DataFolder::Root() / "UserPictures"; }
  DesktopGallery Gallery() const { return DesktopGallery(Pictures()); }
};

// Restores one environment variable when it goes.
class ScopedEnv {
 public:
  // The old value is copied into a string at once, because setenv may invalidate the pointer that
  // getenv returned.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is removed again, which is not the same as setting it
    // to an empty text.
    if (old_.has_value())
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name has to outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DesktopGalleryTest, WritesThePngIntoTheAlbumAndReportsOnTheMainThreadLater) {
  Report report;
  // The gallery is a temporary that is gone at the end of this statement, so the queued answer
  // must not depend on it.
  Gallery().SaveImageToGallery(Checker(), "Tesselon", "puzzle_7.png", Into(report));
  EXPECT_EQ(report.count, 0);  // never inside the call
  MainThreadDispatcher::Main().Drain();
  ASSERT_EQ(report.count, 1);
  EXPECT_TRUE(report.ok);
  std::filesystem::path expected = Pictures() / "Tesselon" / "puzzle_7.png";
  EXPECT_EQ(report.path, expected.string());
  ReadResult file = ReadFile(expected);
  ASSERT_TRUE(file.Ok());
  std::optional<CpuImage> decoded = DecodeImage(file.bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Checker());  // PNG is lossless
}

TEST_F(DesktopGalleryTest, RefusesNamesThatLeaveTheAlbumAndEmptyImages) {
  struct Case {
    std::string album, name;
    bool validImage;
  };
  // The names try both kinds of slash, a parent folder as album and an empty file name. The last
  // case has a good name but an empty image.
  const std::vector<Case> cases = {
      {"Tesselon", "../escape.png", true},
      {"Tesselon", "a/b.png", true},
      {"Tesselon", "a\\b.png", true},
      {"..", "x.png", true},
      {"Tesselon", "", true},
      {"Tesselon", "ok.png", false},
  };
  for (const Case& c : cases) {
    Report report;
    Gallery().SaveImageToGallery(c.validImage ? Checker() : CpuImage(), c.album, c.name,
                                 Into(report));
    // A refusal takes the same route as a success: one callback, delivered by the dispatcher.
    MainThreadDispatcher::Main().Drain();
    EXPECT_EQ(report.count, 1) << c.album << "/" << c.name;
    EXPECT_FALSE(report.ok) << c.album << "/" << c.name;
  }
  // This is where "../escape.png" would land if it were joined to the album folder unchecked.
  EXPECT_FALSE(FileExists(Pictures() / "escape.png"));
  EXPECT_FALSE(FolderExists(DataFolder::Root() / "Pictures"));
}

TEST_F(DesktopGalleryTest, FindsTheUserPicturesFolderTheXdgWay) {
  const std::filesystem::path home = DataFolder::Root() / "home";
  ScopedEnv homeVar("HOME", home.string());
  ScopedEnv config("XDG_CONFIG_HOME", (home / "cfg").string());
  {
    ScopedEnv direct("XDG_PICTURES_DIR", (home / "Direct").string());
    EXPECT_EQ(DesktopGallery::UserPicturesFolder(), home / "Direct");
  }
  // The end of the scope put back whatever the environment held before, and that value would hide
  // the two lookups that follow.
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(DesktopGallery::UserPicturesFolder(), home / "Pictures");
  // The file appears only after the previous lookup returned the default folder, so the next call
  // must read it afresh. It must also replace $HOME with the value of the variable.
  ASSERT_TRUE(WriteTextFileAtomic(home / "cfg" / "user-dirs.dirs",
                                  "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
  EXPECT_EQ(DesktopGallery::UserPicturesFolder(), home / "Bilder");

  // Built without a folder, the gallery uses the one that was just looked up.
  DesktopGallery user;
  Report report;
  user.SaveImageToGallery(Checker(), "Tesselon", "puzzle_1.png", Into(report));
  MainThreadDispatcher::Main().Drain();
  EXPECT_TRUE(report.ok);
  EXPECT_TRUE(FileExists(home / "Bilder" / "Tesselon" / "puzzle_1.png"));
}

TEST_F(DesktopGalleryTest, DesktopShareSheetRecordsEveryCallAsAJsonLine) {
  DesktopShareSheet sheet;
  // Neither image file exists; the desktop sheet records the path it is given.
  sheet.ShareFile(DataFolder::Root() / "Share" / "puzzle_a.jpg", "image/*", "", "");
  sheet.ShareFile(DataFolder::Root() / "Share" / "puzzle_b.jpg", "image/*", "m", "t");
  TextReadResult file = ReadTextFile(DataFolder::Root() / "share_sheet.jsonl");
  ASSERT_TRUE(file.Ok());
  const std::string a = (DataFolder::Root() / "Share" / "puzzle_a.jpg").string();
  const std::string b = (DataFolder::Root() / "Share" / "puzzle_b.jpg").string();
  // The exact text fixes the order of the fields and shows that the second call appends a line
  // instead of replacing the first.
  EXPECT_EQ(file.text, "{\"path\":\"" + a +
                           "\",\"mimeType\":\"image/*\",\"message\":\"\",\"title\":\"\"}\n"
                           "{\"path\":\"" +
                           b + "\",\"mimeType\":\"image/*\",\"message\":\"m\",\"title\":\"t\"}\n");
}

TEST(FakeGallery, FollowsItsScriptsAndRecordsEverySave) {
  FakeGallery gallery;
  // Scripts are used up one per save, in order. The first save takes Fail(1) and answers on the
  // second frame, the second never answers, and the third finds no script and succeeds on the
  // first frame.
  gallery.Queue(GalleryScript::Fail(1));
  gallery.Queue(GalleryScript::Never());
  Report failed, never, succeeded;
  gallery.SaveImageToGallery(Checker(), "A", "one.png", Into(failed));
  gallery.SaveImageToGallery(Checker(), "A", "two.png", Into(never));
  gallery.SaveImageToGallery(Checker(), "A", "three.png", Into(succeeded));
  EXPECT_EQ(succeeded.count, 0);
  gallery.AdvanceFrame();
  EXPECT_EQ(succeeded.count, 1);
  EXPECT_TRUE(succeeded.ok);
  EXPECT_EQ(failed.count, 0);
  gallery.AdvanceFrame();
  EXPECT_EQ(failed.count, 1);
  EXPECT_FALSE(failed.ok);
  gallery.AdvanceFrame();
  EXPECT_EQ(never.count, 0);
  // Saves are recorded whatever their outcome, including the one that never answers.
  ASSERT_EQ(gallery.Saves().size(), 3u);
  EXPECT_EQ(gallery.Saves()[1].fileName, "two.png");
  EXPECT_EQ(gallery.Saves()[1].width, 4);
}

TEST_F(DesktopGalleryTest, FakeShareSheetRecordsTheFileAsItWasWhenShared) {
  FakeShareSheet sheet;
  std::filesystem::path file = DataFolder::Root() / "Share" / "x.jpg";
  sheet.ShareFile(file, "image/*", "", "");
  ASSERT_TRUE(WriteTextFileAtomic(file, "abc"));
  sheet.ShareFile(file, "image/*", "m", "t");
  ASSERT_EQ(sheet.Shares().size(), 2u);
  // The first share came before the file existed and gives -1; the second came after "abc" was
  // written and gives 3. Reading the size later than the call would give 3 for both.
  EXPECT_EQ(sheet.Shares()[0].fileSize, -1);
  EXPECT_EQ(sheet.Shares()[1].fileSize, 3);
  EXPECT_EQ(sheet.Shares()[1].mimeType, "image/*");
  EXPECT_EQ(sheet.Shares()[1].title, "t");
}

}  // namespace
}  // namespace engine
