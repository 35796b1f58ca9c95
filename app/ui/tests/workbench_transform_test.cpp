/*
 * Tests the data module's drawing transforms and the macro expander, each on a workbench started
 * with its splash timed out. The transform tests open a drawing whose points lie at x 10 and 12 on
 * y = 0. They check that a mirror or origin move changes those points and empties the picked
 * points while leaving the path's blocks alone. Each such change also pushes one history step that
 * undo reverts. The expander tests run a shell script written into a macro folder and read back
 * the arguments it records.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/drawing_transform.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "settings/setting.h"
#include "test_support/wait_until.h"
#include "workbench_fixture.h"

namespace {

class Transforms : public WorkbenchTest {
 protected:
  // Opening the sample leaves the history at step 1 and the drawing unmodified, which the tests
  // below compare against.
  void OpenSample() {
    CreateSettingsKey();
    Start(WriteDrawing("sample.cal", {10, 12}));
    SplashTimesOut();
  }
};

TEST_F(Transforms, EachTransformMovesTheDrawingEmptiesThePickedPointsAndPushes) {
  OpenSample();
  TRIMLINE segment;
  segment.End = LPoint(3, 3);
  DataModule1->NowPlot->AddTrimLine(segment);
  DataModule1->NowPlot->Points.Add(LPoint(10, 0));
  // Mirroring with 1 negates the x of every point: 10 and 12 become -10 and -12.
  DataModule1->TransformCal(kMirror, 1, LPoint(), 0);
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{-10, -12}));
  EXPECT_EQ(DataModule1->NowPlot->Points.Count, 0);
  EXPECT_EQ(DataModule1->NowPlot->Path.Lines.Count, 1);
  EXPECT_EQ(DataModule1->NowPlot->Path.Lines.Data[0].End.x, 3);
  // One step was pushed on top of the step the opening left.
  EXPECT_EQ(DataModule1->History.HistoryNo, 2);
  EXPECT_TRUE(DataModule1->NowCal->Modified);
  DataModule1->BeforeExecute();
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{10, 12}));
}

TEST_F(Transforms, OrgMoveToPointWithoutAPickedPointDoesNothing) {
  OpenSample();
  // With no picked point there is no origin to move to, so no history step is pushed and the
  // drawing stays unmodified.
  DataModule1->OrgMoveToPointExecute();
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{10, 12}));
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
  EXPECT_FALSE(DataModule1->NowCal->Modified);
}

TEST_F(Transforms, OrgMoveToPointMovesTheOriginToTheFirstPickedPoint) {
  OpenSample();
  DataModule1->NowPlot->Points.Add(LPoint(10, 0));
  DataModule1->NowPlot->Points.Add(LPoint(12, 0));
  // Only the first pick, (10, 0), is used: 10 and 12 become 0 and 2.
  DataModule1->OrgMoveToPointExecute();
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{0, 2}));
  EXPECT_EQ(DataModule1->NowPlot->Points.Count, 0);
  EXPECT_EQ(DataModule1->History.HistoryNo, 2);
}

TEST_F(Transforms, ExtentOfTheCurrentDrawing) {
  OpenSample();
  double box[4] = {0, 0, 0, 0};
  // It returns 0 while every point lies on y = 0 and the box has no height; with one y at -4 it
  // returns 1 and fills the box from (10, -4) to (12, 0).
  EXPECT_EQ(DataModule1->CalExtent(box[0], box[1], box[2], box[3]), 0);  // all on y = 0
  DataModule1->NowCal->Points.Data[0].y = -4;
  ASSERT_EQ(DataModule1->CalExtent(box[0], box[1], box[2], box[3]), 1);
  EXPECT_EQ(box[0], 10);
  EXPECT_EQ(box[1], -4);
  EXPECT_EQ(box[2], 12);
  EXPECT_EQ(box[3], 0);
}

using Expander = WorkbenchTest;

TEST_F(Expander, RuvelantStartsFromTheMacroFolderWithItsArguments) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  const std::string macroDir = (Folder / "my macros").string();
  std::filesystem::create_directories(macroDir);
  const std::string program = macroDir + "/ruvelant";
  const std::string record = (Folder / "arguments.txt").string();
  {
    // The script writes each argument in brackets on its own line into a part file, then renames
    // that file, so the wait below sees the record only once it is complete.
    std::ofstream script(program);
    script << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" << record << ".part'\n"
           << "mv '" << record << ".part' '" << record << "'\n";
  }
  chmod(program.c_str(), 0755);
  SysSetting.MacroDIR = macroDir;
  MainForm->Macro1Click();
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(record); }));
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The folder holds a space yet arrives as one argument, last after the three fixed ones.
  EXPECT_EQ(text, "[default.ncd]\n[outputmac.ncd]\n[d]\n[" + macroDir + "]\n");
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(Expander, AMissingRuvelantIsReported) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  SysSetting.MacroDIR = (Folder / "nowhere").string();
  // Neither the macro folder nor the program folder exists, so the expander is not found and
  // exactly one message is shown.
  MainForm->ProgramDir = (Folder / "nowhere either").string();
  MainForm->Macro1Click();
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("失敗しました"));
}

}  // namespace
