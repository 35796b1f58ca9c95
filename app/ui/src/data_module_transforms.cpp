// The whole-drawing transforms of the data module and the drawing's extent.
#include "app/drawing_transform.h"
#include "app_ui/data_dlg.h"
#include "app_ui/data_module.h"
#include "app_ui/form_mirror.h"
#include "app_ui/point_dlg.h"
#include "document/record_copy.h"
#include "platform_ui/dialog_host.h"

// The transform is applied to the drawing and to the hole positions. The plot's picked points are
// dropped, the result is shown, and the step is pushed with its transform so that RestoreSnapshot
// can replay it on the holes.
void TDataModule1::TransformCal(int kind, int mirrorMode, LPoint origin, double angle) {
  const DrawingTransform transform{kind, mirrorMode, origin, angle};
  TransformDrawing(*NowCal, transform);
  MoveHolePositions(transform);
  NowPlot->Points.Clear();
  ShowChangedDrawing();
  PushCalHistory(transform);
}

void TDataModule1::MoveHolePositions(const DrawingTransform& transform) {
  for (int i = 0; i < Work.Holes.Items.Count; ++i) {
    TransformPoints(Work.Holes.Items.Data[i].Points, transform);
  }
}

// The angle starts at 0 on each call, and the rotation is about the point (0, 0).
void TDataModule1::RoundOrgExecute() {
  double angle = 0;
  DataDlg->SetValue(&angle, QStringLiteral("角度"));
  if (ShowModal(*DataDlg) == mrOk) {
    TransformCal(kRotate, 0, LPoint(0, 0), angle);
  }
}

void TDataModule1::MoveOrgExecute() {
  LPoint origin(0, 0, 0);
  PointDlg->set(&origin);
  if (ShowModal(*PointDlg) == mrOk) {
    TransformCal(kMoveOrigin, 0, origin, 0);
  }
}

// The first picked point becomes the new origin; with no picked point nothing happens.
void TDataModule1::OrgMoveToPointExecute() {
  if (NowPlot->Points.Count == 0) {
    return;
  }
  LPoint origin;
  AssignPoint(origin, NowPlot->Points.Data[0]);
  TransformCal(kMoveOrigin, 0, origin, 0);
}

void TDataModule1::MirrorExecute() {
  if (ShowModal(*FormMirror) != mrOk) {
    return;
  }
  const bool x = FormMirror->MirrorX;
  const bool y = FormMirror->MirrorY;
  if (!x && !y) {
    return;
  }
  // The mirror mode is 2 for both boxes, 0 for X only and 1 for Y only; with neither box checked
  // the drawing stays untouched.
  TransformCal(kMirror, x && y ? 2 : (x ? 0 : 1), LPoint(0, 0), 0);
  ShowChangedDrawing();
}

int TDataModule1::CalExtent(double& minX, double& minY, double& maxX, double& maxY) const {
  return ::CalExtent(*NowCal, minX, minY, maxX, maxY);
}
