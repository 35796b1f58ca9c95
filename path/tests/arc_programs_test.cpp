// Arcs as a controller reads them from the written, rounded points: every block runs within a
// few steps of the resolution of its element point for point, both ways round; an arc near a
// whole turn with its ends a few steps apart, or a tiny arc the control starts a step off, runs in
// pieces or straight rather than about a centre far from its own; a whole circle is one; an
// ordinary arc stays one block; by I and J or by R, with the tool at the pass depth in every form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "depth_rules_check.h"
#include "nc_walk.h"
#include "program_fixtures.h"
#include "test_support/temp_folder.h"
#include "walked_sweep.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180;

// The arc of radius r about (cx, cy) from the angle a0 (degrees) turning by sweep (radians, in
// the sense of g).
TRIMLINE ArcFrom(int g, double cx, double cy, double r, double a0, double sweep) {
  const double a1 = a0 * kDegree + (g == kCounterClockwiseArc ? sweep : -sweep);
  return Arc(g, cx + r * std::cos(a0 * kDegree), cy + r * std::sin(a0 * kDegree),
             cx + r * std::cos(a1), cy + r * std::sin(a1), cx, cy, r);
}

// The arc as ArcFrom that turns nearly a whole turn: its ends lie the chord apart.
TRIMLINE ShortOfWhole(int g, double cx, double cy, double r, double a0, double chord) {
  return ArcFrom(g, cx, cy, r, a0, 2 * kPi - 2 * std::asin(chord / 2 / r));
}

// The arc of radius r from (sx, sy) to the end the long way round in the sense of g.
TRIMLINE LongWayTo(int g, double sx, double sy, const LPoint& end, double r) {
  const double dx = end.x - sx;
  const double dy = end.y - sy;
  const double d = std::hypot(dx, dy);
  const double h = std::sqrt(r * r - d * d / 4);
  const double side = g == kCounterClockwiseArc ? -1 : 1;
  return Arc(g, sx, sy, end.x, end.y, (sx + end.x) / 2 - side * h * dy / d,
             (sy + end.y) / 2 + side * h * dx / d, r);
}

struct ArcCase {
  const char* what;
  std::vector<TRIMLINE> arcs;  // one after the other
  bool single = false;         // each arc runs as one block
  int entry = kDepthToggle;    // the depth action of the rapid move to the first arc
};

