// The hole-position tab driven through its handlers, with clicks at the pixels of drawing points.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "ana_frame_fixture.h"
#include "holes/list_files.h"
#include "platform_ui/status_bar.h"
#include "settings/setting.h"
#include "test_support_ui/dialog_user.h"

namespace {

// With A, an unchecked item and B, the tab lists two rows. Row 1 maps to machining index 2, not 1,
// because the unchecked one at index 1 is skipped.
TEST_F(AnaFrame, ListsOnlyCheckedMachinings) {
  THOLE unchecked;
  unchecked.Drilling.Name = "OFF";
  Start({Checked("A"), unchecked, Checked("B")});
  ASSERT_EQ(Frame.ListBox2->count(), 2);
  EXPECT_EQ(Frame.ListBox2->item(1)->text(), QStringLiteral("B"));
  // Start clicks the first listed row, so index 0 is already selected.
  EXPECT_EQ(Frame.SelectedHole(), 0);
  Frame.ListBox2->setCurrentRow(1);
  Frame.ListBox2Click();
  EXPECT_EQ(Frame.SelectedHole(), 2);
  EXPECT_EQ(Frame.Edit1->text(), QStringLiteral("100"));
}

// A click on a drawing point adds it to the selected machining, under the point's name and at its
// coordinates.
TEST_F(AnaFrame, ClickTogglesAPointPosition) {
  Start({Checked("A")});
  ClickAt(10, 20);
  ClickAt(30.5, -5);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"point1", "point2"}));
  EXPECT_EQ(ListedNames(), Names(0));
  EXPECT_EQ(Points(0).Data[1].x, 30.5);
  EXPECT_EQ(Points(0).Data[1].y, -5);

  // The same coordinates again: the position is removed, never added twice.
  ClickAt(10.5, 20);
  // A click half a unit away still hits point1 and removes it, so removal goes by hit and not by
  // equal coordinates.
  EXPECT_EQ(Names(0), std::vector<std::string>{"point2"});
  EXPECT_EQ(ListedNames(), Names(0));
  ClickAt(10, 20);
  // The re-added point goes to the end: the order follows the clicks, not the drawing.
  EXPECT_EQ(Names(0), (std::vector<std::string>{"point2", "point1"}));
  // Nothing at (0, 60) gives a position, so the count stays 2.
  ClickAt(0, 60);
  EXPECT_EQ(Points(0).Count, 2);
}

// A circle gives its centre only while CircleClip is checked. A click at (55, 10) stores (50, 10)
// under the circle's name followed by "Org".
TEST_F(AnaFrame, CircleCentresOnlyWithCircleClip) {
  Start({Checked("A")});
  Frame.CircleClip->setChecked(false);
  ClickAt(55, 10);
  EXPECT_EQ(Points(0).Count, 0);
  Frame.CircleClip->setChecked(true);
  ClickAt(55, 10);
  ASSERT_EQ(Points(0).Count, 1);
  EXPECT_STREQ(Points(0).Data[0].Name, "circle1Org");
  EXPECT_EQ(Points(0).Data[0].x, 50);
  EXPECT_EQ(Points(0).Data[0].y, 10);
}

// Members of a group are picked only with GroupObjSelect on. With it off, the same click at (80,
// 30) adds nothing. Clicks at x 80 and 93 store x 80 and 90, under the member names.
TEST_F(AnaFrame, GroupMembersAreMovedByTheGroupOffset) {
  Start({Checked("A")});
  ClickAt(80, 30);
  EXPECT_EQ(Points(0).Count, 0);
  Frame.GroupObjSelect->setChecked(true);
  ClickAt(80, 30);
  ClickAt(93, 30);
  ASSERT_EQ(Points(0).Count, 2);
  EXPECT_STREQ(Points(0).Data[0].Name, "inner");
  EXPECT_EQ(Points(0).Data[0].x, 80);
  EXPECT_STREQ(Points(0).Data[1].Name, "ringOrg");
  EXPECT_EQ(Points(0).Data[1].x, 90);
}

// With no machining listed, ToggleHoleAt reports false. Adding an unchecked machining and
// refreshing still selects none, so a click and a right release leave its points empty.
TEST_F(AnaFrame, NothingChangesWithoutASelectedMachining) {
  Start({});
  EXPECT_FALSE(Frame.ToggleHoleAt());
  THOLE hole;
  Work.Holes.Items.Add(hole);
  Frame.RefreshAll();
  ClickAt(10, 20);
  Frame.DrowPanel1MouseUp(mbRight);
  EXPECT_EQ(Points(0).Count, 0);
}

