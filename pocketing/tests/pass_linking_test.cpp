#include "pocketing/pass_linking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"
#include "pocket_corpus.h"

namespace {

TrimLines Named(TrimLines loop, const std::string& name) {
  for (int i = 0; i < loop.Lines.Count; ++i) {
    CopyField(loop.Lines.Data[i].Label, name + std::to_string(i));
  }
  return loop;
}

std::vector<std::string> Labels(const TrimLines& path) {
  std::vector<std::string> labels;
  for (int i = 0; i < path.Lines.Count; ++i) {
    labels.push_back(LabelOf(path.Lines.Data[i]));
  }
  return labels;
}

MARRY<TrimLines> Passes(std::initializer_list<TrimLines> loops) {
  MARRY<TrimLines> passes;
  for (const TrimLines& loop : loops) {
    passes.Add(loop);
  }
  return passes;
}

}  // namespace

TEST(LinkPocketPasses, FromTheLastPassToTheFirst) {
  const MARRY<TrimLines> passes =
      Passes({Named(RectangleLoop(0, 0, 30, 30), "a"), Named(RectangleLoop(5, 5, 20, 20), "b"),
              Named(RectangleLoop(10, 10, 10, 10), "c")});
  TrimLines result;
  result.Mark = 3;
  result.Failed = 1;
  ASSERT_TRUE(LinkPocketPasses(result, passes, 0, 1, LPoint(-5, -5, 7), LinkArea{}));
  EXPECT_EQ(Labels(result),
            (std::vector<std::string>{"Start_To_Pocket", "c0", "c1", "c2", "c3", "pass1link", "b0",
                                      "b1", "b2", "b3", "pass0link", "a0", "a1", "a2", "a3"}));
  EXPECT_EQ(result.Mark, 3);
  EXPECT_EQ(result.Failed, 0);
  const TRIMLINE& entry = result.Lines.Data[0];
  EXPECT_EQ(entry.G, kRapidMotion);
  EXPECT_EQ(entry.D, 10);
  EXPECT_DOUBLE_EQ(entry.Start.z, 7);
  EXPECT_DOUBLE_EQ(entry.End.x, 10);
  const TRIMLINE& link = result.Lines.Data[5];
  EXPECT_EQ(link.G, kFeedMotion);
  EXPECT_DOUBLE_EQ(link.Start.x, 10);
  EXPECT_DOUBLE_EQ(link.End.x, 5);
  EXPECT_EQ(ChainGap(result, false), "");
}

TEST(LinkPocketPasses, EmptyListsAndPasses) {
  TrimLines result;
  result.Lines.Add(Straight(0, 0, 1, 1));
  ASSERT_TRUE(LinkPocketPasses(result, MARRY<TrimLines>{}, 0.5, 1, LPoint(), LinkArea{}));
  EXPECT_EQ(result.Lines.Count, 0);
  const MARRY<TrimLines> passes = Passes({Named(RectangleLoop(0, 0, 30, 30), "a"), TrimLines{},
                                          Named(RectangleLoop(5, 5, 20, 20), "b"), TrimLines{}});
  ASSERT_TRUE(LinkPocketPasses(result, passes, 0, 1, LPoint(), LinkArea{}));
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"Start_To_Pocket", "b0", "b1", "b2", "b3",
                                                      "pass0link", "a0", "a1", "a2", "a3"}));
}

TEST(LinkPocketPasses, RoundsTheCornersOfThePassesDownToTheRoundingIndex) {
  const MARRY<TrimLines> passes = Passes(
      {Named(RectangleLoop(0, 0, 30, 30), "fine"), Named(RectangleLoop(5, 5, 20, 20), "last")});
  TrimLines result;
  ASSERT_TRUE(LinkPocketPasses(result, passes, 0.5, 1, LPoint(), LinkArea{}));
  EXPECT_EQ(Labels(result),
            (std::vector<std::string>{"Start_To_Pocket", "last0", "last0_add_GainR", "last1",
                                      "last1_add_GainR", "last2", "last2_add_GainR", "last3",
                                      "pass0link", "fine0", "fine1", "fine2", "fine3"}));
  ASSERT_TRUE(LinkPocketPasses(result, passes, 0.5, 2, LPoint(), LinkArea{}));
  EXPECT_EQ(result.Lines.Count, 10);
  ASSERT_TRUE(LinkPocketPasses(result, Passes({Named(RectangleLoop(0, 0, 30, 30), "a")}), 0.5, 0,
                               LPoint(), LinkArea{}));
  EXPECT_EQ(result.Lines.Count, 8);
}

