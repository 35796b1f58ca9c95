// Arcs as a controller reads them from the written, rounded points: an arc shorter than the
// resolution is never read as a whole circle, a whole circle always is, and every arc keeps its
// radius at its start and end, by I and J or by R, with the tool at the pass depth in every form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "depth_rules_check.h"
#include "nc_walk.h"
#include "program_fixtures.h"
#include "test_support/temp_folder.h"
#include "walked_sweep.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180;

// The arc of radius r about (cx, cy) from the angle a0 (degrees) turning by sweep (radians, in
// the sense of g).
TRIMLINE ArcFrom(int g, double cx, double cy, double r, double a0, double sweep) {
  const double a1 = a0 * kDegree + (g == kCounterClockwiseArc ? sweep : -sweep);
  return Arc(g, cx + r * std::cos(a0 * kDegree), cy + r * std::sin(a0 * kDegree),
             cx + r * std::cos(a1), cy + r * std::sin(a1), cx, cy, r);
}

struct ArcCase {
  const char* what;
  TRIMLINE arc;
  int entry = kDepthToggle;  // the depth action of the rapid move to the arc
};

std::vector<ArcCase> Cases() {
  TRIMLINE link = Arc(kCounterClockwiseArc, 286.8, 106.50000027, 286.8, 106.5, 290, 106.5, 3.2);
  TRIMLINE descending = Marked(link, kDepthAlongElement);
  return {
      {"an arc 2.7e-7 long about a corridor's corner", link},
      {"an arc of R 9.25 0.00008 long",
       ArcFrom(kClockwiseArc, -11.8139, 43.5251, 9.25, 108.9, 8.6e-6)},
      {"a whole circle", Arc(kClockwiseArc, 5, 0, 5, 0, 0, 0, 5)},
      {"an arc a millionth of a turn short of a whole circle",
       ArcFrom(kCounterClockwiseArc, 1.23456, 7.5, 5, 30, 2 * 3.141592653589793 - 6.3e-6)},
      {"an arc whose rounded ends lie off the circle about its rounded centre",
       ArcFrom(kCounterClockwiseArc, 14.66714, -7.30839, 13.5, 250, 150 * kDegree)},
      {"a half circle whose rounded ends lie further apart than its diameter",
       ArcFrom(kCounterClockwiseArc, 0, 0, 1, 55, 180 * kDegree)},
      {"an arc 2.7e-7 long that descends to the pass along itself after the ramp", descending,
       kDepthRamp},
  };
}

// The arc entered by a rapid move with the entry's depth action and left by a feed move that
// lifts the tool after it.
void AddArcPath(TPlot& plot, const ArcCase& c) {
  const TRIMLINE& arc = c.arc;
  plot.Mode = PlotModeTrim;
  plot.UseUpperLevel = 1;
  plot.AddTrimLine(Marked(Straight(0, 0, arc.Start.x, arc.Start.y, kRapidMotion), c.entry));
  plot.AddTrimLine(arc);
  plot.AddTrimLine(
      Marked(Straight(arc.End.x, arc.End.y, arc.End.x + 10, arc.End.y + 10), kDepthToggle));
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
      EXPECT_EQ(ProgramSweepFaults(plot.Path, byRadius), "")
          << c.what << (byRadius ? ", by R" : ", by I and J");
    }
    EXPECT_EQ(DepthFaultsInEveryForm(plot, folder.File("arc.nc")), "") << c.what;
  }
}

}  // namespace
