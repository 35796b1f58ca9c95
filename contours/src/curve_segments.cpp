// Area, winding and on-tests of loops made of straight and circular pieces.
#include "curve_segments.h"

#include <cmath>
#include <numbers>

#include "contours/edge_records.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kPi = std::numbers::pi;

bool IsWholeCircle(const CurvePiece& piece) {
  return piece.Sense != 0 && SamePoint(piece.Start, piece.End);
}

// Sweep of an arc piece in radians, in (0, 2pi].
double Sweep(const CurvePiece& piece) {
  if (IsWholeCircle(piece)) {
    return 2 * kPi;
  }
  const double a = std::atan2(piece.Start.y - piece.Center.y, piece.Start.x - piece.Center.x);
  const double b = std::atan2(piece.End.y - piece.Center.y, piece.End.x - piece.Center.x);
  double sweep = piece.Sense > 0 ? b - a : a - b;
  if (sweep <= 0) {
    sweep += 2 * kPi;
  }
  return sweep;
}

double Cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

// Angle that the chord from a to b subtends at p, signed counter-clockwise.
double ChordAngle(const LPoint& a, const LPoint& b, const LPoint& p) {
  const double ax = a.x - p.x;
  const double ay = a.y - p.y;
  const double bx = b.x - p.x;
  const double by = b.y - p.y;
  return std::atan2(Cross(ax, ay, bx, by), ax * bx + ay * by);
}

// Angle that an arc piece subtends at p, which does not lie on the arc.
double ArcAngle(const CurvePiece& piece, const LPoint& p) {
  const double inside =
      std::hypot(p.x - piece.Center.x, p.y - piece.Center.y) < piece.R ? 1.0 : 0.0;
  if (IsWholeCircle(piece)) {
    return piece.Sense * 2 * kPi * inside;
  }
  const LPoint& a = piece.Start;
  const LPoint& b = piece.End;
  const double side = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
  const double along = (a.x - p.x) * (b.x - p.x) + (a.y - p.y) * (b.y - p.y);
  if (side == 0 && along < 0) {
    // On the chord itself: inside the segment between chord and arc by half a turn.
    return piece.Sense * kPi;
  }
  // The segment between the chord and the arc lies right of the chord on a counter-clockwise
  // arc, left of it on a clockwise one.
  const bool inSegment = inside > 0 && piece.Sense * side < 0;
  return ChordAngle(a, b, p) + (inSegment ? piece.Sense * 2 * kPi : 0.0);
}

bool PointOnPiece(const CurvePiece& piece, const LPoint& p) {
  if (piece.Sense == 0) {
    const LINE chord = ChordLine(piece.Start, piece.End);
    return _Onthisl(&chord, &p, 0.0);
  }
  const CIRCLE circle = PieceCircle(piece);
  return _Onthisc(&circle, &p, 0.0);
}

}  // namespace

LINE ChordLine(const LPoint& a, const LPoint& b) {
  LINE line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  return line;
}

CIRCLE PieceCircle(const CurvePiece& piece) {
  CIRCLE circle;
  CircleFromXY(&circle, piece.Center.x, piece.Center.y, piece.R, 1);
  if (piece.Sense > 0) {
    SetCircleEnds(&circle, piece.Start, piece.End);
  } else {
    SetCircleEnds(&circle, piece.End, piece.Start);
  }
  SetCircleArc(&circle, IsWholeCircle(piece) ? 0 : 1);
  return circle;
}

double PiecesSignedArea(const std::vector<CurvePiece>& pieces) {
  double area = 0;
  for (const CurvePiece& piece : pieces) {
    area += Cross(piece.Start.x, piece.Start.y, piece.End.x, piece.End.y) / 2;
    if (piece.Sense != 0) {
      const double sweep = Sweep(piece);
      area += piece.Sense * piece.R * piece.R / 2 * (sweep - std::sin(sweep));
    }
  }
  return area;
}

int PointInPieces(const std::vector<CurvePiece>& pieces, const LPoint& p) {
  double turn = 0;
  for (const CurvePiece& piece : pieces) {
    if (PointOnPiece(piece, p)) {
      return 2;
    }
    turn += piece.Sense == 0 ? ChordAngle(piece.Start, piece.End, p) : ArcAngle(piece, p);
  }
  return std::lround(turn / (2 * kPi)) != 0 ? 1 : 0;
}
