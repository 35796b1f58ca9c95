// The clearance guard: whether the cuts of a path lie in the area the cutter may cut and keep a
// clearance from its walls and islands.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "document/marry.h"
#include "path/trimline.h"
#include "pocketing/pocket_refusal.h"

// The area a path may cut: inside one of the Walls (anywhere when there are none), on them
// included, and outside every one of the Islands. Walls and islands may run either way, and walls
// may lie within others (the kept parts of a contour that crosses itself nest so).
struct CutRegion {
  MARRY<TrimLines> Walls;
  MARRY<TrimLines> Islands;
};

// Where a cut breaks the clearance, or a rapid move runs with the tool in the work: the path
// element and a point of it.
struct NearCut {
  int Element = 0;
  LPoint Place;
  bool RapidInWork = false;  // a rapid move below the work top, marked at its start
};

// Why the guard refuses a path with the faults: RapidInWork where a rapid move runs in the work,
// else CutTooNear; None without faults.
PocketRefusal GuardRefusal(const std::vector<NearCut>& faults);

// A cut may come this much nearer than its clearance (a micron): the rounding of what the planners
// build, far below what a machine cuts.
inline constexpr double kClearanceAllowance = 0.001;

// The rapid moves of path that run with the tool in the work (BlocksInWork: the tool's height as
// the depth actions take it), and its cuts (the other elements in the work) that come nearer to a
// wall or an island of region than clearance less kClearanceAllowance, or lie outside region, in
// path order: one place for each such element, the first where it comes nearest (where it first
// meets a wall or an island). The nearness of lines and arcs is measured exactly; a run of cuts
// that join one another and all keep their distance lies wholly in or out of region, which one
// point of it tells (a run left wholly outside gets a place at its start). A clearance below the
// allowance lets a cut lie outside region by up to the difference; an element that lies farther
// outside gets a place where it does. No cut keeps a clearance that is no finite number: each gets
// a place at its start.
std::vector<NearCut> CutsTooNear(const CutRegion& region, double clearance, const TrimLines& path);

namespace pocketing {
class RegionBounds;
}

// The guard's pass goes over a path a block of this many elements at a time, the blocks of a long
// path on all the machine's cores.
inline constexpr int kGuardBlock = 4096;

// The guard made ready once for a region and a clearance, to hold many paths against.
class ClearanceGuard {
 public:
  ClearanceGuard(const CutRegion& region, double clearance);
  ~ClearanceGuard();
  ClearanceGuard(ClearanceGuard&&) noexcept;
  ClearanceGuard& operator=(ClearanceGuard&&) noexcept;

  // CutsTooNear of the region and clearance for path.
  std::vector<NearCut> TooNear(const TrimLines& path) const;
  // TooNear, each block of path (block b: its elements from b * kGuardBlock up to the next block
  // or the path's end) handed to seen once as the guard's pass reaches it, so that what else a pass
  // over the whole path would gather is gathered in the same one. Blocks are handed over from any
  // of the threads that share the pass, several at once.
  std::vector<NearCut> TooNear(const TrimLines& path,
                               const std::function<void(size_t block)>& seen) const;
  // Whether every element of cuts but its rapid moves, each taken as a cut, keeps the clearance.
  bool Keeps(const TrimLines& cuts) const;

 private:
  // The faults of the cuts of path, cuts[k] telling whether element k is one; seen as for TooNear.
  std::vector<NearCut> Faults(const TrimLines& path, const std::vector<char>& cuts,
                              const std::function<void(size_t block)>& seen) const;

  double Least;
  std::unique_ptr<pocketing::RegionBounds> Bounds;
};
