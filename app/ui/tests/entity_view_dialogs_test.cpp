// The point, circle and line information dialogs in both axis namings.
#include <gtest/gtest.h>

#include <QLabel>
#include <QString>

#include "app_ui/circle_view_dlg.h"
#include "app_ui/line_view_dlg.h"
#include "app_ui/point_view_dlg.h"
#include "settings/setting.h"
#include "tangrel/records.h"
#include "test_support/settings_sandbox.h"

namespace {

// Runs with SysSetting's axis naming set, and restores it afterwards.
class EntityView : public testing::Test {
 protected:
  // true selects the X-Y naming. false selects the Z-X naming, in which the tests expect the
  // second coordinate halved.
  void UseXY(bool xy) { SysSetting.XYMode = xy; }

  ScopedSetting Saved;
};

QString Text(const QLabel* label) {
  return label->text();
}

// The same point is shown twice. In the Z-X naming the labels become Z and X, and the second
// coordinate 8 shows as 4 while the first stays 3.
TEST_F(EntityView, PointInBothNamings) {
  TPointViewDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "Point");
  const LPoint point(3, 8);
  UseXY(true);
  dialog.SetPoint(&point);
  EXPECT_EQ(Text(dialog.Label1), "X");
  EXPECT_EQ(Text(dialog.Label3), "3.000000");
  EXPECT_EQ(Text(dialog.Label2), "Y");
  EXPECT_EQ(Text(dialog.Label4), "8.000000");
  UseXY(false);
  dialog.SetPoint(&point);
  EXPECT_EQ(Text(dialog.Label1), "Z");
  EXPECT_EQ(Text(dialog.Label3), "3.000000");
  EXPECT_EQ(Text(dialog.Label2), "X");
  EXPECT_EQ(Text(dialog.Label4), "4.000000");
}

// Circle (10, 20, 5) in the Z-X naming: the second coordinate 20 shows as 10, and the radius 5 is
// not scaled.
TEST_F(EntityView, CircleInBothNamings) {
  TCircleViewDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "Circle");
  const CIRCLE circle(10, 20, 5);
  UseXY(true);
  dialog.SetCircle(&circle);
  EXPECT_EQ(Text(dialog.Label1), "X");
  EXPECT_EQ(Text(dialog.Label4), "10.000000");
  EXPECT_EQ(Text(dialog.Label2), "Y");
  EXPECT_EQ(Text(dialog.Label5), "20.000000");
  EXPECT_EQ(Text(dialog.Label3), "R");
  EXPECT_EQ(Text(dialog.Label6), "5.000000");
  UseXY(false);
  dialog.SetCircle(&circle);
  EXPECT_EQ(Text(dialog.Label1), "Z");
  EXPECT_EQ(Text(dialog.Label4), "10.000000");
  EXPECT_EQ(Text(dialog.Label2), "X");
  EXPECT_EQ(Text(dialog.Label5), "10.000000");
  EXPECT_EQ(Text(dialog.Label6), "5.000000");
}

// The dialog reads both the line's coefficients and its two end points, so the line is built from
// points and then made a segment.
LINE LineThrough(double x1, double y1, double x2, double y2) {
  LINE line;
  LineFromPoints(&line, LPoint(x1, y1), LPoint(x2, y2), 1);
  SetLineSegment(&line, 1);
  return line;
}

// Through (0,0) and (10,10) the slope is 1 and the angle 45. Labels 8 to 10 show the coefficients
// 10, -10 and 0. In the X-Y naming the end points show unchanged.
TEST_F(EntityView, DiagonalLine) {
  TLineViewDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "LineViewDlg");
  UseXY(true);
  const LINE line = LineThrough(0, 0, 10, 10);
  dialog.SetLine(&line);
  EXPECT_EQ(Text(dialog.Label6), "1.000000");
  EXPECT_EQ(Text(dialog.Label13), "45.000000");
  EXPECT_EQ(Text(dialog.Label7), "0.000000");
  EXPECT_EQ(Text(dialog.Label14), "0.000000");
  EXPECT_EQ(Text(dialog.Label8), "10.000000");
  EXPECT_EQ(Text(dialog.Label9), "-10.000000");
  EXPECT_EQ(Text(dialog.Label10), "0.000000");
  EXPECT_EQ(Text(dialog.Label19), "X");
  EXPECT_EQ(Text(dialog.Label20), "Y");
  EXPECT_EQ(Text(dialog.Label15), "X");
  EXPECT_EQ(Text(dialog.Label16), "Y");
  EXPECT_EQ(Text(dialog.Label21), "0.000000");
  EXPECT_EQ(Text(dialog.Label22), "0.000000");
  EXPECT_EQ(Text(dialog.Label17), "10.000000");
  EXPECT_EQ(Text(dialog.Label18), "10.000000");
}

TEST_F(EntityView, LineInterceptsAndAngles) {
  struct Case {
    double X1, Y1, X2, Y2;
    const char* Angle;
    const char* XIntercept;
  };
  const Case cases[] = {
      {0, 5, 10, 5, "0.000000", "0.000000"},       // horizontal: a is 0
      {0, 2, 4, 0, "-26.565051", "4.000000"},      // y = 2 - x/2 meets the x axis at 4
      {3, 0, 3, 7, "90.000000", "3.000000"},       // vertical: largest slope
      {1e-9, 0, 1e-9, 1, "90.000000", "0.000000"}  // an intercept below 1e-8 snaps to 0
  };
  UseXY(true);
  TLineViewDlg dialog;
  // One dialog is reused for every case, so each SetLine must overwrite the previous line's angle
  // and intercept.
  for (const Case& c : cases) {
    const LINE line = LineThrough(c.X1, c.Y1, c.X2, c.Y2);
    dialog.SetLine(&line);
    EXPECT_EQ(Text(dialog.Label13), c.Angle) << c.X1 << "," << c.Y1;
    EXPECT_EQ(Text(dialog.Label14), c.XIntercept) << c.X1 << "," << c.Y1;
  }
}

// A vertical line's slope shows as the largest double, printed with 15 significant digits instead
// of six fixed decimals.
TEST_F(EntityView, VerticalLineSlopeFitsTheDialog) {
  UseXY(true);
  TLineViewDlg dialog;
  const LINE line = LineThrough(3, 0, 3, 7);
  dialog.SetLine(&line);
  EXPECT_EQ(Text(dialog.Label6), "1.79769313486232e+308");
}

// End points (1,4) and (3,10) show their second coordinates halved, to 2 and 5. The slope
// (10-4)/(3-1) = 3 is not scaled.
TEST_F(EntityView, LineEndPointsInTheZXNaming) {
  UseXY(false);
  TLineViewDlg dialog;
  const LINE line = LineThrough(1, 4, 3, 10);
  dialog.SetLine(&line);
  EXPECT_EQ(Text(dialog.Label19), "Z");
  EXPECT_EQ(Text(dialog.Label20), "X");
  EXPECT_EQ(Text(dialog.Label15), "Z");
  EXPECT_EQ(Text(dialog.Label16), "X");
  EXPECT_EQ(Text(dialog.Label21), "1.000000");
  EXPECT_EQ(Text(dialog.Label22), "2.000000");
  EXPECT_EQ(Text(dialog.Label17), "3.000000");
  EXPECT_EQ(Text(dialog.Label18), "5.000000");
  // Coefficients and slope are shown as stored.
  EXPECT_EQ(Text(dialog.Label6), "3.000000");
}

}  // namespace
