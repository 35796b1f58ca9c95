// Areas of meeting loops, from the runs between their meeting points.
#include "loop_booleans.h"

#include <cmath>
#include <utility>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_slicing.h"
#include "loop_walk.h"

namespace pocketing {

namespace {

// A point farther than this from a loop is told inside or outside it by the point tests at once;
// the checks of a built area take a point this close to lie on it.
constexpr double kOnLoop = 1e-5;
// Points this far from a loop lie off it for the point tests, which take points within 1e-8 to lie
// on it.
constexpr double kOffLoop = 1e-7;

// Where a slice lies with respect to the other loop: inside or outside it, or along it with the
// insides of the two loops on the same side or on opposite sides.
enum class Place { Outside, Inside, SameSide, OppositeSides };

struct Sense {
  const TrimLines& Loop;
  bool CounterClockwise;
};

Place InsideOrOutside(const XY& p, const TrimLines& loop) {
  return PointInLoop(ToPoint(p), loop) == 1 ? Place::Inside : Place::Outside;
}

// The side of the loop that p lies on, p lying off it (farther than touching) with place the
// loop's place nearest to it: told at p moved on in its direction from that place to where the
// point tests no longer take it to lie on the loop.
Place SideOf(const XY& p, const LoopPlace& place, const TrimLines& loop) {
  const double away = Distance(place.Point, p);
  if (away >= kOffLoop) {
    return InsideOrOutside(p, loop);
  }
  const double scale = kOffLoop / away;
  return InsideOrOutside({place.Point.x + (p.x - place.Point.x) * scale,
                          place.Point.y + (p.y - place.Point.y) * scale},
                         loop);
}

Place SlicePlace(const LoopSlice& slice, const Sense& own, const Sense& other) {
  const Curve c = CurveOf(slice.Elements[slice.Elements.size() / 2]);
  const XY middle = PointAt(c, 0.5);
  const LoopPlace nearest = NearestPlace(other.Loop, middle);
  if (Distance(nearest.Point, middle) > kOnLoop) {
    return InsideOrOutside(middle, other.Loop);
  }
  // A slice runs along the other loop from one meeting point to the next, or not at all: one that
  // passes farther from it than touching is told by its point farthest from it.
  XY farthest = middle;
  LoopPlace farthestPlace = nearest;
  double away = 0;
  for (const XY& p : SlicePoints(slice)) {
    const LoopPlace place = NearestPlace(other.Loop, p);
    const double d = Distance(place.Point, p);
    if (d > away) {
      away = d;
      farthest = p;
      farthestPlace = place;
    }
  }
  if (away > TouchTolerance(farthest)) {
    return SideOf(farthest, farthestPlace, other.Loop);
  }
  const XY t = TangentAt(c, 0.5);
  const XY u = TangentAt(CurveOf(other.Loop.Lines.Data[nearest.Element]), nearest.T);
  const bool alike = t.x * u.x + t.y * u.y > 0;
  return alike == (own.CounterClockwise == other.CounterClockwise) ? Place::SameSide
                                                                   : Place::OppositeSides;
}

// Stitches the slices of the loops that keep accepts and returns the loops made, split by sense:
// those running like loops[0] into same, the others into other. keep is given a slice's loop and
// a function that tells the slice's place with respect to another loop.
template <typename Keep>
void Combine(const std::vector<const TrimLines*>& loops, Keep keep, MARRY<TrimLines>& same,
             MARRY<TrimLines>& other) {
  std::vector<Sense> senses;
  for (const TrimLines* loop : loops) {
    senses.push_back({*loop, LoopSignedArea(*loop) > 0});
  }
  const std::vector<LoopSlice> slices = SliceLoops(loops);
  std::vector<char> kept(slices.size());
  for (size_t i = 0; i < slices.size(); ++i) {
    const LoopSlice& s = slices[i];
    const auto place = [&](int j) { return SlicePlace(s, senses[s.Loop], senses[j]); };
    kept[i] = !s.Elements.empty() && keep(s.Loop, place) ? 1 : 0;
  }
  MARRY<TrimLines> stitched;
  StitchSlices(slices, kept, stitched);
  for (int i = 0; i < stitched.Count; ++i) {
    const bool alike = (LoopSignedArea(stitched.Data[i]) > 0) == senses[0].CounterClockwise;
    (alike ? same : other).Add(stitched.Data[i]);
  }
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

// Whether every point of the loop's elements lies inside or on the loop (or within kOnLoop of it).
bool Within(const TrimLines& loop, const TrimLines& around) {
  const PreparedLoop test(around);
  for (const XY& p : LoopPoints(loop)) {
    if (test.Where(ToPoint(p)) == 0 && Distance(NearestPlace(around, p).Point, p) > kOnLoop) {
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

// The loop run the other way round.
TrimLines ReversedLoop(const TrimLines& loop) {
  TrimLines out;
  for (int i = loop.Lines.Count - 1; i >= 0; --i) {
    out.Lines.Add(Reversed(loop.Lines.Data[i]));
  }
  return out;
}

// Where the runs of loop a between the points where it meets loop b lie with respect to b.
struct RunPlaces {
  bool Inside = false;
  bool Outside = false;
  bool SameSide = false;
  bool OppositeSides = false;

  bool Along() const { return SameSide || OppositeSides; }
};

// The runs of loop a between the points where it meets loop b, each with its place with respect
// to b (Outside for the empty runs of points that lie close together).
std::vector<std::pair<LoopSlice, Place>> PlacedRuns(const TrimLines& a, const TrimLines& b) {
  const Sense senses[] = {{a, LoopSignedArea(a) > 0}, {b, LoopSignedArea(b) > 0}};
  std::vector<std::pair<LoopSlice, Place>> runs;
  for (LoopSlice& slice : SliceLoops({&a, &b})) {
    if (slice.Loop == 0) {
      const Place p =
          slice.Elements.empty() ? Place::Outside : SlicePlace(slice, senses[0], senses[1]);
      runs.emplace_back(std::move(slice), p);
    }
  }
  return runs;
}

void Note(RunPlaces& places, Place p) {
  places.Inside = places.Inside || p == Place::Inside;
  places.Outside = places.Outside || p == Place::Outside;
  places.SameSide = places.SameSide || p == Place::SameSide;
  places.OppositeSides = places.OppositeSides || p == Place::OppositeSides;
}

RunPlaces PlacesOfRuns(const TrimLines& a, const TrimLines& b) {
  RunPlaces places;
  for (const auto& [slice, p] : PlacedRuns(a, b)) {
    if (!slice.Elements.empty()) {
      Note(places, p);
    }
  }
  return places;
}

// Whether hole lies inside outer and meets it at single points only: no loop runs round the area
// between them, which is outer with hole as an island.
bool TouchesFromInside(const TrimLines& hole, const TrimLines& outer) {
  const RunPlaces places = PlacesOfRuns(hole, outer);
  return places.Inside && !places.Outside && !places.Along();
}

// The runs of a loop without area (a run there and back) that lie outside hole or along it, each
// joined with its way back into a run there and back of its own.
void SlitDifference(const TrimLines& slit, const TrimLines& hole, MARRY<TrimLines>& out) {
  MARRY<TrimLines> one;
  MARRY<TrimLines> other;
  Combine(
      {&slit, &hole},
      [](int loop, const auto& place) { return loop == 0 && place(1) != Place::Inside; }, one,
      other);
  out.Append(one);
  out.Append(other);
}

}  // namespace

bool LoopDifference(const TrimLines& outer, const TrimLines& givenHole, MARRY<TrimLines>& out) {
  if (!EnclosesArea(outer)) {
    SlitDifference(outer, givenHole, out);
    return true;
  }
  // The hole bounds the area the other way round from outer.
  const bool sameSense = (LoopSignedArea(givenHole) > 0) == (LoopSignedArea(outer) > 0);
  const TrimLines hole = sameSense ? ReversedLoop(givenHole) : givenHole;
  if (TouchesFromInside(hole, outer)) {
    return false;
  }
  MARRY<TrimLines> loops;
  MARRY<TrimLines> reversed;
  Combine(
      {&outer, &hole},
      [](int loop, const auto& place) {
        const Place p = place(1 - loop);
        return loop == 0 ? p == Place::Outside || p == Place::OppositeSides : p == Place::Inside;
      },
      loops, reversed);
  // A loop without area (where the hole runs a hair from outer, the run there and back) has no
  // sense to tell by: the cutter fits there.
  for (int i = 0; i < reversed.Count; ++i) {
    if (!EnclosesArea(reversed.Data[i])) {
      loops.Add(reversed.Data[i]);
    }
  }
  // A tolerance of a square micron per element for the areas the arcs' chords leave out.
  const double slack = 1e-6 * (outer.Lines.Count + hole.Lines.Count);
  const double least = std::fabs(LoopSignedArea(outer)) - std::fabs(LoopSignedArea(hole));
  if (!Clear(hole, loops) || TotalArea(loops) < least - slack) {
    return false;
  }
  // Nothing is left of outer only where the hole covers it.
  if (loops.Count == 0 && !Within(outer, hole)) {
    return false;
  }
  out.Append(loops);
  return true;
}

bool LoopsUnion(const MARRY<TrimLines>& holes, MARRY<TrimLines>& out, MARRY<TrimLines>& enclosed) {
  if (holes.Count == 0) {
    return true;
  }
  std::vector<const TrimLines*> loops;
  for (int i = 0; i < holes.Count; ++i) {
    loops.push_back(&holes.Data[i]);
  }
  // A run stays where no other hole covers it; of runs that holes share with their insides on
  // one side, the first hole's.
  const auto keep = [count = holes.Count](int loop, const auto& place) {
    for (int j = 0; j < count; ++j) {
      const Place p = j == loop ? Place::Outside : place(j);
      if (p == Place::Inside || p == Place::OppositeSides || (p == Place::SameSide && j < loop)) {
        return false;
      }
    }
    return true;
  };
  MARRY<TrimLines> outlines;
  MARRY<TrimLines> inner;
  Combine(loops, keep, outlines, inner);
  for (const TrimLines* loop : loops) {
    if (!Covered(*loop, outlines)) {
      return false;
    }
  }
  out.Append(outlines);
  enclosed.Append(inner);
  return true;
}

bool LoopInside(const TrimLines& a, const TrimLines& b) {
  // A loop that does not meet b lies wholly on one side of it; a point that reads as on b (its
  // on-test reaches farther than the loops' meeting) tells nothing, the next one does.
  const PreparedLoop test(b);
  for (int i = 0; i < a.Lines.Count; ++i) {
    for (const XY& p : CurvePoints({CurveOf(a.Lines.Data[i])})) {
      const int where = test.Where(ToPoint(p));
      if (where != 2) {
        return where == 1;
      }
    }
  }
  return false;
}

bool LoopWithin(const TrimLines& a, const TrimLines& b) {
  const RunPlaces places = PlacesOfRuns(a, b);
  return places.Inside && !places.Outside;
}

bool LoopReachesInside(const TrimLines& a, const TrimLines& b) {
  return PlacesOfRuns(a, b).Inside;
}

IslandReach ReachInto(const TrimLines& island, const TrimLines& outer) {
  // A run there and back is cut only where it runs into the island; along it the cutter fits.
  if (!EnclosesArea(outer)) {
    return PlacesOfRuns(outer, island).Inside ? IslandReach::Cuts : IslandReach::None;
  }
  if (!LoopsMeet(island, outer)) {
    if (LoopInside(island, outer)) {
      return IslandReach::Island;
    }
    return LoopInside(outer, island) ? IslandReach::Cuts : IslandReach::None;
  }
  const Sense senses[] = {{island, LoopSignedArea(island) > 0}, {outer, LoopSignedArea(outer) > 0}};
  const std::vector<LoopSlice> slices = SliceLoops({&island, &outer});
  const auto places = [&](int loop) {
    RunPlaces found;
    for (const LoopSlice& slice : slices) {
      if (slice.Loop == loop && !slice.Elements.empty()) {
        Note(found, SlicePlace(slice, senses[loop], senses[1 - loop]));
      }
    }
    return found;
  };
  const RunPlaces in = places(0);
  if (in.Inside) {
    return in.Outside || in.Along() ? IslandReach::Cuts : IslandReach::Island;
  }
  if (in.SameSide) {
    return IslandReach::Cuts;
  }
  // The island runs outside the outer loop or along it from outside: it reaches in only where the
  // outer loop runs inside it.
  const RunPlaces out = places(1);
  return out.Inside || out.SameSide ? IslandReach::Cuts : IslandReach::None;
}

bool LoopsOverlap(const TrimLines& a, const TrimLines& b) {
  return ReachInto(a, b) != IslandReach::None;
}

bool IslandOfArea(const TrimLines& hole, const TrimLines& outer) {
  return !LoopsMeet(hole, outer) ? LoopInside(hole, outer) : TouchesFromInside(hole, outer);
}

void SlitsAlong(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out) {
  const std::vector<std::pair<LoopSlice, Place>> runs = PlacedRuns(outer, hole);
  const int n = static_cast<int>(runs.size());
  const auto slit = [&](int i) { return runs[i].second == Place::SameSide; };
  for (int first = 0; first < n; ++first) {
    // Runs follow each other in loop order; a slit starts where the run before is none.
    if (!slit(first) || slit((first + n - 1) % n)) {
      continue;
    }
    std::vector<TRIMLINE> there;
    for (int i = first; slit(i); i = (i + 1) % n) {
      there.insert(there.end(), runs[i].first.Elements.begin(), runs[i].first.Elements.end());
    }
    TrimLines loop;
    for (const TRIMLINE& e : there) {
      loop.Lines.Add(e);
    }
    for (auto e = there.rbegin(); e != there.rend(); ++e) {
      loop.Lines.Add(Reversed(*e));
    }
    out.Add(loop);
  }
}

bool EnclosesArea(const TrimLines& loop) {
  return EnclosesArea(LoopSignedArea(loop), loop);
}

bool EnclosesArea(double signedArea, const TrimLines& loop) {
  return std::fabs(signedArea) > kPointTolerance * TrimLinesLength(loop);
}

}  // namespace pocketing
