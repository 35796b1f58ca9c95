/*
 * Measures cutter paths against contours for the pocketing tests. ContourShapes turns each element
 * of the given loops into a line or circle record with a bounding box, and DistanceTo measures a
 * point against those records. ElementSamples spreads points along lines and arcs. LeastDistance,
 * GreatestDistance and the sample counters measure a path only at those points. ChainGap,
 * SelfCrossings and FeedMoves check or filter a path without measuring it.
 */
#include "pass_checks.h"

#include <algorithm>
#include <cmath>

#include "contours/loop_crossings.h"
#include "contours/loop_measures.h"
#include "document/element_tests.h"
#include "platform/number_text.h"

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

// An arc code with a radius of zero or less counts as a straight element, so ArcRun,
// ElementSamples and the shape records all treat it as a line.
bool IsArc(const TRIMLINE& e) {
  return IsArcCode(e.G) && e.R > 0;
}

// Angle the arc runs from start to end in its sense, a whole turn when they coincide.
double ArcRun(const TRIMLINE& e, double& a0) {
  a0 = std::atan2(e.Start.y - e.Center.y, e.Start.x - e.Center.x);
  if (SamePoint(e.Start, e.End)) {
    return kTwoPi;
  }
  const double a1 = std::atan2(e.End.y - e.Center.y, e.End.x - e.Center.x);
  // The run is taken in the arc's own sense and wrapped into (0, 2π]: a counterclockwise arc from
  // a0 = π/2 to a1 = 0 gives −π/2, which becomes 3π/2.
  double run = e.G == kCounterClockwiseArc ? a1 - a0 : a0 - a1;
  while (run <= 0) {
    run += kTwoPi;
  }
  return run;
}

}  // namespace

ContourShapes::ContourShapes(const std::vector<const TrimLines*>& loops) {
  for (const TrimLines* loop : loops) {
    for (int i = 0; i < loop->Lines.Count; ++i) {
      const TRIMLINE& e = loop->Lines.Data[i];
      Shape s;
      s.Arc = IsArc(e);
      if (s.Arc) {
        CircleFromXY(&s.Circle, e.Center.x, e.Center.y, e.R, 1);
        const bool whole = SamePoint(e.Start, e.End);
        // The circle record always runs counterclockwise, so a clockwise arc gives its end as the
        // record's start. A start equal to the end is stored as a whole circle.
        SetCircleEnds(&s.Circle, e.G == kCounterClockwiseArc ? e.Start : e.End,
                      e.G == kCounterClockwiseArc ? e.End : e.Start);
        SetCircleArc(&s.Circle, whole ? 0 : 1);
        // These bounds are the whole circle's, and the arc lies inside them, so pruning in
        // DistanceTo can only measure too many shapes, never skip a nearer one.
        s.Left = e.Center.x - e.R;
        s.Right = e.Center.x + e.R;
        s.Bottom = e.Center.y - e.R;
        s.Top = e.Center.y + e.R;
      } else {
        LineFromPoints(&s.Line, e.Start, e.End, 1);
        s.Line.Segment = 1;
        s.Left = std::min(e.Start.x, e.End.x);
        s.Right = std::max(e.Start.x, e.End.x);
        s.Bottom = std::min(e.Start.y, e.End.y);
        s.Top = std::max(e.Start.y, e.End.y);
      }
      Shapes.push_back(s);
    }
  }
}

double ContourShapes::DistanceTo(const LPoint& p, double limit) const {
  double best = limit;
  for (const Shape& s : Shapes) {
    // Skips a shape whose box lies farther than the best distance so far along x or y. Best
    // shrinks as shapes are measured, so later shapes are pruned harder.
    if (p.x < s.Left - best || p.x > s.Right + best || p.y < s.Bottom - best ||
        p.y > s.Top + best) {
      continue;
    }
    const double d = s.Arc ? PointCircleDistance(p, s.Circle) : PointLineDistance(p, s.Line);
    best = std::min(best, d);
  }
  return best;
}

