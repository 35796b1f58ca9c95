// Which drawing entities the construction tools take from under the cursor, and what they add to
// the drawing.
#include "plotting/construction_picks.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"
#include "plotting/construction_registry.h"

namespace {

// Every rule in these tests takes entities within 0.5 of the cursor.
PickRule RuleAt(double x, double y, PickKinds kinds = PickKinds::LinesAndCircles) {
  PickRule rule;
  rule.Kinds = kinds;
  rule.Cursor = Pt(x, y);
  rule.Tolerance = 0.5;
  return rule;
}

// Of more lines under the cursor the ten nearest, the earlier of equally near ones, in array
// order.
TEST(ConstructionPicks, AtMostTheTenNearestLinesInArrayOrder) {
  TCal cal;
  // The line "farther" lies 0.4 from the cursor, and the eleven lines l0 to l10 all pass through
  // the origin, since each runs between opposite points about it.
  AddSegment(cal, -10, 0.4, 10, 0.4, "farther");
  for (int i = 0; i < 11; ++i) {
    AddSegment(cal, -10, -10 + i, 10, 10 - i, "l" + std::to_string(i));
  }
  EntityPicks picks;
  PickEntities(cal, RuleAt(0, 0), picks);
  ASSERT_EQ(picks.LineCount, kMaxPicks);
  EXPECT_STREQ(picks.Lines[0].Name, "l0");
  // "farther", at index 0, and l10, at index 11, are dropped: l0 to l9 at indices 1 to 10 are
  // kept, each at distance 0.
  EXPECT_EQ(picks.LineIndex[0], 1);
  EXPECT_EQ(picks.LineIndex[9], 10);
  EXPECT_EQ(picks.LineDistance[9], 0);
}

TEST(ConstructionPicks, HiddenEntitiesOnlyForTheClicks) {
  TCal cal;
  AddSegment(cal, -10, 0, 10, 0);
  // The circle of radius 5 about (0, 5) passes through the cursor at the origin.
  AddCircle(cal, 0, 5, 5);
  cal.Lines.Data[0].Visible = 0;
  cal.Circles.Data[0].Visible = 0;
  PickRule rule = RuleAt(0, 0);
  EntityPicks picks;
  PickEntities(cal, rule, picks);
  EXPECT_EQ(picks.LineCount, 1);
  EXPECT_EQ(picks.CircleCount, 1);
  rule.VisibleOnly = true;
  PickEntities(cal, rule, picks);
  EXPECT_TRUE(picks.Empty());
}

TEST(ConstructionPicks, SegmentsAndArcsAreTakenWholeWhenUnbounded) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0);
  AddArc(cal, 0, 0, 5, Pt(5, 0), Pt(0, 5));  // the quarter in the first quadrant
  // (-5, 0) is 5 beyond the segment's start and lies on the arc's circle outside the drawn
  // quarter, so nothing is taken until Unbounded is set.
  PickRule rule = RuleAt(-5, 0);             // on the line's extension and the arc's circle
  EntityPicks picks;
  PickEntities(cal, rule, picks);
  EXPECT_TRUE(picks.Empty());
  rule.Unbounded = true;
  PickEntities(cal, rule, picks);
  ASSERT_EQ(picks.LineCount, 1);
  ASSERT_EQ(picks.CircleCount, 1);
  // The taken copies are made unbounded, with Segment 0 and Arc 0.
  EXPECT_EQ(picks.Lines[0].Segment, 0);
  EXPECT_EQ(picks.Circles[0].Arc, 0);
  // The drawing keeps its segment and arc.
  EXPECT_EQ(cal.Lines.Data[0].Segment, 1);
  EXPECT_EQ(cal.Circles.Data[0].Arc, 1);
}

TEST(ConstructionPicks, EndedOnlyTakesSegmentsAndArcs) {
  TCal cal;
  AddSegment(cal, -10, 0, 10, 0, "segment");
  MLine unbounded;
  LineFromPoints(&unbounded, Pt(-10, 0.1), Pt(10, 0.1), 1);
  cal.Lines.Add(unbounded);
  AddCircle(cal, 0, 5, 5);
  PickRule rule = RuleAt(0, 0);
  rule.EndedOnly = true;
  EntityPicks picks;
  PickEntities(cal, rule, picks);
  // Only the segment remains; the unbounded line and the full circle are both left out.
  ASSERT_EQ(picks.LineCount, 1);
  EXPECT_STREQ(picks.Lines[0].Name, "segment");
  EXPECT_EQ(picks.CircleCount, 0);
}

TEST(ConstructionPicks, LinesThroughAPointCountItOnTheSegmentUnlessUnbounded) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0);
  // The through point lies 5 past the segment's end at (10, 0).
  const LPoint beyond = Pt(15, 0);
  PickRule rule = RuleAt(5, 0, PickKinds::Lines);
  rule.Through = &beyond;
  EntityPicks picks;
  PickEntities(cal, rule, picks);
  EXPECT_EQ(picks.LineCount, 0);
  rule.Unbounded = true;
  PickEntities(cal, rule, picks);
  EXPECT_EQ(picks.LineCount, 1);
}

