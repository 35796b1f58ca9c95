// The path tab's keys, mouse moves and clicks as they reach it.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWindow>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "plotting_ui/field_number.h"
#include "view/draw_frame.h"

namespace {

// Tests the path tab's handling of keys, mouse moves, drags and clicks by feeding events straight
// into its handlers. It then reads back tool buttons, the function-key state, the status bar, the
// cursor and the view origin. Press and Release wrap a key and its auto-repeat flag in a QKeyEvent
// and hand it to ApplicationEvents1Message. Other tests cover the state before Bind, fields that
// hold no number, and buttons that must exclude each other.
void Press(TPlotFrame& frame, int key, bool repeat = false) {
  frame.ApplicationEvents1Message(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, "", repeat));
}

// Release counterpart of Press; repeat marks the release that auto-repeat sends while the key is
// held.
void Release(TPlotFrame& frame, int key, bool repeat = false) {
  frame.ApplicationEvents1Message(QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, "", repeat));
}

// The buttons Escape must release; the test below checks that each is up afterwards.
std::vector<QToolButton*> ConstructionTools(const TPlotFrame& f) {
  return {f.PointMakeSpp,
          f.PointMakeSlp,
          f.LineMakeSd,
          f.ChanferMake,
          f.SLpp,
          f.COrg,
          f.LineMakeSl,
          f.PointMakeOnMouse,
          f.PointMakeLineCross,
          f.PointMakeLineSS,
          f.TextToVectorTextBuild,
          f.PointMakeOnCircle,
          f.TB_NomChangeRoots,
          f.PointMakeOnLineX,
          f.PointMakeOnLineY,
          f.LineExtend};
}

TEST_F(PathTab, KeysBeforeTheBindingDoNothing) {
  // Before Bind, Escape leaves the tool down, F2 sets no function key, the mouse handlers run with
  // a null sender and no drawing, and neither path-point call succeeds.
  Frame.LineMakeSl->setChecked(true);
  Press(Frame, Qt::Key_Escape);
  Press(Frame, Qt::Key_F2);
  EXPECT_TRUE(Frame.LineMakeSl->isChecked());
  EXPECT_EQ(Frame.FKey, 0);
  Frame.DrawBox1Click(nullptr);
  Frame.DrawBox1DblClick(nullptr);
  Frame.DrawBox1MouseMove(nullptr, {ssMiddle}, 10, 10);
  Frame.DrawBox1MouseUp(nullptr, mbRight, {}, 10, 10);
  EXPECT_FALSE(Frame.PickPathPoint());
  EXPECT_FALSE(Frame.DropPathPoint());
}

TEST_F(PathTab, EscapeReleasesTheConstructionToolsOnly) {
  Bind();
  for (QToolButton* tool : ConstructionTools(Frame)) {
    // Enabled first so every tool can be put down whatever the tab's state.
    tool->setEnabled(true);
    tool->setChecked(true);
  }
  // Buttons outside the construction set, which Escape must leave down.
  const std::vector<QToolButton*> kept = {
      Frame.MouseDraw, Frame.TBAprochR, Frame.TBFindEdgeMode, Frame.VectorTextBuild, Frame.TBOffset,
      Frame.TBRappid,  Frame.TBZMove,   Frame.CircleClip,     Frame.LineNoTrim};
  for (QToolButton* button : kept) {
    button->setChecked(true);
  }
  Frame.TBText->show();
  Press(Frame, Qt::Key_Escape);
  for (QToolButton* tool : ConstructionTools(Frame)) {
    EXPECT_FALSE(tool->isChecked()) << tool->text().toStdString();
  }
  for (QToolButton* button : kept) {
    EXPECT_TRUE(button->isChecked()) << button->text().toStdString();
  }
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_TRUE(Frame.TBText->isHidden());
}

TEST_F(PathTab, EscapeInAnyWindowReachesTheTab) {
  Bind();
  Frame.SLpp->setChecked(true);
  QWidget other;
  other.show();
  QApplication::processEvents();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key goes to another top-level window, not to the frame, so the tab sees it through
  // application-wide handling.
  QApplication::sendEvent(other.windowHandle(), &escape);
  EXPECT_FALSE(Frame.SLpp->isChecked());
}

TEST_F(PathTab, FunctionKeysAreHeldUntilAKeyGoesUp) {
  Bind();
  Press(Frame, Qt::Key_F2);
  EXPECT_EQ(Frame.FKey, 2);
  // An auto-repeat press while F2 is held.
  Press(Frame, Qt::Key_F2, true);
  Release(Frame, Qt::Key_F2, true);  // the repeat of a held key does not let it go
  EXPECT_EQ(Frame.FKey, 2);
  Release(Frame, Qt::Key_F2);
  EXPECT_EQ(Frame.FKey, 0);
  Press(Frame, Qt::Key_F4);
  EXPECT_EQ(Frame.FKey, 4);
  // A second function key pressed while F4 is held is ignored.
  Press(Frame, Qt::Key_F5);
  EXPECT_EQ(Frame.FKey, 4);
  // Any non-repeat release, even of another key, clears FKey.
  Release(Frame, Qt::Key_A);
  EXPECT_EQ(Frame.FKey, 0);
}