std::vector<LPoint> ElementSamples(const TRIMLINE& e, int per) {
  std::vector<LPoint> points;
  double a0 = 0;
  const double run = IsArc(e) ? ArcRun(e, a0) : 0;
  const double sense = e.G == kCounterClockwiseArc ? 1 : -1;
  // Yields per + 2 points, with t running from 0 to 1 inclusive: per = 15 gives 17 points, the
  // start, 15 between and the end.
  for (int k = 0; k <= per + 1; ++k) {
    const double t = static_cast<double>(k) / (per + 1);
    if (IsArc(e)) {
      const double a = a0 + sense * run * t;
      points.emplace_back(e.Center.x + e.R * std::cos(a), e.Center.y + e.R * std::sin(a));
    } else {
      points.emplace_back(e.Start.x + t * (e.End.x - e.Start.x),
                          e.Start.y + t * (e.End.y - e.Start.y));
    }
  }
  return points;
}

std::string ChainGap(const TrimLines& path, bool closed) {
  const int n = path.Lines.Count;
  for (int i = 0; i < n; ++i) {
    // An open path has no join after its last element; a closed one checks the last end against
    // the first start through the modulo.
    if (i + 1 == n && !closed) {
      break;
    }
    const LPoint& end = path.Lines.Data[i].End;
    const LPoint& next = path.Lines.Data[(i + 1) % n].Start;
    if (std::hypot(end.x - next.x, end.y - next.y) > 1e-6) {
      return FormatText("element %d ends at (%g, %g), the next starts at (%g, %g)", i, end.x, end.y,
                        next.x, next.y);
    }
  }
  return "";
}

int SelfCrossings(const TrimLines& path) {
  IEdgeIndexPoints list;
  return FindSelfCrossings(list, path);
}

TrimLines FeedMoves(const TrimLines& path) {
  TrimLines feeds;
  for (int i = 0; i < path.Lines.Count; ++i) {
    if (path.Lines.Data[i].G != kRapidMotion) {
      feeds.Lines.Add(path.Lines.Data[i]);
    }
  }
  return feeds;
}

double LeastDistance(const TrimLines& path, const ContourShapes& contour, int first) {
  double least = NoDistance;
  for (int i = first; i < path.Lines.Count; ++i) {
    for (const LPoint& p : ElementSamples(path.Lines.Data[i], 15)) {
      // Passing least as the limit lets DistanceTo skip shapes farther than the nearest one found
      // so far, without changing the minimum.
      least = std::min(least, contour.DistanceTo(p, least));
    }
  }
  return least;
}

double GreatestDistance(const TrimLines& path, const ContourShapes& contour) {
  double greatest = 0;
  for (int i = 0; i < path.Lines.Count; ++i) {
    for (const LPoint& p : ElementSamples(path.Lines.Data[i], 15)) {
      // No limit here: each sample needs its true nearest distance, because a pruned result would
      // be the limit rather than the distance.
      greatest = std::max(greatest, contour.DistanceTo(p));
    }
  }
  return greatest;
}

namespace {

// How many samples of the path's elements (from element first on) lie where PointInLoop answers
// place (1 inside, 0 outside) and more than 1 nm from the loop.
int SamplesPlaced(const TrimLines& path, const TrimLines& loop, int first, int place) {
  const ContourShapes shapes({&loop});
  int placed = 0;
  for (int i = first; i < path.Lines.Count; ++i) {
    for (const LPoint& p : ElementSamples(path.Lines.Data[i], 15)) {
      // The 1e-6 limit only asks whether some element lies within 1e-6 of the sample. Samples on
      // the loop itself are counted for neither place.
      placed += PointInLoop(p, loop) == place && shapes.DistanceTo(p, 1e-6) >= 1e-6 ? 1 : 0;
    }
  }
  return placed;
}

}  // namespace

int SamplesInside(const TrimLines& path, const TrimLines& loop, int first) {
  return SamplesPlaced(path, loop, first, 1);
}

int SamplesOutside(const TrimLines& path, const TrimLines& loop) {
  return SamplesPlaced(path, loop, 0, 0);
}
