// The path tab's cursor: snapping, the hit test, the entity information of a double click and
// the default picks of a click and a right-button release.
#include <QCheckBox>
#include <QToolButton>

#include "plotting/cursor_hits.h"
#include "plotting/path_picks.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

// Turns the last mouse position into drawing coordinates and answers the path tab's cursor
// questions by filling requests for the free functions of the hit and pick modules. Each public
// method returns early when the tab is not bound. Otherwise it first refreshes PickTolerance from
// the clip width and the panel's scale, so a zoom since the last call changes the aperture.
// ShowEntityInfo hands the entity under the cursor to whichever info callback is set.
// PickPathPoint either removes a path point under the cursor or selects a new pick, and
// DropPathPoint removes one. These three end with a full redraw.
LPoint TPlotFrame::CursorPoint() const {
  LPoint p;
  DrawFrame1->DrawBox1->GetNowPoint(MousePos, &p);
  return p;
}

// The aperture depends on the current scale, so it is recomputed at the start of each pick below
// rather than kept across zooms.
void TPlotFrame::UpdatePickTolerance() {
  PickTolerance = PickApertureOf(SysSetting.clipwidth, DrawFrame1->DrawBox1->GetScall());
}

// Callers treat a nonzero result as something under the cursor; when unbound it returns 0 and
// point is left as it was.
int TPlotFrame::HitTest(LPoint& point) {
  if (!IsBound()) {
    return 0;
  }
  UpdatePickTolerance();
  HitRequest request;
  request.Start = NowPlot->StarPoint;
  request.Cursor = CursorPoint();
  request.Tolerance = PickTolerance;
  request.CircleCentres = CircleClip->isChecked();
  return ::HitTest(*NowCal, Hits, request, point);
}

bool TPlotFrame::SnapCursor(LPoint& point) {
  if (!IsBound()) {
    return false;
  }
  UpdatePickTolerance();
  SnapRequest request;
  request.OnObjects = MPClip->isChecked();
  request.Grid = MClip->isChecked();
  request.Step = MouseStep;
  request.Hit.Start = NowPlot->StarPoint;
  request.Hit.Cursor = CursorPoint();
  request.Hit.Tolerance = PickTolerance;
  request.Hit.CircleCentres = CircleClip->isChecked();
  // When unbound it returns false and leaves point untouched; the tab's Hits are passed along with
  // the request.
  return ::SnapCursor(*NowCal, Hits, request, point);
}

void TPlotFrame::ShowEntityInfo() {
  if (!IsBound()) {
    return;
  }
  UpdatePickTolerance();
  const InfoEntity entity = FindInfoEntity(*NowCal, CursorPoint(), PickTolerance);
  // A kind is handled only if its callback is set; any other case just redraws.
  if (entity.Kind == kHitPoint && ShowPointInfo) {
    ShowPointInfo(NowCal->Points.Data[entity.Index]);
  } else if (entity.Kind == kHitCircle && ShowCircleInfo) {
    ShowCircleInfo(NowCal->Circles.Data[entity.Index]);
  } else if (entity.Kind == kHitLine && ShowLineInfo) {
    ShowLineInfo(NowCal->Lines.Data[entity.Index]);
  } else if (entity.Kind == kSplineCode && ShowSplineInfo) {
    MSpline& spline = NowCal->Splines.Data[entity.Index];
    // A result of 1 from the spline callback clears Points.Ready, so the curve is rebuilt when
    // DrawMSpline refreshes it.
    if (ShowSplineInfo(*NowCal, spline) == 1) {
      spline.Points.Ready = 0;
    }
  }
  DrawAll(0);
}

bool TPlotFrame::PickPathPoint() {
  if (!IsBound()) {
    return false;
  }
  UpdatePickTolerance();
  const LPoint cursor = CursorPoint();
  // Outside VextralMode, a click on an existing path point removes it by name and no new pick is
  // made.
  if (!VextralMode->isChecked()) {
    const int picked = FindPathPointAt(*NowPlot, cursor, PickTolerance);
    if (picked >= 0) {
      // The point is copied before removal because removing it changes NowPlot->Points.
      const LPoint point = NowPlot->Points.Data[picked];
      RemovePathPointByName(point.Name);
      DrawAll(0);
      return true;
    }
  }
  PathPickRequest request;
  request.Cursor = cursor;
  request.Tolerance = PickTolerance;
  request.CircleCentres = CircleClip->isChecked();
  // Either approach button being down turns on approach picking, which uses the tab's MarkPoint,
  // AprochCursor and PickPoint.
  request.Approach = TBAprochR->isChecked() || TBAprochL->isChecked();
  request.ApproachMarker = MarkPoint;
  request.ApproachCursor = AprochCursor;
  request.ApproachPoint = PickPoint;
  LPoint point;
  const bool found = FindPathPick(*NowCal, *NowPlot, request, point);
  if (found) {
    SelectPoint(point);
  }
  DrawAll(0);
  return found;
}

bool TPlotFrame::DropPathPoint() {
  if (!IsBound()) {
    return false;
  }
  UpdatePickTolerance();
  const int picked = FindPathPointAt(*NowPlot, CursorPoint(), PickTolerance);
  if (picked >= 0) {
    const LPoint point = NowPlot->Points.Data[picked];
    // With AraButton down, the point itself is removed and MarkPoint moves to the new last point;
    // with no points left, MarkPoint keeps its old value.
    if (AraButton->isChecked()) {
      RemovePathPoint(point);
      if (NowPlot->Points.Count > 0) {
        CopyPoint(&MarkPoint, &NowPlot->Points.Data[NowPlot->Points.Count - 1]);
      }
    } else {
      RemovePathPointByName(point.Name);
    }
  }
  DrawAll(0);
  return picked >= 0;
}
