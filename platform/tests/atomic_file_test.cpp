#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
  ASSERT_TRUE(WriteFileAtomically(target, std::string("second\0bytes", 12)));
  EXPECT_EQ(ReadBytes(target), std::string("second\0bytes", 12));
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
  EXPECT_FALSE(abandoned.Commit());
}

TEST(AtomicFile, ReplacementKeepsThePermissionsOfTheOldFile) {
  TempFolder folder;
  std::string target = folder.File("out.txt");
  WriteBytes(target, "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);

  ASSERT_TRUE(WriteFileAtomically(target, "new"));

  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, CannotOpenWhereNoFileCanBeCreated) {
  TempFolder folder;
  WriteBytes(folder.File("plain"), "x");
  const std::string targets[] = {
      folder.File("missing/out.txt"),  // no such folder
      folder.File("plain/out.txt"),    // the "folder" is a file
  };
  for (const std::string& target : targets) {
    AtomicFile file;
    EXPECT_FALSE(file.Open(target)) << target;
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
  std::filesystem::create_directory(target);
  WriteBytes(folder.File("taken/inside"), "kept");

  EXPECT_FALSE(WriteFileAtomically(target, "data"));

  EXPECT_EQ(folder.Listing(), "taken");
  EXPECT_EQ(ReadBytes(folder.File("taken/inside")), "kept");
}

TEST(AtomicFile, CanBeUsedAgainAfterCommit) {
  TempFolder folder;
  AtomicFile file;
  for (const char* name : {"a.txt", "b.txt"}) {
    ASSERT_TRUE(file.Open(folder.File(name)));
    file.Write(name);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(folder.File(name)), name);
  }
}

}  // namespace
