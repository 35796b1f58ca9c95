// Leader notes, dimensions and angle dimensions, each compared with the picture its parts
// make when drawn one by one through the frame's primitives.
#include <gtest/gtest.h>

#include <cmath>

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "view_test_support.h"

namespace {

// Writes global display settings. It runs from the Ready member's initializer, and members
// initialise in declaration order, so this happens after Saved and before F. The frame fixture is
// therefore built under these values.
bool UseTestSettings() {
  SysSetting.DisplayScall = 1;
  SysSetting.poinradus = 0.5;
  SysSetting.pointfill = true;
  SysSetting.font = "";
  return true;
}

class FrameDimensions : public testing::Test {
 protected:
  // The body runs after every member is built, so the black pen and a zoom of 4 apply to the frame
  // already set up. Each test's pixel positions assume this zoom unless the test sets another.
  FrameDimensions() {
    F.Box()->DrawCanvas->Pen.Color = clBlack;
    F.Frame.DrawBox1->SetScall(4);
  }
  QImage Render(const std::function<void()>& draw) { return Rendered(F, draw); }
  // Counts every pixel that is not white over the whole image, so zero means nothing at all was
  // drawn.
  int Ink(const QImage& image) const { return CountOtherPixels(image, image.rect(), clWhite); }
  // Width of the text as the frame would draw it at this angle and height; the expected pictures
  // use it to centre text and to place the parts that follow it.
  double Width(double angle, const char* text, double height) {
    return F.Frame.AngleTextWidth(angle, text, height, "");
  }
  void Text(const LPoint& at, double angle, const char* text, double height) {
    F.Frame.AngleTextOut(at, angle, text, height, "");
  }
  void AddPoint(const char* name, double x, double y) {
    MPoint point;
    CopyField(point.Name, name);
    point.x = x;
    point.y = y;
    Group.AddPoint(point);
  }
  void AddLine(const char* name, double x1, double y1, double x2, double y2) {
    MLine line;
    LineFromPoints(&line, LPoint(x1, y1), LPoint(x2, y2), 1);
    line.Segment = 1;
    CopyField(line.Name, name);
    Group.AddLine(line);
  }
  void AddCircle(const char* name, double x, double y, double r) {
    MCircle circle;
    CircleFromXY(&circle, x, y, r, 1);
    CopyField(circle.Name, name);
    Group.AddCircle(circle);
  }
  // Returns the record as stored in the group, the last one in Measures. Binding the result by
  // value instead gives a copy whose later field changes do not reach the group.
  const MMeasure& AddMeasure(int kind, const char* ref1, const char* ref2, LPoint offset1,
                             LPoint offset2, const char* text) {
    MMeasure measure;
    measure.Kind = kind;
    CopyField(measure.RefName1, ref1);
    CopyField(measure.RefName2, ref2);
    measure.DimOffset1 = offset1;
    measure.DimOffset2 = offset2;
    CopyField(measure.Text, text);
    Group.AddMeasure(measure);
    return Group.Measures.Data[Group.Measures.Count - 1];
  }
  const MDrew& AddDrew(const char* ref, LPoint label, const char* text) {
    MDrew drew;
    CopyField(drew.RefName1, ref);
    drew.LabelOffset = label;
    CopyField(drew.Text, text);
    Group.AddDrew(drew);
    return Group.Drews.Data[Group.Drews.Count - 1];
  }