TEST(LinkPocketPasses, LinksAroundWhatTheCutterMustNotCross) {
  // A U-shaped area: passes in both arms, the link between them goes round by the base.
  const TrimLines u =
      PolygonLoop({{0, 0}, {100, 0}, {100, 70}, {70, 70}, {70, 20}, {30, 20}, {30, 70}, {0, 70}});
  LinkArea area;
  area.Outer.Add(u);
  const TrimLines left = RectangleLoop(5, 30, 20, 35);
  const TrimLines right = RectangleLoop(75, 30, 20, 35);
  TrimLines result;
  ASSERT_TRUE(LinkPocketPasses(result, Passes({u, left, right}), 0, 0, LPoint(), area));
  EXPECT_EQ(ChainGap(result, false), "");
  const TrimLines notch = RectangleLoop(30, 20, 40, 50);
  EXPECT_EQ(SamplesInside(result, notch, 1), 0);
  // A hole in the way: the link goes round it along the pass that holds both ends.
  LinkArea holed;
  holed.Outer.Add(RectangleLoop(0, 0, 100, 100));
  holed.Holes.Add(ReversedLoop(RectangleLoop(40, 10, 20, 80)));
  const TrimLines ring = RectangleLoop(5, 5, 90, 90);
  ASSERT_TRUE(LinkPocketPasses(
      result, Passes({ring, RectangleLoop(10, 40, 20, 20), RectangleLoop(70, 40, 20, 20)}), 0, 0,
      LPoint(), holed));
  EXPECT_EQ(SamplesInside(result, RectangleLoop(40, 10, 20, 80), 1), 0);
}

TEST(LinkPocketPasses, FailsWhenNoLinkStaysInside) {
  LinkArea area;
  area.Outer.Add(RectangleLoop(0, 0, 40, 40));
  area.Outer.Add(RectangleLoop(60, 0, 40, 40));
  TrimLines result;
  EXPECT_FALSE(LinkPocketPasses(result,
                                Passes({RectangleLoop(5, 5, 30, 30), RectangleLoop(65, 5, 30, 30)}),
                                0, 0, LPoint(), area));
}

