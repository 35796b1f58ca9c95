// Path elements, element arrays and the toolpath record.
#include <gtest/gtest.h>

#include <string>

#include "path/plot.h"
#include "platform/fixed_field.h"

namespace {

// The name is copied into the point's fixed-size Name field through CopyField.
LPoint Named(const char* name, double x, double y, double z = 0) {
  LPoint p(x, y, z);
  CopyField(p.Name, name);
  return p;
}

TRIMLINE Element(const char* label, double sx, double sy, double ex, double ey,
                 int g = kFeedMotion) {
  TRIMLINE e;
  CopyField(e.Label, label);
  e.Start = LPoint(sx, sy);
  e.End = LPoint(ex, ey);
  e.G = g;
  return e;
}

// A new element is a feed move with D 10, offset 0, radius 0 and no depth action; its points have
// ObjType 1000 and No and SubNo -1, and an empty element array grows by steps of 5.
TEST(TrimLine, Defaults) {
  TRIMLINE e;
  EXPECT_EQ(e.G, kFeedMotion);
  EXPECT_EQ(e.D, 10);
  EXPECT_EQ(e.Offset, 0);
  EXPECT_EQ(e.ZMove, kDepthNone);
  EXPECT_EQ(e.R, 0.0);
  EXPECT_EQ(e.Start.ObjType, 1000);
  EXPECT_EQ(e.Start.No, -1);
  EXPECT_EQ(e.Center.SubNo, -1);
  TrimLines lines;
  EXPECT_EQ(lines.Lines.Step, 5);
  EXPECT_EQ(lines.Mark, 0);
  EXPECT_EQ(lines.Failed, 0);
}

// Only the two arc codes count as arcs, and ReversedMotion swaps only those; rapid, feed,
// spline-follow and an unrelated code such as 41 come back unchanged.
TEST(TrimLine, ReversingTurnsArcsTheOtherWayAndKeepsOtherCodes) {
  struct Case {
    int32_t g;
    bool arc;
    int32_t reversed;
  };
  const Case cases[] = {
      {kRapidMotion, false, kRapidMotion},
      {kFeedMotion, false, kFeedMotion},
      {kClockwiseArc, true, kCounterClockwiseArc},
      {kCounterClockwiseArc, true, kClockwiseArc},
      {kFollowSplineForward, false, kFollowSplineForward},
      {41, false, 41},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsArcCode(c.g), c.arc) << c.g;
    EXPECT_EQ(ReversedMotion(c.g), c.reversed) << c.g;
  }
}

TEST(TrimLine, CopySnapsCoordinatesAndKeepsEverythingElse) {
  // Coordinates of 5e-9 sit below the snapping threshold, while -1e-8 sits above it.
  TRIMLINE src = Element("G2Start,P1+ZM", 5e-9, -1e-8, 3.5, 5e-9, kClockwiseArc);
  CopyField(src.Start.Name, "S");
  src.Start.No = 4;
  src.Center = LPoint(1, 2, 5e-9);
  src.R = 5e-9;
  src.Offset = 1;
  src.D = 1;
  src.ZMove = kDepthAlongElement;
  src.Extra1 = 7;
  src.Extra2 = -3;
  TRIMLINE dst;
  ElementCopy(dst, src);
  // ElementCopy turns the 5e-9 coordinates into 0 but keeps -1e-8, so its snap threshold lies
  // between the two magnitudes; the radius 5e-9 is kept because only point coordinates snap.
  EXPECT_EQ(dst.Start.x, 0.0);
  EXPECT_EQ(dst.Start.y, -1e-8);
  EXPECT_EQ(dst.End.y, 0.0);
  EXPECT_EQ(dst.Center.z, 0.0);
  EXPECT_EQ(FieldText(dst.Start.Name), "S");
  EXPECT_EQ(dst.Start.No, 4);
  EXPECT_EQ(FieldText(dst.Label), "G2Start,P1+ZM");
  EXPECT_EQ(dst.R, 5e-9);
  EXPECT_EQ(dst.G, kClockwiseArc);
  EXPECT_EQ(dst.Offset, 1);
  EXPECT_EQ(dst.D, 1);
  EXPECT_EQ(dst.ZMove, kDepthAlongElement);
  EXPECT_EQ(dst.Extra1, 7);
  EXPECT_EQ(dst.Extra2, -3);
}

// A 400-character label keeps only its first 255 characters in the fixed Label field, and
// ElementCopy carries those across.
TEST(TrimLine, LongLabelIsCutInsideItsField) {
  std::string label(400, 'L');
  TRIMLINE e;
  CopyField(e.Label, label);
  TRIMLINE copy;
  ElementCopy(copy, e);
  EXPECT_EQ(FieldText(copy.Label), std::string(255, 'L'));
}

