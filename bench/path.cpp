// Writing the NC program of a large toolpath.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "path/plot_program.h"

namespace {

constexpr int kElements = 1000000;

// A zigzag of feeds and quarter arcs with a compensated entry and a depth toggle now and then.
void FillPath(TPlot& plot) {
  plot.Mode = PlotModeTrim;
  double x = 0;
  double y = 0;
  for (int i = 0; i < kElements; ++i) {
    TRIMLINE e;
    e.Start = LPoint(x, y);
    if (i % 3 == 2) {
      e.G = i % 2 == 0 ? kClockwiseArc : kCounterClockwiseArc;
      e.Center = LPoint(x, y + 0.5);
      e.R = 0.5;
      e.End = LPoint(x + 0.5, y + 0.5);
    } else {
      e.G = kFeedMotion;
      e.End = LPoint(x + 0.125 * (i % 7), y + 0.0625);
    }
    e.Offset = i % 1000 == 0 ? 1 : 0;
    e.ZMove = i % 5000 == 0 ? kDepthToggle : kDepthNone;
    x = e.End.x;
    y = e.End.y;
    plot.AddTrimLine(e);
  }
}

void WriteProgram(benchmark::State& state, bool passes) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/bench-path-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TPlot plot;
  FillPath(plot);
  PostData post;
  post.file = folder + "/out.nc";
  post.FEnable = post.PEnable = post.CEnable = true;
  post.PatEnable = passes;
  post.UseMacro = true;
  plot.Post = &post;
  for (auto _ : state) {
    if (!WritePlotProgram(plot, true)) {
      state.SkipWithError("program not written");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kElements);
  std::filesystem::remove_all(folder);
}

// The path written once.
void BM_PathProgram(benchmark::State& state) {
  WriteProgram(state, false);
}
BENCHMARK(BM_PathProgram)->Unit(benchmark::kMillisecond);

// The path as the body of a custom-macro depth loop written as a sub-program.
void BM_PathProgramMacroLoop(benchmark::State& state) {
  WriteProgram(state, true);
}
BENCHMARK(BM_PathProgramMacroLoop)->Unit(benchmark::kMillisecond);

}  // namespace
