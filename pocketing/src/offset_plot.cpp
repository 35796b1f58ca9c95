// The offset path of a toolpath.
#include "pocketing/offset_plot.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "chain_clearance.h"
#include "contours/loop_measures.h"
#include "document/record_copy.h"
#include "loop_booleans.h"
#include "loop_shapes.h"
#include "loop_walk.h"
#include "moved_loops.h"
#include "path/arc_resolution.h"
#include "path/depth_actions.h"
#include "path_stretches.h"
#include "platform/fixed_field.h"
#include "platform/parallel_work.h"
#include "pocket_labels.h"
#include "pocketing/contour_offset.h"
#include "pocketing/depth_fit.h"
#include "pocketing/offset_chain.h"
#include "ring_tracks.h"
#include "shared_work.h"

using namespace pocketing;

namespace {

// The blocks of elements worked on apart.
constexpr int kBlock = 4096;

// The offset path as it is made: its elements, as they were made (their coordinates not yet
// snapped as a copy snaps them), and for each the index of the source element it was made from (-1
// for a corner arc or a bridge) and whether it is a lift (a rapid move between two parts of a run:
// up before it, down after). The elements are made in the storage the path keeps, not copied there
// from a list of their own.
class MadePath {
 public:
  explicit MadePath(int expected) {
    Lines.Reserve(expected);
    Origins.reserve(static_cast<size_t>(expected));
    Lifts.reserve(static_cast<size_t>(expected));
  }

  size_t size() const { return Origins.size(); }
  bool empty() const { return Origins.empty(); }
  TRIMLINE& operator[](size_t k) { return Lines.Data[k]; }
  const TRIMLINE& operator[](size_t k) const { return Lines.Data[k]; }
  TRIMLINE& back() { return Lines.Data[Lines.Count - 1]; }

  void Add(const TRIMLINE& e, int origin, bool lift = false) {
    Lines.AddNew() = e;
    Origins.push_back(origin);
    Lifts.push_back(lift ? 1 : 0);
  }

  MARRY<TRIMLINE> Lines;
  std::vector<int> Origins;
  std::vector<char> Lifts;
};

// Appends the source's rapid move at index to the offset path: from where the path so far ends
// (its own start when nothing comes before) to its own end, until a moved run follows.
void AddRapid(const TrimLines& source, int index, MadePath& path) {
  const TRIMLINE& e = source.Lines.Data[index];
  TRIMLINE rapid;
  rapid.G = kRapidMotion;
  rapid.Start = path.empty() ? e.Start : path.back().End;
  rapid.End = e.End;
  path.Add(rapid, index);
}

// A run of cuts between rapid moves: its elements (blocks that follow a spline's points or switch
// compensation as straight feeds), the index in the source of its first and among the source's
// cuts (CutShapes), and its rings and open stretches.
struct Run {
  TrimLines Lines;
  int Base = 0;
  int FirstCut = 0;
  std::vector<PathStretch> Stretches;
};

// Makes run of the source's elements first to last - 1, in place: a run moved elsewhere copies
// each of its elements. Its first element is cut firstCut of the source, whose shapes cuts holds:
// a copy of an element has the shape of the element copied.
void MakeRun(Run& run, const TrimLines& source, int first, int last, int firstCut,
             const LoopShapes& cuts, bool simpleRings) {
  run.Base = first;
  run.FirstCut = firstCut;
  MARRY<TRIMLINE>& lines = run.Lines.Lines;
  lines.Append(source.Lines.Data + first, last - first);
  for (int i = 0; i < lines.Count; ++i) {
    if (lines.Data[i].G > 4) {
      lines.Data[i].G = kFeedMotion;
    }
  }
  const auto cut = static_cast<size_t>(firstCut);
  run.Stretches = SplitIntoStretches(
      run.Lines, PartOf(cuts, cut, cut + static_cast<size_t>(lines.Count)), simpleRings);
}

// What the labels of a pocket's path tell of its elements, read once for every step that asks:
// which are links into passes (IsPassLink), and whether a cut links two rows of a zigzag
// (IsRowLink). Nothing for a path that is no pocket's.
struct PathLabels {
  std::vector<char> PassLinks;
  bool RowLink = false;
};

PathLabels LabelsOf(const TrimLines& source, bool pocket) {
  PathLabels labels;
  if (!pocket) {
    return labels;
  }
  labels.PassLinks.resize(static_cast<size_t>(source.Lines.Count));
  std::atomic<bool> rowLink{false};
  ForEachBlock(source.Lines.Count, kBlock, [&](int first, int last) {
    bool found = false;
    for (int i = first; i < last; ++i) {
      const TRIMLINE& e = source.Lines.Data[i];
      labels.PassLinks[static_cast<size_t>(i)] = IsPassLink(e) ? 1 : 0;
      found = found || (!IsRapid(e) && IsRowLink(e));
    }
    if (found) {
      rowLink = true;
    }
  });
  labels.RowLink = rowLink;
  return labels;
}

// The runs of the source, in order. Those of a pocket's path (labels known) are its passes and the
// links between them, each run on its own, so that a pass is moved whole whatever the link into it
// does; their rings never cross themselves. cuts: the shapes of the source's cuts (CutShapes).
std::vector<Run> SplitIntoRuns(const TrimLines& source, bool pocket, const PathLabels& labels,
                               const LoopShapes& cuts) {
  const int n = source.Lines.Count;
  const auto link = [&](int i) { return labels.PassLinks[static_cast<size_t>(i)]; };
  struct Bounds {
    int First;
    int Last;
    int FirstCut;
  };
  std::vector<Bounds> bounds;
  int rapids = 0;  // before element i
  for (int i = 0; i < n;) {
    if (IsRapid(source.Lines.Data[i])) {
      ++i;
      ++rapids;
      continue;
    }
    int end = i;
    while (end < n && !IsRapid(source.Lines.Data[end]) && (!pocket || link(end) == link(i))) {
      ++end;
    }
    bounds.push_back({i, end, i - rapids});
    i = end;
  }
  std::vector<Run> runs(bounds.size());
  ForEachIndex(runs.size(), ThreadsFor(source.Lines.Count), [&](size_t k, unsigned) {
    MakeRun(runs[k], source, bounds[k].First, bounds[k].Last, bounds[k].FirstCut, cuts, pocket);
  });
  return runs;
}

// The shapes of the rings of the runs one after another, in the order RunRings keeps them, taken
// from those of the source's cuts.
LoopShapes RingShapes(const std::vector<Run>& runs, const LoopShapes& cuts) {
  size_t total = 0;
  for (const Run& run : runs) {
    for (const PathStretch& p : run.Stretches) {
      total += p.Ring ? static_cast<size_t>(p.Last - p.First) : 0;
    }
  }
  LoopShapes shapes;
  shapes.Curves.reserve(total);
  shapes.Bounds.reserve(total);
  for (const Run& run : runs) {
    for (const PathStretch& p : run.Stretches) {
      if (p.Ring) {
        AppendShapes(shapes, PartOf(cuts, static_cast<size_t>(run.FirstCut + p.First),
                                    static_cast<size_t>(run.FirstCut + p.Last)));
      }
    }
  }
  return shapes;
}

// The rings of the runs, each a closed loop: a run that is one ring as it is, a ring that is part
// of a run as a copy of its elements.
class RunRings {
 public:
  explicit RunRings(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
      for (const PathStretch& p : run.Stretches) {
        if (p.Ring && !WholeRun(run, p)) {
          Parts.emplace_back().Lines.Append(run.Lines.Lines.Data + p.First, p.Last - p.First);
        }
      }
    }
    size_t part = 0;
    for (const Run& run : runs) {
      for (const PathStretch& p : run.Stretches) {
        if (p.Ring) {
          Pointers.push_back(WholeRun(run, p) ? &run.Lines : &Parts[part++]);
          SignedAreas.push_back(p.Area);
        }
      }
    }
  }