TEST(TrimLine, Quadrants) {
  struct Case {
    double dx, dy;
    int quadrant;
  };
  for (Case c :
       {Case{0, 1, 2}, Case{1, 0, 1}, Case{0, -1, 4}, Case{-1, 0, 3}, Case{0, 0, 0}, Case{1, 1, 1},
        Case{-1, 1, 2}, Case{-1, -1, 3}, Case{1, -1, 4}, Case{5e-9, -5e-9, 0}}) {
    // The quadrant follows the direction from start to end. Each axis direction belongs to the
    // quadrant that follows it counter-clockwise: +x gives 1, +y 2, -x 3, -y 4. A zero move, or
    // one of only 5e-9, gives 0.
    TRIMLINE e = Element("", 2, 3, 2 + c.dx, 3 + c.dy);
    EXPECT_EQ(TrimLineQuadrant(e), c.quadrant) << c.dx << "," << c.dy;
  }
}

// The short way round: counter-clockwise (G3) or clockwise (G2), across the vertical where the
// angle of a point changes its formula.
TEST(TrimLine, ShortTurnArcCodes) {
  // Each case gives G3 when the shorter turn from the first point to the second is
  // counter-clockwise and G2 when it is clockwise. For example, (1, 0) to (0, 1) is +90 degrees,
  // so G3. A point to itself gives G2.
  const struct {
    double fx, fy, tx, ty;
    int g;
  } cases[] = {
      {1, 0, 0, 1, 3},   {0, 1, 1, 0, 2},   {0, 1, -1, 0, 3}, {-1, 0, 0, 1, 2}, {0, -1, 1, 0, 3},
      {-1, 0, 0, -1, 3}, {0, -1, -1, 0, 2}, {1, 0, -1, 0, 3},  // a half turn from the smaller angle
      {-1, 0, 1, 0, 2},  {1, 1, 1, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortTurnArcCode(LPoint(0, 0), LPoint(c.fx, c.fy), LPoint(c.tx, c.ty)), c.g)
        << c.fx << "," << c.fy << " to " << c.tx << "," << c.ty;
    // The same cases about the centre (5, -3) check that only the offsets from the centre count.
    EXPECT_EQ(
        ShortTurnArcCode(LPoint(5, -3), LPoint(5 + c.fx, -3 + c.fy), LPoint(5 + c.tx, -3 + c.ty)),
        c.g);
  }
}

// Delete returns the new count. Deleting index 2 of three with Now at 2 leaves Now at 2; deleting
// index 0 with Now at 2 leaves Now at 1, and "b" moves down to index 0.
TEST(TrimLineArray, DeletingMovesLaterElementsAndClampsTheCursor) {
  MARRY<TRIMLINE> lines;
  for (const char* label : {"a", "b", "c"}) {
    lines.Add(Element(label, 0, 0, 1, 1));
  }
  lines.Now = 2;
  EXPECT_EQ(lines.Delete(2), 2);
  EXPECT_EQ(lines.Now, 2);
  EXPECT_EQ(FieldText(lines.Data[1].Label), "b");
  lines.Now = 2;
  EXPECT_EQ(lines.Delete(0), 1);
  EXPECT_EQ(lines.Now, 1);
  EXPECT_EQ(FieldText(lines.Data[0].Label), "b");
}

TEST(TrimLineArray, GrowAndAssignKeepElements) {
  MARRY<TRIMLINE> lines;
  for (int i = 0; i < 12; ++i) {
    lines.Add(Element(std::to_string(i).c_str(), i, 5e-9, i + 1, 0));
  }
  // Twelve adds grow the capacity 5, 10, 15 by the step of 5, while Assign sizes the copy to the
  // count plus one, 13.
  EXPECT_EQ(lines.Capacity, 15);
  MARRY<TRIMLINE> copy;
  copy.Assign(lines);
  EXPECT_EQ(copy.Count, 12);
  EXPECT_EQ(copy.Capacity, 13);
  EXPECT_EQ(FieldText(copy.Data[11].Label), "11");
  EXPECT_EQ(copy.Data[7].Start.x, 7.0);
  // The y of 5e-9 reads back as 0 in the copy.
  EXPECT_EQ(copy.Data[7].Start.y, 0.0);
}

