// The path tab hosted by the main window on the example drawing: bound to the data module and
// its actions, driven by pixel positions, and reached by the path dialogs through the window.
#include <QCheckBox>
#include <QListWidget>
#include <QToolButton>

#include "app_ui/data_module.h"
#include "contours/edge_search.h"
#include "path_tab_on_the_example.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/status_bar.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_pass_form.h"

namespace {

TEST_F(PathTabOnTheExample, TheTabBorrowsTheDataModuleAndCarriesItsActions) {
  EXPECT_EQ(Tab->NowCal, DataModule1->NowCal);
  EXPECT_EQ(Tab->NowPlot, DataModule1->NowPlot);
  EXPECT_EQ(Tab->StockPlot, DataModule1->StockPlot);
  EXPECT_EQ(Tab->OffsetPlot, DataModule1->OffsetPlot);
  EXPECT_EQ(Tab->Work, &DataModule1->Work);
  EXPECT_EQ(Tab->ToolButton1->defaultAction(), DataModule1->OpenCal);
  EXPECT_EQ(Tab->ToolButton32->defaultAction(), DataModule1->Before);
  EXPECT_EQ(Tab->ToolButton14->defaultAction(), DataModule1->Mirror);
  EXPECT_EQ(DataModule1->NowPlot->Mode, PlotModeTrim);
}

TEST_F(PathTabOnTheExample, TheFittedDrawingIsPickedByPixels) {
  const QWidget* box = Tab->DrawFrame1->DrawBox1->DrawBox;
  EXPECT_EQ(ColourAt(-50, 10), clSilver);  // the plate's left edge
  Tab->MPClip->setChecked(true);           // the point shown snaps onto the point under the cursor
  MoveTo(-40.3, -20.2);
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Tab->StatusBar1->PanelText(1), QStringLiteral("x-40.000000 y-20.000000"));
  MoveTo(-45, 25);
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

  // The geometry mode lists the drawing's points; a double click shows one.
  Tab->VextralMode->setChecked(false);
  Tab->VextralModeClick(Tab->VextralMode);
  EXPECT_EQ(DataModule1->NowPlot->Mode, PlotModeGeometry);
  EXPECT_EQ(Tab->olist->Count(), DataModule1->NowCal->Points.Count);
  EXPECT_EQ(Tab->olist->ItemText(0), QStringLiteral("point0"));
  MoveTo(-40, -20);
  Tab->DrawBox1DblClick(nullptr);
  ASSERT_EQ(Host.ModalForms.size(), 1u);
}

TEST_F(PathTabOnTheExample, PathDialogsReachTheTabThroughTheWindow) {
  TRIMLINE block;
  block.Start = LPoint(-45, 25);
  block.End = LPoint(45, 25);
  MainForm->ShowTrimLine(block);
  EXPECT_EQ(ColourAt(10, 25), clAqua);

  // The contour search of the plate's outline redraws through the tab; the window shows the
  // contour filled.
  TPlotFrame& tab = *Tab;
  FindEdgeRoot(tab.Picks.EdgeSearch, tab, LPoint(0, -30), tab.PickTolerance);
  ASSERT_EQ(tab.Picks.EdgeSearch.RootHeld, 1);
  IEdgeRoots found;
  found.Roots.Add(tab.Picks.EdgeSearch.BuildRoot);
  MainForm->ShowEdgeRoots(found, 0);
  EXPECT_EQ(ColourAt(-20, -10), clSilver);
  EXPECT_EQ(ColourAt(48.5, 28.5), clWhite);  // beyond the rounded corner

  // The loop dialog shows its candidate the same way.
  ASSERT_NE(LoopSelectForm, nullptr);
  Tab->BufferClearExecuteClick(Tab->ToolButton4);
  EXPECT_EQ(ColourAt(-20, -10), clWhite);
  LoopSelectForm->SetEdgeRoots(found);
  LoopSelectForm->FormShow();
  EXPECT_EQ(ColourAt(-20, -10), clSilver);
}

TEST_F(PathTabOnTheExample, TheOutputSettingsButtonShowsTheSettingsDialog) {
  ASSERT_NE(PocketPassForm, nullptr);
  ASSERT_NE(PlotOutForm, nullptr);
  Tab->ToolButton13->click();
  EXPECT_EQ(Host.ModalForms, std::vector<QString>{QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾎﾟｽﾄ")});
}

}  // namespace
