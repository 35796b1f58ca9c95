// Timings of the geometry library: intersections, tangents, distances and the radius searches
// behind the circles tangent to three entities.
#include <benchmark/benchmark.h>

#include "tangrel/tangrel.h"

namespace {

// Fills a local LINE and returns it by value so each benchmark can keep its lines const; the
// file's own comments read (0, 1, 0) as the x axis, that is a·x + b·y + c = 0.
LINE LineOf(double a, double b, double c, int dir = 1) {
  LINE l;
  LineFromCoefficients(&l, a, b, c, dir);
  return l;
}

// ---- intersections ----

void BM_LineLine(benchmark::State& state) {
  // x - y = 0 and x + y - 2 = 0 cross once, at (1, 1).
  const LINE l1 = LineOf(1, -1, 0);
  const LINE l2 = LineOf(1, 1, -2);
  LPoint out;
  for (auto _ : state) {
    // DoNotOptimize keeps each call's result alive so the call cannot be dropped from the timed
    // loop.
    benchmark::DoNotOptimize(_ss(&out, &l1, &l2));
  }
}
BENCHMARK(BM_LineLine);

void BM_LineCircle(benchmark::State& state) {
  // y = 0.5x + 1 passes 0.5/√1.25 ≈ 0.45 from the centre (1, 2), well inside radius 5, so it
  // crosses the circle twice.
  const LINE l = LineOf(0.5, -1, 1);
  const CIRCLE c(1, 2, 5);
  LPoint a;
  LPoint b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_sr(&a, &b, &l, &c));
  }
}
BENCHMARK(BM_LineCircle);

void BM_CircleCircle(benchmark::State& state) {
  // The centres are √73 ≈ 8.54 apart, less than the radii's sum of 10, so the circles meet in two
  // points.
  const CIRCLE c1(0, 0, 5);
  const CIRCLE c2(8, 3, 5);
  LPoint a;
  LPoint b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_rr(&a, &b, &c1, &c2));
  }
}
BENCHMARK(BM_CircleCircle);

void BM_FootOnLine(benchmark::State& state) {
  // (4, -7) gives 2·4 + 7 + 3 = 18, so it lies 18/√5 ≈ 8.05 from the line, with its foot at (-3.2,
  // -3.4); the distance benchmarks below reuse this pair.
  const LINE l = LineOf(2, -1, 3);
  const LPoint p(4, -7);
  LPoint out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_sr2(&out, &l, &p));
  }
}
BENCHMARK(BM_FootOnLine);

// ---- tangents ----

void BM_TangentPointsFromPoint(benchmark::State& state) {
  // The origin is 10 from the centre, outside radius 5, so there are two tangent points, each √75
  // ≈ 8.66 away.
  const CIRCLE c(10, 0, 5);
  const LPoint p(0, 0);
  LPoint t1;
  LPoint t2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_pr(&t1, &t2, &p, &c));
  }
}
BENCHMARK(BM_TangentPointsFromPoint);

void BM_RadiusTouchingTwoCircles(benchmark::State& state) {
  // The centres are 20 apart, which leaves a gap of 15 between the circles.
  const CIRCLE c1(-10, 0, 2);
  const CIRCLE c2(10, 0, 3);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t[4];
  for (auto _ : state) {
    benchmark::DoNotOptimize(_rrr(&o1, &t[0], &t[1], &o2, &t[2], &t[3], &c1, &c2, 12));
  }
}
BENCHMARK(BM_RadiusTouchingTwoCircles);

void BM_RadiusTouchingLineAndCircle(benchmark::State& state) {
  const LINE l = LineOf(0, 1, 0);
  // The circle spans y = -9 to -3, so it stays 3 below the x axis.
  const CIRCLE c(0, -6, 3);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t[4];
  for (auto _ : state) {
    benchmark::DoNotOptimize(_srr(&o1, &t[0], &t[1], &o2, &t[2], &t[3], &l, &c, 2));
  }
}
BENCHMARK(BM_RadiusTouchingLineAndCircle);

void BM_CommonTangent(benchmark::State& state) {
  // The centres are √109 ≈ 10.44 apart, more than the radii's sum of 3, so the circles are
  // disjoint.
  const CIRCLE c1(0, 0, 1);
  const CIRCLE c2(10, 3, 2);
  LPoint t1;
  LPoint t2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_rsr(&t1, &t2, &c1, &c2));
  }
}
BENCHMARK(BM_CommonTangent);

void BM_RadiusTouchingTwoLines(benchmark::State& state) {
  // The x axis and y = x + 4 meet at (-4, 0) at 45 degrees.
  const LINE l1 = LineOf(0, 1, 0);
  const LINE l2 = LineOf(1, -1, 4);
  CIRCLE out;
  LPoint t1;
  LPoint t2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(_srs(&out, &t1, &t2, &l1, &l2, 2));
  }
}
BENCHMARK(BM_RadiusTouchingTwoLines);

// ---- distances ----

void BM_PointPoint(benchmark::State& state) {
  // Differences of -5 and 5 give a distance of 5√2 ≈ 7.07.
  const LPoint a(1, 2);
  const LPoint b(-4, 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(_pplength(&a, &b));
  }
}
BENCHMARK(BM_PointPoint);