  // Declared first so it is built before UseTestSettings changes the globals.
  ScopedSetting Saved;
  bool Ready = UseTestSettings();
  FrameFixture F;
  MGroup Group;
};

// Points 40 apart with both offsets (0, 10) put the dimension line at y 10.3. Each extension line
// runs from its point to 2 units past that line. The text is centred on the midpoint 20.3 by
// starting it half its width to the left.
TEST_F(FrameDimensions, MeasureWithTheTextOnTheLineCentresItWithoutLeader) {
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 40.3, 0.3);
  const MMeasure& measure = AddMeasure(0, "a", "b", LPoint(0, 10), LPoint(0, 10), "40");
  const QImage actual = Render([&] { F.Frame.DrawMMeasure(Group, measure); });
  const double w = Width(0, "40", 5);
  const QImage expected = Render([&] {
    const LPoint p1(0.3, 10.3);
    const LPoint p2(40.3, 10.3);
    F.Frame.Line(LPoint(0.3, 0.3), LPoint(0.3, 12.3));
    F.Frame.Line(LPoint(40.3, 0.3), LPoint(40.3, 12.3));
    F.Frame.Line(p1, p2);
    F.Frame.DrawArrowHead(p1, p2, 1.0);
    F.Frame.DrawArrowHead(p2, p1, 1.0);
    Text(LPoint(20.3 - w / 2, 10.3), 0, "40", 5);
  });
  // The ink check stops the equality from passing when both pictures are empty.
  EXPECT_GT(Ink(actual), 0);
  EXPECT_TRUE(actual == expected);
}

TEST_F(FrameDimensions, MeasureWithVerticalTextOffTheLineLeadsToTheTextPoint) {
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 40.3, 0.3);
  // Taken by value: the direction, offset, end mark and extra texts are set on this copy only, and
  // the copy is what gets drawn.
  MMeasure record = AddMeasure(0, "a", "b", LPoint(0, 10), LPoint(0, 10), "40");
  record.TextDir = 2;
  // The text point is p1 plus this offset: (0.3 - 15, 10.3 + 5) = (-14.7, 15.3), the t of the
  // expected picture.
  record.TextOffset = LPoint(-15, 5);
  // End mark 4 leaves both ends bare, as the next test's table also shows, so the expected picture
  // has no arrowheads.
  record.EndMark = 4;
  CopyField(record.Text2, "+0.1");
  CopyField(record.Text3, "-0.1");
  const QImage actual = Render([&] { F.Frame.DrawMMeasure(Group, record); });
  const double w = Width(90, "40", 5);
  const QImage expected = Render([&] {
    const LPoint p1(0.3, 10.3);
    const LPoint t(-14.7, 15.3);
    F.Frame.Line(LPoint(0.3, 0.3), LPoint(0.3, 12.3));
    F.Frame.Line(LPoint(40.3, 0.3), LPoint(40.3, 12.3));
    F.Frame.Line(p1, LPoint(40.3, 10.3));
    // With the text off the dimension line, a leader runs from the first end to the text point.
    F.Frame.Line(p1, t);
    Text(t, 90, "40", 5);
    // Half height: 2 units, 2.0 after the text along it, the third text 2 units above.
    Text(LPoint(-14.7, 15.3 + w + 2), 90, "+0.1", 2);
    Text(LPoint(-16.7, 15.3 + w + 2), 90, "-0.1", 2);
  });
  EXPECT_TRUE(actual == expected);
}

TEST_F(FrameDimensions, EndMarksAreArrowsOrDots) {
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 40.3, 0.3);
  // Empty text, so only the lines and the end marks take part in the comparison.
  MMeasure record = AddMeasure(0, "a", "b", LPoint(0, 10), LPoint(0, 10), "");
  const LPoint p1(0.3, 10.3);
  const LPoint p2(40.3, 10.3);
  auto lines = [&] {
    F.Frame.Line(LPoint(0.3, 0.3), LPoint(0.3, 12.3));
    F.Frame.Line(LPoint(40.3, 0.3), LPoint(40.3, 12.3));
    F.Frame.Line(p1, p2);
  };
  // A record fresh from AddMeasure gets arrowheads at both ends, as the first test expects. This
  // table covers the other end marks: 4 leaves both ends bare, 1 and 2 put a dot at one end and an
  // arrowhead at the other, and 3 puts dots at both ends.
  const struct {
    int endMark;
    std::function<void()> marks;
  } cases[] = {
      {4, [] {}},
      {1, [&] { F.Frame.DrawMPoint(p1), F.Frame.DrawArrowHead(p2, p1, 1.0); }},
      {2, [&] { F.Frame.DrawArrowHead(p1, p2, 1.0), F.Frame.DrawMPoint(p2); }},
      {3, [&] { F.Frame.DrawMPoint(p1), F.Frame.DrawMPoint(p2); }},
  };
  for (const auto& c : cases) {
    record.EndMark = c.endMark;
    const QImage actual = Render([&] { F.Frame.DrawMMeasure(Group, record); });
    // The comma operator just runs the lines and then the case's marks inside one render.
    EXPECT_TRUE(actual == Render([&] { lines(), c.marks(); })) << c.endMark;
  }
}

