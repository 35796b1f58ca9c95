/*
 * Checks StartProgram: an argument holding blanks, a semicolon and a $( ) sequence reaches the
 * program as one argument, and a program path that does not exist is reported as false.
 */
#include "platform_ui/program_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/temp_folder.h"
#include "test_support/wait_until.h"

namespace {

TEST(StartProgram, ArgumentsWithBlanksArriveWhole) {
  const TempFolder temp("program start ");
  const std::string& folder = temp.Path();
  const std::string target = folder + "/a file; $(name).txt";
  ASSERT_TRUE(StartProgram("/usr/bin/touch", {target}));
  // The file is polled for, since the started program may still be running when StartProgram
  // returns.
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(target); }));
  // Exactly one entry shows that no part of the name was split or expanded into other files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(StartProgram, AMissingProgramIsReported) {
  EXPECT_FALSE(StartProgram("/nonexistent/folder/ruvelant", {"a.ncd"}));
}

}  // namespace
