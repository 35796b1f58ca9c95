#include "walked_sweep.h"

#include <cmath>

#include "depth_pass_forms.h"
#include "drawn_elements.h"
#include "path/arc_resolution.h"
#include "path/plot_program.h"
#include "platform/number_text.h"

namespace {

// The written coordinates lie within half a step of the path's, an arc's centre a step or so
// from its own.
constexpr double kSweepTolerance = 3 * kProgramResolution;

struct SweptPoints {
  PlanePoint Start, Middle, End;
};

SweptPoints PointsOf(const TRIMLINE& e) {
  const DrawnElement d = DrawnElementOf(e);
  PlanePoint middle{(d.A.x + d.B.x) / 2, (d.A.y + d.B.y) / 2};
  if (d.Arc) {
    const double a = d.A0 + d.Sweep / 2;
    middle = {d.C.x + d.R * std::cos(a), d.C.y + d.R * std::sin(a)};
  }
  return {{e.Start.x, e.Start.y}, middle, {e.End.x, e.End.y}};
}

bool Near(const PlanePoint& a, const PlanePoint& b, double tolerance) {
  return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

bool Sweeps(const SweptPoints& a, const SweptPoints& b, double tolerance) {
  return Near(a.Start, b.Start, tolerance) && Near(a.Middle, b.Middle, tolerance) &&
         Near(a.End, b.End, tolerance);
}

std::string Describe(const TRIMLINE& e) {
  const SweptPoints p = PointsOf(e);
  return FormatText("G%d (%.6f, %.6f) -> (%.6f, %.6f) through (%.6f, %.6f)", e.G, p.Start.x,
                    p.Start.y, p.End.x, p.End.y, p.Middle.x, p.Middle.y);
}

}  // namespace

TrimLines WalkedCuts(const NcWalk& walk) {
  TrimLines cuts;
  for (const NcMove& m : walk.Moves) {
    if (m.Rapid || (m.X == m.FromX && m.Y == m.FromY && m.Sweep == 0)) {
      continue;
    }
    TRIMLINE cut;
    cut.G = m.Motion;
    cut.Start = LPoint(m.FromX, m.FromY);
    cut.End = LPoint(m.X, m.Y);
    if (IsArcCode(m.Motion)) {
      cut.Center = LPoint(m.CenterX, m.CenterY);
      cut.R = std::hypot(m.FromX - m.CenterX, m.FromY - m.CenterY);
    }
    cuts.Lines.Add(cut);
  }
  return cuts;
}

std::string SweepFaults(const TrimLines& cuts, const TrimLines& path, double tolerance) {
  int k = 0;
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    if (e.G == kRapidMotion) {
      continue;
    }
    const SweptPoints want = PointsOf(e);
    if (k < cuts.Lines.Count && Sweeps(PointsOf(cuts.Lines.Data[k]), want, tolerance)) {
      ++k;
      continue;
    }
    if (Sweeps(want, {want.Start, want.Start, want.Start}, tolerance)) {
      continue;
    }
    return FormatText("element %d, ", i) + Describe(e) + ", is swept as " +
           (k < cuts.Lines.Count ? Describe(cuts.Lines.Data[k]) : std::string("nothing"));
  }
  if (k < cuts.Lines.Count) {
    return FormatText("cut %d, ", k) + Describe(cuts.Lines.Data[k]) + ", sweeps no element";
  }
  return "";
}

std::string ProgramSweepFaults(const TrimLines& path, bool byRadius) {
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
  std::string error;
  if (!PlotProgramText(plot, true, program, &error)) {
    return error;
  }
  const NcWalk walk = WalkNcProgram(program, post);
  if (!walk.Fault.empty()) {
    return walk.Fault;
  }
  return SweepFaults(WalkedCuts(walk), path, kSweepTolerance);
}
