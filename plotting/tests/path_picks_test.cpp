// What the default click picks for the path.
#include "plotting/path_picks.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_fixtures.h"

namespace {

class PathPicks : public testing::Test {
 protected:
  PathPicks() {
    Plot.StarPoint = Pt(-50, -50, "start");
    Request.Tolerance = 0.5;
  }
  // The name of the pick at (x, y), "-" when nothing is picked.
  std::string PickAt(double x, double y) {
    Request.Cursor = Pt(x, y);
    LPoint out;
    return FindPathPick(Cal, Plot, Request, out) ? out.Name : "-";
  }

  TCal Cal;
  TPlot Plot;
  PathPickRequest Request;
};

TEST_F(PathPicks, CandidatesInTheirOrder) {
  AddPoint(Cal, 0, 0, "doc0");
  AddPoint(Cal, 10, 0, "doc10");
  AddCircle(Cal, 30, 0, 5, "ring");
  Cal.Points.Data[1].Visible = 0;
  Plot.Points.Add(Pt(0, 0, "path0"));

  EXPECT_EQ(PickAt(-50, -50.2), "start");
  EXPECT_EQ(PickAt(0.2, 0), "path0");
  EXPECT_EQ(PickAt(10, 0.3), "doc10");  // hidden points are picked too
  EXPECT_EQ(PickAt(35.2, 0), "-");
  Request.CircleCentres = true;
  EXPECT_EQ(PickAt(35.2, 0), "ringOrg");
  EXPECT_EQ(PickAt(30, 0), "-");  // a circle is picked on its outline, not at its centre
  EXPECT_EQ(PickAt(100, 100), "-");
}

TEST_F(PathPicks, CircleCentreTakesTheCentresCoordinates) {
  AddCircle(Cal, 30, 4, 5, "ring");
  Request.CircleCentres = true;
  Request.Cursor = Pt(30, 9.1);
  LPoint out;
  ASSERT_TRUE(FindPathPick(Cal, Plot, Request, out));
  EXPECT_EQ(out.x, 30);
  EXPECT_EQ(out.y, 4);
}

// The name is cut to the field as the drawing cuts the names of its own centre records.
TEST_F(PathPicks, ALongCircleNameIsCutToTheNameField) {
  AddCircle(Cal, 0, 0, 5, std::string(97, 'c'));
  Request.CircleCentres = true;
  EXPECT_EQ(PickAt(5, 0), std::string(97, 'c') + "Or");
}

TEST_F(PathPicks, ApproachPointAtTheMarkerOrThePreviewCursor) {
  Request.ApproachMarker = Pt(20, 20);
  Request.ApproachCursor = Pt(25, 20);
  Request.ApproachPoint = Pt(21, 21, "Ap0");
  EXPECT_EQ(PickAt(20, 20), "-");
  Request.Approach = true;
  EXPECT_EQ(PickAt(20, 20.1), "Ap0");
  EXPECT_EQ(PickAt(25, 20.1), "Ap0");
  EXPECT_EQ(PickAt(40, 40), "-");
}

TEST_F(PathPicks, PathPointUnderTheCursor) {
  Plot.Points.Add(Pt(0, 0, "a"));
  Plot.Points.Add(Pt(10, 0, "b"));
  Plot.Points.Add(Pt(10, 0.1, "c"));
  EXPECT_EQ(FindPathPointAt(Plot, Pt(10, 0.05), 0.5), 1);
  EXPECT_EQ(FindPathPointAt(Plot, Pt(5, 0), 0.5), -1);
}

}  // namespace
