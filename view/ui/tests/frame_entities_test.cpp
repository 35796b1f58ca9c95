// The drawing frame's entity drawers and whole-group drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "document/group_transforms.h"
#include "platform/fixed_field.h"
#include "view_test_support.h"

namespace {

// Point markers of radius 2, filled, on a white background, applied through Ready's initializer
// before F is built.
bool UseTestSettings() {
  SysSetting.DisplayScall = 1;
  SysSetting.poinradus = 2;
  SysSetting.pointfill = true;
  SysSetting.bkgrand = clWhite;
  return true;
}

class FrameEntities : public testing::Test {
 protected:
  // No zoom is set, so the frame's starting scale holds until a test changes it.
  FrameEntities() { F.Box()->DrawCanvas->Pen.Color = clBlack; }
  // Pixel of a world point at the current zoom.
  QPoint PixelOf(double x, double y) const {
    TPoint pixel;
    // Uses the box's own conversion, so the result follows later zoom changes.
    F.Box()->GetDispPoint(LPoint(x, y), &pixel);
    return QPoint(pixel.x, pixel.y);
  }
  QImage Render(const std::function<void()>& draw) { return Rendered(F, draw); }
  int Ink(const QImage& image) const { return CountOtherPixels(image, image.rect(), clWhite); }

