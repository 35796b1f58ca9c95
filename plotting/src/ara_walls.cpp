#include "plotting/ara_walls.h"

#include <algorithm>
#include <cmath>

#include "document/element_tests.h"
#include "plotting/path_shapes.h"
#include "tangrel/tangrel.h"

namespace {

// A point lies on a wall or on the move within this distance.
constexpr double kOnWall = 1e-8;
// What the compact test of a wall allows beyond the exact tests, well above their tolerances.
constexpr double kReachSlack = 1e-6;

// The segment from a to b; false when they coincide.
bool SegmentFrom(const LPoint& a, const LPoint& b, LINE& line) {
  if (SamePointXY(a, b)) {
    return false;
  }
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  return true;
}

enum class WallKind { None, Straight, Arc };

// G2 and G3 blocks with a radius are arcs, other cuts with a length straight walls; a rapid move
// runs in the air and is no wall.
WallKind KindOfWall(const TRIMLINE& block) {
  if (block.G == kRapidMotion || !IsFinitePoint(block.Start) || !IsFinitePoint(block.End)) {
    return WallKind::None;
  }
  if (!IsArcCode(block.G)) {
    return SamePointXY(block.Start, block.End) ? WallKind::None : WallKind::Straight;
  }
  const double r = std::fabs(block.R);
  return r > 0 && std::isfinite(r) && IsFinitePoint(block.Center) ? WallKind::Arc : WallKind::None;
}

CIRCLE CircleAbout(double cx, double cy, double r) {
  CIRCLE circle;
  CircleFromXY(&circle, cx, cy, r, 1);
  return circle;
}

void MoveCursor(LPoint& cursor, const LPoint& to) {
  cursor.x = ZeroSnap(to.x);
  cursor.y = ZeroSnap(to.y);
}

// The one of a and b nearer to ref (a on a tie).
LPoint Nearer(const LPoint& ref, const LPoint& a, const LPoint& b) {
  LPoint nearer;
  NearerPoint(nearer, ref, a, b);
  return nearer;
}

bool PushOutOfStraightWall(LPoint& cursor, const LPoint& last, double r, const LINE& wall) {
  const CIRCLE tool = CircleAbout(cursor.x, cursor.y, r);
  const bool overlaps = _hanbetucl(&tool, &wall) == 1;
  LINE above;
  LINE below;
  if (!_sd(&above, &wall, r) || !_sd(&below, &wall, -r)) {
    return false;
  }
  bool moved = false;
  LINE move;
  LPoint crossing;
  LPoint onAbove;
  LPoint onBelow;
  if (SegmentFrom(last, cursor, move) && _ss(&crossing, &move, &wall) &&
      _Onthisl(&move, &crossing, kOnWall) && _Onthisl(&wall, &crossing, kOnWall) &&
      _ss(&onAbove, &above, &move) && _ss(&onBelow, &below, &move)) {
    MoveCursor(cursor, Nearer(last, onAbove, onBelow));
    moved = true;
  }
  if (!overlaps) {
    return moved;
  }
  LINE normal;
  LPoint foot;
  if (_sl(&normal, &wall, &cursor) && _ss(&onAbove, &above, &normal) &&
      _ss(&onBelow, &below, &normal) && _ss(&foot, &normal, &wall) &&
      _Onthisl(&wall, &foot, kOnWall)) {
    MoveCursor(cursor, Nearer(last, onAbove, onBelow));
    moved = true;
  }
  return moved;
}

// The crossing of the move's line with the circle of the given radius about the arc's centre that
// lies nearest to `near` (the first on a tie); false when they do not meet.
bool CrossingAtRadius(const CIRCLE& arc, const LINE& move, double radius, const LPoint& near,
                      LPoint& out) {
  const CIRCLE circle = CircleAbout(arc.cx, arc.cy, radius);
  LPoint first;
  LPoint second;
  if (!_sr(&first, &second, &move, &circle)) {
    return false;
  }
  out = Nearer(near, first, second);
  return true;
}

// CrossingAtRadius nearest the cursor, where the tool touches the arc itself.
bool TouchingPosition(const CIRCLE& arc, const LINE& move, double radius, double r,
                      const LPoint& cursor, LPoint& out) {
  if (!CrossingAtRadius(arc, move, radius, cursor, out)) {
    return false;
  }
  const CIRCLE tool = CircleAbout(out.x, out.y, r);
  LPoint touch;
  return _contcc(&touch, &arc, &tool) && _Onthisc(&arc, &touch, kOnWall);
}

bool PushOutOfArcWall(LPoint& cursor, const LPoint& last, double r, const CIRCLE& arc) {
  const CIRCLE tool = CircleAbout(cursor.x, cursor.y, r);
  const bool overlaps = _hanbetucc(&tool, &arc) >= 1;
  LINE move;
  const bool hasMove = SegmentFrom(last, cursor, move);
  if (hasMove && StopAtArcCrossing(cursor, arc, move, last, r)) {
    return true;
  }
  // Without a move the tool moves along the arc's radius through it.
  if (!overlaps || (!hasMove && !SegmentFrom(LPoint(arc.cx, arc.cy), cursor, move))) {
    return false;
  }
  LPoint inner;
  LPoint outer;
  const bool hasInner = TouchingPosition(arc, move, arc.R - r, r, cursor, inner);
  const bool hasOuter = TouchingPosition(arc, move, arc.R + r, r, cursor, outer);
  const double toInner = hasInner ? _pplength(&cursor, &inner) : 0;
  const double toOuter = hasOuter ? _pplength(&cursor, &outer) : 0;
  if (hasInner && (!hasOuter || toInner < toOuter)) {
    MoveCursor(cursor, inner);
    return true;
  }
  if (hasOuter && (!hasInner || toOuter < toInner)) {
    MoveCursor(cursor, outer);
    return true;
  }
  return false;
}

double Squared(double v) {
  return v * v;
}

double Cross(double ux, double uy, double vx, double vy) {
  return ux * vy - uy * vx;
}

// Both (px, py) and (qx, qy) lie on one side of the line through (ax, ay) along the unit vector
// (ux, uy), farther from it than the slack.
bool OneSide(double ax, double ay, double ux, double uy, double px, double py, double qx,
             double qy) {
  const double sp = Cross(ux, uy, px - ax, py - ay);
  const double sq = Cross(ux, uy, qx - ax, qy - ay);
  return (sp > kReachSlack && sq > kReachSlack) || (sp < -kReachSlack && sq < -kReachSlack);
}

}  // namespace

