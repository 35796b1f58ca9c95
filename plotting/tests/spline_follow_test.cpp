// Following a spline of the drawing with path blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixtures.h"
#include "plotting/trim_building.h"

namespace {

// Each test fills Spline, follows it with FollowPoints into Plot at pitch 0.5 and reads back what
// was appended: the blocks and points in Plot and the label and point-name rows in Lists.
class SplineFollow : public testing::Test {
 protected:
  // A spline of kind 6, whose generated points are its control points.
  void Polyline(std::initializer_list<std::pair<double, double>> control) {
    Spline.Kind = 6;
    for (const auto& [x, y] : control) {
      // Qualified with the base class because MSpline's own Points, whose Ready flag the tests
      // read, hides the base list of control points.
      Spline.Spline::Points.Add(Pt(x, y));
    }
  }
  // The chosen block from the point (x, y) along the spline, with marks.
  TRIMLINE Chosen(double x, double y) {
    // The marks set here (ZMove, Offset 1) are what TheLastBlockCarriesTheMarks expects to see
    // only on the last appended block.
    TRIMLINE block = Straight(x, y, 0, 0);
    block.G = kFollowSplineForward;
    block.ZMove = kDepthToInitialHeight;
    block.Offset = 1;
    return block;
  }
  // The circle is built from the centre and |r|, then R is set to the signed r: r 0 gives a
  // straight piece (code 1), 5 a code 3 arc and -5 a code 2 arc when followed forwards.
  void AddPiece(double sx, double sy, double ex, double ey, double cx, double cy, double r) {
    CIRCLE piece;
    CircleFromXY(&piece, cx, cy, std::abs(r), 1);
    piece.R = r;
    SetCircleEnds(&piece, Pt(sx, sy), Pt(ex, ey));
    SetCircleArc(&piece, 1);
    Spline.Arcs.Add(piece);
  }
  void Pieces() {
    Spline.Kind = 7;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {10.0, 5.0}, {15.0, 10.0}}) {
      Spline.Spline::Points.Add(Pt(x, y));
    }
    AddPiece(0, 0, 5, 0, 0, 0, 0);
    AddPiece(5, 0, 10, 5, 5, 5, 5);
    AddPiece(10, 5, 15, 10, 15, 5, -5);
    // Marks the pieces as built, so following uses these arcs as given.
    Spline.Points.Ready = 1;
  }
  // The G code of each appended block, in path order.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (int i = 0; i < Plot.Path.Lines.Count; ++i) {
      codes.push_back(Plot.Path.Lines.Data[i].G);
    }
    return codes;
  }

  MSpline Spline;
  TPlot Plot;
  PathListAdditions Lists;
};

TEST_F(SplineFollow, GeneratedPointsForwards) {
  CopyField(Spline.Name, "s");
  Polyline({{0, 0}, {5, 3}, {10, 0}, {15, 2}});
  // Four control points give three blocks; each label joins the name, the P index of both ends and
  // the name again, and each point row names a block's end.
  ASSERT_TRUE(FollowPoints(Plot, Chosen(0, 0), Spline, 0.5, Lists));
  EXPECT_EQ(Lists.Labels, (std::vector<std::string>{"sP0sP1s", "sP1sP2s", "sP2sP3s"}));
  EXPECT_EQ(Lists.Points, (std::vector<std::string>{"sP1", "sP2", "sP3"}));
  EXPECT_EQ(Codes(), (std::vector<int>{1, 1, 1}));
  const TRIMLINE& second = Plot.Path.Lines.Data[1];
  EXPECT_EQ(second.Start.x, 5);
  EXPECT_EQ(second.End.x, 10);
  EXPECT_STREQ(second.Start.Name, "sP1");
  // Plot.Points holds the ends sP1, sP2 and sP3, so index 2 is (15, 2).
  EXPECT_EQ(Plot.Points.Data[2].x, 15);
  // The drawing rebuilds the curve at its own pitch.
  EXPECT_EQ(Spline.Points.Ready, 0);
}

TEST_F(SplineFollow, GeneratedPointsBackwardsRunDownToNumberZero) {
  CopyField(Spline.Name, "s");
  Polyline({{0, 0}, {5, 3}, {10, 0}});
  // Picking the last point (10, 0) walks the indices down: P2 to P1, then P1 to P0.
  ASSERT_TRUE(FollowPoints(Plot, Chosen(10, 0), Spline, 0.5, Lists));
  EXPECT_EQ(Lists.Labels, (std::vector<std::string>{"sP2sP1s", "sP1sP0s"}));
  EXPECT_EQ(Lists.Points, (std::vector<std::string>{"sP1", "sP0"}));
  EXPECT_EQ(Plot.Path.Lines.Data[1].End.x, 0);
}

