// Crossing points between the elements of loops.
#include "contours/loop_crossings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "curve_segments.h"
#include "tangrel/tangrel.h"

namespace {

// Bounds of an element's segment or of its whole circle, widened past the library's tolerance.
struct Bounds {
  double left, right, bottom, top;
};

// One element as the geometry library sees it: a bounded segment or an arc.
struct Working {
  bool arc = false;
  LINE line;
  CIRCLE circle;
  LPoint start;
  LPoint end;
};

// Widening of the bounds: far above the 1e-8 within which the library accepts a point.
constexpr double kBoundsMargin = 1e-6;

Bounds Widened(double left, double right, double bottom, double top) {
  return {left - kBoundsMargin, right + kBoundsMargin, bottom - kBoundsMargin, top + kBoundsMargin};
}

Bounds BoundsOf(const TRIMLINE& e) {
  if (!IsArcCode(e.G)) {
    return Widened(std::min(e.Start.x, e.End.x), std::max(e.Start.x, e.End.x),
                   std::min(e.Start.y, e.End.y), std::max(e.Start.y, e.End.y));
  }
  const double r = std::fabs(e.R);
  return Widened(e.Center.x - r, e.Center.x + r, e.Center.y - r, e.Center.y + r);
}

std::vector<Bounds> BoundsOf(const TrimLines& loop) {
  std::vector<Bounds> out;
  out.reserve(static_cast<size_t>(loop.Lines.Count));
  for (int i = 0; i < loop.Lines.Count; ++i) {
    out.push_back(BoundsOf(loop.Lines.Data[i]));
  }
  return out;
}

// Whether the bounds meet; elements whose bounds are apart cannot cross.
bool BoundsMeet(const Bounds& a, const Bounds& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// Makes w the element e, whether w is new or held another element before: each field the tests
// read is written, the circle of an arc made new (a line's circle and an arc's line are not read).
void MakeWorking(Working& w, const TRIMLINE& e) {
  w.start = e.Start;
  w.end = e.End;
  w.arc = IsArcCode(e.G);
  if (!w.arc) {
    w.line = ChordLine(e.Start, e.End);
    return;
  }
  w.circle = CIRCLE();
  w.circle.Org = LPoint(e.Center.x, e.Center.y, 0);
  w.circle.cx = e.Center.x;
  w.circle.cy = e.Center.y;
  w.circle.R = e.R;
  w.circle.Dir = 1;
  CopyPoint(&w.circle.Ps, e.G == kCounterClockwiseArc ? &e.Start : &e.End);
  CopyPoint(&w.circle.Pe, e.G == kCounterClockwiseArc ? &e.End : &e.Start);
  w.circle.EndsSet = 1;
  // An arc that ends where it starts is its whole circle.
  w.circle.Arc = SamePoint(e.Start, e.End) ? 0 : 1;
}

// The Workings of a loop's elements, made as they are asked for and a few kept: the pairs come in
// order of their first element and most are neighbours, so that each is made about once without
// holding all of them, which for a long loop would fill far more memory than the caches hold.
class Workings {
 public:
  explicit Workings(const TrimLines& loop) : Loop(loop) {}

  // The Working of element i; valid until Of has been asked for kSlots other elements.
  const Working& Of(int i) {
    for (Slot& slot : Slots) {
      if (slot.Index == i) {
        slot.Used = ++Clock;
        return *slot.Item;
      }
    }
    Slot& oldest = *std::min_element(Slots.begin(), Slots.end(),
                                     [](const Slot& a, const Slot& b) { return a.Used < b.Used; });
    // A slot's Working is made once and then made again for each element it holds.
    if (!oldest.Item) {
      oldest.Item.emplace();
    }
    MakeWorking(*oldest.Item, Loop.Lines.Data[i]);
    oldest.Index = i;
    oldest.Used = ++Clock;
    return *oldest.Item;
  }

 private:
  static constexpr size_t kSlots = 4;
  struct Slot {
    int Index = -1;
    unsigned long Used = 0;
    std::optional<Working> Item;
  };
  const TrimLines& Loop;
  std::array<Slot, kSlots> Slots;
  unsigned long Clock = 0;
};

bool OnElement(const Working& w, const LPoint& p) {
  return w.arc ? _Onthisc(&w.circle, &p, 0.0) : _Onthisl(&w.line, &p, 0.0);
}

bool Accepted(const Working& a, const Working& b, const LPoint& p) {
  // The ends first: neighbours meet at one, which is told without the library's tests.
  return !SamePoint(p, a.start) && !SamePoint(p, a.end) && !SamePoint(p, b.start) &&
         !SamePoint(p, b.end) && OnElement(a, p) && OnElement(b, p);
}

// Candidate crossings of the whole lines and circles; returns how many were written.
int Candidates(const Working& a, const Working& b, LPoint& p1, LPoint& p2) {
  if (a.arc && b.arc) {
    return _rr(&p1, &p2, &a.circle, &b.circle) ? 2 : 0;
  }
  if (a.arc) {
    return _sr(&p1, &p2, &b.line, &a.circle) ? 2 : 0;
  }
  if (b.arc) {
    return _sr(&p1, &p2, &a.line, &b.circle) ? 2 : 0;
  }
  return _ss(&p1, &a.line, &b.line) ? 1 : 0;
}

void AppendCrossing(IEdgeIndexPoints& list, int i, int j, const LPoint& p) {
  IEdgeIndexPoint record;
  record.IndexA = i;
  record.IndexB = j;
  record.Point.x = ZeroSnap(p.x);
  record.Point.y = ZeroSnap(p.y);
  list.Records.Add(record);
}

// Records the crossings of element i of one loop with element j of the other; returns how many.
int PairCrossings(IEdgeIndexPoints& list, const Working& a, const Working& b, int i, int j) {
  LPoint p1;
  LPoint p2;
  const int n = Candidates(a, b, p1, p2);
  int count = 0;
  const bool first = n >= 1 && Accepted(a, b, p1);
  if (first) {
    AppendCrossing(list, i, j, p1);
    ++count;
  }
  if (n == 2 && Accepted(a, b, p2) && !(first && SamePoint(p1, p2))) {
    AppendCrossing(list, i, j, p2);
    ++count;
  }
  return count;
}

// The pairs (i of a, j of b) whose bounds meet, in ascending order of i, then j; for one loop
// (self) each unordered pair of distinct elements once with i < j. A sweep over the left bounds
// keeps this near linear for loops whose elements lie apart.
std::vector<std::pair<int, int>> MeetingPairs(const std::vector<Bounds>& a,
                                              const std::vector<Bounds>& b, bool self) {
  struct Entry {
    const Bounds* w;
    int index;
    bool fromA;
  };
  std::vector<Entry> entries;
  auto add = [&](const std::vector<Bounds>& loop, bool fromA) {
    for (int i = 0; i < static_cast<int>(loop.size()); ++i) {
      // An element with a coordinate that is not finite crosses nothing.
      const Bounds& w = loop[i];
      if (std::isfinite(w.left) && std::isfinite(w.right) && std::isfinite(w.bottom) &&
          std::isfinite(w.top)) {
        entries.push_back({&w, i, fromA});
      }
    }
  };
  add(a, true);
  if (!self) {
    add(b, false);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& x, const Entry& y) { return x.w->left < y.w->left; });
  std::vector<std::pair<int, int>> pairs;
  for (size_t p = 0; p < entries.size(); ++p) {
    for (size_t q = p + 1; q < entries.size() && entries[q].w->left <= entries[p].w->right; ++q) {
      const Entry& x = entries[p];
      const Entry& y = entries[q];
      if ((!self && x.fromA == y.fromA) || !BoundsMeet(*x.w, *y.w)) {
        continue;
      }
      if (self) {
        pairs.emplace_back(std::min(x.index, y.index), std::max(x.index, y.index));
      } else {
        pairs.emplace_back(x.fromA ? x.index : y.index, x.fromA ? y.index : x.index);
      }
    }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

int FindSelfCrossings(IEdgeIndexPoints& list, const TrimLines& loop) {
  list.Records.Clear();
  const std::vector<Bounds> bounds = BoundsOf(loop);
  Workings work(loop);
  int count = 0;
  for (const auto& [i, j] : MeetingPairs(bounds, bounds, true)) {
    const Working& a = work.Of(i);
    count += PairCrossings(list, a, work.Of(j), i, j);
  }
  return count;
}

int FindLoopCrossings(IEdgeIndexPoints& list, const TrimLines& a, const TrimLines& b) {
  if (a.Lines.Count == 0 || b.Lines.Count == 0) {
    return -1;
  }
  list.Records.Clear();
  Workings wa(a);
  Workings wb(b);
  int count = 0;
  for (const auto& [i, j] : MeetingPairs(BoundsOf(a), BoundsOf(b), false)) {
    count += PairCrossings(list, wa.Of(i), wb.Of(j), i, j);
  }
  return count;
}
