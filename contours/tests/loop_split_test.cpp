/*
 * Checks how trim-line loops are split into simple closed loops. SplitAtSelfCrossings cuts one
 * loop where it crosses itself, SplitAtLoopCrossings cuts two loops where they cross each other,
 * and FindCrossedLoops does the same for contours traced from a drawing. The split functions add
 * to the MARRY the caller passes in without clearing it, and leave it as it was when they return
 * -1 or kSplitIncomplete. The helpers check that each result loop closes exactly, has no
 * self-crossing, has Mark and Failed cleared, and shares no element with an earlier loop.
 */
#include "contours/loop_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contours/loop_crossings.h"
#include "contours/loop_measures.h"
#include "drawing_fixtures.h"

namespace {

struct Corner {
  double x, y;
};

// The loop's start points in order.
std::vector<Corner> Corners(const TrimLines& loop) {
  std::vector<Corner> out;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    out.push_back({loop.Lines.Data[i].Start.x, loop.Lines.Data[i].Start.y});
  }
  return out;
}

// Asserts the count first, so a loop of the wrong size stops before corners[i] reads past its end;
// the streamed index names the corner that differs.
void ExpectCorners(const TrimLines& loop, std::initializer_list<Corner> expected) {
  const std::vector<Corner> corners = Corners(loop);
  ASSERT_EQ(corners.size(), expected.size());
  int i = 0;
  for (const Corner& c : expected) {
    EXPECT_NEAR(corners[i].x, c.x, 1e-9) << i;
    EXPECT_NEAR(corners[i].y, c.y, 1e-9) << i;
    ++i;
  }
}

// Closed, simple, flags 0.
void ExpectSimpleClosedLoop(const TrimLines& loop) {
  const int n = loop.Lines.Count;
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    // Element i must end exactly where the next begins, with the last wrapping round to the first,
    // so a loop with any gap fails here.
    EXPECT_TRUE(SamePoint(loop.Lines.Data[i].End, loop.Lines.Data[(i + 1) % n].Start)) << i;
  }
  IEdgeIndexPoints crossings;
  EXPECT_EQ(FindSelfCrossings(crossings, loop), 0);
  EXPECT_EQ(loop.Mark, 0);
  EXPECT_EQ(loop.Failed, 0);
}

// No loop shares an element with an earlier one.
void ExpectEachLoopOnce(const MARRY<TrimLines>& out) {
  // Loop i is checked against a fresh list of loops 0 to i-1, so a duplicate is reported at its
  // later position; loop 0 has nothing to compare with.
  for (int i = 1; i < out.Count; ++i) {
    MARRY<TrimLines> earlier;
    for (int j = 0; j < i; ++j) {
      earlier.Add(out.Data[j]);
    }
    EXPECT_FALSE(IsDuplicateLoop(earlier, out.Data[i])) << "loop " << i;
  }
}