// A left release changes nothing. A right release removes the last added position, point2 here.
TEST_F(AnaFrame, RightButtonReleaseRemovesAndClearEmptiesTheSelectedOnly) {
  Start({Checked("A"), Checked("B")});
  ClickAt(10, 20);
  ClickAt(30.5, -5);
  Frame.DrowPanel1MouseUp(mbLeft);
  EXPECT_EQ(Points(0).Count, 2);
  Frame.DrowPanel1MouseUp(mbRight);
  EXPECT_EQ(Names(0), std::vector<std::string>{"point1"});
  EXPECT_EQ(ListedNames(), Names(0));

  Frame.ListBox2->setCurrentRow(1);
  Frame.ListBox2Click();
  ClickAt(10, 20);
  // Clearing empties only machining B, selected in row 1. A keeps its one position, and the
  // position list shows B's empty set.
  Frame.ToolButton16Click();
  EXPECT_EQ(Points(1).Count, 0);
  EXPECT_EQ(Points(0).Count, 1);
  EXPECT_EQ(Frame.ListBox1->count(), 0);
}

// The list is refilled with every refill of the machining list, so its entries stay the
// positions of the selected machining.
TEST_F(AnaFrame, PositionListAlwaysMatchesTheSelectedMachining) {
  // Each step below changes the positions or refills the lists, and the list must still show
  // Names(0) after each.
  Start({Checked("A")});
  ClickAt(10, 20);
  ClickAt(30.5, -5);
  Frame.RefreshAll();
  EXPECT_EQ(ListedNames(), Names(0));
  ClickAt(55, 10);
  ClickAt(10, 20);
  EXPECT_EQ(ListedNames(), Names(0));
  Frame.ListBox1->setCurrentRow(1);
  Frame.ListBox1Click();

  // Unchecking the selected machining and refreshing leaves no selection (-1) and an empty
  // position list.
  Work.Holes.Items.Data[0].Checked = false;
  Frame.RefreshAll();
  EXPECT_EQ(Frame.SelectedHole(), -1);
  EXPECT_EQ(Frame.ListBox1->count(), 0);
}

// All 250 are checked, so row 240 maps to index 240, and a click there lands in that machining.
TEST_F(AnaFrame, HoleMapGrowsWithTheMachinings) {
  for (int i = 0; i < 250; ++i) {
    Work.Holes.Items.Add(Checked("M"));
  }
  Start({});
  ASSERT_EQ(Frame.ListBox2->count(), 250);
  Frame.ListBox2->setCurrentRow(240);
  Frame.ListBox2Click();
  EXPECT_EQ(Frame.SelectedHole(), 240);
  ClickAt(10, 20);
  EXPECT_EQ(Points(240).Count, 1);
}

// CalExtent is replaced so the extent is fixed. A return of 0 counts as a flat drawing: the fit is
// skipped and the scale stays 1.
TEST_F(AnaFrame, FitUsesTheExtentAndSkipsAFlatDrawing) {
  Start({Checked("A")});
  TDrowPanel* panel = Frame.DrawFrame->DrawBox1;
  int flatCalls = 0;
  Frame.CalExtent = [&](double&, double&, double&, double&) {
    ++flatCalls;
    return 0;
  };
  Frame.ToolButton10Click();
  EXPECT_EQ(flatCalls, 1);
  EXPECT_EQ(panel->GetScall(), 1.0);

  Frame.CalExtent = [](double& minX, double& minY, double& maxX, double& maxY) {
    minX = 0;
    minY = 0;
    maxX = 100;
    maxY = 50;
    return 1;
  };
  Frame.ToolButton10Click();
  const QWidget* box = panel->DrawBox;
  const double d = panel->GetDScall();
  // The extent is 100 by 50. Example: a 600 by 300 box with d 1 gives min(6, 6) = 6.
  const double zoom = std::min(box->width() / d / 100, box->height() / d / 50);
  EXPECT_DOUBLE_EQ(panel->GetScall(), zoom);
  EXPECT_EQ(panel->GetOrigin(),
            TPoint(int(box->width() / 2 - 50 * d * zoom), int(25 * d * zoom + box->height() / 2)));
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QString::asprintf("scall %.4f", zoom));
  // Set up again: the zoom is 1 again, and so is its text.
  Frame.InitFromData(&Cal, &Work);
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 1.0000"));
}