TEST(ConstructionPicks, TheSecondPickLeavesOutTheFirstAndTakesCirclesOnlyWithoutLines) {
  TCal cal;
  AddSegment(cal, -10, 0, 10, 0, "a");
  AddSegment(cal, 0, -10, 0, 10, "b");
  AddCircle(cal, 5, 5, 1);
  MLine first;
  MCircle circle;
  // Both lines pass through the cursor; the first in array order, "a", is taken.
  ASSERT_EQ(TakeFirstPick(cal, RuleAt(0, 0), first, circle), kPickedLine);
  EXPECT_STREQ(first.Name, "a");

  PickRule second = RuleAt(0, 0, PickKinds::LinesElseCircles);
  second.SkipLine = &first;
  EntityPicks picks;
  PickEntities(cal, second, picks);
  // With the first pick skipped, "b" is taken, and because a line was found no circle is added.
  ASSERT_EQ(picks.LineCount, 1);
  EXPECT_STREQ(picks.Lines[0].Name, "b");
  EXPECT_EQ(picks.CircleCount, 0);

  second.Cursor = Pt(5, 0);  // only the first pick's line and nothing else
  // At (5, 0) only line "a" is near; the circle about (5, 5) of radius 1 is 4 away.
  PickEntities(cal, second, picks);
  EXPECT_TRUE(picks.Empty());
  second.Cursor = Pt(6, 5);  // on the circle only
  PickEntities(cal, second, picks);
  EXPECT_EQ(picks.CircleCount, 1);
}

TEST(ConstructionPicks, AFirstPickOnEmptySpaceTakesNothing) {
  TCal cal;
  AddCircle(cal, 0, 0, 5, "c");
  MLine line;
  MCircle circle;
  // The cursor (50, 50) is far from the circle of radius 5, so no pick is taken and the result is
  // 0.
  EXPECT_EQ(TakeFirstPick(cal, RuleAt(50, 50), line, circle), 0);
  ASSERT_EQ(TakeFirstPick(cal, RuleAt(5, 0), line, circle), kPickedCircle);
  EXPECT_STREQ(circle.Name, "c");
}

TEST(ConstructionPicks, LinesAndCirclesAreEqualInEveryStoredValueButDir) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 5);
  AddArc(cal, 0, 0, 5, Pt(5, 0), Pt(0, 5));
  MLine line = cal.Lines.Data[0];
  line.Dir = -1;
  // A different Dir and a change of 1e-9 in an end still count as the same line; a different
  // Segment does not.
  line.Pe.x += 1e-9;
  EXPECT_TRUE(SameLine(line, cal.Lines.Data[0]));
  line.Segment = 0;
  EXPECT_FALSE(SameLine(line, cal.Lines.Data[0]));
  MCircle circle = cal.Circles.Data[0];
  EXPECT_TRUE(SameCircle(circle, cal.Circles.Data[0]));
  circle.Arc = 0;
  EXPECT_FALSE(SameCircle(circle, cal.Circles.Data[0]));
  circle = cal.Circles.Data[0];
  // A change of 1e-12 in the radius already makes the circles differ.
  circle.R += 1e-12;
  EXPECT_FALSE(SameCircle(circle, cal.Circles.Data[0]));
}

TEST(ConstructionRegistry, NothingIsAddedTwice) {
  TCal cal;
  EXPECT_EQ(AddNewPoint(cal, Pt(1, 2)), 0);
  // A point 1e-9 from an existing one is not added and gives -1; the first gives its index 0.
  EXPECT_EQ(AddNewPoint(cal, Pt(1, 2 + 1e-9)), -1);
  EXPECT_EQ(FindPointAt(cal.Points, Pt(1, 2)), 0);

  MLine line;
  LineFromPoints(&line, Pt(0, 0), Pt(3, 4), 1);
  EXPECT_TRUE(AddNewLine(cal, line));
  // A second add of an equal line or circle returns false and leaves the single copy found at
  // index 0.
  EXPECT_FALSE(AddNewLine(cal, line));
  EXPECT_EQ(FindEqualLine(cal.Lines, line), 0);
  CIRCLE circle(1, 1, 2);
  EXPECT_TRUE(AddNewCircle(cal, circle));
  EXPECT_FALSE(AddNewCircle(cal, circle));
  EXPECT_EQ(FindEqualCircle(cal.Circles, circle), 0);
}

TEST(ConstructionRegistry, NamesAndAttributesOfWhatIsAdded) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0, "line3");
  cal.LineCounter = 4;
  // A point keeps a free name; a taken one gives way to "point%d".
  ASSERT_EQ(AddNewPoint(cal, cal.Lines.Data[0].Ps), 0);
  EXPECT_STREQ(cal.Points.Data[0].Name, "line3Ps");
  ASSERT_EQ(AddNewPoint(cal, Pt(5, 5, "line3")), 1);
  // The counter stands at 1 because one point was already added, so the new name is "point1".
  EXPECT_STREQ(cal.Points.Data[1].Name, "point1");  // the counter counts every point
  // Lines and circles are named by the drawing, whatever the record carried.
  MLine line;
  LineFromPoints(&line, Pt(0, 1), Pt(10, 1), 1);
  CopyField(line.Name, "line3");
  line.Color = 5;
  line.Visible = 0;
  ASSERT_TRUE(AddNewLine(cal, line));
  const MLine& added = cal.Lines.Data[1];
  // The name comes from the drawing's LineCounter, set to 4, and the end points are named after
  // it.
  EXPECT_STREQ(added.Name, "line4");
  EXPECT_STREQ(added.Ps.Name, "line4Ps");
  // Colour, visibility and width are reset, whatever the record carried: 0, 1 and 1.
  EXPECT_EQ(added.Color, 0);
  EXPECT_EQ(added.Visible, 1);
  EXPECT_EQ(added.Width, 1);
  ASSERT_TRUE(AddNewCircle(cal, CIRCLE(3, 3, 1)));
  // The first circle added is named "circle0", and its centre "circle0Org".
  EXPECT_STREQ(cal.Circles.Data[0].Name, "circle0");
  EXPECT_STREQ(cal.Circles.Data[0].Org.Name, "circle0Org");
}

}  // namespace
