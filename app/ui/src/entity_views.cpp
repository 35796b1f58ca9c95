/*
 * Fills each information dialog from one entity and runs it modally; only the spline view hands
 * the modal result back to its caller.
 */
#include "entity_views.h"

#include "app_ui/circle_view_dlg.h"
#include "app_ui/line_view_dlg.h"
#include "app_ui/point_view_dlg.h"
#include "path_ui/interplot_form.h"
#include "platform_ui/dialog_host.h"

void ShowPointView(const MPoint& point) {
  PointViewDlg->SetPoint(&point);
  ShowModal(*PointViewDlg);
}

void ShowCircleView(const MCircle& circle) {
  CircleViewDlg->SetCircle(&circle);
  ShowModal(*CircleViewDlg);
}

void ShowLineView(const MLine& line) {
  LineViewDlg->SetLine(&line);
  ShowModal(*LineViewDlg);
}

int ShowSplineView(TCal& cal, MSpline& spline) {
  InterplotForm->SetSpline(&cal, &spline);
  return ShowModal(*InterplotForm);
}
