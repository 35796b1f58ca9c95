#include "pocketing/gain_r.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "loop_fixtures.h"

namespace {

TrimLines PathOf(std::initializer_list<TRIMLINE> elements) {
  TrimLines path;
  for (const TRIMLINE& e : elements) {
    path.Lines.Add(e);
  }
  return path;
}

std::string Codes(const TrimLines& path) {
  std::string codes;
  for (int i = 0; i < path.Lines.Count; ++i) {
    codes += std::to_string(path.Lines.Data[i].G);
  }
  return codes;
}

}  // namespace

TEST(AddGainR, RightAngleCornersGetTangentArcs) {
  struct Case {
    TRIMLINE a, b;
    int g;
    double cx, cy;
  } cases[] = {
      {Straight(0, 0, 10, 0), Straight(10, 0, 10, 10), kCounterClockwiseArc, 9.5,
       0.5},                                                                        // turning left
      {Straight(0, 0, 10, 0), Straight(10, 0, 10, -10), kClockwiseArc, 9.5, -0.5},  // turning right
      {Straight(10, 10, 10, 0), Straight(10, 0, 0, 0), kClockwiseArc, 9.5, 0.5},
  };
  for (const Case& c : cases) {
    TrimLines path = PathOf({c.a, c.b});
    CopyField(path.Lines.Data[0].Label, "raf3");
    path.Lines.Data[0].D = 12;
    ASSERT_TRUE(AddGainR(path, 0.5));
    ASSERT_EQ(path.Lines.Count, 3);
    const TRIMLINE& arc = path.Lines.Data[1];
    EXPECT_EQ(arc.G, c.g);
    EXPECT_DOUBLE_EQ(arc.R, 0.5);
    EXPECT_NEAR(arc.Center.x, c.cx, 1e-9);
    EXPECT_NEAR(arc.Center.y, c.cy, 1e-9);
    EXPECT_EQ(LabelOf(arc), "raf3_add_GainR");
    EXPECT_EQ(arc.D, 12);
    // The cuts end and start where the arc touches them, half a unit from the corner.
    EXPECT_NEAR(std::hypot(arc.Start.x - 10, arc.Start.y), 0.5, 1e-9);
    EXPECT_NEAR(std::hypot(arc.End.x - 10, arc.End.y), 0.5, 1e-9);
    EXPECT_TRUE(SamePoint(path.Lines.Data[0].End, arc.Start));
    EXPECT_TRUE(SamePoint(path.Lines.Data[2].Start, arc.End));
  }
}

TEST(AddGainR, CornersThatCannotBeRoundedStaySharp) {
  struct Case {
    const char* name;
    TrimLines path;
  } cases[] = {
      {"collinear", PathOf({Straight(0, 0, 5, 0), Straight(5, 0, 9, 0)})},
      {"too short", PathOf({Straight(0, 0, 0.2, 0), Straight(0.2, 0, 0.2, 5)})},
      {"arc",
       PathOf({Straight(0, 0, 5, 0), ArcElement(5, 0, 10, 5, 5, 5, 5, kCounterClockwiseArc)})},
      {"rapid", PathOf({[] {
                          TRIMLINE e = Straight(0, 0, 5, 0);
                          e.G = kRapidMotion;
                          return e;
                        }(),
                        Straight(5, 0, 5, 5)})},
      {"one element", PathOf({Straight(0, 0, 5, 0)})},
      // Turning back by 177 degrees: the fillet would touch 20 units back from the corner.
      {"near reversal", PathOf({Straight(0, 0, 30, 0), Straight(30, 0, 0, 1.5)})},
  };
  for (const Case& c : cases) {
    TrimLines path = c.path;
    EXPECT_TRUE(AddGainR(path, 0.5)) << c.name;
    EXPECT_EQ(path.Lines.Count, c.path.Lines.Count) << c.name;
  }
  TrimLines empty;
  EXPECT_FALSE(AddGainR(empty, 0.5));
}

TEST(AddGainR, EveryFittingCornerInTurnButNotTheClosingOne) {
  TrimLines square = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  ASSERT_TRUE(AddGainR(square, 1));
  EXPECT_EQ(Codes(square), "1313131");
  TrimLines three =
      PathOf({Straight(0, 0, 10, 0), Straight(10, 0, 10, 10), Straight(10, 10, 20, 10)});
  ASSERT_TRUE(AddGainR(three, 1));
  EXPECT_EQ(Codes(three), "13121");
}

