// Areas of meeting loops, from the runs between their meeting points.
#include "loop_booleans.h"

#include <vector>

#include "contours/loop_measures.h"
#include "loop_slicing.h"

namespace pocketing {

namespace {

// Where the middle of the slice lies with respect to the loop: 1 inside, 0 outside, 2 on it.
int SliceIn(const LoopSlice& slice, const TrimLines& loop) {
  const std::vector<XY> points = SlicePoints(slice);
  return PointInLoop(ToPoint(points[points.size() / 2]), loop);
}

// Stitches the slices of a and b that keep accepts and appends the loops running like a.
template <typename Keep>
void Combine(const TrimLines& a, const TrimLines& b, Keep keep, MARRY<TrimLines>& out) {
  const std::vector<LoopSlice> slices = SliceLoops({&a, &b});
  std::vector<char> kept(slices.size());
  for (size_t i = 0; i < slices.size(); ++i) {
    const LoopSlice& s = slices[i];
    kept[i] = !s.Elements.empty() && keep(s.Loop, SliceIn(s, s.Loop == 0 ? b : a)) ? 1 : 0;
  }
  MARRY<TrimLines> loops;
  StitchSlices(slices, kept, loops);
  const bool counterClockwise = LoopSignedArea(a) > 0;
  for (int i = 0; i < loops.Count; ++i) {
    if ((LoopSignedArea(loops.Data[i]) > 0) == counterClockwise) {
      out.Add(loops.Data[i]);
    }
  }
}

}  // namespace

void LoopDifference(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out) {
  Combine(
      outer, hole, [](int loop, int where) { return loop == 0 ? where != 1 : where == 1; }, out);
}

void LoopUnion(const TrimLines& a, const TrimLines& b, MARRY<TrimLines>& out) {
  Combine(
      a, b, [](int, int where) { return where == 0; }, out);
}

bool LoopInside(const TrimLines& a, const TrimLines& b) {
  return a.Lines.Count > 0 && PointInLoop(a.Lines.Data[0].Start, b) == 1;
}

}  // namespace pocketing
