// Inside, outside and on-tests of closed runs of curve pieces, by the angle the run turns about
// the point.
#include "point_location.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "contours/edge_records.h"
#include "contours/grid_cell.h"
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

// The arctangent of t on [0, 1] to within 2e-8 as a polynomial in t squared times t (Abramowitz
// and Stegun 4.4.49): its terms, the highest first.
constexpr double kArctangentTerms[] = {0.0028662257,  -0.0161657367, 0.0429096138,
                                       -0.0752896400, 0.1065626393,  -0.1420889944,
                                       0.1999355085,  -0.3333314528, 1.0};

// atan2(y, x) to within 2e-8, zeros signed as atan2 signs them, the octant taken from the signs
// and sizes of x and y: a point's turn about a run adds up many such angles and is then rounded to
// whole turns, so the library's last bit is not worth its time.
double TurnAngle(double y, double x) {
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  if (ax == 0 && ay == 0) {
    return std::atan2(y, x);
  }
  const bool steep = ay > ax;
  const double t = steep ? ax / ay : ay / ax;
  const double s = t * t;
  double sum = 0;
  for (const double term : kArctangentTerms) {
    sum = sum * s + term;
  }
  double a = t * sum;
  if (steep) {
    a = kPi / 2 - a;
  }
  if (std::signbit(x)) {
    a = kPi - a;
  }
  return std::copysign(a, y);
}

