// The drawing frame's spline curves: built from the spline's defining data at the view's pitch
// and drawn as a polyline of their points or as their arc and line pieces.
#include <cmath>
#include <vector>

#include "curves/ipol_build.h"
#include "view/draw_frame.h"

namespace {

// The kinds drawn as pieces, and those that also mark where the pieces join.
constexpr unsigned kFirstPieceKind = 7;
constexpr unsigned kFirstMarkedKind = 8;
// Radius of the join markers, in drawing units.
constexpr double kJoinMarkRadius = 1.0;

}  // namespace

void TDrawFrame::BuildSplineCurve(MSpline* spline, double pitch) {
  ::BuildSplineCurve(*spline, pitch);
}

void TDrawFrame::RefreshSplineCurve(MSpline* spline) {
  const double zoom = DrawBox1->GetScall();
  const double unitsPerPixel = 1 / (zoom * DrawBox1->GetDScall());
  BuildSplineCurve(spline, SplineDrawPitch(*spline, zoom, unitsPerPixel));
}

void TDrawFrame::DrawMSpline(MSpline* spline) {
  RefreshSplineCurve(spline);
  SaveCanvasState();
  SetEntityPen(*spline);
  // A negative kind counts as a very large one.
  const unsigned kind = static_cast<unsigned>(spline->Kind);
  if (kind < kFirstPieceKind) {
    DrawPointList(spline->Points);
  } else {
    for (int i = 0; i < spline->Arcs.Count; ++i) {
      const CIRCLE& piece = spline->Arcs.Data[i];
      if (!piece.Arc) {
        Circle(piece.Org, std::fabs(piece.R));
      } else if (piece.R > 0) {
        Arc(piece.Org, piece.R, piece.Ps, piece.Pe);
      } else if (piece.R < 0) {
        Arc(piece.Org, -piece.R, piece.Pe, piece.Ps);
      } else {
        Line(piece.Ps, piece.Pe);
      }
      if (kind >= kFirstMarkedKind) {
        PSet(piece.Ps, kJoinMarkRadius, true);
      }
    }
  }
  RestoreCanvasState();
}

void TDrawFrame::DrawPointList(const LPoints& points) {
  std::vector<LPoint> copy(points.Count + 5);
  for (int i = 0; i < points.Count; ++i) {
    copy[i] = LPoint(ZeroSnap(points.Data[i].x), ZeroSnap(points.Data[i].y));
  }
  PolyLine(copy.data(), points.Count);
}
