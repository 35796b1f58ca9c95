// The clearance guard.
#include "pocketing/cut_clearance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "band_bounds.h"
#include "contours/loop_measures.h"
#include "curve_gap.h"
#include "loop_booleans.h"
#include "loop_distance.h"
#include "loop_shapes.h"
#include "path/depth_actions.h"
#include "shared_work.h"

using namespace pocketing;

namespace {

// The loops that bound the region: the walls but those that lie within another (the kept parts of
// a contour that crosses itself may nest), and the islands.
std::vector<const TrimLines*> BoundaryLoops(const CutRegion& region) {
  const MARRY<TrimLines>& walls = region.Walls;
  std::vector<char> inner(static_cast<size_t>(walls.Count), 0);
  std::vector<const TrimLines*> loops;
  for (int i = 0; i < walls.Count; ++i) {
    for (int j = 0; j < walls.Count && inner[i] == 0; ++j) {
      inner[i] = j != i && LoopWithin(walls.Data[i], walls.Data[j]) ? 1 : 0;
    }
    if (inner[i] == 0) {
      loops.push_back(&walls.Data[i]);
    }
  }
  for (int i = 0; i < region.Islands.Count; ++i) {
    loops.push_back(&region.Islands.Data[i]);
  }
  return loops;
}

Box Grown(const Box& b, double margin) {
  return {b.Left - margin, b.Right + margin, b.Bottom - margin, b.Top + margin};
}

// How far apart two boxes lie, 0 where they meet.
double BoxGap(const Box& a, const Box& b) {
  const double dx = std::max({a.Left - b.Right, b.Left - a.Right, 0.0});
  const double dy = std::max({a.Bottom - b.Top, b.Bottom - a.Top, 0.0});
  return std::hypot(dx, dy);
}

}  // namespace

namespace pocketing {

// The walls and islands of a region made ready for the guard's measures, of distances up to reach.
class RegionBounds {
 public:
  RegionBounds(const CutRegion& region, double reach)
      : RegionBounds(ShapesOf(BoundaryLoops(region)), region, reach) {}

  // Whether p lies in the region, on its walls and islands included.
  bool Holds(const XY& p) const {
    const LPoint point = ToPoint(p);
    const auto onOrInside = [&](const PreparedLoop& wall) { return wall.Where(point) > 0; };
    const auto inside = [&](const PreparedLoop& island) { return island.Where(point) == 1; };
    return (Walls.empty() || std::any_of(Walls.begin(), Walls.end(), onOrInside)) &&
           std::none_of(Islands.begin(), Islands.end(), inside);
  }

  // The least gap from c to the walls and islands and the first place on c where it is reached,
  // where it is below limit; else a gap of limit.
  CurveGap Nearest(const Curve& c, double limit) const {
    const Box box = BoundsOf(c);
    CurveGap least{limit, c.Start, 0};
    for (int i : Near.NearIndices(Grown(box, limit))) {
      const Box& bounds = Bounds[static_cast<size_t>(i)];
      if (BoxGap(box, bounds) > least.Gap || GapFloor(c, Near.Element(i), bounds) > least.Gap) {
        continue;
      }
      const CurveGap gap = LeastGap(c, Near.Element(i));
      if (gap.Before(least)) {
        least = gap;
      }
    }
    return least;
  }

  // Whether a wall or an island may lie within limit of element e: one lies near its ends or its
  // circle. Told from the grid's cells without measuring, from any thread.
  bool MayComeNear(const TRIMLINE& e, double limit) const {
    Box around{e.Start.x, e.Start.x, e.Start.y, e.Start.y};
    around.Include(ToXY(e.End));
    if (IsArcCode(e.G) && e.R > 0) {
      around.Include(Box{e.Center.x - e.R, e.Center.x + e.R, e.Center.y - e.R, e.Center.y + e.R});
    }
    around = Grown(around, limit);
    const bool finite = std::isfinite(around.Left) && std::isfinite(around.Right) &&
                        std::isfinite(around.Bottom) && std::isfinite(around.Top);
    return !finite || Near.Lists(around);
  }

