// The offset path of a toolpath.
#include "pocketing/offset_plot.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "chain_clearance.h"
#include "loop_walk.h"
#include "path_stretches.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "pocketing/contour_offset.h"
#include "pocketing/offset_chain.h"

using namespace pocketing;

namespace {

// An element of the offset path and the index of the source element it was made from (-1 for a
// corner arc or a bridge).
struct Made {
  TRIMLINE Element;
  int Origin = -1;
  bool Lift = false;  // a rapid move between two parts of a run: up before it, down after
};

bool IsRapid(const TRIMLINE& e) {
  return e.G == kRapidMotion;
}

// Appends the source's rapid move at index to the offset path: from where the path so far ends
// (its own start when nothing comes before) to its own end, until a moved run follows.
void AddRapid(const TrimLines& source, int index, std::vector<Made>& path) {
  const TRIMLINE& e = source.Lines.Data[index];
  Made rapid;
  rapid.Element.G = kRapidMotion;
  rapid.Element.Start = path.empty() ? e.Start : path.back().Element.End;
  rapid.Element.End = e.End;
  rapid.Origin = index;
  path.push_back(rapid);
}

// A run of cuts (between rapid moves) being moved.
class RunOffset {
 public:
  // base is the index in the source of the run's first element.
  RunOffset(const TrimLines& run, int side, double distance, int base, std::vector<Made>& path)
      : Run(run),
        Side(side),
        OffsetDistance(distance),
        Base(base),
        Clearance(run, distance),
        Path(path) {}

  // The open stretch first to last - 1 moved as a chain; before and after (-1 for none) are the
  // ring elements it meets, moved with it so that its ends are cut against theirs, and left out.
  // What comes closer than the distance to the run is cut out.
  void AddOpenStretch(int first, int last, int before, int after) {
    TrimLines chain;
    const int from = before >= 0 ? before : first;
    const int to = after >= 0 ? after + 1 : last;
    for (int i = from; i < to; ++i) {
      chain.Lines.Add(Run.Lines.Data[i]);
    }
    OffsetChainOptions options;
    options.Closed = false;
    options.Overlaps = OverlapCorners::Nearest;
    TrimLines moved;
    std::vector<int> origins;
    if (!OffsetChain(chain, Side, OffsetDistance, "", options, moved, &origins)) {
      return;
    }
    // Only what lies after the last piece of the ring before and before the first of the ring
    // after.
    int k0 = 0;
    int k1 = moved.Lines.Count;
    for (int k = 0; k < moved.Lines.Count; ++k) {
      const int origin = origins[k] < 0 ? -1 : from + origins[k];
      if (before >= 0 && origin == before) {
        k0 = k + 1;
      }
      if (after >= 0 && origin == after && k1 == moved.Lines.Count) {
        k1 = k;
      }
    }
    TrimLines own;
    for (int k = k0; k < k1; ++k) {
      own.Lines.Add(moved.Lines.Data[k]);
    }
    for (const std::vector<ChainPiece>& part : Clearance.DistantRuns(own)) {
      MoveTo(part.front().Element.Start);
      for (const ChainPiece& piece : part) {
        const int origin = origins[k0 + piece.Index];
        Add(piece.Element, origin < 0 ? -1 : from + origin);
      }
    }
  }

  // The ring first to last - 1 moved as a closed loop, cleaned of what comes closer than the
  // distance to it; each loop left is cut once round from its place nearest to where the path
  // ends (the ring's start when nothing comes before). The first element made carries the ring's
  // first origin, the others its last.
  void AddRing(int first, int last) {
    TrimLines ring;
    for (int i = first; i < last; ++i) {
      ring.Lines.Add(Run.Lines.Data[i]);
    }
    MARRY<TrimLines> loops;
    OffsetLoopRegions(ring, loops, "", Side, OffsetDistance);
    std::vector<char> done(loops.Count, 0);
    bool firstMade = true;
    for (int n = 0; n < loops.Count; ++n) {
      const XY at = ToXY(Path.empty() ? ring.Lines.Data[0].Start : Path.back().Element.End);
      int next = -1;
      LoopPlace place;
      for (int l = 0; l < loops.Count; ++l) {
        const LoopPlace p = NearestPlace(loops.Data[l], at);
        if (!done[l] && (next < 0 || Distance(p.Point, at) < Distance(place.Point, at))) {
          next = l;
          place = p;
        }
      }
      done[next] = 1;
      const std::vector<TRIMLINE> round = LoopFrom(loops.Data[next], place);
      MoveTo(round.front().Start);
      for (const TRIMLINE& e : round) {
        Add(e, firstMade ? first : last - 1);
        firstMade = false;
      }
    }
  }