  // The rings in order, valid while the runs and this are, and their signed areas.
  const std::vector<const TrimLines*>& Loops() const { return Pointers; }
  const std::vector<double>& Areas() const { return SignedAreas; }

 private:
  static bool WholeRun(const Run& run, const PathStretch& p) {
    return p.First == 0 && p.Last == run.Lines.Lines.Count;
  }

  std::deque<TrimLines> Parts;  // where a ring stays once made: a ring moved copies its elements
  std::vector<const TrimLines*> Pointers;
  std::vector<double> SignedAreas;
};

// Whether a copy of the point leaves each of its coordinates as it is, bit for bit.
bool SnapsNothing(const LPoint& p) {
  const auto kept = [](double v) {
    const double snapped = ZeroSnap(v);
    return std::memcmp(&snapped, &v, sizeof v) == 0;
  };
  return kept(p.x) && kept(p.y) && kept(p.z);
}

// Whether a copy of the element leaves its coordinates as they are: most elements are as a copy
// makes them already.
bool SnapsNothing(const TRIMLINE& e) {
  return SnapsNothing(e.Start) && SnapsNothing(e.End) && SnapsNothing(e.Center);
}

// Gives copy the coordinates of e as a copy of e snaps them.
void CopySnappedPoints(TRIMLINE& copy, const TRIMLINE& e) {
  CopyWithoutHeads(copy.Start, e.Start);
  CopyWithoutHeads(copy.End, e.End);
  CopyWithoutHeads(copy.Center, e.Center);
}

// The element with its coordinates snapped as a copy of it snaps them: itself where that changes
// nothing, else made in scratch. What else a copy makes again (its heads and label) the path's
// elements are made again with once the path is done.
const TRIMLINE& AsCopied(const TRIMLINE& e, TRIMLINE& scratch) {
  if (SnapsNothing(e)) {
    return e;
  }
  scratch = e;
  CopySnappedPoints(scratch, e);
  return scratch;
}

// The curve of the element as a copy of it has it: the copy snaps its coordinates.
Curve CopiedCurveOf(const TRIMLINE& e) {
  if (SnapsNothing(e)) {
    return CurveOf(e);
  }
  TRIMLINE copy;
  CopySnappedPoints(copy, e);
  copy.R = e.R;
  copy.G = e.G;
  return CurveOf(copy);
}

