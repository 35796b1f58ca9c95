// Picking a contour in a large drawing and splitting a long self-crossing loop.
#include <benchmark/benchmark.h>

#include <cmath>

#include "contours/edge_search.h"
#include "contours/loop_split.h"

namespace {

class SilentView : public IEdgeSearchView {
 public:
  int SelectEdgeRoot(IEdgeRoots&) override { return 0; }
  void DrawAll() override {}
};

void AddSegment(TCal& cal, const LPoint& a, const LPoint& b) {
  MLine line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  cal.Lines.Add(line);
}

// 1,000 closed decagons of radius 4 on a 100 by 10 grid: 10,000 segments.
void BuildLoops(TCal& cal) {
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 100; ++col) {
      LPoint corners[10];
      for (int k = 0; k < 10; ++k) {
        const double a = 2 * PI * k / 10;
        corners[k] = LPoint(col * 10 + 4 * std::cos(a), row * 10 + 4 * std::sin(a));
      }
      for (int k = 0; k < 10; ++k) {
        AddSegment(cal, corners[k], corners[(k + 1) % 10]);
      }
    }
  }
}

void BM_PickContour(benchmark::State& state) {
  TCal cal;
  BuildLoops(cal);
  SilentView view;
  EdgeSearchState search;
  search.Cal = &cal;
  // A point on the first side of the decagon in the middle of the drawing.
  const MLine& side = cal.Lines.Data[(5 * 100 + 50) * 10];
  const LPoint click((side.Ps.x + side.Pe.x) / 2, (side.Ps.y + side.Pe.y) / 2);
  for (auto _ : state) {
    search.BuildRoot.Reset();
    search.RootHeld = 0;
    FindEdgeRoot(search, view, click, 0.01);
    benchmark::DoNotOptimize(search.RootHeld);
  }
  if (search.BuildRoot.Entities.Count != 10 || search.BuildRoot.Closed != 1) {
    state.SkipWithError("the decagon was not found");
  }
}
BENCHMARK(BM_PickContour)->Unit(benchmark::kMillisecond);

TRIMLINE Straight(double x1, double y1, double x2, double y2) {
  TRIMLINE e;
  e.Start = LPoint(x1, y1);
  e.End = LPoint(x2, y2);
  return e;
}

// 1,000 steps along the x axis and back along a wave that crosses it 100 times: 2,001 elements.
TrimLines WavyLoop() {
  TrimLines loop;
  for (int i = 0; i < 1000; ++i) {
    loop.Lines.Add(Straight(i, 0, i + 1, 0));
  }
  auto wave = [](double x) { return 3 * std::sin(PI * (x - 0.25) / 10); };
  double x = 1000;
  double y = 0;
  for (int i = 0; i < 1000; ++i) {
    const double nx = 999.5 - i;
    loop.Lines.Add(Straight(x, y, nx, wave(nx)));
    x = nx;
    y = wave(nx);
  }
  loop.Lines.Add(Straight(x, y, 0, 0));
  return loop;
}

void BM_SplitSelfCrossings(benchmark::State& state) {
  const TrimLines loop = WavyLoop();
  int result = 0;
  for (auto _ : state) {
    MARRY<TrimLines> out;
    result = SplitAtSelfCrossings(out, loop);
    benchmark::DoNotOptimize(out.Count);
  }
  state.counters["result"] = result;
}
BENCHMARK(BM_SplitSelfCrossings)->Unit(benchmark::kMillisecond);

}  // namespace
