// What the approach previews find under the cursor.
#include "plotting/approach_previews.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixtures.h"
#include "tangrel/tangrel.h"

namespace {

class ApproachPreviews : public testing::Test {
 protected:
  // The cursor is picked within a distance of 0.5; r is optional, and std::nullopt asks for the
  // reference alone.
  ApproachPreview Arc(double x, double y, std::optional<double> r = 5) {
    return FindArcApproach(Cal, Plot, Pt(x, y), 0.5, r);
  }
  ApproachPreview Line(double x, double y, double distance = 5) {
    return FindLineApproach(Cal, Plot, Pt(x, y), 0.5, distance);
  }

  TCal Cal;
  TPlot Plot;
};

void ExpectAt(const LPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// The foot of the cursor on the line is the point, and a cursor right on the line, y = 0, counts
// as side 1. Case y = -0.3 gives side -1 and the first arc's centre (12, -5).
TEST_F(ApproachPreviews, ArcOnALineTakesTheFootAndTheCursorsSide) {
  AddSegment(Cal, -50, 0, 50, 0, "base");
  struct Case {
    double y;
    int side;
  };
  for (const Case& c : {Case{0.3, 1}, Case{-0.3, -1}, Case{0, 1}}) {
    const ApproachPreview found = Arc(12, c.y);
    EXPECT_EQ(found.Kind, 0);
    EXPECT_EQ(found.Index, 0);
    ASSERT_TRUE(found.HasPoint);
    ExpectAt(found.Point, 12, 0);
    EXPECT_STREQ(found.Point.Name, "");
    EXPECT_EQ(found.Side, c.side) << c.y;
    ASSERT_EQ(found.ArcCount, 2);
    // Into the point along the first arc, out of it along the second.
    ExpectAt(found.Arcs[0].Pe, 12, 0);
    ExpectAt(found.Arcs[1].Ps, 12, 0);
    ExpectAt(found.Arcs[0].Org, 12, 5 * c.side);
    EXPECT_EQ(found.Arcs[0].Arc, 1);
  }
}

TEST_F(ApproachPreviews, ArcOnALineSnapsToTheMidpointOrAPointOnIt) {
  AddSegment(Cal, -50, 0, 50, 0, "base");
  // (0.4, 0.2) is about 0.45 from the midpoint (0, 0), within 0.5, so it snaps there; (0.6, 0.2)
  // is about 0.63 away and keeps its foot.
  ExpectAt(Arc(0.4, 0.2).Point, 0, 0);
  ExpectAt(Arc(0.6, 0.2).Point, 0.6, 0);
  AddPoint(Cal, 20, 0, "on");
  // The point at (30, 1) is off the line, so a cursor near it keeps its foot (30.3, 0).
  AddPoint(Cal, 30, 1, "off");
  ExpectAt(Arc(20.3, 0.2).Point, 20, 0);
  ExpectAt(Arc(30.3, 0.2).Point, 30.3, 0);
  Plot.Points.Add(Pt(20.4, 0, "path"));
  // With a path point at 20.4 near the cursor, it is taken in place of the drawing point at 20.
  ExpectAt(Arc(20.3, 0.2).Point, 20.4, 0);
}

TEST_F(ApproachPreviews, ArcOnACircleSnapsAndTakesTheSideOfTheCursor) {
  AddCircle(Cal, 0, 0, 10, "ring");
  // A cursor inside the circle gives side 1, putting the arc centre inside at (5, 0); one outside,
  // below it, gives side -1 and centre (0, -15).
  ApproachPreview found = Arc(9.8, 1.0);
  EXPECT_EQ(found.Kind, 1);
  ExpectAt(found.Point, 10, 0);
  EXPECT_EQ(found.Side, 1);
  ExpectAt(found.Arcs[0].Org, 5, 0);
  found = Arc(0.1, -10.3);
  ExpectAt(found.Point, 0, -10);
  EXPECT_EQ(found.Side, -1);
  ExpectAt(found.Arcs[0].Org, 0, -15);
  ExpectAt(found.Arcs[0].Ps, 5, -15);
}

TEST_F(ApproachPreviews, APathPointOnTheCircleWinsOverADrawingPoint) {
  AddCircle(Cal, 0, 0, 10, "ring");
  const LPoint on(10 * std::cos(10 * DEG), 10 * std::sin(10 * DEG));
  AddPoint(Cal, on.x, on.y, "doc");
  const ApproachPreview byDoc = Arc(on.x - 0.2, on.y);
  ExpectAt(byDoc.Point, on.x, on.y);
  EXPECT_STREQ(byDoc.Point.Name, "doc");
  const LPoint path(10 * std::cos(11 * DEG), 10 * std::sin(11 * DEG));
  Plot.Points.Add(Pt(path.x, path.y, "path"));
  EXPECT_STREQ(Arc(on.x - 0.2, on.y).Point.Name, "path");
}

TEST_F(ApproachPreviews, ALineWinsOverACircleAndHiddenOnesAreNotFound) {
  AddCircle(Cal, 0, 0, 10, "ring");
  AddSegment(Cal, 10, -20, 10, 20, "tangent");
  // The line x = 10 touches the circle at (10, 0), so both are under the cursor.
  EXPECT_EQ(Arc(10, 0.2).Kind, 0);
  Cal.Lines.Data[0].Visible = 0;
  EXPECT_EQ(Arc(10, 0.2).Kind, 1);
  Cal.Circles.Data[0].Visible = 0;
  EXPECT_EQ(Arc(10, 0.2).Kind, -1);
}

TEST_F(ApproachPreviews, ArcWithoutARadiusFindsOnlyTheReference) {
  AddSegment(Cal, -50, 0, 50, 0, "base");
  const ApproachPreview found = Arc(3, 0.2, std::nullopt);
  EXPECT_EQ(found.Kind, 0);
  EXPECT_FALSE(found.HasPoint);
  // A radius of 0 builds no preview arcs.
  EXPECT_EQ(Arc(3, 0.2, 0).ArcCount, 0);
}

// The range of the lead lies on the line around a drawing point near the cursor, also on the
// line's extension; the marker is the range's end on the cursor's side.
TEST_F(ApproachPreviews, LineAlongALineAroundAPointOnIt) {
  AddSegment(Cal, 0, 0, 50, 0, "base");
  AddPoint(Cal, 0, 0, "corner");
  // The corner at (0, 0) is found with the cursor 3 away, and the range spans 5 either side of it;
  // at x = 8 nothing is found.
  ApproachPreview found = Line(3, 0.2);
  EXPECT_EQ(found.Kind, 0);
  ASSERT_TRUE(found.HasPoint);
  EXPECT_STREQ(found.Point.Name, "corner");
  ExpectAt(found.Marker, 5, 0);
  ExpectAt(found.RangeFrom, 5, 0);
  ExpectAt(found.RangeTo, -5, 0);
  ExpectAt(Line(-3, 0.2).Marker, -5, 0);
  // Midway the end towards +x.
  ExpectAt(Line(0, 0.2).Marker, 5, 0);
  EXPECT_EQ(Line(8, 0.2).Kind, -1);
}

TEST_F(ApproachPreviews, LineAroundACircleAlongItsTangent) {
  AddCircle(Cal, 0, 0, 10, "ring");
  const ApproachPreview found = Line(0.3, -10.2);
  EXPECT_EQ(found.Kind, 1);
  ExpectAt(found.Point, 0, -10);
  ExpectAt(found.Marker, 0, -10);
  // The range is 10 long, lying along the tangent y = -10 at the point under the cursor.
  EXPECT_NEAR(std::abs(found.RangeFrom.x - found.RangeTo.x), 10, 1e-9);
  EXPECT_NEAR(found.RangeFrom.y, -10, 1e-9);
}

}  // namespace