// The shapes of every element of the source but its rapid moves, the elements the offset leaves
// out included: what the offset keeps its distance from.
LoopShapes CutShapes(const TrimLines& source) {
  const int count = source.Lines.Count;
  // The place of each element's shape among those of the cuts.
  std::vector<size_t> place(static_cast<size_t>(count));
  size_t cuts = 0;
  for (int i = 0; i < count; ++i) {
    place[static_cast<size_t>(i)] = cuts;
    cuts += IsRapid(source.Lines.Data[i]) ? 0 : 1;
  }
  LoopShapes shapes;
  shapes.Curves.resize(cuts);
  shapes.Bounds.resize(cuts);
  ForEachBlock(count, kBlock, [&](int first, int last) {
    for (int i = first; i < last; ++i) {
      const TRIMLINE& e = source.Lines.Data[i];
      if (!IsRapid(e)) {
        const size_t k = place[static_cast<size_t>(i)];
        shapes.Curves[k] = CopiedCurveOf(e);
        shapes.Bounds[k] = BoundsOf(shapes.Curves[k]);
      }
    }
  });
  return shapes;
}

// Of the cuts of a pocket's path (CutShapes), those of its passes: without the links between them.
LoopShapes PassShapes(const TrimLines& source, const PathLabels& labels, const LoopShapes& cuts) {
  LoopShapes passes;
  passes.Curves.reserve(cuts.Curves.size());
  passes.Bounds.reserve(cuts.Bounds.size());
  size_t k = 0;  // the shape of the next cut
  for (int i = 0; i < source.Lines.Count; ++i) {
    const TRIMLINE& e = source.Lines.Data[i];
    if (IsRapid(e)) {
      continue;
    }
    if (labels.PassLinks[static_cast<size_t>(i)] == 0) {
      passes.Curves.push_back(cuts.Curves[k]);
      passes.Bounds.push_back(cuts.Bounds[k]);
    }
    ++k;
  }
  return passes;
}

// Whether the cuts of a pocket's passes (all but the links between them, PassShapes) are the
// elements of the runs' rings (RingShapes), one for one and in the same order: each pass is a run
// that is one ring, as a loop pocket's are.
bool PassesAreRings(const std::vector<Run>& runs, const TrimLines& source,
                    const PathLabels& labels) {
  std::vector<int> ringCuts;
  for (const Run& run : runs) {
    for (const PathStretch& p : run.Stretches) {
      for (int i = p.Ring ? p.First : p.Last; i < p.Last; ++i) {
        ringCuts.push_back(run.FirstCut + i);
      }
    }
  }
  size_t next = 0;  // in ringCuts
  int cut = 0;      // the index of the next cut
  for (int i = 0; i < source.Lines.Count; ++i) {
    if (IsRapid(source.Lines.Data[i])) {
      continue;
    }
    if (labels.PassLinks[static_cast<size_t>(i)] == 0 &&
        (next == ringCuts.size() || ringCuts[next++] != cut)) {
      return false;
    }
    ++cut;
  }
  return next == ringCuts.size();
}

// The finishing rings of a pocket's path (none for any other path), whether the offset moves them
// into the pocket, and whether the pocket lies outside them (inside an even number of them: a
// pocket outside its contour) rather than inside.
struct PocketFinish {
  std::vector<TrimLines> Rings;
  bool Inward = true;
  bool Outside = false;
};

// Whether the pocket lies inside the ring, a finishing ring with area: as the element of its last
// pass nearest the ring's start does, the last pass being offset from the finishing rings into
// the pocket. Where no last pass lies off the ring, the ring is taken to hold the pocket.
bool PocketInside(const TrimLines& source, const TrimLines& ring) {
  const XY start = ToXY(ring.Lines.Data[0].Start);
  const TRIMLINE* nearest = nullptr;
  double least = 0;
  for (int i = 0; i < source.Lines.Count; ++i) {
    const TRIMLINE& e = source.Lines.Data[i];
    if (!IsLastPass(e) || e.G < kFeedMotion || e.G > kCounterClockwiseArc) {
      continue;
    }
    const double d = DistanceTo(CurveOf(e), start);
    if (nearest == nullptr || d < least) {
      nearest = &e;
      least = d;
    }
  }
  if (nearest == nullptr || least <= kOnTrack) {
    return true;
  }
  LPoint middle;
  return PointInLoop(PointAtFraction(middle, *nearest, 2), ring) != 0;
}

// The largest ring tells where the pocket lies: on pocket's Side of it where the caller knows the
// pocket, else as PocketInside finds. Rings that all enclose no area (a slot as wide as the
// cutter, cut along its middle and back) do not tell: the offset goes into the pocket on its
// known side, and where that is unknown, the walls may lie on either side, so they are taken as
// moved in, which leaves nothing to cut.
PocketFinish FinishOf(const TrimLines& source, int side, const PocketBounds* pocket) {
  PocketFinish finish;
  finish.Rings = FinishingRings(source);
  const TrimLines* largest = nullptr;
  double area = 0;
  for (const TrimLines& ring : finish.Rings) {
    const double a = LoopSignedArea(ring);
    if (std::fabs(a) > std::fabs(area)) {
      area = a;
      largest = &ring;
    }
  }
  if (std::fabs(area) < kPointTolerance) {
    finish.Inward = pocket == nullptr || side == pocket->Side;
    return finish;
  }
  const bool inside =
      pocket != nullptr ? (area > 0) == (pocket->Side != 0) : PocketInside(source, *largest);
  finish.Inward = ((area > 0) == (side != 0)) == inside;
  finish.Outside = !inside;
  return finish;
}