TrimLines BowTie() {
  // The edges (0,0)-(10,10) and (10,0)-(0,10) cross once, at (5,5).
  return PolygonLoop({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
}

// The star polygon joining every step-th of n points on a circle of radius 100.
TrimLines Star(int n, int step) {
  TrimLines loop;
  for (int i = 0; i < n; ++i) {
    // Edge i joins circle points i*step and (i+1)*step through the angle, so Star(5, 2) visits
    // points 0, 2, 4, 1, 3.
    const double a1 = 2 * PI * i * step / n;
    const double a2 = 2 * PI * (i + 1) * step / n;
    loop.Lines.Add(
        Straight(100 * std::cos(a1), 100 * std::sin(a1), 100 * std::cos(a2), 100 * std::sin(a2)));
  }
  // cos and sin of a whole multiple of 2*PI need not give the first point back exactly, so the
  // last end is set to the first start to make the loop close.
  loop.Lines.Data[n - 1].End = loop.Lines.Data[0].Start;
  return loop;
}

}  // namespace

TEST(SplitAtSelfCrossings, SquareDoesNotCross) {
  MARRY<TrimLines> out;
  out.Add(BowTie());
  // A square has no crossing, so the result is -1 and the list already holding a bow-tie keeps its
  // one loop.
  EXPECT_EQ(SplitAtSelfCrossings(out, PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), -1);
  EXPECT_EQ(out.Count, 1);
}

TEST(SplitAtSelfCrossings, BowTie) {
  const TrimLines loop = BowTie();
  MARRY<TrimLines> out;
  ASSERT_EQ(SplitAtSelfCrossings(out, loop), 2);
  ExpectCorners(out.Data[0], {{0, 0}, {5, 5}, {0, 10}});
  ExpectCorners(out.Data[1], {{5, 5}, {10, 10}, {10, 0}});
  // D is 1 on each piece that ends at the cut point (5,5), and 10 on the rest, the same value the
  // unsplit loop carries.
  EXPECT_EQ(out.Data[0].Lines.Data[0].D, 1);
  EXPECT_EQ(out.Data[0].Lines.Data[1].D, 10);
  EXPECT_EQ(out.Data[1].Lines.Data[2].D, 1);
  EXPECT_EQ(out.Data[1].Lines.Data[0].D, 10);
  // The left triangle turns counter-clockwise (cross product +50) and gets 0; the right one turns
  // clockwise (-50) and gets 1.
  EXPECT_EQ(LoopDirection(out.Data[0]), 0);
  EXPECT_EQ(LoopDirection(out.Data[1]), 1);
  for (int i = 0; i < out.Count; ++i) {
    ExpectSimpleClosedLoop(out.Data[i]);
  }
  // The caller's loop is unchanged.
  EXPECT_EQ(loop.Lines.Count, 4);
  EXPECT_EQ(loop.Lines.Data[0].D, 10);

  MARRY<TrimLines> list;
  for (int i = 0; i < 3; ++i) {
    list.Add(PolygonLoop({{20.0 + i, 0}, {30, 0}, {30, 10}}));
  }
  // The count returned is the list's size after the split: the 3 loops already held plus the 2
  // halves gives 5.
  EXPECT_EQ(SplitAtSelfCrossings(list, loop), 5);
}

TEST(SplitAtSelfCrossings, PreMarkedElementsAreCutPoints) {
  TrimLines loop = BowTie();
  // D 1 makes the end (10,0) a cut point alongside the crossing, so only a count of at least one
  // and the shape of each loop are fixed.
  loop.Lines.Data[1].D = 1;  // (10,10)->(10,0) ends at a cut point
  MARRY<TrimLines> out;
  const int count = SplitAtSelfCrossings(out, loop);
  ASSERT_GE(count, 1);
  ExpectEachLoopOnce(out);
  for (int i = 0; i < out.Count; ++i) {
    ExpectSimpleClosedLoop(out.Data[i]);
  }
}

TEST(SplitAtSelfCrossings, StarWithinTheLimitsGivesSimpleLoopsOnce) {
  MARRY<TrimLines> out;
  // The pentagram: its outline and the inner pentagon, using each of the 15 pieces once.
  ASSERT_EQ(SplitAtSelfCrossings(out, Star(5, 2)), 2);
  // Each of the 5 edges is crossed by 2 others and cut into 3 pieces: 5 × 3 = 15, which is 10 for
  // the outline and 5 for the pentagon.
  EXPECT_EQ(out.Data[0].Lines.Count + out.Data[1].Lines.Count, 15);
  ExpectEachLoopOnce(out);
  for (int i = 0; i < out.Count; ++i) {
    ExpectSimpleClosedLoop(out.Data[i]);
  }
}

TEST(SplitAtSelfCrossings, RunningOutIsReported) {
  struct Case {
    const char* name;
    int n, step;
  } cases[] = {{"more crossings than cutting steps", 13, 5}, {"trace budget", 11, 4}};
  for (const Case& c : cases) {
    MARRY<TrimLines> out;
    out.Add(BowTie());
    EXPECT_EQ(SplitAtSelfCrossings(out, Star(c.n, c.step)), kSplitIncomplete) << c.name;
    // Running out adds nothing, so only the bow-tie put there first remains.
    EXPECT_EQ(out.Count, 1) << c.name;
  }
}

TEST(SplitAtLoopCrossings, TwoSquares) {
  const TrimLines a = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const TrimLines b = PolygonLoop({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  MARRY<TrimLines> out;
  ASSERT_EQ(SplitAtLoopCrossings(out, a, b), 2);
  // The outer loop starts at a's first corner and switches square at the crossings (10,5) and
  // (5,10). Its length is 10+5+5+10+10+5+5+10 = 60, and the overlap's is 4 × 5 = 20.
  ExpectCorners(out.Data[0],
                {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}});
  ExpectCorners(out.Data[1], {{10, 5}, {10, 10}, {5, 10}, {5, 5}});
  EXPECT_NEAR(TrimLinesLength(out.Data[0]), 60, 1e-9);
  EXPECT_NEAR(TrimLinesLength(out.Data[1]), 20, 1e-9);
  ExpectEachLoopOnce(out);
  for (int i = 0; i < out.Count; ++i) {
    ExpectSimpleClosedLoop(out.Data[i]);
  }
}

TEST(SplitAtLoopCrossings, CrossShapeGivesEachLoopOnce) {
  const TrimLines bar = PolygonLoop({{0, 4}, {20, 4}, {20, 6}, {0, 6}});
  const TrimLines square = PolygonLoop({{5, 0}, {15, 0}, {15, 10}, {5, 10}});
  struct Case {
    const TrimLines& a;
    const TrimLines& b;
  } cases[] = {{bar, square}, {square, bar}};
  for (const Case& c : cases) {
    MARRY<TrimLines> out;
    ASSERT_EQ(SplitAtLoopCrossings(out, c.a, c.b), 2);
    EXPECT_EQ(out.Data[0].Lines.Count, 12);
    EXPECT_NEAR(TrimLinesLength(out.Data[0]), 60, 1e-9);
    EXPECT_EQ(out.Data[1].Lines.Count, 4);
    EXPECT_NEAR(TrimLinesLength(out.Data[1]), 24, 1e-9);
    ExpectEachLoopOnce(out);
    for (int i = 0; i < out.Count; ++i) {
      ExpectSimpleClosedLoop(out.Data[i]);
    }
  }
}

TEST(SplitAtLoopCrossings, NoCrossing) {
  MARRY<TrimLines> out;
  const TrimLines a = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // The second loop only touches a at the corner (10,10), which gives -1 just as an empty loop
  // does, and out stays empty.
  EXPECT_EQ(SplitAtLoopCrossings(out, a, PolygonLoop({{10, 10}, {20, 10}, {20, 20}})), -1);
  EXPECT_EQ(SplitAtLoopCrossings(out, a, TrimLines{}), -1);
  EXPECT_EQ(out.Count, 0);
}

TEST(FindCrossedLoops, ContoursOfTheDrawing) {
  TCal cal;
  const int first = AddCircle(cal, 0, 0, 5);
  // The circles have radius 5 and centres 6 apart, so they overlap; each root starts on its own
  // circle, at (5,0) and (11,0).
  const int second = AddCircle(cal, 6, 0, 5);
  IEdgeRoots roots;
  IEdgeRoot root;
  root.Append(Pt(5, 0), IEdgeIndex{2, first, 0});
  root.Closed = 1;
  roots.Roots.Add(root);
  MARRY<TrimLines> out;
  // One contour alone gives -1.
  EXPECT_EQ(FindCrossedLoops(cal, roots, out), -1);
  root.Reset();
  root.Append(Pt(11, 0), IEdgeIndex{2, second, 0});
  root.Closed = 1;
  roots.Roots.Add(root);
  const int count = FindCrossedLoops(cal, roots, out);
  EXPECT_GT(count, 0);
  for (int i = 0; i < out.Count; ++i) {
    const TrimLines& loop = out.Data[i];
    for (int j = 0; j < loop.Lines.Count; ++j) {
      // Pieces of the first circle run counter-clockwise, of the second clockwise.
      EXPECT_EQ(loop.Lines.Data[j].G,
                loop.Lines.Data[j].Center.x == 0 ? kCounterClockwiseArc : kClockwiseArc);
    }
  }
  // A contour whose entity the drawing no longer holds.
  roots.Roots.Data[1].Entities.Data[0].Index = 9;
  MARRY<TrimLines> none;
  // With the second contour's entity index pointing at no entity of cal, the call gives -1 and
  // adds nothing.
  EXPECT_EQ(FindCrossedLoops(cal, roots, none), -1);
  EXPECT_EQ(none.Count, 0);
}

TEST(InsertTrimLine, PositionsAndPadding) {
  TrimLines loop;
  InsertTrimLine(loop, 0, Straight(1, 2, 3, 4));
  EXPECT_EQ(loop.Lines.Count, 1);
  // Capacity grows in steps of 5: one line gives 5, and six lines give 10.
  EXPECT_EQ(loop.Lines.Capacity, 5);
  TrimLines padded;
  TRIMLINE labelled = Straight(1, 2, 3, 4);
  CopyField(labelled.Label, "x");
  // Inserting past the end pads positions 0 to 2 with default lines, each with an empty label and
  // D 10.
  InsertTrimLine(padded, 3, labelled);
  ASSERT_EQ(padded.Lines.Count, 4);
  EXPECT_EQ(padded.Lines.Data[0].Label[0], '\0');
  EXPECT_EQ(padded.Lines.Data[2].D, 10);
  EXPECT_STREQ(padded.Lines.Data[3].Label, "x");
  TrimLines square = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  InsertTrimLine(square, 4, Straight(7, 7, 8, 8));
  InsertTrimLine(square, 1, Straight(5, 5, 6, 6));
  ASSERT_EQ(square.Lines.Count, 6);
  EXPECT_EQ(square.Lines.Data[1].Start.x, 5.0);
  EXPECT_EQ(square.Lines.Data[2].Start.x, 10.0);
  EXPECT_EQ(square.Lines.Data[5].Start.x, 7.0);
  EXPECT_EQ(square.Lines.Capacity, 10);
}

TEST(HasEqualElement, ComparesGeometryNotLabels) {
  const TrimLines loop = PolygonLoop({{0, 0}, {10, 0}, {10, 10}});
  TRIMLINE e = Straight(10, 0, 10, 10);
  CopyField(e.Label, "other");
  e.D = 1;
  EXPECT_TRUE(HasEqualElement(loop, e));
  // R is compared more tightly than points: a 1e-12 change in R counts as different, while a 1e-9
  // change in an end point does not. Label and D are ignored, but G is not.
  e.R = 1e-12;
  EXPECT_FALSE(HasEqualElement(loop, e));
  e.R = 0;
  e.End.y = 10.000000001;
  EXPECT_TRUE(HasEqualElement(loop, e));
  e.G = kCounterClockwiseArc;
  EXPECT_FALSE(HasEqualElement(loop, e));
}

TEST(TraceSubLoop, CountsEntriesAgainstItsOwnBudget) {
  // The bow-tie cut at (5,5).
  TrimLines work = PolygonLoop({{0, 0}, {5, 5}, {10, 10}, {10, 0}, {5, 5}, {0, 10}});
  work.Lines.Data[0].D = 1;
  work.Lines.Data[3].D = 1;
  struct Case {
    int limit, result, calls, elements;
  } cases[] = {{100, 0, 1, 3}, {0, -1, 1, 1}};
  for (const Case& c : cases) {
    TrimLines sub;
    sub.Lines.Add(work.Lines.Data[0]);
    TraceBudget budget;
    budget.Limit = c.limit;
    EXPECT_EQ(TraceSubLoop(sub, work.Lines.Data[0].End, work, 0, budget), c.result);
    EXPECT_EQ(budget.TraceCallCount, c.calls);
    EXPECT_EQ(sub.Lines.Count, c.elements);
  }
  TrimLines sub;
  TraceBudget budget;
  // No element starts at (50,50), and an empty loop has none at all, so each of these calls gives
  // 1.
  EXPECT_EQ(TraceSubLoop(sub, Pt(50, 50), work, 0, budget), 1);
  EXPECT_EQ(TraceCrossSubLoop(sub, Pt(50, 50), work, work, budget), 1);
  EXPECT_EQ(TraceSubLoop(sub, Pt(0, 0), TrimLines{}, 0, budget), 1);
  // Both tracers add to the same TraceCallCount, which here reaches 3.
  EXPECT_EQ(budget.TraceCallCount, 3);
}