namespace {

std::vector<int> DepthActions(const TrimLines& path) {
  std::vector<int> kinds;
  for (int i = 0; i < path.Lines.Count; ++i) {
    kinds.push_back(path.Lines.Data[i].ZMove);
  }
  return kinds;
}

std::vector<std::string> Named(const std::string& name) {
  return {name + "0", name + "1", name + "2", name + "3"};
}

// The labels of the parts, one after another.
std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace

TEST(LinkPocketParts, EachPartIsCutWholeAndTheCutterLiftsBetween) {
  LinkArea area;
  area.Outer.Add(RectangleLoop(0, 0, 40, 40));
  area.Outer.Add(RectangleLoop(60, 0, 40, 40));
  const MARRY<TrimLines> passes =
      Passes({Named(RectangleLoop(0, 0, 40, 40), "fa"), Named(RectangleLoop(60, 0, 40, 40), "fb"),
              Named(RectangleLoop(5, 5, 30, 30), "ra"), Named(RectangleLoop(65, 5, 30, 30), "rb")});
  TrimLines result;
  ASSERT_TRUE(LinkPocketParts(result, passes, 0, 2, LPoint(-5, -5), area));
  EXPECT_EQ(Labels(result), Joined({{"Start_To_Pocket"},
                                    Named("rb"),
                                    {"pass1link"},
                                    Named("fb"),
                                    {"pass2lift"},
                                    Named("ra"),
                                    {"pass0link"},
                                    Named("fa")}));
  EXPECT_EQ(ChainGap(result, false), "");
  const TRIMLINE& lift = result.Lines.Data[10];
  EXPECT_EQ(lift.G, kRapidMotion);
  EXPECT_DOUBLE_EQ(lift.Start.x, 60);
  EXPECT_DOUBLE_EQ(lift.End.x, 5);
  std::vector<int> kinds(result.Lines.Count, 0);
  for (int i : {0, 9, 10, result.Lines.Count - 1}) {
    kinds[i] = 1;
  }
  EXPECT_EQ(DepthActions(result), kinds);
  // Each part's roughing is rounded, its finishing pass is not.
  ASSERT_TRUE(LinkPocketParts(result, passes, 0.5, 2, LPoint(-5, -5), area));
  const std::vector<std::string> labels = Labels(result);
  for (const char* label : {"rb0_add_GainR", "ra2_add_GainR"}) {
    EXPECT_EQ(std::count(labels.begin(), labels.end(), label), 1) << label;
  }
  for (const std::string& label : labels) {
    EXPECT_TRUE(label.rfind("f", 0) != 0 || label.size() == 3) << label;
  }
}

TEST(LinkPocketParts, PartsFollowTheNearestFirstCut) {
  LinkArea area;
  for (double x : {0, 200, 60}) {
    area.Outer.Add(RectangleLoop(x, 0, 40, 40));
  }
  TrimLines result;
  ASSERT_TRUE(LinkPocketParts(
      result,
      Passes({Named(RectangleLoop(205, 5, 30, 30), "c"), Named(RectangleLoop(65, 5, 30, 30), "b"),
              Named(RectangleLoop(5, 5, 30, 30), "a")}),
      0, 0, LPoint(), area));
  EXPECT_EQ(
      Labels(result),
      Joined(
          {{"Start_To_Pocket"}, Named("a"), {"pass1lift"}, Named("b"), {"pass0lift"}, Named("c")}));
}

TEST(LinkPocketParts, OnePartIsLinkedAsTheWholeList) {
  const TrimLines u =
      PolygonLoop({{0, 0}, {100, 0}, {100, 70}, {70, 70}, {70, 20}, {30, 20}, {30, 70}, {0, 70}});
  LinkArea area;
  area.Outer.Add(u);
  const MARRY<TrimLines> passes =
      Passes({u, RectangleLoop(5, 30, 20, 35), RectangleLoop(75, 30, 20, 35)});
  TrimLines whole;
  ASSERT_TRUE(LinkPocketPasses(whole, passes, 0.5, 1, LPoint(), area));
  TrimLines parts;
  ASSERT_TRUE(LinkPocketParts(parts, passes, 0.5, 1, LPoint(), area));
  EXPECT_EQ(Labels(parts), Labels(whole));
  // Down after the entry, up after the last cut.
  std::vector<int> actions(parts.Lines.Count, 0);
  actions.front() = actions.back() = 1;
  EXPECT_EQ(DepthActions(parts), actions);
}

// A hole across the part and no pass around both sides of it: no way inside joins the passes, and
// the cutter lifts after the one, moves over the hole and goes down before the other.
TEST(LinkPocketParts, LiftsWhereNoWayInsideJoinsTwoPassesOfAPart) {
  LinkArea holed;
  holed.Outer.Add(RectangleLoop(0, 0, 100, 100));
  holed.Holes.Add(ReversedLoop(RectangleLoop(40, -10, 20, 120)));
  TrimLines result;
  ASSERT_TRUE(LinkPocketParts(result,
                              Passes({Named(RectangleLoop(10, 40, 20, 20), "a"),
                                      Named(RectangleLoop(70, 40, 20, 20), "b")}),
                              0, 0, LPoint(), holed));
  EXPECT_EQ(Labels(result), Joined({{"Start_To_Pocket"}, Named("b"), {"pass0lift"}, Named("a")}));
  EXPECT_EQ(ChainGap(result, false), "");
  EXPECT_EQ(result.Lines.Data[5].G, kRapidMotion);
  std::vector<int> kinds(result.Lines.Count, 0);
  for (int i : {0, 4, 5, result.Lines.Count - 1}) {
    kinds[i] = 1;
  }
  EXPECT_EQ(DepthActions(result), kinds);
}

TEST(LinkPocketParts, RefusesAPassInNoPart) {
  TrimLines result;
  LinkArea two;
  two.Outer.Add(RectangleLoop(0, 0, 40, 40));
  two.Outer.Add(RectangleLoop(60, 0, 40, 40));
  EXPECT_FALSE(LinkPocketParts(result,
                               Passes({RectangleLoop(5, 5, 30, 30), RectangleLoop(45, 5, 10, 10)}),
                               0, 0, LPoint(), two));
}

TEST(RouteInArea, StraightWhereClearElseAlongAPassElseTheShortestWay) {
  LinkArea holed;
  holed.Outer.Add(RectangleLoop(0, 0, 100, 100));
  holed.Holes.Add(ReversedLoop(RectangleLoop(40, 10, 20, 80)));
  const TrimLines hole = RectangleLoop(40, 10, 20, 80);
  const MARRY<TrimLines> passes = Passes({RectangleLoop(5, 5, 90, 90)});
  MARRY<TRIMLINE> moves;
  moves.Add(Straight(0, 0, 1, 1));
  ASSERT_TRUE(RouteInArea(holed, passes, LPoint(10, 50), LPoint(30, 20), moves));
  ASSERT_EQ(moves.Count, 2);
  EXPECT_EQ(moves.Data[1].G, kFeedMotion);
  EXPECT_DOUBLE_EQ(moves.Data[1].End.y, 20);
  ASSERT_TRUE(RouteInArea(holed, passes, LPoint(10, 50), LPoint(90, 50), moves));
  TrimLines detour;
  for (int i = 2; i < moves.Count; ++i) {
    detour.Lines.Add(moves.Data[i]);
  }
  EXPECT_GT(detour.Lines.Count, 1);
  EXPECT_EQ(ChainGap(detour, false), "");
  EXPECT_DOUBLE_EQ(detour.Lines.Data[0].Start.x, 10);
  EXPECT_DOUBLE_EQ(detour.Lines.Data[detour.Lines.Count - 1].End.x, 90);
  EXPECT_EQ(SamplesInside(detour, hole, 1), 0);
  const int count = moves.Count;
  ASSERT_TRUE(RouteInArea(holed, passes, LPoint(10, 50), LPoint(10, 50), moves));
  EXPECT_EQ(moves.Count, count);
  // No closed pass holds both ends: the shortest way round the hole, by two of its corners.
  const MARRY<TrimLines> aside = Passes({RectangleLoop(5, 5, 30, 90)});
  MARRY<TRIMLINE> way;
  ASSERT_TRUE(RouteInArea(holed, aside, LPoint(10, 50), LPoint(90, 50), way));
  TrimLines round;
  round.Lines.Assign(way);
  EXPECT_EQ(ChainGap(round, false), "");
  EXPECT_DOUBLE_EQ(round.Lines.Data[0].Start.x, 10);
  EXPECT_DOUBLE_EQ(round.Lines.Data[round.Lines.Count - 1].End.x, 90);
  EXPECT_EQ(SamplesInside(round, hole), 0);
  EXPECT_NEAR(TrimLinesLength(round), 50 + 20 + 50, 1e-9);
  // Ends in two parts of the area that nothing joins: nothing is added.
  LinkArea apart;
  apart.Outer.Add(RectangleLoop(0, 0, 40, 100));
  apart.Outer.Add(RectangleLoop(60, 0, 40, 100));
  EXPECT_FALSE(RouteInArea(apart, aside, LPoint(10, 50), LPoint(90, 50), moves));
  EXPECT_EQ(moves.Count, count);
}

// A closed pass around both ends that runs through the hole between them is not followed: the
// way goes round the hole by its corners.
TEST(RouteInArea, APassIsFollowedOnlyWhereItStaysInTheArea) {
  LinkArea holed;
  holed.Outer.Add(RectangleLoop(0, 0, 100, 100));
  holed.Holes.Add(ReversedLoop(RectangleLoop(40, 10, 20, 80)));
  const TrimLines hole = RectangleLoop(40, 10, 20, 80);
  MARRY<TRIMLINE> way;
  ASSERT_TRUE(RouteInArea(holed, Passes({RectangleLoop(5, 40, 90, 20)}), LPoint(10, 50),
                          LPoint(90, 50), way));
  TrimLines round;
  round.Lines.Assign(way);
  EXPECT_EQ(ChainGap(round, false), "");
  EXPECT_EQ(SamplesInside(round, hole), 0);
  EXPECT_NEAR(TrimLinesLength(round), 2 * std::hypot(30, 40) + 20, 1e-9);
}

// The ways between the ends of every element of a pocket's finishing pass along the walls of a
// circle with a rectangle across its edge stay in the circle less the rectangle: the chord of the
// long arc from the circle's start round to the rectangle runs across the rectangle.
TEST(RouteInArea, NoWayBetweenTheEndsOfAFinishingArcCrossesTheIsland) {
  const IslandCorpusCase c = CircleWithARectangleAcrossItsEdge();
  TCal cal;
  TPocketPass pass;
  pass.Cal = &cal;
  PocketPlan plan;
  ASSERT_EQ(PlanPocket(pass, AddCaseLoops(cal, c, 0, true), PocketKind::Contour, c.Values, plan),
            PocketRefusal::None);
  ASSERT_EQ(plan.Area.Outer.Count, 1);
  const TrimLines& fine = plan.Area.Outer.Data[0];
  const TrimLines circle = ShapeLoop(c.Outer);
  const TrimLines rectangle = ShapeLoop(c.Islands[0]);
  const ContourShapes walls({&circle, &rectangle});
  for (int i = 0; i < fine.Lines.Count; ++i) {
    const TRIMLINE& e = fine.Lines.Data[i];
    MARRY<TRIMLINE> moves;
    ASSERT_TRUE(RouteInArea(plan.Area, MARRY<TrimLines>(), e.Start, e.End, moves)) << i;
    TrimLines way;
    way.Lines.Assign(moves);
    EXPECT_EQ(SamplesInside(way, rectangle), 0) << i;
    EXPECT_EQ(SamplesOutside(way, circle), 0) << i;
    EXPECT_GE(LeastDistance(way, walls), c.Values.Diameter / 2 - 1e-6) << i;
  }
}

// A hole with rounded corners between the ends, and passes that go round neither: the way keeps
// out of the hole, whichever way round its loop runs and wherever it starts.
TEST(RouteInArea, TheShortestWayGoesRoundRoundedCorners) {
  const TrimLines rounded = RoundedRectangleLoop(40, 10, 20, 80, 4);
  for (int k : {0, 3, 6}) {
    for (bool reversed : {false, true}) {
      LinkArea area;
      area.Outer.Add(RectangleLoop(0, 0, 100, 100));
      const TrimLines hole = RotatedLoop(rounded, k);
      area.Holes.Add(reversed ? ReversedLoop(hole) : hole);
      MARRY<TRIMLINE> way;
      ASSERT_TRUE(RouteInArea(area, MARRY<TrimLines>(), LPoint(20, 30), LPoint(80, 70), way))
          << k << " " << reversed;
      TrimLines path;
      path.Lines.Assign(way);
      EXPECT_EQ(ChainGap(path, false), "");
      EXPECT_EQ(SamplesInside(path, rounded), 0) << k << " " << reversed;
      // Shorter than round the square corners of the hole's bounds.
      EXPECT_LT(TrimLinesLength(path), std::hypot(20, 20) + 20 + std::hypot(20, 60))
          << k << " " << reversed;
    }
  }
}

// Two round holes that touch leave narrow places above and below the point where they touch,
// from deep in which no corner of the area's loops can be seen: the way out runs to the nearest
// hole and on along it, keeping out of both.
TEST(RouteInArea, LeavesTheNarrowPlaceBetweenHolesThatTouch) {
  LinkArea area;
  area.Outer.Add(RectangleLoop(3, 3, 94, 94));
  const TrimLines left = CircleLoop(30, 50, 13, kClockwiseArc);
  const TrimLines right = CircleLoop(56, 50, 13, kClockwiseArc);
  area.Holes.Add(left);
  area.Holes.Add(right);
  for (const double y : {45.25, 54.75}) {
    const LPoint deep(42.369316877, y);
    for (const LPoint& far : {LPoint(3.25, 6.25), LPoint(96.75, 93.75)}) {
      MARRY<TRIMLINE> moves;
      ASSERT_TRUE(RouteInArea(area, MARRY<TrimLines>(), deep, far, moves)) << y << " " << far.x;
      TrimLines way;
      way.Lines.Assign(moves);
      EXPECT_EQ(ChainGap(way, false), "");
      EXPECT_EQ(SamplesInside(way, left), 0);
      EXPECT_EQ(SamplesInside(way, right), 0);
    }
  }
}

namespace {

// A 100 x 100 area with a 4 x 4 grid of square holes of side 10, 15 apart, the first at (10, 10);
// with rounded corners of radius r where r is above 0.
LinkArea HoleGrid(double r) {
  LinkArea area;
  area.Outer.Add(RectangleLoop(0, 0, 100, 100));
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const double x = 10 + 25 * i;
      const double y = 10 + 25 * j;
      area.Holes.Add(ReversedLoop(r > 0 ? RoundedRectangleLoop(x, y, 10, 10, r)
                                        : RectangleLoop(x, y, 10, 10)));
    }
  }
  return area;
}

}  // namespace

