// Loops as sequences of straight and circular pieces, measured with arcs as arcs.
#pragma once

#include <vector>

#include "tangrel/records.h"

// One piece of a loop: straight when Sense is 0, else an arc about Center with radius R,
// counter-clockwise from Start to End for Sense 1 and clockwise for -1; an arc whose end
// coincides with its start is the whole circle.
struct CurvePiece {
  LPoint Start;
  LPoint End;
  LPoint Center;
  double R = 0;
  int Sense = 0;
};

// Whether the piece is an arc whose end coincides with its start.
bool IsWholeCircle(const CurvePiece& piece);

// The bounded segment from a to b (Segment and EndsSet set, Dir 1).
LINE ChordLine(const LPoint& a, const LPoint& b);

// The arc of a piece as a geometry record, its ends in the library's counter-clockwise order.
CIRCLE PieceCircle(const CurvePiece& piece);

// Adds what one piece adds to the signed area of the loop it belongs to.
void AddPieceSignedArea(double& area, const CurvePiece& piece);

// Signed area enclosed by the pieces taken in order, with each arc's circular segment counted:
// positive when they run counter-clockwise.
double PiecesSignedArea(const std::vector<CurvePiece>& pieces);
