#include "moved_pocket.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "contours/loop_measures.h"
#include "depth_order.h"
#include "element_gaps.h"
#include "platform/number_text.h"
#include "pocketing/contour_offset.h"
#include "pocketing/offset_plot.h"
#include "uncut_area.h"
#include "walked_sweep.h"

namespace {

// Uncut area the row measure may find where nothing is left standing: its rounding.
constexpr double kUncutSlack = 0.01;
// A cut may come this much closer than it must.
constexpr double kSlack = 1e-6;

CorpusShape ShapeOf(const TrimLines& loop, const std::string& name) {
  CorpusShape shape{name, {}};
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    const bool arc = e.G == kClockwiseArc || e.G == kCounterClockwiseArc;
    shape.Elements.push_back({e.Start.x, e.Start.y, e.End.x, e.End.y, arc, e.Center.x, e.Center.y,
                              e.G == kCounterClockwiseArc});
  }
  return shape;
}

// The shape's loop moved to the side by d, when that is one loop.
bool MovedShape(const CorpusShape& shape, int side, double d, CorpusShape& moved) {
  MARRY<TrimLines> loops;
  if (OffsetLoopRegions(ShapeLoop(shape), loops, "", side, d) != 1) {
    return false;
  }
  moved = ShapeOf(loops.Data[0], shape.Name);
  return true;
}

std::string Describe(int k, const TRIMLINE& e) {
  return FormatText("cut %d G%d (%.9g, %.9g) -> (%.9g, %.9g)", k, e.G, e.Start.x, e.Start.y,
                    e.End.x, e.End.y);
}

// The first cut of made closer than least to an element of loops, "" when none.
std::string FirstCloser(const TrimLines& made, const std::vector<TrimLines>& loops, double least,
                        const char* what) {
  for (int k = 0; k < made.Lines.Count; ++k) {
    const TRIMLINE& cut = made.Lines.Data[k];
    if (cut.G == kRapidMotion) {
      continue;
    }
    for (const TrimLines& loop : loops) {
      for (int i = 0; i < loop.Lines.Count; ++i) {
        const double gap = ElementGap(cut, loop.Lines.Data[i]);
        if (gap < least - kSlack) {
          return Describe(k, cut) + FormatText(" lies %.9g from the %s", gap, what);
        }
      }
    }
  }
  return "";
}

// The first cut of made whose middle lies outside the area the loops bound (inside an odd number
// of them), "" when none.
std::string FirstOutside(const TrimLines& made, const std::vector<TrimLines>& loops,
                         const char* what) {
  for (int k = 0; k < made.Lines.Count; ++k) {
    const TRIMLINE& cut = made.Lines.Data[k];
    if (cut.G == kRapidMotion) {
      continue;
    }
    LPoint middle;
    PointAtFraction(middle, cut, 2);
    int inside = 0;
    for (const TrimLines& loop : loops) {
      inside += PointInLoop(middle, loop) == 1 ? 1 : 0;
    }
    if (inside % 2 == 0) {
      return Describe(k, cut) + " lies outside the " + what;
    }
  }
  return "";
}

std::vector<TRIMLINE> WholeCircles(const TrimLines& path) {
  std::vector<TRIMLINE> circles;
  for (int k = 0; k < path.Lines.Count; ++k) {
    const TRIMLINE& e = path.Lines.Data[k];
    if ((e.G == kClockwiseArc || e.G == kCounterClockwiseArc) && SamePoint(e.Start, e.End)) {
      circles.push_back(e);
    }
  }
  return circles;
}

// The first whole circle of moved that is no whole circle of pocket, kept or moved by d (same
// centre, its radius or d more or less), "" when none: no arc of the pocket moved into one.
std::string FirstNewCircle(const TrimLines& moved, const TrimLines& pocket, double d) {
  const std::vector<TRIMLINE> own = WholeCircles(pocket);
  for (const TRIMLINE& c : WholeCircles(moved)) {
    const bool known = std::any_of(own.begin(), own.end(), [&](const TRIMLINE& o) {
      const double change = std::fabs(c.R - o.R);
      return SamePoint(c.Center, o.Center) &&
             (change < kSlack || std::fabs(change - std::fabs(d)) < kSlack);
    });
    if (!known) {
      return FormatText("an arc of the pocket moved into a whole circle about (%.9g, %.9g)",
                        c.Center.x, c.Center.y);
    }
  }
  return "";
}

std::vector<TrimLines> WallLoops(const IslandCorpusCase& c) {
  std::vector<TrimLines> walls = {ShapeLoop(c.Outer)};
  for (const CorpusShape& island : c.Islands) {
    walls.push_back(ShapeLoop(island));
  }
  return walls;
}

}  // namespace

bool WallsMovedIn(const IslandCorpusCase& c, double d, IslandCorpusCase& moved) {
  moved = c;
  const int in = d > 0 ? 1 : 0;
  if (!MovedShape(c.Outer, in, std::fabs(d), moved.Outer)) {
    return false;
  }
  for (CorpusShape& island : moved.Islands) {
    if (!MovedShape(island, 1 - in, std::fabs(d), island)) {
      return false;
    }
  }
  return true;
}

std::string MovedPocketFaults(const IslandCorpusCase& c, PocketKind kind, int turn, double d) {
  PocketValues values = c.Values;
  values.Turn = turn;
  values.Side = turn;
  TPlot pocket;
  std::vector<TrimLines> fine;
  PocketBounds bounds;
  if (!CasePocketPath(c, kind, values, pocket, &fine, &bounds)) {
    return "the pocket was refused";
  }
  TPlot moved;
  MakeOffsetPlot(pocket, moved, turn == 1, d, false, false, false, &bounds);
  const std::vector<TrimLines> walls = WallLoops(c);
  const double radius = values.Diameter / 2;
  std::string fault = DepthOrderFault(moved.Path.Lines);
  if (fault.empty()) {
    fault = FirstCloser(moved.Path, walls, radius + d, "walls");
  }
  if (fault.empty() && d > 0) {
    fault = FirstCloser(moved.Path, fine, d, "finishing loops");
  }
  if (fault.empty()) {
    fault = d > 0 ? FirstOutside(moved.Path, fine, "finishing loops")
                  : FirstOutside(moved.Path, walls, "walls");
  }
  if (fault.empty()) {
    fault = FirstNewCircle(moved.Path, pocket.Path, d);
  }
  if (fault.empty()) {
    fault = ProgramSweepFaults(moved.Path, turn == 0);
  }
  if (!fault.empty()) {
    return fault;
  }
  // What the cutter reaches where its centre may stand with the walls moved.
  CutterRegion region;
  region.Outer = &walls[0];
  for (size_t i = 1; i < walls.size(); ++i) {
    region.Islands.push_back(&walls[i]);
  }
  region.Clearance = radius + d;
  const ReachKind reach =
      kind == PocketKind::Contour ? ReachKind::AlongWalls : ReachKind::Everywhere;
  const ReachableArea area(region, radius, kRowPitch, reach);
  double allowed = 0;
  IslandCorpusCase movedIn;
  TPlot reference;
  if (WallsMovedIn(c, d, movedIn) && CasePocketPath(movedIn, kind, values, reference)) {
    allowed = area.UncutBy(reference.Path).Area;
  }
  const UncutArea uncut = area.UncutBy(moved.Path);
  if (uncut.Area > allowed + kUncutSlack) {
    return FormatText(
        "%.4g mm2 left standing (with the walls moved %.4g), widest %.4g at "
        "(%.4g, %.4g)",
        uncut.Area, allowed, uncut.Widest, uncut.WidestX, uncut.WidestY);
  }
  return "";
}