// At 20 pixels per unit, a head of size 3 is about 60 pixels long and 40 pixels tall, one unit to
// each side of the axis. The ink ends at the tip and reaches back towards the second point.
TEST_F(FrameDimensions, ArrowHeadIsAnOpenVOfItsSize) {
  F.Frame.DrawBox1->SetScall(20);
  const QImage image = Render([&] { F.Frame.DrawArrowHead(LPoint(0, 0), LPoint(-10, 0), 3); });
  const QRect ink = InkBounds(image, clWhite);
  TPoint tip;
  F.Box()->GetDispPoint(LPoint(0, 0), &tip);
  EXPECT_NEAR(ink.right(), tip.x, 1);
  EXPECT_NEAR(ink.width(), 60, 2);
  EXPECT_NEAR(ink.height(), 40, 2);
  // A pixel 30 along the axis behind the tip stays white: the head is two strokes, not a filled
  // triangle.
  EXPECT_EQ(PixelAt(image, tip.x - 30, tip.y), clWhite);
  // When the tip and the reference point are equal there is no direction, and no ink is drawn.
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawArrowHead(LPoint(1, 1), LPoint(1, 1), 3); })), 0);
}

TEST_F(FrameDimensions, OnlyTheFourKindsAreDrawn) {
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 40.3, 0.3);
  const MMeasure& measure = AddMeasure(0, "a", "b", LPoint(0, 10), LPoint(0, 10), "40");
  MMeasure other = measure;
  // Kind 5 is outside the drawn kinds and gives no ink.
  other.Kind = 5;
  EXPECT_GT(Ink(Render([&] { F.Frame.DrawMMeasure(Group, measure); })), 0);
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawMMeasure(Group, other); })), 0);
  MMeasure flat = measure;
  // With the second offset zero while the first is (0, 10), the record draws nothing either.
  flat.DimOffset2 = LPoint(0, 0);
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawMMeasure(Group, flat); })), 0);
}

// The points differ by (30, -30), a -45 degree slope. The offset (5, 5) is perpendicular to it,
// giving p1 (5.3, 5.3) and p2 (35.3, -24.7).
TEST_F(FrameDimensions, SlopingDimensionKeepsItsTextUpright) {
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 30.3, -29.7);
  const MMeasure& measure = AddMeasure(0, "a", "b", LPoint(5, 5), LPoint(5, 5), "42");
  const QImage actual = Render([&] { F.Frame.DrawMMeasure(Group, measure); });
  const double w = Width(-45, "42", 5);
  const double c = std::cos(-45 * DEG);
  const double s = std::sin(-45 * DEG);
  const QImage expected = Render([&] {
    const LPoint p1(5.3, 5.3);
    const LPoint p2(35.3, -24.7);
    // k scales the offset (5, 5), about 7.07 long, down to 2 units. Each extension line therefore
    // overshoots the dimension line by 2 along the offset, as in the horizontal case.
    const double k = 2.0 / std::hypot(5, 5);
    F.Frame.Line(LPoint(0.3, 0.3), LPoint(5.3 + 5 * k, 5.3 + 5 * k));
    F.Frame.Line(LPoint(30.3, -29.7), LPoint(35.3 + 5 * k, -24.7 + 5 * k));
    F.Frame.Line(p1, p2);
    F.Frame.DrawArrowHead(p1, p2, 1.0);
    F.Frame.DrawArrowHead(p2, p1, 1.0);
    // Moving back from the midpoint (20.3, -9.7) by half the width along the text direction (cos,
    // sin of -45) centres the text on the line.
    Text(LPoint(20.3 - w / 2 * c, -9.7 - w / 2 * s), -45, "42", 5);
  });
  EXPECT_TRUE(actual == expected);
}

