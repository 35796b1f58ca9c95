// The arc and line approaches built at the end of a path segment.
#include "plotting/approach_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_fixtures.h"
#include "tangrel/tangrel.h"

namespace {

// Both coordinates must match within 1e-9; what names the case in a failure message.
void ExpectAt(const LPoint& p, double x, double y, const std::string& what = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Each cursor lies nearest one of the circle's points; e.g. (8.9, 5.2) sits at about 30.3 degrees
// and snaps to the 30 degree point (10 cos 30, 5).
TEST(SnapToCircleAngle, TheNearestOfTheSixteenPoints) {
  CIRCLE circle(0, 0, 10);
  struct Case {
    double x, y, ex, ey;
  };
  // The coordinate of the 45 degree point on a circle of radius 10.
  const double d = 10 / std::sqrt(2.0);
  for (const Case& c : {Case{9, 1, 10, 0}, Case{7, 7.2, d, d}, Case{-9.5, 0.5, -10, 0},
                        Case{0.5, -9, 0, -10}, Case{8.9, 5.2, 10 * std::cos(30 * DEG), 5}}) {
    LPoint p = Pt(c.x, c.y, "named");
    // A non-zero z shows that the snap resets it along with the name and number.
    p.z = 3;
    EXPECT_TRUE(SnapToCircleAngle(circle, p));
    ExpectAt(p, c.ex, c.ey, std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_STREQ(p.Name, "");
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.No, -1);
  }
}

// A tie keeps the earlier point of the list: 0 degrees before 30.
TEST(SnapToCircleAngle, ATieKeepsTheEarlierPoint) {
  CIRCLE circle(5, 5, 10);
  // At 15 degrees the point is as far from 0 as from 30 degrees, so the centre plus the radius at
  // 0 degrees, (15, 5), is expected.
  LPoint p(5 + 10 * std::cos(15 * DEG), 5 + 10 * std::sin(15 * DEG));
  SnapToCircleAngle(circle, p);
  ExpectAt(p, 15, 5);
}

// Each test fills Target and Segment, then calls a builder, which returns how many blocks it made
// or changed: 2 for the segment and Out2, 3 when Out1 follows too, 0 when refused.
class Approach : public testing::Test {
 protected:
  // The line y = 0 as a drawing stores it, left to right.
  void OnLine(int side) {
    // Kind 0 is a line reference and 1 a circle, as the preview tests also report.
    Target.Kind = 0;
    LineFromPoints(&Target.Line, Pt(-50, 0), Pt(50, 0), 1);
    Target.Line.Segment = 1;
    Target.Side = side;
  }
  void OnCircle(double r, int side) {
    Target.Kind = 1;
    Target.Circle = CIRCLE(0, 0, r);
    Target.Side = side;
  }
  // A segment from (0, -40) to the base point.
  void EndAt(double x, double y, const char* name = "") {
    // The label is set so the tests can see that the builders leave it alone.
    Segment = Straight(0, -40, x, y);
    CopyField(Segment.End.Name, name);
    CopyField(Segment.Label, "G1Start,a");
  }
  int Arc(int choice, double r = 5) {
    return MakeArcAproch(Target, 0, choice, Segment, Out1, Out2, r);
  }
  int Line(int choice, double distance = 5, double cutter = 10) {
    return MakeLineAproch(Target, 0, choice, Segment, Out1, Out2, distance, cutter);
  }

  ApproachTarget Target;
  TRIMLINE Segment;
  TRIMLINE Out1;
  TRIMLINE Out2;
};

// One arc block: start, end, centre, radius, code and label.
void ExpectArc(const TRIMLINE& b, double sx, double sy, double ex, double ey, double cx, double cy,
               int g, const char* label) {
  ExpectAt(b.Start, sx, sy, label);
  ExpectAt(b.End, ex, ey, label);
  ExpectAt(b.Center, cx, cy, label);
  EXPECT_EQ(b.R, 5) << label;
  EXPECT_EQ(b.G, g) << label;
  EXPECT_STREQ(b.Label, label);
  EXPECT_EQ(b.D, 10);
}

// Choices 0 and 2 enter the base, 1 and 3 leave it; 0 and 1 turn counterclockwise, 2 and 3
// clockwise. With side 1 the centre is (0, 5), and choice 0 moves the segment's end to (-5, 5) and
// arcs from there into the base.
TEST_F(Approach, ArcOnALineEachChoiceWithoutCompensation) {
  struct Case {
    int choice;
    double segmentX, segmentY;  // where the segment ends
    double sx, sy, ex, ey;      // the arc
    int g;
    const char* label;
  };
  for (const Case& c : {Case{0, -5, 5, -5, 5, 0, 0, kCounterClockwiseArc, "Ap0_In"},
                        Case{1, 0, 0, 0, 0, 5, 5, kCounterClockwiseArc, "Ap0_Out"},
                        Case{2, 5, 5, 5, 5, 0, 0, kClockwiseArc, "Ap0_In"},
                        Case{3, 0, 0, 0, 0, -5, 5, kClockwiseArc, "Ap0_Out"}}) {
    OnLine(1);
    EndAt(0, 0);
    // Out2 is cleared so each case checks only its own arc.
    Out2 = TRIMLINE();
    EXPECT_EQ(Arc(c.choice), 2) << c.choice;
    ExpectAt(Segment.End, c.segmentX, c.segmentY, c.label);
    EXPECT_STREQ(Segment.Label, "G1Start,a");
    ExpectArc(Out2, c.sx, c.sy, c.ex, c.ey, 0, 5, c.g, c.label);
  }
  // These names come from the last case, an exit, whose start is the base.
  EXPECT_STREQ(Out2.Start.Name, "Ap0_Bas");
  EXPECT_STREQ(Out2.End.Name, "Ap0_Pos");
  EXPECT_STREQ(Out2.Center.Name, "Ap0_Org");
}

// With compensation an entry needs a straight lead: the segment stops at the arc centre (0, 5)
// without compensation, Out2 carries it out to the arc start (-5, 5), and Out1 arcs into the base,
// keeping the base's name.
TEST_F(Approach, ArcEntryWithCompensationStartsAtTheCentre) {
  OnLine(1);
  EndAt(0, 0, "a");
  Segment.Offset = 1;
  EXPECT_EQ(Arc(0), 3);
  ExpectAt(Segment.End, 0, 5);
  EXPECT_EQ(Segment.Offset, 0);
  ExpectAt(Out2.Start, 0, 5);
  ExpectAt(Out2.End, -5, 5);
  EXPECT_EQ(Out2.G, kFeedMotion);
  EXPECT_EQ(Out2.Offset, 1);
  EXPECT_EQ(Out2.R, 0);
  EXPECT_STREQ(Out2.Label, "Ap0_ToPos+Of");
  ExpectArc(Out1, -5, 5, 0, 0, 0, 5, kCounterClockwiseArc, "Ap0_In");
  EXPECT_STREQ(Out1.End.Name, "a");
}

// An exit runs the other way: the arc leaves first, then a compensated line goes from the arc end
// (5, 5) back to the centre (0, 5).
TEST_F(Approach, ArcExitWithCompensationGoesBackToTheCentre) {
  OnLine(1);
  EndAt(0, 0);
  Segment.Offset = 1;
  EXPECT_EQ(Arc(1), 3);
  ExpectAt(Segment.End, 0, 0);
  EXPECT_EQ(Segment.Offset, 0);
  ExpectArc(Out2, 0, 0, 5, 5, 0, 5, kCounterClockwiseArc, "Ap0_Out");
  ExpectAt(Out1.Start, 5, 5);
  ExpectAt(Out1.End, 0, 5);
  EXPECT_EQ(Out1.Offset, 1);
  EXPECT_STREQ(Out1.Label, "Ap0_ToOrg+OF");
}

// A Z move asked for on the segment happens after the retreat, of the segment's own kind: the
// "+ZM" toggle retracts there, F2's kind lifts to the initial height.
TEST_F(Approach, ArcExitMovesTheZMoveToTheLastBlock) {
  OnLine(1);
  EndAt(0, 0);
  Segment.ZMove = kDepthToInitialHeight;
  EXPECT_EQ(Arc(3), 2);
  EXPECT_EQ(Segment.ZMove, kDepthNone);
  EXPECT_EQ(Out2.ZMove, kDepthToInitialHeight);
  EXPECT_STREQ(Out2.Label, "Ap0_Out+ZM");

  // With compensation the Z move goes to Out1, the last of the three blocks.
  EndAt(0, 0);
  Segment.ZMove = kDepthToggle;
  Segment.Offset = 1;
  Out1 = Out2 = TRIMLINE();
  EXPECT_EQ(Arc(1), 3);
  EXPECT_EQ(Segment.ZMove, kDepthNone);
  EXPECT_EQ(Out2.ZMove, kDepthNone);
  EXPECT_EQ(Out1.ZMove, kDepthToggle);
  EXPECT_STREQ(Out1.Label, "Ap0_ToOrg+ZM+OF");

  // An entry leaves the Z move on the segment.
  EndAt(0, 0);
  Segment.ZMove = kDepthToggle;
  EXPECT_EQ(Arc(0), 2);
  EXPECT_EQ(Segment.ZMove, kDepthToggle);
}

// Side -1 puts the centre outside the circle, 5 below the base (0, -10).
TEST_F(Approach, ArcOnACircleFromOutside) {
  OnCircle(10, -1);
  EndAt(0, -10);
  EXPECT_EQ(Arc(0), 2);
  ExpectArc(Out2, 5, -15, 0, -10, 0, -15, kCounterClockwiseArc, "Ap0_In");
}

// Whatever the reference and its direction, the arc is a quarter turn tangent to it: the centre
// lies at the radius on the asked side and the far end is the base turned by -90 degrees about it
// for choices 0 and 3, +90 for 1 and 2.
TEST_F(Approach, TheArcIsAQuarterTurnTangentToAnyReference) {
  // Every line passes through a = (3, 4): horizontal, vertical, and the two diagonals of slope 4/3
  // and -4/3, each stored in both directions.
  struct Line {
    double x1, y1, x2, y2;
  };
  const LPoint a(3, 4);
  for (const Line& l :
       {Line{-7, 4, 13, 4}, Line{13, 4, -7, 4}, Line{3, -6, 3, 14}, Line{3, 14, 3, -6},
        Line{0, 0, 6, 8}, Line{6, 8, 0, 0}, Line{0, 8, 6, 0}, Line{6, 0, 0, 8}}) {
    for (int side : {1, -1}) {
      for (int choice = 0; choice < 4; ++choice) {
        Target.Kind = 0;
        LineFromPoints(&Target.Line, Pt(l.x1, l.y1), Pt(l.x2, l.y2), 1);
        Target.Side = side;
        LPoint c;
        LPoint p;
        ASSERT_TRUE(ArcApproachPoints(Target, a, 2.5, choice, c, p));
        const std::string what = std::to_string(l.x1) + "," + std::to_string(l.y1) + " side " +
                                 std::to_string(side) + " choice " + std::to_string(choice);
        // The side: towards +y, or +x for a vertical line.
        const double towards = l.x1 == l.x2 ? c.x - a.x : c.y - a.y;
        EXPECT_GT(towards * side, 0) << what;
        EXPECT_NEAR(_pplength(&c, &a), 2.5, 1e-9) << what;
        // A zero dot product of centre-minus-base with the line's direction puts the radius at
        // right angles to the line, so the arc is tangent at the base.
        EXPECT_NEAR(std::abs((c.x - a.x) * (l.x2 - l.x1) + (c.y - a.y) * (l.y2 - l.y1)), 0, 1e-9)
            << what;
        const double turn = choice == 0 || choice == 3 ? -1 : 1;
        // E.g. on y = 4 with side 1, c = (3, 6.5), and choice 0 gives p = (3 + (4 - 6.5), 6.5 - 0)
        // = (0.5, 6.5).
        ExpectAt(p, c.x - turn * (a.y - c.y), c.y + turn * (a.x - c.x), what);
      }
    }
  }
}

// Base points at several angles, the axes among them, show the centre lies the radius 4 inside the
// circle for side 1 and outside for -1.
TEST_F(Approach, OnACircleTheCentreLiesInsideForSidePlusOne) {
  for (double angle : {0.0, 37.0, 90.0, 180.0, 251.0, 270.0}) {
    for (int side : {1, -1}) {
      OnCircle(10, side);
      const LPoint a(10 * std::cos(angle * DEG), 10 * std::sin(angle * DEG));
      LPoint c;
      LPoint p;
      ASSERT_TRUE(ArcApproachPoints(Target, a, 4, 0, c, p));
      // E.g. angle 0 with side 1: a = (10, 0), c = (6, 0), and choice 0 turns a by -90 degrees
      // about c to p = (6, -4).
      EXPECT_NEAR(std::hypot(c.x, c.y), 10 - 4 * side, 1e-9) << angle << " " << side;
      ExpectAt(p, c.x + (a.y - c.y), c.y - (a.x - c.x));
    }
  }
}

// An approach that cannot be built changes nothing: no direction, a base off the reference, a
// radius that is no positive number, an entry that would move an arc segment's end.
TEST_F(Approach, ArcRefusals) {
  // Each case starts from a segment with compensation and an F2-kind Z move, so a refusal can be
  // seen to leave every one of those fields as it was.
  struct Case {
    const char* what;
    int choice;
    double r;
    double baseY;
    int g;
  };
  for (const Case& c :
       {Case{"no direction", -1, 5, 0, kFeedMotion}, Case{"off the line", 0, 5, 0.5, kFeedMotion},
        Case{"radius 0", 0, 0, 0, kFeedMotion}, Case{"negative radius", 1, -5, 0, kFeedMotion},
        Case{"radius NaN", 1, std::nan(""), 0, kFeedMotion},
        Case{"entry after an arc", 2, 5, 0, kCounterClockwiseArc}}) {
    OnLine(1);
    EndAt(0, c.baseY);
    Segment.G = c.g;
    Segment.Offset = 1;
    Segment.ZMove = kDepthToInitialHeight;
    const TRIMLINE before = Segment;
    EXPECT_EQ(Arc(c.choice, c.r), 0) << c.what;
    EXPECT_EQ(Segment.End.y, before.End.y) << c.what;
    EXPECT_EQ(Segment.Offset, 1) << c.what;
    EXPECT_EQ(Segment.ZMove, kDepthToInitialHeight) << c.what;
    EXPECT_STREQ(Out2.Label, "") << c.what;
  }
  // A base at (0, -9) lies inside a circle of radius 10, so it is off the reference.
  OnCircle(10, 1);
  EndAt(0, -9);
  EXPECT_EQ(Arc(0), 0);
}

// An exit after an arc segment leaves the segment's end where it is.
TEST_F(Approach, ArcExitAfterAnArcSegment) {
  // Choice 2 after an arc was refused above as an entry; this exit is built and returns 2.
  OnLine(-1);
  EndAt(0, 0);
  Segment.G = kClockwiseArc;
  EXPECT_EQ(Arc(1), 2);
  ExpectAt(Segment.End, 0, 0);
}

// Marker (5, 0) gives the lead its direction from the base (0, 0), and distance 5 puts the lead
// start at (5, 0). With compensation the start moves another 5, along the line to (10, 0) for
// choice 0 or across it to (5, -5) for choice 2; Out2 then brings the compensated move to (5, 0)
// before Out1 runs into the base.
TEST_F(Approach, LineAlongALineTowardsItsMarker) {
  struct Case {
    int choice;
    int offset;
    double posX, posY;
  };
  for (const Case& c : {Case{0, 1, 10, 0}, Case{2, 1, 5, -5}, Case{0, 0, 5, 0}, Case{2, 0, 5, 0}}) {
    OnLine(1);
    Target.Marker = Pt(5, 0);
    EndAt(0, 0, "b");
    Segment.Offset = c.offset;
    const int built = Line(c.choice);
    ExpectAt(Segment.End, c.posX, c.posY, std::to_string(c.choice));
    EXPECT_STREQ(Segment.End.Name, "Ap0_Pos");
    EXPECT_EQ(Segment.Offset, 0);
    if (c.offset == 0) {
      EXPECT_EQ(built, 2);
      ExpectAt(Out2.Start, c.posX, c.posY);
      ExpectAt(Out2.End, 0, 0);
      EXPECT_STREQ(Out2.Label, "Ap0_ToPos");
      EXPECT_EQ(Out2.Offset, 0);
      continue;
    }
    EXPECT_EQ(built, 3) << c.choice;
    ExpectAt(Out2.Start, c.posX, c.posY);
    ExpectAt(Out2.End, 5, 0);
    EXPECT_EQ(Out2.Offset, 1);
    EXPECT_STREQ(Out2.Label, "Ap0_ToPos+Of");
    EXPECT_STREQ(Out2.End.Name, "Ap0_Off");
    ExpectAt(Out1.Start, 5, 0);
    ExpectAt(Out1.End, 0, 0);
    EXPECT_STREQ(Out1.End.Name, "b");
    EXPECT_STREQ(Out1.Label, "Ap0_In");
    EXPECT_EQ(Out1.G, kFeedMotion);
  }
}

// The exit leaves the base towards marker (-5, 0), and the compensated block runs a further 5 to
// (-10, 0). The segment's end keeps its place but takes the name Ap0_Bas.
TEST_F(Approach, LineExitsRetreatAlongTheSameSide) {
  OnLine(1);
  Target.Marker = Pt(-5, 0);
  EndAt(0, 0);
  Segment.Offset = 1;
  EXPECT_EQ(Line(1), 3);
  ExpectAt(Segment.End, 0, 0);
  EXPECT_STREQ(Segment.End.Name, "Ap0_Bas");
  ExpectAt(Out2.End, -5, 0);
  EXPECT_STREQ(Out2.Label, "Ap0_Out");
  ExpectAt(Out1.Start, -5, 0);
  ExpectAt(Out1.End, -10, 0);
  EXPECT_STREQ(Out1.Label, "Ap0_ToPos+Of");
  EXPECT_EQ(Out1.Offset, 1);
  // The radial exit ends beside the compensation move, on its left.
  Target.Marker = Pt(5, 0);
  EndAt(0, 0);
  Segment.Offset = 1;
  EXPECT_EQ(Line(3), 3);
  ExpectAt(Out2.End, 5, 0);
  ExpectAt(Out1.End, 5, 5);
}

// At the bottom point the clockwise tangent points to -x, so an entry starts at (5, -10) and an
// exit ends at (-5, -10); at (10, 0) it points to -y, giving (10, -5).
TEST_F(Approach, LineOnACircleFollowsTheClockwiseTangent) {
  OnCircle(10, 1);
  EndAt(0, -10);
  EXPECT_EQ(Line(0), 2);
  ExpectAt(Segment.End, 5, -10);
  EndAt(0, -10);
  EXPECT_EQ(Line(1), 2);
  ExpectAt(Out2.End, -5, -10);
  EndAt(10, 0);
  EXPECT_EQ(Line(3), 2);
  ExpectAt(Out2.End, 10, -5);
}

// An exit hands the toggle on to Out2, but Z move values 2 and 3 stay on the segment and Out2 gets
// none.
TEST_F(Approach, LineExitCarriesAPlainZMoveOnly) {
  OnLine(1);
  Target.Marker = Pt(5, 0);
  EndAt(0, 0);
  Segment.ZMove = kDepthToggle;
  EXPECT_EQ(Line(1), 2);
  EXPECT_EQ(Segment.ZMove, kDepthNone);
  EXPECT_EQ(Out2.ZMove, kDepthToggle);
  EXPECT_STREQ(Out2.Label, "Ap0_Out+ZM");
  for (int kind : {2, 3}) {
    EndAt(0, 0);
    Segment.ZMove = kind;
    Out2 = TRIMLINE();
    EXPECT_EQ(Line(3), 2);
    EXPECT_EQ(Segment.ZMove, kind);
    EXPECT_EQ(Out2.ZMove, kDepthNone);
  }
  EndAt(0, 0);
  Segment.ZMove = kDepthToggle;
  EXPECT_EQ(Line(0), 2);
  EXPECT_EQ(Segment.ZMove, kDepthToggle);
}

// A distance of 0 along a line still puts a radial compensation beside the base.
TEST_F(Approach, LineOfNoLengthAlongALine) {
  OnLine(1);
  Target.Marker = Pt(5, 0);
  EndAt(0, 0);
  Segment.Offset = 1;
  // Choice 2 with distance 0 still returns 3 blocks, and the segment ends 5 from the base, at (0,
  // -5).
  EXPECT_EQ(Line(2, 0), 3);
  ExpectAt(Segment.End, 0, -5);
}

// Unlike a line, a radial lead of length 0 on a circle is refused; a marker on the base gives the
// lead no direction.
TEST_F(Approach, LineRefusals) {
  struct Case {
    const char* what;
    int kind;
    double baseX, baseY;
    int choice;
    double distance;
    int g;
  };
  for (const Case& c : {Case{"no direction", 0, 0, 0, -1, 5, kFeedMotion},
                        Case{"marker on the base", 0, 5, 0, 0, 5, kFeedMotion},
                        Case{"off the line", 0, 0, 1, 0, 5, kFeedMotion},
                        Case{"off the circle", 1, 0, -9, 1, 5, kFeedMotion},
                        Case{"circle, radial, no length", 1, 0, -10, 2, 0, kFeedMotion},
                        Case{"entry after an arc", 0, 0, 0, 0, 5, kCounterClockwiseArc}}) {
    if (c.kind == 0) {
      OnLine(1);
      Target.Marker = Pt(5, 0);
    } else {
      OnCircle(10, 1);
    }
    EndAt(c.baseX, c.baseY);
    Segment.Offset = 1;
    Segment.G = c.g;
    // Every refusal leaves the segment's end and compensation as they were and Out2 without a
    // label.
    EXPECT_EQ(Line(c.choice, c.distance), 0) << c.what;
    ExpectAt(Segment.End, c.baseX, c.baseY, c.what);
    EXPECT_EQ(Segment.Offset, 1) << c.what;
    EXPECT_STREQ(Out2.Label, "") << c.what;
  }
}

}  // namespace
