// The path modes: the mode buttons with their question and what each mode shows.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "plotting_ui/field_number.h"
#include "view/draw_frame.h"

namespace {

class Modes : public PathTab {
 protected:
  // Clicks a mode button: it toggles, then its handler runs.
  void Toggle(QToolButton* button) {
    // The handler goes by the button's new checked state, so it is flipped first: turning
    // VextralMode off leads to geometry, turning AraButton on leads to Ara, as the tests below
    // trace.
    button->setChecked(!button->isChecked());
    Frame.VextralModeClick(button);
  }
  // True once Host has recorded any message box, whatever answer was queued for it.
  bool Asked() const { return !Host.Messages.empty(); }
};

// Leaving geometry asks nothing, even with a point in the path, and the point is kept.
TEST_F(Modes, AraFromGeometryKeepsThePointsWithoutAsking) {
  Bind();
  // After Bind the tab is in Trim, so turning VextralMode off is what enters geometry.
  Toggle(Frame.VextralMode);  // Trim off: geometry
  ASSERT_EQ(Now.Mode, PlotModeGeometry);
  EXPECT_TRUE(Frame.DrawFrame1->DrawBox1->GetMouseUse());
  EXPECT_FALSE(Frame.olist->isHidden());
  Now.Points.Add(Pt(1, 1, "a"));
  Frame.Edit2->setText(QStringLiteral("8"));
  Toggle(Frame.AraButton);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Now.Mode, PlotModeAra);
  EXPECT_EQ(Now.Points.Count, 1);
  // The tool radius is half the diameter typed in Edit2: "8" gives 4.
  EXPECT_EQ(Frame.ToolRadius, 4);
  EXPECT_FALSE(Frame.ToolBar4->isHidden());
  EXPECT_TRUE(Frame.ToolBar5->isHidden());
  EXPECT_TRUE(Frame.olist->isHidden());
  EXPECT_TRUE(Frame.tlist->isHidden());
  EXPECT_FALSE(Frame.DrawFrame1->DrawBox1->GetMouseUse());
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode Ara"));
}

// A No keeps Trim and puts both buttons back as they were, undoing the click's toggle; the block
// stays.
TEST_F(Modes, AraFromTrimWithBlocksAnsweredNoChangesNothing) {
  Bind();
  AddBlock(Straight(0, 0, 10, 0), "G1Start,a");
  // The answer is queued before the click so that the question the click asks takes it.
  Host.AnswerMessage(mrNo);
  Toggle(Frame.AraButton);
  ASSERT_TRUE(Asked());
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("Change mode Erase Data OK?"));
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_FALSE(Frame.AraButton->isChecked());
  EXPECT_EQ(Now.Path.Lines.Count, 1);
}

// A Yes empties the points but not the start point, which the path keeps apart from them.
TEST_F(Modes, TrimFromAraWithPointsAnsweredYesEmptiesThePath) {
  Bind();
  Toggle(Frame.AraButton);
  ASSERT_EQ(Now.Mode, PlotModeAra);
  Now.Points.Add(Pt(1, 1, "a"));
  Now.StarPoint = Pt(5, 5, "start");
  Host.AnswerMessage(mrYes);
  Toggle(Frame.VextralMode);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Now.Points.Count, 0);
  EXPECT_STREQ(Now.StarPoint.Name, "start");
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_FALSE(Frame.AraButton->isChecked());
  EXPECT_FALSE(Frame.tlist->isHidden());
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode Trim"));
}

// A No reverts the buttons: VextralMode unchecked again and AraButton still checked.
TEST_F(Modes, TrimFromAraAnsweredNoPutsTheAraButtonBack) {
  Bind();
  Toggle(Frame.AraButton);
  Now.Points.Add(Pt(1, 1, "a"));
  Host.AnswerMessage(mrNo);
  Toggle(Frame.VextralMode);
  EXPECT_EQ(Now.Mode, PlotModeAra);
  EXPECT_FALSE(Frame.VextralMode->isChecked());
  EXPECT_TRUE(Frame.AraButton->isChecked());
}

// An empty path needs no question; entering geometry also unchecks MClip and clears status panel
// 0.
TEST_F(Modes, ReleasingWithAnEmptyPathEntersGeometryWithoutAsking) {
  Bind();
  Frame.MClip->setChecked(true);
  Toggle(Frame.VextralMode);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Now.Mode, PlotModeGeometry);
  EXPECT_FALSE(Frame.MClip->isChecked());
  EXPECT_TRUE(Frame.StatusBar1->PanelText(0).isEmpty());
}

// After the No, VextralMode is still checked, so the second Toggle tries the release again; this
// time the Yes empties the path.
TEST_F(Modes, ReleasingWithDataAnsweredNoKeepsTheMode) {
  Bind();
  AddBlock(Straight(0, 0, 10, 0), "G1Start,a");
  Host.AnswerMessage(mrNo);
  Toggle(Frame.VextralMode);
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  Host.AnswerMessage(mrYes);
  Toggle(Frame.VextralMode);
  EXPECT_EQ(Now.Mode, PlotModeGeometry);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
}

// The diameter is checked before the question: "x8" stops the switch with no message, and the
// field is marked instead.
TEST_F(Modes, AnAraSwitchWithADiameterThatIsNoNumberChangesNothing) {
  Bind();
  AddBlock(Straight(0, 0, 10, 0), "G1Start,a");
  Frame.Edit2->setText(QStringLiteral("x8"));
  Toggle(Frame.AraButton);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Now.Path.Lines.Count, 1);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_FALSE(Frame.AraButton->isChecked());
  EXPECT_TRUE(IsFieldMarked(*Frame.Edit2));
}

// SetModeAraR writes the corner radius into Edit3 and checks both GainR and AraButton.
TEST_F(Modes, AraRWithItsCornerRadius) {
  Bind();
  Frame.SetModeAraR(2.5);
  EXPECT_EQ(Frame.Edit3->text(), QStringLiteral("2.5"));
  EXPECT_TRUE(Frame.GainR->isChecked());
  EXPECT_TRUE(Frame.AraButton->isChecked());
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode AraR"));
}

// Edit1's text updates MouseStep with no explicit handler call, while Edit2 needs EditChange; text
// that is no number keeps the last value.
TEST_F(Modes, MouseStepAndToolRadiusKeepTheirValueForTextsThatAreNoNumber) {
  Bind();
  Frame.Edit1->setText(QStringLiteral("2.5"));
  EXPECT_EQ(Frame.MouseStep, 2.5);
  Frame.Edit1->setText(QStringLiteral("a"));
  EXPECT_EQ(Frame.MouseStep, 2.5);
  // MClipClick rereads nothing that would reset the step: 2.5 stays.
  Frame.MClipClick(Frame.MClip);
  EXPECT_EQ(Frame.MouseStep, 2.5);

  Frame.Edit2->setText(QStringLiteral("6"));
  Frame.EditChange(Frame.Edit2);
  // "6" as a diameter gives a radius of 3.
  EXPECT_EQ(Frame.ToolRadius, 3);
  Frame.Edit2->setText(QStringLiteral("abc"));
  Frame.EditChange(Frame.Edit2);
  EXPECT_EQ(Frame.ToolRadius, 3);
  // Text that is no number is refused silently, with no message box.
  EXPECT_TRUE(Host.Messages.empty());
}

}  // namespace
