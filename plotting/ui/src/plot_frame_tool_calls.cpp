// The tools' clicks and previews under the names the tab's handlers have.
#include "plot_frame_tools.h"
#include "plotting_ui/plot_frame.h"

// Each method here forwards to the tool routed to one button. PathTools::At falls back to the
// default pick when a button has no tool of its own, so such a call picks a path point or updates
// the hand cursor instead.
void TPlotFrame::MakePerpendicularLines(const LPoint& point) {
  Tools->At(PathButton::LineMakeSl).Click(point);
}

void TPlotFrame::MakeParallels(const LPoint& point) {
  Tools->At(PathButton::LineMakeSd).Click(point);
}

void TPlotFrame::MakeChamferLine(const LPoint& point) {
  Tools->At(PathButton::ChanferMake).Click(point);
}

void TPlotFrame::MakePerpendicularPoints(const LPoint& point) {
  Tools->At(PathButton::PointMakeSlp).Click(point);
}

void TPlotFrame::MakePointsAlongLine(const LPoint& point) {
  Tools->At(PathButton::PointMakeSpp).Click(point);
}

void TPlotFrame::MakePickedCrossPoints(const LPoint& point) {
  Tools->At(PathButton::PointMakeLineSS).Click(point);
}

void TPlotFrame::MakeCrossPoints(const LPoint& point) {
  Tools->At(PathButton::PointMakeLineCross).Click(point);
}

// The point arrives already resolved by the caller; the tool decides what to do with it.
void TPlotFrame::MakePointAtCursor(const LPoint& point) {
  Tools->At(PathButton::PointMakeOnMouse).Click(point);
}

void TPlotFrame::BuildLineExtend(const LPoint& point) {
  Tools->At(PathButton::LineExtend).Click(point);
}

void TPlotFrame::MakeEndPoints(const LPoint& point) {
  Tools->At(PathButton::SLpp).Click(point);
}

void TPlotFrame::MakeCentrePoints(const LPoint& point) {
  Tools->At(PathButton::COrg).Click(point);
}

void TPlotFrame::MakeAnglePoints(const LPoint& point) {
  Tools->At(PathButton::PointMakeOnCircle).Click(point);
}

// Only the X button's route is used; the Y button has its own axis-point tool built from its own
// row.
void TPlotFrame::MakeAxisLinePoints(const LPoint& point) {
  Tools->At(PathButton::PointMakeOnLineX).Click(point);
}

// Previews take the raw cursor and go to the same tool as the matching click.
void TPlotFrame::PreviewLineSl(const LPoint& cursor) {
  Tools->At(PathButton::LineMakeSl).Preview(cursor);
}

void TPlotFrame::PreviewLineSd(const LPoint& cursor) {
  Tools->At(PathButton::LineMakeSd).Preview(cursor);
}

void TPlotFrame::PreviewChamfer(const LPoint& cursor) {
  Tools->At(PathButton::ChanferMake).Preview(cursor);
}

void TPlotFrame::PreviewPointSlp(const LPoint& cursor) {
  Tools->At(PathButton::PointMakeSlp).Preview(cursor);
}

void TPlotFrame::PreviewPointSpp(const LPoint& cursor) {
  Tools->At(PathButton::PointMakeSpp).Preview(cursor);
}

void TPlotFrame::PreviewPointLineSS(const LPoint& cursor) {
  Tools->At(PathButton::PointMakeLineSS).Preview(cursor);
}

void TPlotFrame::PreviewPointLineCross(const LPoint& cursor) {
  Tools->At(PathButton::PointMakeLineCross).Preview(cursor);
}

// Like the click, this previews through the X button's tool only.
void TPlotFrame::PreviewPointOnLineXY(const LPoint& cursor) {
  Tools->At(PathButton::PointMakeOnLineX).Preview(cursor);
}

void TPlotFrame::PreviewSLpp(const LPoint& cursor) {
  Tools->At(PathButton::SLpp).Preview(cursor);
}

// The circle tools preview through COrg's tool alone.
void TPlotFrame::PreviewCircleTools(const LPoint& cursor) {
  Tools->At(PathButton::COrg).Preview(cursor);
}

void TPlotFrame::PreviewLineExtend(const LPoint& cursor) {
  Tools->At(PathButton::LineExtend).Preview(cursor);
}

// TBAprochR's tool is the arc approach (Approach<true>) and TBAprochL's the line approach, so
// these two names match those routes.
void TPlotFrame::PreviewArcAproch(const LPoint& cursor) {
  Tools->At(PathButton::TBAprochR).Preview(cursor);
}

void TPlotFrame::PreviewLineAproch(const LPoint& cursor) {
  Tools->At(PathButton::TBAprochL).Preview(cursor);
}
