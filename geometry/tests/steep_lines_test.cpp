// Lines that lean a little off the vertical, far from x = 0: their crossings with circles and
// lines, the touching point and the foot of a perpendicular keep their digits.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kRadius = 10;
constexpr double kOff = 6;  // the line passes this far right of the circle's centre
constexpr double kCentreY = 40;
constexpr double kTolerance = 1e-9;

// A segment 50 mm tall through (x, kCentreY) that leans `lean` mm sideways per mm upwards.
struct SteepCase {
  double X;
  double Lean;
  LPoint Low;
  LPoint High;
  LINE Line;

  std::string What() const { return "x " + std::to_string(X) + " lean " + std::to_string(Lean); }
  // How far p lies from q along the line.
  long double Along(const LPoint& p, const LPoint& q) const {
    const long double dx = static_cast<long double>(High.x) - Low.x;
    const long double dy = static_cast<long double>(High.y) - Low.y;
    const long double dot =
        dx * (p.x - static_cast<long double>(q.x)) + dy * (p.y - static_cast<long double>(q.y));
    return std::fabs(dot) / std::sqrt(dx * dx + dy * dy);
  }
  // How far p lies from the line as its record holds it, in extended precision.
  long double Off(const LPoint& p) const {
    const long double a = Line.A;
    const long double b = Line.B;
    return std::fabs(a * p.x + b * p.y + Line.C) / std::sqrt(a * a + b * b);
  }
};

std::vector<SteepCase> SteepCases(double through) {
  std::vector<SteepCase> cases;
  for (double x : {0.0, 100.0, 1000.0, 10000.0}) {
    for (double size = 1e-2; size > 0.5e-12; size /= 10) {
      for (double lean : {size, -size}) {
        SteepCase c{x, lean, LPoint(x + through - 25 * lean, kCentreY - 25),
                    LPoint(x + through + 25 * lean, kCentreY + 25), LINE()};
        LineFromPoints(&c.Line, c.Low, c.High, 1);
        SetLineSegment(&c.Line, 1);
        cases.push_back(c);
      }
    }
  }
  return cases;
}

long double FromCentre(const LPoint& p, const CIRCLE& c) {
  return std::hypot(static_cast<long double>(p.x) - c.cx, static_cast<long double>(p.y) - c.cy);
}

TEST(SteepLines, BothCutsWithACircleLieOnTheCircleAndTheLineInTheirOrder) {
  for (const SteepCase& k : SteepCases(kOff)) {
    const CIRCLE circle(k.X, kCentreY, kRadius);
    EXPECT_EQ(_hanbetucl(&circle, &k.Line), 1) << k.What();
    LPoint first = Untouched(), second = Untouched();
    ASSERT_TRUE(_sr(&first, &second, &k.Line, &circle)) << k.What();
    for (const LPoint* cut : {&first, &second}) {
      EXPECT_NEAR(FromCentre(*cut, circle), kRadius, kTolerance) << k.What();
      EXPECT_LT(k.Off(*cut), kTolerance) << k.What();
    }
    // The smaller x first; upper first once the lean snaps to a vertical line.
    EXPECT_LE(first.x, second.x) << k.What();
    const bool upperFirst = k.Line.Vertical == 1 || k.Lean < 0;
    EXPECT_EQ(first.y > second.y, upperFirst) << k.What();
    LPoint again1, again2;
    ASSERT_TRUE(_nodecl(&again1, &again2, &circle, &k.Line)) << k.What();
    EXPECT_EQ(again1.x, first.x);
    EXPECT_EQ(again2.y, second.y);
  }
}

TEST(SteepLines, ALineOutsideTheCircleMissesItAndTheChordMidpointIsTheFoot) {
  for (const SteepCase& k : SteepCases(kRadius + 0.5)) {
    const CIRCLE circle(k.X, kCentreY, kRadius);
    EXPECT_EQ(_hanbetucl(&circle, &k.Line), -1) << k.What();
    LPoint first = Untouched(), second = Untouched();
    EXPECT_FALSE(_sr(&first, &second, &k.Line, &circle)) << k.What();
    EXPECT_THAT(first, IsUntouched()) << k.What();
  }
  // The foot of a perpendicular lies on the line; the touching point of a cutting circle, the
  // chord's midpoint, is the foot from its centre.
  for (const SteepCase& k : SteepCases(kOff)) {
    const CIRCLE circle(k.X, kCentreY, kRadius);
    LPoint foot = Untouched();
    ASSERT_TRUE(_sr2(&foot, &k.Line, &circle.Org)) << k.What();
    EXPECT_LT(k.Off(foot), kTolerance) << k.What();
    EXPECT_NEAR(FromCentre(foot, circle), k.Off(circle.Org), kTolerance) << k.What();
    LPoint touch = Untouched();
    ASSERT_TRUE(_contcl(&touch, &circle, &k.Line)) << k.What();
    EXPECT_LT(k.Off(touch), kTolerance) << k.What();
    EXPECT_LT(k.Along(touch, circle.Org), kTolerance) << k.What();
  }
}

TEST(SteepLines, TheCrossingWithAFlatLineAndTheHitTestOfAPointOnTheLine) {
  const LINE flat = SlopeLine(0.25, kCentreY - 0.25 * 100);
  for (const SteepCase& k : SteepCases(kOff)) {
    for (const auto& [l1, l2] : {std::pair(&k.Line, &flat), std::pair(&flat, &k.Line)}) {
      LPoint crossing = Untouched();
      ASSERT_TRUE(_ss(&crossing, l1, l2)) << k.What();
      EXPECT_LT(k.Off(crossing), kTolerance) << k.What();
      EXPECT_NEAR(crossing.y, 0.25 * crossing.x + kCentreY - 25, kTolerance) << k.What();
    }
    LPoint onLine;
    SetPointXYZ(&onLine, 0.5 * (k.Low.x + k.High.x), kCentreY, 0);
    EXPECT_TRUE(_Onthisl(&k.Line, &onLine, 0.0)) << k.What();
    EXPECT_NEAR(_pllength(&onLine, &k.Line), 0, kTolerance) << k.What();
  }
}

}  // namespace
