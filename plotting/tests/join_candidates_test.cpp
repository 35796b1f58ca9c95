// The elements that can join two points of a path.
#include "plotting/join_candidates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

class JoinCandidates : public testing::Test {
 protected:
  // The labels of the candidates from `from` to `to`.
  std::vector<std::string> Labels(const LPoint& from, const LPoint& to) {
    // CurveFound keeps the return value. The tests expect true where a spline joins the points and
    // false where only circles and the straight line do. Candidates form a linked list from
    // List.First through Next.
    CurveFound = ListJoinCandidates(Cal, from, to, List);
    std::vector<std::string> labels;
    for (auto* node = List.First; node != nullptr; node = node->Next) {
      labels.emplace_back(node->Data.Block.Label);
    }
    return labels;
  }
  // Control points go into the Spline::Points base member. The returned index is Count - 1, the
  // slot that Add has just filled.
  int AddSpline(std::initializer_list<std::pair<double, double>> control, const char* name) {
    MSpline spline;
    for (const auto& [x, y] : control) {
      spline.Spline::Points.Add(Pt(x, y));
    }
    CopyField(spline.Name, name);
    Cal.Splines.Add(spline);
    return Cal.Splines.Count - 1;
  }

  TCal Cal;
  // Reused across calls, so every listing must replace the one before it.
  ARRY<JoinCandidate> List;
  bool CurveFound = false;
};

TEST_F(JoinCandidates, TwoPointsOnAFullCircle) {
  // A full circle through both points gives two arcs, clockwise G2 before counterclockwise G3. The
  // straight G1 line comes last. Labels join the from name, the to name, the circle's name and the
  // code.
  AddCircle(Cal, 0, 0, 10, "circle5");
  const auto labels = Labels(Pt(10, 0, "point1"), Pt(0, 10, "point2"));
  EXPECT_EQ(labels, (std::vector<std::string>{"point1point2circle5G2", "point1point2circle5G3",
                                              "point1point2G1"}));
  EXPECT_FALSE(CurveFound);
  const TRIMLINE& first = List.First->Data.Block;
  EXPECT_EQ(first.G, kClockwiseArc);
  EXPECT_EQ(first.R, 10);
  EXPECT_EQ(first.Center.x, 0);
  EXPECT_EQ(first.End.y, 10);
  EXPECT_STREQ(first.End.Name, "point2");
  EXPECT_EQ(first.D, 10);
  const TRIMLINE& line = List.Last->Data.Block;
  // The straight candidate carries radius 0 and a zero centre.
  EXPECT_EQ(line.G, kFeedMotion);
  EXPECT_EQ(line.R, 0);
  EXPECT_EQ(line.Center.x, 0);
}

// An arc between the two points offers its own direction first.
TEST_F(JoinCandidates, TheEndsOfAnArcInEitherSense) {
  // From (10, 0) to (0, 10) the arc runs counterclockwise, so 3 leads. The reverse trip leads with
  // 2. The three codes after the first are the same in both directions.
  AddArc(Cal, 0, 0, 10, Pt(10, 0), Pt(0, 10), "arc");
  std::vector<int> codes;
  Labels(Pt(10, 0, "a"), Pt(0, 10, "b"));
  for (auto* node = List.First; node != nullptr; node = node->Next) {
    codes.push_back(node->Data.Block.G);
  }
  EXPECT_EQ(codes, (std::vector<int>{3, 2, 3, 1}));
  codes.clear();
  Labels(Pt(0, 10, "b"), Pt(10, 0, "a"));
  for (auto* node = List.First; node != nullptr; node = node->Next) {
    codes.push_back(node->Data.Block.G);
  }
  EXPECT_EQ(codes, (std::vector<int>{2, 2, 3, 1}));
}

