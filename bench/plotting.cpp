// Timings of the path tab: its full redraw in Trim mode, the hit test that every mouse move
// runs, on a large drawing with a long path, and the Ara tool circle against a long offset path.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QToolButton>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench_drawings.h"
#include "platform_ui/scripted_dialog_host.h"
#include "plotting/ara_walls.h"
#include "plotting_ui/plot_frame.h"
#include "pocketing/offset_plot.h"
#include "qt_bench.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

// Every allocation of the program is counted, so that a benchmark can tell how many its loop made.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr int kEntities = 100000;
constexpr int kBlocks = 10000;

// A closed zigzag of lines and arcs over the drawing, as a long pocket path runs.
void AddPathBlocks(TPlot& plot, int n) {
  for (int i = 0; i < n; ++i) {
    const double y = -135 + (i / 100) * 2.7;
    const double x = -245 + (i % 100) * 4.9;
    TRIMLINE block;
    block.Start = LPoint(x, y);
    block.End = LPoint(x + 4.9, y);
    if (i % 3 == 2) {
      block.G = kCounterClockwiseArc;
      block.Center = LPoint(x + 2.45, y);
      block.R = 2.45;
    }
    plot.AddTrimLine(block);
  }
}

// The tab bound to the parts drawing and a Trim path of 10,000 blocks, its drawing box 1920 x
// 1080, the whole drawing in view.
class PathTab {
 public:
  PathTab() {
    SysSetting.DisplayScall = 3.78;
    Drawing = PartsDrawing(kEntities);
    Now.Mode = PlotModeTrim;
    AddPathBlocks(Now, kBlocks);
    FullHd = ShowWithFullHdBox(Frame, *Frame.DrawFrame1->DrawBox1->DrawBox);
    Frame.InitFromData(Drawing.get(), &Now, &Stock, &Offset, &Work);
    Frame.MPClip->setChecked(true);
  }

  // Cursor pixels over the drawing, in turn.
  TPoint Cursor(int i) const { return TPoint(200 + (i * 37) % 1500, 150 + (i * 53) % 800); }

  TScriptedDialogHost Host;
  ScopedDialogHost Installed{Host};
  std::unique_ptr<TCal> Drawing;
  TPlot Now;
  TPlot Stock;
  TPlot Offset;
  WORK Work;
  TPlotFrame Frame;
  bool FullHd = false;
};

void BM_TrimModeRedraw(benchmark::State& state) {
  PathTab tab;
  if (!tab.FullHd) {
    state.SkipWithError("the drawing box is not 1920 x 1080");
    return;
  }
  for (auto _ : state) {
    tab.Frame.DrawAll(0);
    tab.Frame.DrawFrame1->DrawBox1->DrawBox->Image();
  }
  state.SetItemsProcessed(state.iterations() * (kEntities + kBlocks));
}
BENCHMARK(BM_TrimModeRedraw)->Unit(benchmark::kMillisecond);

// The hit test under the cursor, as a mouse move without a tool runs it.
void BM_HitTest(benchmark::State& state) {
  PathTab tab;
  int i = 0;
  LPoint point;
  for (auto _ : state) {
    tab.Frame.MousePos = tab.Cursor(i++);
    benchmark::DoNotOptimize(tab.Frame.HitTest(point));
  }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// A whole mouse move with "OnObj" checked: snapping, the status text, the hit test.
void BM_MouseMove(benchmark::State& state) {
  PathTab tab;
  int i = 0;
  for (auto _ : state) {
    const TPoint at = tab.Cursor(i++);
    tab.Frame.DrawBox1MouseMove(nullptr, {}, at.x, at.y);
  }
}
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMicrosecond);

// The first hit test after the drawing changed, which builds the grid of the drawing again.
void BM_HitTestAfterAChange(benchmark::State& state) {
  PathTab tab;
  LPoint point;
  for (auto _ : state) {
    tab.Frame.Hits.Invalidate();
    tab.Frame.MousePos = tab.Cursor(0);
    benchmark::DoNotOptimize(tab.Frame.HitTest(point));
  }
}
BENCHMARK(BM_HitTestAfterAChange)->Unit(benchmark::kMillisecond);