// A new plot holds one drilling step, "Tool", with code "G81Z?R?F?M8", S 1000, F 40, R 1 and Q 2.
// Its points and elements are empty, its Post is null and it starts in geometry mode.
TEST(Plot, Defaults) {
  TPlot plot;
  EXPECT_EQ(plot.Drilling.CallNo, 100);
  EXPECT_EQ(plot.Drilling.Name, "DRILLING");
  ASSERT_EQ(plot.Drilling.Steps.Count, 1);
  const TTOOLAT& step = plot.Drilling.Steps.Data[0];
  EXPECT_EQ(step.Name, "Tool");
  EXPECT_EQ(step.Code, "G81Z?R?F?M8");
  EXPECT_EQ(step.S, 1000);
  EXPECT_EQ(step.F, 40.0);
  EXPECT_EQ(step.R, 1.0);
  EXPECT_EQ(step.Q, 2.0);
  EXPECT_EQ(plot.Mode, PlotModeGeometry);
  EXPECT_EQ(plot.Points.Count, 0);
  EXPECT_EQ(plot.Path.Lines.Count, 0);
  EXPECT_EQ(plot.StarPoint.ObjType, 1000);
  EXPECT_EQ(plot.Post, nullptr);
  EXPECT_EQ(plot.AraR, 0.0);
  EXPECT_EQ(plot.UseUpperLevel, 0);
}

// A mode-1 path with everything that Clear and Assign treat differently set.
void Fill(TPlot& plot, PostData* post) {
  plot.Drilling.Kind = 3;
  plot.Drilling.CallNo = 250;
  plot.Drilling.Name = "POCKET";
  TTOOLAT second;
  second.T = 9;
  plot.Drilling.Steps.Add(second);
  plot.Points.Add(Named("p1", 1, 2));
  plot.AddTrimLine(Element("G1Start,p1", 0, 0, 1, 2));
  plot.Path.Mark = 1;
  plot.Path.Failed = 1;
  plot.Mode = PlotModeTrim;
  CopyField(plot.FileName, "a.p2s");
  plot.CalName = "a.cal";
  plot.StarPoint = Named("org", 5e-9, 3);
  plot.Post = post;
  plot.AraR = 2.5;
  plot.UseUpperLevel = 1;
  // 'Y' differs from the 'Z' a fresh target plot holds, so Assign's treatment of DepthAxis shows.
  plot.DepthAxis = 'Y';
}

TEST(Plot, ClearEmptiesToolsPointsAndElementsOnly) {
  PostData post;
  TPlot plot;
  Fill(plot, &post);
  // Clear empties the tool steps down to capacity 0, along with the points and elements. It resets
  // CallNo, Name, the element cursor and UseUpperLevel. It keeps Mode, FileName, CalName,
  // StarPoint, Post, AraR, Mark, Failed and DepthAxis.
  plot.Clear();
  EXPECT_EQ(plot.Drilling.Steps.Count, 0);
  EXPECT_EQ(plot.Drilling.Steps.Capacity, 0);
  EXPECT_EQ(plot.Drilling.CallNo, 100);
  EXPECT_EQ(plot.Drilling.Name, "DRILLING");
  EXPECT_EQ(plot.Points.Count, 0);
  EXPECT_EQ(plot.Path.Lines.Count, 0);
  EXPECT_EQ(plot.Path.Lines.Now, 0);
  EXPECT_EQ(plot.UseUpperLevel, 0);
  EXPECT_EQ(plot.Mode, PlotModeTrim);
  EXPECT_EQ(FieldText(plot.FileName), "a.p2s");
  EXPECT_EQ(plot.CalName, "a.cal");
  EXPECT_EQ(plot.StarPoint.y, 3.0);
  EXPECT_EQ(plot.Post, &post);
  EXPECT_EQ(plot.AraR, 2.5);
  EXPECT_EQ(plot.Path.Mark, 1);
  EXPECT_EQ(plot.Path.Failed, 1);
  EXPECT_EQ(plot.DepthAxis, 'Y');
}

TEST(Plot, AssignCopiesThePathButNotTheTargetsOwnMembers) {
  PostData post;
  PostData otherPost;
  TPlot source;
  Fill(source, &post);
  TPlot target;
  CopyField(target.FileName, "b.p2s");
  target.CalName = "b.cal";
  target.Post = &otherPost;
  target.AraR = 7;
  target.Points.Add(Named("old", 9, 9));
  // Assign replaces the drilling record, the points (the old point goes), the elements, Mark,
  // Failed, Mode, StarPoint and UseUpperLevel. It keeps the target's FileName, CalName, Post, AraR
  // and DepthAxis.
  target.Assign(source);
  EXPECT_EQ(target.Drilling.Kind, 3);
  EXPECT_EQ(target.Drilling.CallNo, 250);
  EXPECT_EQ(target.Drilling.Name, "POCKET");
  ASSERT_EQ(target.Drilling.Steps.Count, 2);
  EXPECT_EQ(target.Drilling.Steps.Data[1].T, 9);
  ASSERT_EQ(target.Points.Count, 1);
  EXPECT_EQ(FieldText(target.Points.Data[0].Name), "p1");
  ASSERT_EQ(target.Path.Lines.Count, 1);
  EXPECT_EQ(FieldText(target.Path.Lines.Data[0].Label), "G1Start,p1");
  EXPECT_EQ(target.Path.Mark, 1);
  EXPECT_EQ(target.Path.Failed, 1);
  EXPECT_EQ(target.Mode, PlotModeTrim);
  EXPECT_EQ(FieldText(target.StarPoint.Name), "org");
  // The star point's x of 5e-9 arrives as 0.
  EXPECT_EQ(target.StarPoint.x, 0.0);
  EXPECT_EQ(target.UseUpperLevel, 1);
  EXPECT_EQ(FieldText(target.FileName), "b.p2s");
  EXPECT_EQ(target.CalName, "b.cal");
  EXPECT_EQ(target.Post, &otherPost);
  EXPECT_EQ(target.AraR, 7.0);
  EXPECT_EQ(target.DepthAxis, 'Z');

  // Assigning again from a source whose UseUpperLevel is 0 shows that the flag is copied, not only
  // set when it is 1.
  source.UseUpperLevel = 0;
  target.Assign(source);
  EXPECT_EQ(target.UseUpperLevel, 0);
}