// Each double-click shows at most one entity, through the hook for its kind. (70, 30) shows
// nothing until GroupObjSelect is on, and (0, 60) never shows anything.
TEST_F(AnaFrame, DoubleClickShowsTheEntityUnderTheCursor) {
  Start({Checked("A")});
  std::vector<std::string> shown;
  Frame.ShowPointInfo = [&](const MPoint& point) { shown.push_back(point.Name); };
  Frame.ShowCircleInfo = [&](const MCircle& circle) { shown.push_back(circle.Name); };
  Frame.ShowLineInfo = [&](const MLine& line) { shown.push_back(line.Name); };
  for (const auto& [x, y] :
       {std::pair{30.5, -5.0}, {55.0, 10.0}, {20.0, -20.0}, {70.0, 30.0}, {0.0, 60.0}}) {
    MoveTo(x, y);
    Frame.DrowPanel1DblClick();
  }
  Frame.GroupObjSelect->setChecked(true);
  MoveTo(70, 30);
  Frame.DrowPanel1DblClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"point2", "circle1", "line1", "inner"}));

  // Double-clicking a row of the position list shows the point stored there.
  Frame.ListBox1->clear();
  ClickAt(10, 20);
  Frame.ListBox1->setCurrentRow(0);
  Frame.ListBox1DblClick();
  EXPECT_EQ(shown.back(), "point1");
}

// One zoom step of 120 multiplies the scale by SysSetting.scallleng, and the sandbox value prints
// as 1.2000.
TEST_F(AnaFrame, ZoomCommandsShowTheZoomFactor) {
  Start({Checked("A")});
  TDrowPanel* panel = Frame.DrawFrame->DrawBox1;
  Frame.ZoomStep(120);
  EXPECT_DOUBLE_EQ(panel->GetScall(), SysSetting.scallleng);
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 1.2000"));
  Frame.ZoomStep(-120);
  // The step of -120 brought the scale back to 1, so ToolButton6 leaves 1/scallleng. ToolButton4
  // then resets it to 1.
  Frame.PaintBoxDisp(Frame.ToolButton6);
  EXPECT_DOUBLE_EQ(panel->GetScall(), 1 / SysSetting.scallleng);
  Frame.PaintBoxDisp(Frame.ToolButton4);
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 1.0000"));
}

// With XYMode off, the position text starts with "z10" and contains " x10.0" for the point (10,
// 20). Only that prefix and fragment are checked.
TEST_F(AnaFrame, MouseMoveShowsThePosition) {
  SysSetting.XYMode = false;
  Start({Checked("A")});
  MoveTo(10, 20);
  EXPECT_EQ(Frame.StatusBar1->PanelText(1).left(3), QStringLiteral("z10"));
  EXPECT_NE(Frame.StatusBar1->PanelText(1).indexOf(QStringLiteral(" x10.0")), -1);
}

// The save writes CalName into the work list. A second frame with its own WORK loads the file
// back, and its OpenCalFile hook receives that drawing path instead of opening a drawing.
TEST_F(AnaFrame, WorkListSaveAndLoad) {
  Start({Checked("A")});
  ClickAt(10, 20);
  Work.CalName = Path("part.cal");
  Scripted.AnswerFile(QString::fromStdString(Path("job.ancad")));
  Frame.ToolButton11Click();
  EXPECT_EQ(Work.FileName, Path("job.ancad"));
  EXPECT_EQ(Frame.StatusBar1->PanelText(4), QString::fromStdString(Path("job.ancad")));
  EXPECT_EQ(Scripted.FileDialogs[0].Title, QStringLiteral("ワークリストの保存"));
  EXPECT_EQ(Scripted.FileDialogs[0].Filter,
            QStringLiteral("ワークリスト|*.ancad|すべてのファイル|*.*"));

  WORK other;
  TAnaFrame second;
  std::vector<std::string> opened;
  second.OpenCalFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  second.InitFromData(&Cal, &other);
  Scripted.AnswerFile(QString::fromStdString(Path("job.ancad")));
  second.ToolButton8Click();
  ASSERT_EQ(other.Holes.Items.Count, 1);
  EXPECT_EQ(other.Holes.Items.Data[0].Points.Count, 1);
  EXPECT_EQ(other.FileName, Path("job.ancad"));
  EXPECT_EQ(opened, std::vector<std::string>{Path("part.cal")});
}

