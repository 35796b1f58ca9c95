// Area and geometry records of loops made of straight and circular pieces.
#include "curve_segments.h"

#include <cmath>
#include <numbers>

#include "contours/edge_records.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Sweep of an arc piece in radians, in (0, 2pi].
double Sweep(const CurvePiece& piece) {
  // A whole circle has coincident ends, so its angle difference would be 0; it counts as the full
  // turn instead.
  if (IsWholeCircle(piece)) {
    return 2 * kPi;
  }
  const double a = std::atan2(piece.Start.y - piece.Center.y, piece.Start.x - piece.Center.x);
  const double b = std::atan2(piece.End.y - piece.Center.y, piece.End.x - piece.Center.x);
  // Example: Start at angle 0 and End at pi/2 give pi/2 for Sense 1, while Sense -1 gives -pi/2,
  // which the step below raises to 3pi/2.
  double sweep = piece.Sense > 0 ? b - a : a - b;
  if (sweep <= 0) {
    sweep += 2 * kPi;
  }
  return sweep;
}

double Cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

}  // namespace

bool IsWholeCircle(const CurvePiece& piece) {
  // A straight piece with coincident ends is never a whole circle, because Sense 0 is tested
  // first.
  return piece.Sense != 0 && SamePoint(piece.Start, piece.End);
}

LINE ChordLine(const LPoint& a, const LPoint& b) {
  LINE line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  return line;
}

CIRCLE PieceCircle(const CurvePiece& piece) {
  CIRCLE circle;
  CircleFromXY(&circle, piece.Center.x, piece.Center.y, piece.R, 1);
  // Clockwise pieces pass their ends swapped, so the record keeps its ends in the library's
  // counter-clockwise order.
  if (piece.Sense > 0) {
    SetCircleEnds(&circle, piece.Start, piece.End);
  } else {
    SetCircleEnds(&circle, piece.End, piece.Start);
  }
  SetCircleArc(&circle, IsWholeCircle(piece) ? 0 : 1);
  return circle;
}

void AddPieceSignedArea(double& area, const CurvePiece& piece) {
  // Shoelace term of the chord, plus for arcs the circular segment R²/2·(θ − sin θ) signed by
  // Sense. Example: the upper half of a unit circle from (1,0) to (-1,0) adds 0 + π/2, and the
  // closing chord back adds 0, giving π/2.
  area += Cross(piece.Start.x, piece.Start.y, piece.End.x, piece.End.y) / 2;
  if (piece.Sense != 0) {
    const double sweep = Sweep(piece);
    area += piece.Sense * piece.R * piece.R / 2 * (sweep - std::sin(sweep));
  }
}

double PiecesSignedArea(const std::vector<CurvePiece>& pieces) {
  double area = 0;
  for (const CurvePiece& piece : pieces) {
    AddPieceSignedArea(area, piece);
  }
  return area;
}
