// Inside, outside and on-tests of closed runs of curve pieces, by the angle the run turns about
// the point.
#include "point_location.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "contours/edge_records.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How far outside the boxes below a point is still taken into account: far above the on-tests'
// tolerance of 1e-8, so that no point they would find on a piece is passed over.
constexpr double kBoundsMargin = 1e-6;

double Cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

// How the chord from a to b lies about p: the cross and dot products of the rays from p to its
// ends. The cross product is positive where p lies left of the chord.
struct ChordView {
  double Cross = 0;
  double Dot = 0;
};

ChordView ViewOfChord(const LPoint& a, const LPoint& b, const LPoint& p) {
  const double ax = a.x - p.x;
  const double ay = a.y - p.y;
  const double bx = b.x - p.x;
  const double by = b.y - p.y;
  return {Cross(ax, ay, bx, by), ax * bx + ay * by};
}

// Angle that the chord subtends at p, signed counter-clockwise.
double ChordAngle(const ChordView& view) {
  return std::atan2(view.Cross, view.Dot);
}

// Angle that an arc piece subtends at p, which does not lie on the arc.
double ArcAngle(const CurvePiece& piece, const LPoint& p) {
  const double inside =
      std::hypot(p.x - piece.Center.x, p.y - piece.Center.y) < piece.R ? 1.0 : 0.0;
  if (IsWholeCircle(piece)) {
    return piece.Sense * 2 * kPi * inside;
  }
  // The side of the chord and the chord's angle come from one cross product: computed apart,
  // their roundings could disagree for a point on the chord and miss the arc by a whole turn.
  const ChordView view = ViewOfChord(piece.Start, piece.End, p);
  if (view.Cross == 0 && view.Dot < 0) {
    // On the chord itself: inside the segment between chord and arc by half a turn.
    return piece.Sense * kPi;
  }
  // The segment between the chord and the arc lies right of the chord on a counter-clockwise
  // arc, left of it on a clockwise one.
  const bool inSegment = inside > 0 && piece.Sense * view.Cross < 0;
  return ChordAngle(view) + (inSegment ? piece.Sense * 2 * kPi : 0.0);
}

PieceBounds CircleBounds(const CurvePiece& piece) {
  PieceBounds b;
  b.Include(piece.Center.x - piece.R, piece.Center.y - piece.R);
  b.Include(piece.Center.x + piece.R, piece.Center.y + piece.R);
  return b;
}

// Where the on-test of the piece can succeed. A point on an arc lies within 1e-8 of its circle.
// A point on a segment lies within 1e-8 of the foot the test drops onto its line, and the test
// bounds the foot's x between the ends (its y on a vertical segment); the foot of a vertical
// segment has its start's zero-snapped x, that of a horizontal one the line's zero-snapped height.
// The y of the foot on a sloping segment is left unbounded.
PieceBounds OnTestBounds(const CurvePiece& piece, const LINE& chord) {
  if (piece.Sense != 0) {
    return CircleBounds(piece);
  }
  PieceBounds b;
  b.Include(piece.Start.x, piece.Start.y);
  b.Include(piece.End.x, piece.End.y);
  if (chord.Vertical == 1) {
    b.Include(ZeroSnap(piece.Start.x), piece.Start.y);
  } else if (ZeroSnap(chord.A) == 0) {
    b.Include(piece.Start.x, ZeroSnap(-chord.C / chord.B));
  } else {
    b.Bottom = -kInfinity;
    b.Top = kInfinity;
  }
  return b;
}

// A point outside these bounds is enclosed by no run of the pieces: the run of their chords
// turns about it by less than half a turn, and it lies outside every arc's circle.
PieceBounds EnclosingBounds(const CurvePiece& piece) {
  PieceBounds b = piece.Sense != 0 ? CircleBounds(piece) : PieceBounds();
  b.Include(piece.Start.x, piece.Start.y);
  b.Include(piece.End.x, piece.End.y);
  return b;
}

}  // namespace

void PieceBounds::Include(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    *this = {-kInfinity, kInfinity, -kInfinity, kInfinity, false};
  } else if (Empty) {
    *this = {x, x, y, y, false};
  } else {
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Bottom = std::min(Bottom, y);
    Top = std::max(Top, y);
  }
}

void PieceBounds::Include(const PieceBounds& b) {
  if (b.Empty) {
    return;
  }
  if (Empty) {
    *this = b;
    return;
  }
  Left = std::min(Left, b.Left);
  Right = std::max(Right, b.Right);
  Bottom = std::min(Bottom, b.Bottom);
  Top = std::max(Top, b.Top);
}

void PieceBounds::Widen(double margin) {
  Left -= margin;
  Right += margin;
  Bottom -= margin;
  Top += margin;
}

bool PieceBounds::Contains(const LPoint& p) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    return true;
  }
  return !Empty && Left <= p.x && p.x <= Right && Bottom <= p.y && p.y <= Top;
}

PiecesPointTest::PiecesPointTest(const std::vector<CurvePiece>& pieces) {
  Pieces.reserve(pieces.size());
  for (const CurvePiece& shape : pieces) {
    Piece piece;
    piece.Shape = shape;
    piece.Chord = ChordLine(shape.Start, shape.End);
    if (shape.Sense != 0) {
      piece.Circle = PieceCircle(shape);
    }
    piece.Reach = OnTestBounds(shape, piece.Chord);
    piece.Reach.Widen(kBoundsMargin);
    Reach.Include(piece.Reach);
    Enclosure.Include(EnclosingBounds(shape));
    Pieces.push_back(piece);
  }
  Enclosure.Widen(kBoundsMargin);
}

int PiecesPointTest::Where(const LPoint& p) const {
  const bool enclosable = Enclosure.Contains(p);
  if (!enclosable && !Reach.Contains(p)) {
    return 0;
  }
  for (const Piece& piece : Pieces) {
    if (!piece.Reach.Contains(p)) {
      continue;
    }
    const bool on =
        piece.Shape.Sense == 0 ? _Onthisl(&piece.Chord, &p, 0.0) : _Onthisc(&piece.Circle, &p, 0.0);
    if (on) {
      return 2;
    }
  }
  if (!enclosable) {
    return 0;
  }
  double turn = 0;
  for (const Piece& piece : Pieces) {
    const CurvePiece& shape = piece.Shape;
    turn +=
        shape.Sense == 0 ? ChordAngle(ViewOfChord(shape.Start, shape.End, p)) : ArcAngle(shape, p);
  }
  return std::lround(turn / (2 * kPi)) != 0 ? 1 : 0;
}

int PointInPieces(const std::vector<CurvePiece>& pieces, const LPoint& p) {
  return PiecesPointTest(pieces).Where(p);
}
