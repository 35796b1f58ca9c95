// What the mode buttons do to the path mode.
#include "plotting/path_modes.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"

namespace {

TEST(PathModes, ModeButtonSwitches) {
  // The case names read Mode 0 as geometry, 1 as Trim, 2 as Ara and 3 as AraR. Sender with NowDown
  // is the button pressed or released. Expected lists Ask, the new mode and the two flags for a
  // "no" answer.
  const struct {
    const char* Case;
    ModeButton Sender;
    bool NowDown;
    int Mode;
    int Points;
    int Blocks;
    ModeSwitch Expected;
  } cases[] = {
      {"Ara from geometry keeps the points",
       ModeButton::Ara,
       true,
       0,
       3,
       0,
       {false, PlotModeAra, false, false}},
      {"Ara from Trim with blocks asks",
       ModeButton::Ara,
       true,
       1,
       2,
       1,
       {true, PlotModeAra, true, false}},
      {"Ara from Trim with points only",
       ModeButton::Ara,
       true,
       1,
       2,
       0,
       {false, PlotModeAra, true, false}},
      {"Trim from Ara with points asks",
       ModeButton::Trim,
       true,
       2,
       2,
       0,
       {true, PlotModeTrim, false, true}},
      {"Trim from AraR with points asks",
       ModeButton::Trim,
       true,
       3,
       2,
       1,
       {true, PlotModeTrim, false, true}},
      {"Trim from geometry with points asks",
       ModeButton::Trim,
       true,
       0,
       1,
       0,
       {true, PlotModeTrim, false, false}},
      {"Trim from an empty Ara path",
       ModeButton::Trim,
       true,
       2,
       0,
       0,
       {false, PlotModeTrim, false, true}},
      {"Trim released with an empty path",
       ModeButton::Trim,
       false,
       1,
       0,
       0,
       {false, PlotModeGeometry, true, false}},
      {"Trim released with blocks asks",
       ModeButton::Trim,
       false,
       1,
       0,
       2,
       {true, PlotModeGeometry, true, false}},
      {"Ara released with points asks",
       ModeButton::Ara,
       false,
       2,
       1,
       0,
       {true, PlotModeGeometry, false, true}},
      {"released in geometry",
       ModeButton::Ara,
       false,
       0,
       4,
       0,
       {false, PlotModeGeometry, false, false}},
  };
  for (const auto& c : cases) {
    TPlot plot;
    plot.Mode = c.Mode;
    // Only the counts matter to the plan. The points lie on the x axis and each block is a unit
    // segment.
    for (int i = 0; i < c.Points; ++i) {
      plot.Points.Add(Pt(i, 0));
    }
    for (int i = 0; i < c.Blocks; ++i) {
      plot.Path.Lines.Add(Straight(i, 0, i + 1, 0));
    }
    const ModeSwitch plan = PlanModeSwitch(c.Sender, c.NowDown, plot);
    EXPECT_EQ(plan.Ask, c.Expected.Ask) << c.Case;
    EXPECT_EQ(plan.Mode, c.Expected.Mode) << c.Case;
    // The two "on no" flags are compared only when a question is asked, so plans that do not ask
    // may leave them at any value.
    if (plan.Ask) {
      EXPECT_EQ(plan.TrimDownOnNo, c.Expected.TrimDownOnNo) << c.Case;
      EXPECT_EQ(plan.AraDownOnNo, c.Expected.AraDownOnNo) << c.Case;
    }
  }
}

}  // namespace
