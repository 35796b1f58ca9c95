// The hole tabs hosted by the main window: bound to the data module and the dialogs, the
// default tool list at start, and the tool list's check when the page is left.
#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <fstream>
#include <sstream>

#include "app_ui/data_module.h"
#include "app_ui/form_mirror.h"
#include "app_ui/main_form.h"
#include "app_ui/workbench.h"
#include "document/calfile.h"
#include "holes/list_files.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "holes_ui/tools_frame.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/status_bar.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

namespace {

using HoleTabs = WorkbenchTest;

// Builds a tool-list entry whose drilling cycle, named name, has one step: tool number 3, called
// tool.
THOLE Machining(const char* name, const char* tool) {
  THOLE hole;
  hole.Drilling.Name = name;
  TTOOLAT step;
  step.T = 3;
  step.Name = tool;
  hole.Drilling.Steps.Add(step);
  return hole;
}

TEST_F(HoleTabs, TabsBorrowTheDataModuleAndLoadTheDefaultToolList) {
  CreateSettingsKey();
  THOLES tools;
  tools.Items.Add(Machining("CENTER", "Center"));
  // Written into Folder as default.tools before Start, and the start-up loads it into Work.Holes.
  ASSERT_TRUE(SaveToolsList(tools, (Folder / "default.tools").string()));
  Start();

  // Compared by address: the frames hold the data module's own drawing, work data and dialogs, so
  // a change made through either side is seen by both.
  EXPECT_EQ(MainForm->FrameAna1->NowCal, DataModule1->NowCal);
  EXPECT_EQ(MainForm->FrameAna1->Work, &DataModule1->Work);
  EXPECT_EQ(MainForm->FrameAna1->AnaPostForm, AnaPostForm);
  EXPECT_EQ(MainForm->ToolsFrame1->Work, &DataModule1->Work);
  EXPECT_EQ(MainForm->ToolsFrame1->MacroCallForm, MacroCallForm);
  ASSERT_EQ(DataModule1->Work.Holes.Items.Count, 1);
  EXPECT_EQ(DataModule1->Work.Holes.FileName, "default.tools");
  EXPECT_EQ(MainForm->ToolsFrame1->ListBox1->Count(), 1);
  // Both frames' status bars show the main form's status text in panel 4.
  EXPECT_EQ(MainForm->FrameAna1->StatusBar1->PanelText(4), MainForm->StatusText);
  EXPECT_EQ(MainForm->ToolsFrame1->StatusBar1->PanelText(4), MainForm->StatusText);
}

TEST_F(HoleTabs, LeavingTheToolListChecksItAndTheHoleTabListsTheChecked) {
  CreateSettingsKey();
  Start();
  DataModule1->Work.Holes.Items.Add(Machining("A", "Drill"));
  DataModule1->Work.Holes.Items.Add(Machining("B", "Reamer"));
  // Page 1 is the tool list, and both entries are checked there.
  MainForm->PageControl1->setCurrentIndex(1);
  for (int i = 0; i < 2; ++i) {
    MainForm->ToolsFrame1->ListBox1->item(i)->setCheckState(Qt::Checked);
  }
  // Returning to page 0 runs the tool list's check: one message, starting with the text below, and
  // the hole tab then lists both checked entries.
  MainForm->PageControl1->setCurrentIndex(0);

  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].startsWith(QStringLiteral("工具リストに矛盾があります。")));
  EXPECT_EQ(MainForm->FrameAna1->ListBox2->count(), 2);
}

