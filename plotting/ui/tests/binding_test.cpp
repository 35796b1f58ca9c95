// The path tab's set-up, its tool choice and its view commands.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <cstdlib>

#include "command_tab_fixture.h"
#include "drawing_fixtures.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "view/draw_frame.h"

namespace {

// Bind must fill the edits with their start values, match MouseStep to Edit1's 4, switch to trim
// mode and show the trim toolbar and list. It must also hide the geometry ones and leave the three
// path commands disabled until there is something to work on.
TEST_F(PathTab, SetUpGivesTheStartValuesAndEntersTrimMode) {
  // With the x-axis name set to "Z", XPlus must read "ZPlus" while YPlus keeps its own text, so
  // the label comes from the setting.
  SysSetting.xstring = "Z";
  Bind();
  EXPECT_EQ(Frame.Edit2->text(), QStringLiteral("10"));
  EXPECT_EQ(Frame.Edit4->text(), QStringLiteral("5"));
  EXPECT_EQ(Frame.Edit5->text(), QStringLiteral("5"));
  EXPECT_EQ(Frame.Edit3->text(), QStringLiteral("1"));
  EXPECT_EQ(Frame.Edit1->text(), QStringLiteral("4"));
  EXPECT_EQ(Frame.MouseStep, 4);
  EXPECT_EQ(Frame.ToolRadius, 0);
  EXPECT_EQ(Frame.XPlus->text(), QStringLiteral("ZPlus"));
  EXPECT_EQ(Frame.YPlus->text(), QStringLiteral("YPlus"));
  // The zoom step starts at 1.05, the factor that the zoom-in button applies in the view test.
  EXPECT_EQ(Frame.DrawFrame1->DrawBox1->GetScallLenge(), 1.05);
  EXPECT_EQ(Frame.ExeDir.back(), '/');
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_TRUE(Frame.VextralMode->isChecked());
  EXPECT_FALSE(Frame.ToolBar5->isHidden());
  EXPECT_TRUE(Frame.ToolBar4->isHidden());
  EXPECT_FALSE(Frame.tlist->isHidden());
  EXPECT_TRUE(Frame.olist->isHidden());
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode Trim"));
  for (QToolButton* button :
       {Frame.TB_NomChangeRoots, Frame.TBPocketPassMake, Frame.TorokoidPassBuild}) {
    EXPECT_FALSE(button->isEnabled());
  }
}

// With a point already in the plot, Bind asks once before changing mode. A No answer keeps the
// geometry mode, the point and the unchecked VextralMode.
TEST_F(PathTab, SetUpAsksBeforeItErasesPointsOfAnotherMode) {
  Now.Points.Add(Pt(1, 1, "kept"));
  // The answer is queued before Bind so that the message box Bind opens finds it.
  Host.AnswerMessage(mrNo);
  Bind();
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("Change mode Erase Data OK?"));
  EXPECT_EQ(Now.Mode, PlotModeGeometry);
  EXPECT_EQ(Now.Points.Count, 1);
  EXPECT_FALSE(Frame.VextralMode->isChecked());
}

