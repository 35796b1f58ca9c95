#include "pocketing/pass_linking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"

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

TEST(LinkPocketParts, RefusesWhatCannotBeLinkedWithinAPart) {
  TrimLines result;
  // A hole in the way and no pass around both sides of it.
  LinkArea holed;
  holed.Outer.Add(RectangleLoop(0, 0, 100, 100));
  holed.Holes.Add(ReversedLoop(RectangleLoop(40, -10, 20, 120)));
  EXPECT_FALSE(LinkPocketParts(
      result, Passes({RectangleLoop(10, 40, 20, 20), RectangleLoop(70, 40, 20, 20)}), 0, 0,
      LPoint(), holed));
  // A pass in none of the parts.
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
