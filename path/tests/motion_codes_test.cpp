// The motion code of every block of a path's program, as a controller runs it: each element
// moves in its own motion, and an arc always carries its centre or radius, in every form the
// program is written in, wherever the tool lifts or plunges before or after arcs and lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "depth_pass_forms.h"
#include "nc_walk.h"
#include "platform/number_text.h"
#include "program_fixtures.h"
#include "test_support/temp_folder.h"

namespace {

struct PathCase {
  const char* what;
  int mode;
  std::vector<TRIMLINE> elements;
};

// Paths whose depth actions leave the control in another motion than the element that follows,
// within a pass and from the end of one pass to the start of the next.
std::vector<PathCase> Paths() {
  return {
      {"an arc after the arc that lifts, ending the pass in the air",
       PlotModeTrim,
       {Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthToggle), Straight(10, 0, 10, 10),
        Marked(Arc(kClockwiseArc, 10, 10, 20, 10, 15, 10, 5), kDepthToggle),
        Arc(kClockwiseArc, 20, 10, 20.5, 9.5, 20, 9.5, 0.5)}},
      {"a line after the line that lifts, and a line ending the pass in the air",
       PlotModeTrim,
       {Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthToggle),
        Marked(Straight(10, 0, 10, 10), kDepthToggle), Straight(10, 10, 20, 10),
        Marked(Straight(20, 10, 30, 10, kRapidMotion), kDepthToggle),
        Marked(Straight(30, 10, 30, 20), kDepthToggle), Straight(30, 20, 40, 20)}},
      {"an arc in the air after a lift, the tool lowered after it",
       PlotModeTrim,
       {Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthToggle),
        Marked(Straight(10, 0, 10, 10), kDepthToggle),
        Marked(Arc(kCounterClockwiseArc, 10, 10, 0, 10, 5, 10, 5), kDepthToggle),
        Marked(Straight(0, 10, 0, 0), kDepthToggle), Straight(0, 0, -10, 0, kRapidMotion)}},
      {"arcs between lifts to the initial height and plunges, a line ending the pass in the air",
       PlotModeTrim,
       {Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthPlunge),
        Marked(Arc(kCounterClockwiseArc, 10, 0, 0, 10, 0, 0, 10), kDepthToInitialHeight),
        Marked(Arc(kCounterClockwiseArc, 0, 10, -10, 0, 0, 0, 10), kDepthPlunge),
        Marked(Arc(kCounterClockwiseArc, -10, 0, 0, -10, 0, 0, 10), kDepthToInitialHeight),
        Straight(0, -10, 10, -10)}},
      {"a path that begins with an arc and cuts the same turn after lifting and ramping",
       PlotModeTrim,
       {Marked(Arc(kClockwiseArc, 0, 0, 10, 0, 5, 0, 5), kDepthToInitialHeight),
        Marked(Arc(kClockwiseArc, 10, 0, 0, 0, 5, 0, 5), kDepthRamp),
        Arc(kClockwiseArc, 0, 0, 10, 0, 5, 0, 5)}},
      {"a rounded free-hand path",
       PlotModeAraR,
       {Straight(0, 0, 9, 0), Arc(kCounterClockwiseArc, 9, 0, 10, 1, 9, 1, 1),
        Straight(10, 1, 10, 10), Arc(kClockwiseArc, 10, 10, 11, 11, 11, 10, 1)}},
  };
}

// The path written once, and in every form of depth passes.
std::vector<PassForm> Forms() {
  PassForm once;
  once.Name = "one pass";
  once.Post = BodyOnly();
  std::vector<PassForm> forms = DepthPassForms();
  forms.insert(forms.begin(), once);
  return forms;
}

struct PlaneMove {
  int motion;
  double x, y;
};

// The moves in the plane of the passes: each pass is positioned at the start of a path that
// begins with a cut, then runs its elements, each in its own motion (codes above 3 as feeds).
std::vector<PlaneMove> ExpectedMoves(const TPlot& plot, size_t passes) {
  const MARRY<TRIMLINE>& lines = plot.Path.Lines;
  std::vector<PlaneMove> pass;
  if (lines.Count > 0 && lines.Data[0].G != kRapidMotion) {
    pass.push_back({kRapidMotion, lines.Data[0].Start.x, lines.Data[0].Start.y});
  }
  for (int i = 0; i < lines.Count; ++i) {
    const TRIMLINE& e = lines.Data[i];
    pass.push_back({IsArcCode(e.G) || e.G == kRapidMotion ? e.G : kFeedMotion, e.End.x, e.End.y});
  }
  // The tool starts at (0, 0); a move to where it stands is no move in the plane.
  std::vector<PlaneMove> moves;
  double x = 0;
  double y = 0;
  for (size_t p = 0; p < passes; ++p) {
    for (const PlaneMove& m : pass) {
      if (m.x != x || m.y != y) {
        moves.push_back(m);
        x = m.x;
        y = m.y;
      }
    }
  }
  return moves;
}

std::string Describe(int motion, double x, double y) {
  return FormatText("G%d to (%g, %g)", motion, x, y);
}

// "" when the walk runs to its end and its moves in the plane are the expected ones, else the
// first that is not.
std::string MotionFaults(const NcWalk& walk, const std::vector<PlaneMove>& expected) {
  if (!walk.Fault.empty()) {
    return walk.Fault;
  }
  size_t k = 0;
  for (const NcMove& m : walk.Moves) {
    if (std::fabs(m.X - m.FromX) < 1e-9 && std::fabs(m.Y - m.FromY) < 1e-9) {
      continue;
    }
    if (k == expected.size()) {
      return FormatText("line %d: a move past the path's end", m.Line);
    }
    const PlaneMove& e = expected[k++];
    if (m.Motion != e.motion || std::fabs(m.X - e.x) > 1e-4 || std::fabs(m.Y - e.y) > 1e-4) {
      return FormatText("line %d: %s where the path has %s", m.Line,
                        Describe(m.Motion, m.X, m.Y).c_str(), Describe(e.motion, e.x, e.y).c_str());
    }
  }
  return k == expected.size() ? "" : "the program ends before the path does";
}

// Every block runs in the motion its words need: no element under a code left by a depth move or
// by the end of the pass before, and no arc without its centre or radius, by I and J or by R.
TEST(MotionCodes, EveryBlockRunsInTheMotionOfItsElementInEveryForm) {
  TempFolder folder;
  for (const PathCase& path : Paths()) {
    TPlot plot;
    UseTool(plot);
    plot.Mode = path.mode;
    // The macro loops define the upper level that the ramps descend to.
    plot.UseUpperLevel = 1;
    for (const TRIMLINE& e : path.elements) {
      plot.AddTrimLine(e);
    }
    for (const PassForm& form : Forms()) {
      for (int zmove = 0; zmove <= (form.Post.PatEnable ? 3 : 0); ++zmove) {
        for (int r : {0, 1}) {
          PostData post = form.Post;
          post.zmove = zmove;
          post.rzmove = zmove % 3;
          post.r = r;
          const std::string program = WriteProgram(plot, post, folder, true);
          ASSERT_NE(program, "") << path.what << ", " << form.Name;
          const size_t passes =
              post.PatEnable ? PassDepths(post, plot.Drilling.Steps.Data[0]).size() : 1;
          EXPECT_EQ(MotionFaults(WalkNcProgram(program, post), ExpectedMoves(plot, passes)), "")
              << path.what << ", " << form.Name << ", zmove " << zmove << ", r " << r << "\n"
              << program;
        }
      }
    }
  }
}

}  // namespace
