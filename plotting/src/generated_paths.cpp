#include "plotting/generated_paths.h"

#include <vector>

#include "path/depth_actions.h"
#include "pocketing/offset_plot.h"
#include "pocketing/trochoid.h"
#include "tangrel/tangrel.h"

namespace {

// A point this close to an element lies on it.
constexpr double kOnContour = 1e-6;

// Whether p is a point of the contour the path follows: it lies on a line or circle of the drawing,
// or a block after the first begins or ends there.
bool OnContour(const TCal& cal, const MARRY<TRIMLINE>& blocks, const LPoint& p) {
  for (int i = 1; i < blocks.Count; ++i) {
    if (SamePoint(blocks.Data[i].Start, p) || SamePoint(blocks.Data[i].End, p)) {
      return true;
    }
  }
  for (int i = 0; i < cal.Lines.Count; ++i) {
    if (_Onthisl(&cal.Lines.Data[i], &p, kOnContour)) {
      return true;
    }
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    if (_Onthisc(&cal.Circles.Data[i], &p, kOnContour)) {
      return true;
    }
  }
  return false;
}

// Fills source with the stock path, its cut from the start point, where it begins with one and the
// start point is no point of the contour, made a rapid move: it only takes the cutter to the
// contour. From a point of the contour it is the contour's first side.
void PositionFromStart(const TPlot& stock, const TCal& cal, TPlot& source) {
  source.UseUpperLevel = stock.UseUpperLevel;
  source.Path = stock.Path;
  MARRY<TRIMLINE>& blocks = source.Path.Lines;
  if (blocks.Count > 0 && blocks.Data[0].G != kRapidMotion &&
      SamePoint(blocks.Data[0].Start, stock.StarPoint) &&
      !OnContour(cal, blocks, stock.StarPoint)) {
    blocks.Data[0].G = kRapidMotion;
  }
}

// The offset path of the stock path, into made (a new path), of the pocket it was built as where
// that is given. NoPass where it leaves no cut of a stock path that holds some (a pocket's path
// moved where its cutter fits nowhere).
PocketRefusal MakeOffsetPath(const TPlot& stock, const TCal& cal, TPlot& made, bool left,
                             double distance, bool shift, bool xPlus, bool yPlus,
                             const PocketBounds* pocket = nullptr) {
  if (HasDepthActions(stock.Path.Lines)) {
    MakeOffsetPlot(stock, made, left, distance, shift, xPlus, yPlus, pocket);
    if (OffsetLeavesNoCut(stock, made)) {
      return PocketRefusal::NoPass;
    }
  } else {
    TPlot source;
    PositionFromStart(stock, cal, source);
    MakeOffsetPlot(source, made, left, distance, shift, xPlus, yPlus, pocket);
    if (OffsetLeavesNoCut(source, made)) {
      return PocketRefusal::NoPass;
    }
    EnterAndLeaveWork(made.Path.Lines, stock.StarPoint);
  }
  return PocketRefusal::None;
}

// The offset path made aside taken over whole, as a chain of elements: its NC program writes them
// (a path in another mode writes its points).
void TakeOffsetPath(TPlot& made, TPlot& offset) {
  offset.Clear();
  offset.UseUpperLevel = made.UseUpperLevel;
  offset.Path.Lines.Swap(made.Path.Lines);
  offset.Mode = PlotModeTrim;
}

}  // namespace

PocketRefusal BuildOffsetPath(const TPlot& stock, const TCal& cal, TPlot& offset, bool left,
                              double distance, bool shift, bool xPlus, bool yPlus) {
  // Made aside and taken over whole, so that running out of memory leaves offset as it was.
  TPlot made;
  const PocketRefusal why = MakeOffsetPath(stock, cal, made, left, distance, shift, xPlus, yPlus);
  if (why == PocketRefusal::None) {
    TakeOffsetPath(made, offset);
  }
  return why;
}

PocketRefusal BuildPocketOffsetPath(const TPlot& stock, const TCal& cal,
                                    const GuardedPocket& pocket, TPlot& offset, bool left,
                                    double distance, bool shift, bool xPlus, bool yPlus,
                                    MARRY<LPoint>& tooNear) {
  TPlot made;
  const PocketRefusal why =
      MakeOffsetPath(stock, cal, made, left, distance, shift, xPlus, yPlus, &pocket.Bounds);
  if (why != PocketRefusal::None) {
    return why;
  }
  const MovedBounds moved = MovedPocket(pocket, left, distance);
  const std::vector<NearCut> near = CutsTooNear(moved.Region, moved.Clearance, made.Path);
  if (!near.empty()) {
    NearCutMarks(near, tooNear);
    return GuardRefusal(near);
  }
  TakeOffsetPath(made, offset);
  return PocketRefusal::None;
}

bool BuildTrochoidPath(TPlot& plot, const TrimLines& source, double r, double pitch, int pattern,
                       std::string* reason) {
  TrimLines groove;
  if (!MakeTrochoidPlot(groove, source, r, pitch, pattern, reason)) {
    return false;
  }
  EnterAndLeaveWork(groove.Lines, plot.StarPoint);
  // Taken over without a copy, which could run out of memory with the old path gone.
  plot.Path.Lines.Swap(groove.Lines);
  plot.Path.Mark = groove.Mark;
  plot.Path.Failed = groove.Failed;
  plot.Mode = PlotModeTrim;
  return true;
}
