// The path tab's construction tools on the example drawing, clicked as the user clicks them: what
// each adds to the drawing, under which names and numbers, and that undo takes it back.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <string>
#include <vector>

#include "app_ui/data_dlg.h"
#include "app_ui/data_module.h"
#include "path_tab_on_the_example.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/dialog_host.h"
#include "test_support_ui/event_wait.h"
#include "view/cal_edit.h"

namespace {

// The example is a plate from (-50, -30) to (50, 30) (line0 to line3) with its top right corner
// rounded by an arc about (40, 20) (circle0, its end and centre points nameless), points point0 to
// point4 at (-40 or 30, -20 or 15) and (-5, 0), and circles circle1 to circle5 about them. New
// entities take the first free names after these.
class Construction : public PathTabOnTheExample {
 protected:
  TCal& Cal() { return *DataModule1->NowCal; }
  // The tool's button pressed, its value dialog answered with the value.
  void PressWithValue(QToolButton* tool, double value) {
    Host.AnswerModal([value](QDialog&) {
      DataDlg->Edit1->setText(QString::number(value));
      DataDlg->ok();
      return DataDlg->result();
    });
    tool->click();
  }
  static void Undo() { DataModule1->BeforeExecute(); }
};

TEST_F(Construction, ACrossingPointAtTheCornerOfThePlate) {
  const int points = Cal().Points.Count;
  Tab->PointMakeLineCross->click();
  ClickAt(-50, -30);
  ASSERT_EQ(Cal().Points.Count, points + 1);
  const MPoint& corner = Cal().Points.Data[points];
  EXPECT_STREQ(corner.Name, "point5");
  EXPECT_EQ(corner.No, 5);
  EXPECT_EQ(corner.x, -50);
  EXPECT_EQ(corner.y, -30);
  EXPECT_TRUE(Tab->PointMakeLineCross->isChecked());
  Undo();
  EXPECT_EQ(Cal().Points.Count, points);
}

TEST_F(Construction, AParallelAndAConcentricCircleAreUndoneOneByOne) {
  const int lines = Cal().Lines.Count;
  const int circles = Cal().Circles.Count;
  PressWithValue(Tab->LineMakeSd, 5);
  EXPECT_EQ(Host.ModalForms.back(), QStringLiteral("距離"));
  ClickAt(0, -29.8);  // inside the plate, above its bottom edge
  ClickAt(-5, 12.1);  // just outside the circle about (-5, 0)
  ASSERT_EQ(Cal().Lines.Count, lines + 1);
  const MLine& parallel = Cal().Lines.Data[lines];
  EXPECT_STREQ(parallel.Name, "line4");
  EXPECT_EQ(parallel.No, 2004);
  EXPECT_STREQ(parallel.Ps.Name, "line4Ps");
  EXPECT_EQ(std::vector<double>({parallel.Ps.x, parallel.Ps.y, parallel.Pe.x, parallel.Pe.y}),
            std::vector<double>({-50, -25, 50, -25}));
  ASSERT_EQ(Cal().Circles.Count, circles + 1);
  const MCircle& ring = Cal().Circles.Data[circles];
  EXPECT_STREQ(ring.Name, "circle6");
  EXPECT_EQ(ring.No, 1006);
  EXPECT_STREQ(ring.Org.Name, "circle6Org");
  EXPECT_EQ(std::vector<double>({ring.cx, ring.cy, ring.R}), std::vector<double>({-5, 0, 17}));
  Undo();
  EXPECT_EQ(Cal().Circles.Count, circles);
  EXPECT_EQ(Cal().Lines.Count, lines + 1);
  Undo();
  EXPECT_EQ(Cal().Lines.Count, lines);
}

// The distance typed, as the user types it, into the dialog's first showing makes the parallel.
TEST_F(Construction, AParallelAtTheDistanceTypedAtTheDialogsFirstShowing) {
  ScopedDialogHost real(QtDialogHost());
  const int lines = Cal().Lines.Count;
  QTimer::singleShot(0, DataDlg, [] {
    EXPECT_TRUE(ProcessEventsUntil([] { return DataDlg->isActiveWindow(); }));
    if (QWidget* focused = QApplication::focusWidget()) {
      QTest::keyClicks(focused, QStringLiteral("5"));
    }
    DataDlg->BitBtn1->click();
  });
  Tab->LineMakeSd->click();
  ClickAt(0, -29.8);
  ASSERT_EQ(Cal().Lines.Count, lines + 1);
  const MLine& parallel = Cal().Lines.Data[lines];
  EXPECT_EQ(std::vector<double>({parallel.Ps.y, parallel.Pe.y}), std::vector<double>({-25, -25}));
}

TEST_F(Construction, AChamferAcrossTheBottomLeftCorner) {
  const int lines = Cal().Lines.Count;
  PressWithValue(Tab->ChanferMake, 5);
  ClickAt(-50, 0);  // the left edge first
  ClickAt(0, -30);  // then the bottom edge
  ASSERT_EQ(Cal().Lines.Count, lines + 1);
  const MLine& chamfer = Cal().Lines.Data[lines];
  EXPECT_EQ(std::vector<double>({chamfer.Ps.x, chamfer.Ps.y, chamfer.Pe.x, chamfer.Pe.y}),
            std::vector<double>({-45, -30, -50, -25}));
  EXPECT_EQ(chamfer.Segment, 1);
  Undo();
  EXPECT_EQ(Cal().Lines.Count, lines);
}

TEST_F(Construction, TheEndsAndTheCentreOfTheRoundedCorner) {
  const int points = Cal().Points.Count;
  Tab->SLpp->click();
  const double a = std::acos(-1.0) / 4;
  ClickAt(40 + 10 * std::cos(a), 20 + 10 * std::sin(a));
  Tab->COrg->click();
  ClickAt(40 + 10 * std::cos(a), 20 + 10 * std::sin(a));
  ASSERT_EQ(Cal().Points.Count, points + 3);
  const MPoint* added = &Cal().Points.Data[points];
  EXPECT_STREQ(added[0].Name, "point5");
  EXPECT_EQ(std::vector<double>({added[0].x, added[0].y}), std::vector<double>({50, 20}));
  EXPECT_STREQ(added[1].Name, "point6");
  EXPECT_EQ(std::vector<double>({added[1].x, added[1].y}), std::vector<double>({40, 30}));
  EXPECT_STREQ(added[2].Name, "point7");
  EXPECT_EQ(std::vector<double>({added[2].x, added[2].y}), std::vector<double>({40, 20}));
  EXPECT_EQ(Tab->olist->Count(), points + 3);
  Undo();
  EXPECT_EQ(Cal().Points.Count, points + 2);
  Undo();
  EXPECT_EQ(Cal().Points.Count, points);
}

TEST_F(Construction, TheTopEdgeExtendedToTheLeft) {
  const int lines = Cal().Lines.Count;
  Tab->LineExtend->click();
  ClickAt(-50, 30);  // the top edge's end, where the left edge starts too: the top edge comes first
  MoveTo(-55, 31);
  ClickAt(-60, 31);
  ASSERT_EQ(Cal().Lines.Count, lines + 1);
  const MLine& extension = Cal().Lines.Data[lines];
  EXPECT_EQ(std::vector<double>({extension.Ps.x, extension.Ps.y, extension.Pe.x, extension.Pe.y}),
            std::vector<double>({-50, 30, -60, 30}));
  Undo();
  EXPECT_EQ(Cal().Lines.Count, lines);
}

TEST_F(Construction, APerpendicularThroughThePathsPoint) {
  const int lines = Cal().Lines.Count;
  DataModule1->NowPlot->Points.Add(Cal().Points.Data[4]);  // (-5, 0)
  Tab->DrawAll(0);
  ASSERT_TRUE(Tab->LineMakeSl->isEnabled());
  Tab->LineMakeSl->click();
  ClickAt(20, -30);
  ASSERT_EQ(Cal().Lines.Count, lines + 1);
  const MLine& perpendicular = Cal().Lines.Data[lines];
  EXPECT_EQ(perpendicular.Vertical, 1);
  EXPECT_EQ(-perpendicular.C / perpendicular.A, -5);
  EXPECT_EQ(perpendicular.Segment, 0);
  EXPECT_FALSE(Tab->LineMakeSl->isChecked());
  Undo();
  EXPECT_EQ(Cal().Lines.Count, lines);
}

TEST_F(Construction, DeletingTheListedPointsIsUndoneAloneByOneStep) {
  Tab->PointMakeLineCross->click();
  ClickAt(-50, -30);
  const int points = Cal().Points.Count;
  DataModule1->NowPlot->Points.Add(Cal().Points.Data[0]);
  DataModule1->NowPlot->Points.Add(Cal().Points.Data[3]);
  Tab->ToolButton7->click();
  EXPECT_EQ(Cal().Points.Count, points - 2);
  EXPECT_EQ(DataModule1->NowPlot->Points.Count, 0);
  // One step back brings the deleted points back and keeps the crossing point made before.
  Undo();
  EXPECT_EQ(Cal().Points.Count, points);
  EXPECT_EQ(Cal().Points.Data[points - 1].x, -50);
}

}  // namespace
