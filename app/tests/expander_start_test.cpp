#include "app/expander_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ExpanderFolders : public testing::Test {
 protected:
  ExpanderFolders() {
    char pattern[] = "/tmp/app expander XXXXXX";
    Root = mkdtemp(pattern);
    MacroDir = Root + "/macro dir";
    ProgramDir = Root + "/bin";
    std::filesystem::create_directories(MacroDir);
    std::filesystem::create_directories(ProgramDir);
  }
  ~ExpanderFolders() override { std::filesystem::remove_all(Root); }

  static void MakeProgram(const std::string& path, bool executable) {
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), executable ? 0755 : 0644);
  }

  std::string Root;
  std::string MacroDir;
  std::string ProgramDir;
};

TEST_F(ExpanderFolders, TheMacroFolderComesFirstThenTheProgramsFolder) {
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), "");
  MakeProgram(ProgramDir + "/ruvelant", true);
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), ProgramDir + "/ruvelant");
  MakeProgram(MacroDir + "/ruvelant", false);  // not executable: passed over
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), ProgramDir + "/ruvelant");
  MakeProgram(MacroDir + "/ruvelant", true);
  EXPECT_EQ(ExpanderProgramPath(MacroDir + "/", ProgramDir), MacroDir + "/ruvelant");
  EXPECT_EQ(ExpanderProgramPath("", ProgramDir), ProgramDir + "/ruvelant");
}

TEST(ExpanderArguments, SourceOutputOptionAndMacroFolderStayWhole) {
  const std::vector<std::string> expected = {"my part.ncd", "outputmac.ncd", "d",
                                             "/home/u/macro dir"};
  EXPECT_EQ(ExpanderArguments("my part.ncd", "/home/u/macro dir"), expected);
}

}  // namespace
