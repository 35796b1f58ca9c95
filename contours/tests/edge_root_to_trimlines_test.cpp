/*
 * Checks how EdgeRootToTrimLines turns an edge root into the elements of a TrimLines loop. An edge
 * root is a list of corner points, each paired with an entity reference {kind, index, reversed}
 * into the TCal drawing. The cases cover a whole circle whose sense comes from the flag argument,
 * lines walked against their drawn direction, arcs whose sense follows which end sits at their
 * corner, and roots with bad references or missing corners. A successful call replaces the
 * elements and clears Failed but keeps Mark; a failing call still empties the elements.
 */
#include "contours/edge_root_to_trimlines.h"

#include <gtest/gtest.h>

#include "contours/loop_measures.h"
#include "drawing_fixtures.h"

TEST(EdgeRootToTrimLines, WholeCircleByFlag) {
  TCal cal;
  const int circle = AddCircle(cal, 0, 0, 5, "circle2");
  IEdgeRoot root;
  // A single corner at the circle's point (5,0) is enough for a closed root; the one element
  // starts and ends there.
  root.Append(Pt(5, 0), IEdgeIndex{2, circle, 0});
  root.Closed = 1;
  struct Case {
    int flag, g;
    const char* label;
  } cases[] = {{0, 2, "G2circle2Orgcircle2Org"}, {1, 3, "G3circle2Orgcircle2Org"}};
  for (const Case& c : cases) {
    TrimLines loop;
    ASSERT_TRUE(EdgeRootToTrimLines(cal, loop, root, c.flag));
    ASSERT_EQ(loop.Lines.Count, 1);
    const TRIMLINE& e = loop.Lines.Data[0];
    EXPECT_EQ(e.G, c.g);
    EXPECT_STREQ(e.Label, c.label);
    EXPECT_EQ(e.Start.x, 5.0);
    EXPECT_EQ(e.End.x, 5.0);
    EXPECT_EQ(e.Center.x, 0.0);
    EXPECT_EQ(e.R, 5.0);
    // LoopDirection gives 0 for a counter-clockwise loop, so flag 1 (G3) yields a
    // counter-clockwise circle and flag 0 (G2) a clockwise one.
    EXPECT_EQ(LoopDirection(loop), c.flag != 0 ? 0 : 1);
  }
}

TEST(EdgeRootToTrimLines, LinesDrawnAgainstTheContour) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0, "line0");
  AddSegment(cal, 10, 10, 10, 0, "line1");  // drawn downwards
  AddSegment(cal, 10, 10, 0, 10, "line2");
  AddSegment(cal, 0, 0, 0, 10, "line3");  // drawn upwards
  IEdgeRoot root;
  root.Append(Pt(0, 0), IEdgeIndex{1, 0, 0});
  root.Append(Pt(10, 0), IEdgeIndex{1, 1, 1});
  root.Append(Pt(10, 10), IEdgeIndex{1, 2, 0});
  root.Append(Pt(0, 10), IEdgeIndex{1, 3, 1});
  root.Closed = 1;
  TrimLines loop;
  // Mark and Failed are preset and a stale element is added, so the call must overwrite the
  // elements and Failed but keep Mark.
  loop.Mark = 7;
  loop.Failed = 1;
  loop.Lines.Add(Straight(1, 1, 2, 2));
  ASSERT_TRUE(EdgeRootToTrimLines(cal, loop, root, 0));
  EXPECT_EQ(loop.Failed, 0);
  EXPECT_EQ(loop.Mark, 7);
  ASSERT_EQ(loop.Lines.Count, 4);
  const char* labels[] = {"G1line0Psline0Pe", "G1line1Peline1Ps", "G1line2Psline2Pe",
                          "G1line3Peline3Ps"};
  for (int i = 0; i < 4; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    EXPECT_STREQ(e.Label, labels[i]);
    EXPECT_EQ(e.G, kFeedMotion);
    EXPECT_EQ(e.D, 10);
    EXPECT_EQ(e.R, 0.0);
    EXPECT_TRUE(SamePoint(e.End, loop.Lines.Data[(i + 1) % 4].Start)) << i;
  }
  // Four sides of 10 give 40, and the walk (0,0), (10,0), (10,10), (0,10) is counter-clockwise,
  // hence direction 0.
  EXPECT_DOUBLE_EQ(TrimLinesLength(loop), 40.0);
  EXPECT_EQ(LoopDirection(loop), 0);
}