  // Whether some point of c lies outside the region and not within distance of its walls and
  // islands; place receives one. Whether a point does changes only where c crosses a wall or an
  // island or the bound of the band within distance of one: each stretch between is judged by its
  // middle.
  bool FarOutside(const Curve& c, double distance, XY& place) const {
    if (c.Length <= kPointTolerance) {
      return Beyond(c.Start, distance, place);
    }
    std::vector<double> cuts = {0, 1};
    const auto addCrossings = [&](const Curve& bound) {
      CurveHit hits[2];
      const int n = LineCircleHits(c, bound, hits);
      for (int k = 0; k < n; ++k) {
        if (hits[k].Ta > 0 && hits[k].Ta < 1) {
          cuts.push_back(hits[k].Ta);
        }
      }
    };
    for (int i : Near.NearIndices(Grown(BoundsOf(c), distance))) {
      addCrossings(Near.Element(i));
      if (distance > 0) {
        for (const Curve& bound : BandBounds(Near.Element(i), distance)) {
          addCrossings(bound);
        }
      }
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      if ((cuts[k + 1] - cuts[k]) * c.Length > kPointTolerance &&
          Beyond(PointAt(c, (cuts[k] + cuts[k + 1]) / 2), distance, place)) {
        return true;
      }
    }
    return false;
  }

 private:
  RegionBounds(LoopShapes shapes, const CutRegion& region, double reach)
      : Bounds(shapes.Bounds),
        Near(std::move(shapes), reach),
        Walls(PreparedLoops(region.Walls)),
        Islands(PreparedLoops(region.Islands)) {}

  bool Beyond(const XY& p, double distance, XY& place) const {
    if (Holds(p) || Near.Within(p, distance)) {
      return false;
    }
    place = p;
    return true;
  }

  std::vector<Box> Bounds;  // of each element of the walls and islands
  LoopDistance Near;
  std::vector<PreparedLoop> Walls;
  std::vector<PreparedLoop> Islands;
};

}  // namespace pocketing

namespace {

// The cuts nearer than least (above 0) to the walls and islands; and the runs of cuts joined end to
// start that all keep it but lie outside the region, judged by their first point. cuts[k] tells
// whether element k is a cut. The path is gone over a block at a time, the blocks of a long path
// on all the machine's cores, each handed to seen: which cuts a wall or an island may come near,
// and which elements begin where the one before ends. Those cuts are then measured one after
// another (the grid keeps what a search has met), and the runs judged in order.
void AddNearCuts(const RegionBounds& bounds, double least, const TrimLines& path,
                 const std::vector<char>& cuts, const std::function<void(size_t)>& seen,
                 std::vector<NearCut>& faults) {
  const int count = path.Lines.Count;
  std::vector<char> near(static_cast<size_t>(count), 0);
  std::vector<char> joined(static_cast<size_t>(count), 0);
  ForEachBlock(count, kGuardBlock, [&](int first, int last) {
    seen(static_cast<size_t>(first / kGuardBlock));
    for (int k = first; k < last; ++k) {
      const TRIMLINE& e = path.Lines.Data[k];
      const auto i = static_cast<size_t>(k);
      near[i] = cuts[i] != 0 && bounds.MayComeNear(e, least) ? 1 : 0;
      joined[i] = k > 0 && SamePoint(path.Lines.Data[k - 1].End, e.Start) ? 1 : 0;
    }
  });
  int runStart = -1;
  bool runClear = true;
  const auto endRun = [&] {
    if (runStart >= 0 && runClear) {
      const LPoint& start = path.Lines.Data[runStart].Start;
      if (!bounds.Holds(ToXY(start))) {
        faults.push_back({runStart, start});
      }
    }
    runStart = -1;
  };
  for (int k = 0; k < count; ++k) {
    const auto i = static_cast<size_t>(k);
    const bool cut = cuts[i] != 0;
    if (!cut || (runStart >= 0 && joined[i] == 0)) {
      endRun();
    }
    if (!cut) {
      continue;
    }
    if (runStart < 0) {
      runStart = k;
      runClear = true;
    }
    if (near[i] == 0) {
      continue;
    }
    const CurveGap gap = bounds.Nearest(CurveOf(path.Lines.Data[k]), least);
    if (gap.Gap < least) {
      faults.push_back({k, ToPoint(gap.Point)});
      runClear = false;
    }
  }
  endRun();
}

// The cuts with points outside the region farther than distance (0 or more) from its walls and
// islands.
void AddFarOutsideCuts(const RegionBounds& bounds, double distance, const TrimLines& path,
                       const std::vector<char>& cuts, std::vector<NearCut>& faults) {
  for (int k = 0; k < path.Lines.Count; ++k) {
    XY place;
    if (cuts[static_cast<size_t>(k)] != 0 &&
        bounds.FarOutside(CurveOf(path.Lines.Data[k]), distance, place)) {
      faults.push_back({k, ToPoint(place)});
    }
  }
}

}  // namespace