// The hole tab of the main window with one checked machining selected on a drawing of points.
class HolesOnTheDrawing : public WorkbenchTest {
 protected:
  void OpenPoints(const std::vector<std::pair<double, double>>& points) {
    // Writes the points as plate.cal and opens it, then adds DRILL, checks it on page 1 and
    // returns to page 0 so the hole tab lists it. Selecting row 0 makes clicks on the drawing add
    // holes to that entry.
    TCal cal;
    for (const auto& [x, y] : points) {
      MPoint point;
      point.x = x;
      point.y = y;
      cal.AddPoint(point);
    }
    const std::string path = (Folder / "plate.cal").string();
    ASSERT_TRUE(SaveCalFile(&cal, path.c_str()));
    CreateSettingsKey();
    Start(path);
    SplashTimesOut();
    // The window size is set before any click is turned into pixels.
    MainForm->resize(1000, 700);
    DataModule1->Work.Holes.Items.Add(Machining("DRILL", "Drill"));
    MainForm->PageControl1->setCurrentIndex(1);
    MainForm->ToolsFrame1->ListBox1->item(0)->setCheckState(Qt::Checked);
    MainForm->PageControl1->setCurrentIndex(0);
    MainForm->FrameAna1->ListBox2->setCurrentRow(0);
    MainForm->FrameAna1->ListBox2Click();
  }
  void ClickAt(double x, double y) {
    TAnaFrame& ana = *MainForm->FrameAna1;
    TPoint pixel;
    // Drawing coordinates become panel pixels through the frame's current view; the move comes
    // first because the click acts where the mouse last moved.
    ana.DrawFrame->GetDispPoint(LPoint(x, y), &pixel);
    ana.DrowPanel1MouseMove({}, pixel.x, pixel.y);
    ana.DrowPanel1Click();
  }
  std::vector<std::pair<double, double>> Positions() const {
    std::vector<std::pair<double, double>> xy;
    // Item 0 is the DRILL entry, the only one added, and its Points are in click order.
    const MARRY<LPoint>& points = DataModule1->Work.Holes.Items.Data[0].Points;
    for (int i = 0; i < points.Count; ++i) {
      xy.emplace_back(points.Data[i].x, points.Data[i].y);
    }
    return xy;
  }
  void ExpectPositions(const std::vector<std::pair<double, double>>& expected) const {
    const std::vector<std::pair<double, double>> actual = Positions();
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      // Rotated and moved positions are compared within 1e-9.
      EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << i;
      EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << i;
    }
  }
  // The program written through "プログラムの出力", its settings confirmed as they show.
  std::string WriteProgram() {
    // Confirms the output dialog as it shows; the program is read back in binary, so its CRLF line
    // ends stay as written.
    Host.AnswerModal([](QDialog&) {
      AnaPostForm->Ok();
      return AnaPostForm->result();
    });
    MainForm->FrameAna1->PlotOutButtonClick();
    std::ifstream in(DataModule1->Work.Post.FileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The corners of a 10 by 10 square, counter-clockwise from (10, 5).
const std::vector<std::pair<double, double>> kFourHoles = {{10, 5}, {20, 5}, {20, 15}, {10, 15}};

TEST_F(HolesOnTheDrawing, MirroredDrawingGivesMirroredHolesAndUndoBringsThemBack) {
  OpenPoints(kFourHoles);
  for (const auto& [x, y] : kFourHoles) {
    ClickAt(x, y);
  }
  // Each click on a point of the drawing adds that point as a hole.
  ASSERT_EQ(Positions(), kFourHoles);

  Host.AnswerModal([](QDialog&) {
    FormMirror->CheckBox2->setChecked(true);  // "Y軸ミラー"
    FormMirror->OkClick();
    return mrOk;
  });
  // Mirroring about the Y axis negates each x and keeps the order.
  DataModule1->MirrorExecute();
  const std::vector<std::pair<double, double>> mirrored = {
      {-10, 5}, {-20, 5}, {-20, 15}, {-10, 15}};
  EXPECT_EQ(Positions(), mirrored);
  const std::string program = WriteProgram();
  // The holes are written one per line, with one decimal and CRLF, in the same order.
  EXPECT_NE(program.find("X-10.0Y5.0\r\nX-20.0Y5.0\r\nX-20.0Y15.0\r\nX-10.0Y15.0\r\n"),
            std::string::npos)
      << program;

  // Undoing and redoing the mirror moves the holes along with the drawing.
  DataModule1->BeforeExecute();
  EXPECT_EQ(Positions(), kFourHoles);
  DataModule1->AfterExecute();
  EXPECT_EQ(Positions(), mirrored);
}

TEST_F(HolesOnTheDrawing, PositionsFollowEveryTransformBackAndForth) {
  OpenPoints(kFourHoles);
  ClickAt(20, 15);
  // Moving the origin to (20, 15) makes that hole (0, 0) and turns the point (10, 5) into (-10,
  // -10).
  DataModule1->TransformCal(kMoveOrigin, 0, LPoint(20, 15), 0);
  // A 90° turn maps (x, y) to (-y, x): (-10, -10) becomes (10, -10), and (0, 0) stays.
  DataModule1->TransformCal(kRotate, 0, LPoint(), 90);
  ClickAt(10, -10);  // the first point of the drawing, where it stands now
  ExpectPositions({{0, 0}, {10, -10}});
  DataModule1->BeforeExecute();
  // Undoing the turn also moves the hole added after it, back to (-10, -10).
  ExpectPositions({{0, 0}, {-10, -10}});
  DataModule1->BeforeExecute();
  // Undoing the move gives both holes their first coordinates; the two redos restore the latest
  // ones.
  ExpectPositions({{20, 15}, {10, 5}});
  DataModule1->AfterExecute();
  DataModule1->AfterExecute();
  ExpectPositions({{0, 0}, {10, -10}});
}

}  // namespace