// What the offset path keeps of what it moves: of a pocket's path, what lies on the pocket's side
// of its finishing rings moved by the distance (the same pocket with its walls and islands moved
// in, or, moved out, on that side of those rings moved out, MovePocketLoop with guard, or on
// them); of any other path, what keeps the distance from every cut of the source, whose shapes
// cuts holds.
ChainClearance KeptArea(const PocketFinish& finish, int side, const LoopShapes& cuts,
                        double distance, const ClearanceGuard* guard) {
  if (finish.Rings.empty()) {
    return ChainClearance(cuts, distance);
  }
  if (finish.Inward) {
    return ChainClearance(finish.Rings, distance, true, finish.Outside);
  }
  MARRY<TrimLines> loops;
  for (const TrimLines& ring : finish.Rings) {
    MovePocketLoop(ring, side, distance, false, loops, guard);
  }
  return ChainClearance(std::vector<TrimLines>(loops.Data, loops.Data + loops.Count), kOnTrack,
                        false, finish.Outside);
}

// The guards of a known pocket moved out of its area: its rings' corners are made sharp only where
// they keep the cutter radius from its walls and islands moved (MovePocketBounds). A guard keeps
// what it has measured, so each thread that moves rings has its own, made when it first asks.
class MovedOutGuards {
 public:
  MovedOutGuards(const PocketFinish& finish, const PocketBounds* pocket, int side, double distance,
                 unsigned threads)
      : Guards(threads) {
    if (!finish.Rings.empty() && !finish.Inward && pocket != nullptr) {
      Bounds = MovePocketBounds(*pocket, side, distance);
    }
  }

  // The guard of worker (below the threads), null where the offset needs none.
  const ClearanceGuard* Of(unsigned worker) {
    if (!Bounds) {
      return nullptr;
    }
    std::optional<ClearanceGuard>& guard = Guards[worker];
    if (!guard) {
      guard.emplace(Bounds->Region, Bounds->Clearance);
    }
    return &*guard;
  }

 private:
  std::optional<MovedBounds> Bounds;
  std::vector<std::optional<ClearanceGuard>> Guards;
};

// The source being moved run by run. What the clearance does not keep is cut out of what is made.
class PathOffset {
 public:
  // known: the pocket the source was built as, where it is known, whose walls moved its rings'
  // corners keep clear of when it is moved out; cuts: the shapes of the source's cuts (CutShapes).
  PathOffset(const TrimLines& source, const PathLabels& labels, const PocketFinish& finish,
             const std::vector<Run>& runs, LoopShapes cuts, int side, double distance,
             const PocketBounds* known, MadePath& path)
      : Side(side),
        OffsetDistance(distance),
        Pocket(!finish.Rings.empty()),
        Inward(finish.Inward),
        HasZigzag(Pocket && labels.RowLink),
        MoveThreads(ThreadsFor(source.Lines.Count)),
        Guards(finish, known, side, distance, MoveThreads),
        Clearance(KeptArea(finish, side, cuts, distance, Guards.Of(0))),
        Rings(runs),
        Tracks(TracksOf(Rings, runs, source, labels, std::move(cuts), Pocket, side)),
        Runs(runs),
        Path(path) {
    for (const Run& run : runs) {
      const RunWay way = WayOf(run);
      Ways.push_back(way);
      if (way != RunWay::Stretches) {
        continue;
      }
      for (const PathStretch& p : run.Stretches) {
        if (p.Ring) {
          RingMove& move = Moves.emplace_back();
          move.From = &run;
          move.First = p.First;
          move.Last = p.Last;
        }
      }
    }
  }

  // The rings of the runs as tracks among the cuts of the source and, of a pocket's path, its
  // passes.
  static RingTracks TracksOf(const RunRings& rings, const std::vector<Run>& runs,
                             const TrimLines& source, const PathLabels& labels, LoopShapes cuts,
                             bool pocket, int side) {
    const bool passesAreRings = pocket && PassesAreRings(runs, source, labels);
    LoopShapes passes = pocket && !passesAreRings ? PassShapes(source, labels, cuts) : LoopShapes();
    LoopShapes ringShapes = RingShapes(runs, cuts);
    return RingTracks(rings.Loops(), rings.Areas(), std::move(ringShapes), std::move(cuts),
                      std::move(passes), passesAreRings, side);
  }

  // Moves the run and appends it; the rapid move before it now ends where it starts. Rings the run
  // closes are moved as closed loops, the open stretches between them as chains; a pocket's pass
  // that fills its area (a zigzag) stays where it is.
  void AddRun(size_t r) {
    const Run& run = Runs[r];
    const size_t before = Path.size();
    switch (Ways[r]) {
      case RunWay::InPlace:
        AddInPlace(run);
        break;
      case RunWay::FinishingWithoutArea:
        AddLoop(run);
        break;
      case RunWay::Stretches:
        if (BoundsMovedOutFill(run)) {
          AddInPlace(run);
        }
        AddStretches(run);
        break;
    }
    if (Path.size() > before && before > 0 && IsRapid(Path[before - 1])) {
      Path[before - 1].End = Path[before].Start;
    }
  }

