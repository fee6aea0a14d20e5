/*
 * Exercises the file helpers on a real temporary folder: atomic writes, reads, listing, deleting
 * and moving. The write tests check two things after a failure: the old content is still whole,
 * and the folder holds no extra names. LogCapture is set up after the preparation, so its error
 * counts cover just the calls under test.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "temp_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_io::TempDataFolderTest;

class FilesTest : public TempDataFolderTest {
 protected:
  // Names in the folder other than the ones a test made: a temporary file left behind shows here.
  std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& e : ListFolder(folder))
      names.push_back(e.name);
    return names;
  }
  // Drops the read status, so tests that care why a read failed call ReadTextFile or ReadFile
  // themselves.
  std::string Read(const fs::path& path) { return ReadTextFile(path).text; }
};

TEST_F(FilesTest, AtomicWriteCreatesFoldersAndReplacesTheOldFile) {
  const fs::path file = Root() / "a/b/save.json";
  ASSERT_TRUE(WriteTextFileAtomic(file, "first, and longer"));
  EXPECT_EQ(Read(file), "first, and longer");
  // The new text is shorter than the old, so a write that left the old tail in place would show
  // here.
  ASSERT_TRUE(WriteTextFileAtomic(file, "second"));
  EXPECT_EQ(Read(file), "second");
  const std::vector<std::uint8_t> binary = {0, 255, 10, 13, 0};
  ASSERT_TRUE(WriteFileAtomic(file, binary));
  EXPECT_EQ(ReadFile(file).bytes, binary);
  // Writing nothing still makes a file: reading it back must give Ok with no bytes, not NotFound.
  ASSERT_TRUE(WriteTextFileAtomic(file, ""));
  ReadResult empty = ReadFile(file);
  EXPECT_TRUE(empty.Ok());
  EXPECT_TRUE(empty.bytes.empty());
  EXPECT_EQ(Names(Root() / "a/b"), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedWriteOntoAFolderLeavesItAndNoTemporaryFile) {
  const fs::path folder = Root() / "taken";
  ASSERT_TRUE(CreateFolders(folder / "inside"));
  LogCapture log;
  EXPECT_FALSE(WriteTextFileAtomic(folder, "data"));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(Names(Root()), std::vector<std::string>{"taken"});
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix
  // and leaves the reason after the path open.
  EXPECT_EQ(
      log.Texts(LogLevel::Error)[0].rfind("WriteFileAtomic: cannot write " + folder.string(), 0),
      0u);
}

TEST_F(FilesTest, FailedWriteUnderAFileReportsFalse) {
  ASSERT_TRUE(WriteTextFileAtomic(Root() / "plain", "x"));
  LogCapture log;
  // The parent of child.txt is a plain file, so the folder for it cannot be made. The attempt must
  // not disturb that file.
  EXPECT_FALSE(WriteTextFileAtomic(Root() / "plain/child.txt", "data"));
  EXPECT_EQ(Read(Root() / "plain"), "x");
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// The reason given is the errno of the call that failed, whatever the failure: a folder that
// cannot be made (under /sys even root may not make one), a file name taken by a folder.
TEST_F(FilesTest, AFailedWriteTellsTheErrnoOfTheFailingCall) {
  const fs::path unmakeable = "/sys/tesselon-files-test";
  ASSERT_NE(::mkdir(unmakeable.c_str(), 0700), 0);
  // The expected code comes from a trial mkdir because it can differ between users and systems. It
  // is copied at once, as later calls may overwrite errno.
  const int mkdirError = errno;
  ASSERT_TRUE(CreateFolders(Root() / "taken" / "inside"));
  struct Case {
    fs::path path;
    int error;
  };
  for (const Case& c :
       {Case{unmakeable / "save.json", mkdirError}, Case{Root() / "taken", EISDIR}}) {
    LogCapture log;
    const WriteResult result = WriteTextFileAtomicResult(c.path, "data");
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
    EXPECT_EQ(result.reason, std::strerror(c.error)) << c.path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WriteFileAtomic: cannot write " + c.path.string() +
                                                  ": " + std::strerror(c.error)));
  }
  EXPECT_EQ(WriteTextFileAtomicResult(Root() / "fine", "x").reason, "");
}

// A write that fails half way (here: the file size limit, which holds even for root) must keep
// the old content whole.
TEST_F(FilesTest, WriteFailingMidwayKeepsTheOldFile) {
  const fs::path file = Root() / "save.json";
  ASSERT_TRUE(WriteTextFileAtomic(file, "old"));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
  // the write fail with an error instead, so this must come before the limit is lowered.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The 3 bytes of "old" would fit under 16, but the 4096 new ones cannot. Only the soft limit is
  // lowered, since an ordinary process may raise that again up to the hard one.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  LogCapture log;
  // The result is kept and checked after the limit and the handler are back, because the limit
  // holds for every file the process writes, test output included.
  const bool written = WriteTextFileAtomic(file, std::string(4096, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Names(Root()), std::vector<std::string>{"save.json"});
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(FilesTest, ReadTellsOkNotFoundAndUnreadable) {
  ASSERT_TRUE(WriteTextFileAtomic(Root() / "there.txt", "hello"));
  ASSERT_TRUE(CreateFolders(Root() / "folder"));
  LogCapture log;
  TextReadResult ok = ReadTextFile(Root() / "there.txt");
  EXPECT_EQ(ok.status, ReadStatus::Ok);
  EXPECT_EQ(ok.text, "hello");
  EXPECT_EQ(ReadFile(Root() / "there.txt").Text(), "hello");
  EXPECT_EQ(ReadFile(Root() / "missing.txt").status, ReadStatus::NotFound);
  // A path that runs through a plain file counts as missing too, although the system reports it
  // with a different error from an absent name.
  EXPECT_EQ(ReadFile(Root() / "there.txt/below").status, ReadStatus::NotFound);
  EXPECT_TRUE(log.Entries().empty());  // "no data yet" is not an error

  ReadResult folder = ReadFile(Root() / "folder");
  EXPECT_EQ(folder.status, ReadStatus::Unreadable);
  EXPECT_FALSE(folder.error.empty());
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(FilesTest, ListAndDelete) {
  ASSERT_TRUE(WriteTextFileAtomic(Root() / "b.txt", "12345"));
  ASSERT_TRUE(WriteTextFileAtomic(Root() / "dir/inner/x.txt", "x"));
  ASSERT_TRUE(WriteTextFileAtomic(Root() / "a.txt", ""));
  // Entries come sorted by name, whatever the order of creation, and a folder is listed with size
  // 0. The contents of dir are not descended into.
  EXPECT_EQ(ListFolder(Root()),
            (std::vector<FolderEntry>{{"a.txt", false, 0}, {"b.txt", false, 5}, {"dir", true, 0}}));
  EXPECT_TRUE(ListFolder(Root() / "nowhere").empty());

  LogCapture log;
  EXPECT_FALSE(DeleteFile(Root() / "dir"));  // a folder needs DeleteFolder
  EXPECT_TRUE(DeleteFile(Root() / "b.txt"));
  EXPECT_TRUE(DeleteFile(Root() / "b.txt"));  // already gone
  EXPECT_TRUE(DeleteFolder(Root() / "dir"));
  EXPECT_TRUE(DeleteFolder(Root() / "dir"));
  EXPECT_EQ(ListFolder(Root()), (std::vector<FolderEntry>{{"a.txt", false, 0}}));
  EXPECT_TRUE(MoveFile(Root() / "a.txt", Root() / "c.txt"));
  EXPECT_TRUE(FileExists(Root() / "c.txt"));
  EXPECT_FALSE(FileExists(Root() / "a.txt"));
  // The one error is from DeleteFile on a folder. Deleting what is already gone returns true and
  // logs no error.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace engine