// The last block carries what the pick asked of the block: its Z move and compensation mark.
TEST_F(SplineFollow, TheLastBlockCarriesTheMarks) {
  Polyline({{0, 0}, {5, 3}, {10, 0}});
  ASSERT_TRUE(FollowPoints(Plot, Chosen(10, 0), Spline, 0.5, Lists));
  // The earlier blocks carry no depth move and no compensation.
  EXPECT_EQ(Plot.Path.Lines.Data[0].ZMove, kDepthNone);
  EXPECT_EQ(Plot.Path.Lines.Data[0].Offset, 0);
  EXPECT_EQ(Plot.Path.Lines.Data[1].ZMove, kDepthToInitialHeight);
  EXPECT_EQ(Plot.Path.Lines.Data[1].Offset, 1);
}

TEST_F(SplineFollow, PiecesForwards) {
  CopyField(Spline.Name, "k");
  Pieces();
  ASSERT_TRUE(FollowPoints(Plot, Chosen(0, 0), Spline, 0.5, Lists));
  EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 2}));
  const TRIMLINE& arc = Plot.Path.Lines.Data[2];
  // The third piece keeps the signed R 5 and its centre (15, 5).
  EXPECT_EQ(arc.R, 5);
  EXPECT_EQ(arc.Center.x, 15);
  EXPECT_EQ(arc.ZMove, kDepthToInitialHeight);
  EXPECT_EQ(Plot.Path.Lines.Data[1].Center.y, 5);
  EXPECT_EQ(Plot.Path.Lines.Data[0].Center.y, 0);
  // The picked point stands for the last end.
  EXPECT_EQ(Lists.Points, (std::vector<std::string>{"kP1", "kP2"}));
  EXPECT_EQ(Lists.Labels.back(), "kP2kP3k");
}

TEST_F(SplineFollow, PiecesBackwardsTurnTheOtherWay) {
  CopyField(Spline.Name, "k");
  Pieces();
  ASSERT_TRUE(FollowPoints(Plot, Chosen(15, 10), Spline, 0.5, Lists));
  // Backwards, the pieces come in reverse and each arc turns the other way: the -5 piece, code 2
  // forwards, comes first as code 3.
  EXPECT_EQ(Codes(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Plot.Path.Lines.Data[0].Start.x, 15);
  EXPECT_EQ(Plot.Path.Lines.Data[0].End.x, 10);
  EXPECT_EQ(Lists.Points, (std::vector<std::string>{"kP2", "kP1", "kP0"}));
  EXPECT_EQ(Lists.Labels.front(), "kP3kP2k");
  EXPECT_EQ(Plot.Path.Lines.Data[2].Offset, 1);
}

TEST_F(SplineFollow, NothingIsAppendedForACurveThatCannotBeFollowed) {
  Polyline({{0, 0}, {5, 3}, {10, 0}});
  // A pitch of zero, below zero or NaN is refused.
  for (double pitch : {0.0, -1.0, std::nan("")}) {
    EXPECT_FALSE(FollowPoints(Plot, Chosen(0, 0), Spline, pitch, Lists)) << pitch;
  }
  MSpline lone;
  lone.Kind = 6;
  lone.Spline::Points.Add(Pt(0, 0));
  EXPECT_FALSE(FollowPoints(Plot, Chosen(0, 0), lone, 0.5, Lists));
  MSpline empty;
  EXPECT_FALSE(FollowPoints(Plot, Chosen(0, 0), empty, 0.5, Lists));
  Spline = MSpline();
  Pieces();
  // One arc without its ends set makes the whole spline refused.
  Spline.Arcs.Data[1].EndsSet = 0;
  EXPECT_FALSE(FollowPoints(Plot, Chosen(0, 0), Spline, 0.5, Lists));
  // After all these refusals neither the path, its points nor the lists have gained anything.
  EXPECT_EQ(Plot.Path.Lines.Count, 0);
  EXPECT_EQ(Plot.Points.Count, 0);
  EXPECT_TRUE(Lists.Labels.empty());
}

TEST_F(SplineFollow, NamesFromALongSplineNameAreCut) {
  CopyField(Spline.Name, std::string(99, 's'));
  Polyline({{0, 0}, {5, 3}, {10, 0}});
  ASSERT_TRUE(FollowPoints(Plot, Chosen(0, 0), Spline, 0.5, Lists));
  // The 99-character name is kept whole as a point name, while a label, which holds it twice, is
  // cut to 255 characters.
  EXPECT_EQ(Lists.Points[0], std::string(99, 's'));
  EXPECT_EQ(Lists.Labels[0].size(), 255u);
}

}  // namespace