TEST(Plot, AssignToItselfKeepsThePath) {
  TPlot plot;
  Fill(plot, nullptr);
  // Assigning a plot to itself leaves one point, one element and two tool steps.
  plot.Assign(plot);
  EXPECT_EQ(plot.Points.Count, 1);
  EXPECT_EQ(plot.Path.Lines.Count, 1);
  EXPECT_EQ(plot.Drilling.Steps.Count, 2);
}

// An empty list gives 0.
TEST(Plot, FindPointTakesTheLastEqualPoint) {
  TPlot plot;
  EXPECT_EQ(plot.FindPoint(LPoint(1, 1)), 0);
  plot.Points.Add(Named("a", 1, 1));
  plot.Points.Add(Named("b", 2, 2));
  plot.Points.Add(Named("c", 1, 1 + 5e-9));
  plot.Points.Add(Named("d", 3, 3));
  // Both "a" and "c" equal (1, 1) within 5e-9. FindPoint returns 1 and sets Now to 2, the index of
  // the last of them.
  EXPECT_EQ(plot.FindPoint(LPoint(1, 1)), 1);
  EXPECT_EQ(plot.Points.Now, 2);
  // A miss returns 0 and resets Now to 0; the differing z of 1 makes it a miss.
  EXPECT_EQ(plot.FindPoint(LPoint(1, 1, 1)), 0);
  EXPECT_EQ(plot.Points.Now, 0);
}

TEST(Plot, DeletePointRemovesTheLastEqualPoint) {
  TPlot plot;
  plot.Points.Add(Named("a", 1, 1));
  plot.Points.Add(Named("b", 2, 2));
  plot.Points.Add(Named("c", 1, 1));
  // Of the two points at (1, 1), the one at index 2 is removed and the call returns 2; a miss
  // returns 0 and leaves the count alone.
  EXPECT_EQ(plot.DeletePoint(LPoint(1, 1)), 2);
  EXPECT_EQ(FieldText(plot.Points.Data[0].Name), "a");
  EXPECT_EQ(FieldText(plot.Points.Data[1].Name), "b");
  EXPECT_EQ(plot.DeletePoint(LPoint(7, 7)), 0);
  EXPECT_EQ(plot.Points.Count, 2);
}

TEST(Plot, NameKindSearchesPointsBeforeElements) {
  TPlot plot;
  plot.Points.Add(Named("P1", 0, 0));
  plot.AddTrimLine(Element("P1", 0, 0, 1, 1));
  plot.AddTrimLine(Element("G1P1,P2", 0, 0, 1, 1));
  // A point named "P1" wins over an element labelled "P1", giving 1000. An element label gives
  // 1002. Matching is case-sensitive, and an empty or null name gives 0.
  EXPECT_EQ(plot.GetNameKind("P1"), 1000);
  EXPECT_EQ(plot.GetNameKind("G1P1,P2"), 1002);
  EXPECT_EQ(plot.GetNameKind("p1"), 0);
  EXPECT_EQ(plot.GetNameKind(""), 0);
  EXPECT_EQ(plot.GetNameKind(nullptr), 0);
}

TEST(Plot, AddTrimLineSnapsAndGrowsByTheStep) {
  TPlot plot;
  for (int i = 0; i < 6; ++i) {
    plot.AddTrimLine(Element("e", 5e-9, i, -5e-9, i + 1));
  }
  EXPECT_EQ(plot.Path.Lines.Count, 6);
  // Six elements grow the capacity to 10 by the step of 5, and the ±5e-9 x coordinates are stored
  // as 0.
  EXPECT_EQ(plot.Path.Lines.Capacity, 10);
  EXPECT_EQ(plot.Path.Lines.Data[5].Start.x, 0.0);
  EXPECT_EQ(plot.Path.Lines.Data[5].End.x, 0.0);
}

}  // namespace
