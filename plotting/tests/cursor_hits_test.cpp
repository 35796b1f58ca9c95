// The hit test under the cursor, the snaps and the entity a double click shows.
#include "plotting/cursor_hits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "drawing_fixtures.h"
#include "tangrel/tangrel.h"

namespace {

class CursorHits : public testing::Test {
 protected:
  // The hit at (x, y) with tolerance 0.5; Start lies far away unless moved.
  int HitAt(double x, double y, bool circleCentres = false) {
    Request.Cursor = Pt(x, y);
    Request.CircleCentres = circleCentres;
    Point = Pt(0, 0, "before");
    Point.z = 7;
    return HitTest(Cal, Index, Request, Point);
  }
  static HitRequest DefaultRequest() {
    HitRequest r;
    r.Start = Pt(-1000, -1000, "start");
    r.Tolerance = 0.5;
    return r;
  }

  TCal Cal;
  HitIndex Index;
  HitRequest Request = DefaultRequest();
  LPoint Point;
};

TEST_F(CursorHits, PointBeforeLineAndFootWhenThePointIsHidden) {
  AddSegment(Cal, 0, 0, 100, 0, "base");
  const int p = AddPoint(Cal, 20, 0.2, "p1");
  EXPECT_EQ(HitAt(20, 0), kHitPoint);
  EXPECT_STREQ(Point.Name, "p1");
  EXPECT_EQ(Point.y, 0.2);
  EXPECT_EQ(Cal.Points.Now, p);

  Cal.Points.Data[p].Visible = 0;
  EXPECT_EQ(HitAt(20, 0.3), kHitLine);
  EXPECT_STREQ(Point.Name, "");
  EXPECT_EQ(Point.No, -1);
  EXPECT_EQ(Point.z, 0);
  EXPECT_EQ(Point.x, 20);
  EXPECT_EQ(Point.y, 0);
}

TEST_F(CursorHits, StartPointWinsOverADocumentPoint) {
  AddPoint(Cal, 5, 5, "p1");
  Request.Start = Pt(5, 5, "start");
  EXPECT_EQ(HitAt(5.1, 5), kHitPoint);
  EXPECT_STREQ(Point.Name, "start");
}

// Centres and outline points are tried together: the nearest wins, and of equally near ones the
// earlier circle's (a circle's centre before its outline).
TEST_F(CursorHits, TheNearestCircleCentreOrOutlineThenTheEarlierCircle) {
  // A's outline passes through B's centre (20, 0).
  AddCircle(Cal, 10, 0, 10, "A");
  AddCircle(Cal, 20, 0, 3, "B");
  EXPECT_EQ(HitAt(20, 0, true), kHitCircle);
  EXPECT_EQ(Point.x, 20);
  EXPECT_EQ(Point.y, 0);
  EXPECT_STREQ(Point.Name, "");
  EXPECT_EQ(Cal.Circles.Now, 0);

  TCal reversed;
  AddCircle(reversed, 20, 0, 3, "B");
  AddCircle(reversed, 10, 0, 10, "A");
  HitIndex index;
  Request.Cursor = Pt(20, 0);
  Request.CircleCentres = true;
  EXPECT_EQ(HitTest(reversed, index, Request, Point), kHitPoint);
  EXPECT_STREQ(Point.Name, "BOrg");
  EXPECT_EQ(reversed.Circles.Now, 0);
  // A little off B's centre A's outline lies nearer.
  Request.Cursor = Pt(20, 0.1);
  EXPECT_EQ(HitTest(reversed, index, Request, Point), kHitCircle);
  EXPECT_NEAR(std::hypot(Point.x - 10, Point.y), 10, 1e-9);
  EXPECT_EQ(reversed.Circles.Now, 1);

  // A later circle's centre nearer than an earlier circle's outline.
  AddCircle(Cal, 30.3, 0, 2, "C");
  EXPECT_EQ(HitAt(30.25, 0, true), kHitPoint);
  EXPECT_STREQ(Point.Name, "COrg");
  EXPECT_EQ(Cal.Circles.Now, 2);
}

// A circle's outline is taken where the ray from its centre through the cursor cuts it on the
// cursor's side, also when the far cut lies within the aperture: a circle of radius 0.5 with the
// aperture 4, and a 3 mm hole at the aperture of 4 pixels at zoom 1.1333; cursors all round the
// outline, on it, outside and inside it, with and without the centres.
TEST_F(CursorHits, AnOutlineSnapsToTheCutOnTheCursorsSide) {
  const struct {
    double Radius, Tolerance;
  } circles[] = {{0.5, 4}, {1.5, PickApertureOf(4, 1.1333)}};
  for (const auto& c : circles) {
    TCal cal;
    AddCircle(cal, 20, -30, c.Radius, "hole");
    HitIndex index;
    Request.Tolerance = c.Tolerance;
    for (int degrees = 0; degrees < 360; degrees += 20) {
      const double a = degrees * PI / 180;
      for (double off : {0.0, 0.3, -0.2}) {
        for (bool centres : {false, true}) {
          Request.Cursor =
              Pt(20 + (c.Radius + off) * std::cos(a), -30 + (c.Radius + off) * std::sin(a));
          Request.CircleCentres = centres;
          const std::string what = std::to_string(c.Radius) + " at " + std::to_string(degrees) +
                                   " off " + std::to_string(off) + (centres ? " centres" : "");
          EXPECT_EQ(HitTest(cal, index, Request, Point), kHitCircle) << what;
          EXPECT_NEAR(Point.x, 20 + c.Radius * std::cos(a), 1e-9) << what;
          EXPECT_NEAR(Point.y, -30 + c.Radius * std::sin(a), 1e-9) << what;
        }
      }
    }
  }
}

TEST_F(CursorHits, CircleCentreOnlyWithCircleCentres) {
  AddCircle(Cal, 0, 0, 10, "c");
  EXPECT_EQ(HitAt(0.1, 0), 0);
  EXPECT_EQ(HitAt(0.1, 0, true), kHitPoint);
  EXPECT_EQ(HitAt(-10.2, 0), kHitCircle);
  EXPECT_EQ(Point.x, -10);
  EXPECT_NEAR(Point.y, 0, 1e-9);
}

TEST_F(CursorHits, ArcsOnlyAlongTheArc) {
  AddArc(Cal, 0, 0, 10, Pt(10, 0), Pt(0, 10), "arc");
  EXPECT_EQ(HitAt(7.1, 7.1), kHitCircle);
  EXPECT_EQ(HitAt(-7.1, -7.1), 0);
}

TEST_F(CursorHits, SegmentMidpointNearItsMiddleElseTheFoot) {
  AddSegment(Cal, 0, 0, 10, 0, "s");
  EXPECT_EQ(HitAt(5.2, 0.3), kHitPoint);
  EXPECT_EQ(Point.x, 5);
  EXPECT_EQ(Point.y, 0);
  EXPECT_STREQ(Point.Name, "");
  EXPECT_EQ(HitAt(6, 0.3), kHitLine);
  EXPECT_EQ(Point.x, 6);

  TCal unbounded;
  MLine line;
  LineFromPoints(&line, Pt(0, 0), Pt(10, 0), 1);
  unbounded.Lines.Add(line);
  HitIndex index;
  Request.Cursor = Pt(5, 0.2);
  EXPECT_EQ(HitTest(unbounded, index, Request, Point), kHitLine);
  Request.Cursor = Pt(500, 0.2);
  EXPECT_EQ(HitTest(unbounded, index, Request, Point), kHitLine);
}

TEST_F(CursorHits, NothingKeepsTheHeadAndTakesTheCursor) {
  AddSegment(Cal, 0, 0, 10, 0, "s");
  AddPoint(Cal, 1, 1, "p");
  EXPECT_EQ(HitAt(50, 50), 0);
  EXPECT_STREQ(Point.Name, "before");
  EXPECT_EQ(Point.z, 7);
  EXPECT_EQ(Point.x, 50);
  EXPECT_EQ(Point.y, 50);
  EXPECT_EQ(Cal.Points.Now, 0);
  EXPECT_EQ(Cal.Lines.Now, 0);
}

TEST_F(CursorHits, HiddenEntitiesAreNotHit) {
  AddSegment(Cal, 0, 0, 10, 0, "s");
  AddCircle(Cal, 50, 0, 5, "c");
  Cal.Lines.Data[0].Visible = 0;
  Cal.Circles.Data[0].Visible = 0;
  EXPECT_EQ(HitAt(3, 0), 0);
  EXPECT_EQ(HitAt(55, 0), 0);
}

TEST_F(CursorHits, TheApertureFollowsTheZoom) {
  EXPECT_EQ(PickApertureOf(4, 1.0), 4.0);
  EXPECT_EQ(PickApertureOf(4, 2.0), 2.0);
}

TEST_F(CursorHits, TheIndexFollowsAddedRemovedAndMovedEntities) {
  AddPoint(Cal, 0, 0, "a");
  EXPECT_EQ(HitAt(30, 30), 0);
  AddPoint(Cal, 30, 30, "b");
  EXPECT_EQ(HitAt(30, 30), kHitPoint);
  Cal.DeletePoint(1);
  EXPECT_EQ(HitAt(30, 30), 0);

  Cal.Points.Data[0].x = 30;
  Cal.Points.Data[0].y = 30;
  Index.Invalidate();
  EXPECT_EQ(HitAt(30, 30), kHitPoint);
  EXPECT_STREQ(Point.Name, "a");
}

// Every entity that passes its exact test is among the candidates, over random drawings with
// large, small, degenerate and unbounded entities and cursors at many zooms.
TEST_F(CursorHits, CandidatesHoldEveryEntityUnderTheCursor) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-200, 200);
  std::uniform_real_distribution<double> size(0, 40);
  for (int i = 0; i < 400; ++i) {
    const double x = coordinate(random);
    const double y = coordinate(random);
    AddPoint(Cal, x, y);
    AddCircle(Cal, x, y, i % 50 == 0 ? 300 : size(random));
    AddArc(Cal, y, x, size(random), Pt(y + 1, x), Pt(y, x + 1));
    AddSegment(Cal, x, y, x + size(random) - 20, y + (i % 7 == 0 ? 0 : size(random) - 20));
    if (i % 40 == 0) {
      MLine line;
      LineFromPoints(&line, Pt(x, y), Pt(y, x), 1);
      Cal.Lines.Add(line);
    }
  }
  HitCandidates candidates;
  for (int q = 0; q < 300; ++q) {
    const LPoint p = q % 3 == 0 ? static_cast<const LPoint&>(Cal.Points.Data[q])
                                : Pt(coordinate(random), coordinate(random));
    const double tolerance = std::pow(10.0, q % 5 - 2);
    Index.Collect(Cal, p, tolerance + 1e-7, candidates);
    const auto listed = [](const std::vector<int>& list, int i) {
      return std::binary_search(list.begin(), list.end(), i);
    };
    for (int i = 0; i < Cal.Points.Count; ++i) {
      if (_Onthisp(&Cal.Points.Data[i], &p, tolerance)) {
        EXPECT_TRUE(listed(candidates.Points, i)) << "point " << i;
      }
    }
    for (int i = 0; i < Cal.Circles.Count; ++i) {
      const MCircle& c = Cal.Circles.Data[i];
      if (_Onthisc(&c, &p, tolerance) || _Onthisp(&c.Org, &p, tolerance)) {
        EXPECT_TRUE(listed(candidates.Circles, i)) << "circle " << i;
      }
    }
    for (int i = 0; i < Cal.Lines.Count; ++i) {
      if (_Onthisl(&Cal.Lines.Data[i], &p, tolerance)) {
        EXPECT_TRUE(listed(candidates.Lines, i)) << "line " << i;
      }
    }
  }
}