TEST_F(JoinCandidates, CirclesThatMissAPointOrAnArcThatDoesNotSpanItGiveNothing) {
  // The circle passes (10, 0) but not (5, 5), so only the line is left. The short arc's circle
  // centred at (20, 0) holds (10, 0) outside the arc's span.
  AddCircle(Cal, 0, 0, 10, "through one");
  AddArc(Cal, 20, 0, 10, Pt(30, 0), Pt(20, 10), "short arc");
  EXPECT_EQ(Labels(Pt(10, 0, "a"), Pt(5, 5, "b")).size(), 1u);
  // Both points lie on the short arc's circle, one outside its span.
  EXPECT_EQ(Labels(Pt(30, 0, "a"), Pt(10, 0, "b")).size(), 1u);
}

TEST_F(JoinCandidates, CirclesTakePointsWithinTheirToleranceSplinesOnlyExactOnes) {
  AddCircle(Cal, 0, 0, 10, "c");
  AddSpline({{10, 0}, {5, 5}, {0, 10}}, "s");
  // Exact points list two arcs, the spline and the line. At 10.00005 the circle still accepts the
  // point but the spline drops it. At 10.001 the circle drops it too, so the circle's tolerance
  // lies between these two offsets.
  EXPECT_EQ(Labels(Pt(10, 0, "a"), Pt(0, 10, "b")).size(), 4u);
  EXPECT_EQ(Labels(Pt(10.00005, 0, "a"), Pt(0, 10, "b")).size(), 3u);
  EXPECT_FALSE(CurveFound);
  EXPECT_EQ(Labels(Pt(10.001, 0, "a"), Pt(0, 10, "b")).size(), 1u);
}

// Each spline candidate names its own spline; one without control points is passed by.
TEST_F(JoinCandidates, SplinesForwardAndBackwardEachWithItsOwnSpline) {
  // The empty spline keeps slot 0, so s1 and s2 keep indices 1 and 2. s2 runs from q to p and is
  // therefore followed backward. The line's Spline is -1.
  MSpline empty;
  Cal.Splines.Add(empty);
  AddSpline({{0, 0}, {5, 3}, {10, 0}}, "s1");
  AddSpline({{10, 0}, {5, -3}, {0, 0}}, "s2");
  const auto labels = Labels(Pt(0, 0, "p"), Pt(10, 0, "q"));
  EXPECT_TRUE(CurveFound);
  EXPECT_EQ(labels, (std::vector<std::string>{"pqs1", "pqs2", "pqG1"}));
  EXPECT_EQ(List.Index(0)->Data.Block.G, kFollowSplineForward);
  EXPECT_EQ(List.Index(0)->Data.Spline, 1);
  EXPECT_EQ(List.Index(1)->Data.Block.G, kFollowSplineBackward);
  EXPECT_EQ(List.Index(1)->Data.Spline, 2);
  EXPECT_EQ(List.Index(2)->Data.Spline, -1);
}

TEST_F(JoinCandidates, ALabelFromLongNamesIsCutToItsField) {
  AddCircle(Cal, 0, 0, 10, std::string(99, 'c'));
  Labels(Pt(10, 0, std::string(99, 'a')), Pt(0, 10, std::string(99, 'b')));
  const std::string label = List.First->Data.Block.Label;
  EXPECT_EQ(label.size(), 255u);
  // 99 + 99 + 57 = 255 characters. The circle's name is cut, and the code suffix is lost entirely.
  EXPECT_EQ(label, std::string(99, 'a') + std::string(99, 'b') + std::string(57, 'c'));
}

TEST_F(JoinCandidates, ANewListingStartsEmpty) {
  AddCircle(Cal, 0, 0, 10, "c");
  Labels(Pt(10, 0), Pt(0, 10));
  // (1, 1) and (2, 2) lie on no circle, so the one remaining entry is the line. The earlier arcs
  // were cleared from List.
  EXPECT_EQ(Labels(Pt(1, 1), Pt(2, 2)).size(), 1u);
}

}  // namespace