// Moves that cut across a corner of a hole near one end, and so pass the hole's walls far from
// their middle, go round; those that pass just outside the corner go straight.
TEST(RouteInArea, MovesPastTheCornerOfOneOfManyHoles) {
  const LinkArea area = HoleGrid(0);
  for (const auto& [hx, hy] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
    const TrimLines hole = RectangleLoop(10 + 25 * hx, 10 + 25 * hy, 10, 10);
    for (const int sx : {-1, 1}) {
      for (const int sy : {-1, 1}) {
        // The corner of the hole outward along (sx, sy), and moves across that direction at
        // depth d into the hole.
        const double cx = 15 + 25 * hx + 5 * sx;
        const double cy = 15 + 25 * hy + 5 * sy;
        for (const double d : {0.01, -0.01}) {
          const double x = cx - d / 2 * sx;
          const double y = cy - d / 2 * sy;
          const LPoint a(x - 5 * sx, y + 5 * sy);
          const LPoint b(x + 10 * sx, y - 10 * sy);
          MARRY<TRIMLINE> moves;
          ASSERT_TRUE(RouteInArea(area, MARRY<TrimLines>(), a, b, moves));
          TrimLines way;
          way.Lines.Assign(moves);
          const std::string where = std::to_string(hx) + " " + std::to_string(hy) + " " +
                                    std::to_string(sx) + " " + std::to_string(sy) + " " +
                                    std::to_string(d);
          EXPECT_EQ(ChainGap(way, false), "") << where;
          EXPECT_EQ(SamplesInside(way, hole), 0) << where;
          EXPECT_EQ(moves.Count == 1, d < 0) << where;
        }
      }
    }
  }
}

