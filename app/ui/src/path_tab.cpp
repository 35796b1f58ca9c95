/*
 * Connects a plot frame to the program-wide data module and dialogs. BindPathTab puts the module's
 * actions on the frame's tool buttons and fills the frame's callbacks, and InitPathTab hands the
 * frame the module's current drawing, paths and hole job. Both functions read the global
 * DataModule1 when they run. The dialog callbacks look up PointDlg, DataDlg and PostForm through
 * their globals only when the frame calls them.
 */
#include "path_tab.h"

#include <QToolButton>
#include <functional>

#include "app_ui/data_dlg.h"
#include "app_ui/data_module.h"
#include "app_ui/point_dlg.h"
#include "app_ui/workbench.h"
#include "entity_views.h"
#include "path_ui/post_form.h"
#include "platform_ui/dialog_host.h"
#include "plotting_ui/plot_frame.h"

void BindPathTab(TPlotFrame& plot) {
  plot.ToolButton1->setDefaultAction(DataModule1->OpenCal);
  plot.ToolButton24->setDefaultAction(DataModule1->SaveCal);
  plot.ToolButton32->setDefaultAction(DataModule1->Before);
  plot.ToolButton21->setDefaultAction(DataModule1->OrgMoveToPoint);
  plot.ToolButton19->setDefaultAction(DataModule1->MoveOrg);
  plot.ToolButton20->setDefaultAction(DataModule1->RoundOrg);
  plot.ToolButton14->setDefaultAction(DataModule1->Mirror);
  plot.PushCalHistory = [] { DataModule1->PushCalHistory(); };
  // bind_front holds the DataModule1 pointer value from bind time, so later calls go to that
  // module and do not look the global up again.
  plot.CalExtent = std::bind_front(&TDataModule1::CalExtent, DataModule1);
  plot.ShowPointInfo = ShowPointView;
  plot.ShowCircleInfo = ShowCircleView;
  plot.ShowLineInfo = ShowLineView;
  plot.ShowSplineInfo = ShowSplineView;
  // The dialog edits the caller's point in place through the pointer given to set. The result is
  // true only when the dialog closed with OK.
  plot.AskPoint = [](LPoint& point) {
    PointDlg->set(&point);
    return ShowModal(*PointDlg) == mrOk;
  };
  // The caption is passed through to the dialog together with the variable it edits in place.
  plot.AskValue = [](double& value, const QString& caption) {
    DataDlg->SetValue(&value, caption);
    return ShowModal(*DataDlg) == mrOk;
  };
  // With no post form created, the settings count as not loaded and showing them does nothing.
  plot.LoadPostSettings = [] { return PostForm != nullptr && PostForm->LoadSettings(); };
  plot.ShowPostSettings = [] {
    if (PostForm != nullptr) {
      ShowModal(*PostForm);
    }
  };
}

void InitPathTab(TPlotFrame& plot) {
  plot.InitFromData(DataModule1->NowCal, DataModule1->NowPlot, DataModule1->StockPlot,
                    DataModule1->OffsetPlot, &DataModule1->Work);
}