TEST(EdgeRootToTrimLines, ArcsFollowTheirCorner) {
  TCal cal;
  const int arc = AddArc(cal, 0, 0, 10, Pt(10, 0), Pt(0, 10));
  const int line = AddSegment(cal, 0, 10, 10, 0);
  struct Case {
    double cx, cy;
    int g;
    double sx, sy;
  } cases[] = {{0, 10, 2, 0, 10}, {10, 0, 3, 10, 0}, {10.000000009, 0, 3, 10, 0}};
  for (const Case& c : cases) {
    IEdgeRoot root;
    root.Append(Pt(c.cx, c.cy), IEdgeIndex{2, arc, 0});
    // The line's corner is always the arc's far end, so the two-entity root stays joined for
    // either sense.
    root.Append(Pt(c.g == 2 ? 10 : 0, c.g == 2 ? 0 : 10), IEdgeIndex{1, line, 0});
    TrimLines loop;
    ASSERT_TRUE(EdgeRootToTrimLines(cal, loop, root, 1));
    const TRIMLINE& e = loop.Lines.Data[0];
    EXPECT_EQ(e.G, c.g);
    EXPECT_EQ(e.Start.x, c.sx);
    EXPECT_EQ(e.Start.y, c.sy);
    EXPECT_EQ(e.Center.x, 0.0);
    EXPECT_EQ(e.R, 10.0);
    // The line after the arc has no centre or radius of its own.
    EXPECT_EQ(loop.Lines.Data[1].R, 0.0);
    EXPECT_EQ(loop.Lines.Data[1].Center.x, 0.0);
    EXPECT_EQ(loop.Lines.Data[1].Center.Name[0], '\0');
  }
  // A lone corner 1e-8 from the arc's end is not matched to that end, and the arc comes out
  // counter-clockwise.
  IEdgeRoot far;
  far.Append(Pt(0, 10.00000001), IEdgeIndex{2, arc, 0});
  TrimLines loop;
  ASSERT_TRUE(EdgeRootToTrimLines(cal, loop, far, 1));
  EXPECT_EQ(loop.Lines.Data[0].G, kCounterClockwiseArc);
}

TEST(EdgeRootToTrimLines, EmptyAndStaleContours) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0);
  TrimLines loop;
  loop.Failed = 1;
  // An empty root is not an error: it succeeds with no elements and resets Failed.
  ASSERT_TRUE(EdgeRootToTrimLines(cal, loop, IEdgeRoot{}, 0));
  EXPECT_EQ(loop.Lines.Count, 0);
  EXPECT_EQ(loop.Failed, 0);

  struct Case {
    IEdgeIndex entity;
  } stale[] = {{{1, 1, 0}}, {{1, -1, 0}}, {{2, 0, 0}}, {{3, 5, 0}}};
  for (const Case& c : stale) {
    IEdgeRoot root;
    root.Append(Pt(0, 0), IEdgeIndex{1, 0, 0});
    root.Append(Pt(10, 0), c.entity);
    loop.Lines.Add(Straight(1, 1, 2, 2));
    EXPECT_FALSE(EdgeRootToTrimLines(cal, loop, root, 0));
    EXPECT_EQ(loop.Lines.Count, 0);
  }
  // An entity with no corner point beside it also fails.
  IEdgeRoot missingCorner;
  missingCorner.Entities.Add(IEdgeIndex{1, 0, 0});
  EXPECT_FALSE(EdgeRootToTrimLines(cal, loop, missingCorner, 0));
}
