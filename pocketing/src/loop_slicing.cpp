// Cutting loops at their meeting points and joining the kept runs again.
#include "loop_slicing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "box_sweep.h"

namespace pocketing {

namespace {

// Meeting points closer than this are one point: the points where two loops touch make one node
// however they fall, and a piece left between two nodes reaches farther than touching from what
// it meets at either end, so that it is told inside or outside instead of along.
constexpr double kNodeTolerance = kTouchSpread;
// A piece of an arc shorter than this is kept as its chord, from which it strays by less than
// touching (its length squared over eight radii): its ends may lie so close together that it
// would read as its whole circle.
constexpr double kChordPiece = 1e-6;

struct Item {
  int Loop = 0;
  int Index = 0;
  int Count = 0;  // elements in its loop
  Curve Shape;
  Box Bounds;
};

// The items of the loops, each made by item(l, i, count) for element i of loop l.
template <typename MakeItem>
std::vector<Item> ItemsOf(const std::vector<const TrimLines*>& loops, MakeItem item) {
  std::vector<Item> items;
  for (int l = 0; l < static_cast<int>(loops.size()); ++l) {
    const int count = loops[l]->Lines.Count;
    for (int i = 0; i < count; ++i) {
      items.push_back(item(l, i, count));
    }
  }
  return items;
}

std::vector<Item> Items(const std::vector<const TrimLines*>& loops) {
  return ItemsOf(loops, [&](int l, int i, int count) {
    Item item{l, i, count, CurveOf(loops[l]->Lines.Data[i]), {}};
    item.Bounds = BoundsOf(item.Shape);
    return item;
  });
}

std::vector<Item> Items(const std::vector<const TrimLines*>& loops,
                        const std::vector<const LoopShapes*>& shapes) {
  return ItemsOf(loops, [&](int l, int i, int count) {
    return Item{l, i, count, shapes[l]->Curves[i], shapes[l]->Bounds[i]};
  });
}

// Pairs of items whose bounds come within touching reach.
template <typename Visit>
void ForMeetingItems(const std::vector<Item>& items, Visit visit) {
  ForMeetingPairs(
      items.size(), [&](size_t i) -> const Box& { return items[i].Bounds; }, kTouchReach,
      [&](int a, int b) { return visit(items[a], items[b]); });
}

// Whether the hit is the end that two neighbouring elements of one loop share.
bool SharedEnd(const Item& a, const Item& b, const XY& p) {
  if (a.Loop != b.Loop) {
    return false;
  }
  const bool aThenB = (a.Index + 1) % a.Count == b.Index;
  const bool bThenA = (b.Index + 1) % b.Count == a.Index;
  return (aThenB && Near(p, a.Shape.End)) || (bThenA && Near(p, b.Shape.End)) ||
         (aThenB && bThenA && Near(p, a.Shape.Start));
}

struct Cut {
  double S = 0;  // element index + position
  int Node = 0;
};

class Cutter {
 public:
  explicit Cutter(size_t loops) : Cuts(loops) {}

  void Add(const Item& item, double t, const XY& p) {
    const int node = NodeAt(p);
    const double slack = item.Shape.Length > 0 ? kNodeTolerance / item.Shape.Length : 0;
    double s = item.Index + t;
    if (t >= 1 - slack) {
      s = (item.Index + 1) % item.Count;
    } else if (t <= slack) {
      s = item.Index;
    }
    Cuts[item.Loop].push_back({s, node});
  }

  // A cut loop is also cut where it starts, so that its runs start there as far as they can.
  void AddStart(int loop, const XY& p) {
    if (!Cuts[loop].empty()) {
      Cuts[loop].push_back({0, NodeAt(p)});
    }
  }

  // The cuts of one loop in order, each place once.
  std::vector<Cut> Sorted(int loop) {
    std::vector<Cut>& c = Cuts[loop];
    std::sort(c.begin(), c.end(), [](const Cut& a, const Cut& b) {
      return a.S < b.S || (a.S == b.S && a.Node < b.Node);
    });
    c.erase(std::unique(c.begin(), c.end(),
                        [](const Cut& a, const Cut& b) { return a.Node == b.Node && a.S == b.S; }),
            c.end());
    return c;
  }

  const XY& Node(int i) const { return Nodes[i]; }

 private:
  int NodeAt(const XY& p) {
    for (size_t i = 0; i < Nodes.size(); ++i) {
      if (Distance(Nodes[i], p) < kNodeTolerance) {
        return static_cast<int>(i);
      }
    }
    Nodes.push_back(p);
    return static_cast<int>(Nodes.size()) - 1;
  }