// Linking many passes through one router gives every link as a router made for that link alone
// gives it, and keeps the links out of the holes.
TEST(LinkPocketPasses, EveryLinkIsTheWayMadeForItAlone) {
  const LinkArea area = HoleGrid(2);
  MARRY<TrimLines> passes;
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{27.5, 27.5},
                                                                   {77.5, 52.5},
                                                                   {27.5, 77.5},
                                                                   {52.5, 27.5},
                                                                   {77.5, 77.5},
                                                                   {52.5, 52.5},
                                                                   {5, 95},
                                                                   {95, 5},
                                                                   {27.5, 52.5}}) {
    passes.Add(RectangleLoop(x - 2, y - 2, 4, 4));
  }
  TrimLines result;
  ASSERT_TRUE(LinkPocketPasses(result, passes, 0, 0, LPoint(), area));
  int detours = 0;
  for (int i = 0; i < result.Lines.Count;) {
    const std::string label = LabelOf(result.Lines.Data[i]);
    if (label.find("link") == std::string::npos) {
      ++i;
      continue;
    }
    TrimLines link;
    for (; i < result.Lines.Count && LabelOf(result.Lines.Data[i]) == label; ++i) {
      link.Lines.Add(result.Lines.Data[i]);
    }
    MARRY<TRIMLINE> alone;
    ASSERT_TRUE(RouteInArea(area, passes, link.Lines.Data[0].Start,
                            link.Lines.Data[link.Lines.Count - 1].End, alone));
    ASSERT_EQ(alone.Count, link.Lines.Count) << label;
    for (int k = 0; k < alone.Count; ++k) {
      const TRIMLINE& e = link.Lines.Data[k];
      const TRIMLINE& f = alone.Data[k];
      EXPECT_EQ(std::vector<double>(
                    {e.Start.x, e.Start.y, e.End.x, e.End.y, e.Center.x, e.Center.y, e.R}),
                std::vector<double>(
                    {f.Start.x, f.Start.y, f.End.x, f.End.y, f.Center.x, f.Center.y, f.R}))
          << label << " " << k;
      EXPECT_EQ(e.G, f.G) << label << " " << k;
    }
    for (int h = 0; h < area.Holes.Count; ++h) {
      EXPECT_EQ(SamplesInside(link, ReversedLoop(area.Holes.Data[h])), 0) << label << " " << h;
    }
    detours += link.Lines.Count > 1 ? 1 : 0;
  }
  EXPECT_GE(detours, 4);
}
