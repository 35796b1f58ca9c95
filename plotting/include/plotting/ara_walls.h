// The tool circle of the Ara modes against the walls of the offset path: the band that the tool
// sweeps from the last placed point to the cursor stops before a wall it would cross, and a
// circle that overlaps a wall beside its length is pushed off it.
#pragma once

#include <cstdint>
#include <vector>

#include "path/trimline.h"
#include "tangrel/records.h"

// One block of the offset path as a wall. G2 and G3 blocks are arcs: the circle about the
// block's centre with its radius, restricted to the arc that runs counter-clockwise from Ps to Pe
// (the whole circle when the block ends where it starts). Every other cut is the straight
// segment from its start to its end; a rapid move (G 0) runs in the air and makes no wall.
struct AraWall {
  bool IsArc = false;
  LINE Segment;
  CIRCLE Circle;
};

// The wall of a block; false for a block that makes none: a rapid move, a straight block without
// length, an arc block without a radius, a block with a coordinate that is not finite.
bool MakeAraWall(const TRIMLINE& block, AraWall& wall);

// The cursor of a tool of radius r whose band runs along the segment `move` from last to the
// cursor stops where the band first meets the arc: on the circle about the arc's centre at the
// arc's radius less r or plus r, where that circle crosses the move's line next to the crossing
// with the arc nearest last, on the side of last. True when it moved the cursor; false when the
// move meets no point of the arc.
bool StopAtArcCrossing(LPoint& cursor, const CIRCLE& arc, const LINE& move, const LPoint& last,
                       double r);

// The cursor of a tool of radius r, whose band starts at last, out of one wall:
// - a move that crosses the wall stops where the tool touches it from the side of last (on the
//   wall's parallel at r, or the arc's circle at its radius less or plus r, along the move);
// - otherwise a tool that overlaps a straight wall beside its length is pushed along the wall's
//   normal to touch it from the side of last, and one that overlaps an arc moves along the move's
//   line (without a move, along the arc's radius) to the nearer position where it touches the
//   arc itself.
// A tool whose circle only touches a wall, or overlaps a straight wall only round its end, stays.
// A cursor at last makes no move. True when the cursor moved.
bool PushOutOfWall(LPoint& cursor, const LPoint& last, double r, const AraWall& wall);

// The walls of an offset path, kept between mouse moves so that a move reads a compact record of
// each block and builds the full wall only for the few blocks within reach of the tool's band.
class AraWalls {
 public:
  // Pushes the cursor out of the walls of the path's blocks, in path order, each wall against the
  // cursor as the walls before it left it (PushOutOfWall); last may be the cursor itself, and then
  // no wall sees a move, only the tool's overlaps are pushed off. Nothing moves for a radius that
  // is not a positive number or a cursor that is not finite. True when the cursor moved. The blocks
  // are read again when the list was replaced, grew or lost blocks since the last call; otherwise
  // nothing is allocated.
  bool Push(LPoint& cursor, const LPoint& last, double r, const TrimLines& path);

 private:
  // What a move reads of a block: the box of the wall; the ends, direction and length of a
  // straight wall; the centre and radius of an arc wall.
  struct Reach {
    int Block = 0;
    bool IsArc = false;
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    double Ux = 0;
    double Uy = 0;
    double Length = 0;
    double R = 0;
  };
  // The band of a tool of radius R from the last point to the cursor: the move's direction and
  // length, and the box of both ends widened by R.
  struct Band {
    double Lx = 0;
    double Ly = 0;
    double Px = 0;
    double Py = 0;
    double Ux = 0;
    double Uy = 0;
    double Length = 0;
    double R = 0;
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    Band(const LPoint& last, const LPoint& cursor, double r);
  };
  void Follow(const TrimLines& path);
  static bool MayMove(const Reach& wall, const Band& band);

  std::vector<Reach> Reaches;
  const TRIMLINE* Data = nullptr;
  int Count = -1;
  uint64_t Stamp = 0;
};