// Kind 2 measures a circle. The offsets (20, 0) and (-20, 0) from its centre (0.3, 0.3) give the
// diameter ends p1 (20.3, 0.3) and p2 (-19.7, 0.3).
TEST_F(FrameDimensions, CircleDimensionHasFixedArrowsAndALeaderToItsText) {
  AddCircle("c1", 0.3, 0.3, 20);
  MMeasure record = AddMeasure(2, "c1", "", LPoint(20, 0), LPoint(-20, 0), "D40");
  record.TextOffset = LPoint(5, 8);
  CopyField(record.Text2, "H7");
  const QImage actual = Render([&] { F.Frame.DrawMMeasure(Group, record); });
  const double w = Width(0, "D40", 5);
  const QImage expected = Render([&] {
    const LPoint p1(20.3, 0.3);
    const LPoint p2(-19.7, 0.3);
    F.Frame.Line(p1, p2);
    // Arrowhead size is 3.0 here, against 1.0 for the two-point dimension.
    F.Frame.DrawArrowHead(p1, p2, 3.0);
    F.Frame.DrawArrowHead(p2, p1, 3.0);
    // One line from p1 to the far end of the main text's baseline at (25.3 + w, 8.3), so the same
    // stroke both leads to the text and underlines it.
    F.Frame.Line(p1, LPoint(25.3 + w, 8.3));
    Text(LPoint(25.3, 8.3), 0, "D40", 5);
    // Two thirds of the height, whole: 3 units.
    Text(LPoint(25.3 + w + 2, 8.3), 0, "H7", 3);
  });
  EXPECT_TRUE(actual == expected);
}

// The label sits at the point plus the label offset, (10.3, 10.3). The arrowhead's tip is at the
// point, with its strokes reaching back along the leader towards the label.
TEST_F(FrameDimensions, LeaderNoteOnAPointHasArrowLeaderTextsAndUnderline) {
  AddPoint("a", 0.3, 0.3);
  MDrew drew = AddDrew("a", LPoint(10, 10), "NOTE");
  CopyField(drew.Text2, "x2");
  CopyField(drew.Text3, "x3");
  const QImage actual = Render([&] { F.Frame.DrawMDrew(Group, drew); });
  const double w = Width(0, "NOTE", 5);
  const QImage expected = Render([&] {
    const LPoint e(0.3, 0.3);
    const LPoint lb(10.3, 10.3);
    F.Frame.DrawArrowHead(e, lb, 3.0);
    F.Frame.Line(e, lb);
    Text(lb, 0, "NOTE", 5);
    // The extra texts, height 3, start one unit past the main text; the third is 3 units higher
    // than the second.
    Text(LPoint(10.3 + w + 1, 10.3), 0, "x2", 3);
    Text(LPoint(10.3 + w + 1, 13.3), 0, "x3", 3);
    // Underline along the main text's width, starting at the label point.
    F.Frame.Line(lb, LPoint(10.3 + w, 10.3));
  });
  EXPECT_TRUE(actual == expected);
}

