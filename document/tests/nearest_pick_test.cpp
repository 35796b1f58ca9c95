// The nearest of the candidates under the cursor, and how far the cursor lies from each kind.
#include "document/nearest_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

namespace {

// The cases expect none and NaN entries to be passed over and equal distances to keep the first
// index. So {none, 2.0, 1.0, 1.0} gives 2 and {1.0, NaN, 0.5} gives 2, while an empty list or one
// with only none entries gives -1.
TEST(NearestPick, TheNearestWinsAndTheFirstOfEquallyNearOnes) {
  const std::optional<double> none;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::vector<std::optional<double>> distances;
    int nearest;
  } cases[] = {
      {{}, -1},        {{none, none}, -1},         {{3.5, 0.0}, 1},
      {{0.0, 3.5}, 0}, {{none, 2.0, 1.0, 1.0}, 2}, {{1.0, nan, 0.5}, 2},
      {{nan, 2.0}, 1},
  };
  for (const auto& c : cases) {
    const int nearest =
        NearestOf(static_cast<int>(c.distances.size()), [&](int i) { return c.distances[i]; });
    EXPECT_EQ(nearest, c.nearest) << c.distances.size();
  }
  // Offer takes a candidate only when it is strictly nearer than the kept one. So 2.0 at index 4
  // is taken, the equal 2.0 at index 5 is refused, and 1.5 at index 6 replaces it.
  NearestPick pick;
  EXPECT_FALSE(pick.NearestDistance());
  EXPECT_TRUE(pick.Offer(4, 2.0));
  EXPECT_FALSE(pick.Offer(5, 2.0));
  EXPECT_TRUE(pick.Offer(6, 1.5));
  EXPECT_EQ(pick.Index, 6);
  EXPECT_EQ(pick.NearestDistance(), 1.5);
}

TEST(NearestPointIn, TheNearestAcceptedPointWithinTheTolerance) {
  MARRY<LPoint> list;
  EXPECT_EQ(NearestPointIn(list, LPoint(0, 0), 1), -1);
  list.Add(LPoint(0, 0));
  list.Add(LPoint(10, 0));
  list.Add(LPoint(10.5, 0));
  list.Add(LPoint(10.5, 0));
  // The duplicate points at 10.5 are indices 2 and 3, both 0.1 from the cursor, so the first, 2,
  // wins over index 1 at 0.4.
  EXPECT_EQ(NearestPointIn(list, LPoint(10.4, 0), 1), 2);
  EXPECT_EQ(NearestPointIn(list, LPoint(9.9, 0), 1), 1);
  EXPECT_EQ(NearestPointIn(list, LPoint(0, 0.5), 1), 0);
  // The cursor at 5 is 5 from both neighbours, beyond the tolerance of 1.
  EXPECT_EQ(NearestPointIn(list, LPoint(5, 0), 1), -1);
  const auto notAtTenAndAHalf = [](const LPoint& p) { return p.x != 10.5; };
  // The filter rejects both points at 10.5, leaving index 1 at 0.6.
  EXPECT_EQ(NearestPointIn(list, LPoint(10.4, 0), 1, notAtTenAndAHalf), 1);
}

TEST(PickDistance, WithinTheToleranceTheDistanceToTheDrawnPart) {
  const LPoint origin(0, 0);
  // (3, 4) lies exactly 5 from the origin, so a distance equal to the tolerance still counts.
  EXPECT_EQ(PointPickDistance(origin, LPoint(3, 4), 5), 5.0);
  EXPECT_FALSE(PointPickDistance(origin, LPoint(3, 4.1), 5));

  LINE segment;
  LineThroughPoints(segment, LPoint(0, 0), LPoint(10, 0));
  segment.Segment = 1;
  EXPECT_EQ(LinePickDistance(segment, LPoint(5, -0.5), 1), 0.5);
  // Beyond an end, within the tolerance of it: the distance to the end.
  EXPECT_NEAR(LinePickDistance(segment, LPoint(10.6, 0.8), 1).value(), 1.0, 1e-12);
  // The cursor is 1.5 past the end of the segment.
  EXPECT_FALSE(LinePickDistance(segment, LPoint(11.5, 0), 1));
  LINE unbounded = segment;
  unbounded.Segment = 0;
  // With Segment 0 the line has no ends, so a cursor at x 50 still measures 0.5 to it.
  EXPECT_EQ(LinePickDistance(unbounded, LPoint(50, 0.5), 1), 0.5);

  CIRCLE circle;
  CircleFromXY(&circle, 0, 0, 10, 1);
  EXPECT_NEAR(CirclePickDistance(circle, LPoint(0, -10.25), 0.5).value(), 0.25, 1e-12);
  EXPECT_FALSE(CirclePickDistance(circle, LPoint(0, 0), 0.5));
  CIRCLE arc = circle;
  SetCircleEnds(&arc, LPoint(10, 0), LPoint(0, 10));
  SetCircleArc(&arc, 1);
  EXPECT_NEAR(CirclePickDistance(arc, LPoint(7.2, 7.2), 0.5).value(), std::hypot(7.2, 7.2) - 10,
              1e-12);
  // The point is about 0.04 off the full circle but lies opposite the arc between (10, 0) and (0,
  // 10).
  EXPECT_FALSE(CirclePickDistance(arc, LPoint(-7.1, -7.1), 0.5));
}

}  // namespace