TEST(GridSnap, RoundsUpToTheStep) {
  const struct {
    double Step, X, Y, SnappedX, SnappedY;
  } cases[] = {
      {5, 12.0, -12.0, 15.0, -10.0},
      {5, 10.0, 0.0, 10.0, 0.0},
      {0.5, 0.26, 0.24, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    LPoint p = Pt(c.X, c.Y);
    EXPECT_TRUE(SnapToGrid(p, c.Step));
    EXPECT_EQ(p.x, c.SnappedX);
    EXPECT_EQ(p.y, c.SnappedY);
  }
}

TEST(GridSnap, AStepThatIsNoPositiveNumberSnapsNothing) {
  for (double step : {0.0, -5.0, double(NAN), double(INFINITY)}) {
    LPoint p = Pt(12.3, -4.5);
    EXPECT_FALSE(SnapToGrid(p, step)) << step;
    EXPECT_EQ(p.x, 12.3);
    EXPECT_EQ(p.y, -4.5);
  }
}

TEST_F(CursorHits, SnapPrefersTheObjectOverTheGrid) {
  AddPoint(Cal, 11, 11, "p");
  SnapRequest snap;
  snap.Hit = Request;
  snap.Grid = true;
  snap.Step = 5;

  snap.Hit.Cursor = Pt(11.2, 11);
  LPoint p = snap.Hit.Cursor;
  EXPECT_FALSE(SnapCursor(Cal, Index, snap, p));
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 15);

  snap.OnObjects = true;
  p = snap.Hit.Cursor;
  EXPECT_TRUE(SnapCursor(Cal, Index, snap, p));
  EXPECT_EQ(p.x, 11);
  EXPECT_STREQ(p.Name, "p");

  snap.Hit.Cursor = Pt(31, -12);
  p = snap.Hit.Cursor;
  EXPECT_FALSE(SnapCursor(Cal, Index, snap, p));
  EXPECT_EQ(p.x, 35);
  EXPECT_EQ(p.y, -10);

  snap.Grid = false;
  p = snap.Hit.Cursor;
  EXPECT_FALSE(SnapCursor(Cal, Index, snap, p));
  EXPECT_EQ(p.x, 31);
  EXPECT_EQ(p.y, -12);
}

