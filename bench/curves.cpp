// Interpolating a 1,000-point spline of each kind at a pitch of 0.01 mm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "curves/ipol_build.h"

namespace {

constexpr int kPoints = 1000;
constexpr double kPitch = 0.01;

// A wave 100 mm long: points 0.1 mm apart in x, 5 mm high, one period per 50 mm.
void AddWave(MARRY<LPoint>& points) {
  for (int i = 0; i < kPoints; ++i) {
    const double x = i * 0.1;
    points.Add(LPoint(x, 5 * std::sin(2 * std::numbers::pi * x / 50)));
  }
}

// Argument: the function index of the spline (0 Lagrange .. 9 spline arcs).
void Interpolate(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  MARRY<LPoint> points;
  AddWave(points);
  int generated = 0;
  int pieces = 0;
  for (auto _ : state) {
    std::unique_ptr<IPOL> curve = CreateCurve(kind, 3);
    curve->LineTol = 0.01;
    curve->ArcTol = 0.01;
    curve->Input.Append(points);
    curve->MakePoints(kPitch);
    generated = curve->Output.Count;
    pieces = curve->Arcs.Count;
    benchmark::DoNotOptimize(curve->Output.Data);
  }
  state.counters["points"] = generated;
  state.counters["pieces"] = pieces;
}

BENCHMARK(Interpolate)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
