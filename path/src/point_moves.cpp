#include "path/depth_actions.h"
#include "path/plot_program.h"
#include "plot_writer.h"

namespace {

// The free-hand polyline as blocks: a feed move from each point to the next.
MARRY<TRIMLINE> PolylineBlocks(const MARRY<LPoint>& points) {
  MARRY<TRIMLINE> blocks;
  for (int i = 1; i < points.Count; ++i) {
    TRIMLINE cut;
    cut.Start = points.Data[i - 1];
    cut.End = points.Data[i];
    blocks.Add(cut);
  }
  return blocks;
}

// A free-hand path cannot be marked by hand: its program enters the work at its first cut,
// leaves it after its last and moves in the air only.
void WriteFreeHandMoves(PlotWriter& w, MARRY<TRIMLINE> blocks) {
  EnterAndLeaveWork(blocks, w.Path.StarPoint);
  WriteContourMoves(w, blocks);
}

}  // namespace

void WritePlotMoves(PlotWriter& w) {
  switch (w.Path.Mode) {
    case PlotModeTrim:
      WriteContourMoves(w, w.Path.Path.Lines);
      break;
    case PlotModeAraR:
      WriteFreeHandMoves(w, w.Path.Path.Lines);
      break;
    case PlotModeAra:
      WriteFreeHandMoves(w, PolylineBlocks(w.Path.Points));
      break;
    default:
      WritePointMoves(w);
      break;
  }
}

bool PlotHasMoves(const TPlot& path) {
  switch (path.Mode) {
    case PlotModeTrim:
    case PlotModeAraR:
      return path.Path.Lines.Count > 0;
    case PlotModeAra:
      return path.Points.Count > 1;
    default:
      return path.Points.Count > 0;
  }
}

void WritePointMoves(PlotWriter& w) {
  const MARRY<LPoint>& points = w.Path.Points;
  for (int i = 0; i < points.Count; ++i) {
    w.Coordinates(points.Data[i].x, points.Data[i].y);
    w.Out.Write('\n');
  }
}
