#include "platform_ui/program_start.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>

#include "test_support/temp_folder.h"

namespace {

TEST(StartProgram, ArgumentsWithBlanksArriveWhole) {
  const TempFolder temp("program start ");
  const std::string& folder = temp.Path();
  const std::string target = folder + "/a file; $(name).txt";
  ASSERT_TRUE(StartProgram("/usr/bin/touch", {target}));
  QElapsedTimer clock;
  clock.start();
  while (!std::filesystem::exists(target) && clock.elapsed() < 10000) {
    QThread::msleep(10);
  }
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(StartProgram, AMissingProgramIsReported) {
  EXPECT_FALSE(StartProgram("/nonexistent/folder/ruvelant", {"a.ncd"}));
}

}  // namespace
