// The path tab's NC output, path files, emptying the path, the stock path and the manual switch.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <limits>

#include "command_tab_fixture.h"
#include "document/marry.h"
#include "drawing_fixtures.h"
#include "path/plot_file.h"
#include "platform/fixed_field.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/edit.h"
#include "platform_ui/modal_result.h"
#include "plotting_ui/plot_out_form.h"
#include "test_support/allocation_failures.h"
#include "test_support/file_bytes.h"
#include "test_support_ui/dialog_user.h"

namespace {

const QString kNoTool = QStringLiteral("工具が選択されていません");
const QString kFailed = QStringLiteral("失敗しました");
const QString kOutOfMemory = QStringLiteral("失敗しました\nnot enough memory");

class PathCommands : public CommandTab {
 protected:
  PathCommands() {
    Post.PatEnable = true;
    Post.UseMacro = false;
    Post.Sub = false;
    AddBlock(Straight(0, 0, 10, 0), "a");
    AddBlock(Straight(10, 0, 10, 10), "b");
  }
};

TEST_F(PathCommands, WithoutAChosenMachiningOnlyTheMessageShows) {
  Work.Holes.Items.Add(Machining("drill", "G81Z?R?F?M8", 8));
  Bind();
  Frame.PlotExecuteClick(Frame.ToolButton3);
  ASSERT_EQ(MessageTexts(), std::vector<QString>{kNoTool});
  EXPECT_EQ(Host.Messages[0].Type, mtError);
  EXPECT_EQ(Host.Messages[0].Buttons, (TMsgDlgButtons{mbYes}));
  EXPECT_TRUE(Host.ModalForms.empty());
  EXPECT_EQ(SettingsLoads, 0);
  EXPECT_FALSE(Exists(Post.file));
}

// The depth typed in the dialog is written; the job's machining keeps its own.
TEST_F(PathCommands, TheProgramTakesTheToolAsTheDialogLeavesIt) {
  BindWithMill(6);
  Work.Holes.Items.Data[0].Drilling.Steps.Data[0].Z = -1;
  const std::string file = Folder.File("plate.ncd");
  AnswerOutput(file, -3);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  EXPECT_EQ(SettingsLoads, 1);
  EXPECT_TRUE(Host.Messages.empty());
  const std::string program = ReadBytes(file);
  EXPECT_NE(program.find("(FINEZ-3.0)"), std::string::npos) << program;
  EXPECT_NE(program.find("X10.0Y10.0"), std::string::npos) << program;
  EXPECT_EQ(Work.Holes.Items.Data[0].Drilling.Steps.Data[0].Z, -1);
  EXPECT_EQ(Now.Drilling.Name, "end mill");
  EXPECT_EQ(Now.Drilling.Steps.Data[0].Z, -3);
  EXPECT_EQ(Work.Holes.Items.Now, 0);
}

TEST_F(PathCommands, AnExistingFileIsReplacedOnlyAfterYes) {
  BindWithMill(6);
  WriteBytes(Post.file, "old");
  for (int answer : {mrNo, mrYes}) {
    AnswerOutput(Post.file, -3);
    Host.AnswerMessage(answer);
    Frame.PlotExecuteClick(Frame.ToolButton3);
    EXPECT_EQ(ReadBytes(Post.file) == "old", answer == mrNo);
  }
  EXPECT_EQ(MessageTexts(), std::vector<QString>(2, QStringLiteral("Update File?")));
  EXPECT_EQ(Host.Messages[0].Type, mtConfirmation);
  EXPECT_EQ(Host.Messages[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
}

// The name of a file that exists, picked in Qt's real save dialog of the output form, brings no
// question there: only the output asks, once, before it replaces the file.
TEST_F(PathCommands, AnExistingFilePickedAsTheOutputIsAskedAboutOnce) {
  BindWithMill(6);
  const std::string kept = Folder.File("default.ncd");
  WriteBytes(kept, "old");
  QStringList askedWhilePicking{QStringLiteral("not picked")};
  Host.AnswerModal([&](QDialog& shown) {
    auto& form = dynamic_cast<TPlotOutForm&>(shown);
    form.setResult(mrNone);
    form.FormShow();
    {
      ScopedDialogHost real(QtDialogHost());
      DialogUser user;
      user.TypeFileName(QString::fromStdString(kept));
      form.FileNameDblClick(form.FileName);
      askedWhilePicking = user.Messages;
    }
    EXPECT_EQ(form.FileName->text(), QString::fromStdString(kept));
    form.BitBtn1Click(form.BitBtn1);
    return form.result();
  });
  Host.AnswerMessage(mrYes);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  EXPECT_TRUE(askedWhilePicking.isEmpty()) << askedWhilePicking.join('|').toStdString();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Update File?")});
  EXPECT_NE(ReadBytes(kept), "old");
}

TEST_F(PathCommands, CancelOrSettingsThatCannotBeUsedWriteNothing) {
  BindWithMill(6);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  EXPECT_EQ(Host.ModalForms.size(), 1u);
  Frame.LoadPostSettings = [] { return false; };
  Frame.PlotExecuteClick(Frame.ToolButton3);
  EXPECT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_FALSE(Exists(Post.file));
  EXPECT_EQ(Now.Drilling.Name, "DRILLING");
}

// A step of 0 cannot make a macro depth loop: the failure shows and the old file stays.
TEST_F(PathCommands, AFailedWriteIsReportedAndLeavesTheOldFile) {
  BindWithMill(6);
  Post.UseMacro = true;
  Work.Holes.Items.Data[0].Drilling.Steps.Data[0].Q = 0;
  WriteBytes(Post.file, "old");
  AnswerOutput(Post.file, -3);
  Host.AnswerMessage(mrYes);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  ASSERT_EQ(Host.Messages.size(), 2u);
  EXPECT_TRUE(Host.Messages[1].Text.startsWith(kFailed + "\n"))
      << Host.Messages[1].Text.toStdString();
  EXPECT_EQ(Host.Messages[1].Caption, QStringLiteral("error"));
  EXPECT_EQ(ReadBytes(Post.file), "old");
}

// Path files.

TEST_F(PathCommands, ASavedPathOpensAgainInItsMode) {
  Bind();
  const std::string file = Folder.File("path.p2s");
  Host.AnswerFile(QString::fromStdString(file));
  Frame.SavePassExecuteClick(Frame.ToolButton16);
  ASSERT_TRUE(Exists(file));
  ASSERT_EQ(Host.FileDialogs.size(), 1u);
  EXPECT_TRUE(Host.FileDialogs[0].Save);
  EXPECT_EQ(Host.FileDialogs[0].DefaultExt, QStringLiteral("p2s"));
  EXPECT_EQ(Host.FileDialogs[0].Filter,
            QStringLiteral("Vextralパスﾌｧｲﾙ|*.p2s|すべてのﾌｧｲﾙ(*.*)|*.*"));
  EXPECT_EQ(Frame.OpenDialog1.FileName, QString::fromStdString(file));

  Frame.SetModeNone();
  Now.Clear();
  Host.AnswerFile(QString::fromStdString(file));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  // Opening reads the file: only one that exists can be chosen.
  EXPECT_TRUE(Host.FileDialogs.back().FileMustExist);
  EXPECT_EQ(BlockLabels(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_EQ(Rows(*Frame.tlist), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(PathCommands, AGeometryPathFileLeavesTheModeButtonsAsTheyWere) {
  Bind();
  Now.Mode = PlotModeGeometry;
  const std::string file = Folder.File("points.p2s");
  ASSERT_EQ(WritePlotFile(Now, file.c_str()), 1);
  Now.Mode = PlotModeTrim;
  Host.AnswerFile(QString::fromStdString(file));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  EXPECT_EQ(Now.Mode, PlotModeGeometry);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_FALSE(Frame.AraButton->isChecked());
}

TEST_F(PathCommands, AFileThatIsNoPathFileIsReportedAndTheCancelsChangeNothing) {
  Bind();
  const std::string file = Folder.Write("not.p2s", {"SOMETHING ELSE"});
  Host.AnswerFile(QString::fromStdString(file));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kFailed});
  EXPECT_EQ(Host.Messages[0].Caption, QStringLiteral("error"));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  Frame.SavePassExecuteClick(Frame.ToolButton16);
  EXPECT_EQ(BlockLabels(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Folder.Listing(), "not.p2s");
  EXPECT_EQ(Host.Messages.size(), 1u);
}

// Memory running out anywhere in the command ends it with the failure box: the path is either
// the one before or the file's, never a mix, and the program goes on.
TEST_F(PathCommands, OutOfMemoryWhileOpeningAPathFileEndsOnlyTheCommand) {
  Bind();
  TPlot saved;
  saved.Mode = PlotModeTrim;
  for (const char* label : {"x", "y", "z"}) {
    TRIMLINE block = Straight(0, 0, 5, 5);
    CopyField(block.Label, label);
    saved.AddTrimLine(block);
  }
  const std::string file = Folder.File("saved.p2s");
  ASSERT_EQ(WritePlotFile(saved, file.c_str()), 1);
  const std::vector<std::string> before = {"a", "b"};
  const std::vector<std::string> read = {"x", "y", "z"};
  const int failures = RunWithEachAllocationFailing(
      {.FailAt = FailSlotAllocation,
       .Prepare =
           [&] {
             Host.Messages.clear();
             Host.AnswerFile(QString::fromStdString(file));
           },
       .Command =
           [&] {
             Frame.OpenPassExecuteClick(Frame.ToolButton17);
             return Host.Messages.empty();
           },
       .AfterFailure =
           [&] {
             EXPECT_EQ(MessageTexts(), std::vector<QString>{kOutOfMemory});
             EXPECT_TRUE(BlockLabels() == before || BlockLabels() == read);
           }});
  EXPECT_GT(failures, 0);
  EXPECT_EQ(BlockLabels(), read);
  EXPECT_EQ(Rows(*Frame.tlist), read);
}

// A file read out of step is refused with its reason, the path kept.
TEST_F(PathCommands, APathFileOutOfStepIsRefusedWithItsReason) {
  Bind();
  const std::string file = Folder.Write(
      "old.p2s", {"ZUNBELDATAFILE", "0", "2", "1000 hole 1", "1 2 ", "1000 b", "3 4 "});
  Host.AnswerFile(QString::fromStdString(file));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_TRUE(Host.Messages[0].Text.startsWith(kFailed + "\n"));
  EXPECT_TRUE(Host.Messages[0].Text.contains(QStringLiteral("instead of 1000")));
  EXPECT_EQ(BlockLabels(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PathCommands, AFailedPathFileWriteIsReported) {
  Bind();
  Host.AnswerFile(QString::fromStdString(Folder.File(std::string(300, 'p') + ".p2s")));
  Frame.SavePassExecuteClick(Frame.ToolButton16);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kFailed});
  EXPECT_TRUE(Frame.OpenDialog1.FileName.isEmpty());
}

// A radius that is not a number would be written as "nan" and read back as something else: the
// save is refused with the reason and the file saved before, which the user agreed to replace,
// stays.
TEST_F(PathCommands, APathWithANumberThatIsNotFiniteIsNotSaved) {
  Bind();
  Now.Path.Lines.Data[1].R = std::numeric_limits<double>::quiet_NaN();
  const std::string file = Folder.Write("kept.p2s", {"old"});
  Host.AnswerFile(QString::fromStdString(file));
  Host.AnswerMessage(mrYes);
  Frame.SavePassExecuteClick(Frame.ToolButton16);
  ASSERT_EQ(
      MessageTexts(),
      (std::vector<QString>{
          QStringLiteral("「kept.p2s」はすでにあります。\n上書きしますか?"),
          kFailed + "\nelement 2 (b) of the path holds a value that is not a finite number"}));
  EXPECT_EQ(Host.Messages[1].Caption, QStringLiteral("error"));
  EXPECT_EQ(ReadBytes(file), Crlf("old\n"));
  EXPECT_EQ(Folder.Listing(), "kept.p2s");
  EXPECT_TRUE(Frame.OpenDialog1.FileName.isEmpty());
}

// Emptying, stock and the manual switch.

TEST_F(PathCommands, EmptyingThePathKeepsTheLoopsAndTheOtherPaths) {
  Bind();
  Frame.Picks.MarkPoints.Add(Pt(1, 1));
  Frame.Picks.PocketRoots.Loops.Add(TrimLines{});
  Frame.AprochCount = 3;
  Frame.Picks.EdgeRoots.Roots.Add(IEdgeRoot{});
  Stock.AddTrimLine(Straight(0, 0, 1, 0));
  Frame.BufferClearExecuteClick(Frame.ToolButton4);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Frame.Picks.MarkPoints.Count, 0);
  EXPECT_EQ(Frame.Picks.PocketRoots.Loops.Count, 0);
  EXPECT_EQ(Frame.AprochCount, 0);
  EXPECT_EQ(Frame.Picks.EdgeRoots.Roots.Count, 1);
  EXPECT_EQ(Stock.Path.Lines.Count, 1);
  EXPECT_EQ(Frame.tlist->count(), 0);
}

TEST_F(PathCommands, TheStockTakesThePathAsideAndGivesItBack) {
  Bind();
  Frame.Stock->setChecked(true);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  EXPECT_EQ(Stock.Path.Lines.Count, 2);
  EXPECT_EQ(Frame.tlist->count(), 0);
  EXPECT_TRUE(Frame.FOffset->isEnabled());
  EXPECT_TRUE(Frame.TorokoidPassBuild->isEnabled());
  Frame.Stock->setChecked(false);
  EXPECT_EQ(BlockLabels(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Stock.Path.Lines.Count, 0);
  EXPECT_EQ(Rows(*Frame.tlist), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(Frame.FOffset->isEnabled());
  EXPECT_FALSE(Frame.TorokoidPassBuild->isEnabled());
  // An empty stock empties the path when it comes back.
  Frame.Stock->setChecked(true);
  Stock.Clear();
  Frame.Stock->setChecked(false);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
}

// Offset path.

// The offset path's first block: its start and end.
struct FirstBlock {
  double sx, sy, ex, ey;
};

class OffsetPath : public PathCommands {
 protected:
  // The start point lies off the path: its first block is a cut of its own, not the move that
  // brings the cutter from the start point.
  OffsetPath() {
    Now.StarPoint = Pt(0, -20);
    Bind();
    Frame.Stock->setChecked(true);
  }
  // The first cut: a path without depth actions is led to it by a rapid move.
  FirstBlock First() const {
    const TRIMLINE& b = Offset.Path.Lines.Data[1];
    return {b.Start.x, b.Start.y, b.End.x, b.End.y};
  }
};

TEST_F(OffsetPath, FollowsOffsetpathTheSideTheDistanceAndTheAxisFlags) {
  Frame.FOffset->setChecked(true);
  ASSERT_EQ(Offset.Path.Lines.Count, 3);
  EXPECT_STREQ(Offset.Path.Lines.Data[0].Label, "Start_To_Path");
  EXPECT_STREQ(Offset.Path.Lines.Data[1].Label, "offset0");
  const struct {
    const char* distance;
    bool right, turnoff, xPlus, yPlus;
    FirstBlock first;
  } cases[] = {
      {"5", false, false, true, true, {0, 5, 5, 5}},
      // To the right the corner is rolled round on an arc: the first line stops at the corner.
      {"2", true, false, true, true, {0, -2, 10, -2}},
      {"2", true, true, true, true, {2, 0, 12, 0}},
      {"2", true, true, false, true, {-2, 0, 8, 0}},
      {"2", true, true, true, false, {2, -4, 12, -4}},
  };
  for (const auto& c : cases) {
    Frame.Edit4->setText(QString::fromUtf8(c.distance));
    Frame.Turnoff->setChecked(c.turnoff);
    Frame.XPlus->setChecked(c.xPlus);
    Frame.YPlus->setChecked(c.yPlus);
    (c.right ? Frame.RightButton : Frame.LeftButton)->click();
    const FirstBlock f = First();
    EXPECT_NEAR(f.sx, c.first.sx, 1e-9) << c.distance << c.right << c.turnoff << c.xPlus;
    EXPECT_NEAR(f.sy, c.first.sy, 1e-9) << c.distance << c.right << c.turnoff << c.yPlus;
    EXPECT_NEAR(f.ex, c.first.ex, 1e-9) << c.distance << c.right << c.turnoff << c.xPlus;
    EXPECT_NEAR(f.ey, c.first.ey, 1e-9) << c.distance << c.right << c.turnoff << c.yPlus;
  }
  Frame.FOffset->setChecked(false);
  EXPECT_EQ(Offset.Path.Lines.Count, 0);
}

TEST_F(OffsetPath, OutOfMemoryLeavesTheOffsetPathWhole) {
  Frame.FOffset->setChecked(true);
  ASSERT_EQ(Offset.Path.Lines.Count, 3);
  Frame.Edit4->setText(QStringLiteral("3"));
  const int failures = RunWithEachAllocationFailing(
      {.FailAt = FailSlotAllocation,
       .Prepare = [&] { Host.Messages.clear(); },
       .Command =
           [&] {
             Frame.RightButton->click();
             return Host.Messages.empty();
           },
       .AfterFailure =
           [&] {
             EXPECT_EQ(MessageTexts(), std::vector<QString>{kOutOfMemory});
             ASSERT_EQ(Offset.Path.Lines.Count, 3);
             EXPECT_STREQ(Offset.Path.Lines.Data[0].Label, "Start_To_Path");
             EXPECT_STREQ(Offset.Path.Lines.Data[2].Label, "offset1");
           }});
  EXPECT_GT(failures, 0);
  EXPECT_NEAR(First().sy, -3, 1e-9);
}

// A pocket's path of a slot as wide as the cutter (one pass along its middle and back) leaves no
// cut moved either way: the tab says so as the pocket does and keeps the offset path it showed.
TEST_F(OffsetPath, APocketPathMovedWhereItsCutterFitsNowhereSaysSoAndKeepsTheOffsetPath) {
  Frame.FOffset->setChecked(true);
  ASSERT_EQ(Offset.Path.Lines.Count, 3);
  Stock.Clear();
  TRIMLINE entry = Straight(0, -20, 0, 3);
  entry.G = kRapidMotion;
  Stock.AddTrimLine(entry);
  Stock.AddTrimLine(Straight(0, 3, 40, 3));
  Stock.AddTrimLine(Straight(40, 3, 0, 3));
  CopyField(Stock.Path.Lines.Data[1].Label, "fine0");
  CopyField(Stock.Path.Lines.Data[2].Label, "fine2");
  Frame.Edit4->setText(QStringLiteral("0.5"));
  for (QRadioButton* side : {Frame.RightButton, Frame.LeftButton}) {
    Host.Messages.clear();
    side->click();
    EXPECT_EQ(MessageTexts(),
              std::vector<QString>{QStringLiteral("ポケットにカッターが入りません")});
    ASSERT_EQ(Offset.Path.Lines.Count, 3);
    EXPECT_STREQ(Offset.Path.Lines.Data[1].Label, "offset0");
    EXPECT_NEAR(First().sy, 5, 1e-9);
  }
}

TEST_F(OffsetPath, NothingWithoutAStockPathOrADistance) {
  Offset.AddTrimLine(Straight(0, 0, 1, 0));
  Frame.Edit4->setText(QStringLiteral("five"));
  Frame.FOffset->setChecked(true);
  EXPECT_EQ(Offset.Path.Lines.Count, 1);
  Frame.FOffset->setChecked(false);
  Stock.Clear();
  Offset.AddTrimLine(Straight(0, 0, 1, 0));
  Frame.Edit4->setText(QStringLiteral("5"));
  Frame.FOffset->setChecked(true);
  EXPECT_EQ(Offset.Path.Lines.Count, 1);
}

// In Trim mode with Offsetpath the offset path is written; in another mode the current path.
TEST_F(OffsetPath, TheProgramIsThatOfTheOffsetPathWhileItIsShown) {
  Work.Holes.Items.Add(Machining("end mill", "MILL", 6));
  Frame.RefreshAll();
  Frame.Stock->setChecked(false);
  Stock.AddTrimLine(Straight(0, 0, 20, 0));
  Frame.Edit4->setText(QStringLiteral("3"));
  Frame.FOffset->setChecked(true);
  AnswerOutput(Post.file, -1);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  EXPECT_NE(ReadBytes(Post.file).find("X20.0Y3.0"), std::string::npos) << ReadBytes(Post.file);
  // The geometry mode writes the current path's points.
  Now.Points.Add(Pt(7, 8));
  Frame.SetModeNone();
  AnswerOutput(Post.file, -1);
  Host.AnswerMessage(mrYes);
  Frame.PlotExecuteClick(Frame.ToolButton3);
  const std::string program = ReadBytes(Post.file);
  EXPECT_EQ(program.find("Y3.0"), std::string::npos) << program;
  EXPECT_NE(program.find("X7.0Y8.0"), std::string::npos) << program;
  EXPECT_EQ(Offset.Drilling.Steps.Data[0].Z, -1);
}

TEST_F(PathCommands, TheManualSwitchFollowsItsButton) {
  Bind();
  Frame.MouseDraw->click();
  EXPECT_TRUE(Frame.AraDrawing);
  Frame.MouseDraw->click();
  EXPECT_FALSE(Frame.AraDrawing);
}

}  // namespace
