#include "plotting/pocket_guard.h"

#include <cmath>

#include "contours/loop_split.h"
#include "pocketing/offset_plot.h"

bool IsPocketPath(const GuardedPocket& pocket, const MARRY<TRIMLINE>& blocks) {
  if (blocks.Count == 0 || blocks.Count != pocket.Path.Count) {
    return false;
  }
  for (int i = 0; i < blocks.Count; ++i) {
    const TRIMLINE& a = blocks.Data[i];
    const TRIMLINE& b = pocket.Path.Data[i];
    if (!SameElement(a, b) || a.ZMove != b.ZMove) {
      return false;
    }
  }
  return true;
}

MovedBounds MovedPocket(const GuardedPocket& pocket, bool left, double distance) {
  return MovePocketBounds(pocket.Bounds, OffsetSide(left, distance), std::fabs(distance));
}

void NearCutMarks(const std::vector<NearCut>& near, MARRY<LPoint>& marks) {
  marks.Clear();
  for (const NearCut& cut : near) {
    marks.Add(cut.Place);
  }
}