// The cursor on the lowest point of a circle far from the origin whose centre lies a hair off the
// cursor's x: the circle lies nearer than another whose outline passes 0.4 away.
TEST_F(CursorHits, ACircleStraightAboveTheCursorIsMeasuredOnItsOutline) {
  AddCircle(Cal, 652, 640, 11.6, "beside");
  const int below = AddCircle(Cal, 640 + 1e-6, 650, 10, "above");
  const LPoint cursor = Pt(640, 640);
  EXPECT_EQ(NearestVisibleCircle(Cal, cursor, 0.5), below);
  const InfoEntity found = FindInfoEntity(Cal, cursor, 0.5);
  EXPECT_EQ(found.Kind, kHitCircle);
  EXPECT_EQ(found.Index, below);
}

TEST_F(CursorHits, InformationOfHiddenEntitiesInKindOrder) {
  AddSegment(Cal, 0, 0, 20, 0, "s");
  AddCircle(Cal, 10, 5, 5, "c");
  AddPoint(Cal, 10, 0, "p");
  Cal.Points.Data[0].Visible = 0;
  MSpline spline;
  spline.Kind = 6;
  spline.Spline::Points.Add(Pt(0, 40));
  spline.Spline::Points.Add(Pt(20, 40));
  Cal.Splines.Add(spline);

  const struct {
    double X, Y;
    int Kind, Index;
  } cases[] = {
      {10, 0, kHitPoint, 0},    {15, 5, kHitCircle, 0}, {18, 0, kHitLine, 0},
      {10, 40, kSplineCode, 0}, {10, 5, 0, -1},         {50, 50, 0, -1},
  };
  for (const auto& c : cases) {
    const InfoEntity found = FindInfoEntity(Cal, Pt(c.X, c.Y), 0.5);
    EXPECT_EQ(found.Kind, c.Kind) << c.X << "," << c.Y;
    EXPECT_EQ(found.Index, c.Index) << c.X << "," << c.Y;
  }
}

}  // namespace