// A shallow corner, as on a circle drawn as short lines, is rounded only where a line at the
// radius beside one cut reaches the other: the far end of the second cut lies rise above the first
// cut's line, and the first cut's start about as far from the second's.
TEST(AddGainR, ShallowCornersAreRoundedWhereTheFilletReachesBothCuts) {
  struct Case {
    double rise;
    const char* codes;
  } cases[] = {
      {0.55, "131"},  // both cuts reach past the radius
      {0.45, "11"},   // within the radius of each other's line
      {0.2, "11"},    // well within it
  };
  for (const Case& c : cases) {
    TrimLines path = PathOf({Straight(0, 0, 8, 0), Straight(8, 0, 16, c.rise)});
    ASSERT_TRUE(AddGainR(path, 0.5)) << c.rise;
    EXPECT_EQ(Codes(path), c.codes) << c.rise;
  }
}

// Elements before the first rounded corner, and a path with no corner to round, come out as
// copying them into a new path makes them: coordinates within the snap of 0 become 0.
TEST(AddGainR, UnroundedElementsAreKeptAsTheirCopy) {
  struct Case {
    const char* name;
    TrimLines path;
    const char* codes;
  } cases[] = {
      {"nothing to round", PathOf({Straight(0, 0, 5, 0), Straight(5, 0, 9, 0)}), "11"},
      {"rounded later", PathOf({Straight(0, 0, 5, 0), Straight(5, 0, 9, 0), Straight(9, 0, 9, 5)}),
       "1131"},
  };
  for (Case& c : cases) {
    TrimLines path = c.path;
    path.Lines.Data[0].Start.y = 4e-9;
    path.Lines.Data[0].End.y = -3e-9;
    CopyField(path.Lines.Data[0].Label, "raf1");
    ASSERT_TRUE(AddGainR(path, 0.5)) << c.name;
    EXPECT_EQ(Codes(path), c.codes) << c.name;
    const TRIMLINE& e = path.Lines.Data[0];
    EXPECT_EQ(e.Start.y, 0.0) << c.name;
    EXPECT_EQ(e.End.y, 0.0) << c.name;
    EXPECT_EQ(e.End.x, 5.0) << c.name;
    EXPECT_EQ(LabelOf(e), "raf1") << c.name;
    EXPECT_EQ(path.Lines.Data[1].Start.x, 5.0) << c.name;
  }
}

// On a path made through Add, rounding only the changed elements gives the very bytes of rounding
// them all; the last two paths have a tangent point a hair off x 0, on the cut before the corner
// and on the cut after it.
TEST(AddGainR, OfCopiesGivesThePathThatRenewingEveryElementGives) {
  constexpr double kX = 0.5 + 3e-9;
  const TrimLines paths[] = {
      PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
      PathOf({Straight(0, 0, 5, 0), Straight(5, 0, 9, 0), Straight(9, 0, 9, 5)}),
      PathOf({Straight(0, 0, 10, 0), Straight(10, 0, 10, 10),
              ArcElement(10, 10, 5, 15, 5, 10, 5, kCounterClockwiseArc), Straight(5, 15, 0, 15),
              Straight(0, 15, 0, 1e-9), Straight(0, 1e-9, 3, 4)}),
      PathOf({Straight(0, 0, 8, 0), Straight(8, 0, 16, 0.55), Straight(16, 0.55, 16, 8)}),
      PathOf({Straight(-5, 5, kX, 5), Straight(kX, 5, kX, 10)}),
      PathOf({Straight(kX, 10, kX, 5), Straight(kX, 5, -5, 5)}),
  };
  for (const TrimLines& path : paths) {
    TrimLines all = path;
    TrimLines changed = path;
    ASSERT_TRUE(AddGainR(all, 0.5));
    ASSERT_TRUE(AddGainRToCopies(changed, 0.5));
    ASSERT_EQ(changed.Lines.Count, all.Lines.Count);
    EXPECT_GT(all.Lines.Count, path.Lines.Count);
    for (int i = 0; i < all.Lines.Count; ++i) {
      EXPECT_EQ(std::memcmp(&changed.Lines.Data[i], &all.Lines.Data[i], sizeof(TRIMLINE)), 0)
          << "element " << i << " of " << all.Lines.Count;
    }
  }
}