std::vector<ArcCase> Cases() {
  const TRIMLINE link =
      Arc(kCounterClockwiseArc, 286.8, 106.50000027, 286.8, 106.5, 290, 106.5, 3.2);
  // 3e-5 long; a step off where the control stands after the arc that ends at its start, the
  // written ends make the short way round the wrong sense.
  const TRIMLINE tiny = ArcFrom(kClockwiseArc, -18.503, -11.294, 6.75, 355.162, 3e-5 / 6.75);
  const TRIMLINE nearWhole = ShortOfWhole(kClockwiseArc, 0.271, 12.413, 8, 69.187, 2.5e-4);
  return {
      {"an arc 2.7e-7 long about a corridor's corner", {link}},
      {"an arc of R 9.25 0.00008 long",
       {ArcFrom(kClockwiseArc, -11.8139, 43.5251, 9.25, 108.9, 8.6e-6)}},
      {"a whole circle", {Arc(kClockwiseArc, 5, 0, 5, 0, 0, 0, 5)}, true},
      {"an arc a millionth of a turn short of a whole circle",
       {ArcFrom(kCounterClockwiseArc, 1.23456, 7.5, 5, 30, 2 * kPi - 6.3e-6)},
       true},
      {"an arc whose rounded ends lie off the circle about its rounded centre",
       {ArcFrom(kCounterClockwiseArc, 14.66714, -7.30839, 13.5, 250, 150 * kDegree)},
       true},
      {"a half circle whose rounded ends lie further apart than its diameter",
       {ArcFrom(kCounterClockwiseArc, 0, 0, 1, 55, 180 * kDegree)},
       true},
      {"three quarters of R 2.5 clockwise",
       {ArcFrom(kClockwiseArc, 3.14159, -2.71828, 2.5, 12.345, 270 * kDegree)},
       true},
      {"a quarter of R 40 counter-clockwise",
       {ArcFrom(kCounterClockwiseArc, -7.0711, 5.55555, 40, 102.345, 90 * kDegree)},
       true},
      {"R 8 clockwise, its ends 0.00025 apart (was run about a centre 7.5 off)", {nearWhole}},
      {"R 3.02 counter-clockwise, its ends 0.0003 apart (was run about a centre 2.5 off)",
       {ShortOfWhole(kCounterClockwiseArc, -8.962, 10.714, 3.02, 320.4, 3e-4)}},
      {"R 8 clockwise, its ends 0.03 apart",
       {ShortOfWhole(kClockwiseArc, 16.472, -10.21, 8, 50.917, 0.03)}},
      {"R 3.02 counter-clockwise, its ends 0.03 apart",
       {ShortOfWhole(kCounterClockwiseArc, -1.761, -8.012, 3.02, 156.307, 0.03)}},
      {"R 30 clockwise, its ends 1 apart",
       {ShortOfWhole(kClockwiseArc, 18.941, -19.384, 30, 207.249, 1)}},
      {"R 100 counter-clockwise, its ends 6 apart",
       {ShortOfWhole(kCounterClockwiseArc, -17.553, -6.251, 100, 247.968, 6)}},
      {"an arc 3e-5 long after an arc near a whole turn written as a whole circle (was run nearly "
       "a whole turn)",
       {LongWayTo(kClockwiseArc, -11.77688, -11.86338, tiny.Start, 5), tiny}},
      {"an arc 2.7e-7 long that descends to the pass along itself after the ramp",
       {Marked(link, kDepthAlongElement)},
       false,
       kDepthRamp},
      {"R 8 near a whole turn that descends to the pass along itself after the ramp",
       {Marked(nearWhole, kDepthAlongElement)},
       false,
       kDepthRamp},
  };
}

// The arcs entered by a rapid move with the entry's depth action and left by a feed move that
// lifts the tool after them.
void AddArcPath(TPlot& plot, const ArcCase& c) {
  const TRIMLINE& first = c.arcs.front();
  const TRIMLINE& last = c.arcs.back();
  plot.Mode = PlotModeTrim;
  plot.UseUpperLevel = 1;
  plot.AddTrimLine(Marked(Straight(0, 0, first.Start.x, first.Start.y, kRapidMotion), c.entry));
  for (const TRIMLINE& arc : c.arcs) {
    plot.AddTrimLine(arc);
  }
  plot.AddTrimLine(
      Marked(Straight(last.End.x, last.End.y, last.End.x + 10, last.End.y + 10), kDepthToggle));
}

// A control reads an arc by I and J about its start plus I and J, a whole circle where it ends
// where it starts; by R about the centre on the bisector of its ends, the short way round for a
// positive R; and refuses an arc whose ends lie at different distances from its centre, an arc by
// R that ends where it starts or whose radius cannot span its chord.
TEST(NcWalk, ReadsArcsAsAControlDoes) {
  const double pi = 3.141592653589793;
  const struct {
    const char* what;
    const char* arc;  // from (1, 0)
    double cx, cy, sweep;
    const char* fault;
  } cases[] = {
      {"a quarter counter-clockwise", "G3X0Y1.0I-1.0J0", 0, 0, pi / 2, ""},
      {"three quarters clockwise", "G2X0Y1.0I-1.0J0", 0, 0, 3 * pi / 2, ""},
      {"a whole circle", "G2X1.0Y0I-1.0", 0, 0, 2 * pi, ""},
      {"a whole circle relatively", "G91G3X0Y0J1.0", 1, 1, 2 * pi, ""},
      {"the short way by R", "G3X0Y1.0R1.0", 0, 0, pi / 2, ""},
      {"the long way by R", "G3X0Y1.0R-1.0", 1, 1, 3 * pi / 2, ""},
      {"a half circle by R", "G2X-1.0Y0R1.0", 0, 0, pi, ""},
      {"ends off the circle", "G3X0Y1.0002I-1.0J0", 0, 0, 0, "radius at its end differs"},
      {"a whole circle by R", "G3X1.0Y0R1.0", 0, 0, 0, "ends where it starts"},
      {"a radius short of half the chord", "G3X-1.0Y0R0.9999", 0, 0, 0, "longer than twice"},
  };
  for (const auto& c : cases) {
    const NcWalk walk = WalkNcProgram(std::string("G0X1.0Y0\n") + c.arc + "\n", PostData());
    if (*c.fault != '\0') {
      EXPECT_NE(walk.Fault.find(c.fault), std::string::npos) << c.what << ": " << walk.Fault;
      continue;
    }
    ASSERT_EQ(walk.Fault, "") << c.what;
    ASSERT_EQ(walk.Moves.size(), 2u) << c.what;
    const NcMove& m = walk.Moves[1];
    EXPECT_NEAR(m.CenterX, c.cx, 1e-9) << c.what;
    EXPECT_NEAR(m.CenterY, c.cy, 1e-9) << c.what;
    EXPECT_NEAR(m.Sweep, c.sweep, 1e-9) << c.what;
  }
}