bool MakeAraWall(const TRIMLINE& block, AraWall& wall) {
  const WallKind kind = KindOfWall(block);
  wall.IsArc = kind == WallKind::Arc;
  if (kind == WallKind::Straight) {
    LineFromPoints(&wall.Segment, block.Start, block.End, 1);
    wall.Segment.Segment = 1;
  } else if (kind == WallKind::Arc) {
    CircleFromXY(&wall.Circle, block.Center.x, block.Center.y, std::fabs(block.R), 1);
    const BlockShape shape = ShapeOfBlock(block);
    if (shape.Type == BlockShape::Arc) {
      SetCircleEnds(&wall.Circle, shape.From, shape.To);
      SetCircleArc(&wall.Circle, 1);
    }
  }
  return kind != WallKind::None;
}

bool StopAtArcCrossing(LPoint& cursor, const CIRCLE& arc, const LINE& move, const LPoint& last,
                       double r) {
  LPoint q1;
  LPoint q2;
  if (!_sr(&q1, &q2, &move, &arc)) {
    return false;
  }
  const bool meets1 = _Onthisc(&arc, &q1, kOnWall) && _Onthisl(&move, &q1, 0);
  const bool meets2 = _Onthisc(&arc, &q2, kOnWall) && _Onthisl(&move, &q2, 0);
  if (!meets1 && !meets2) {
    return false;
  }
  const LPoint first = meets1 && meets2 ? Nearer(last, q1, q2) : (meets1 ? q1 : q2);
  LPoint inner;
  LPoint outer;
  const bool hasInner = CrossingAtRadius(arc, move, arc.R - r, first, inner);
  const bool hasOuter = CrossingAtRadius(arc, move, arc.R + r, first, outer);
  if (!hasInner && !hasOuter) {
    return false;
  }
  if (hasInner && (!hasOuter || _pplength(&inner, &last) <= _pplength(&outer, &last))) {
    MoveCursor(cursor, inner);
  } else {
    MoveCursor(cursor, outer);
  }
  return true;
}

bool PushOutOfWall(LPoint& cursor, const LPoint& last, double r, const AraWall& wall) {
  return wall.IsArc ? PushOutOfArcWall(cursor, last, r, wall.Circle)
                    : PushOutOfStraightWall(cursor, last, r, wall.Segment);
}

bool AraWalls::Push(LPoint& cursor, const LPoint& last, double r, const TrimLines& path) {
  if (!(r > 0) || !std::isfinite(r) || !IsFinitePoint(cursor) || !IsFinitePoint(last)) {
    return false;
  }
  Follow(path);
  bool moved = false;
  Band band(last, cursor, r);
  AraWall wall;
  for (const Reach& reach : Reaches) {
    if (MayMove(reach, band) && MakeAraWall(path.Lines.Data[reach.Block], wall) &&
        PushOutOfWall(cursor, last, r, wall)) {
      moved = true;
      band = Band(last, cursor, r);
    }
  }
  return moved;
}

