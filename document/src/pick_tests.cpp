// Pick tests of texts, point lists and splines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "tangrel/tangrel.h"

namespace {

std::optional<double> SegmentPickDistance(const LPoint& from, const LPoint& to, const LPoint& p,
                                          double tol) {
  LINE segment;
  // The line is flagged as a segment before the shared line test is given it.
  LineThroughPoints(segment, from, to);
  segment.Segment = 1;
  return LinePickDistance(segment, p, tol);
}

// Kind 6: the polyline through the control points.
std::optional<double> PolylinePickDistance(const MARRY<LPoint>& points, const LPoint& p,
                                           double tol) {
  NearestPick pick;
  // Each neighbouring pair of control points is one segment; with fewer than two points nothing is
  // offered.
  for (int i = 0; i + 1 < points.Count; ++i) {
    pick.Offer(i, SegmentPickDistance(points.Data[i], points.Data[i + 1], p, tol));
  }
  return pick.NearestDistance();
}

// Kinds 7 and 8: each piece is an arc (R not 0; a negative R runs clockwise) or the straight
// piece between its own ends.
std::optional<double> PiecesPickDistance(const MARRY<CIRCLE>& arcs, const LPoint& p, double tol) {
  NearestPick pick;
  for (int i = 0; i < arcs.Count; ++i) {
    CIRCLE piece;
    // Works on a copy, so the swap and the Arc flag below leave the stored piece unchanged.
    ElementCopy(piece, arcs.Data[i]);
    if (piece.R == 0) {
      pick.Offer(i, SegmentPickDistance(piece.Ps, piece.Pe, p, tol));
      continue;
    }
    // A negative radius is tested as the arc of radius -R from its end back to its start.
    if (piece.R < 0) {
      std::swap(piece.Ps, piece.Pe);
      piece.R = -piece.R;
    }
    // Pieces with their ends set are tested as arcs rather than whole circles.
    if (piece.EndsSet) {
      piece.Arc = 1;
    }
    pick.Offer(i, CirclePickDistance(piece, p, tol));
  }
  return pick.NearestDistance();
}

// The other kinds: the generated points.
std::optional<double> PointsPickDistance(const MARRY<LPoint>& points, const LPoint& p, double tol) {
  // Only the point that NearestPointIn picks, if any, is measured.
  const int nearest = NearestPointIn(points, p, tol);
  return nearest < 0 ? std::nullopt : PointPickDistance(points.Data[nearest], p, tol);
}

}  // namespace

// Builds the axis-parallel box around all four corners, hands it out through box when given, and
// tests p against it with edges included. For a turned text the box is larger than the text
// itself.
bool IsPointInBox(const CornerPoints& corners, const LPoint& p, BoxExtent* box) {
  BoxExtent extent{corners.Corner[0].y, corners.Corner[0].y, corners.Corner[0].x,
                   corners.Corner[0].x};
  for (const LPoint& corner : corners.Corner) {
    extent.Top = std::max(extent.Top, corner.y);
    extent.Bottom = std::min(extent.Bottom, corner.y);
    extent.Left = std::min(extent.Left, corner.x);
    extent.Right = std::max(extent.Right, corner.x);
  }
  if (box != nullptr) {
    *box = extent;
  }
  return extent.Left <= p.x && p.x <= extent.Right && extent.Bottom <= p.y && p.y <= extent.Top;
}

bool IsPointInText(const MText& text, const LPoint& p, CornerPoints* corners, BoxExtent* box) {
  CornerPoints scratch;
  // Without caller-supplied corners, the computed ones go to scratch.
  CornerPoints& c = corners != nullptr ? *corners : scratch;
  const double a = text.Angle * DEG;
  const double h = text.Height;
  const double length = text.Length;
  // Corner 2 is the base point, 1 lies Length along the baseline, 0 lies Height up from the base,
  // and 3 is opposite the base. At angle 0 with base (0, 0), Length 10 and Height 2, the corners
  // are (0, 2), (10, 0), (0, 0) and (10, 2).
  c.Corner[0].x = text.x - std::sin(a) * h;
  c.Corner[0].y = text.y + std::cos(a) * h;
  c.Corner[1].x = text.x + std::cos(a) * length;
  c.Corner[1].y = text.y + std::sin(a) * length;
  c.Corner[2].x = text.x;
  c.Corner[2].y = text.y;
  c.Corner[3].x = text.x + std::cos(a) * length - std::sin(a) * h;
  c.Corner[3].y = text.y + std::sin(a) * length + std::cos(a) * h;
  return IsPointInBox(c, p, box);
}

std::optional<double> SplinePickDistance(const MSpline& spline, const LPoint& p, double tol) {
  // Kind picks the geometry tested: 6 the control polyline, 7 and 8 the pieces, any other the
  // generated points.
  switch (spline.Kind) {
    case 6:
      return PolylinePickDistance(spline.Spline::Points, p, tol);
    case 7:
    case 8:
      return PiecesPickDistance(spline.Arcs, p, tol);
    default:
      return PointsPickDistance(spline.Points, p, tol);
  }
}

bool IsPointOnPointList(MARRY<LPoint>& list, const LPoint& p, double tol) {
  for (int i = 0; i < list.Count; ++i) {
    // Now is left on the matching point, or on the last one when none matches.
    list.Now = i;
    if (_Onthisp(&list.Data[i], &p, tol)) {
      return true;
    }
  }
  return false;
}

bool IsPointOnSpline(const MSpline& spline, const LPoint& p, double tol) {
  return SplinePickDistance(spline, p, tol).has_value();
}