// A jump to a label that two lines bear is refused, as a controller cannot tell where it leads.
TEST(NcWalk, RefusesAJumpToALabelBorneTwice) {
  PostData post;
  EXPECT_NE(WalkNcProgram("GOTO10\nN10(Z-8.0)\nN10\nM30\n", post).Fault.find("both bear N10"),
            std::string::npos);
  EXPECT_EQ(LabelBorneTwice("N10(Z-8.0)\nG22H100\nM30\nN100\nN10X1.0\n", post),
            "N10 on lines 1 and 5");
  post.SubNomCode = std::string(1, 'O');
  EXPECT_EQ(LabelBorneTwice("N100(Z-8.0)\nG22H100\nM30\nO100\nG23\n", post), "");
}

TEST(ArcPrograms, EveryArcIsSweptAsItsElementInEveryForm) {
  TempFolder folder;
  for (const ArcCase& c : Cases()) {
    TPlot plot;
    UseTool(plot);
    AddArcPath(plot, c);
    for (bool byRadius : {false, true}) {
      const char* form = byRadius ? ", by R" : ", by I and J";
      const PathSweep sweep = ProgramSweep(plot.Path, byRadius);
      EXPECT_EQ(sweep.Fault, "") << c.what << form;
      for (size_t i = 1; c.single && sweep.Fault.empty() && i <= c.arcs.size(); ++i) {
        EXPECT_EQ(sweep.Cuts[i], 1) << c.what << form << ", arc " << i;
      }
    }
    EXPECT_EQ(DepthFaultsInEveryForm(plot, folder.File("arc.nc")), "") << c.what;
  }
}

// An element no block can follow, its end far off its circle, its centre on its start or no
// number at all, is still written as blocks a control runs, ending at its written end.
TEST(ArcPrograms, AnElementNoArcFollowsEndsAtItsWrittenEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    TRIMLINE arc;
  } cases[] = {
      {"an end 1 off its circle", Arc(kCounterClockwiseArc, 10, 0, 0, 11, 0, 0, 10)},
      {"a centre on its start", Arc(kCounterClockwiseArc, 10, 0, 0, 10, 10, 0, 10)},
      {"a centre that is no number", Arc(kClockwiseArc, 10, 0, 0, 10, nan, 0, 10)},
  };
  for (const auto& c : cases) {
    TrimLines path;
    path.Lines.Add(Straight(0, 0, c.arc.Start.x, c.arc.Start.y, kRapidMotion));
    path.Lines.Add(c.arc);
    for (bool byRadius : {false, true}) {
      const NcWalk walk = WalkedProgram(path, byRadius);
      ASSERT_EQ(walk.Fault, "") << c.what;
      ASSERT_FALSE(walk.Moves.empty()) << c.what;
      EXPECT_EQ(walk.Moves.back().X, c.arc.End.x) << c.what;
      EXPECT_EQ(walk.Moves.back().Y, c.arc.End.y) << c.what;
    }
  }
}

}  // namespace