void BM_PointLine(benchmark::State& state) {
  const LINE l = LineOf(2, -1, 3);
  const LPoint p(4, -7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(_pllength(&p, &l));
  }
}
BENCHMARK(BM_PointLine);

void BM_SignedPointLine(benchmark::State& state) {
  const LINE l = LineOf(2, -1, 3);
  const LPoint p(4, -7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(_d_pllength(&p, &l));
  }
}
BENCHMARK(BM_SignedPointLine);

void BM_ParallelLines(benchmark::State& state) {
  // Both lines share the normal (2, -1) with constants 3 and -5, so the gap between them is 8/√5 ≈
  // 3.58.
  const LINE l1 = LineOf(2, -1, 3);
  const LINE l2 = LineOf(2, -1, -5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(_sslength(&l1, &l2));
  }
}
BENCHMARK(BM_ParallelLines);

// ---- circles tangent to three entities ----

void BM_ThreeLines(benchmark::State& state) {
  // With x = 0 and x + y = 10 these bound the triangle (0, 0), (10, 0), (0, 10), whose incircle of
  // radius 10 - 5√2 ≈ 2.93 touches all three lines.
  const LINE l1 = LineOf(0, 1, 0);
  const LINE l2 = LineOf(1, 0, 0);
  const LINE l3 = LineOf(1, 1, -10, 0);
  CIRCLE out;
  LPoint t[3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(_sssr(&out, &t[0], &t[1], &t[2], &l1, &l2, &l3));
  }
}
BENCHMARK(BM_ThreeLines);

// Stops the run when a search did not give the outcome its inputs were chosen for.
void CheckOutcome(benchmark::State& state, bool found, bool expected) {
  if (found != expected) {
    state.SkipWithError(expected ? "no circle found" : "unexpected circle");
  }
}

// The x and y axes with a circle: about (10, 10) two circles touch all three, about (10, -10)
// none does, neither outside it nor, for its Dir 0, marching the radius downwards.
void BM_TwoLinesCircleSearch(benchmark::State& state, CIRCLE c, bool solvable) {
  const LINE l1 = LineOf(0, 1, 0);
  const LINE l2 = LineOf(1, 0, 0);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t[6];
  // If no iteration runs, found stays false, so a case that expects a circle reports "no circle
  // found".
  bool found = false;
  for (auto _ : state) {
    found = _ssrr(&o1, &t[0], &t[1], &t[2], &o2, &t[3], &t[4], &t[5], &l1, &l2, &c);
    benchmark::DoNotOptimize(found);
  }
  CheckOutcome(state, found, solvable);
}
// These searches are timed in milliseconds; the three-circle search below is timed in
// microseconds.
BENCHMARK_CAPTURE(BM_TwoLinesCircleSearch, solution, CIRCLE(10, 10, 2), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoLinesCircleSearch, no_solution, CIRCLE(10, -10, 2), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoLinesCircleSearch, no_solution_inward, CIRCLE(10, -10, 2, 0), false)
    ->Unit(benchmark::kMillisecond);

// The x axis with centres above it: circles about (-10, 0) and (10, 0) give a solution; with
// one circle below the axis, or both, there is none.
void BM_LineTwoCirclesSearch(benchmark::State& state, CIRCLE c1, CIRCLE c2, bool solvable) {
  const LINE l = LineOf(0, 1, 0, 0);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t[6];
  bool found = false;
  for (auto _ : state) {
    found = _srrr(&o1, &t[0], &t[1], &t[2], &o2, &t[3], &t[4], &t[5], &l, &c1, &c2);
    benchmark::DoNotOptimize(found);
  }
  CheckOutcome(state, found, solvable);
}
BENCHMARK_CAPTURE(BM_LineTwoCirclesSearch, solution, CIRCLE(-10, 0, 2), CIRCLE(10, 0, 2), true)
    ->Unit(benchmark::kMillisecond);
// The centres (0, 10) and (0, -10) lie on opposite sides of the axis.
BENCHMARK_CAPTURE(BM_LineTwoCirclesSearch, no_solution, CIRCLE(0, 10, 2), CIRCLE(0, -10, 2), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineTwoCirclesSearch, no_solution_below, CIRCLE(-10, -10, 2),
                  CIRCLE(10, -12, 3), false)
    ->Unit(benchmark::kMillisecond);

// Circles about (-10, 0), (10, 0) and (0, 20) have a common touching circle; with the second
// about the first's centre there is none.
void BM_ThreeCirclesSearch(benchmark::State& state, CIRCLE c2, bool solvable) {
  const CIRCLE c1(-10, 0, 2);
  const CIRCLE c3(0, 20, 2);
  CIRCLE out;
  LPoint t[3];
  bool found = false;
  for (auto _ : state) {
    found = _rrrr(&out, &t[0], &t[1], &t[2], &c1, &c2, &c3);
    benchmark::DoNotOptimize(found);
  }
  CheckOutcome(state, found, solvable);
}
BENCHMARK_CAPTURE(BM_ThreeCirclesSearch, solution, CIRCLE(10, 0, 2), true)
    ->Unit(benchmark::kMicrosecond);
// Radius 5 about (-10, 0) has the same centre as c1 and a larger radius, so c1 lies wholly inside
// it.
BENCHMARK_CAPTURE(BM_ThreeCirclesSearch, no_solution, CIRCLE(-10, 0, 5), false)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