// The arrow sits where the ray from the circle's centre through the label meets the circle of
// radius 20.
TEST_F(FrameDimensions, LeaderNoteOnACircleStartsWhereTheRayLeavesTheCircle) {
  AddCircle("c1", 0.3, 0.3, 20);
  const struct {
    LPoint label;
    LPoint arrow;
  } cases[] = {
      {LPoint(5, 0), LPoint(20.3, 0.3)},     // label inside: the leader runs inwards
      {LPoint(0, -30), LPoint(0.3, -19.7)},  // outside, below
      {LPoint(0, 0), LPoint(0.3, 20.3)},     // on the centre: the upper crossing
  };
  for (const auto& c : cases) {
    // Each case adds a new note and draws the stored record that the returned reference points to.
    const MDrew& drew = AddDrew("c1", c.label, "");
    const LPoint lb(0.3 + c.label.x, 0.3 + c.label.y);
    const QImage actual = Render([&] { F.Frame.DrawMDrew(Group, drew); });
    const QImage expected = Render([&] {
      F.Frame.DrawArrowHead(c.arrow, lb, 3.0);
      F.Frame.Line(c.arrow, lb);
    });
    EXPECT_TRUE(actual == expected) << c.label.x << "," << c.label.y;
    EXPECT_GT(Ink(actual), 0);
  }
}

// Both lines start at (0.3, 0.3), one along +x and one along +y. With sides 1 and radius 20, the
// arc spans the quarter from a1 (20.3, 0.3) to a2 (0.3, 20.3).
TEST_F(FrameDimensions, AngleDimensionArcsBetweenTheChosenRays) {
  AddLine("l1", 0.3, 0.3, 30.3, 0.3);
  AddLine("l2", 0.3, 0.3, 0.3, 30.3);
  MAngle angle;
  CopyField(angle.RefName1, "l1");
  CopyField(angle.RefName2, "l2");
  angle.Side1 = 1;
  angle.Side2 = 1;
  angle.Radius = 20;
  CopyField(angle.Text, "90");
  CopyField(angle.Text2, "a");
  CopyField(angle.Text3, "b");
  Group.AddAngle(angle);
  const MAngle& stored = Group.Angles.Data[0];
  const QImage actual = Render([&] { F.Frame.DrawMAngle(Group, stored); });
  const double w = Width(-45, "90", 5);
  const double c = std::cos(-45 * DEG);
  const double s = std::sin(-45 * DEG);
  const QImage expected = Render([&] {
    const LPoint x(0.3, 0.3);
    const LPoint a1(20.3, 0.3);
    const LPoint a2(0.3, 20.3);
    F.Frame.Arc(x, 20, a1, a2);
    // Both heads reach back towards (20.3, 20.3), so each lies along the arc's tangent at its end.
    F.Frame.DrawArrowHead(a1, LPoint(20.3, 20.3), 3.0);
    F.Frame.DrawArrowHead(a2, LPoint(20.3, 20.3), 3.0);
    // Rays from the vertex to each end of the arc.
    F.Frame.Line(x, a1);
    F.Frame.Line(x, a2);
    // b = 20 / sqrt 2, about 14.14, so (b, b) from the vertex is the bisector point at radius 20.
    // The text runs at -45 degrees, tangent to the arc there, and is centred on that point.
    const double b = 20 / std::sqrt(2.0);
    const LPoint anchor(0.3 + b - w / 2 * c, 0.3 + b - w / 2 * s);
    Text(anchor, -45, "90", 5);
    // The second text starts 2 units past the main text along its direction, at height 2. The
    // third is moved 2 along the perpendicular (-sin, cos), about (1.41, 1.41).
    const LPoint second(anchor.x + (w + 2) * c, anchor.y + (w + 2) * s);
    Text(second, -45, "a", 2);
    Text(LPoint(second.x - 2 * s, second.y + 2 * c), -45, "b", 2);
  });
  EXPECT_GT(Ink(actual), 0);
  EXPECT_TRUE(actual == expected);
}