 private:
  // How a run is moved: where it is (a zigzag's rows, FillsArea), as a ring of its own (a finishing
  // ring without area), or stretch by stretch.
  enum class RunWay { InPlace, FinishingWithoutArea, Stretches };

  RunWay WayOf(const Run& run) const {
    if (FillsArea(run)) {
      return RunWay::InPlace;
    }
    return IsFinishingWithoutArea(run) ? RunWay::FinishingWithoutArea : RunWay::Stretches;
  }

  // A ring of a run that AddRing moves, in their order: its pieces, and where it moves as a closed
  // loop, the loops it moves to and where it starts. Made ahead in batches, a batch's loops moved
  // on all cores, and let go once added.
  struct RingMove {
    const Run* From = nullptr;
    int First = 0;
    int Last = 0;
    std::vector<RingTracks::Piece> Pieces;
    bool AsLoop = false;
    MARRY<TrimLines> Loops;
    LPoint Start;
  };

  // Makes the moves of rings ring and after, as many as the threads can share at once, where they
  // are not made yet. The pieces are found one ring after another: the tracks keep what they have
  // measured.
  void PrepareMoves(size_t ring) {
    if (ring < Prepared) {
      return;
    }
    const size_t end = std::min(Moves.size(), ring + 2 * size_t{MoveThreads});
    for (size_t k = ring; k < end; ++k) {
      RingMove& m = Moves[k];
      const int own = static_cast<int>(k);
      // A ring apart from the others has no piece along one: it moves as a closed loop.
      if (!Tracks.ApartFromOtherRings(m.From->Lines, m.First, m.Last, own)) {
        m.Pieces = Tracks.PiecesOf(m.From->Lines, m.First, m.Last, own);
      }
      m.AsLoop = std::none_of(m.Pieces.begin(), m.Pieces.end(),
                              [](const RingTracks::Piece& p) { return p.Along; });
    }
    ForEachIndex(end - ring, MoveThreads, [&](size_t i, unsigned worker) {
      RingMove& m = Moves[ring + i];
      if (m.AsLoop) {
        MoveLoop(*m.From, m.First, m.Last, static_cast<int>(ring + i), Guards.Of(worker), m.Loops,
                 m.Start);
      }
    });
    Prepared = end;
  }

  // The run's stretches moved: its rings as closed loops, the open stretches between them as
  // chains.
  void AddStretches(const Run& run) {
    const std::vector<PathStretch>& stretches = run.Stretches;
    for (size_t s = 0; s < stretches.size(); ++s) {
      const PathStretch& p = stretches[s];
      if (p.Ring) {
        AddRing(run, p.First, p.Last);
        continue;
      }
      const bool ringBefore = s > 0 && stretches[s - 1].Ring;
      const bool ringAfter = s + 1 < stretches.size() && stretches[s + 1].Ring;
      AddOpenStretch(run, p.First, p.Last, ringBefore ? p.First - 1 : -1, ringAfter ? p.Last : -1);
    }
  }

  // Whether the run is a pass of a zigzag pocket's path that fills the area inside its rings (its
  // rows, one or more joined by their links) rather than following them: no link into a pass, no
  // finishing or last pass. Moved to its own side, each row would come nearer the next one and
  // leave ribs; it stays where it is and is cut to the moved pocket, whose rings, moved, meet it as
  // before.
  bool FillsArea(const Run& run) const {
    const MARRY<TRIMLINE>& lines = run.Lines.Lines;
    return HasZigzag && !IsPassLink(lines.Data[0]) &&
           std::none_of(lines.Data, lines.Data + lines.Count,
                        [](const TRIMLINE& e) { return IsFinishing(e) || IsLastPass(e); });
  }

  // Whether the run is a last pass, which a zigzag fills, of a pocket's path moved out of its
  // area: moved out, it comes farther from the rows, which stay, than their step may leave uncut;
  // it is cut where it is as well.
  bool BoundsMovedOutFill(const Run& run) const {
    return HasZigzag && !Inward && IsLastPass(run.Lines.Lines.Data[0]);
  }

  // Whether the run is a finishing ring of a pocket's path that encloses no area, one pass along a
  // slot as wide as the cutter and back: it moves as a ring, to nothing or round the pass.
  bool IsFinishingWithoutArea(const Run& run) const {
    const MARRY<TRIMLINE>& lines = run.Lines.Lines;
    return Pocket && std::all_of(lines.Data, lines.Data + lines.Count, IsFinishing) &&
           SamePoint(lines.Data[lines.Count - 1].End, lines.Data[0].Start) &&
           !EnclosesArea(run.Lines);
  }

  // The run where it is, without what lies outside the moved pocket.
  void AddInPlace(const Run& run) {
    const MARRY<TRIMLINE>& lines = run.Lines.Lines;
    AddDistantParts(
        lines.Count, [&](int k) -> const TRIMLINE& { return lines.Data[k]; },
        [&](int k) { return run.Base + k; });
  }

  // The open stretch first to last - 1 of the run, cut into chains of pieces that move to one
  // side or to nothing (a piece that runs back along a ring moves with the ring, a pass there and
  // back outside the rings and joined to them may vanish, RingTracks); before and after (-1 for
  // none) are the ring elements it meets, which a chain moved to the offset side is cut against.
  void AddOpenStretch(const Run& run, int first, int last, int before, int after) {
    const bool link = Pocket && IsPassLink(run.Lines.Lines.Data[first]);
    AddPieces(run, Tracks.PiecesOf(run.Lines, first, last, -1, link), before, after);
  }