// Angle that the chord subtends at p, signed counter-clockwise.
double ChordAngle(const ChordView& view) {
  return TurnAngle(view.Cross, view.Dot);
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

// Whether the angle lies on the arc from a, counter-clockwise by sweep, or within a hair of it.
bool AngleOnArc(double angle, double a, double sweep) {
  constexpr double kAngleSlack = 1e-9;
  const double run = std::remainder(angle - a - sweep / 2, 2 * kPi);
  return std::fabs(run) <= sweep / 2 + kAngleSlack;
}

// Outside these bounds (widened by the margin) the piece turns about a point as its chord does
// and holds none of the points its on-test finds: for an arc, the points of its circle it runs
// through and the segment of its circle on the arc's side of the chord line. Tighter than
// EnclosingBounds where an arc is a small part of its circle.
PieceBounds TurnBounds(const CurvePiece& piece) {
  if (piece.Sense == 0) {
    return EnclosingBounds(piece);
  }
  if (IsWholeCircle(piece) || !(piece.R > 0) || !std::isfinite(piece.R)) {
    return EnclosingBounds(piece);
  }
  PieceBounds b;
  b.Include(piece.Start.x, piece.Start.y);
  b.Include(piece.End.x, piece.End.y);
  const LPoint& c = piece.Center;
  const double r = piece.R;
  // The circle's points the arc runs through: where it meets the rays through its ends, and the
  // points farthest along the axes between them.
  const double a0 = std::atan2(piece.Start.y - c.y, piece.Start.x - c.x);
  const double a1 = std::atan2(piece.End.y - c.y, piece.End.x - c.x);
  for (const double a : {a0, a1}) {
    b.Include(c.x + r * std::cos(a), c.y + r * std::sin(a));
  }
  const double from = piece.Sense > 0 ? a0 : a1;
  double sweep = piece.Sense > 0 ? a1 - a0 : a0 - a1;
  if (sweep <= 0) {
    sweep += 2 * kPi;
  }
  // The segment of the disc on the arc's side of the chord line: bounded by where the line meets
  // the circle and by the points farthest along the axes on that side.
  const double dx = piece.End.x - piece.Start.x;
  const double dy = piece.End.y - piece.Start.y;
  const double squared = dx * dx + dy * dy;
  const double length = std::sqrt(squared);
  if (squared > 0) {
    const double t = ((c.x - piece.Start.x) * dx + (c.y - piece.Start.y) * dy) / squared;
    const double fx = piece.Start.x + t * dx;
    const double fy = piece.Start.y + t * dy;
    const double half = r * r - ((c.x - fx) * (c.x - fx) + (c.y - fy) * (c.y - fy));
    if (half > 0) {
      const double h = std::sqrt(half) / length;
      b.Include(fx + h * dx, fy + h * dy);
      b.Include(fx - h * dx, fy - h * dy);
    }
  }
  const double extremes[4][2] = {{c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}};
  for (int k = 0; k < 4; ++k) {
    const LPoint q(extremes[k][0], extremes[k][1]);
    const double side = piece.Sense * ViewOfChord(piece.Start, piece.End, q).Cross;
    if (AngleOnArc(k * kPi / 2, from, sweep) || !(side >= kBoundsMargin * length)) {
      b.Include(q.x, q.y);
    }
  }
  return b;
}

// Tests before the blocks' extents and the cells are made: a loop tested once or twice is not
// worth them.
constexpr int kTestsBeforePreparing = 8;
// Cells across the longer side of the enclosure for each square root of the pieces, and at most.
constexpr double kCellsPerRootOfPieces = 2;
constexpr int kMostCellsAcross = 64;
// States of a cell.
constexpr signed char kCrossed = -2;
constexpr signed char kNotJudged = -1;

// Pieces judged together, so that a point test looks at about as many blocks as pieces of one.
size_t BlockSize(size_t pieces) {
  return std::max<size_t>(8, static_cast<size_t>(std::sqrt(static_cast<double>(pieces))));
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

PiecesPointTest::PiecesPointTest(const std::vector<CurvePiece>& pieces) {
  Pieces.reserve(pieces.size());
  const size_t blockSize = BlockSize(pieces.size());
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
    if (Blocks.empty() || Blocks.back().Last - Blocks.back().First == blockSize) {
      Block block;
      block.First = block.Last = Pieces.size();
      Blocks.push_back(block);
    }
    Block& block = Blocks.back();
    if (block.Last > block.First) {
      const LPoint& end = Pieces.back().Shape.End;
      block.Joined = block.Joined && end.x == shape.Start.x && end.y == shape.Start.y;
    }
    ++block.Last;
    block.Reach.Include(piece.Reach);
    Pieces.push_back(piece);
  }
  Enclosure.Widen(kBoundsMargin);
  Closed = !Pieces.empty() && std::isfinite(Enclosure.Right - Enclosure.Left) &&
           std::isfinite(Enclosure.Top - Enclosure.Bottom) &&
           std::all_of(Blocks.begin(), Blocks.end(), [](const Block& b) { return b.Joined; });
  for (size_t b = 0; Closed && b < Blocks.size(); ++b) {
    const LPoint& end = Pieces[Blocks[b].Last - 1].Shape.End;
    const LPoint& next = Pieces[b + 1 < Blocks.size() ? Blocks[b + 1].First : 0].Shape.Start;
    Closed = end.x == next.x && end.y == next.y;
  }
}

void PiecesPointTest::Prepare() const {
  Prepared = true;
  if (Closed) {
    MakeCells();
  }
  for (Block& block : Blocks) {
    for (size_t i = block.First; i < block.Last; ++i) {
      PieceBounds near = TurnBounds(Pieces[i].Shape);
      block.Extent.Include(near);
      // A point that lies near a piece may lie on it, and the run turns about it by an amount that
      // changes across the piece.
      near.Widen(kBoundsMargin);
      MarkCrossed(near);
    }
    block.Extent.Widen(kBoundsMargin);
  }
}

void PiecesPointTest::MakeCells() const {
  const double width = Enclosure.Right - Enclosure.Left;
  const double height = Enclosure.Top - Enclosure.Bottom;
  const double across = std::min<double>(
      kMostCellsAcross,
      std::max(1.0, kCellsPerRootOfPieces * std::sqrt(static_cast<double>(Pieces.size()))));
  Cells.Left = Enclosure.Left;
  Cells.Bottom = Enclosure.Bottom;
  Cells.Size = std::max(width, height) / across;
  if (!(Cells.Size > 0)) {
    return;
  }
  Cells.Columns = CellIndex(width / Cells.Size, kMostCellsAcross) + 1;
  Cells.Rows = CellIndex(height / Cells.Size, kMostCellsAcross) + 1;
  Cells.States.assign(static_cast<size_t>(Cells.Columns) * Cells.Rows, kNotJudged);
}

void PiecesPointTest::MarkCrossed(const PieceBounds& near) const {
  if (Cells.States.empty()) {
    return;
  }
  const int c0 = CellIndex((near.Left - Cells.Left) / Cells.Size, Cells.Columns);
  const int c1 = CellIndex((near.Right - Cells.Left) / Cells.Size, Cells.Columns);
  const int r0 = CellIndex((near.Bottom - Cells.Bottom) / Cells.Size, Cells.Rows);
  const int r1 = CellIndex((near.Top - Cells.Bottom) / Cells.Size, Cells.Rows);
  for (int r = r0; r <= r1; ++r) {
    std::fill_n(Cells.States.begin() + static_cast<std::ptrdiff_t>(r) * Cells.Columns + c0,
                c1 - c0 + 1, kCrossed);
  }
}

int PiecesPointTest::WhereByCell(const LPoint& p) const {
  if (Cells.States.empty() || !std::isfinite(p.x) || !std::isfinite(p.y)) {
    return -1;
  }
  const int c = CellIndex((p.x - Cells.Left) / Cells.Size, Cells.Columns);
  const int r = CellIndex((p.y - Cells.Bottom) / Cells.Size, Cells.Rows);
  signed char& state = Cells.States[static_cast<size_t>(r) * Cells.Columns + c];
  if (state == kNotJudged) {
    // No piece comes near the cell: the run turns about each of its points alike, by whole turns.
    state = static_cast<signed char>(Enclosed(
        LPoint(Cells.Left + (c + 0.5) * Cells.Size, Cells.Bottom + (r + 0.5) * Cells.Size)));
  }
  return state;
}

double PiecesPointTest::Turn(const LPoint& p) const {
  double turn = 0;
  for (const Block& block : Blocks) {
    // Outside the box the pieces lie in a half-plane apart from p: each turns about it as its
    // chord does, by less than half a turn, and their turns add up to that of the run's chord.
    if (Prepared && block.Joined && !block.Extent.Contains(p)) {
      turn += ChordAngle(
          ViewOfChord(Pieces[block.First].Shape.Start, Pieces[block.Last - 1].Shape.End, p));
      continue;
    }
    for (size_t i = block.First; i < block.Last; ++i) {
      const CurvePiece& shape = Pieces[i].Shape;
      turn += shape.Sense == 0 ? ChordAngle(ViewOfChord(shape.Start, shape.End, p))
                               : ArcAngle(shape, p);
    }
  }
  return turn;
}

int PiecesPointTest::Enclosed(const LPoint& p) const {
  return std::lround(Turn(p) / (2 * kPi)) != 0 ? 1 : 0;
}

int PiecesPointTest::Where(const LPoint& p) const {
  const bool enclosable = Enclosure.Contains(p);
  if (!enclosable && !Reach.Contains(p)) {
    return 0;
  }
  if (enclosable) {
    if (Tests < kTestsBeforePreparing && ++Tests == kTestsBeforePreparing) {
      Prepare();
    }
    if (const int byCell = WhereByCell(p); byCell >= 0) {
      return byCell;
    }
  }
  for (const Block& block : Blocks) {
    if (!block.Reach.Contains(p)) {
      continue;
    }
    for (size_t i = block.First; i < block.Last; ++i) {
      const Piece& piece = Pieces[i];
      if (!piece.Reach.Contains(p)) {
        continue;
      }
      const bool on = piece.Shape.Sense == 0 ? _Onthisl(&piece.Chord, &p, 0.0)
                                             : _Onthisc(&piece.Circle, &p, 0.0);
      if (on) {
        return 2;
      }
    }
  }
  if (!enclosable) {
    return 0;
  }
  return Enclosed(p);
}

int PointInPieces(const std::vector<CurvePiece>& pieces, const LPoint& p) {
  return PiecesPointTest(pieces).Where(p);
}
