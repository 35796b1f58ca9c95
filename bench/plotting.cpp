// Timings of the path tab: its full redraw in Trim mode and the hit test that every mouse move
// runs, on a large drawing with a long path.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <cmath>
#include <memory>

#include "bench_drawings.h"
#include "platform_ui/scripted_dialog_host.h"
#include "plotting_ui/plot_frame.h"
#include "qt_bench.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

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
      block.G = 3;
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

}  // namespace

int main(int argc, char** argv) {
  return RunQtBenchmarks(argc, argv);
}
