#include "plotting/trim_point_removal.h"

namespace {

// Replaces block `kept` by the element joining `from` to `to` and drops block `dropped`; false
// when the choice was cancelled.
bool Rejoin(TPlot& plot, int kept, int dropped, const LPoint& from, const LPoint& to,
            const JoinChooser& choose) {
  TRIMLINE joined;
  if (!choose(from, to, joined)) {
    return false;
  }
  ElementCopy(plot.Path.Lines.Data[kept], joined);
  plot.Path.Lines.Delete(dropped);
  return true;
}

}  // namespace

bool RemoveTrimPoint(TPlot& plot, const LPoint& point, const JoinChooser& choose) {
  MARRY<TRIMLINE>& blocks = plot.Path.Lines;
  for (int k = blocks.Count - 1; k >= 0; --k) {
    const TRIMLINE& block = blocks.Data[k];
    if (SamePoint(block.Start, point)) {
      if (k > 0) {
        // Copies, as the blocks move once one is dropped.
        const LPoint from = blocks.Data[k - 1].Start;
        const LPoint to = block.End;
        if (!Rejoin(plot, k - 1, k, from, to, choose)) {
          return false;
        }
      } else {
        blocks.Delete(k);
      }
      break;
    }
    if (SamePoint(block.End, point)) {
      if (k < blocks.Count - 1) {
        const LPoint from = block.Start;
        const LPoint to = blocks.Data[k + 1].End;
        if (!Rejoin(plot, k + 1, k, from, to, choose)) {
          return false;
        }
      } else {
        blocks.Delete(k);
      }
      break;
    }
  }
  plot.DeletePoint(point);
  return true;
}