TEST_F(PathTab, MouseMoveShowsTheSnappedPointInEitherPresentation) {
  Bind();
  Frame.MClip->setChecked(true);
  // Grid on with a step of 5: the status bar shows the snapped position, not the cursor's.
  Frame.Edit1->setText(QStringLiteral("5"));
  MoveTo(12, -12);
  EXPECT_EQ(Frame.StatusBar1->PanelText(1), QStringLiteral("x15.000000 y-10.000000"));
  // With XYMode off, the same panel labels the two coordinates z and x.
  SysSetting.XYMode = false;
  MoveTo(10, 8);
  EXPECT_EQ(Frame.StatusBar1->PanelText(1), QStringLiteral("z10.000000 x5.000000"));
}

TEST_F(PathTab, HandCursorOverVisibleObjectsOnly) {
  AddPoint(Cal, 20, 20, "p");
  AddPoint(Cal, -20, 20, "hidden");
  // Invisible points are not hit.
  Cal.Points.Data[1].Visible = 0;
  Bind();
  const QWidget* box = Frame.DrawFrame1->DrawBox1->DrawBox;
  MoveTo(20, 21);
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
  MoveTo(-20, 20);
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
  Frame.MClip->setChecked(true);
  Frame.Edit1->setText(QStringLiteral("50"));
  MoveTo(20, 21);  // the grid moves the point shown, not the object test
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PathTab, MiddleButtonDragPansStepByStep) {
  Bind();
  TDrowPanel* panel = Frame.DrawFrame1->DrawBox1;
  const TPoint origin = panel->GetOrigin();
  // The middle button goes down at pixel (100, 100); each move pans by its step from the last
  // position.
  Frame.DrowPanel1MouseDown(nullptr, mbMiddle, {ssMiddle}, 100, 100);
  Frame.DrawBox1MouseMove(nullptr, {ssMiddle}, 110, 98);
  Frame.DrawBox1MouseMove(nullptr, {ssMiddle}, 115, 96);
  // Steps of (10, -2) and (5, -2) add up to (15, -4).
  EXPECT_EQ(panel->GetOrigin(), TPoint(origin.x + 15, origin.y - 4));
  // A move without the middle button held does not pan.
  Frame.DrawBox1MouseMove(nullptr, {}, 300, 300);
  EXPECT_EQ(panel->GetOrigin(), TPoint(origin.x + 15, origin.y - 4));
}

TEST_F(PathTab, FieldsThatHoldNoNumberKeepTheirLastValueAndAreMarked) {
  Bind();
  Frame.TextWidthEdit->setText(QStringLiteral("2.5"));
  MoveTo(1, 1);
  EXPECT_EQ(Frame.ToolValue, 2.5);
  // A comma decimal with a trailing letter is not a number, so ToolValue keeps 2.5 and the field
  // is marked.
  Frame.TextWidthEdit->setText(QStringLiteral("2,5x"));
  MoveTo(2, 1);
  EXPECT_EQ(Frame.ToolValue, 2.5);
  EXPECT_TRUE(IsFieldMarked(*Frame.TextWidthEdit));
  Frame.Edit1->setText(QStringLiteral("abc"));
  ClickAt(3, 3);
  // MouseStep keeps its value of 4.
  EXPECT_EQ(Frame.MouseStep, 4);
  EXPECT_TRUE(IsFieldMarked(*Frame.Edit1));
  // No message box is shown for either bad field.
  EXPECT_TRUE(Host.Messages.empty());

  Frame.TextWidthEdit->setText(QStringLiteral("3"));
  MoveTo(2, 2);
  EXPECT_EQ(Frame.ToolValue, 3);
  // A valid number clears the mark.
  EXPECT_FALSE(IsFieldMarked(*Frame.TextWidthEdit));
}

TEST_F(PathTab, ApproachButtonsExcludeEachOther) {
  Bind();
  Frame.TBAprochR->setChecked(true);
  Frame.TBAprochL->setChecked(true);
  // Clicking the left button while both are down releases the right one, and the reverse below.
  Frame.TBAprochClick(Frame.TBAprochL);
  EXPECT_FALSE(Frame.TBAprochR->isChecked());
  Frame.TBAprochR->setChecked(true);
  Frame.TBAprochClick(Frame.TBAprochR);
  EXPECT_FALSE(Frame.TBAprochL->isChecked());
  Frame.TBAprochR->setChecked(false);
  Frame.TBAprochL->setChecked(true);
  // The clicked button is up, so the other one stays down.
  Frame.TBAprochClick(Frame.TBAprochR);
  EXPECT_TRUE(Frame.TBAprochL->isChecked());
}

TEST_F(PathTab, DownButtonsFollowTheToolButtons) {
  Bind();
  Frame.COrg->setChecked(true);
  Frame.TBFindEdgeMode->setChecked(true);
  // A snapshot of which buttons are down, queried by PathButton value.
  const PathButtons down = Frame.DownButtons();
  EXPECT_TRUE(down.Down(PathButton::COrg));
  EXPECT_TRUE(down.Down(PathButton::TBFindEdgeMode));
  EXPECT_FALSE(down.Down(PathButton::SLpp));
  EXPECT_FALSE(down.Down(PathButton::AraButton));
}

}  // namespace
