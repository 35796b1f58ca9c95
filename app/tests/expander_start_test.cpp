/*
 * Tests how the expander program is found and which arguments it is given. The fixture creates, in
 * a temporary folder, a macro folder whose name contains a space and a program folder. MakeProgram
 * writes a shell script there, either executable (0755) or not (0644).
 */
#include "app/expander_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test_support/temp_folder.h"

namespace {

class ExpanderFolders : public testing::Test {
 protected:
  ExpanderFolders() {
    std::filesystem::create_directories(MacroDir);
    std::filesystem::create_directories(ProgramDir);
  }

  static void MakeProgram(const std::string& path, bool executable) {
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), executable ? 0755 : 0644);
  }

  TempFolder Root{"app expander "};
  const std::string MacroDir = Root.File("macro dir");
  const std::string ProgramDir = Root.File("bin");
};

TEST_F(ExpanderFolders, TheMacroFolderComesFirstThenTheProgramsFolder) {
  // With no program in either folder, the result is an empty string.
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), "");
  MakeProgram(ProgramDir + "/ruvelant", true);
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), ProgramDir + "/ruvelant");
  MakeProgram(MacroDir + "/ruvelant", false);  // not executable: passed over
  EXPECT_EQ(ExpanderProgramPath(MacroDir, ProgramDir), ProgramDir + "/ruvelant");
  MakeProgram(MacroDir + "/ruvelant", true);
  // A trailing slash on the macro folder must not produce a doubled slash in the result.
  EXPECT_EQ(ExpanderProgramPath(MacroDir + "/", ProgramDir), MacroDir + "/ruvelant");
  // An empty macro folder falls back to the program folder.
  EXPECT_EQ(ExpanderProgramPath("", ProgramDir), ProgramDir + "/ruvelant");
}

TEST(ExpanderArguments, SourceOutputOptionAndMacroFolderStayWhole) {
  // The result is four separate arguments: the source, the fixed output name, the option "d" and
  // the macro folder. Names that contain spaces stay single entries.
  const std::vector<std::string> expected = {"my part.ncd", "outputmac.ncd", "d",
                                             "/home/u/macro dir"};
  EXPECT_EQ(ExpanderArguments("my part.ncd", "/home/u/macro dir"), expected);
}

}  // namespace