// With the Qt dialog, "job" typed without an extension is saved as job.ancad.
TEST_F(AnaFrame, RealDialogSavesTheWorkListToANewFile) {
  Start({Checked("A")});
  ClickAt(10, 20);
  ScopedDialogHost real(QtDialogHost());
  DialogUser user;
  user.TypeFileName(QString::fromStdString(Path("job")));
  Frame.ToolButton11Click();
  EXPECT_EQ(Frame.StatusBar1->PanelText(4), QString::fromStdString(Path("job.ancad")));
  WORK loaded;
  ASSERT_TRUE(LoadWorkList(loaded, Path("job.ancad")));
  ASSERT_EQ(loaded.Holes.Items.Count, 1);
  EXPECT_EQ(loaded.Holes.Items.Data[0].Points.Count, 1);

  user.TypeFileName(QString::fromStdString(Path("missing.ancad")));
  Frame.ToolButton8Click();
  // Loading a missing file gives one message and no change. Both dialogs are recorded by title.
  ASSERT_EQ(user.Messages.size(), 1);
  EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("File not found")));
  EXPECT_EQ(user.FileDialogs, (QStringList{QStringLiteral("ワークリストの保存"),
                                           QStringLiteral("ワークリストの読み込み")}));
}

// A file that is not a work list fails and changes nothing: no drawing is opened.
TEST_F(AnaFrame, LoadingAFileThatIsNotAWorkListChangesNothing) {
  // A tool list file is not a work list. The hook would count any drawing opened, and it must stay
  // 0.
  Start({Checked("A")});
  Work.FileName = "kept.ancad";
  SaveToolsList(Work.Holes, Path("tools.tools"));
  int opened = 0;
  Frame.OpenCalFile = [&](const std::string&) { return ++opened > 0; };
  Scripted.AnswerFile(QString::fromStdString(Path("tools.tools")));
  Frame.ToolButton8Click();
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("失敗しました"));
  EXPECT_EQ(Scripted.Messages[0].Caption, QStringLiteral("error"));
  EXPECT_EQ(Work.FileName, "kept.ancad");
  EXPECT_EQ(Work.Holes.Items.Count, 1);
  EXPECT_TRUE(Work.Holes.Items.Data[0].Checked);
  EXPECT_EQ(opened, 0);
  // The file name panel stays empty after the failed load.
  EXPECT_TRUE(Frame.StatusBar1->PanelText(4).isEmpty());
}

// The failure box names the reason: the file that cannot be written, a word of a keyword
// template that does not convert, too many depth passes.
TEST_F(AnaFrame, ProgramThatCannotBeWrittenIsReportedWithTheReason) {
  // Each case fails before any output file is left behind. The first case targets a directory that
  // does not exist.
  const std::string missing = Path("ない/出力.ncd");
  const struct {
    const char* Code;
    bool Keywords;
    std::string File;
    QString Reason;
  } cases[] = {
      {"G81Z?R?F?", false, missing,
       QStringLiteral("cannot create ") + QString::fromStdString(missing)},
      {"ccw1X?Y?I+4.0", true, Path("a.ncd"),
       QStringLiteral(
           "穴, Tool, hole point1: ccw1: '' is not a valid floating point value (letter I)")},
      {"key1X?Y?Z?R?Q?I10.0", true, Path("b.ncd"),
       QStringLiteral("穴, Tool, hole point1: key1: more than 10000 passes")},
  };
  THOLE hole = Checked("\x8c\x8a");  // "穴" in CP932
  Start({hole});
  ClickAt(10, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
    TTOOLAT step;
    step.Code = c.Code;
    // From R 0 down to Z -2000 in passes of Q 0.0001 makes 20,000,000 passes, far above the 10000
    // the third case reports.
    step.Z = -2000;
    step.R = 0;
    step.Q = 0.0001;
    Work.Holes.Items.Data[0].Drilling.Steps.Clear();
    Work.Holes.Items.Data[0].Drilling.Steps.Add(step);
    Scripted.Messages.clear();
    // The modal answer fills the file field and the keyword check box, then confirms through Ok.
    Scripted.AnswerModal([&](QDialog&) {
      PostForm.Edit5->setText(QString::fromStdString(c.File));
      PostForm.CheckBox2->setChecked(c.Keywords);
      PostForm.Ok();
      return PostForm.result();
    });
    Frame.PlotOutButtonClick();
    ASSERT_EQ(Scripted.Messages.size(), 1u);
    EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("失敗しました\n") + c.Reason);
    EXPECT_EQ(Scripted.Messages[0].Caption, QStringLiteral("error"));
    // A failed output leaves no file, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(c.File));
  }
}

// A cancelled settings dialog ends the output with no file and no message.
TEST_F(AnaFrame, CancelledSettingsWriteNoProgram) {
  Start({Checked("A")});
  ClickAt(10, 20);
  Work.Post.FileName = Path("out.ncd");
  Scripted.AnswerModal([](QDialog&) { return mrCancel; });
  Frame.PlotOutButtonClick();
  EXPECT_FALSE(std::filesystem::exists(Path("out.ncd")));
  EXPECT_TRUE(Scripted.Messages.empty());
}

}  // namespace
