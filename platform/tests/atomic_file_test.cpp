/*
 * Tests of WriteFileAtomically and the Open/Write/Commit/Abandon cycle of AtomicFile. The target
 * keeps its old bytes until Commit, and a failed, abandoned or dropped save leaves it as it was.
 * Listing checks afterwards that no temporary file is left beside it. Further cases cover
 * permissions, links, non-regular or read-only targets, another user's file, and a full disk
 * simulated with FileSizeLimit.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

namespace {

TEST(AtomicFile, CreatesAndReplacesLeavingOnlyTheTarget) {
  TempFolder folder;
  std::string target = folder.File("out.txt");

  ASSERT_TRUE(WriteFileAtomically(target, "first"));
  EXPECT_EQ(ReadBytes(target), "first");
  // The length 12 keeps the embedded NUL, which a plain literal would end at.
  ASSERT_TRUE(WriteFileAtomically(target, std::string("second\0bytes", 12)));
  EXPECT_EQ(ReadBytes(target), std::string("second\0bytes", 12));
  // Only the target is in the folder, so no temporary file is left behind.
  EXPECT_EQ(folder.Listing(), "out.txt");
}

TEST(AtomicFile, TargetIsUntouchedUntilCommit) {
  TempFolder folder;
  std::string target = folder.File("out.txt");
  WriteBytes(target, "old");

  AtomicFile file;
  ASSERT_TRUE(file.Open(target));
  file.Write("new");
  EXPECT_EQ(ReadBytes(target), "old");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ReadBytes(target), "new");
  // After a commit the object is closed again, which CanBeUsedAgainAfterCommit relies on.
  EXPECT_FALSE(file.IsOpen());
}

TEST(AtomicFile, AbandonAndDestructionKeepTheOldFile) {
  TempFolder folder;
  std::string target = folder.File("out.txt");
  WriteBytes(target, "old");

  AtomicFile abandoned;
  ASSERT_TRUE(abandoned.Open(target));
  abandoned.Write("new");
  abandoned.Abandon();
  {
    AtomicFile dropped;
    ASSERT_TRUE(dropped.Open(target));
    dropped.Write("new");
  }

  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(folder.Listing(), "out.txt");
  // An abandoned file can no longer be committed.
  EXPECT_FALSE(abandoned.Commit());
}

TEST(AtomicFile, ReplacementKeepsThePermissionsOfTheOldFile) {
  TempFolder folder;
  std::string target = folder.File("out.txt");
  WriteBytes(target, "old");
  // 0640 is set on purpose, so the check below shows whether the replacement took over the old
  // file's mode.
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);

  ASSERT_TRUE(WriteFileAtomically(target, "new"));

  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, CannotOpenWhereNoFileCanBeCreated) {
  TempFolder folder;
  WriteBytes(folder.File("plain"), "x");
  // Creation fails in two ways: the folder is missing, or the path goes through a plain file.
  const std::string targets[] = {
      folder.File("missing/out.txt"),  // no such folder
      folder.File("plain/out.txt"),    // the "folder" is a file
  };
  for (const std::string& target : targets) {
    AtomicFile file;
    EXPECT_FALSE(file.Open(target)) << target;
    // Write and Commit after a failed Open must fail without creating anything.
    file.Write("data");
    EXPECT_FALSE(file.Commit()) << target;
    EXPECT_FALSE(WriteFileAtomically(target, "data")) << target;
  }
  EXPECT_EQ(folder.Listing(), "plain");
}

TEST(AtomicFile, FailedWriteFailsAndKeepsTheOldFile) {
  TempFolder folder;
  std::string target = folder.File("out.txt");
  WriteBytes(target, "old");
  // 2 << 20 is 2 MiB, twice the 1 MiB limit below, so the write is cut off with EFBIG.
  std::string big(2 << 20, 'x');

  bool committed = true;
  {
    FileSizeLimit limit(1 << 20);
    committed = WriteFileAtomically(target, big);
  }

  EXPECT_FALSE(committed);
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(folder.Listing(), "out.txt");
}

TEST(AtomicFile, FailedRenameFailsAndRemovesTheTemporaryFile) {
  TempFolder folder;
  std::string target = folder.File("taken");
  // A non-empty folder stands at the target, so the rename fails. The file inside proves the
  // folder was not replaced.
  std::filesystem::create_directory(target);
  WriteBytes(folder.File("taken/inside"), "kept");

  EXPECT_FALSE(WriteFileAtomically(target, "data"));

  EXPECT_EQ(folder.Listing(), "taken");
  EXPECT_EQ(ReadBytes(folder.File("taken/inside")), "kept");
}

// lstat looks at the link itself, not at what it points to.
bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(AtomicFile, ASaveThroughALinkWritesTheFileItLeadsToAndKeepsTheLink) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("real"));
  const std::string file = folder.File("real/part.cal");
  WriteBytes(file, "old");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  const std::string link = folder.File("part.cal");
  // Relative link targets resolve from the link's folder: "second link" leads to part.cal, which
  // leads to real/part.cal.
  ASSERT_EQ(symlink("real/part.cal", link.c_str()), 0);
  const std::string second = folder.File("second link");
  ASSERT_EQ(symlink("part.cal", second.c_str()), 0);

  // The save goes through both links.
  ASSERT_TRUE(WriteFileAtomically(second, "new"));

  EXPECT_TRUE(IsLink(link));
  EXPECT_TRUE(IsLink(second));
  EXPECT_EQ(ReadBytes(file), "new");
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Listing(), "part.cal|real|second link");
  // The entry found in real is the written file, so the save landed in the folder the links lead
  // to.
  EXPECT_EQ(std::filesystem::directory_iterator(folder.File("real"))->path(), file);
}

// Each target is refused: the save fails and the target stays as it was.
TEST(AtomicFile, RefusesWhatIsNoWritableRegularFile) {
  TempFolder folder;
  const std::string readOnly = folder.File("read only.cal");
  WriteBytes(readOnly, "old");
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);  // holds for root too: no write bit at all
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string toFifo = folder.File("link to fifo");
  ASSERT_EQ(symlink("fifo", toFifo.c_str()), 0);
  const std::string toReadOnly = folder.File("link to read only");
  ASSERT_EQ(symlink("read only.cal", toReadOnly.c_str()), 0);
  const std::string dangling = folder.File("dangling");
  ASSERT_EQ(symlink("nowhere/part.cal", dangling.c_str()), 0);
  const std::string listing = folder.Listing();

  // Each target is tried both through Open and through WriteFileAtomically.
  for (const std::string& target : {readOnly, fifo, toFifo, toReadOnly, dangling}) {
    AtomicFile file;
    EXPECT_FALSE(file.Open(target)) << target;
    EXPECT_FALSE(WriteFileAtomically(target, "new")) << target;
  }

  // An unchanged listing means no temporary file was left and no link was replaced by a file.
  EXPECT_EQ(folder.Listing(), listing);
  EXPECT_EQ(ReadBytes(readOnly), "old");
  struct stat st;
  ASSERT_EQ(stat(readOnly.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(IsLink(toFifo));
  EXPECT_TRUE(IsLink(dangling));
}

// An ordinary user may not replace another user's file, even in a folder open to everyone.
TEST(AtomicFile, RefusesAFileTheUserMayNotWrite) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "acting as another user needs root";
  }
  TempFolder folder;
  // Anyone may create files in this folder, so the refusal can only come from the target's own
  // mode.
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
  const std::string target = folder.File("theirs.cal");
  WriteBytes(target, "old");
  ASSERT_EQ(chmod(target.c_str(), 0644), 0);

  const pid_t child = fork();
  if (child == 0) {
    // The gid is dropped before the uid, because after setuid the process could no longer change
    // its group.
    const uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0) {
      // _exit skips destructors, so the child's copy of folder does not delete the shared folder.
      // Exit code 2 means the user could not be switched.
      _exit(2);
    }
    // Exit code 0 means the save was refused, as expected. Exit code 1 means it went through.
    _exit(WriteFileAtomically(target, "new") ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal fails here, before its exit code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(folder.Listing(), "theirs.cal");
}

TEST(AtomicFile, CanBeUsedAgainAfterCommit) {
  TempFolder folder;
  AtomicFile file;
  // The same object is reopened for a second target after its first commit.
  for (const char* name : {"a.txt", "b.txt"}) {
    ASSERT_TRUE(file.Open(folder.File(name)));
    file.Write(name);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(folder.File(name)), name);
  }
}

}  // namespace
