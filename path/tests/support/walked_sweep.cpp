#include "walked_sweep.h"

#include <algorithm>
#include <cmath>

#include "depth_pass_forms.h"
#include "drawn_elements.h"
#include "element_gaps.h"
#include "path/arc_resolution.h"
#include "path/plot_program.h"
#include "platform/number_text.h"

namespace {

// The written coordinates lie within half a step of the path's, and an arc's centre about as far
// from its own, which moves the far side of an arc near a whole turn by twice that: some two
// steps in all.
constexpr double kSweepTolerance = 3 * kProgramResolution;

constexpr double kTurn = 2 * 3.141592653589793;
// Points held against the other curve along a whole turn, and along any curve at least.
constexpr int kPointsPerTurn = 1024;
constexpr int kFewestPoints = 16;

double Distance(const PlanePoint& a, const PlanePoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A feed move in the plane: a line, or a turn about C from the angle A0 through Sweep
// (counter-clockwise where positive), its radius going from R0 to R1 evenly with the angle.
struct Cut {
  PlanePoint From, To;
  bool Turns = false;
  PlanePoint C;
  double R0 = 0, R1 = 0, A0 = 0, Sweep = 0;

  PlanePoint At(double t) const {
    if (!Turns) {
      return {From.x + t * (To.x - From.x), From.y + t * (To.y - From.y)};
    }
    const double r = R0 + t * (R1 - R0);
    return {C.x + r * std::cos(A0 + t * Sweep), C.y + r * std::sin(A0 + t * Sweep)};
  }

  // Exact for a line; for a turn, the distance to its point at the same angle about its centre
  // (or to an end), which its radius changing by a step at most keeps within a hair of the least.
  double Gap(const PlanePoint& p) const {
    DrawnElement line;
    line.A = From;
    line.B = To;
    const double toLine = PointGap(p, line);
    if (!Turns) {
      return toLine;
    }
    const double ends = std::min(Distance(p, From), Distance(p, To));
    double s = std::fmod((std::atan2(p.y - C.y, p.x - C.x) - A0) * (Sweep < 0 ? -1 : 1), kTurn);
    if (s < 0) {
      s += kTurn;
    }
    if (s > std::fabs(Sweep)) {
      return ends;
    }
    const double r = R0 + s / std::fabs(Sweep) * (R1 - R0);
    return std::min(ends, std::fabs(Distance(p, C) - r));
  }
};

std::vector<Cut> WalkedCuts(const NcWalk& walk) {
  std::vector<Cut> cuts;
  for (const NcMove& m : walk.Moves) {
    if (m.Rapid || (m.X == m.FromX && m.Y == m.FromY && m.Sweep == 0)) {
      continue;
    }
    Cut cut;
    cut.From = {m.FromX, m.FromY};
    cut.To = {m.X, m.Y};
    if (IsArcCode(m.Motion) && m.Sweep > 0) {
      cut.Turns = true;
      cut.C = {m.CenterX, m.CenterY};
      cut.R0 = Distance(cut.From, cut.C);
      cut.R1 = Distance(cut.To, cut.C);
      cut.A0 = std::atan2(m.FromY - m.CenterY, m.FromX - m.CenterX);
      cut.Sweep = m.Motion == kCounterClockwiseArc ? m.Sweep : -m.Sweep;
    }
    cuts.push_back(cut);
  }
  return cuts;
}

int PointCount(double sweep) {
  return std::max(kFewestPoints,
                  static_cast<int>(std::ceil(std::fabs(sweep) / kTurn * kPointsPerTurn)));
}

PlanePoint PointOf(const DrawnElement& d, double t) {
  if (!d.Arc) {
    return {d.A.x + t * (d.B.x - d.A.x), d.A.y + t * (d.B.y - d.A.y)};
  }
  const double a = d.A0 + t * d.Sweep;
  return {d.C.x + d.R * std::cos(a), d.C.y + d.R * std::sin(a)};
}

// Whether every point of the cut lies within tolerance of the element.
bool LiesAlong(const Cut& cut, const DrawnElement& element, double tolerance) {
  const int n = PointCount(cut.Sweep);
  for (int i = 0; i <= n; ++i) {
    if (!(PointGap(cut.At(static_cast<double>(i) / n), element) <= tolerance)) {
      return false;
    }
  }
  return true;
}

// The point of the element farthest from the cuts [first, last), and how far.
double FarthestGap(const DrawnElement& element, const std::vector<Cut>& cuts, size_t first,
                   size_t last, PlanePoint& farthest) {
  const int n = PointCount(element.Sweep);
  double most = 0;
  for (int i = 0; i <= n; ++i) {
    const PlanePoint p = PointOf(element, static_cast<double>(i) / n);
    double gap = NoDistance;
    for (size_t k = first; k < last; ++k) {
      gap = std::min(gap, cuts[k].Gap(p));
    }
    if (!(gap <= most)) {
      most = gap;
      farthest = p;
    }
  }
  return most;
}

bool Near(const PlanePoint& a, const PlanePoint& b, double tolerance) {
  return Distance(a, b) <= tolerance;
}

// Whether every point of the element lies within tolerance of the point.
bool StaysAt(const DrawnElement& element, const PlanePoint& p, double tolerance) {
  const int n = PointCount(element.Sweep);
  for (int i = 0; i <= n; ++i) {
    if (!Near(PointOf(element, static_cast<double>(i) / n), p, tolerance)) {
      return false;
    }
  }
  return true;
}

std::string Describe(const TRIMLINE& e) {
  const DrawnElement d = DrawnElementOf(e);
  const PlanePoint middle = PointOf(d, 0.5);
  return FormatText("G%d (%.6f, %.6f) -> (%.6f, %.6f) through (%.6f, %.6f)", e.G, e.Start.x,
                    e.Start.y, e.End.x, e.End.y, middle.x, middle.y);
}

std::string Describe(const Cut& c) {
  std::string text = FormatText("(%.6f, %.6f) -> (%.6f, %.6f)", c.From.x, c.From.y, c.To.x, c.To.y);
  if (c.Turns) {
    text += FormatText(" about (%.6f, %.6f) through %.6f turns", c.C.x, c.C.y, c.Sweep / kTurn);
  }
  return text;
}

}  // namespace

PathSweep SweepOf(const NcWalk& walk, const TrimLines& path, double tolerance) {
  const std::vector<Cut> cuts = WalkedCuts(walk);
  PathSweep sweep;
  size_t k = 0;
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    if (e.G == kRapidMotion) {
      sweep.Cuts.push_back(0);
      continue;
    }
    const DrawnElement element = DrawnElementOf(e);
    const PlanePoint end{e.End.x, e.End.y};
    const size_t first = k;
    while (k < cuts.size() && (k == first || !Near(cuts[k - 1].To, end, tolerance)) &&
           LiesAlong(cuts[k], element, tolerance)) {
      ++k;
    }
    sweep.Cuts.push_back(static_cast<int>(k - first));
    if (k == first) {
      if (StaysAt(element, {e.Start.x, e.Start.y}, tolerance)) {
        continue;
      }
      sweep.Fault = FormatText("element %d, ", i) + Describe(e) + ", is swept as " +
                    (k < cuts.size() ? Describe(cuts[k]) : std::string("nothing"));
      return sweep;
    }
    const std::string swept = FormatText("element %d, ", i) + Describe(e) +
                              FormatText(", is swept by %zu cuts from ", k - first) +
                              Describe(cuts[first]);
    PlanePoint farthest;
    const double gap = FarthestGap(element, cuts, first, k, farthest);
    if (!(gap <= tolerance)) {
      sweep.Fault = swept + FormatText(" that leave its point (%.6f, %.6f) %g away", farthest.x,
                                       farthest.y, gap);
      return sweep;
    }
    if (!Near(cuts[k - 1].To, end, tolerance)) {
      sweep.Fault = swept + " to " + Describe(cuts[k - 1]) + ", which ends away from its end";
      return sweep;
    }
  }
  if (k < cuts.size()) {
    sweep.Fault = FormatText("cut %zu, ", k) + Describe(cuts[k]) + ", sweeps no element";
  }
  return sweep;
}

NcWalk WalkedProgram(const TrimLines& path, bool byRadius) {
  TPlot plot;
  plot.Mode = PlotModeTrim;
  plot.Path = path;
  // The finish pass alone.
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.R = 0;
  tool.Q = 0;
  tool.Z = -1;
  // Written out, as a sub-program.
  PostData post = DepthPassForms().back().Post;
  post.r = byRadius ? 1 : 0;
  plot.Post = &post;
  std::string program;
  NcWalk walk;
  if (!PlotProgramText(plot, true, program, &walk.Fault)) {
    return walk;
  }
  return WalkNcProgram(program, post);
}

PathSweep ProgramSweep(const TrimLines& path, bool byRadius) {
  const NcWalk walk = WalkedProgram(path, byRadius);
  if (!walk.Fault.empty()) {
    return {walk.Fault, {}};
  }
  return SweepOf(walk, path, kSweepTolerance);
}

std::string ProgramSweepFaults(const TrimLines& path, bool byRadius) {
  return ProgramSweep(path, byRadius).Fault;
}
