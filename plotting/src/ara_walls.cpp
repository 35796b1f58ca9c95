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

bool IsFinite(const LPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool SameXY(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0;
}

// The segment from a to b; false when they coincide.
bool SegmentFrom(const LPoint& a, const LPoint& b, LINE& line) {
  if (SameXY(a, b)) {
    return false;
  }
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  return true;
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
  if (!SegmentFrom(last, cursor, move)) {
    return false;
  }
  if (StopAtArcCrossing(cursor, arc, move, last, r)) {
    return true;
  }
  if (!overlaps) {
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

double Cross(double ux, double uy, double vx, double vy) {
  return ux * vy - uy * vx;
}

// Both (px, py) and (qx, qy) lie on one side of the line through (ax, ay) along (ux, uy) of length
// len, farther from it than the slack.
bool OneSide(double ax, double ay, double ux, double uy, double len, double px, double py,
             double qx, double qy) {
  const double sp = Cross(ux, uy, px - ax, py - ay);
  const double sq = Cross(ux, uy, qx - ax, qy - ay);
  const double slack = kReachSlack * len;
  return (sp > slack && sq > slack) || (sp < -slack && sq < -slack);
}

}  // namespace

bool MakeAraWall(const TRIMLINE& block, AraWall& wall) {
  if (!IsFinite(block.Start) || !IsFinite(block.End)) {
    return false;
  }
  wall.IsArc = block.G == 2 || block.G == 3;
  if (!wall.IsArc) {
    return SegmentFrom(block.Start, block.End, wall.Segment);
  }
  const double r = std::fabs(block.R);
  if (!(r > 0) || !std::isfinite(r) || !IsFinite(block.Center)) {
    return false;
  }
  CircleFromXY(&wall.Circle, block.Center.x, block.Center.y, r, 1);
  const BlockShape shape = ShapeOfBlock(block);
  if (shape.Type == BlockShape::Arc) {
    SetCircleEnds(&wall.Circle, shape.From, shape.To);
    SetCircleArc(&wall.Circle, 1);
  }
  return true;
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
  if (!(r > 0) || !std::isfinite(r) || !IsFinite(cursor) || !IsFinite(last)) {
    return false;
  }
  Follow(path);
  bool moved = false;
  AraWall wall;
  for (const Reach& reach : reach_) {
    if (MayMove(reach, cursor, last, r) && MakeAraWall(path.Lines.Data[reach.Block], wall)) {
      moved = PushOutOfWall(cursor, last, r, wall) || moved;
    }
  }
  return moved;
}

void AraWalls::Invalidate() {
  data_ = nullptr;
  count_ = -1;
}

void AraWalls::Follow(const TrimLines& path) {
  const MARRY<TRIMLINE>& blocks = path.Lines;
  if (blocks.Data == data_ && blocks.Count == count_ && blocks.Stamp() == stamp_) {
    return;
  }
  reach_.clear();
  AraWall wall;
  for (int i = 0; i < blocks.Count; ++i) {
    if (!MakeAraWall(blocks.Data[i], wall)) {
      continue;
    }
    Reach reach;
    reach.Block = i;
    reach.IsArc = wall.IsArc;
    if (wall.IsArc) {
      reach.X1 = wall.Circle.cx;
      reach.Y1 = wall.Circle.cy;
      reach.R = wall.Circle.R;
    } else {
      reach.X1 = wall.Segment.Ps.x;
      reach.Y1 = wall.Segment.Ps.y;
      reach.X2 = wall.Segment.Pe.x;
      reach.Y2 = wall.Segment.Pe.y;
    }
    reach_.push_back(reach);
  }
  data_ = blocks.Data;
  count_ = blocks.Count;
  stamp_ = blocks.Stamp();
}

// A necessary condition of PushOutOfWall moving the cursor: for a straight wall, the tool's
// circle reaches the wall's line with its foot on the wall, or the move may cross the wall; for
// an arc, the tool's circle reaches the arc's circle, or the move may cross that circle.
bool AraWalls::MayMove(const Reach& wall, const LPoint& cursor, const LPoint& last, double r) {
  const double reach = r + kReachSlack;
  const double mx = cursor.x - last.x;
  const double my = cursor.y - last.y;
  const double moveLength = std::hypot(mx, my);
  if (!wall.IsArc) {
    const double ux = wall.X2 - wall.X1;
    const double uy = wall.Y2 - wall.Y1;
    const double length = std::hypot(ux, uy);
    const double px = cursor.x - wall.X1;
    const double py = cursor.y - wall.Y1;
    const double along = ux * px + uy * py;
    if (std::fabs(Cross(ux, uy, px, py)) < reach * length && along >= -kReachSlack * length &&
        along <= length * (length + kReachSlack)) {
      return true;
    }
    return moveLength > 0 &&
           !OneSide(wall.X1, wall.Y1, ux, uy, length, last.x, last.y, cursor.x, cursor.y) &&
           !OneSide(last.x, last.y, mx, my, moveLength, wall.X1, wall.Y1, wall.X2, wall.Y2);
  }
  const double fromCursor = std::hypot(cursor.x - wall.X1, cursor.y - wall.Y1);
  if (std::fabs(fromCursor - wall.R) < reach) {
    return true;
  }
  const double fromLast = std::hypot(last.x - wall.X1, last.y - wall.Y1);
  if (moveLength == 0 || std::max(fromCursor, fromLast) < wall.R - kReachSlack) {
    return false;
  }
  const double t = std::clamp(
      ((wall.X1 - last.x) * mx + (wall.Y1 - last.y) * my) / (moveLength * moveLength), 0.0, 1.0);
  const double nearest = std::hypot(last.x + t * mx - wall.X1, last.y + t * my - wall.Y1);
  return nearest <= wall.R + kReachSlack;
}