  // The pieces of the run cut into chains that move to one side or to nothing; before and after as
  // for AddOpenStretch.
  void AddPieces(const Run& run, const std::vector<RingTracks::Piece>& pieces, int before,
                 int after) {
    const int count = static_cast<int>(pieces.size());
    for (const RingTracks::Span& s : Tracks.SpansOf(pieces)) {
      if (s.Side == kNoSide) {
        continue;
      }
      const bool offsetSide = s.Side == Side;
      const bool ringBefore = offsetSide && s.First == 0 && before >= 0;
      const bool ringAfter = offsetSide && s.Last == count && after >= 0;
      std::vector<RingTracks::Piece> chain;
      if (ringBefore) {
        chain.push_back({run.Lines.Lines.Data[before], before, Side});
      }
      chain.insert(chain.end(), pieces.begin() + s.First, pieces.begin() + s.Last);
      if (ringAfter) {
        chain.push_back({run.Lines.Lines.Data[after], after, Side});
      }
      AddChain(run.Base, chain, ringBefore, ringAfter, s.Side, false);
    }
  }

  // The chain of pieces of the run that begins at base in the source moved to the side, closed or
  // open; with ringBefore and ringAfter its first and last pieces are ring elements moved with it
  // so that its ends are cut against theirs, and left out.
  void AddChain(int base, const std::vector<RingTracks::Piece>& pieces, bool ringBefore,
                bool ringAfter, int side, bool closed) {
    TrimLines chain;
    for (const RingTracks::Piece& p : pieces) {
      chain.Lines.Add(p.Element);
    }
    OffsetChainOptions options;
    options.Closed = closed;
    options.Overlaps = OverlapCorners::Nearest;
    TrimLines moved;
    std::vector<int> origins;
    if (!OffsetChain(chain, side, OffsetDistance, "", options, moved, &origins)) {
      return;
    }
    // Only what lies after the last piece of the ring before and before the first of the ring
    // after.
    const int last = chain.Lines.Count - 1;
    int k0 = 0;
    int k1 = moved.Lines.Count;
    for (int k = 0; k < moved.Lines.Count; ++k) {
      if (ringBefore && origins[k] == 0) {
        k0 = k + 1;
      }
      if (ringAfter && origins[k] == last && k1 == moved.Lines.Count) {
        k1 = k;
      }
    }
    // Each element as a copy of it has its coordinates, made as it is asked for.
    TRIMLINE scratch;
    AddDistantParts(
        std::max(k1 - k0, 0),
        [&](int k) -> const TRIMLINE& { return AsCopied(moved.Lines.Data[k0 + k], scratch); },
        [&](int k) {
          const int origin = origins[static_cast<size_t>(k0 + k)];
          return origin < 0 ? -1 : base + pieces[static_cast<size_t>(origin)].Origin;
        });
  }

  // The ring first to last - 1 of the run moved: as a closed loop (AddLoop), or piece by piece
  // where it runs along another ring (rows and links of a zigzag that close on a finishing ring),
  // as one closed chain where its pieces move to one side, else as chains that begin where a
  // piece's side changes. The first element made carries the ring's first origin, the others its
  // last.
  void AddRing(const Run& run, int first, int last) {
    const size_t before = Path.size();
    const size_t ownRing = NextRing++;
    PrepareMoves(ownRing);
    RingMove& move = Moves[ownRing];
    std::vector<RingTracks::Piece> pieces = std::move(move.Pieces);
    size_t turn = 1;
    while (turn < pieces.size() && pieces[turn].Side == pieces[turn - 1].Side) {
      ++turn;
    }
    if (move.AsLoop) {
      AddLoops(run, last, move.Loops, move.Start);
      move.Loops.Clear();
    } else if (turn == pieces.size()) {
      AddChain(run.Base, pieces, false, false, pieces.front().Side, true);
    } else {
      std::rotate(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(turn), pieces.end());
      AddPieces(run, pieces, -1, -1);
    }
    bool firstMade = true;
    for (size_t k = before; k < Path.size(); ++k) {
      if (Path.Origins[k] >= 0) {
        Path.Origins[k] = run.Base + (firstMade ? first : last - 1);
        firstMade = false;
      }
    }
  }

  // The ring first to last - 1 of the run moved as a closed loop, cleaned of what comes closer than
  // the distance to it, into loops; start receives where the ring starts. ownRing: its index among
  // the rings of the tracks, -1 for none; guard: the moved-out pocket's guard of the thread, if
  // any.
  void MoveLoop(const Run& run, int first, int last, int ownRing, const ClearanceGuard* guard,
                MARRY<TrimLines>& loops, LPoint& start) const {
    TrimLines part;
    const TrimLines& ring = RunPart(run.Lines, first, last, part);
    start = ring.Lines.Data[0].Start;
    // The shapes and area of a ring of the tracks are known already.
    KnownLoop known;
    if (Pocket && Tracks.KnownRing(ownRing, ring, known)) {
      MoveKnownPocketLoop(ring, known, Side, OffsetDistance, Inward, loops, guard);
    } else if (Pocket) {
      MovePocketLoop(ring, Side, OffsetDistance, Inward, loops, guard);
    } else {
      OffsetLoopRegions(ring, loops, "", Side, OffsetDistance);
    }
  }

