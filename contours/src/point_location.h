// Point tests against a closed run of curve pieces: inside, outside or on it.
#pragma once

#include <cmath>
#include <cstddef>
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
  // A point with a coordinate that is no number counts as inside. Inline: point tests ask it of
  // many boxes.
  bool Contains(const LPoint& p) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return true;
    }
    return !Empty && Left <= p.x && p.x <= Right && Bottom <= p.y && p.y <= Top;
  }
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

  // A run of pieces that follow each other in the list, so that a point far from them is judged
  // by one test: pieces First to Last - 1.
  struct Block {
    size_t First = 0;
    size_t Last = 0;
    PieceBounds Reach;  // no point outside lies on one of its pieces
    // Where each piece begins exactly where the one before ends, the pieces turn about a point
    // outside this box as their run's chord from its first start to its last end does (made by
    // Prepare).
    PieceBounds Extent;
    bool Joined = true;
  };

  // Cells over the enclosure, for pieces that close on themselves: in a cell that no piece comes
  // near, every point lies inside as the cell's middle does, or outside.
  struct CellGrid {
    double Left = 0;
    double Bottom = 0;
    double Size = 1;
    int Columns = 0;
    int Rows = 0;
    std::vector<signed char> States;  // kCrossed, kNotJudged, or Where of the cell's middle
  };

  // The angle the run of pieces turns about p, which lies on none of them.
  double Turn(const LPoint& p) const;
  // Where of a point that lies on no piece: 1 inside, 0 outside.
  int Enclosed(const LPoint& p) const;
  // Where of p as its cell tells it, -1 where the cell does not (or there are no cells yet); each
  // cell is judged at its first test.
  int WhereByCell(const LPoint& p) const;
  // Makes the blocks' extents, and for pieces that close on themselves the cells: after a few
  // tests, as a loop tested once or twice is not worth them.
  void Prepare() const;
  // The grid of cells over the enclosure, none judged yet.
  void MakeCells() const;
  // Marks the cells the bounds meet (where there are cells) as crossed.
  void MarkCrossed(const PieceBounds& near) const;

  std::vector<Piece> Pieces;
  mutable std::vector<Block> Blocks;
  PieceBounds Reach;      // no point outside lies on a piece
  PieceBounds Enclosure;  // no point outside is enclosed
  bool Closed = false;    // each piece begins exactly where the one before ends, the first too
  mutable int Tests = 0;
  mutable bool Prepared = false;  // the blocks' extents are made
  mutable CellGrid Cells;
};

// PiecesPointTest's answer for one point.
int PointInPieces(const std::vector<CurvePiece>& pieces, const LPoint& p);