std::vector<NearCut> CutsTooNear(const CutRegion& region, double clearance, const TrimLines& path) {
  return ClearanceGuard(region, clearance).TooNear(path);
}

ClearanceGuard::ClearanceGuard(const CutRegion& region, double clearance)
    : Least(clearance - kClearanceAllowance) {
  if (std::isfinite(Least)) {
    Bounds = std::make_unique<RegionBounds>(region, std::fabs(Least));
  }
}

ClearanceGuard::~ClearanceGuard() = default;
ClearanceGuard::ClearanceGuard(ClearanceGuard&&) noexcept = default;
ClearanceGuard& ClearanceGuard::operator=(ClearanceGuard&&) noexcept = default;

std::vector<NearCut> ClearanceGuard::Faults(const TrimLines& path, const std::vector<char>& cuts,
                                            const std::function<void(size_t)>& seen) const {
  std::vector<NearCut> faults;
  if (Bounds && Least > 0) {
    AddNearCuts(*Bounds, Least, path, cuts, seen, faults);
    return faults;
  }
  ForEachBlock(path.Lines.Count, kGuardBlock,
               [&](int first, int) { seen(static_cast<size_t>(first / kGuardBlock)); });
  if (!Bounds) {
    for (int k = 0; k < path.Lines.Count; ++k) {
      if (cuts[static_cast<size_t>(k)] != 0) {
        faults.push_back({k, path.Lines.Data[k].Start});
      }
    }
  } else {
    AddFarOutsideCuts(*Bounds, -Least, path, cuts, faults);
  }
  return faults;
}

std::vector<NearCut> ClearanceGuard::TooNear(const TrimLines& path) const {
  return TooNear(path, [](size_t) {});
}

std::vector<NearCut> ClearanceGuard::TooNear(const TrimLines& path,
                                             const std::function<void(size_t)>& seen) const {
  // The tool's height walked along the path: which elements are cuts in the work, and which rapid
  // moves run in it.
  DepthWalk walk;
  std::vector<NearCut> rapids;
  std::vector<char> cuts(static_cast<size_t>(path.Lines.Count));
  for (int k = 0; k < path.Lines.Count; ++k) {
    const TRIMLINE& e = path.Lines.Data[k];
    const bool in = InWork(walk.Step(e));
    if (in && IsRapid(e)) {
      rapids.push_back({k, e.Start, true});
    }
    cuts[static_cast<size_t>(k)] = in && !IsRapid(e) ? 1 : 0;
  }
  std::vector<NearCut> faults = Faults(path, cuts, seen);
  if (!rapids.empty()) {
    faults.insert(faults.end(), rapids.begin(), rapids.end());
    std::stable_sort(faults.begin(), faults.end(),
                     [](const NearCut& a, const NearCut& b) { return a.Element < b.Element; });
  }
  return faults;
}

PocketRefusal GuardRefusal(const std::vector<NearCut>& faults) {
  if (faults.empty()) {
    return PocketRefusal::None;
  }
  const bool rapid =
      std::any_of(faults.begin(), faults.end(), [](const NearCut& f) { return f.RapidInWork; });
  return rapid ? PocketRefusal::RapidInWork : PocketRefusal::CutTooNear;
}

bool ClearanceGuard::Keeps(const TrimLines& cuts) const {
  std::vector<char> flags(static_cast<size_t>(cuts.Lines.Count));
  for (int k = 0; k < cuts.Lines.Count; ++k) {
    flags[static_cast<size_t>(k)] = IsRapid(cuts.Lines.Data[k]) ? 0 : 1;
  }
  return Faults(cuts, flags, [](size_t) {}).empty();
}