  std::vector<std::vector<Cut>> Cuts;
  std::vector<XY> Nodes;
};

// The elements of loop from position from to position to (to > from, both in element units).
std::vector<TRIMLINE> Run(const TrimLines& loop, double from, double to) {
  const int n = loop.Lines.Count;
  std::vector<TRIMLINE> run;
  int i = static_cast<int>(std::floor(from));
  double t0 = from - i;
  while (true) {
    const double end = std::min(to, static_cast<double>(i + 1));
    const TRIMLINE& e = loop.Lines.Data[i % n];
    const Curve c = CurveOf(e);
    const double t1 = end - i;
    // Runs of elements no longer than touching are left out (the next run starts where the
    // previous one ended).
    if ((t1 - t0) * c.Length > TouchTolerance(c.Start)) {
      TRIMLINE piece = ElementPiece(e, c, t0, t1);
      if (!run.empty()) {
        piece.Start = run.back().End;
      }
      if (c.Arc && (t1 - t0) * c.Length < kChordPiece) {
        piece.G = kFeedMotion;
      }
      run.push_back(piece);
    }
    if (end >= to) {
      return run;
    }
    ++i;
    t0 = 0;
  }
}

// Where along a curve its points are taken: a quarter, half and three quarters along it.
constexpr double kPointPositions[] = {0.25, 0.5, 0.75};

// The points of the curve.
void AddPoints(const Curve& c, std::vector<XY>& points) {
  for (double t : kPointPositions) {
    points.push_back(PointAt(c, t));
  }
}

// Room in points for those of count curves.
void ReservePoints(std::vector<XY>& points, size_t count) {
  points.reserve(std::size(kPointPositions) * count);
}

std::vector<XY> ElementPoints(const TRIMLINE* elements, int count) {
  std::vector<XY> points;
  ReservePoints(points, static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    AddPoints(CurveOf(elements[i]), points);
  }
  return points;
}

void SetXY(LPoint& p, const XY& q) {
  p.x = q.x;
  p.y = q.y;
}

}  // namespace

void TakeLoop(TrimLines& to, TrimLines& from) {
  to.Lines.Swap(from.Lines);
  from.Lines.Clear();
  to.Mark = from.Mark;
  to.Failed = from.Failed;
}

void AddTaken(MARRY<TrimLines>& list, TrimLines& loop) {
  list.Add(TrimLines());
  TakeLoop(list.Data[list.Count - 1], loop);
}

void AppendTaken(MARRY<TrimLines>& list, MARRY<TrimLines>& loops) {
  // The loops already listed are taken into the new storage too: moving them there would copy
  // all their elements.
  MARRY<TrimLines> joined;
  joined.GrowBy(list.Count + loops.Count);
  for (int i = 0; i < list.Count; ++i) {
    AddTaken(joined, list.Data[i]);
  }
  for (int i = 0; i < loops.Count; ++i) {
    AddTaken(joined, loops.Data[i]);
  }
  joined.Now = list.Now;
  list.Swap(joined);
}

namespace {

// SliceLoops of the items of the loops.
std::vector<LoopSlice> SliceItems(const std::vector<const TrimLines*>& loops,
                                  const std::vector<Item>& items) {
  Cutter cutter(loops.size());
  ForMeetingItems(items, [&](const Item& a, const Item& b) {
    CurveHit hits[2];
    const int n = CurveHits(a.Shape, b.Shape, hits);
    for (int k = 0; k < n; ++k) {
      if (!SharedEnd(a, b, hits[k].Point)) {
        cutter.Add(a, hits[k].Ta, hits[k].Point);
        cutter.Add(b, hits[k].Tb, hits[k].Point);
      }
    }
    return false;
  });
  std::vector<LoopSlice> slices;
  for (int l = 0; l < static_cast<int>(loops.size()); ++l) {
    const TrimLines& loop = *loops[l];
    const int n = loop.Lines.Count;
    if (n == 0) {
      continue;
    }
    cutter.AddStart(l, ToXY(loop.Lines.Data[0].Start));
    const std::vector<Cut> cuts = cutter.Sorted(l);
    if (cuts.empty()) {
      LoopSlice whole;
      whole.Loop = l;
      whole.Elements = ElementRun(loop.Lines.Data, n);
      slices.push_back(std::move(whole));
      continue;
    }
    const int m = static_cast<int>(cuts.size());
    const int base = static_cast<int>(slices.size());
    for (int k = 0; k < m; ++k) {
      const Cut& a = cuts[k];
      const Cut& b = cuts[(k + 1) % m];
      double to = b.S;
      if (to <= a.S) {
        to += n;
      }
      LoopSlice slice;
      slice.Loop = l;
      slice.StartNode = a.Node;
      slice.EndNode = b.Node;
      slice.Order = a.S;
      slice.Next = base + (k + 1) % m;
      std::vector<TRIMLINE> run = Run(loop, a.S, to);
      if (!run.empty()) {
        SetXY(run.front().Start, cutter.Node(a.Node));
        SetXY(run.back().End, cutter.Node(b.Node));
      }
      slice.Elements = ElementRun(std::move(run));
      slices.push_back(std::move(slice));
    }
  }
  return slices;
}

}  // namespace

std::vector<LoopSlice> SliceLoops(const std::vector<const TrimLines*>& loops) {
  return SliceItems(loops, Items(loops));
}

std::vector<LoopSlice> SliceLoops(const std::vector<const TrimLines*>& loops,
                                  const std::vector<const LoopShapes*>& shapes) {
  return SliceItems(loops, Items(loops, shapes));
}

void StitchSlices(const std::vector<LoopSlice>& slices, const std::vector<char>& keep,
                  MARRY<TrimLines>& out) {
  const int count = static_cast<int>(slices.size());
  std::vector<int> order;
  int nodes = 0;
  for (int i = 0; i < count; ++i) {
    if (keep[i] && !slices[i].Elements.empty()) {
      order.push_back(i);
      nodes = std::max(nodes, std::max(slices[i].StartNode, slices[i].EndNode) + 1);
    }
  }
  std::vector<std::vector<int>> startingAt(nodes);
  for (int i : order) {
    if (slices[i].StartNode >= 0) {
      startingAt[slices[i].StartNode].push_back(i);
    }
  }
  // Committed to a loop or given up as a start, and taken by the attempt under way.
  std::vector<char> used(count, 0);
  std::vector<char> taken(count, 0);
  // Another loop's run, or another run of the same loop than the one that follows on.
  auto choose = [&](int node, int current) {
    int follow = -1;
    for (int j : startingAt[node]) {
      if (used[j] || taken[j]) {
        continue;
      }
      if (j == slices[current].Next) {
        follow = j;
      } else {
        return j;
      }
    }
    return follow;
  };
  for (int first : order) {
    if (used[first]) {
      continue;
    }
    std::vector<int> path = {first};
    taken[first] = 1;
    bool closed = slices[first].StartNode < 0;
    while (!closed) {
      const int node = slices[path.back()].EndNode;
      closed = node == slices[first].StartNode;
      const int next = closed ? -1 : choose(node, path.back());
      if (next < 0) {
        break;
      }
      taken[next] = 1;
      path.push_back(next);
    }
    for (int i : path) {
      taken[i] = 0;
    }
    if (!closed) {
      // A run that leads nowhere starts no loop; the others stay free for other loops.
      used[first] = 1;
      continue;
    }
    TrimLines loop;
    int elements = 0;
    for (int i : path) {
      elements += static_cast<int>(slices[i].Elements.size());
    }
    loop.Lines.GrowBy(elements);
    for (int i : path) {
      used[i] = 1;
      for (const TRIMLINE& e : slices[i].Elements) {
        loop.Lines.Add(e);
      }
    }
    AddTaken(out, loop);
  }
}

bool LoopsMeet(const TrimLines& a, const TrimLines& b) {
  const std::vector<Item> items = Items({&a, &b});
  bool meet = false;
  ForMeetingItems(items, [&](const Item& p, const Item& q) {
    CurveHit hits[2];
    meet = p.Loop != q.Loop && CurveHits(p.Shape, q.Shape, hits) > 0;
    return meet;
  });
  return meet;
}

std::vector<XY> SlicePoints(const LoopSlice& slice) {
  return ElementPoints(slice.Elements.begin(), static_cast<int>(slice.Elements.size()));
}

std::vector<XY> LoopPoints(const TrimLines& loop) {
  return ElementPoints(loop.Lines.Data, loop.Lines.Count);
}

std::vector<XY> CurvePoints(const std::vector<Curve>& curves) {
  std::vector<XY> points;
  ReservePoints(points, curves.size());
  for (const Curve& c : curves) {
    AddPoints(c, points);
  }
  return points;
}

}  // namespace pocketing