// A reference that no longer leads to its entity is never followed: the record stays undrawn
// until the references are refreshed.
TEST_F(FrameDimensions, RecordsWithUnresolvedOrStaleReferencesDrawNothing) {
  // Point c is added first so that deleting it later shifts the position of every other point.
  AddPoint("c", 50, 50);
  AddPoint("a", 0.3, 0.3);
  AddPoint("b", 40.3, 0.3);
  AddLine("l1", -20, -20, 20, -20);
  AddCircle("k", 30, 30, 5);
  // No point named zz exists.
  const MMeasure& missing = AddMeasure(0, "a", "zz", LPoint(0, 10), LPoint(0, 10), "?");
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawMMeasure(Group, missing); })), 0);
  const MDrew& nowhere = AddDrew("none", LPoint(5, 5), "n");
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawMDrew(Group, nowhere); })), 0);
  MAngle halfAngle;
  CopyField(halfAngle.RefName1, "l1");
  CopyField(halfAngle.RefName2, "l9");
  halfAngle.Radius = 5;
  Group.AddAngle(halfAngle);
  // The angle is the only one in the group, at index 0.
  EXPECT_EQ(Ink(Render([&] { F.Frame.DrawMAngle(Group, Group.Angles.Data[0]); })), 0);

  // Measures now hold, in order: the unresolved one, a to b, kind 3 from b to l1, and kind 2 on
  // circle k. The notes hold the unresolved one and the one on k.
  AddMeasure(0, "a", "b", LPoint(0, 10), LPoint(0, 10), "40");
  AddMeasure(3, "b", "l1", LPoint(0, 10), LPoint(0, 10), "d");
  AddMeasure(2, "k", "", LPoint(5, 0), LPoint(-5, 0), "k");
  AddDrew("k", LPoint(10, 0), "kk");
  auto drawAll = [&] {
    for (int i = 0; i < Group.Measures.Count; ++i) {
      F.Frame.DrawMMeasure(Group, Group.Measures.Data[i]);
    }
    for (int i = 0; i < Group.Drews.Count; ++i) {
      F.Frame.DrawMDrew(Group, Group.Drews.Data[i]);
    }
  };
  const QImage resolved = Render(drawAll);
  EXPECT_GT(Ink(resolved), 0);
  // Removing an unrelated point moves the points the records refer to.
  Group.Points.Delete(0);
  // After the deletion, the expected ink count is that of the notes and the circle measure alone,
  // so the two measures that name points add nothing. Only ink counts are compared here.
  EXPECT_EQ(Ink(Render(drawAll)), Ink(Render([&] {
              for (int i = 0; i < Group.Drews.Count; ++i) {
                F.Frame.DrawMDrew(Group, Group.Drews.Data[i]);
              }
              F.Frame.DrawMMeasure(Group, Group.Measures.Data[3]);
            })));
  // Refreshing resolves the names again, and the picture matches the one from before the deletion
  // pixel for pixel.
  Group.RefreshMeasures();
  Group.RefreshDrews();
  EXPECT_TRUE(Render(drawAll) == resolved);
  // Kind 3 without its line.
  Group.Lines.Delete(0);
  const QImage withoutFoot = Render(drawAll);
  // Deleting l1 leaves the kind 3 measure without its line. Without a refresh, the picture has
  // less ink than the resolved one.
  EXPECT_LT(Ink(withoutFoot), Ink(resolved));
}

// The expected picture moves a copy's points by the offset (-40, 5). It then draws the first two
// points and resolves the first measure against those placed points.
TEST_F(FrameDimensions, GroupDrawsItsRecordsWithItsPlacedEntities) {
  MGroup member = MeasuredPair();
  member.Offset = XYZ{-40, 5, 0};
  MGroup top;
  top.AddGroup(member);
  const QImage actual = Render([&] { F.Frame.DrawGroup(&top, -1); });
  MGroup placed;
  placed.Assign(member);
  for (int i = 0; i < placed.Points.Count; ++i) {
    placed.Points.Data[i].x -= 40;
    placed.Points.Data[i].y += 5;
  }
  const QImage expected = Render([&] {
    F.Frame.DrawMPoint(placed.Points.Data[0]);
    F.Frame.DrawMPoint(placed.Points.Data[1]);
    F.Frame.DrawMMeasure(placed, placed.Measures.Data[0]);
  });
  EXPECT_GT(Ink(actual), 0);
  EXPECT_TRUE(actual == expected);
}

}  // namespace
