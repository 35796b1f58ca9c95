/*
 * Tests the path helpers: splitting a path at its last slash or backslash into file name and
 * folder, turning backslashes into slashes, finding the folder of the running program, and telling
 * whether a path names an existing file.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

TEST(Paths, SplitsOnEitherSeparator) {
  const struct {
    std::string path;
    std::string name;
    std::string folder;
  } cases[] = {
      {"C:\\work\\part.cal", "part.cal", "C:\\work"},
      {"/home/user/part.cal", "part.cal", "/home/user"},
      {"a\\b/c.ncd", "c.ncd", "a\\b"},
      {"a/b\\c.ncd", "c.ncd", "a/b"},
      {"part.cal", "part.cal", ""},
      {"folder/", "", "folder"},
      {"/part.cal", "part.cal", ""},
      {"", "", ""},
  };
  // A trailing separator leaves an empty name, a separator at the start leaves an empty folder,
  // and a path without any separator is all name.
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
  }
}

TEST(Paths, NormaliseTurnsBackslashesIntoSlashes) {
  EXPECT_EQ(NormalisePath("C:\\work\\part.cal"), "C:/work/part.cal");
  EXPECT_EQ(NormalisePath("a/b\\c"), "a/b/c");
  EXPECT_EQ(NormalisePath("plain"), "plain");
}

TEST(Paths, ProgramFolderHoldsThisProgram) {
  std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  // The folder comes without a trailing slash, so one is added before the test binary's name.
  EXPECT_TRUE(FileExists(folder + "/platform_tests"));
}

TEST(Paths, FileExistsOnlyForFiles) {
  TempFolder folder;
  WriteBytes(folder.File("present.txt"), "x");
  EXPECT_TRUE(FileExists(folder.File("present.txt")));
  EXPECT_FALSE(FileExists(folder.File("missing.txt")));
  // A folder is not a file, so it must report false.
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(FileExists(""));
}

}  // namespace