// Only machinings whose tool code is "MILL" are listed, so the drill is left out and two rows
// remain. GetSelectedTool gives the job index of the row: row 0 is item 1 and row 1 is item 2.
// Choosing the face mill of diameter 50 puts 50 into Edit2 and the radius 25 into ToolRadius and
// Edit4.
TEST_F(PathTab, ToolChoiceListsMillingMachiningsAndSetsTheRadiusOnSelect) {
  Work.Holes.Items.Add(Machining("drill", "G81Z?R?F?M8", 8));
  Work.Holes.Items.Add(Machining("end mill", "MILL", 6));
  Work.Holes.Items.Add(Machining("face mill", "MILL", 50));
  Bind();
  Frame.RefreshAll();
  ASSERT_EQ(Frame.ComboBox1->count(), 2);
  EXPECT_EQ(Frame.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(Frame.GetSelectedTool(), 1);
  EXPECT_EQ(Frame.ToolRadius, 0);  // until the user chooses
  EXPECT_EQ(Frame.Edit2->text(), QStringLiteral("10"));

  Frame.ComboBox1->setCurrentIndex(1);
  Frame.ComboBox1Select(Frame.ComboBox1);
  EXPECT_EQ(Frame.GetSelectedTool(), 2);
  EXPECT_EQ(Frame.ToolRadius, 25);
  EXPECT_EQ(Frame.Edit2->text(), QStringLiteral("50"));
  EXPECT_EQ(Frame.Edit4->text(), QStringLiteral("25"));

  // The choice is kept by row; a row past the new end leaves none.
  Work.Holes.Items.Delete(2);
  // One mill is left, so the kept row 1 lies past the end and no row is current.
  Frame.FillToolCombo();
  EXPECT_EQ(Frame.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(Frame.GetSelectedTool(), -1);
  // With no row current the select handler leaves the radius at its last value of 25; the sender
  // may be null.
  Frame.ComboBox1Select(nullptr);
  EXPECT_EQ(Frame.ToolRadius, 25);
}

// Row 225 is the mill at job index 225, whose diameter is 225 + 1 = 226, which gives a radius of
// 113.
TEST_F(PathTab, ToolChoiceHoldsEveryMillingMachining) {
  for (int i = 0; i < 230; ++i) {
    Work.Holes.Items.Add(Machining("mill", "MILL", i + 1));
  }
  Bind();
  Frame.FillToolCombo();
  ASSERT_EQ(Frame.ComboBox1->count(), 230);
  Frame.ComboBox1->setCurrentIndex(225);
  Frame.ComboBox1Select(nullptr);
  EXPECT_EQ(Frame.GetSelectedTool(), 225);
  EXPECT_EQ(Frame.ToolRadius, 113);
}

TEST_F(PathTab, ViewButtonsZoomAndResetTheView) {
  Bind();
  TDrowPanel* panel = Frame.DrawFrame1->DrawBox1;
  Frame.PaintBoxDisp(Frame.ToolButton9);
  EXPECT_DOUBLE_EQ(panel->GetScall(), 1.05);
  // Status panel 2 shows the scale to four decimals.
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 1.0500"));
  Frame.PaintBoxDisp(Frame.ToolButton10);
  Frame.PaintBoxDisp(Frame.ToolButton10);
  EXPECT_DOUBLE_EQ(panel->GetScall(), 1 / 1.05);
  Frame.PaintBoxDisp(Frame.ToolButton8);
  EXPECT_EQ(panel->GetScall(), 1.0);
  EXPECT_EQ(panel->GetScallLenge(), SysSetting.scallleng);  // the reset takes the setting's step
  Frame.WheelZoom(-120);
  EXPECT_DOUBLE_EQ(panel->GetScall(), 1 / SysSetting.scallleng);
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 0.8333"));
  // A second set-up resets the view, and the text with it.
  Bind();
  EXPECT_EQ(panel->GetScall(), 1.0);
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("scall 1.0000"));
}

// The cursor coordinates and the version text stand at the right edges of their panels.
TEST_F(PathTab, StatusPanelsOfCoordinatesAndVersionAreRightAligned) {
  // The status bar must hold five label panels, and only the second and the fifth are
  // right-aligned.
  const QList<QLabel*> panels = Frame.StatusBar1->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 5);
  std::vector<bool> right;
  for (const QLabel* panel : panels) {
    right.push_back((panel->alignment() & Qt::AlignRight) != 0);
  }
  EXPECT_EQ(right, (std::vector<bool>{false, true, false, false, true}));
}

// CalExtent reports box and returns 0 when the box has no width or no height. In that case
// TBWindowFitClick leaves the scale at 1.
TEST_F(PathTab, FitShowsTheWholeDrawingAndLeavesAFlatOneAlone) {
  Bind();
  TDrowPanel* panel = Frame.DrawFrame1->DrawBox1;
  const QWidget* view = panel->DrawBox;
  double box[4] = {0, 0, 0, 0};
  Frame.CalExtent = [&box](double& minX, double& minY, double& maxX, double& maxY) {
    minX = box[0];
    minY = box[1];
    maxX = box[2];
    maxY = box[3];
    return box[2] > box[0] && box[3] > box[1] ? 1 : 0;
  };
  Frame.TBWindowFitClick(nullptr);
  EXPECT_EQ(panel->GetScall(), 1.0);

  // One wide box (1000 by 10) must be fitted by its width and one tall box (5 by 600) by its
  // height.
  const double boxes[][4] = {{-100, 0, 900, 10}, {0, -300, 5, 300}};
  for (const auto& b : boxes) {
    std::copy(b, b + 4, box);
    Frame.TBWindowFitClick(nullptr);
    const TPoint low = PixelOf(b[0], b[1]);
    const TPoint high = PixelOf(b[2], b[3]);
    // A margin of one pixel allows for rounding. The lowest y maps to the larger pixel row, so the
    // checks pair low.y with the height and high.y with the top.
    EXPECT_GE(low.x, -1);
    EXPECT_LE(high.x, view->width());
    EXPECT_GE(high.y, -1);
    EXPECT_LE(low.y, view->height());
    EXPECT_NE(panel->GetScall(), 1.0);
    EXPECT_EQ(Frame.StatusBar1->PanelText(2), QString::asprintf("scall %.4f", panel->GetScall()));
    const TPoint centre = PixelOf((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
    EXPECT_NEAR(centre.x, view->width() / 2, 1);
    EXPECT_NEAR(centre.y, view->height() / 2, 1);
    // Fitted by its width or by its height: that side fills the view.
    EXPECT_TRUE(std::abs(high.x - low.x - view->width()) <= 2 ||
                std::abs(low.y - high.y - view->height()) <= 2);
  }
}

}  // namespace