  // The whole run moved as a closed loop that is no ring of the tracks (MoveLoop) and added.
  void AddLoop(const Run& run) {
    const int count = run.Lines.Lines.Count;
    MARRY<TrimLines> loops;
    LPoint start;
    MoveLoop(run, 0, count, -1, Guards.Of(0), loops, start);
    AddLoops(run, count, loops, start);
  }

  // The loops a ring of the run ending before last moved to, each cut once round from its place
  // nearest to where the path ends (start, where the ring starts, when nothing comes before),
  // without what comes closer than the distance to the rest of the source.
  void AddLoops(const Run& run, int last, const MARRY<TrimLines>& loops, const LPoint& start) {
    std::vector<char> done(loops.Count, 0);
    for (int n = 0; n < loops.Count; ++n) {
      const XY at = ToXY(Path.empty() ? start : Path.back().End);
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
      // Each element of the round as a copy of it has its coordinates, made as it is asked for.
      const LoopRound round(loops.Data[next], place);
      TRIMLINE scratch;
      AddDistantParts(
          round.Count(), [&](int k) -> const TRIMLINE& { return AsCopied(round[k], scratch); },
          [&](int) { return run.Base + last - 1; });
    }
  }

  // Appends the parts of a moved chain of count elements (elementAt, as for
  // ChainClearance::DistantRuns) that keep the distance from the source, each reached from where
  // the path ends; originOf gives for each element of the chain the index of the source element
  // it was made from (-1 for none).
  void AddDistantParts(int count, const std::function<const TRIMLINE&(int k)>& elementAt,
                       const std::function<int(int k)>& originOf) {
    Clearance.DistantRuns(count, elementAt, [&](const ChainPiece& piece, bool startsRun) {
      if (startsRun) {
        MoveTo(piece.Element.Start);
      }
      Path.Add(piece.Element, originOf(piece.Index));
    });
  }

  // From where the path ends to p: nothing where it ends there or in a rapid move (which is made
  // to end at p), a straight feed where that keeps the distance from the source, else a lift (up,
  // a rapid move, down).
  void MoveTo(const LPoint& p) {
    if (Path.empty() || IsRapid(Path.back()) || SamePoint(Path.back().End, p)) {
      return;
    }
    TRIMLINE move;
    move.Start = Path.back().End;
    move.End = p;
    const bool feed = Clearance.KeepsDistance(move.Start, move.End);
    move.G = feed ? kFeedMotion : kRapidMotion;
    Path.Add(move, -1, !feed);
  }

  int Side;
  double OffsetDistance;
  bool Pocket;  // the source is a pocket's path: its rings' holes are pockets of their own
  bool Inward;  // and the offset moves it into the pocket
  bool HasZigzag;
  unsigned MoveThreads;  // the threads the moves of rings as closed loops may share
  MovedOutGuards Guards;
  ChainClearance Clearance;
  RunRings Rings;
  RingTracks Tracks;
  const std::vector<Run>& Runs;
  std::vector<RunWay> Ways;    // of each run
  std::deque<RingMove> Moves;  // of each ring AddRing moves, in order
  size_t Prepared = 0;         // the moves made ahead so far
  size_t NextRing = 0;         // the index among the rings of the next ring added
  MadePath& Path;
};

