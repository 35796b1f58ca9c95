#include "platform_ui/program_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>

namespace {

TEST(StartProgram, ArgumentsWithBlanksArriveWhole) {
  char pattern[] = "/tmp/program start XXXXXX";
  const std::string folder = mkdtemp(pattern);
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
  std::filesystem::remove_all(folder);
}

TEST(StartProgram, AMissingProgramIsReported) {
  EXPECT_FALSE(StartProgram("/nonexistent/folder/ruvelant", {"a.ncd"}));
}

}  // namespace
