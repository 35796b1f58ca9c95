/*
 * Turns a spline record's kind number into a curve object, hands it the record's control points,
 * weights, knots and tolerances, and writes the walked points back into the record, plus the arc
 * and line pieces for kinds 7 to 9. BuildSplineCurve skips a record whose points are already Ready
 * and marks them Ready only when MakePoints succeeds. SplineDrawPitch derives a walking pitch from
 * the zoom, the pixel size and the length of the control polygon.
 */
#include "curves/ipol_build.h"

#include <algorithm>
#include <cmath>

#include "curves/arc_line_fit.h"
#include "tangrel/tangrel.h"

namespace {

// The kinds drawn as arc and line pieces.
bool HasPieces(int kind) {
  return kind >= 7 && kind <= 9;
}

std::unique_ptr<IPOL> MakeBSpline(double degree) {
  auto curve = std::make_unique<BSpline>();
  // TruncToInt maps NaN to 0 and clamps huge values; Order = Degree + 1 is the pairing
  // HasEnoughPoints demands.
  curve->Degree = TruncToInt(degree);
  curve->Order = curve->Degree + 1;
  return curve;
}

std::unique_ptr<IPOL> MakeSplCirLine(double degree, bool light) {
  auto curve = std::make_unique<SplCirLine>();
  curve->Light = light ? 1 : 0;
  curve->Divisions = TruncToInt(degree);
  return curve;
}

double ControlPolygonLength(const MSpline& spline) {
  // These are the control points held by the Spline base, which BuildSplineCurve also reads as
  // input, not spline.Points, which receives the built points.
  const MARRY<LPoint>& points = spline.Spline::Points;
  double length = 0;
  for (int i = 1; i < points.Count; ++i) {
    length += _pplength(&points.Data[i - 1], &points.Data[i]);
  }
  return length;
}

}  // namespace

std::unique_ptr<IPOL> CreateCurve(int kind, double degree) {
  switch (kind) {
    case 0:
      return std::make_unique<Lag>();
    case 1:
      return std::make_unique<Spl>();
    case 2:
      return std::make_unique<Beze>();
    case 3:
      return MakeBSpline(degree);
    case 4:
      return std::make_unique<BSpline3>();
    case 5:
      return std::make_unique<NURBS>();
    case 6:
      return std::make_unique<None>();
    case 7:
      return std::make_unique<CirLine>();
    case 8:
      return MakeSplCirLine(degree, true);
    case 9:
      return MakeSplCirLine(degree, false);
    // An unknown kind leaves the record's points cleared and not Ready.
    default:
      return nullptr;
  }
}

void BuildSplineCurve(MSpline& spline, double pitch) {
  if (spline.Points.Ready) {
    return;
  }
  spline.Points.Clear();
  spline.Points.Ready = 0;
  std::unique_ptr<IPOL> curve = CreateCurve(spline.Kind, spline.BDegree);
  if (!curve) {
    return;
  }
  curve->LineTol = spline.LineTol;
  curve->ArcTol = spline.ArcTol;
  curve->Input.Append(spline.Spline::Points);
  curve->Weights.Append(spline.Weights);
  curve->Knots.Append(spline.Knots);
  const bool built = curve->MakePoints(pitch);
  spline.Points.Clear();
  spline.Arcs.Clear();
  spline.Points.Append(curve->Output);
  if (HasPieces(spline.Kind)) {
    spline.Arcs.Append(curve->Arcs);
  }
  // A failed build still keeps whatever Output held but stays not Ready, so the next call builds
  // again.
  spline.Points.Ready = built ? 1 : 0;
}

double SplineDrawPitch(const MSpline& spline, double zoom, double unitsPerPixel) {
  double pitch = 1 / zoom;
  // A zoom of 0 gives an infinite pitch and a negative zoom a negative one; both fall back to 0
  // here.
  if (!(pitch > 0) || !std::isfinite(pitch)) {
    pitch = 0;
  }
  if (unitsPerPixel > 0 && std::isfinite(unitsPerPixel)) {
    pitch = std::max(pitch, 0.5 * unitsPerPixel);
  }
  // For example, zoom 4 with 0.1 units per pixel gives max(0.25, 0.05) = 0.25. That value is
  // raised only when the control polygon's length divided by kMaxDrawnSplinePoints is longer.
  return std::max(pitch, ControlPolygonLength(spline) / kMaxDrawnSplinePoints);
}
