// Point tests against a closed run of curve pieces: inside, outside or on it.
#pragma once

#include <vector>

#include "curve_segments.h"
#include "tangrel/records.h"

// An axis-parallel box; it holds no point until one is included.
struct PieceBounds {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
  bool Empty = true;

  void Include(double x, double y);
  void Include(const PieceBounds& b);
  // Grows the box by margin on every side, or to the whole plane where it holds a value that is
  // not finite.
  void Widen(double margin);
  // A point with a coordinate that is no number counts as inside.
  bool Contains(const LPoint& p) const;
};

// A closed run of pieces made ready for many point tests: each piece's geometry record, and the
// boxes outside which a point lies on no piece or is not enclosed, are made once.
class PiecesPointTest {
 public:
  explicit PiecesPointTest(const std::vector<CurvePiece>& pieces);

  // 1 when p lies inside the run (any winding), 0 outside, 2 on a piece.
  int Where(const LPoint& p) const;
  // No point with finite coordinates outside this box is inside.
  const PieceBounds& InsideBounds() const { return Enclosure; }

 private:
  struct Piece {
    CurvePiece Shape;
    LINE Chord;
    CIRCLE Circle;
    PieceBounds Reach;  // no point outside lies on the piece
  };

  std::vector<Piece> Pieces;
  PieceBounds Reach;      // no point outside lies on a piece
  PieceBounds Enclosure;  // no point outside is enclosed
};

// PiecesPointTest's answer for one point.
int PointInPieces(const std::vector<CurvePiece>& pieces, const LPoint& p);
