#include "platform/fixed_field.h"
#include "plot_writer.h"

void WritePlotMoves(PlotWriter& w) {
  switch (w.Path.Mode) {
    case PlotModeTrim:
    case PlotModeAraR:
      WriteContourMoves(w);
      break;
    case PlotModeAra:
      WritePolylineMoves(w);
      break;
    default:
      WritePointMoves(w);
      break;
  }
}

void WritePointMoves(PlotWriter& w) {
  const MARRY<LPoint>& points = w.Path.Points;
  for (int i = 0; i < points.Count; ++i) {
    w.Coordinates(points.Data[i].x, points.Data[i].y);
    w.Out.Write('\n');
  }
}

// The second point's words follow the "G1" on the first point's feed line.
void WritePolylineMoves(PlotWriter& w) {
  const MARRY<LPoint>& points = w.Path.Points;
  if (points.Count == 0) {
    return;
  }
  w.Out.Write("G90");
  w.Coordinates(points.Data[0].x, points.Data[0].y);
  w.Out.Write('\n');
  if (w.Post.PatEnable) {
    w.Out.Write(FieldText(w.Path.ApproachWords));
  }
  w.Out.Write("G1");
  for (int i = 1; i < points.Count; ++i) {
    w.Coordinates(points.Data[i].x, points.Data[i].y);
    w.Out.Write('\n');
  }
  if (w.Post.PatEnable && w.Post.Initz != 0) {
    w.Out.Write("G0");
    w.Out.Write(w.Path.DepthAxis);
    w.Out.Write(Number(w.Post.Initz));
    w.Out.Write('\n');
  }
}