void AraWalls::Follow(const TrimLines& path) {
  const MARRY<TRIMLINE>& blocks = path.Lines;
  if (blocks.Data == Data && blocks.Count == Count && blocks.Stamp() == Stamp) {
    return;
  }
  Reaches.clear();
  Reaches.reserve(blocks.Count);
  for (int i = 0; i < blocks.Count; ++i) {
    const TRIMLINE& block = blocks.Data[i];
    const WallKind kind = KindOfWall(block);
    if (kind == WallKind::None) {
      continue;
    }
    Reach reach;
    reach.Block = i;
    reach.IsArc = kind == WallKind::Arc;
    if (reach.IsArc) {
      reach.X1 = block.Center.x;
      reach.Y1 = block.Center.y;
      reach.R = std::fabs(block.R);
      reach.MinX = reach.X1 - reach.R;
      reach.MaxX = reach.X1 + reach.R;
      reach.MinY = reach.Y1 - reach.R;
      reach.MaxY = reach.Y1 + reach.R;
    } else {
      reach.X1 = block.Start.x;
      reach.Y1 = block.Start.y;
      reach.X2 = block.End.x;
      reach.Y2 = block.End.y;
      reach.Length = std::sqrt(Squared(reach.X2 - reach.X1) + Squared(reach.Y2 - reach.Y1));
      reach.Ux = (reach.X2 - reach.X1) / reach.Length;
      reach.Uy = (reach.Y2 - reach.Y1) / reach.Length;
      reach.MinX = std::min(reach.X1, reach.X2);
      reach.MaxX = std::max(reach.X1, reach.X2);
      reach.MinY = std::min(reach.Y1, reach.Y2);
      reach.MaxY = std::max(reach.Y1, reach.Y2);
    }
    Reaches.push_back(reach);
  }
  Data = blocks.Data;
  Count = blocks.Count;
  Stamp = blocks.Stamp();
}

AraWalls::Band::Band(const LPoint& last, const LPoint& cursor, double r)
    : Lx(last.x), Ly(last.y), Px(cursor.x), Py(cursor.y), R(r) {
  Length = std::sqrt(Squared(Px - Lx) + Squared(Py - Ly));
  if (Length > 0) {
    Ux = (Px - Lx) / Length;
    Uy = (Py - Ly) / Length;
  }
  const double reach = r + kReachSlack;
  MinX = std::min(Lx, Px) - reach;
  MaxX = std::max(Lx, Px) + reach;
  MinY = std::min(Ly, Py) - reach;
  MaxY = std::max(Ly, Py) + reach;
}

// A necessary condition of PushOutOfWall moving the cursor: the wall meets the band's box, and
// for a straight wall the tool's circle reaches the wall's line with its foot on the wall or the
// move may cross the wall; for an arc the tool's circle reaches the arc's circle or the move may
// cross that circle.
bool AraWalls::MayMove(const Reach& wall, const Band& band) {
  if (wall.MaxX < band.MinX || wall.MinX > band.MaxX || wall.MaxY < band.MinY ||
      wall.MinY > band.MaxY) {
    return false;
  }
  const double reach = band.R + kReachSlack;
  if (!wall.IsArc) {
    const double px = band.Px - wall.X1;
    const double py = band.Py - wall.Y1;
    const double along = wall.Ux * px + wall.Uy * py;
    if (std::fabs(Cross(wall.Ux, wall.Uy, px, py)) < reach && along >= -kReachSlack &&
        along <= wall.Length + kReachSlack) {
      return true;
    }
    return band.Length > 0 &&
           !OneSide(wall.X1, wall.Y1, wall.Ux, wall.Uy, band.Lx, band.Ly, band.Px, band.Py) &&
           !OneSide(band.Lx, band.Ly, band.Ux, band.Uy, wall.X1, wall.Y1, wall.X2, wall.Y2);
  }
  const double fromCursor = Squared(band.Px - wall.X1) + Squared(band.Py - wall.Y1);
  const double inside = wall.R - reach;
  if ((inside <= 0 || fromCursor > Squared(inside)) && fromCursor < Squared(wall.R + reach)) {
    return true;
  }
  if (band.Length == 0) {
    return false;
  }
  const double fromLast = Squared(band.Lx - wall.X1) + Squared(band.Ly - wall.Y1);
  const double rim = wall.R - kReachSlack;
  if (rim > 0 && std::max(fromCursor, fromLast) < Squared(rim)) {
    return false;
  }
  const double t =
      std::clamp((wall.X1 - band.Lx) * band.Ux + (wall.Y1 - band.Ly) * band.Uy, 0.0, band.Length);
  return Squared(band.Lx + t * band.Ux - wall.X1) + Squared(band.Ly + t * band.Uy - wall.Y1) <=
         Squared(wall.R + kReachSlack);
}
