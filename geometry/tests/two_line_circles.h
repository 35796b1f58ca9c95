// Cases for the circles of given radius touching two lines (_srs and _rchanf).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "shapes.h"
#include "tangrel/records.h"
#include "untouched_records.h"

// Lines l1 and l2, radius r; the circle's centre and its touching points t1 on l1 and t2 on l2.
struct TwoLineCircleCase {
  const char* what;
  LINE l1, l2;
  double r;
  LPoint centre, t1, t2;
};

using TwoLineCircle = bool (*)(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2,
                               double r);

// Every case succeeds with a circle of radius r and Dir 1 at the centre, touching at t1 and t2;
// the circle keeps its name.
inline void ExpectTwoLineCircles(TwoLineCircle build, std::span<const TwoLineCircleCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    ASSERT_TRUE(build(&out, &t1, &t2, &c.l1, &c.l2, c.r));
    EXPECT_THAT(out.Org, IsAt(c.centre.x, c.centre.y));
    EXPECT_EQ(out.R, c.r);
    EXPECT_EQ(out.Dir, 1);
    EXPECT_STREQ(out.Name, "keep");
    EXPECT_THAT(t1, IsAt(c.t1.x, c.t1.y));
    EXPECT_THAT(t2, IsAt(c.t2.x, c.t2.y));
  }
}