// Allocations per iteration of the benchmark's loop since the count `before`.
double AllocationsPerIteration(const benchmark::State& state, long before) {
  return (gAllocations.load() - before) / static_cast<double>(state.iterations());
}

// The path of 10,000 blocks moved aside by 1, as the offset path whose blocks are the Ara walls.
void MakeWalls(const TPlot& source, TPlot& walls) {
  MakeOffsetPlot(source, walls, true, 1, false, false, false);
}

// A cursor position among the walls, in turn: round a circle across many of the path's rows.
LPoint AraCursor(int i) {
  const double a = i * 0.37;
  return LPoint(40 * std::cos(a), 30 * std::sin(a));
}

// One tool-circle move (radius 5, the band from the origin) against the walls, without drawing.
void BM_AraWallsMove(benchmark::State& state) {
  TPlot source;
  AddPathBlocks(source, kBlocks);
  TPlot offset;
  MakeWalls(source, offset);
  AraWalls walls;
  const LPoint last(0, 0);
  LPoint cursor = AraCursor(0);
  walls.Push(cursor, last, 5, offset.Path);
  int i = 0;
  int moved = 0;
  const long allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    cursor = AraCursor(++i);
    moved += walls.Push(cursor, last, 5, offset.Path) ? 1 : 0;
    benchmark::DoNotOptimize(cursor);
  }
  const double moves = static_cast<double>(state.iterations());
  state.counters["walls"] = offset.Path.Lines.Count;
  state.counters["allocations/move"] = AllocationsPerIteration(state, allocationsBefore);
  state.counters["pushed/move"] = moved / moves;
}
BENCHMARK(BM_AraWallsMove)->Unit(benchmark::kMicrosecond);

// The first move against a new offset path, which reads its blocks.
void BM_AraWallsFirstMove(benchmark::State& state) {
  TPlot source;
  AddPathBlocks(source, kBlocks);
  TPlot offset;
  MakeWalls(source, offset);
  int i = 0;
  for (auto _ : state) {
    AraWalls walls;
    LPoint cursor = AraCursor(++i);
    benchmark::DoNotOptimize(walls.Push(cursor, LPoint(0, 0), 5, offset.Path));
  }
}
BENCHMARK(BM_AraWallsFirstMove)->Unit(benchmark::kMicrosecond);

// The tab in Ara mode with NotOver and the manual chain on from the origin, the walls those of
// its 10,000-block path moved aside by 1.
class AraTab : public PathTab {
 public:
  AraTab() {
    MakeWalls(Now, Offset);
    Frame.SetModeAra();
    Frame.MPClip->setChecked(false);
    Frame.NotOver->setChecked(true);
    Frame.MouseDraw->setChecked(true);
    Frame.AraDrawing = true;
    Now.Points.Add(LPoint(0, 0));
    Frame.DrawAll(0);
  }
};

// A whole mouse move: the cursor, the walls and the not-XOR drawing of the band and the circle.
void BM_AraMouseMove(benchmark::State& state) {
  AraTab tab;
  int i = 0;
  const long allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    const TPoint at = tab.Cursor(i++);
    tab.Frame.DrawBox1MouseMove(nullptr, {}, at.x, at.y);
  }
  state.counters["allocations/move"] = AllocationsPerIteration(state, allocationsBefore);
}
BENCHMARK(BM_AraMouseMove)->Unit(benchmark::kMicrosecond);

// The Ara move alone, as the mouse-move handler hands it the cursor: the walls and the not-XOR
// drawing of the band and the circle.
void BM_AraMove(benchmark::State& state) {
  AraTab tab;
  int i = 0;
  const long allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    LPoint cursor = AraCursor(++i);
    tab.Frame.AraMove(cursor);
  }
  state.counters["allocations/move"] = AllocationsPerIteration(state, allocationsBefore);
}
BENCHMARK(BM_AraMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunQtBenchmarks(argc, argv);
}