  ScopedSetting Saved;
  bool Ready = UseTestSettings();
  FrameFixture F;
};

MPoint PointAt(double x, double y, int layer = 0) {
  MPoint point;
  point.x = x;
  point.y = y;
  point.Layer = layer;
  return point;
}

// Segment 1 bounds the line to its two points; lines built without it span the view, as
// UnboundedLinesSpanTheView checks.
MLine SegmentOf(double x1, double y1, double x2, double y2, int layer = 0) {
  MLine line;
  LineFromPoints(&line, LPoint(x1, y1), LPoint(x2, y2), 1);
  line.Segment = 1;
  line.Layer = layer;
  return line;
}

// Height 12, the same height the percent-code and second-part tests pass to AngleTextOut.
MText TextAt(double x, double y, const char* text, double angle = 0) {
  MText record;
  record.x = x;
  record.y = y;
  record.Angle = angle;
  record.Height = 12;
  CopyField(record.Text, text);
  return record;
}

// A group drawn the plain way: a working copy of the whole group scaled, moved and rotated, its
// points, circles, lines, texts and splines drawn through a scratch copy, its Béziers, records
// and viewports straight from it, its member groups drawn the same way.
void DrawThroughWorkingCopy(TDrawFrame& frame, const MGroup& group, int layer) {
  MGroup copy;
  copy.Assign(group);
  // Scale first, then shift by the offset, then rotate about the world origin. A point (1, 0) with
  // offset (10, 0) and rotation 90 ends at (0, 11). A point (5, 0) scaled by 3 with offset (40,
  // 10) ends at (55, 10). The placement tests below expect both results.
  ScaleGroup(copy, group.Scale, group.Scale, group.Scale);
  MoveOrgGroup(LPoint(-group.Offset.x, -group.Offset.y, group.Offset.z), copy);
  RoundGroup(LPoint(0, 0, 0), copy, group.Rotation);
  // Layer -1 selects every entity; any other value selects only entities on that layer.
  auto on = [layer](const MObj& entity) { return layer == -1 || entity.Layer == layer; };
  for (int i = 0; i < copy.Points.Count; ++i) {
    // Points, circles, lines, texts and splines are copied out before drawing. The spline drawer
    // builds its points into that scratch copy, so the working copy's own spline stays unbuilt.
    const MPoint point = copy.Points.Data[i];
    if (on(point)) {
      frame.DrawMPoint(point);
    }
  }
  for (int i = 0; i < copy.Circles.Count; ++i) {
    const MCircle circle = copy.Circles.Data[i];
    if (on(circle)) {
      frame.DrawMCircle(&circle);
    }
  }
  for (int i = 0; i < copy.Lines.Count; ++i) {
    const MLine line = copy.Lines.Data[i];
    if (on(line)) {
      frame.DrawMLine(&line);
    }
  }
  for (int i = 0; i < copy.Texts.Count; ++i) {
    const MText text = copy.Texts.Data[i];
    if (on(text)) {
      frame.DrawMText(&text);
    }
  }
  for (int i = 0; i < copy.Splines.Count; ++i) {
    MSpline spline = copy.Splines.Data[i];
    if (on(spline)) {
      frame.DrawMSpline(&spline);
    }
  }
  for (int i = 0; i < copy.Beziers.Count; ++i) {
    if (on(copy.Beziers.Data[i])) {
      frame.DrawMBezier(&copy.Beziers.Data[i]);
    }
  }
  // Member groups recurse from the working copy with the same layer key and are placed by their
  // own offset, scale and rotation.
  for (int i = 0; i < copy.Groups.Count; ++i) {
    DrawThroughWorkingCopy(frame, copy.Groups.Data[i], layer);
  }
  for (int i = 0; i < copy.Measures.Count; ++i) {
    if (on(copy.Measures.Data[i])) {
      // Measures get the whole working copy, so their references resolve against the placed
      // entities.
      frame.DrawMMeasure(copy, copy.Measures.Data[i]);
    }
  }
  // Viewports ignore the layer key.
  for (int i = 0; i < copy.ViewPorts.Count; ++i) {
    frame.DrawMViewPort(&copy.ViewPorts.Data[i]);
  }
}

// Every kind of entity, on layers 0 and 2, some very close to the origin.
void AddEveryKind(MGroup& group, double size) {
  // Coordinates such as -3e-9, 1e-9 and -1.5e-8 sit next to ordinary ones, so placement must treat
  // near-zero values alike on both paths.
  for (MPoint point : {PointAt(size, 2), PointAt(-3e-9, size / 3, 2), PointAt(-size, -size)}) {
    group.AddPoint(point);
  }
  MCircle circle;
  CircleFromXY(&circle, size / 2, -size / 4, size / 5, 1);
  group.AddCircle(circle);
  // The arc keeps the circle's radius; its centre moves to x = -size / 2 before its ends are set.
  MCircle arc = circle;
  arc.Org.x = -size / 2;
  arc.cx = -size / 2;
  SetCircleEnds(&arc, LPoint(-size / 2 + size / 5, -size / 4), LPoint(-size / 2, -size / 20));
  SetCircleArc(&arc, 1);
  arc.Layer = 2;
  group.AddCircle(arc);
  for (MLine line : {SegmentOf(-size, 1e-9, size, size / 2), SegmentOf(0, -size, 2e-9, size, 2),
                     SegmentOf(-1.5e-8, size / 3, -1.5e-8, size)}) {
    group.AddLine(line);
  }
  // These three lines leave Segment unset, so they are unbounded; all pass through (size / 7,
  // -size / 9).
  for (const LPoint& to : {LPoint(1.5, 40), LPoint(40, 7), LPoint(0, 40)}) {
    MLine unbounded;
    LineFromPoints(&unbounded, LPoint(size / 7, -size / 9), LPoint(size / 7 + to.x, to.y), 1);
    group.AddLine(unbounded);
  }
  MText text = TextAt(-size / 2, size / 2, "A-12", 25);
  text.Height = size / 6;
  CopyField(text.AltText, "+1");
  text.CharWidth = size / 8;
  group.AddText(text);
  MBezier curve;
  curve.P1 = LPoint(-size, 0);
  curve.P2 = LPoint(size, 0);
  curve.P3 = LPoint(-size / 2, size);
  curve.P4 = LPoint(size / 2, -size);
  group.AddBezier(curve);
  MSpline spline;
  spline.Kind = 0;
  // Spline kind 0 through five points on y = x squared times size / 2, for x from -1 to 1.
  for (double x : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    spline.Spline::Points.Add(LPoint(x * size, x * x * size / 2));
  }
  group.AddSpline(spline);
  MViewPort viewport;
  viewport.x = size / 3;
  viewport.Width = size / 2;
  viewport.Height = size / 3;
  group.AddViewPort(viewport);
}

// Member groups placed at every level, one of them holding a dimension; drawing a group places
// each entity as it is drawn and gives the picture of the working copies, pixel for pixel.
TEST_F(FrameEntities, GroupsDrawAsTheirPlacedWorkingCopies) {
  MGroup inner;
  AddEveryKind(inner, 6);
  inner.Offset = XYZ{-4, 1.5, 0};
  inner.Scale = 0.5;
  inner.Rotation = -30;
  MGroup member;
  AddEveryKind(member, 20);
  member.AddGroup(inner);
  member.Offset = XYZ{10, 5, 0};
  member.Scale = 2;
  member.Rotation = 90;
  MGroup annotated = MeasuredPair();
  annotated.Offset = XYZ{-40, 5, 0};
  annotated.Rotation = 15;
  MGroup top;
  AddEveryKind(top, 40);
  top.AddGroup(member);
  top.AddGroup(annotated);
  top.Offset = XYZ{3, -2, 0};
  top.Scale = 1.5;
  top.Rotation = 20;
  // Halving brings coordinates below the snapping threshold.
  MGroup halved;
  AddEveryKind(halved, 30);
  halved.Scale = 0.5;
  // Two zooms and two layer keys: -1 for everything, and 2 for the entities put on layer 2.
  for (double zoom : {1.0, 2.7}) {
    F.Frame.DrawBox1->SetScall(zoom);
    for (int layer : {-1, 2}) {
      const QImage placed = Render([&] {
        F.Frame.DrawGroup(&top, layer);
        F.Frame.DrawGroup(&halved, layer);
      });
      const QImage copied = Render([&] {
        DrawThroughWorkingCopy(F.Frame, top, layer);
        DrawThroughWorkingCopy(F.Frame, halved, layer);
      });
      // More than 200 ink pixels ensures the equality is not between near-empty pictures.
      EXPECT_GT(Ink(placed), 200);
      EXPECT_TRUE(placed == copied) << zoom << " " << layer;
    }
  }
}

TEST_F(FrameEntities, GroupWithIdentityPlacementDrawsAtStoredCoordinates) {
  MGroup group;
  MPoint point = PointAt(30, 20);
  group.AddPoint(point);
  const QImage image = Render([&] { F.Frame.DrawGroup(&group, -1); });
  // The marker's box leaves out its right and bottom edges: its ink centre lies half a pixel
  // up and left.
  const QPoint centre = InkBounds(image, clWhite).center();
  EXPECT_NEAR(centre.x(), PixelOf(30, 20).x(), 1);
  EXPECT_NEAR(centre.y(), PixelOf(30, 20).y(), 1);
}

TEST_F(FrameEntities, MemberGroupIsMovedThenRotatedAboutTheWorldOrigin) {
  MGroup member;
  MPoint point = PointAt(1, 0);
  member.AddPoint(point);
  member.Offset = XYZ{10, 0, 0};
  member.Rotation = 90;
  MGroup top;
  top.AddGroup(member);
  // Zoomed in twice; PixelOf reads the same scale, so expected pixels follow.
  F.Frame.ZoomIn();
  F.Frame.ZoomIn();
  const QImage image = Render([&] { F.Frame.DrawGroup(&top, -1); });
  const QPoint centre = InkBounds(image, clWhite).center();
  // (1, 0) is moved by (10, 0) to (11, 0), then turned 90 degrees about the world origin to (0,
  // 11).
  EXPECT_NEAR(centre.x(), PixelOf(0, 11).x(), 1);
  EXPECT_NEAR(centre.y(), PixelOf(0, 11).y(), 1);
  // The document's group itself is not moved.
  EXPECT_EQ(top.Groups.Data[0].Points.Data[0].x, 1);
}

TEST_F(FrameEntities, ScaledMemberGroupKeepsItsInsertionPoint) {
  MGroup member;
  MPoint point = PointAt(5, 0);
  member.AddPoint(point);
  member.Offset = XYZ{40, 10, 0};
  member.Scale = 3;
  MGroup top;
  top.AddGroup(member);
  const QImage image = Render([&] { F.Frame.DrawGroup(&top, -1); });
  const QPoint centre = InkBounds(image, clWhite).center();
  // (5, 0) scaled by 3 about the group's origin becomes (15, 0), then moved by (40, 10) becomes
  // (55, 10).
  EXPECT_NEAR(centre.x(), PixelOf(55, 10).x(), 1);
  EXPECT_NEAR(centre.y(), PixelOf(55, 10).y(), 1);
}

TEST_F(FrameEntities, LayerKeySelectsEntitiesInEveryMemberGroupButNotViewports) {
  MGroup member;
  MPoint onTwo = PointAt(-60, 40, 2);
  member.AddPoint(onTwo);
  MLine onOne = SegmentOf(-60, -40, -20, -40, 1);
  member.AddLine(onOne);
  MGroup top;
  MPoint topOnTwo = PointAt(60, 40, 2);
  top.AddPoint(topOnTwo);
  MPoint topOnOne = PointAt(60, -40, 1);
  top.AddPoint(topOnOne);
  top.AddGroup(member);
  MViewPort viewport;
  viewport.Layer = 5;
  viewport.Width = 20;
  viewport.Height = 10;
  top.AddViewPort(viewport);
  const QImage image = Render([&] { F.Frame.DrawGroup(&top, 2); });
  // True if any non-white pixel lies in the 7 by 7 box centred on the point's pixel.
  auto inkNear = [&](double x, double y) {
    const QPoint p = PixelOf(x, y);
    return CountOtherPixels(image, QRect(p.x() - 3, p.y() - 3, 7, 7), clWhite) > 0;
  };
  EXPECT_TRUE(inkNear(-60, 40));
  EXPECT_TRUE(inkNear(60, 40));
  // Under key 2, neither the layer 1 point nor the middle of the layer 1 line at (-40, -40) shows.
  EXPECT_FALSE(inkNear(60, -40));
  EXPECT_FALSE(inkNear(-40, -40));
  // The viewport is centred on its x, y, here the origin. With width 20 and height 10, its
  // top-left corner is (-10, 5), and it is drawn though it sits on layer 5.
  EXPECT_TRUE(inkNear(-10, 5));  // the viewport's border
  const QImage none = Render([&] { F.Frame.DrawGroup(&top, 7); });
  // Key 7 matches no entity, so the only ink left is the viewport's outline.
  EXPECT_EQ(InkBounds(none, clWhite),
            InkBounds(Render([&] { F.Frame.DrawMViewPort(&top.ViewPorts.Data[0]); }), clWhite));
}

TEST_F(FrameEntities, InvisibleEntitiesAreDrawnAllTheSame) {
  MGroup group;
  MLine line = SegmentOf(-50, 0, 50, 0);
  line.Visible = 0;
  line.Color = clRed;
  group.AddLine(line);
  const QImage image = Render([&] { F.Frame.DrawGroup(&group, -1); });
  // At one pixel per unit, the 100-unit segment gives 100 pixels, counted in black, the canvas pen
  // set in the constructor, not the record's red.
  EXPECT_EQ(CountPixels(image, image.rect(), clBlack), 100);
}

TEST_F(FrameEntities, UnboundedLinesSpanTheView) {
  const int width = F.Box()->width();
  const int height = F.Box()->height();
  MLine horizontal;
  LineFromPoints(&horizontal, LPoint(0, 20), LPoint(5, 20), 1);
  QImage image = Render([&] { F.Frame.DrawMLine(&horizontal); });
  QRect ink = InkBounds(image, clWhite);
  // The horizontal line through y 20 is one pixel tall and reaches from within a pixel of the left
  // edge to within 4 of the right.
  EXPECT_EQ(ink.height(), 1);
  EXPECT_LE(ink.left(), 1);
  EXPECT_GE(ink.right(), width - 4);
  MLine vertical;
  LineFromPoints(&vertical, LPoint(-30, 0), LPoint(-30, 5), 1);
  image = Render([&] { F.Frame.DrawMLine(&vertical); });
  ink = InkBounds(image, clWhite);
  EXPECT_EQ(ink.width(), 1);
  EXPECT_EQ(ink.left(), PixelOf(-30, 0).x());
  EXPECT_LE(ink.top(), 1);
  EXPECT_GE(ink.bottom(), height - 4);
  // The slopes include 1.0001, just off the diagonal. Each line must pass through the origin's
  // pixel and cover nearly the whole of the view's smaller side.
  for (double slope : {1.0, 1.0001, -3.0, 0.2}) {
    MLine steep;
    LineFromPoints(&steep, LPoint(0, 0), LPoint(10, 10 * slope), 1);
    image = Render([&] { F.Frame.DrawMLine(&steep); });
    ink = InkBounds(image, clWhite);
    EXPECT_TRUE(ink.contains(PixelOf(0, 0))) << slope;
    EXPECT_GT(std::max(ink.width(), ink.height()), std::min(width, height) - 5) << slope;
  }
}

TEST_F(FrameEntities, PercentCodesBecomeDegreeAndPlusMinusSigns) {
  const struct {
    const char* coded;
    const char* shown;  // CP932
  } cases[] = {
      {"45%%D", "45 \x81\x8B"},
      {"%%p0.05",
       " \x81\x7D"
       "0.05"},
      {"%%C",
       " \x81"
       "C"},
      {"5%", "5%"},
      {"%%%%d", " \x81 \x81\x8B"},
  };
  // Each coded text must draw the same pixels as its shown form, and the shown form drawn as a
  // record must come out unchanged. A single percent sign, as in 5%, stays as it is.
  for (const auto& c : cases) {
    const MText coded = TextAt(-100, 0, c.coded);
    const MText shown = TextAt(-100, 0, c.shown);
    const QImage expected =
        Render([&] { F.Frame.AngleTextOut(LPoint(-100, 0), 0, c.shown, 12, ""); });
    EXPECT_GT(Ink(expected), 0);
    EXPECT_TRUE(Render([&] { F.Frame.DrawMText(&coded); }) == expected) << c.coded;
    EXPECT_TRUE(Render([&] { F.Frame.DrawMText(&shown); }) == expected) << c.coded;
  }
}

TEST_F(FrameEntities, SecondTextPartFollowsTheFirstAlongItsAngle) {
  MText text = TextAt(0, -60, "AB", 90);
  CopyField(text.AltText, "CD");
  text.CharWidth = 8;
  // Width of the first part at 90 degrees and height 12.
  const double w = F.Frame.AngleTextWidth(90, "AB", 12, "");
  const QImage both = Render([&] { F.Frame.DrawMText(&text); });
  const QImage expected = Render([&] {
    F.Frame.AngleTextOut(LPoint(0, -60), 90, "AB", 12, "");
    // At 90 degrees the second part starts the first part's width further up, at height CharWidth,
    // 8.
    F.Frame.AngleTextOut(LPoint(0, -60 + w), 90, "CD", 8, "");
  });
  EXPECT_TRUE(both == expected);
  // With AltText emptied the ink is shorter along y, so the second part really adds to the
  // picture.
  EXPECT_GT(InkBounds(both, clWhite).height(), InkBounds(Render([&] {
                                                           text.AltText[0] = 0;
                                                           F.Frame.DrawMText(&text);
                                                         }),
                                                         clWhite)
                                                   .height());
}

TEST_F(FrameEntities, PointLabelIsRedOnTheMarker) {
  const QImage image = Render([&] { F.Frame.DrawPointLabel(LPoint(10, 10), "P1"); });
  EXPECT_GT(CountPixels(image, image.rect(), clRed), 0);
  const QPoint p = PixelOf(10, 10);
  // Alongside the red label, the marker shows in black within the 5 by 5 box around the point.
  EXPECT_GT(CountPixels(image, QRect(p.x() - 2, p.y() - 2, 5, 5), clBlack), 0);
}

// P1 and P2 are the ends, and P3 and P4 the controls. With both controls at y 100, the curve's
// height is 300 t (1 - t), at most 75 at t = 0.5; hence the top at y 75.
TEST_F(FrameEntities, BezierRunsFromItsFirstToItsSecondPointBulgingTowardsItsControls) {
  MBezier curve;
  curve.P1 = LPoint(0, 0);
  curve.P2 = LPoint(100, 0);
  curve.P3 = LPoint(0, 100);
  curve.P4 = LPoint(100, 100);
  const QRect ink = InkBounds(Render([&] { F.Frame.DrawMBezier(&curve); }), clWhite);
  EXPECT_NEAR(ink.left(), PixelOf(0, 0).x(), 1);
  EXPECT_NEAR(ink.right(), PixelOf(100, 0).x(), 1);
  EXPECT_NEAR(ink.bottom(), PixelOf(0, 0).y(), 1);
  EXPECT_NEAR(ink.top(), PixelOf(0, 75).y(), 1);
}

TEST_F(FrameEntities, RectLinesDrawTheFourSides) {
  // Corners (-20, 10) and (30, -15); the top-left ink pixel is exactly the first corner's pixel.
  const QImage image = Render([&] { F.Frame.DrawRectLines(LPoint(-20, 10), LPoint(30, -15)); });
  const QRect ink = InkBounds(image, clWhite);
  EXPECT_EQ(ink.topLeft(), PixelOf(-20, 10));
  EXPECT_NEAR(ink.right(), PixelOf(30, -15).x(), 1);
  EXPECT_NEAR(ink.bottom(), PixelOf(30, -15).y(), 1);
  // The interior, 2 pixels in from the outline, stays white: only the four sides are drawn.
  EXPECT_EQ(CountOtherPixels(image, ink.adjusted(2, 2, -2, -2), clWhite), 0);
}

TEST_F(FrameEntities, ViewportShowsItsBorderUntilTheWorldCanvasHasBeenDrawn) {
  MViewPort viewport;
  viewport.x = 0;
  viewport.y = 0;
  viewport.Width = 60;
  viewport.Height = 40;
  viewport.ViewX = 500;
  viewport.ViewY = 500;
  const QImage border = Render([&] { F.Frame.DrawMViewPort(&viewport); });
  const QRect ink = InkBounds(border, clWhite);
  // The viewport is centred on (x, y): (0 - 60 / 2, 0 + 40 / 2) = (-30, 20) is its top-left
  // corner.
  EXPECT_EQ(ink.topLeft(), PixelOf(-30, 20));
  EXPECT_EQ(CountOtherPixels(border, ink.adjusted(2, 2, -2, -2), clWhite), 0);
  // A line drawn into the world canvas in the view window shows inside the border.
  F.Frame.SetOutputMode(1);
  F.Frame.WorldCanvas->Cls(clWhite);
  // The line passes through the view point (ViewX, ViewY) = (500, 500).
  F.Frame.WorldCanvas->Line(LPoint(480, 500), LPoint(520, 500));
  F.Frame.SetOutputMode(0);
  const QImage picture = Render([&] { F.Frame.DrawMViewPort(&viewport); });
  const QPoint centre = PixelOf(0, 0);
  // Five pixels left of the centre lies on the line; five pixels up does not.
  EXPECT_EQ(PixelAt(picture, centre.x() - 5, centre.y()), clBlack);
  EXPECT_EQ(PixelAt(picture, centre.x() - 5, centre.y() - 5), clWhite);
}

TEST_F(FrameEntities, CircleAndArcDrawersUseTheEntityPen) {
  MCircle circle;
  CircleFromXY(&circle, 0, 0, 40, 1);
  // With width 5, the 11-pixel strip through the circle's rightmost point gets at least 4 ink
  // pixels; with width 1 it gets exactly one.
  circle.Width = 5;
  const QPoint right = PixelOf(40, 0);
  const QRect across(right.x() - 5, right.y(), 11, 1);
  const QImage thick = Render([&] { F.Frame.DrawMCircle(&circle); });
  EXPECT_GE(CountOtherPixels(thick, across, clWhite), 4);
  MCircle arc = circle;
  arc.Width = 1;
  const QImage thin = Render([&] { F.Frame.DrawMCircle(&arc); });
  EXPECT_EQ(CountOtherPixels(thin, across, clWhite), 1);
  // With ends at (0, 40) and (-40, 0), only the upper-left quarter is drawn: x from -40 to 0,
  // above y 0.
  SetCircleEnds(&arc, LPoint(0, 40), LPoint(-40, 0));
  SetCircleArc(&arc, 1);
  const QRect ink = InkBounds(Render([&] { F.Frame.DrawMCircle(&arc); }), clWhite);
  EXPECT_NEAR(ink.left(), PixelOf(-40, 0).x(), 1);
  EXPECT_NEAR(ink.right(), PixelOf(0, 0).x(), 1);
  EXPECT_NEAR(ink.bottom(), PixelOf(0, 0).y(), 1);
}

}  // namespace