// The first element at or after from made from a source element, -1 when none.
int FirstMadeFrom(const MadePath& path, size_t from) {
  for (size_t k = from; k < path.size(); ++k) {
    if (path.Origins[k] >= 0) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// Each source element's depth action goes with the element made from it: a descent along the
// element with the first made from it (or after it), every other action, which follows its
// element, with the last. One that made none hands it to the element made last before it, else to
// the first made after it. Where two meet on one element the later one holds. Whether the tool
// then stands where each element needs it is set right afterwards (FitDepthActions).
void CarryDepthActions(const TrimLines& source, MadePath& path) {
  const int firstMade = FirstMadeFrom(path, 0);
  size_t next = 0;
  int lastMade = -1;
  for (int s = 0; s < source.Lines.Count; ++s) {
    const size_t from = next;
    // Origins grow along the path.
    while (next < path.size() && path.Origins[next] <= s) {
      if (path.Origins[next] >= 0) {
        lastMade = static_cast<int>(next);
      }
      ++next;
    }
    const int kind = source.Lines.Data[s].ZMove;
    const int after = lastMade >= 0 ? lastMade : firstMade;
    const int along = kind == kDepthAlongElement ? FirstMadeFrom(path, from) : -1;
    const int to = along >= 0 ? along : after;
    if (kind != kDepthNone && to >= 0) {
      path[static_cast<size_t>(to)].ZMove = kind;
    }
  }
}

// Where each element of the offset path must run with the tool: as the source element it was made
// from runs (in the work or in the air), a lift in the air, a corner or bridge between moved
// elements as the cut made from a source element next after it (before it where none follows).
std::vector<bool> MadeInWork(const std::vector<bool>& sourceInWork, const MadePath& path) {
  const size_t n = path.size();
  std::vector<bool> inWork(n, false);
  for (size_t k = 0; k < n; ++k) {
    if (path.Origins[k] >= 0) {
      inWork[k] = sourceInWork[static_cast<size_t>(path.Origins[k])];
    }
  }
  const auto madeFromCut = [&](size_t k) { return path.Origins[k] >= 0 && !IsRapid(path[k]); };
  std::vector<int> nextCut(n + 1, -1);
  for (size_t k = n; k-- > 0;) {
    nextCut[k] = madeFromCut(k) ? static_cast<int>(k) : nextCut[k + 1];
  }
  int previousCut = -1;
  for (size_t k = 0; k < n; ++k) {
    if (madeFromCut(k)) {
      previousCut = static_cast<int>(k);
    } else if (path.Origins[k] < 0 && path.Lifts[k] == 0) {
      const int like = nextCut[k] >= 0 ? nextCut[k] : previousCut;
      inWork[k] = like >= 0 && inWork[static_cast<size_t>(like)];
    }
  }
  return inWork;
}

// The source path moved into path: runs of cuts between rapid moves each on its own, the rapid
// moves kept.
void OffsetPath(const TrimLines& source, int side, double distance, const PocketBounds* known,
                MadePath& path) {
  const PocketFinish finish = FinishOf(source, side, known);
  const bool pocket = !finish.Rings.empty();
  const PathLabels labels = LabelsOf(source, pocket);
  LoopShapes cuts = CutShapes(source);
  const std::vector<Run> runs = SplitIntoRuns(source, pocket, labels, cuts);
  PathOffset offset(source, labels, finish, runs, std::move(cuts), side, distance, known, path);
  size_t next = 0;
  for (int i = 0; i < source.Lines.Count;) {
    if (IsRapid(source.Lines.Data[i])) {
      AddRapid(source, i++, path);
      continue;
    }
    offset.AddRun(next);
    i += runs[next++].Lines.Lines.Count;
  }
  CarryDepthActions(source, path);
}

// Whether the path holds an element the offset moves: a feed (G 1 to 3, or a code above 4).
bool HasCut(const TrimLines& path) {
  for (int i = 0; i < path.Lines.Count; ++i) {
    const int g = path.Lines.Data[i].G;
    if (g > kRapidMotion && g != 4) {
      return true;
    }
  }
  return false;
}

// Labels the element "offset" and its number, as "offset%d" does, without a format pass for each
// of a path's many elements.
void LabelOffset(char (&label)[sizeof(TRIMLINE::Label)], int number) {
  constexpr std::string_view kWord = "offset";
  char text[kWord.size() + 16];
  kWord.copy(text, kWord.size());
  const char* end = std::to_chars(text + kWord.size(), text + sizeof text, number).ptr;
  CopyField(label, std::string_view(text, static_cast<size_t>(end - text)));
}

void Shift(LPoint& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

}  // namespace

void MakeOffsetPlot(const TPlot& source, TPlot& target, bool left, double distance, bool shift,
                    bool xPlus, bool yPlus, const PocketBounds* pocket) {
  const double d = std::fabs(distance);
  const bool moved = std::isfinite(distance);
  // Made aside before the target is emptied: source and target may be one path, and a target
  // is left as it was when memory runs out on the way. About one element is made for each of the
  // source, a few more where rings gain corners or lifts: with room for a sixteenth more, the path
  // seldom moves to larger storage (a large block takes memory only where it is written).
  const int count = source.Path.Lines.Count;
  MadePath path(moved ? count + count / 16 : 0);
  if (moved) {
    OffsetPath(source.Path, OffsetSide(left, distance), d, pocket, path);
  }
  const double dx = shift ? (xPlus ? d : -d) : 0;
  const double dy = shift ? (yPlus ? d : -d) : 0;
  MARRY<TRIMLINE>& lines = path.Lines;
  ForEachBlock(lines.Count, kBlock, [&](int first, int last) {
    for (int k = first; k < last; ++k) {
      TRIMLINE& e = lines.Data[k];
      Shift(e.Start, dx, dy);
      Shift(e.End, dx, dy);
      if (IsArcCode(e.G)) {
        Shift(e.Center, dx, dy);
      }
      // Snapped as a copy of the element would be, and labelled while it is at hand.
      RenewItem(e);
      LabelOffset(e.Label, k);
    }
  });
  // The tool runs each element in the work or in the air as the source element it was made from.
  bool endsInWork = false;
  std::vector<bool> inWork = MadeInWork(BlocksInWork(source.Path.Lines, &endsInWork), path);
  const int made = lines.Count;
  FitDepthActions(lines, inWork, endsInWork);
  // Halved blocks move the ones after them on: the labels follow the path as it is now.
  if (lines.Count != made) {
    for (int k = 0; k < lines.Count; ++k) {
      LabelOffset(lines.Data[k].Label, k);
    }
  }
  StraightenShortArcs(lines);
  const int32_t upperLevel = source.UseUpperLevel;
  target.Clear();
  // The depth actions carried may descend from the upper level.
  target.UseUpperLevel = upperLevel;
  target.Path.Lines.Swap(lines);
}

int OffsetSide(bool left, double distance) {
  return left == (distance >= 0) ? 1 : 0;
}

bool OffsetLeavesNoCut(const TPlot& source, const TPlot& made) {
  return HasCut(source.Path) && !HasCut(made.Path);
}
