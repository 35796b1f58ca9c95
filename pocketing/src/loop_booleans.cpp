// Areas of meeting loops, from the runs between their meeting points.
#include "loop_booleans.h"

#include <cmath>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_slicing.h"
#include "loop_walk.h"

namespace pocketing {

namespace {

// A point this close to a loop lies on it: the meeting points of the slicing are merged within a
// tenth of it, so that the runs of two loops that overlap read as lying on each other.
constexpr double kOnLoop = 1e-5;

// Where a slice lies with respect to the other loop: inside or outside it, or along it with the
// insides of the two loops on the same side or on opposite sides.
enum class Place { Outside, Inside, SameSide, OppositeSides };

struct Sense {
  const TrimLines& Loop;
  bool CounterClockwise;
};

Place SlicePlace(const LoopSlice& slice, const Sense& own, const Sense& other) {
  const Curve c = CurveOf(slice.Elements[slice.Elements.size() / 2]);
  const XY middle = PointAt(c, 0.5);
  const LoopPlace nearest = NearestPlace(other.Loop, middle);
  if (Distance(nearest.Point, middle) > kOnLoop) {
    return PointInLoop(ToPoint(middle), other.Loop) == 1 ? Place::Inside : Place::Outside;
  }
  const XY t = TangentAt(c, 0.5);
  const XY u = TangentAt(CurveOf(other.Loop.Lines.Data[nearest.Element]), nearest.T);
  const bool alike = t.x * u.x + t.y * u.y > 0;
  return alike == (own.CounterClockwise == other.CounterClockwise) ? Place::SameSide
                                                                   : Place::OppositeSides;
}

// Stitches the slices of a (loop 0) and b (loop 1) that keep accepts and returns the loops
// running like a.
template <typename Keep>
MARRY<TrimLines> Combine(const TrimLines& a, const TrimLines& b, Keep keep) {
  const Sense senses[2] = {{a, LoopSignedArea(a) > 0}, {b, LoopSignedArea(b) > 0}};
  const std::vector<LoopSlice> slices = SliceLoops({&a, &b});
  std::vector<char> kept(slices.size());
  for (size_t i = 0; i < slices.size(); ++i) {
    const LoopSlice& s = slices[i];
    kept[i] = !s.Elements.empty() && keep(s.Loop, SlicePlace(s, senses[s.Loop], senses[1 - s.Loop]))
                  ? 1
                  : 0;
  }
  MARRY<TrimLines> loops;
  StitchSlices(slices, kept, loops);
  MARRY<TrimLines> out;
  for (int i = 0; i < loops.Count; ++i) {
    if ((LoopSignedArea(loops.Data[i]) > 0) == senses[0].CounterClockwise) {
      out.Add(loops.Data[i]);
    }
  }
  return out;
}

// Where p lies with respect to the loops: 1 strictly inside one of them, 2 on one, else 0.
int PointInLoops(const XY& p, const MARRY<TrimLines>& loops) {
  int where = 0;
  for (int i = 0; i < loops.Count && where != 1; ++i) {
    if (Distance(NearestPlace(loops.Data[i], p).Point, p) <= kOnLoop) {
      where = 2;
    } else if (PointInLoop(ToPoint(p), loops.Data[i]) == 1) {
      where = 1;
    }
  }
  return where;
}

double TotalArea(const MARRY<TrimLines>& loops) {
  double sum = 0;
  for (int i = 0; i < loops.Count; ++i) {
    sum += std::fabs(LoopSignedArea(loops.Data[i]));
  }
  return sum;
}

// Whether every point of the loop's elements lies inside or on the loops.
bool Covered(const TrimLines& loop, const MARRY<TrimLines>& loops) {
  for (const XY& p : LoopPoints(loop)) {
    if (PointInLoops(p, loops) == 0) {
      return false;
    }
  }
  return true;
}

// Whether no point of the loop's elements lies strictly inside the loops.
bool Clear(const TrimLines& loop, const MARRY<TrimLines>& loops) {
  for (const XY& p : LoopPoints(loop)) {
    if (PointInLoops(p, loops) == 1) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool LoopDifference(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out) {
  const MARRY<TrimLines> loops = Combine(outer, hole, [](int loop, Place place) {
    return loop == 0 ? place == Place::Outside || place == Place::OppositeSides
                     : place == Place::Inside;
  });
  // A tolerance of a square micron per element for the areas the arcs' chords leave out.
  const double slack = 1e-6 * (outer.Lines.Count + hole.Lines.Count);
  const double least = std::fabs(LoopSignedArea(outer)) - std::fabs(LoopSignedArea(hole));
  if (!Clear(hole, loops) || TotalArea(loops) < least - slack) {
    return false;
  }
  out.Append(loops);
  return true;
}

bool LoopUnion(const TrimLines& a, const TrimLines& b, MARRY<TrimLines>& out) {
  const MARRY<TrimLines> loops = Combine(a, b, [](int loop, Place place) {
    return place == Place::Outside || (place == Place::SameSide && loop == 0);
  });
  if (loops.Count == 0 || !Covered(a, loops) || !Covered(b, loops)) {
    return false;
  }
  out.Append(loops);
  return true;
}

bool LoopInside(const TrimLines& a, const TrimLines& b) {
  return a.Lines.Count > 0 && PointInLoop(a.Lines.Data[0].Start, b) == 1;
}

}  // namespace pocketing