 private:
  // A cut made from the run's element origin (-1 for none).
  void Add(const TRIMLINE& e, int origin) { Path.push_back({e, origin < 0 ? -1 : Base + origin}); }

  // From where the path ends to p: nothing where it ends there or in a rapid move (which is made
  // to end at p), a straight feed where that keeps the distance from the run, else a lift (up, a
  // rapid move, down).
  void MoveTo(const LPoint& p) {
    if (Path.empty() || IsRapid(Path.back().Element) || SamePoint(Path.back().Element.End, p)) {
      return;
    }
    TRIMLINE move;
    move.Start = Path.back().Element.End;
    move.End = p;
    const bool feed = Clearance.KeepsDistance(move.Start, move.End);
    move.G = feed ? kFeedMotion : kRapidMotion;
    Made made{move, -1};
    made.Lift = !feed;
    Path.push_back(made);
  }

  const TrimLines& Run;
  int Side;
  double OffsetDistance;
  int Base;
  ChainClearance Clearance;
  std::vector<Made>& Path;
};

// Moves the source elements first to last - 1 (a run between rapid moves) and appends them; the
// rapid move before them now ends where they start. Rings the run closes are moved as closed
// loops, the open stretches between them as chains; what comes closer than the distance to the
// ring, respectively to the run, is cut out.
void AddRun(const TrimLines& source, int first, int last, int side, double distance,
            std::vector<Made>& path) {
  TrimLines run;
  for (int i = first; i < last; ++i) {
    run.Lines.Add(source.Lines.Data[i]);
    // Blocks that follow a spline's points or switch compensation are straight feeds too.
    if (run.Lines.Data[i - first].G > 4) {
      run.Lines.Data[i - first].G = kFeedMotion;
    }
  }
  const size_t before = path.size();
  RunOffset offset(run, side, distance, first, path);
  const std::vector<PathStretch> stretches = SplitIntoStretches(run);
  for (size_t s = 0; s < stretches.size(); ++s) {
    const PathStretch& p = stretches[s];
    if (p.Ring) {
      offset.AddRing(p.First, p.Last);
      continue;
    }
    const bool ringBefore = s > 0 && stretches[s - 1].Ring;
    const bool ringAfter = s + 1 < stretches.size() && stretches[s + 1].Ring;
    offset.AddOpenStretch(p.First, p.Last, ringBefore ? p.First - 1 : -1, ringAfter ? p.Last : -1);
  }
  if (path.size() > before && before > 0 && IsRapid(path[before - 1].Element)) {
    path[before - 1].Element.End = path[before].Element.Start;
  }
}

// The depth action that descends along its element instead of acting after it.
constexpr int kDescendAlong = 5;

// The first element at or after from made from a source element, -1 when none.
int FirstMadeFrom(const std::vector<Made>& path, size_t from) {
  for (size_t k = from; k < path.size(); ++k) {
    if (path[k].Origin >= 0) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// Each source element's depth action goes with the element made from it: a descent along the
// element with the first made from it (or after it), every other action, which follows its
// element, with the last. One that made none hands it to the element made last before it, else to
// the first made after it. Where two meet on one element the later one holds, and two
// approach/retract toggles (kind 1) cancel, so that the toggles after them still alternate as in
// the source.
void CarryDepthActions(const TrimLines& source, std::vector<Made>& path) {
  const int firstMade = FirstMadeFrom(path, 0);
  size_t next = 0;
  int lastMade = -1;
  for (int s = 0; s < source.Lines.Count; ++s) {
    const size_t from = next;
    // Origins grow along the path.
    while (next < path.size() && path[next].Origin <= s) {
      if (path[next].Origin >= 0) {
        lastMade = static_cast<int>(next);
      }
      ++next;
    }
    const int kind = source.Lines.Data[s].ZMove;
    const int after = lastMade >= 0 ? lastMade : firstMade;
    const int along = kind == kDescendAlong ? FirstMadeFrom(path, from) : -1;
    const int to = along >= 0 ? along : after;
    if (kind == 0 || to < 0) {
      continue;
    }
    int32_t& held = path[to].Element.ZMove;
    held = held == 1 && kind == 1 ? 0 : kind;
  }
}

// Adds an approach/retract toggle (kind 1) to an element's depth action; two cancel.
void ToggleDepth(int32_t& kind) {
  kind = kind == 1 ? 0 : 1;
}

// Each lift retracts after the cut before it and approaches after its rapid move. A cut that
// holds another depth action (a plunge or a descent along it) is halved first, so that the
// retract follows its second half.
void ApplyLifts(std::vector<Made>& path) {
  for (size_t k = 1; k < path.size(); ++k) {
    if (!path[k].Lift) {
      continue;
    }
    TRIMLINE& before = path[k - 1].Element;
    if (before.ZMove > kDepthToggle) {
      const Curve c = CurveOf(before);
      Made rest = path[k - 1];
      rest.Element = ElementPiece(before, c, 0.5, 1);
      rest.Element.ZMove = kDepthNone;
      before = ElementPiece(before, c, 0, 0.5);
      path.insert(path.begin() + static_cast<std::ptrdiff_t>(k), rest);
      ++k;
    }
    ToggleDepth(path[k - 1].Element.ZMove);
    ToggleDepth(path[k].Element.ZMove);
  }
}

// The source path moved: runs of cuts between rapid moves each on its own, the rapid moves kept.
std::vector<Made> OffsetPath(const TrimLines& source, int side, double distance) {
  const int n = source.Lines.Count;
  std::vector<Made> path;
  for (int i = 0; i < n;) {
    if (IsRapid(source.Lines.Data[i])) {
      AddRapid(source, i++, path);
      continue;
    }
    int end = i;
    while (end < n && !IsRapid(source.Lines.Data[end])) {
      ++end;
    }
    AddRun(source, i, end, side, distance, path);
    i = end;
  }
  CarryDepthActions(source, path);
  ApplyLifts(path);
  return path;
}

void Shift(LPoint& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

}  // namespace

void MakeOffsetPlot(const TPlot& source, TPlot& target, bool left, double distance, bool shift,
                    bool xPlus, bool yPlus) {
  const double d = std::fabs(distance);
  std::vector<Made> path;
  if (std::isfinite(distance)) {
    path = OffsetPath(source.Path, left == (distance >= 0) ? 1 : 0, d);
  }
  const double dx = shift ? (xPlus ? d : -d) : 0;
  const double dy = shift ? (yPlus ? d : -d) : 0;
  // Made aside before the target is emptied: source and target may be one path, and a target
  // is left as it was when memory runs out on the way.
  MARRY<TRIMLINE> lines;
  for (size_t k = 0; k < path.size(); ++k) {
    TRIMLINE& e = path[k].Element;
    Shift(e.Start, dx, dy);
    Shift(e.End, dx, dy);
    if (IsArcCode(e.G)) {
      Shift(e.Center, dx, dy);
    }
    CopyField(e.Label, FormatText("offset%d", static_cast<int>(k)));
    lines.Add(e);
  }
  const int32_t upperLevel = source.UseUpperLevel;
  target.Clear();
  // The depth actions carried may descend from the upper level.
  target.UseUpperLevel = upperLevel;
  target.Path.Lines.Swap(lines);
}
